/*
 * Checks ascii_table against fixed rows. Each row is one character code with the expected text of
 * all five columns, read back through Cell(column, code). Further tests check the column headers
 * and which texts ParseFontSize accepts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/shell/ascii_table.h"

namespace {

struct CodeRow {
  int code;
  std::string ascii, dec, hex, name, ctrl;
  // gtest shows a parameter through PrintTo. Only the code is printed, so NUL and the other
  // control bytes in the cells never reach the test output.
  friend void PrintTo(const CodeRow& row, std::ostream* os) { *os << "code " << row.code; }
};

class AsciiTableRows : public testing::TestWithParam<CodeRow> {};

TEST_P(AsciiTableRows, EveryColumnShowsItsTextForTheCode) {
  const CodeRow& row = GetParam();
  EXPECT_EQ(ascii_table::Cell(0, row.code), row.ascii);
  EXPECT_EQ(ascii_table::Cell(1, row.code), row.dec);
  EXPECT_EQ(ascii_table::Cell(2, row.code), row.hex);
  EXPECT_EQ(ascii_table::Cell(3, row.code), row.name);
  EXPECT_EQ(ascii_table::Cell(4, row.code), row.ctrl);
}

// The rows cover the edges. 0 needs a one-byte string because "" would be empty, 27 shows "^esc"
// rather than a caret form, 32 has a name but no CTRL text, and 65 and 255 have neither.
INSTANTIATE_TEST_SUITE_P(
    Codes, AsciiTableRows,
    testing::Values(CodeRow{0, std::string(1, '\0'), "0", "00", "NUL", "^@"},
                    CodeRow{9, "\t", "9", "09", "HT", "^I"},
                    CodeRow{26, "\x1a", "26", "1A", "SUB", "^Z"},
                    CodeRow{27, "\x1b", "27", "1B", "ESC", "^esc"},
                    CodeRow{28, "\x1c", "28", "1C", "FS", "^\\"},
                    CodeRow{29, "\x1d", "29", "1D", "GS", "^]"},
                    CodeRow{30, "\x1e", "30", "1E", "RS", "^^"},
                    CodeRow{31, "\x1f", "31", "1F", "US", "^_"},
                    CodeRow{32, " ", "32", "20", "SP", ""},
                    CodeRow{65, "A", "65", "41", "", ""},
                    CodeRow{255, "\xff", "255", "FF", "", ""}));

TEST(AsciiTable, HeadersNameTheFiveColumns) {
  const char* expected[] = {"ASCII", "DEC", "HEX", "NAME", "CTRL"};
  for (int column = 0; column < 5; ++column)
    EXPECT_STREQ(ascii_table::Header(column), expected[column]);
}

struct SizeCase {
  const char* text;
  bool valid;
  int size;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class FontSizeText : public testing::TestWithParam<SizeCase> {};

// A refused text must leave the output argument alone. The test seeds it with -1 and expects -1
// back, whatever the case's size field says.
TEST_P(FontSizeText, TakesWholeNumbersFromOneTo1638) {
  int size = -1;
  EXPECT_EQ(ascii_table::ParseFontSize(GetParam().text, size), GetParam().valid);
  EXPECT_EQ(size, GetParam().valid ? GetParam().size : -1) << "left alone when refused";
}

// The cases accept " 9" with a leading blank. They refuse 0, negative numbers, 1639, values at or
// beyond the int range, letters, "" and trailing text such as "12pt".
INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeText,
                         testing::Values(SizeCase{"12", true, 12}, SizeCase{"1", true, 1},
                                         SizeCase{"1638", true, 1638}, SizeCase{" 9", true, 9},
                                         SizeCase{"0", false, 0}, SizeCase{"-5", false, 0},
                                         SizeCase{"1639", false, 0},
                                         SizeCase{"2147483647", false, 0},
                                         SizeCase{"99999999999999", false, 0},
                                         SizeCase{"abc", false, 0}, SizeCase{"", false, 0},
                                         SizeCase{"12pt", false, 0}));

}  // namespace
