#include "ui/edit_cost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

std::string ShortLines(size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += "Line of about forty bytes, CR LF ended.\r\n";
  return text;
}

TEST(EditCost, MeasureCountsLineFeedsAndTabs) {
  const edit_cost::Stretch stretch = edit_cost::Measure(7, "a\tb\r\nc\n\t\t");
  EXPECT_EQ(stretch.start, 7u);
  EXPECT_EQ(stretch.length, 9u);
  EXPECT_EQ(stretch.lineFeeds, 2u);
  EXPECT_EQ(stretch.tabs, 3u);
}

struct CostCase {
  const char* name;
  size_t start;
  std::string stretch;
  size_t textLength;
  bool rich;
  bool fresh;
};

class EditCostRoads : public testing::TestWithParam<CostCase> {};

TEST_P(EditCostRoads, AFreshWindowOnlyWhereTheControlsDeletionWouldTakeLonger) {
  const CostCase& c = GetParam();
  EXPECT_EQ(edit_cost::FreshWindowIsCheaper(edit_cost::Measure(c.start, c.stretch), c.textLength,
                                            c.rich),
            c.fresh);
}

const CostCase kCases[] = {
    // A megabyte of short lines after the first line: most of a minute in place.
    {"MegabyteOfLinesInAMegabyte", 40, ShortLines(1 << 20), (1 << 20) + 80, false, true},
    {"MegabyteOfRichLines", 40, ShortLines(1 << 20), (1 << 20) + 80, true, true},
    // A few lines go at once wherever they stand.
    {"FewLinesAtTheEndOfFiveMegabytes", 5 << 20, ShortLines(1500), (5 << 20) + 2000, false, false},
    // A hundred lines at the end of 5 MB: seconds in place, a fresh window is quicker.
    {"HundredLinesAtTheEndOfFiveMegabytes", 5 << 20, ShortLines(4100), (5 << 20) + 5000, false,
     true},
    // The same hundred lines at the start: the walk is short, but every run taken out moves the
    // 128,000 paragraphs after it (4 KB at the second line of 5 MB: 32 s in place).
    {"HundredLinesAtTheStartOfFiveMegabytes", 0, ShortLines(4100), 5 << 20, false, true},
    // The same at the start of 512 KB: the paragraphs after it fit in the processor's caches.
    {"HundredLinesAtTheStartOfHalfAMegabyte", 0, ShortLines(4100), 512 << 10, false, false},
    // One long line holds few runs, whatever its length.
    {"OneLongLine", 1 << 20, std::string(200 << 10, 'x'), 4 << 20, false, false},
};
INSTANTIATE_TEST_SUITE_P(Stretches, EditCostRoads, testing::ValuesIn(kCases), CaseName<CostCase>);

// A block put back in place: the control moves every paragraph after the place for each line and
// run it puts in, so the lines that follow decide, not where the block stands.
struct InsertCase {
  const char* name;
  std::string inserted;
  size_t paragraphsAfter;
  size_t textLength;  // with the block in
  bool rich;
  bool fresh;
};

class EditCostInsert : public testing::TestWithParam<InsertCase> {};

TEST_P(EditCostInsert, AFreshWindowOnlyWhereTheControlWouldPutTheTextInMoreSlowly) {
  const InsertCase& c = GetParam();
  EXPECT_EQ(edit_cost::InsertingIsCheaperFresh(edit_cost::Measure(0, c.inserted),
                                               c.paragraphsAfter, c.textLength, c.rich),
            c.fresh);
}

const InsertCase kInsertCases[] = {
    // 200 KB of short lines a third of the way into 2 MB of them: seconds in place.
    {"BlockBeforeTwoThirdsOfTwoMegabytes", ShortLines(200 << 10), 34000, 2 << 20, false, true},
    {"RichBlockBeforeTwoThirdsOfTwoMegabytes", ShortLines(200 << 10), 34000, 2 << 20, true, true},
    // The same block at the end of the text: nothing to move.
    {"BlockAtTheEndOfTwoMegabytes", ShortLines(200 << 10), 0, 2 << 20, false, false},
    // A few lines before many: a few milliseconds.
    {"FewLinesBeforeTwoMegabytes", ShortLines(1500), 50000, 2 << 20, false, false},
    // One long line is one run and one paragraph, whatever its length.
    {"OneLongLineBeforeTwoMegabytes", std::string(200 << 10, 'x'), 50000, 2 << 20, false, false},
    // Tabs are runs of their own.
    {"TabbedBlockBeforeAQuarterOfAMegabyte", std::string(40 << 10, '\t'), 6000, 1 << 20, false, true},
    {"BlankBlockBeforeAQuarterOfAMegabyte", std::string(40 << 10, ' '), 6000, 1 << 20, false, false},
};
INSTANTIATE_TEST_SUITE_P(Blocks, EditCostInsert, testing::ValuesIn(kInsertCases),
                         CaseName<InsertCase>);

// Changes at every few words of a text: their places, and the road the text takes.
struct ManyChanges {
  std::string text;
  std::vector<size_t> starts;
  // The formats that a rebuild can afford to read: none where the changes stay in place.
  size_t AffordableReads() const {
    const auto lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    return edit_cost::AffordableFormatReads(starts.size(), text.size(), lineFeeds,
                                            edit_cost::RelaidCharacters(text, starts.data(), starts.size()));
  }
  bool Rebuilt() const { return AffordableReads() > 0; }
};

// `paragraphs` lines of `length` characters, a change every `every` characters.
ManyChanges Paragraphs(size_t paragraphs, size_t length, size_t every) {
  ManyChanges changes;
  for (size_t paragraph = 0; paragraph < paragraphs; ++paragraph) {
    for (size_t at = 0; at < length; at += every) changes.starts.push_back(changes.text.size() + at);
    changes.text += std::string(length, 'w') + "\r\n";
  }
  return changes;
}

// Each change in place lays out its paragraph again: 12,000 changes in two paragraphs of 70 KB
// took the control hours. Rebuilt, the text costs about the time of an opening.
TEST(EditCostRebuild, ManyChangesInLongParagraphsRebuildTheText) {
  EXPECT_TRUE(Paragraphs(2, 70000, 12).Rebuilt());
  // Even a few dozen changes in one paragraph of 16 KB lay out more than a rebuild costs.
  EXPECT_TRUE(Paragraphs(1, 16384, 400).Rebuilt());
}

TEST(EditCostRebuild, FewChangesInShortLinesStayInPlace) {
  ManyChanges few = Paragraphs(640, 30, 30);
  few.starts.resize(20);
  EXPECT_FALSE(few.Rebuilt());
  // Every one of 640 short lines: the walk along the paragraphs is what costs.
  EXPECT_TRUE(Paragraphs(640, 30, 30).Rebuilt());
}

// Block indent of a rich text with a line break in every one of its 6,000 lines: rebuilt with
// every line break's format read and checked, 3.5 s; in place, 9.6 s (five times its opening).
TEST(EditCostRebuild, ALineBreakInEveryLineIsWorthReadingWhenTheRebuildIsCheaper) {
  const ManyChanges everyLine = Paragraphs(6000, 110, 110);
  ASSERT_TRUE(everyLine.Rebuilt());
  EXPECT_GE(everyLine.AffordableReads(), 6000u);
  // Where the changes stay in place, no read is worth it.
  ManyChanges few = Paragraphs(640, 30, 30);
  few.starts.resize(20);
  EXPECT_EQ(few.AffordableReads(), 0u);
  // A change in every line of 393 (117 KB of such RTF): 0.17 s rebuilt, 0.37 s in place, where
  // each change costs a part of its own beyond the walk and the layout.
  EXPECT_GE(Paragraphs(393, 115, 115).AffordableReads(), 393u);
  // Half the changes afford fewer reads, not more.
  ManyChanges half = everyLine;
  half.starts.resize(3000);
  EXPECT_LT(half.AffordableReads(), everyLine.AffordableReads());
}

TEST(EditCostRebuild, RelaidCharactersCountEachChangesWholeLine) {
  const std::string text = "ab\r\ncdef\r\ng";
  const size_t starts[] = {0, 1, 4, 8, 10};
  // 4 + 4 for the first line (with its break), 6 for the second, 6 again at its CR, 1 for the last.
  EXPECT_EQ(edit_cost::RelaidCharacters(text, starts, 5), 4u + 4u + 6u + 6u + 1u);
}

}  // namespace
