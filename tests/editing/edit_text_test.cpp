/*
 * Tests edit_text helpers that find the word a column touches, count blank runs, and indent or
 * unindent a block of lines. IndentLines and UnindentLines return a BlockEdit holding the new text
 * and the changes made. PositionAfterIndent and PositionAfterUnindent pass an old offset through
 * those changes, so a selection keeps covering the same text. BlockLineStarts gives the line
 * starts that the two edit functions take.
 */
#include "app/editing/edit_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

using edit_text::BlockEdit;
using edit_text::Span;

struct WordCase {
  const char* name;
  std::string line;
  long column;
  std::string word;  // what the span covers
};

class WordAround : public testing::TestWithParam<WordCase> {};

TEST_P(WordAround, FindsTheWordThatTheColumnTouches) {
  const WordCase& c = GetParam();
  const Span span = edit_text::WordAround(c.line, c.column);
  // An empty span means no word, and is compared as "".
  const std::string word = span.Empty() ? "" : c.line.substr(span.start, span.end - span.start);
  EXPECT_EQ(word, c.word);
}

// Letters, digits and the bytes 0x81 to 0xFE make up words. Underscore, '=', 0x80 and 0xFF split
// them. A column right after a word still touches it (5 gives "alpha", 10 gives "beta"). A
// negative column, or one past the line end, gives nothing.
const WordCase kWords[] = {
    {"ColumnZeroOfAWord", "alpha beta", 0, "alpha"},
    {"InsideAWord", "alpha beta", 8, "beta"},
    {"RightAfterAWord", "alpha beta", 5, "alpha"},
    {"AtTheLineEnd", "alpha beta", 10, "beta"},
    {"PastTheLineEndReadsNothing", "alpha beta", 11, ""},
    {"FarPastTheLineEnd", "alpha", 1000, ""},
    {"NegativeColumn", "alpha", -1, ""},
    {"BetweenTwoBlanks", "a  b", 2, ""},
    {"EmptyLine", "", 0, ""},
    {"DigitsAndLettersAreOneWord", "x=ab12Cd;", 3, "ab12Cd"},
    {"ByteEightyIsNoWordByte", "ab\x80" "cd", 2, "ab"},
    {"ByteEightyOneIsAWordByte", "ab\x81" "cd", 2, "ab\x81" "cd"},
    {"ByteFeIsAWordByte", "\xFE\xFE", 1, "\xFE\xFE"},
    {"ByteFfIsNoWordByte", "ab\xFF" "cd", 3, "cd"},
    {"UnderscoreSplitsWords", "one_two", 5, "two"},
};
INSTANTIATE_TEST_SUITE_P(Lines, WordAround, testing::ValuesIn(kWords), CaseName<WordCase>);

TEST(BlankRuns, StopAtTheFirstPrintableOrHighByte) {
  // Only spaces and tabs count as blanks; a 0xA0 byte ends the run, so " \xA0 x" has one leading
  // blank.
  EXPECT_EQ(edit_text::LeadingBlanks("\t\t x"), 3u);
  EXPECT_EQ(edit_text::LeadingBlanks(" \xA0 x"), 1u);
  EXPECT_EQ(edit_text::LeadingBlanks("   "), 3u);
  EXPECT_EQ(edit_text::TrailingBlanks("word   "), 3u);
  EXPECT_EQ(edit_text::TrailingBlanks("word\xA0 "), 1u);
  EXPECT_EQ(edit_text::TrailingBlanks(""), 0u);
}

struct BlockCase {
  const char* name;
  std::string block;
  std::vector<size_t> lineStarts;
  std::string indented;
  std::string unindented;
};

class BlockLines : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockLines, IndentAddsASpaceAndUnindentTakesOneBlank) {
  // Indent puts a space at every given line start, empty lines included. Unindent takes one space
  // or tab from a line that starts with one and leaves any other line as it was.
  const BlockCase& c = GetParam();
  EXPECT_EQ(edit_text::IndentLines(c.block, c.lineStarts).text, c.indented);
  EXPECT_EQ(edit_text::UnindentLines(c.block, c.lineStarts).text, c.unindented);
}

const BlockCase kBlocks[] = {
    {"ThreeLines", "a\r\n b\r\n\tc", {0, 3, 7}, " a\r\n  b\r\n \tc", "a\r\nb\r\nc"},
    {"EmptyLineKeepsItsBreak", "\r\n x", {0, 2}, " \r\n  x", "\r\nx"},
    {"LoneLineFeed", "\n\n y", {0, 1, 2}, " \n \n  y", "\n\ny"},
    {"LetterFirstStays", "abc", {0}, " abc", "abc"},
    {"HighByteFirstStays", "\xA0x", {0}, " \xA0x", "\xA0x"},
};
INSTANTIATE_TEST_SUITE_P(Blocks, BlockLines, testing::ValuesIn(kBlocks), CaseName<BlockCase>);

TEST(BlockLines, RepeatedUnindentKeepsTheSelectionOnTheSameText) {
  // Selection "b\r\n  c" of "  b\r\n  c\r\nd": it starts after the first line's blanks.
  std::string block = "  b\r\n  c\r\nd";
  // The selection runs from offset 2 (after the two blanks of "  b") to offset 8 (after the second
  // line's blanks); it covers "b\r\n  c".
  size_t start = 2, end = 8;
  // The first round takes one blank from each line. The second takes the last blank from the
  // second line. In the last two rounds nothing is left to take, so the selection must not move.
  for (int round = 0; round < 4; ++round) {
    std::vector<size_t> starts = {0};
    for (size_t i = 0; i < block.size(); ++i)
      if (block[i] == '\n') starts.push_back(i + 1);
    const BlockEdit edit = edit_text::UnindentLines(block, starts);
    start = edit_text::PositionAfterUnindent(start, edit.changes);
    end = edit_text::PositionAfterUnindent(end, edit.changes);
    block = edit.text;
    // In round 0 the start sat after both blanks of the first line, so it moves back with the
    // removed blank and still falls on "b".
    EXPECT_EQ(block.substr(start, end - start), round == 0 ? "b\r\n c" : "b\r\nc") << round;
  }
}

TEST(BlockLines, LinesStartAfterEachBreakThatTheControlCountsOnce) {
  // CR LF, CR CR LF, a lone CR, a lone LF; LF CR is two breaks, CR CR CR LF a lone CR and then
  // CR CR LF.
  EXPECT_EQ(edit_text::BlockLineStarts("a\r\nb\r\r\nc\rd\ne"),
            (std::vector<size_t>{0, 3, 7, 9, 11}));
  // After "a", LF at 1 and CR at 2 are two breaks (starts 2 and 3). The lone CR at 4 starts 5. CR
  // CR LF at 5 to 7 is a single break, so the next line starts at 8.
  EXPECT_EQ(edit_text::BlockLineStarts("a\n\rb\r\r\r\nc"), (std::vector<size_t>{0, 2, 3, 5, 8}));
  // A break at the very end starts no further line, and an empty text still has its line at 0.
  EXPECT_EQ(edit_text::BlockLineStarts("a\r\n"), (std::vector<size_t>{0})) << "a break ends it";
  EXPECT_EQ(edit_text::BlockLineStarts("a\r"), (std::vector<size_t>{0}));
  EXPECT_EQ(edit_text::BlockLineStarts(""), (std::vector<size_t>{0}));
}

TEST(BlockLines, IndentMovesASelectionFromALineStartPastItsSpace) {
  const std::string block = "a\r\nb\r\n";
  const BlockEdit edit = edit_text::IndentLines(block, {0, 3});
  // An offset at a line start moves past the space put there. Offset 4, on the second line, moves
  // past both spaces and becomes 6.
  EXPECT_EQ(edit_text::PositionAfterIndent(0, edit.changes), 1u);
  EXPECT_EQ(edit_text::PositionAfterIndent(4, edit.changes), 6u);
  EXPECT_EQ(edit.text.substr(1, 5), "a\r\n b");
}

}  // namespace
