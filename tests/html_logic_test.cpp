/*
 * Checks the colour helpers and the table-text helpers against fixed values. The palette tests
 * walk the whole grid through PaletteColor, ColorToHtmlHex and ColorNameOf, so a change in any of
 * them shows here. The table tests compare the measured length with the written text, the caret
 * offset with the real position after "<TD>", and the popup placement with the screen edges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "html/html_colors.h"
#include "html/table_text.h"
#include "tests/case_name.h"

namespace {

using html_colors::ColorNameOf;
using html_colors::ColorToHtmlHex;
using html_colors::HtmlHexToColor;
using html_colors::PaletteColor;
using html_colors::PaletteTextIsWhite;

// Adds the '#' that ColorNameOf needs, since ColorToHtmlHex returns only the six digits.
std::string CellText(int column, int row) {
  return "#" + ColorToHtmlHex(PaletteColor(column, row));
}

TEST(Palette, RowsRunFromWhiteThroughTheRedsAndTheLastCellIsBlack) {
  EXPECT_EQ(CellText(0, 0), "#FFFFFF");
  EXPECT_EQ(CellText(1, 0), "#FFFFCC");
  EXPECT_EQ(CellText(5, 0), "#FFFF00");
  EXPECT_EQ(CellText(17, 0), "#FF9900");
  EXPECT_EQ(CellText(0, 1), "#FF66FF");
  EXPECT_EQ(CellText(17, 1), "#FF0000");
  EXPECT_EQ(CellText(9, 6), "#66CC66") << "the centre cell";
  EXPECT_EQ(CellText(5, 10), "#00FF00");
  EXPECT_EQ(CellText(17, 11), "#000000");
}

TEST(Palette, HoldsEveryWebSafeColourExactlyOnce) {
  std::set<int32_t> seen;
  for (int row = 0; row < html_colors::kPaletteRows; ++row)
    for (int column = 0; column < html_colors::kPaletteColumns; ++column) {
      const int32_t color = PaletteColor(column, row);
      // A channel that is a multiple of 0x33 is one of 00, 33, 66, 99, CC or FF. Six values in
      // three channels give 216 colours, so 216 distinct cells with nothing above bit 23 means
      // every such colour occurs.
      for (int shift : {0, 8, 16}) EXPECT_EQ(((color >> shift) & 0xFF) % 0x33, 0);
      EXPECT_EQ(color & ~0xFFFFFF, 0);
      seen.insert(color);
    }
  EXPECT_EQ(seen.size(), 216u);
}

TEST(Palette, TextIsWhiteInOddRowsAndOnTheDarkRightOfEvenRowsBelowTheFirst) {
  for (int row = 0; row < html_colors::kPaletteRows; ++row)
    for (int column = 0; column < html_colors::kPaletteColumns; ++column) {
      // For example, (12, 2) has white text, (11, 2) and (12, 0) do not, and every cell of row 1
      // does.
      const bool white = row % 2 == 1 || (row >= 2 && column >= 12);
      EXPECT_EQ(PaletteTextIsWhite(column, row), white) << "column " << column << ", row " << row;
    }
}

TEST(Palette, ExactlySevenCellsHaveAName) {
  std::set<std::string> named;
  for (int row = 0; row < html_colors::kPaletteRows; ++row)
    for (int column = 0; column < html_colors::kPaletteColumns; ++column)
      if (const char* name = ColorNameOf(CellText(column, row))) named.insert(name);
  EXPECT_EQ(named,
            (std::set<std::string>{"white", "black", "red", "yellow", "blue", "cyan", "magenta"}));
}

TEST(ColorNames, AreTheCssValuesInTheirOrderWithoutAquaFuchsiaAndLime) {
  std::set<std::string> values, names;
  for (const auto& entry : html_colors::kNamedColors) {
    values.insert(entry.value);
    names.insert(entry.name);
  }
  EXPECT_EQ(values.size(), 137u) << "no value twice";
  EXPECT_EQ(names.size(), 137u);
  for (const char* left_out : {"aqua", "fuchsia", "lime"}) EXPECT_EQ(names.count(left_out), 0u);
  EXPECT_STREQ(html_colors::kNamedColors[0].name, "white");
  EXPECT_STREQ(html_colors::kNamedColors[11].name, "blue");
  EXPECT_STREQ(html_colors::kNamedColors[12].name, "aliceblue");
  EXPECT_STREQ(html_colors::kNamedColors[136].name, "yellowgreen");
  EXPECT_STREQ(ColorNameOf("#DC143C"), "crimson");
  EXPECT_STREQ(ColorNameOf("#4B0082"), "indigo");
  EXPECT_STREQ(ColorNameOf("#FAFAD2"), "lightgoldenrodyellow");
  EXPECT_STREQ(ColorNameOf("#808000"), "olive");
  // Lookup matches the whole string, so lower-case digits or a missing '#' give null.
  EXPECT_EQ(ColorNameOf("#00FF00"), nullptr);
  EXPECT_EQ(ColorNameOf("#ffffff"), nullptr) << "upper-case digits only";
  EXPECT_EQ(ColorNameOf("FFFFFF"), nullptr);
}

TEST(HtmlHex, ReordersTheDigitPairsBothWays) {
  // The integer's low byte becomes the first digit pair, so 0x123456 is written 563412. Reading
  // swaps the pairs back, takes an optional '#' and either case, and gives no value for anything
  // else.
  EXPECT_EQ(ColorToHtmlHex(0x0000FF), "FF0000");
  EXPECT_EQ(ColorToHtmlHex(0x123456), "563412");
  EXPECT_EQ(ColorToHtmlHex(0x0A0B0C), "0C0B0A");
  EXPECT_EQ(HtmlHexToColor("#563412"), 0x123456);
  EXPECT_EQ(HtmlHexToColor("FF0000"), 0x0000FF);
  EXPECT_EQ(HtmlHexToColor("#66cc66"), 0x66CC66);
  EXPECT_EQ(HtmlHexToColor("white"), std::nullopt);
  EXPECT_EQ(HtmlHexToColor("#GG0000"), std::nullopt);
  EXPECT_EQ(HtmlHexToColor("( 1 x 1 ) TABLE"), std::nullopt);
}

// Allocates one byte beyond the measured length and expects WriteTableRows to put the terminator
// there, so TableRowsLength counts the text without it.
std::string Rows(uint64_t rows, uint64_t columns, bool doubleIndent) {
  const uint64_t length = table_text::TableRowsLength(rows, columns, doubleIndent);
  auto buffer = std::make_unique<char[]>(length + 1);
  table_text::WriteTableRows(buffer.get(), rows, columns, doubleIndent);
  EXPECT_EQ(buffer[length], '\0');
  return std::string(buffer.get(), length);
}

TEST(TableText, OneCellWithSingleIndentIsThreeLinesAndTheTail) {
  // Single indent gives 7 bytes for the row opening, 13 per cell and 8 for the row close, then 10
  // for the tail. Double indent gives 8, 15 and 9.
  EXPECT_EQ(Rows(1, 1, false), " <TR>\r\n  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n");
  EXPECT_EQ(Rows(1, 1, true), "  <TR>\r\n    <TD></TD>\r\n  </TR>\r\n</TABLE>\r\n");
}

TEST(TableText, TwoRowsOfThreeCells) {
  const std::string row = "  <TR>\r\n" + std::string("    <TD></TD>\r\n") + "    <TD></TD>\r\n" +
                          "    <TD></TD>\r\n" + "  </TR>\r\n";
  EXPECT_EQ(Rows(2, 3, true), row + row + "</TABLE>\r\n");
  EXPECT_EQ(std::string(table_text::kTableHead).size(), 48u);
}

TEST(TableText, HugeCountsAreMeasuredIn64BitsOrReportedAsTooLarge) {
  EXPECT_EQ(table_text::TableRowsLength(99999999, 99999999, true),
            99999999ull * (8 + 99999999ull * 15 + 9) + 10);
  // Half of UINT64_MAX rows of 54 bytes each overflow, so the length saturates to UINT64_MAX. The
  // next line overflows through the column count instead.
  EXPECT_EQ(table_text::TableRowsLength(UINT64_MAX / 2, 3, false), UINT64_MAX);
  EXPECT_EQ(table_text::TableRowsLength(3, UINT64_MAX / 8, false), UINT64_MAX);
}

TEST(TableText, CaretGoesAfterTheFirstCellsOpeningTag) {
  for (bool doubleIndent : {false, true})
    for (int indent : {0, 2, 5}) {
      // The head and the rows as Auto-indent leaves them, indentation after every line break.
      const std::string blanks(static_cast<size_t>(indent), ' ');
      // Blanks go after the head and after the row's opening line of 7 or 8 bytes, so with
      // auto-indent the indent is counted twice. With indent 2 and single indent that is 48 + 2 +
      // 7 + 2 + 6 = 65.
      const std::string text = std::string(table_text::kTableHead) + blanks +
                               Rows(1, 1, doubleIndent).insert(doubleIndent ? 8 : 7, blanks);
      EXPECT_EQ(table_text::FirstCellOffset(indent, true, doubleIndent),
                static_cast<int>(text.find("<TD>") + 4));
    }
  // Without auto-indent the indent is ignored: 48 + 7 + 6 = 61, and 48 + 8 + 8 = 64 for double
  // indent.
  EXPECT_EQ(table_text::FirstCellOffset(4, false, false), 61);
  EXPECT_EQ(table_text::FirstCellOffset(4, false, true), 64);
}

struct PlaceCase {
  const char* name;
  table_text::Point anchor;
  table_text::Point expected;
  // Shows only the case name when a failing case is printed.
  friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class TablePopupPlace : public testing::TestWithParam<PlaceCase> {};

// A popup of 144 x 186 on a screen 1024 wide whose work area ends at 740; buttons 22 high.
TEST_P(TablePopupPlace, OpensBelowTheButtonUnlessTheScreenEdgeIsReached) {
  // The popup moves left by its width of 144 once x + 144 reaches 1024. It moves above the button
  // once y + 186 reaches 740, rising by its height plus the 22 of the button: y 554 gives 554 −
  // 186 − 22 = 346.
  const table_text::Point place =
      table_text::TablePopupPlace(GetParam().anchor, 144, 186, 1024, 740, 22);
  EXPECT_EQ(place.x, GetParam().expected.x);
  EXPECT_EQ(place.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TablePopupPlace,
    testing::Values(PlaceCase{"Room", {100, 50}, {100, 50}},
                    PlaceCase{"OnePixelShortOfTheRightEdge", {879, 50}, {879, 50}},
                    PlaceCase{"ReachingTheRightEdgeOpensLeft", {880, 50}, {736, 50}},
                    PlaceCase{"OnePixelShortOfTheBottom", {100, 553}, {100, 553}},
                    PlaceCase{"ReachingTheBottomOpensAboveTheButton", {100, 554}, {100, 346}},
                    PlaceCase{"BothEdges", {1000, 700}, {856, 492}}),
    CaseName<PlaceCase>);

TEST(PalettePlace, OpensAboveByTwoButtonHeightsAndCentresForAnAnchorOutsideTheWorkArea) {
  table_text::Point place{};
  ASSERT_TRUE(table_text::PalettePlace({100, 50}, 278, 230, 1024, 1024, 740, 22, place));
  EXPECT_EQ(place.x, 100);
  EXPECT_EQ(place.y, 50);
  // At (800, 600) both edges are passed, so x becomes 800 − 278 = 522 and y rises by the height
  // plus two button heights.
  ASSERT_TRUE(table_text::PalettePlace({800, 600}, 278, 230, 1024, 1024, 740, 22, place));
  EXPECT_EQ(place.x, 522);
  EXPECT_EQ(place.y, 600 - 230 - 44);
  // An anchor beyond 1024 across or beyond 740 down gives false.
  EXPECT_FALSE(table_text::PalettePlace({1025, 50}, 278, 230, 1024, 1024, 740, 22, place));
  EXPECT_FALSE(table_text::PalettePlace({100, 741}, 278, 230, 1024, 1024, 740, 22, place));
}

TEST(PopupGrowth, SlidesBackOneStepUntilItCannotAndStopsAtTheEdge) {
  // Growth is allowed only while the edge plus the step stays below 1024.
  EXPECT_TRUE(table_text::MayGrow(1010, 12, 1024));
  EXPECT_FALSE(table_text::MayGrow(1012, 12, 1024));
  // With step 12 and a fourth argument of 1, the slide is 13. It is taken when left + width + step
  // reaches 1024, and only if left is at least 13 and the width is below 1024.
  EXPECT_EQ(table_text::SlideBack(880, 144, 12, 1, 1024), 13) << "past the edge";
  EXPECT_EQ(table_text::SlideBack(868, 144, 12, 1, 1024), 13)
      << "one more cell would end at the edge, where growth stops";
  EXPECT_EQ(table_text::SlideBack(867, 144, 12, 1, 1024), 0) << "room for one more cell";
  EXPECT_EQ(table_text::SlideBack(12, 1010, 12, 1, 1024), 0) << "less than a step from the left";
  EXPECT_EQ(table_text::SlideBack(13, 1010, 12, 1, 1024), 13);
  EXPECT_EQ(table_text::SlideBack(20, 1024, 12, 1, 1024), 0) << "as wide as the work area";
}

}  // namespace
