/*
 * Checks the text routines against tables of inputs and expected results. In-place routines are
 * called through Convert and copying routines through Copy, which put the text in a heap block of
 * exactly its length and guard the target, so every case also checks what was read or written
 * outside the given bytes. Each suite pairs a case struct (name, input, expected text) with a
 * PrintTo and CaseName, so the case name appears in test names and failure messages. The tables
 * cover case conversion, the word rule of Capitalize, per-line trimming, and the tag, line break,
 * comment and entity rules of vokStripHTMLTags. Two plain tests check the position of the text in
 * memory and the byte after the given length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "plix/plix.h"
#include "tests/case_name.h"
#include "tests/plix/text_buffers.h"

namespace {

using plix_test::Convert;
using plix_test::Copy;
using plix_test::CopyingRoutine;
using plix_test::InPlaceRoutine;

// A case for the routines that take a buffer and its length and convert in place; the routine
// field lets one table mix all four such routines.
struct InPlaceCase {
  const char* name;
  InPlaceRoutine routine;
  std::string text;
  std::string expected;
};

// GoogleTest finds PrintTo by argument lookup and uses it to print the parameter on failure, so a
// case shows as its name instead of its bytes.
void PrintTo(const InPlaceCase& c, std::ostream* os) { *os << c.name; }

class CaseRoutines : public testing::TestWithParam<InPlaceCase> {};

TEST_P(CaseRoutines, ConvertOnlyAsciiLettersInPlace) {
  EXPECT_EQ(Convert(GetParam().routine, GetParam().text), GetParam().expected);
}

// The characters around the letter ranges: "@" and "[" around A-Z, "`" and "{" around a-z.
const std::string kEdges = "@AZ[`az{";
// Letters in the upper half of code page 1252 (a-grave, e-acute, A-grave), NBSP, a byte 0xFF.
const std::string kHighBytes = "\xE0\xE9\xC0\xA0\xFF";

// Only A to Z and a to z change: the characters just outside each range in kEdges stay, as do the
// bytes in kHighBytes. The NUL case shows that the length, not a terminator, bounds the work.
INSTANTIATE_TEST_SUITE_P(
    Texts, CaseRoutines,
    testing::Values(InPlaceCase{"UpperRaisesSmallLetters", vokUpperCase, "aB1 zZ", "AB1 ZZ"},
                    InPlaceCase{"UpperStopsAtTheRangeEdges", vokUpperCase, kEdges, "@AZ[`AZ{"},
                    InPlaceCase{"UpperLeavesHighBytes", vokUpperCase, kHighBytes, kHighBytes},
                    InPlaceCase{"LowerLowersCapitals", vokLowerCase, "aB1 zZ", "ab1 zz"},
                    InPlaceCase{"LowerStopsAtTheRangeEdges", vokLowerCase, kEdges, "@az[`az{"},
                    InPlaceCase{"LowerLeavesHighBytes", vokLowerCase, kHighBytes, kHighBytes},
                    InPlaceCase{"InvertSwapsBothWays", vokInvertCase, "aB1", "Ab1"},
                    InPlaceCase{"InvertStopsAtTheRangeEdges", vokInvertCase, kEdges, "@az[`AZ{"},
                    InPlaceCase{"InvertLeavesHighBytes", vokInvertCase, kHighBytes, kHighBytes},
                    InPlaceCase{"CapitalizeLeavesHighBytes", vokCapitalize, kHighBytes, kHighBytes},
                    InPlaceCase{"EmptyTextStaysEmpty", vokUpperCase, "", ""},
                    InPlaceCase{"EmbeddedNulIsJustAByte", vokUpperCase, std::string("a\0b", 3),
                                std::string("A\0B", 3)}),
    CaseName<InPlaceCase>);

struct CapitalizeCase {
  const char* name;
  std::string text;
  std::string expected;
};

void PrintTo(const CapitalizeCase& c, std::ostream* os) { *os << c.name; }

class Capitalize : public testing::TestWithParam<CapitalizeCase> {};

TEST_P(Capitalize, RaisesWordStartsAndLowersTheRest) {
  EXPECT_EQ(Convert(vokCapitalize, GetParam().text), GetParam().expected);
}

// A letter is raised when it starts the text or follows any byte that is not a letter, apostrophe
// or hyphen (a digit, punctuation, underscore, blank, line end, control byte or high byte), and it
// is lowered otherwise. For example, in 2ND the N follows a digit and stays capital, while the D
// follows a letter and is lowered, giving 2Nd.
INSTANTIATE_TEST_SUITE_P(
    Texts, Capitalize,
    testing::Values(
        CapitalizeCase{"Sentence", "hello wORLD. it's jean-PAUL, 2ND",
                       "Hello World. It's Jean-paul, 2Nd"},
        CapitalizeCase{"FirstByte", "a", "A"},
        CapitalizeCase{"CapitalAfterLetterIsLowered", "McDONALD", "Mcdonald"},
        CapitalizeCase{"LetterAfterApostropheIsLowered", "O'NEIL o'neil", "O'neil O'neil"},
        CapitalizeCase{"LetterAfterHyphenIsLowered", "rock-N-roll", "Rock-n-roll"},
        CapitalizeCase{"CapitalAfterDigitStays", "2ND 2nd", "2Nd 2Nd"},
        CapitalizeCase{"CapitalAfterPunctuationStays", "x.Y x.y", "X.Y X.Y"},
        CapitalizeCase{"LetterAfterLineEndIsRaised", "a\r\nb\rc\nd", "A\r\nB\rC\nD"},
        CapitalizeCase{"LetterAfterHighByteIsRaised", "\xE9t\xE9T", "\xE9T\xE9T"},
        CapitalizeCase{"LetterAfterControlByteIsRaised", std::string("a\0b\tc", 5),
                       std::string("A\0B\tC", 5)},
        CapitalizeCase{"LeadingApostropheAndHyphenLowerTheLetter", "'TIS -X", "'tis -x"},
        CapitalizeCase{"UnderscoreRaisesTheLetter", "_ab", "_Ab"}),
    CaseName<CapitalizeCase>);

// Given a length of 2, each routine may touch only xX; the yY and the array's NUL must stay, and
// std::string(text + 2) reads up to that NUL.
TEST(CaseRoutines, ChangeNothingAtOrAfterTheGivenLength) {
  for (InPlaceRoutine routine : {vokUpperCase, vokLowerCase, vokInvertCase, vokCapitalize}) {
    char text[] = "xXyY";
    routine(text, 2);
    EXPECT_EQ(std::string(text + 2), "yY");
  }
}

// A case for the routines that copy source into a separate target and report its length; the
// routine field lets one table mix the three trims.
struct CopyCase {
  const char* name;
  CopyingRoutine routine;
  std::string source;
  std::string expected;
};

void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class TrimRoutines : public testing::TestWithParam<CopyCase> {};

TEST_P(TrimRoutines, RemoveTheBlankRunsOfTheirRule) {
  EXPECT_EQ(Copy(GetParam().routine, GetParam().source), GetParam().expected);
}

// "ab", two blanks, CR LF, two blanks, "cd", a blank and a tab.
const std::string kTwoLines = "ab  \r\n  cd \t";

// Each line, ended by CR LF, a bare CR or a bare LF, is trimmed on its own and keeps its line end.
// Blanks are the space, the tab and the control bytes tried here, NUL among them, but not DEL or
// high bytes. In ControlBytesAreBlanks the leading 0x01, 0x1F and NUL and the trailing 0x10 go,
// while the NUL after a stays because DEL follows it. For kTwoLines, TrimTrail drops the two
// blanks before CR LF and the blank and tab at the end.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimRoutines,
    testing::Values(
        CopyCase{"TrailTwoLines", vokTrimTrailText, kTwoLines, "ab\r\n  cd"},
        CopyCase{"LeadTwoLines", vokTrimLeadText, kTwoLines, "ab  \r\ncd \t"},
        CopyCase{"BothTwoLines", vokTrimBothText, kTwoLines, "ab\r\ncd"},
        CopyCase{"TrailKeepsRunsInsideALine", vokTrimTrailText, " a  b ", " a  b"},
        CopyCase{"LeadKeepsRunsInsideALine", vokTrimLeadText, " a  b ", "a  b "},
        CopyCase{"BothKeepsRunsInsideALine", vokTrimBothText, " a  b ", "a  b"},
        CopyCase{"TrailEmptiesABlankLine", vokTrimTrailText, "a\r\n \t \r\nb", "a\r\n\r\nb"},
        CopyCase{"LeadEmptiesABlankLine", vokTrimLeadText, "a\r\n \t \r\nb", "a\r\n\r\nb"},
        CopyCase{"BothEmptiesABlankLine", vokTrimBothText, "a\r\n \t \r\nb", "a\r\n\r\nb"},
        CopyCase{"BareCrAndBareLfEndLines", vokTrimBothText, " a \r b \n c ", "a\rb\nc"},
        CopyCase{"TrailBeforeBareCr", vokTrimTrailText, "a \rb", "a\rb"},
        CopyCase{"LeadAfterBareLf", vokTrimLeadText, "a\n b", "a\nb"},
        CopyCase{"ControlBytesAreBlanks", vokTrimBothText, std::string("\x01\x1F\0a\0\x7F\x10", 7),
                 std::string("a\0\x7F", 3)},
        CopyCase{"DeleteAndHighBytesAreNotBlanks", vokTrimBothText, "\x7F \xA0", "\x7F \xA0"},
        CopyCase{"NulInsideALineDoesNotEndIt", vokTrimTrailText, std::string("a \0b", 4),
                 std::string("a \0b", 4)},
        CopyCase{"TrailOnlyBlanks", vokTrimTrailText, " \t ", ""},
        CopyCase{"LeadOnlyBlanks", vokTrimLeadText, " \t ", ""},
        CopyCase{"BothEmpty", vokTrimBothText, "", ""},
        CopyCase{"LeadEmpty", vokTrimLeadText, "", ""},
        CopyCase{"TrailEmpty", vokTrimTrailText, "", ""},
        CopyCase{"LineBreaksOnlyStay", vokTrimBothText, "\r\n\r\n", "\r\n\r\n"}),
    CaseName<CopyCase>);

struct StripCase {
  const char* name;
  std::string source;
  std::string expected;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class StripHtmlTags : public testing::TestWithParam<StripCase> {};

TEST_P(StripHtmlTags, GivesTheTextOfThePage) {
  EXPECT_EQ(Copy(vokStripHTMLTags, GetParam().source), GetParam().expected);
}

// A < opens a tag only when a letter, slash or ! follows it, and the tag must close with >, so a
// blank, a digit, a high byte, <>, a lone < at the end and an unclosed tag all stay as text.
INSTANTIATE_TEST_SUITE_P(
    Tags, StripHtmlTags,
    testing::Values(StripCase{"ParagraphsAndBreaks", "<P>one<BR>two</P>", "\r\none\r\ntwo\r\n"},
                    StripCase{"TagsDropped", "<b>bold</b> <A href=\"x\">link</a>", "bold link"},
                    StripCase{"BlankAfterLessThanOpensNoTag", "a < b", "a < b"},
                    StripCase{"DigitAfterLessThanOpensNoTag", "3<5 and 5>3", "3<5 and 5>3"},
                    StripCase{"EmptyAngleBracketsStay", "x<>", "x<>"},
                    StripCase{"LessThanAtTheEndStays", "a<", "a<"},
                    StripCase{"UnclosedTagStays", "a <b c", "a <b c"},
                    StripCase{"HighByteAfterLessThanOpensNoTag", "<\xC4\x80>", "<\xC4\x80>"},
                    StripCase{"ClosingTagDropped", "a</x>b", "ab"},
                    StripCase{"DeclarationDropped", "<!DOCTYPE html>a", "a"},
                    StripCase{"LoneGreaterThanStays", "a>b", "a>b"}, StripCase{"Empty", "", ""}),
    CaseName<StripCase>);

// BR, as <BR> or </br> in any case, adds CR LF only where no line break already stands: not at the
// start of the output, not after a CR or LF just written, and not before a CR or LF in the source.
// P adds CR LF everywhere, even at the start. a<BR><BR>b gives a CR LF b, since the second BR
// follows the first one's CR LF.
INSTANTIATE_TEST_SUITE_P(
    LineBreaks, StripHtmlTags,
    testing::Values(StripCase{"BrAddsLineBreak", "a<bR>b", "a\r\nb"},
                    StripCase{"BrAtTheEndAddsLineBreak", "a<br>", "a\r\n"},
                    StripCase{"BrBeforeCrLfAddsNone", "a<BR>\r\nb", "a\r\nb"},
                    StripCase{"BrBeforeBareLfAddsNone", "a<BR>\nb", "a\nb"},
                    StripCase{"BrBeforeBareCrAddsNone", "a<BR>\rb", "a\rb"},
                    StripCase{"BrAfterLineBreakAddsNone", "a\r\n<BR>b", "a\r\nb"},
                    StripCase{"BrAfterBareCrAddsNone", "a\r<BR>b", "a\rb"},
                    StripCase{"BrAtTheStartAddsNone", "<BR>b", "b"},
                    StripCase{"BrAfterBrAddsNone", "a<BR><BR>b", "a\r\nb"},
                    StripCase{"ClosingBrAddsLineBreak", "a</br>b", "a\r\nb"},
                    StripCase{"ParagraphAlwaysAddsLineBreak", "a\r\n<p>b</P>\r\n",
                              "a\r\n\r\nb\r\n\r\n"},
                    StripCase{"ParagraphAtTheStartAddsLineBreak", "<P>a", "\r\na"},
                    StripCase{"OtherTagsAddNone", "a<HR>b<B>c", "abc"}),
    CaseName<StripCase>);

// A comment runs from <!-- to the first -->, so a > or a tag inside it goes with it. The opener's
// own hyphens can close it, which makes <!--> a whole comment. <!- with one hyphen is an ordinary
// tag, and an unclosed comment stays as text.
INSTANTIATE_TEST_SUITE_P(
    Comments, StripHtmlTags,
    testing::Values(StripCase{"CommentHoldingGreaterThan", "x <!-- a > b --> y", "x  y"},
                    StripCase{"CommentHoldingTag", "a<!-- <b>x</b> -->c", "ac"},
                    StripCase{"EmptyComment", "a<!---->b", "ab"},
                    StripCase{"ShortestComment", "a<!-->b", "ab"},
                    StripCase{"UnclosedCommentStays", "a<!-- b", "a<!-- b"},
                    StripCase{"CommentNeedsTwoHyphensAtTheEnd", "a<!-- x -> y -->z", "az"},
                    StripCase{"SingleHyphenIsATagNotAComment", "a<!-b>c", "ac"},
                    StripCase{"CommentOpenerCutByTheEndStays", "a<!-", "a<!-"}),
    CaseName<StripCase>);

// The name between the last & and the next ; is matched by its ending against a fixed,
// case-sensitive list, so &xamp; ends in amp and gives &, while &foo;, &NBSP; and &ampx; stay.
// Some numeric entries accept any byte in one place, as &#3x; giving & shows. A name is looked at
// only when its ; arrives, so the tag in &<b>amp; is already gone and &amp; is complete.
INSTANTIATE_TEST_SUITE_P(
    Entities, StripHtmlTags,
    testing::Values(
        StripCase{"CommonSequence", "&nbsp;&amp;&lt;&#039;&#151;&copy;", " &<'--(C)"},
        StripCase{"Quot", "&quot;", "\""}, StripCase{"Gt", "&gt;", ">"},
        StripCase{"Apostrophe39", "&#39;", "'"}, StripCase{"Quote34", "&#34;", "\""},
        StripCase{"Quote034", "&#034;", "\""}, StripCase{"Hash35GivesAmpersand", "&#35;", "&"},
        StripCase{"Hash3AnyGivesAmpersand", "&#3x;", "&"},
        StripCase{"Quotes145To148", "&#145;&#146;&#147;&#148;", "''\"\""},
        StripCase{"Dashes150And151", "&#150;&#0151;", "---"}, StripCase{"Quote152", "&#152;", "\""},
        StripCase{"Gt155", "&#155;", ">"}, StripCase{"Hash15AnyRemoved", "a&#153;b&#159;c", "abc"},
        StripCase{"Copy169", "&#169;", "(C)"}, StripCase{"Acute180", "&#180;", "'"},
        StripCase{"Lt60AndGt62", "&#60;&#062;", "<>"},
        StripCase{"Hash6AnyRemoved", "a&#61;b&#065;c", "abc"}, StripCase{"Lt139", "&#139;", "<"},
        StripCase{"NameEndingCounts", "&xamp;&foonbsp;", "& "},
        StripCase{"UnknownNameStays", "&foo;", "&foo;"},
        StripCase{"CaseMatters", "&NBSP;&Amp;", "&NBSP;&Amp;"},
        StripCase{"ExtraByteAfterNameStays", "&ampx;&#391;", "&ampx;&#391;"},
        StripCase{"NameShorterThanAnyByteEndingStays", "&#3;&#6;&#15;", "&#3;&#6;&#15;"},
        StripCase{"OnlyOneZeroStandsForHash", "&#0039;", "&#0039;"},
        StripCase{"UnlistedNumberStays", "&#40;&#129;&#1145;", "&#40;&#129;&#1145;"},
        StripCase{"EmptyNameStays", "&;", "&;"},
        StripCase{"LastAmpersandStartsTheName", "a&b&amp;", "a&b&"},
        StripCase{"SemicolonWithoutAmpersandStays", "a;b", "a;b"},
        StripCase{"AmpersandAtTheEndStays", "a&", "a&"},
        StripCase{"NameEndsAtTheFirstSemicolon", "&foo;amp;", "&foo;amp;"},
        StripCase{"TagInsideAnEntityIsDropped", "&<b>amp;", "&"}),
    CaseName<StripCase>);

// A tag or comment that opened before an "&" and closed after it moves the output back past the
// entity's start; the ";" that follows then has no name to look at and stays.
INSTANTIATE_TEST_SUITE_P(EntityPassedOver, StripHtmlTags,
                         testing::Values(StripCase{"ByATag", "<b&>;x", ";x"},
                                         StripCase{"ByATagBeforeAName", "<b&>lt;x", "lt;x"},
                                         StripCase{"ByAComment", "x<!--&-->lt;", "xlt;"},
                                         StripCase{"ByACommentLongAfter", "x<!-- & nbsp -->y;nbsp;",
                                                   "xy;nbsp;"},
                                         StripCase{"ByATagAfterText", "a<b&>;", "a;"}),
                         CaseName<StripCase>);

// An entity removed from inside an open tag or comment takes the output back before the tag's or
// comment's start; the ">" that closes it moves the output forward to that start again, so the
// bytes written up to there the first time are part of the result. The text after the ">" is
// longer than a machine word, so that bytes read ahead of their turn would be written over them.
INSTANTIATE_TEST_SUITE_P(
    EntityRemovedInside, StripHtmlTags,
    testing::Values(StripCase{"ATag", "&a<b#61;>tail text", ">atail text"},
                    StripCase{"ACommentHoldingGreaterThan", "&abc<!-- > #61;-->tail text",
                              "-->ctail text"}),
    CaseName<StripCase>);

// The copying routines look at several bytes at once; shifting the same text along shows that a
// line end, tag or entity is found wherever it falls within such a group.
TEST(CopyingRoutines, GiveTheSameResultWhereverTheTextLiesInMemory) {
  // The shift runs from none to two machine words, so each line end, tag and entity starts at
  // every offset within a word. The x prefix holds nothing any routine changes, so it appears
  // unchanged in each expected result.
  for (std::size_t shift = 0; shift <= 2 * sizeof(void*); ++shift) {
    const std::string before(shift, 'x');
    EXPECT_EQ(Copy(vokTrimBothText, before + "\r\n a  b \r\n\t c\t"), before + "\r\na  b\r\nc");
    EXPECT_EQ(Copy(vokTrimLeadText, before + "\r\n a  b \r\n\t c\t"), before + "\r\na  b \r\nc\t");
    EXPECT_EQ(Copy(vokTrimTrailText, before + "\r\n a  b \r\n\t c\t"),
              before + "\r\n a  b\r\n\t c");
    // P adds CR LF even after the prefix, &amp; gives &, BR adds CR LF, and the comment goes
    // together with the > inside it, while y;z stays as it is.
    EXPECT_EQ(Copy(vokStripHTMLTags, before + "<P>one&amp;two<BR>x<!-- > -->y;z"),
              before + "\r\none&two\r\nxy;z");
  }
}

// The byte after the given length is taken as the end of the text whatever it holds: here it is a
// line end that, if read, would keep the BR from adding a line break and the blank from being
// trimmed.
TEST(CopyingRoutines, TakeTheByteAfterTheGivenLengthAsTheEndOfTheText) {
  char page[] = "a<BR>\n";
  char target[sizeof page] = {};
  std::int32_t length = -1;
  vokStripHTMLTags(page, 5, target, &length);
  EXPECT_EQ(std::string(target, length), "a\r\n");

  char line[] = "a x";
  for (CopyingRoutine trim : {vokTrimTrailText, vokTrimBothText}) {
    // For the trims the byte past the length is x, which, if read, would make the blank part of
    // the line's inside instead of its end.
    trim(line, 2, target, &length);
    EXPECT_EQ(std::string(target, length), "a");
  }
}

}  // namespace
