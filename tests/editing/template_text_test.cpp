/*
 * Tests the template_text helpers used when inserting tag templates. WrapOrUnwrap takes a tag pair
 * off a selection that already carries it and puts the pair around any other selection.
 * HasCaretMark looks for the "^|" caret mark. LeadingBlanks measures the indent of a line, and
 * IndentAfterLineFeeds repeats that indent after each line feed of a template. Each parameter
 * struct prints only its name, so listings show the case name rather than raw bytes.
 */
#include "app/editing/template_text.h"
#include "tests/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using template_text::HasCaretMark;
using template_text::IndentAfterLineFeeds;
using template_text::LeadingBlanks;
using template_text::WrapOrUnwrap;

// selection is the text the tag pair is applied to, opening and closing are the tag pair, and
// expected is the resulting text.
struct WrapCase {
  const char* name;
  std::string selection;
  std::string opening;
  std::string closing;
  std::string expected;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class SelectionWrap : public testing::TestWithParam<WrapCase> {};

// A selection is unwrapped only when it starts with the opening, ends with the closing, and is at
// least as long as both together. Only ASCII letters are compared without regard to case, and one
// layer comes off at a time. "aba" with "ab" and "ba" matches at both ends but is 3 bytes against
// 4, so it is wrapped into "abababa".
TEST_P(SelectionWrap, UnwrapsOnlyWhenBothEndsMatchWithAsciiLettersCaseBlind) {
  EXPECT_EQ(WrapOrUnwrap(GetParam().selection, GetParam().opening, GetParam().closing),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionWrap,
    testing::Values(
        WrapCase{"PlainTextIsWrapped", "hello", "<B>", "</B>", "<B>hello</B>"},
        WrapCase{"TagsInOtherCaseAreTakenOff", "<b>hello</B>", "<B>", "</b>", "hello"},
        WrapCase{"OnlyOneLayerIsTakenOff", "<B><B>x</B></B>", "<B>", "</B>", "<B>x</B>"},
        WrapCase{"OpeningWithoutClosingIsWrappedAgain", "<B>hello", "<B>", "</B>",
                 "<B><B>hello</B>"},
        WrapCase{"ClosingIsOnlyLookedAtAtTheEnd", "<B>a</B>b", "<B>", "</B>", "<B><B>a</B>b</B>"},
        WrapCase{"ExactlyBothPartsLeaveNothing", "<B></B>", "<B>", "</B>", ""},
        // Both ends match the two bytes, but they overlap: too short to hold both parts.
        WrapCase{"ShorterThanBothPartsIsWrapped", "'", "'", "'", "'''"},
        WrapCase{"OverlappingEndsAreWrapped", "aba", "ab", "ba", "abababa"},
        WrapCase{"EmptyOpeningLetsTheClosingDecide", "link</a>", "", "</A>", "link"},
        WrapCase{"EmptyOpeningWrapsWithoutClosing", "link", "", "</A>", "link</A>"},
        // "@" and "`", "[" and "{", "^" and "~", A-grave and a-grave differ only in bit 0x20
        // as letters do, yet are not letters.
        WrapCase{"AtAndBacktickDiffer", "`x@", "@", "`", "@`x@`"},
        WrapCase{"BracketAndBraceDiffer", "{x]", "[", "]", "[{x]]"},
        WrapCase{"CaretAndTildeDiffer", "~x", "^", "", "^~x"},
        WrapCase{"HighLettersAreNotFolded", "\xE0x\xC0", "\xC0", "\xE0", "\xC0\xE0x\xC0\xE0"},
        WrapCase{"HighLettersMatchThemselves", "\xE0x\xC0", "\xE0", "\xC0", "x"},
        WrapCase{"LineBreaksInsideStay", "<P>\r\na\r\n</p>", "<p>", "</P>", "\r\na\r\n"}),
    CaseName<WrapCase>);

// The caret must be directly followed by the bar. In "a^^|" the second caret qualifies, while
// "a^b|c" and the reversed "|^" do not.
TEST(CaretMark, IsACaretDirectlyFollowedByABar) {
  EXPECT_TRUE(HasCaretMark("^|"));
  EXPECT_TRUE(HasCaretMark("<B>^|</B>"));
  EXPECT_TRUE(HasCaretMark("a^^|"));
  EXPECT_FALSE(HasCaretMark("a^b|c"));
  EXPECT_FALSE(HasCaretMark("|^"));
  EXPECT_FALSE(HasCaretMark("^"));
  EXPECT_FALSE(HasCaretMark(""));
}

// Only spaces and tabs are counted, so a leading CR stops the count at 0. A line that is all
// blanks counts its whole length.
TEST(LeadingBlanks, CountsBlanksAndTabsUpToTheFirstOtherByte) {
  EXPECT_EQ(LeadingBlanks(" \t x\t"), 3u);
  EXPECT_EQ(LeadingBlanks("   "), 3u);
  EXPECT_EQ(LeadingBlanks("x  "), 0u);
  EXPECT_EQ(LeadingBlanks("\r\n  "), 0u);
  EXPECT_EQ(LeadingBlanks(""), 0u);
}

struct IndentCase {
  const char* name;
  std::string text;
  std::string indent;
  std::string expected;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const IndentCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class TemplateIndent : public testing::TestWithParam<IndentCase> {};

// The indent goes after every LF, including a final one, so the Paragraph case ends with "\r\n\t".
// Nothing goes before the first line, and a CR without an LF gets no indent.
TEST_P(TemplateIndent, PutsTheIndentAfterEveryLineFeed) {
  EXPECT_EQ(IndentAfterLineFeeds(GetParam().text, GetParam().indent), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateIndent,
    testing::Values(IndentCase{"Paragraph", "\r\n<P>\r\n^|\r\n</P>\r\n", "\t",
                               "\r\n\t<P>\r\n\t^|\r\n\t</P>\r\n\t"},
                    IndentCase{"MixedIndent", "a\r\nb", " \t ", "a\r\n \t b"},
                    IndentCase{"LoneLineFeed", "a\nb\n", "  ", "a\n  b\n  "},
                    IndentCase{"LoneCarriageReturnIsNoLineFeed", "a\rb", "  ", "a\rb"},
                    IndentCase{"NoLineFeed", "<B>^|</B>", "    ", "<B>^|</B>"},
                    IndentCase{"EmptyIndentCopies", "a\r\nb\r\n", "", "a\r\nb\r\n"}),
    CaseName<IndentCase>);

}  // namespace
