/*
 * Tests clip_logic over VokList libraries of header and body items. Snippet chooses the text to
 * insert for an item. Search returns matching row indices, starting from a row. WithoutBackticks
 * replaces backticks, and BuildDefaults fills a list with the items of a built-in library. Library
 * gives a fixed six-item list that the search tests share.
 */
#include "panes/clip_logic.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/case_name.h"

namespace {

// key is the item's header and text its body. fontNames marks the Font Names library, and single
// and doubled are its quote options. An empty expected value means nothing is inserted.
struct SnippetCase {
  const char* name;
  std::string key, text;
  bool fontNames, single, doubled;
  std::optional<std::string> expected;
};

// A non-empty body is inserted as it is. Otherwise the header is inserted, quoted only in the Font
// Names library. There an empty header inserts nothing, while elsewhere two empty texts insert an
// empty string.
const SnippetCase kSnippets[] = {
    {"BodyWins", "B", "<B>^|</B>", false, false, false, "<B>^|</B>"},
    {"EmptyBodyGivesHeader", "&nbsp;", "", false, false, false, "&nbsp;"},
    {"BothEmptyInsertsEmpty", "", "", false, false, false, ""},
    {"FontNameSingleQuotes", "Times New Roman", "", true, true, false, "'Times New Roman'"},
    {"FontNameDoubleQuotes", "Arial", "", true, false, true, "\"Arial\""},
    {"FontNameUnquoted", "Arial", "", true, false, false, "Arial"},
    {"EmptyFontNameInsertsNothing", "", "", true, false, false, std::nullopt},
    {"EmptyFontNameQuotedInsertsNothing", "", "", true, true, false, std::nullopt},
    // A quote option outside the Font Names library changes nothing.
    {"QuotesOnlyForFontNames", "Arial", "", false, true, false, "Arial"},
};

class Snippets : public testing::TestWithParam<SnippetCase> {};

TEST_P(Snippets, FollowTheLibraryAndQuoteRules) {
  const SnippetCase& c = GetParam();
  EXPECT_EQ(clip_logic::Snippet(c.key, c.text, c.fontNames, c.single, c.doubled), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Clips, Snippets, testing::ValuesIn(kSnippets), CaseName<SnippetCase>);

// Six items whose headers differ in letter case. Row 2 has an empty body.
VokList Library() {
  VokList list;
  const char* const items[][2] = {{"TABLE", "<TABLE>"}, {"td", "<TD>^|</TD>"}, {"Tbody", ""},
                                  {"BR", "<br>"},       {"tt", "<TT>"},        {"A", "<a href>"}};
  for (const auto& item : items) list.Add(item[0], item[1]);
  return list;
}

// "t" matches TABLE, td, Tbody and tt (rows 0, 1, 2 and 4) but not BR or A. From row 0, every
// match is listed in row order.
TEST(ClipSearch, HeadersMatchWithoutRegardToLetterCaseAndListEveryMatchFromTheFirstRow) {
  const VokList list = Library();
  EXPECT_EQ(clip_logic::Search(list, "t", false, 0), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(clip_logic::Search(list, "TB", false, 0), (std::vector<int>{2}));
  EXPECT_EQ(clip_logic::Search(list, "tAbLe", false, 0), (std::vector<int>{0}));
}

TEST(ClipSearch, EmptyTextMatchesEveryItem) {
  EXPECT_EQ(clip_logic::Search(Library(), "", false, 0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// From a later row, only the first match at or after that row comes back: from row 3, BR is passed
// over and row 4 is found. There is no wrap to earlier rows, so "table" from row 1 finds nothing.
TEST(ClipSearch, FromALaterRowFindsOnlyTheFirstMatchAtOrAfterIt) {
  const VokList list = Library();
  EXPECT_EQ(clip_logic::Search(list, "t", false, 1), (std::vector<int>{1}));
  EXPECT_EQ(clip_logic::Search(list, "t", false, 3), (std::vector<int>{4}));
  EXPECT_TRUE(clip_logic::Search(list, "table", false, 1).empty());
}

// With the body flag set, only bodies are compared, so the header A of row 5 plays no part.
TEST(ClipSearch, BodiesAreSearchedApartFromHeaders) {
  const VokList list = Library();
  // "A" is a header, but only "<a href>" and "<TABLE>" hold an A in their bodies.
  EXPECT_EQ(clip_logic::Search(list, "a", true, 0), (std::vector<int>{0, 5}));
  EXPECT_EQ(clip_logic::Search(list, "^|", true, 0), (std::vector<int>{1}));
}

// Case folding touches ASCII letters only, so bytes 0xC9 and 0xE9 stay distinct while T and t
// match.
TEST(ClipSearch, OnlyAsciiLettersFoldTheirCase) {
  VokList list;
  list.Add("\xC9T\xC9", "");  // bytes from 0x80 on are no letters
  EXPECT_EQ(clip_logic::Search(list, "\xE9t", false, 0), std::vector<int>{});
  EXPECT_EQ(clip_logic::Search(list, "\xC9t", false, 0), std::vector<int>{0});
}

// Each backtick becomes one apostrophe, and runs of backticks keep their length.
TEST(ClipBackticks, BecomeApostrophes) {
  EXPECT_EQ(clip_logic::WithoutBackticks("a`b``"), "a'b''");
}

// For each built-in index, BuildDefaults must drop the list's existing items, fill at least one
// item whose header differs from the old one, and set the title to the chooser caption. The last
// argument is a list of font names.
TEST(BuiltinLibraries, DefaultsReplaceTheItemsAndGiveTheChooserCaptionAsTitle) {
  for (int i = 0; i < clip_logic::kBuiltinCount; ++i) {
    VokList list;
    list.Add("stale", "item");
    clip_logic::BuildDefaults(i, list, {"Arial"});
    EXPECT_STREQ(list.Title(), clip_logic::Builtin(i).caption) << i;
    ASSERT_GT(list.Count(), 0) << i;
    EXPECT_STRNE(list.Get(0, true), "stale") << i;
  }
}

}  // namespace
