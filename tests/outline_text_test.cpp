/*
 * Tests the outline text routines. Build makes an HTML 4.0 page from a Settings record and a body,
 * SplitPoint picks where to cut a page before its body end, and the color helpers turn six-digit
 * color texts to and from 32-bit values and check key codes. ViewImagePath resolves a background
 * image path for viewing. Build results are compared as whole strings made from the shared head,
 * color and tail pieces, so any change to spacing or to the CR LF line ends in the builder must
 * also be made in those constants. Each parameterised suite runs one assertion over a case table,
 * and CaseName names each instance after the case.
 */
#include "html/outline_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/case_name.h"

namespace {

// Everything before the title text. Each Build expectation appends the title, the META lines and
// the BODY start tag to it.
constexpr char kHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
    "  <TITLE>";
// The color attributes that Defaults produces, which close the BODY start tag. A background image
// attribute, when set, comes before them.
constexpr char kColors[] =
    "bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
    "vlink=\"#800080\">\r\n";
constexpr char kTail[] = "\r\n</BODY>\r\n</HTML>\r\n";

// Settings whose texts give exactly kHead, kColors and kTail. Keywords, description and backImage
// are left unset, so Build writes no line or attribute for them.
outline::Settings Defaults() {
  outline::Settings s;
  s.title = "Untitled";
  s.contentType = "text/html; charset=ISO-8859-1";
  s.author = "Ann Owner";
  s.background = "FFFFFF";
  s.text = "000000";
  s.link = "0000FF";
  s.activeLink = "FF0000";
  s.visitedLink = "800080";
  return s;
}

// The content-type META line sits between the generator and author lines. Unset keywords and
// description add no META lines.
TEST(Outline, DefaultsGiveTheGeneratorContentTypeAndAuthorLines) {
  EXPECT_EQ(outline::Build(Defaults(), ""),
            std::string(kHead) +
                "Untitled</TITLE>\r\n  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n"
                "  <META http-equiv=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">\r\n"
                "  <META name=\"Author\" CONTENT=\"Ann Owner\">\r\n</HEAD>\r\n<BODY " +
                kColors + kTail);
}

// Resetting contentType drops its META line entirely. Keywords and then description follow the
// author line. The background attribute comes first in the BODY tag, and the body text goes
// straight after the start tag's CR LF, before the tail.
TEST(Outline, EveryPartAtOnceInItsOrderWithTheBody) {
  outline::Settings s = Defaults();
  s.contentType.reset();
  s.keywords = "a, b";
  s.description = "d";
  s.backImage = "img/bg.gif";
  EXPECT_EQ(outline::Build(s, "BODY"),
            std::string(kHead) +
                "Untitled</TITLE>\r\n  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n"
                "  <META name=\"Author\" CONTENT=\"Ann Owner\">\r\n"
                "  <META name=\"KeyWords\" CONTENT=\"a, b\">\r\n"
                "  <META name=\"Description\" CONTENT=\"d\">\r\n</HEAD>\r\n"
                "<BODY background=\"img/bg.gif\" " +
                kColors + "BODY" + kTail);
}

// Presence decides the attribute, not emptiness: an empty but set backImage still writes
// background="".
TEST(Outline, AnEmptyBackImageStillWritesItsAttribute) {
  outline::Settings s = Defaults();
  s.backImage = "";
  EXPECT_NE(outline::Build(s, "").find("<BODY background=\"\" bgcolor="), std::string::npos);
}

// Texts are copied verbatim. A title full of format conversions comes out unexpanded, and 100000
// keyword characters come out uncut.
TEST(Outline, TextsStandAsTheyAreHoweverLong) {
  outline::Settings s = Defaults();
  s.title = "%s%n";
  s.keywords = std::string(100000, 'k');
  const std::string page = outline::Build(s, "");
  EXPECT_NE(page.find("<TITLE>%s%n</TITLE>"), std::string::npos);
  EXPECT_NE(page.find("CONTENT=\"" + std::string(100000, 'k') + "\">\r\n</HEAD>"),
            std::string::npos);
}

// The four arguments fill the Text, Link, Active Link and Visited Link cells in that order, each
// color prefixed with # in a two-by-two table.
TEST(Outline, SampleTableShowsTheFourColors) {
  EXPECT_EQ(outline::SampleTable("111111", "222222", "333333", "444444"),
            "<TABLE border=\"0\" align=\"center\" width=\"250\" cellpadding=\"4\">\r\n  <TR>\r\n"
            "    <TD><FONT face=\"Arial\" size=\"3\" color=\"#111111\">Text</FONT></TD>\r\n"
            "    <TD><FONT face=\"Arial\" size=\"3\" color=\"#222222\"><U>Link</U></FONT></TD>\r\n"
            "  </TR>\r\n  <TR>\r\n"
            "    <TD><FONT face=\"Arial\" size=\"3\" color=\"#333333\"><U>Active Link</U></FONT>"
            "</TD>\r\n"
            "    <TD><FONT face=\"Arial\" size=\"3\" color=\"#444444\"><U>Visited Link</U></FONT>"
            "</TD>\r\n  </TR>\r\n</TABLE>");
}

// caret is a byte offset into text, and split is the byte offset where the cut is expected.
struct SplitCase {
  const char* name;
  const char* text;
  size_t caret;
  size_t split;
};

class Split : public testing::TestWithParam<SplitCase> {};

// SplitPoint finds </BODY> in any letter case. If a CR LF directly precedes the tag it returns
// that CR LF's offset, if not the tag's offset, and if there is no tag the caret. For example, in
// "<BODY>\r\n\r\n</BODY>" the tag is at 10, so the result is 8.
TEST_P(Split, CutsBeforeTheLineBreakOfTheBodyEndElseAtTheTagElseAtTheCaret) {
  EXPECT_EQ(outline::SplitPoint(GetParam().text, GetParam().caret), GetParam().split);
}

// A lone LF does not count as a line break, so "x\n</BODY>" cuts at the tag, offset 2. When the
// text begins with the tag the result is 0, whatever the caret.
const SplitCase kSplitCases[] = {
    {"line_break_before_the_tag", "<BODY>\r\n\r\n</BODY>", 3, 8},
    {"lower_case_tag", "ab\r\n</body>", 0, 2},
    {"no_tag_takes_the_caret", "<BODY>\r\nxyz", 5, 5},
    {"text_begins_with_the_tag", "</BODY>\r\n", 4, 0},
    {"no_line_break_before_the_tag", "x</BODY>", 0, 1},
    {"lone_line_feed_is_no_cr_lf", "x\n</BODY>", 0, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, Split, testing::ValuesIn(kSplitCases), CaseName<SplitCase>);

// normal is the expected result of NormalColorText, and color is the value ColorOfText reads from
// that result.
struct ColorCase {
  const char* name;
  const char* text;
  const char* normal;
  uint32_t color;
};

class ColorText : public testing::TestWithParam<ColorCase> {};

// The pairs of the text are read as red, green and blue into the low, middle and high bytes, so
// FF0000 gives 0x0000FF.
TEST_P(ColorText, IsPaddedOrReplacedAndReadAsRedGreenBlue) {
  const std::string normal = outline::NormalColorText(GetParam().text);
  EXPECT_EQ(normal, GetParam().normal);
  EXPECT_EQ(outline::ColorOfText(normal), GetParam().color);
}

// Short hex text is padded on the right with zeros, so "12" becomes "120000" and reads as
// 0x000012. Any character that is not a hex digit, such as Z or #, replaces the whole text with
// 000000.
const ColorCase kColorCases[] = {
    {"empty", "", "000000", 0},
    {"short_is_padded_right", "12", "120000", 0x000012},
    {"red", "FF0000", "FF0000", 0x0000FF},
    {"blue_lower_case", "0000ff", "0000ff", 0xFF0000},
    {"not_hexadecimal", "ZZ", "000000", 0},
    {"hash_inside", "#12345", "000000", 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ColorText, testing::ValuesIn(kColorCases), CaseName<ColorCase>);

// TextOfColor is the inverse of ColorOfText and writes upper case: 0x00C0B0A0 gives A0B0C0.
TEST(ColorText, ColorGivesUpperCaseRedGreenBlue) {
  EXPECT_EQ(outline::TextOfColor(0x00C0B0A0), "A0B0C0");
  EXPECT_EQ(outline::TextOfColor(0x000000FF), "FF0000");
}

// The arguments are checked position by position, with 800080 expected fourth and FF0000 fifth, so
// swapping those two fails, as does one off digit.
TEST(ColorText, DefaultsOnlyWhenAllFiveHoldThem) {
  EXPECT_TRUE(outline::AreDefaultColors("FFFFFF", "000000", "0000FF", "800080", "FF0000"));
  EXPECT_FALSE(outline::AreDefaultColors("FFFFFF", "000000", "0000FF", "FF0000", "800080"));
  EXPECT_FALSE(outline::AreDefaultColors("FFFFFE", "000000", "0000FF", "800080", "FF0000"));
}

// Accepted codes are 0x30 to 0x39, 0x41 to 0x46 and the keypad range 0x61 to 0x66. Neighbours such
// as 0x47, 0x60 and 0x67 are rejected. IsHexDigit takes characters instead and accepts either
// letter case.
TEST(ColorKeys, KeyCodesOfDigitsLettersAToFAndKeypadOneToSix) {
  for (unsigned key : {0x30u, 0x39u, 0x41u, 0x46u, 0x61u /* keypad 1 */, 0x66u /* keypad 6 */})
    EXPECT_TRUE(outline::IsHexKeyCode(key)) << key;
  for (unsigned key : {0x47u, 0x5Au, 0x60u /* keypad 0 */, 0x67u /* keypad 7 */, 0x2Eu, 0x08u, 0xBEu})
    EXPECT_FALSE(outline::IsHexKeyCode(key)) << key;
  EXPECT_TRUE(outline::IsHexDigit('a'));
  EXPECT_FALSE(outline::IsHexDigit('#'));
  EXPECT_FALSE(outline::IsHexDigit('g'));
}

struct ImageCase {
  const char* name;
  const char* path;
  const char* folder;
  const char* view;
};

class ViewImage : public testing::TestWithParam<ImageCase> {};

// A relative path is joined to the folder, with its slashes turned to backslashes and ".." kept as
// written. A path with a drive stands alone, and a leading slash takes only the folder's drive. An
// empty folder gives an empty result.
TEST_P(ViewImage, ResolvesAPathWithoutADriveAgainstTheDocumentFolder) {
  EXPECT_EQ(outline::ViewImagePath(GetParam().path, GetParam().folder), GetParam().view);
}

const ImageCase kImageCases[] = {
    {"bare_name", "bg.gif", "C:\\site\\", "C:\\site\\bg.gif"},
    {"sub_folder_keeps_it", "img/bg.gif", "C:\\site\\", "C:\\site\\img\\bg.gif"},
    {"sibling_folder", "../pics/bg.gif", "C:\\site\\", "C:\\site\\..\\pics\\bg.gif"},
    {"drive_stands", "D:/pics/bg.gif", "C:\\site\\", "D:\\pics\\bg.gif"},
    {"root_takes_the_drive", "/pics/bg.gif", "C:\\site\\", "C:\\pics\\bg.gif"},
    {"no_folder", "img/bg.gif", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Cases, ViewImage, testing::ValuesIn(kImageCases), CaseName<ImageCase>);

}  // namespace
