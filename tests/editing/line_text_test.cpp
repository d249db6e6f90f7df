/*
 * Tests line_text helpers. PrefixLines and SuffixLines put text before or after every line, with a
 * size limit and a progress callback. StripTrailingBlanks cuts trailing blanks in place in a
 * buffer. CountBytesAndWords and ByteWordReport count the text and format the count.
 * StripOutermostElement takes the outer element off a selection. The line position queries find
 * starts, ends and numbers of lines. LineBlankCuts lists the blank runs to cut at the ends of
 * lines. Lines end at CR LF, lone CR or lone LF, except where a case shows that the prefix ignores
 * a lone CR.
 */
#include "app/editing/line_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

using line_text::ByteWordReport;
using line_text::CountBytesAndWords;
using line_text::PrefixLines;
using line_text::StripOutermostElement;
using line_text::StripTrailingBlanks;
using line_text::SuffixLines;

struct AffixCase {
  const char* name;
  std::string text;
  bool blankLinesToo;
  std::string prefixed;  // with ">"
  std::string suffixed;  // with "<BR>"
};

class AffixLines : public testing::TestWithParam<AffixCase> {};

TEST_P(AffixLines, PrefixAndSuffixEveryLineAsTheRulesSay) {
  const AffixCase& c = GetParam();
  EXPECT_EQ(PrefixLines(c.text, ">", c.blankLinesToo), c.prefixed);
  EXPECT_EQ(SuffixLines(c.text, "<BR>", c.blankLinesToo), c.suffixed);
}

// blankLinesToo decides whether empty lines get the affix. An empty text gets it once either way.
// A final break adds an empty last line, and a line of spaces is not blank. A lone CR ends a line
// only for the suffix.
const AffixCase kAffixCases[] = {
    {"EmptyTextGivesTheAffixAlone", "", true, ">", "<BR>"},
    {"EmptyTextWithoutBlankLines", "", false, ">", "<BR>"},
    {"SingleLine", "one", false, ">one", "one<BR>"},
    {"TwoLinesWithFinalBreakPlus", "a\r\nb\r\n", true, ">a\r\n>b\r\n>", "a<BR>\r\nb<BR>\r\n<BR>"},
    {"TwoLinesWithFinalBreakMinus", "a\r\nb\r\n", false, ">a\r\n>b\r\n", "a<BR>\r\nb<BR>\r\n"},
    {"EmptyMiddleLinePlus", "a\r\n\r\nb", true, ">a\r\n>\r\n>b", "a<BR>\r\n<BR>\r\nb<BR>"},
    {"EmptyMiddleLineMinus", "a\r\n\r\nb", false, ">a\r\n\r\n>b", "a<BR>\r\n\r\nb<BR>"},
    {"LineOfBlanksIsNoBlankLine", "a\r\n  \r\nb", false, ">a\r\n>  \r\n>b",
     "a<BR>\r\n  <BR>\r\nb<BR>"},
    {"TextStartingWithCrLfMinus", "\r\nx", false, "\r\n>x", "\r\nx<BR>"},
    {"TextStartingWithCrLfPlus", "\r\nx", true, ">\r\n>x", "\r\nx<BR>"},
    {"TextStartingWithLfMinus", "\nx", false, "\n>x", "\nx<BR>"},
    {"BareLineFeeds", "a\nb\n", false, ">a\n>b\n", "a<BR>\nb<BR>\n"},
    // A lone CR, which the editor keeps, ends a line for the suffix but not for the prefix; the
    // suffix is counted for it, so the result has room for every one.
    {"LoneCarriageReturns", "a\rb\rc", true, ">a\rb\rc", "a<BR>\rb<BR>\rc<BR>"},
    {"ManyLoneCarriageReturns", "\r\r\r\r", true, ">\r\r\r\r", "\r<BR>\r<BR>\r<BR>\r<BR>"},
};
INSTANTIATE_TEST_SUITE_P(Texts, AffixLines, testing::ValuesIn(kAffixCases), CaseName<AffixCase>);

TEST(AffixLines, ResultLongerThanTheLimitGivesNothing) {
  // The 1000 line feeds make 1001 lines, each given a 1000-byte prefix. That is 1000 + 1001 × 1000
  // = 1,002,000 bytes, over the 500,000 limit but under 2,000,000.
  const std::string text(1000, '\n');
  const std::string prefix(1000, 'p');
  // About a megabyte of result: refused under a smaller limit, given under a larger one.
  EXPECT_FALSE(PrefixLines(text, prefix, true, 500000).has_value());
  EXPECT_FALSE(SuffixLines(text, prefix, true, 500000).has_value());
  ASSERT_TRUE(PrefixLines(text, prefix, true, 2000000).has_value());
  EXPECT_EQ(PrefixLines(text, prefix, true, 2000000)->size(), 1000u + 1001u * 1000u);
}

TEST(AffixLines, LongTextReportsItsProgressInTwentySteps) {
  std::string text;
  while (text.size() < 20000) text += "a line\r\n";
  std::vector<size_t> steps;
  const auto result =
      PrefixLines(text, ">", true, UINT64_MAX, [&](size_t done, size_t) { steps.push_back(done); });
  ASSERT_TRUE(result.has_value());
  ASSERT_GE(steps.size(), 20u);
  EXPECT_LE(steps.size(), 22u);
  EXPECT_EQ(steps.back(), text.size());
  steps.clear();
  SuffixLines("short", "<BR>", true, UINT64_MAX, [&](size_t done, size_t) { steps.push_back(done); });
  EXPECT_TRUE(steps.empty()) << "no progress for short texts";
}

struct StripCase {
  const char* name;
  std::string line;
  std::string expected;
};

class TrailingBlanks : public testing::TestWithParam<StripCase> {};

TEST_P(TrailingBlanks, AreCutUpToTheFirstOtherByte) {
  std::string buffer = GetParam().line;
  // The buffer keeps its size, so the cut shows only through the terminating NUL that c_str reads
  // up to.
  StripTrailingBlanks(buffer.data(), buffer.size());
  EXPECT_EQ(std::string(buffer.c_str()), GetParam().expected);
}

// Space, tab, vertical tab and form feed are blanks. CR and any byte from 0x80 up end the cut, so
// blanks before such a byte stay.
const StripCase kStripCases[] = {
    {"SpacesAndTabs", "text \t \t", "text"},
    {"VerticalTabAndFormFeed", "text\v\f", "text"},
    {"OnlyBlanks", " \t  ", ""},
    {"Empty", "", ""},
    {"NothingToCut", "text", "text"},
    {"LeadingBlanksStay", "  text ", "  text"},
    {"HighByteStops", "text  \x80", "text  \x80"},
    {"HighByteBeforeBlanks", "text\xA0  ", "text\xA0"},
    {"CarriageReturnIsNoBlank", "text\r", "text\r"},
};
INSTANTIATE_TEST_SUITE_P(Lines, TrailingBlanks, testing::ValuesIn(kStripCases),
                         CaseName<StripCase>);

TEST(ByteWordCount, ReportsTheWholeDocumentWithItsLines) {
  // The text "a b\r\nc\r\n" has 8 bytes, 3 words, and 2 CRs and 2 LFs. The whole-document report
  // also shows 3 unwrapped lines, which the selection report leaves out.
  const auto count = CountBytesAndWords("a b\r\nc\r\n");
  EXPECT_EQ(count.bytes, 8u);
  EXPECT_EQ(count.words, 3u);
  EXPECT_EQ(count.carriageReturns, 2u);
  EXPECT_EQ(count.lineFeeds, 2u);
  EXPECT_EQ(ByteWordReport(count, false),
            "Bytes  : 8 \nWords : 3\n\nLines(unwrapped) : 3\n\nCarriage Returns    : 2\nLine "
            "Feeds            : 2\n\nin the whole document.");
  EXPECT_EQ(ByteWordReport(count, true),
            "Bytes  : 8 \nWords : 3\n\nCarriage Returns    : 2\nLine Feeds            : "
            "2\n\nin the selection.");
  EXPECT_EQ(ByteWordReport(CountBytesAndWords(""), false),
            "Bytes  : 0 \nWords : 0\n\nLines(unwrapped) : 0\n\nCarriage Returns    : 0\nLine "
            "Feeds            : 0\n\nin the whole document.");
}

TEST(ByteWordCount, WordsStartAfterControlBytesAndHighBytesCount) {
  // Space and tab end a word, while high bytes are word bytes: "\xE4\xF6 \xFC" is two words.
  EXPECT_EQ(CountBytesAndWords("  lead\ttab").words, 2u);
  EXPECT_EQ(CountBytesAndWords("\xE4\xF6 \xFC").words, 2u);
  // A NUL is no separator: the text after it goes on with the same word.
  EXPECT_EQ(CountBytesAndWords(std::string("ab\0cd", 5)).words, 1u);
}

struct ElementCase {
  const char* name;
  std::string selection;
  const char* stripped;  // nullptr: no element matches
};

class OutermostElement : public testing::TestWithParam<ElementCase> {};

TEST_P(OutermostElement, IsStrippedOnlyWhenItsTagsMatch) {
  const auto result = StripOutermostElement(GetParam().selection);
  if (GetParam().stripped) {
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, GetParam().stripped);
  } else {
    EXPECT_FALSE(result.has_value()) << *result;
  }
}

// The opening and closing tag names must match exactly, letter case included. Only the outermost
// pair is removed, and blanks outside the tags stay.
const ElementCase kElementCases[] = {
    {"Bold", "<B>bold</B>", "bold"},
    {"FontWithAttributeAndBlanksAround", "  <FONT size=2>x</FONT> ", "  x "},
    {"OnlyTheOuterElement", "<B><I>x</I></B>", "<I>x</I>"},
    {"EmptyElement", "<B></B>", ""},
    {"BlankInTheContent", "<B>two words</B>", "two words"},
    {"CaseDiffers", "<b>x</B>", nullptr},
    {"OtherClosingTag", "<B>x</I>", nullptr},
    {"NoClosingTag", "<B>x", nullptr},
    {"SingleTag", "<BR>", nullptr},
    {"NoMarkup", "plain", nullptr},
    {"ClosingBeforeOpening", "x> and <y", nullptr},
    {"LessThanInsideTheOpeningTag", "<B<B>x</B>", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Selections, OutermostElement, testing::ValuesIn(kElementCases),
                         CaseName<ElementCase>);

}  // namespace

namespace {

using line_text::LineEnd;
using line_text::LineNumber;
using line_text::LineStart;
using line_text::SplitLines;
using line_text::StartOfLine;

TEST(Lines, EndAtEveryKindOfLineBreakAndNotAtWrappedRows) {
  const std::string text = "one\r\ntwo\rthree\nfour";
  // In "one\r\ntwo\rthree\nfour", line "two" spans offsets 5 to 8 and "three" spans 9 to 14; the
  // lone CR at 8 ends a line just as LF and CR LF do.
  EXPECT_EQ(LineStart(text, 7), 5u);
  EXPECT_EQ(LineEnd(text, 6), 8u);
  EXPECT_EQ(LineStart(text, 12), 9u);
  EXPECT_EQ(LineEnd(text, 9), 14u);
  EXPECT_EQ(LineNumber(text, 16), 3u);
  EXPECT_EQ(StartOfLine(text, 2), 9u);
  EXPECT_EQ(StartOfLine(text, 9), 15u) << "a line gone means the last line";
  EXPECT_EQ(StartOfLine("a\r\nb\r\n", 2), 6u) << "a final break starts the empty last line";
  EXPECT_EQ(StartOfLine("a\r\nb\r\n", 5), 6u) << "a line gone means that empty last line";
  // Offset 4 sits between the CR and the LF, and it belongs to the line before, whose end is the
  // CR at 3.
  EXPECT_EQ(LineEnd(text, 4), 3u) << "between CR and LF is the line before";
  const std::string ended = text + "\r\n";
  // A final break adds no empty entry, an empty middle line stays, and an empty text gives no
  // lines.
  const std::vector<std::string_view> lines = SplitLines(ended);
  EXPECT_EQ(lines, (std::vector<std::string_view>{"one", "two", "three", "four"}));
  EXPECT_EQ(SplitLines("a\r\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace

namespace {

struct BlankCutCase {
  const char* name;
  std::string text;
  bool leading;
  bool trailing;
  std::string trimmed;
  size_t cuts;
};

class LineBlankCuts : public testing::TestWithParam<BlankCutCase> {};

// The cuts, made from the last to the first as an editor makes them, give the trimmed text; each
// one takes out only blank bytes of one line and never a line break.
TEST_P(LineBlankCuts, TakeOutOnlyTheBlanksAtTheChosenEndsOfEveryLine) {
  const BlankCutCase& c = GetParam();
  const auto cuts = line_text::LineBlankCuts(c.text, c.leading, c.trailing);
  EXPECT_EQ(cuts.size(), c.cuts);
  std::string text = c.text;
  // The cuts are applied from the last one back, so each earlier cut's offsets still hold. Each
  // cut must be in order, have empty replacement text, have a length above zero, and hold only
  // bytes up to 0x20 other than CR and LF.
  for (size_t i = cuts.size(); i-- > 0;) {
    ASSERT_LE(cuts[i].start + cuts[i].length, text.size());
    if (i > 0) {
      EXPECT_LE(cuts[i - 1].start + cuts[i - 1].length, cuts[i].start) << "in order";
    }
    EXPECT_TRUE(cuts[i].text.empty());
    EXPECT_GT(cuts[i].length, 0u);
    for (size_t at = cuts[i].start; at < cuts[i].start + cuts[i].length; ++at) {
      EXPECT_LE(static_cast<unsigned char>(text[at]), 0x20) << "cut " << i << " at " << at;
      EXPECT_TRUE(text[at] != '\r' && text[at] != '\n') << "cut " << i << " at " << at;
    }
    text.erase(cuts[i].start, cuts[i].length);
  }
  EXPECT_EQ(text, c.trimmed);
}

// 0x01 counts as a blank because it is below 0x20; 0xA0 and 0x80 are not blanks. A line of blanks
// gives one cut even when both ends are chosen. A lone CR or LF ends a line just as CR LF does.
const BlankCutCase kBlankCuts[] = {
    {"Trailing", " a \t\r\n b\x01 \r\nc", false, true, " a\r\n b\r\nc", 2},
    {"Leading", " a \t\r\n\t b\r\nc ", true, false, "a \t\r\nb\r\nc ", 2},
    {"Both", "  a  \r\n b \r\nc", true, true, "a\r\nb\r\nc", 4},
    {"BlankLineIsOneCut", "a\r\n \t \r\nb", true, true, "a\r\n\r\nb", 1},
    {"BlankLineLeadingOnly", "a\r\n   \nb", true, false, "a\r\n\nb", 1},
    {"LoneBreaksEndLines", "a \rb \nc ", false, true, "a\rb\nc", 3},
    {"HighBytesAreNoBlanks", "a\xA0\r\n\x80 x", true, true, "a\xA0\r\n\x80 x", 0},
    {"NothingToCut", "a\r\n\r\nb\r\n", true, true, "a\r\n\r\nb\r\n", 0},
    {"Empty", "", true, true, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Texts, LineBlankCuts, testing::ValuesIn(kBlankCuts),
                         CaseName<BlankCutCase>);

}  // namespace
