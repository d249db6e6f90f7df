/*
 * Checks the filter_list helpers that turn a "description|mask|description|mask" filter text into
 * two parallel vectors and back, and the check on a backup extension. Split drops any pair with an
 * empty half, so index i of Descriptions always goes with index i of Masks. Join takes only rows
 * that have both halves, removes bars typed into either half, and returns nullopt when no row is
 * left or the text grows too long. The round trip of the built-in save filter shows that Split and
 * Join give back the same text for a well-formed filter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/configuration/filter_list.h"
#include "tests/expected_filters.h"

namespace {

using Strings = std::vector<std::string>;

TEST(FilterSplit, DropsPairsWithAnEmptyHalfAndKeepsRowsAndMasksParallel) {
  // The text holds the pairs (A, *.a), ("", *.b) and (C, *.c); the middle pair has an empty
  // description, so it is dropped whole and the two vectors stay aligned.
  const auto rows = filter_list::Split("A|*.a||*.b|C|*.c");
  EXPECT_EQ(rows.Descriptions, (Strings{"A", "C"}));
  EXPECT_EQ(rows.Masks, (Strings{"*.a", "*.c"}));
}

TEST(FilterSplit, AStoredFilterWithoutBarIsOneRowWithoutMask) {
  // With no bar there is no second half, so this is the one case where the two vectors differ in
  // length.
  const auto rows = filter_list::Split("Ofilter");
  EXPECT_EQ(rows.Descriptions, (Strings{"Ofilter"}));
  EXPECT_TRUE(rows.Masks.empty());
}

TEST(FilterSplit, TheBuiltInSaveFilterGivesThirteenRowsWithJavaScriptsSixth) {
  const auto rows = filter_list::Split(kExpectedSaveFilter);
  ASSERT_EQ(rows.Descriptions.size(), 13u);
  ASSERT_EQ(rows.Masks.size(), 13u);
  EXPECT_EQ(rows.Descriptions[5], "Java Scripts (*.js)");
  EXPECT_EQ(rows.Masks[5], "*.js");
  // Join of Split's own output must give back the filter text byte for byte.
  EXPECT_EQ(filter_list::Join(rows.Descriptions, rows.Masks), std::string(kExpectedSaveFilter));
}

struct JoinCase {
  const char* name;
  Strings descriptions;
  Strings masks;
  std::optional<std::string> filter;
};

class FilterJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(FilterJoin, TakesOnlyCompleteRows) {
  const JoinCase& c = GetParam();
  EXPECT_EQ(filter_list::Join(c.descriptions, c.masks), c.filter);
}

// A row needs both halves. Rows past the shorter vector are ignored. A typed bar is taken out
// ("A|B" gives "AB"). A row whose text is only bars is empty and so counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterJoin,
    testing::Values(
        JoinCase{"SecondRowWithoutMask", {"Text Files (*.txt)", "New Filter"}, {"*.txt", ""},
                 "Text Files (*.txt)|*.txt"},
        JoinCase{"EmptyFirstRow", {"", "B"}, {"*.a", "*.b"}, "B|*.b"},
        JoinCase{"FirstRowWithoutMask", {"A", "B"}, {"", "*.b"}, "B|*.b"},
        JoinCase{"NoCompleteRow", {"A", ""}, {"", "*.b"}, std::nullopt},
        JoinCase{"MoreRowsThanMasks", {"A", "B"}, {"*.a"}, "A|*.a"},
        JoinCase{"TypedBarsDropped", {"A|B", "C"}, {"*.a|", "*.c"}, "AB|*.a|C|*.c"},
        JoinCase{"BarsOnlyIsEmpty", {"|"}, {"*.a"}, std::nullopt}),
    [](const testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.name); });

TEST(FilterJoin, RefusesATextLongerThanTheSettingsFileReadsBack) {
  // "AB", a bar and 2044 mask bytes make 2047 bytes, which Join accepts; with "ABC" the text would
  // be 2048 bytes, and Join refuses it.
  EXPECT_EQ(filter_list::Join({"AB"}, {std::string(2044, 'm')})->size(), 2047u);
  EXPECT_EQ(filter_list::Join({"ABC"}, {std::string(2044, 'm')}), std::nullopt);
}

TEST(BackupExtension, RefusesEmptyAndNameBreakingCharacters) {
  EXPECT_TRUE(filter_list::AcceptableBackupExtension("bak"));
  EXPECT_TRUE(filter_list::AcceptableBackupExtension("old.bak"));
  // An extension with an inner dot is accepted. An empty one is refused, as is any one holding a
  // backslash, slash, colon, star, question mark, angle bracket, bar or double quote.
  for (const char* bad : {"", "a\\b", "a/b", "a:b", "a*", "a?", "<a", "a>", "a|b", "\"a\""})
    EXPECT_FALSE(filter_list::AcceptableBackupExtension(bad)) << bad;
}

}  // namespace
