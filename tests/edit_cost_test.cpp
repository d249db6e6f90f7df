#include "ui/edit_cost.h"

#include <gtest/gtest.h>

#include <string>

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
    // The same hundred lines at the start: the walk is short.
    {"HundredLinesAtTheStartOfFiveMegabytes", 0, ShortLines(4100), 5 << 20, false, false},
    // One long line holds few runs, whatever its length.
    {"OneLongLine", 1 << 20, std::string(200 << 10, 'x'), 4 << 20, false, false},
};
INSTANTIATE_TEST_SUITE_P(Stretches, EditCostRoads, testing::ValuesIn(kCases), CaseName<CostCase>);

}  // namespace
