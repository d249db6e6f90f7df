#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"
#include "ui/rtf_text.h"

namespace {

using rtf_text::ChangeText;
using rtf_text::PlainText;
using rtf_text::TextChange;

// A piece as the rich-edit control writes one.
const std::string kHead =
    "{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\\deflang1033\\deflangfe1033{\\fonttbl{\\f0 Arial;}}\r\n"
    "{\\colortbl;}\r\n{\\*\\generator Wine Riched20 2.0;}\r\n\\lang1033\\fs20\\f0 ";

TEST(RtfPlainText, ReadsTheCharactersAsTheControlShowsThem) {
  EXPECT_EQ(PlainText(kHead + "a \\b b\\b0  c\\par\r\nd\\tab e\\'e9\\\\\\{\\}}"),
            std::string("a b c\r\nd\te\xe9\\{}"));
  EXPECT_EQ(PlainText(kHead + "x\\line y}"), "x y") << "a line break: a blank of its own";
  EXPECT_EQ(PlainText(kHead + "x\\cell y}"), std::nullopt) << "not followed: nothing";
  EXPECT_EQ(PlainText(kHead + "a\\u8364\\'80b\\u945?{\\uc2\\u20013??}c}"), "a\x80" "b?" "?c")
      << "a character by its number: the byte that stands in for it, or \"?\" for more than one";
  EXPECT_EQ(PlainText(kHead + "a\\u8364\\b b}"), std::nullopt) << "a stand-in byte missing";
  EXPECT_EQ(PlainText(kHead + "x\\~y}"), std::nullopt);
  EXPECT_EQ(PlainText(kHead + "x"), std::nullopt) << "an open group";
  EXPECT_EQ(PlainText(kHead + "x}" + std::string(1, '\0')), "x") << "the byte 0 the control ends with";
  EXPECT_EQ(PlainText(kHead + "x}y"), std::nullopt) << "text after the end";
}

struct ChangeCase {
  const char* name;
  std::string body;
  std::vector<TextChange> changes;
  std::string expected;  // the body afterwards; empty when nothing may be changed
};

class RtfChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(RtfChanges, ChangeTheCharactersAndKeepTheControlWords) {
  const ChangeCase& c = GetParam();
  const std::optional<std::string> changed = ChangeText(kHead + c.body, c.changes);
  if (c.expected.empty()) {
    EXPECT_EQ(changed, std::nullopt);
  } else {
    EXPECT_EQ(changed, kHead + c.expected);
  }
}

const ChangeCase kChanges[] = {
    // Trailing blanks of two lines go; the bold word stays bold.
    {"TrimTrailing", "one \\b two\\b0   \\par\r\nthree\\tab \\par\r\n}",
     {{7, 2, ""}, {16, 1, ""}}, "one \\b two\\b0 \\par\r\nthree\\par\r\n}"},
    // The new text takes the format of the first character it replaces.
    {"ReplaceABoldWord", "the \\b quick\\b0  fox}", {{4, 5, "slow"}},
     "the \\b slow\\b0  fox}"},
    {"ReplaceAcrossAFormatChange", "ab\\b cd\\b0 ef}", {{1, 4, "XY"}}, "aXY\\b \\b0 f}"},
    // A character right after a control word without a blank leaves one behind.
    {"AfterAWordWithoutBlank", "x\\b\\'e9y\\b0}", {{1, 1, ""}}, "x\\b y\\b0}"},
    {"InsertAfterAWordWithoutBlank", "x\\b\\'e9y\\b0}", {{1, 0, "Z"}}, "x\\b Z\\'e9y\\b0}"},
    {"EscapesTheNewText", "ab}", {{1, 0, "{\\}\t\xe9\r\n"}}, "a\\{\\\\\\}\\tab \\'e9\\par b}"},
    {"InsertAtTheEnd", "ab}", {{2, 0, "c"}}, "abc}"},
    {"InsertAtTheEndAfterAWord", "ab\\b0}", {{2, 0, "c"}}, "ab\\b0 c}"},
    {"LeadingBlanks", "  a\\par\r\n\\tab b\\par\r\n}", {{0, 2, ""}, {5, 1, ""}},
     "a\\par\r\nb\\par\r\n}"},
    // A change may not split a paragraph mark, nor take a lone CR.
    {"SplitsAParagraphMark", "a\\par\r\nb}", {{2, 1, ""}}, ""},
    {"LoneLineBreak", "ab}", {{1, 0, "\n"}}, ""},
    {"UnknownText", "a\\cell b}", {{0, 1, ""}}, ""},
    // A line break stays where it is; the characters around it change.
    {"AroundACharacterByItsNumber", "a\\u945?b}", {{0, 1, "x"}, {2, 0, "y"}}, "x\\u945?yb}"},
    {"AroundALineBreak", "ab\\line\r\ncd}", {{1, 1, "x"}, {3, 0, "y"}}, "ax\\line\r\nycd}"},
};
INSTANTIATE_TEST_SUITE_P(Pieces, RtfChanges, testing::ValuesIn(kChanges), CaseName<ChangeCase>);

}  // namespace
