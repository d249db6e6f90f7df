/*
 * Tests the search_text helpers used by find and replace. SettingValue cuts stored search text at
 * its first line break, FitBuffer cuts text to fit a fixed buffer, IsLineEnd recognises a bare
 * line end, and ParseNumber reads a whole number typed at a prompt. FindAll finds match positions,
 * and ReplaceAt and MatchChanges both turn those positions into a replaced text. The
 * ReplaceAtPositions cases run through both ReplaceAt and MatchChanges. Applying MatchChanges'
 * edits from the last to the first must give exactly what ReplaceAt returns.
 */
#include "app/editing/search_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

struct SettingCase {
  const char* name;
  std::string text;
  std::string stored;
};

class SearchSetting : public testing::TestWithParam<SettingCase> {};

TEST_P(SearchSetting, KeepsTheTextUpToItsFirstLineBreak) {
  // The stored value is the text before its first CR or LF, whichever comes first. In
  // CrLfInjection, everything after "x" is dropped, including what looks like further setting
  // lines. A leading break leaves an empty value.
  EXPECT_EQ(search_text::SettingValue(GetParam().text), GetParam().stored);
}

const SettingCase kSettingCases[] = {
    {"OneLine", "needle", "needle"},
    {"Empty", "", ""},
    {"CrLfInjection", "x\r\nNoSplash=1\r\n[SETTINGS]", "x"},
    {"LoneLf", "a\nb", "a"},
    {"LoneCr", "a\rb", "a"},
    {"LeadingBreak", "\r\nabc", ""},
};
// CaseName<SettingCase> is passed as the name generator, so each instance is listed under a name
// of its own.
INSTANTIATE_TEST_SUITE_P(Cases, SearchSetting, testing::ValuesIn(kSettingCases),
                         CaseName<SettingCase>);

TEST(SearchProposal, IsCutToTheBufferLessItsTerminatingZero) {
  // The second argument is the buffer size, and one byte of it is kept for the terminator, so at
  // most size - 1 bytes remain: 4 keeps "abc", 1 keeps nothing, and 256 keeps 255 of 300.
  EXPECT_EQ(search_text::FitBuffer("abcdef", 4), "abc");
  EXPECT_EQ(search_text::FitBuffer("abc", 4), "abc");
  EXPECT_EQ(search_text::FitBuffer("abc", 1), "");
  EXPECT_EQ(search_text::FitBuffer(std::string(300, 'x'), 256).size(), 255u);
}

TEST(SearchLineEnd, RefusesExactlyTheThreeLineEnds) {
  // Only a text that is exactly one of the three line ends counts; a reversed LF CR, a doubled
  // pair, an empty text or a break with other bytes is refused. Streaming the text names the
  // failing case.
  for (const char* text : {"\r\n", "\r", "\n"}) EXPECT_TRUE(search_text::IsLineEnd(text)) << text;
  for (const char* text : {"", "\n\r", "a\n", "\r\n\r\n", " "})
    EXPECT_FALSE(search_text::IsLineEnd(text)) << text;
}

// Positions are start offsets in the original text of matches that are each `length` bytes long;
// each is replaced by `replacement`, and `result` is the expected whole text.
struct ReplaceCase {
  const char* name;
  std::string text;
  std::vector<size_t> positions;
  size_t length;
  std::string replacement;
  std::string result;
};

class ReplaceAtPositions : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAtPositions, ReplacesEveryMatchOnceAndKeepsTheRest) {
  const ReplaceCase& c = GetParam();
  // The positions refer to the original text, so letters a replacement inserts are never matched
  // again: "a-a-a" with "aa" at 0, 2 and 4 becomes "aa-aa-aa", not a longer text.
  EXPECT_EQ(search_text::ReplaceAt(c.text, c.positions, c.length, c.replacement), c.result);
}

const ReplaceCase kReplaceCases[] = {
    {"NoMatch", "abc", {}, 1, "x", "abc"},
    {"GrowingKeepsInsertedLettersOut", "a-a-a", {0, 2, 4}, 1, "aa", "aa-aa-aa"},
    {"Shrinking", "one two one", {0, 8}, 3, "1", "1 two 1"},
    {"ToNothing", "xaxbx", {0, 2, 4}, 1, "", "ab"},
    {"AtBothEnds", "abXYab", {0, 4}, 2, "<>", "<>XY<>"},
    {"AdjacentMatches", "aaaa", {0, 2}, 2, "b", "bb"},
    {"LineBreaksInTheReplacement", "a;b", {1}, 1, "\r\n", "a\r\nb"},
    {"MatchFromTheLineFeedOfAPair", "a\r\nb\r\nb", {2, 5}, 2, "X", "a\rX\rX"},
    {"MatchUpToTheReturnOfAPair", "a\r\na\r\n", {0, 3}, 2, "X", "X\nX\n"},
    {"MatchInsideAPairAtBothEnds", "\r\n\r\n", {1}, 2, "", "\r\n"},
};
// Made one by one from the last to the first, as an editor makes them, the changes of the matched
// stretches give the same text, and none of them starts or ends inside a CR LF pair.
TEST_P(ReplaceAtPositions, MatchChangesMadeFromTheLastGiveTheSameTextAndKeepPairsWhole) {
  const ReplaceCase& c = GetParam();
  const auto changes = search_text::MatchChanges(c.text, c.positions, c.length, c.replacement);
  ASSERT_EQ(changes.size(), c.positions.size());
  std::string text = c.text;
  // Going from the last change to the first keeps the start offsets of the changes still to come
  // valid. `i-- > 0` counts an unsigned index down to 0 without wrapping.
  for (size_t i = changes.size(); i-- > 0;) {
    const edit_text::TextChange& change = changes[i];
    // Both ends of each change are checked against the text as it stands at that step. An end cuts
    // a pair when the byte before it is CR and the byte at it is LF.
    for (const size_t end : {change.start, change.start + change.length})
      EXPECT_FALSE(end > 0 && end < text.size() && text[end - 1] == '\r' && text[end] == '\n')
          << "change " << i << " cuts a CR LF pair at " << end;
    text.replace(change.start, change.length, change.text);
  }
  EXPECT_EQ(text, c.result);
}

// A match that starts on the LF of a pair or ends on its CR is widened to take in the other half,
// and that half is put back into the replacement. In "a\r\nb", the match "\nb" at 2 becomes {1, 3,
// "\rx"}, and the match "a\r" at 0 becomes {0, 3, "x\n"}.
TEST(MatchChanges, TakeInOnlyTheHalfOfAPairThatAMatchSplits) {
  using edit_text::TextChange;
  EXPECT_EQ(search_text::MatchChanges("ab ab", {0, 3}, 2, "x"),
            (std::vector<TextChange>{{0, 2, "x"}, {3, 2, "x"}}));
  EXPECT_EQ(search_text::MatchChanges("a\r\nb", {2}, 2, "x"),
            (std::vector<TextChange>{{1, 3, "\rx"}}));
  EXPECT_EQ(search_text::MatchChanges("a\r\nb", {0}, 2, "x"),
            (std::vector<TextChange>{{0, 3, "x\n"}}));
  EXPECT_EQ(search_text::MatchChanges("a\rb", {1}, 1, "x"),
            (std::vector<TextChange>{{1, 1, "x"}}))
      << "a lone CR is no pair";
}

// Instantiating after both TEST_P bodies runs every kReplaceCases entry through ReplaceAt and
// through MatchChanges.
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAtPositions, testing::ValuesIn(kReplaceCases),
                         CaseName<ReplaceCase>);

struct NumberCase {
  const char* name;
  std::string entry;
  int value;  // -1: no number
};

class PromptEntry : public testing::TestWithParam<NumberCase> {};

// ParseNumber accepts only decimal digits and returns an optional. Leading zeros are allowed
// ("007" gives 7), while a sign, a blank, a letter or the empty text give no value. "2147483648",
// one more than the largest 32-bit int, gives no value either.
TEST_P(PromptEntry, ConvertsOnlyWholeNumbers) {
  const auto number = search_text::ParseNumber(GetParam().entry);
  if (GetParam().value < 0)
    EXPECT_FALSE(number.has_value());
  else
    EXPECT_EQ(number, GetParam().value);
}

const NumberCase kNumberCases[] = {
    {"Empty", "", -1},
    {"Zero", "0", 0},
    {"One", "1", 1},
    {"LeadingZeros", "007", 7},
    {"EightDigits", "99999999", 99999999},
    {"Letter", "1a", -1},
    {"Minus", "-1", -1},
    {"Blank", " 1", -1},
    {"AboveInt", "2147483648", -1},
};
INSTANTIATE_TEST_SUITE_P(Cases, PromptEntry, testing::ValuesIn(kNumberCases), CaseName<NumberCase>);

}  // namespace

namespace {

// FindAll takes the text, the pattern, a start offset, an optional table that folds each byte, and
// an optional table that marks word bytes; a null pointer turns either rule off. After a match,
// the search goes on past its end, so "aaaa" yields 0 and 2 but not 1.
TEST(FindAll, FindsNonOverlappingMatchesFromTheStartByTheFoldAndWholeWordRules) {
  unsigned char upper[256];
  bool word[256];
  for (int c = 0; c < 256; ++c) {
    // Only a to z are folded, to A to Z by subtracting 32; every other byte maps to itself.
    upper[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    word[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  }
  using search_text::FindAll;
  EXPECT_EQ(FindAll("aaaa", "aa", 0, nullptr, nullptr), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(FindAll("abcABC", "abc", 0, nullptr, nullptr), (std::vector<size_t>{0}));
  EXPECT_EQ(FindAll("abcABC", "abc", 0, upper, nullptr), (std::vector<size_t>{0, 3}));
  EXPECT_EQ(FindAll("abcABC", "abc", 1, upper, nullptr), (std::vector<size_t>{3}));
  // With the word table, "concat" at 7 is refused because the 'n' before it is a word byte. "cat"
  // at 11 is kept because '.' is not a word byte, and the ends of the text count as boundaries, as
  // "end" shows.
  EXPECT_EQ(FindAll("cat concat cat.", "cat", 0, nullptr, word), (std::vector<size_t>{0, 11}));
  EXPECT_EQ(FindAll("a\r\nb\r\n", "\r\n", 0, nullptr, nullptr), (std::vector<size_t>{1, 4}));
  EXPECT_EQ(FindAll("end", "end", 0, nullptr, word), (std::vector<size_t>{0}));
  EXPECT_TRUE(FindAll("short", "longer text", 0, nullptr, nullptr).empty());
  // An empty pattern finds nothing rather than matching at every offset.
  EXPECT_TRUE(FindAll("text", "", 0, nullptr, nullptr).empty());
}

}  // namespace
