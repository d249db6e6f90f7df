/*
 * Checks UserItems, a table of at most fifty key and text pairs kept in numbered slots. The table
 * is written to a file as a "#DESC.=" line and an empty line, then a "#Tn$=key$" line and a
 * "text$" line for each pair, then "#Tend". Helpers turn a table into a vector of pairs and back,
 * and build a file of many numbered pairs. The tests cover saving; loading, which always succeeds;
 * and editing, including keys set in slots beyond the counted pairs.
 */
#include "app/lists/user_items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/lists/file_bytes.h"
#include "tests/case_name.h"
#include "tests/lists/test_files.h"
#include "tests/scratch_folder.h"

namespace {

using test_files::Read;
using test_files::Write;
using test_support::ScratchFolder;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Only slots below Count() are read, so a key set beyond the count by SetKey never shows up here.
Pairs PairsOf(const UserItems& table) {
  Pairs pairs;
  for (int i = 0; i < table.Count(); ++i)
    pairs.emplace_back(table.Get(i, true), table.Get(i, false));
  return pairs;
}

// Both lengths are 0, which Add takes as "measure the string". Add's result is not checked, so
// pairs past the fiftieth would be left out without notice.
UserItems TableOf(const Pairs& pairs) {
  UserItems table;
  for (const auto& [key, text] : pairs) table.Add(key.c_str(), 0, text.c_str(), 0);
  return table;
}

std::string NumberedKey(int i) { return std::string("k").append(std::to_string(i)); }

// For a count of 2 this gives "#DESC.=Many\r\n\r\n#T0$=k0$\r\n$\r\n#T1$=k1$\r\n$\r\n#Tend", with
// each pair holding an empty text.
std::string NumberedPairs(int count) {
  std::string bytes = "#DESC.=Many\r\n\r\n";
  for (int i = 0; i < count; ++i)
    bytes.append("#T")
        .append(std::to_string(i))
        .append("$=")
        .append(NumberedKey(i))
        .append("$\r\n$\r\n");
  return bytes + "#Tend";
}

Pairs NumberedKeys(int count) {
  Pairs pairs;
  for (int i = 0; i < count; ++i) pairs.emplace_back(NumberedKey(i), "");
  return pairs;
}

// Saving.

TEST(UserItemsSave, WritesAnEmptyTableAsDescriptionAndEndMarkOnly) {
  ScratchFolder folder;
  ASSERT_TRUE(UserItems().SaveToFile(folder.Path("hbctt.ini"), "HTML Bar Clips"));
  const std::string expected = "#DESC.=HTML Bar Clips\r\n\r\n#Tend";
  // Seven marker bytes, fourteen description bytes, four line-end bytes and five for "#Tend" make
  // 30.
  EXPECT_EQ(expected.size(), 30u);
  EXPECT_EQ(Read(folder.Path("hbctt.ini")), expected);
}

TEST(UserItemsSave, WritesEachPairAsAKeyLineAndATextLineNumberedFromZero) {
  ScratchFolder folder;
  // The second pair's text is a single space, so its text line is " $".
  const UserItems table = TableOf({{"<B>^|</B>", ""}, {"<I>^|</I>", " "}});
  ASSERT_TRUE(table.SaveToFile(folder.Path("hbctt.ini"), "HTML Bar Clips"));
  EXPECT_EQ(Read(folder.Path("hbctt.ini")),
            "#DESC.=HTML Bar Clips\r\n\r\n"
            "#T0$=<B>^|</B>$\r\n$\r\n"
            "#T1$=<I>^|</I>$\r\n $\r\n"
            "#Tend");
}

TEST(UserItemsSave, CutsTheDescriptionToThirtyBytes) {
  // Forty bytes go in and only the first thirty come out.
  const std::string forty = "0123456789abcdefghijABCDEFGHIJ0123456789";
  EXPECT_EQ(UserItems().FileBytes(forty.c_str()),
            std::string("#DESC.=").append(forty, 0, 30).append("\r\n\r\n#Tend"));
}

TEST(UserItemsSave, AFailedSaveKeepsTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder.Path("hbctt.ini");
  Write(path, "old pairs");
  // A folder at the temporary name makes the save fail before the old file is touched.
  std::filesystem::create_directory(file_bytes::TemporaryNameFor(path));
  EXPECT_FALSE(TableOf({{"k", "t"}}).SaveToFile(path, "d"));
  EXPECT_EQ(Read(path), "old pairs");
}

TEST(UserItemsSave, FailsWhenTheFolderDoesNotExist) {
  ScratchFolder folder;
  EXPECT_FALSE(UserItems().SaveToFile(folder.Path("missing/hbctt.ini"), "d"));
}

// Loading.

struct LoadCase {
  const char* name;
  std::optional<std::string> file;  // nothing: there is no file
  Pairs expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class UserItemsLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(UserItemsLoad, ReadsThePairsAndAlwaysSucceeds) {
  ScratchFolder folder;
  const std::string path = folder.Path("pairs.ini");
  if (GetParam().file) Write(path, *GetParam().file);
  // Each case starts from a table holding a leftover pair. The expected lists therefore show that
  // loading replaces what was there, even when the file is missing or empty.
  UserItems table = TableOf({{"left", "over"}});
  EXPECT_TRUE(table.LoadFromFile(path));
  EXPECT_EQ(PairsOf(table), GetParam().expected);
  // Get returning null at Count() shows that no old pair lingers after the loaded ones.
  EXPECT_EQ(table.Get(table.Count(), true), nullptr);
}

// "TextWithoutClosingDollar..." shows the text "xy\r\n" losing only the byte in front of "#". In
// "KeyHoldingDollar..." the key ends at the first "$" and "b" becomes the text. The truncated
// cases keep the bytes that are present, and sixty pairs in a file load as the first fifty.
const LoadCase kLoadCases[] = {
    {"CrLfLineEnds",
     "#DESC.=HTML Bar Clips\r\n\r\n#T0$=<B>^|</B>$\r\n$\r\n#T1$=<I>^|</I>$\r\n $\r\n#Tend",
     {{"<B>^|</B>", ""}, {"<I>^|</I>", " "}}},
    {"LfLineEnds", "#DESC.=x\n\n#T0$=<B>$\n$\n#T1$=<I>$\n $\n#Tend", {{"<B>", ""}, {"<I>", " "}}},
    {"LoneCrLineEnds",
     "#DESC.=x\r\r#T0$=<B>$\r$\r#T1$=<I>$\r $\r#Tend",
     {{"<B>", ""}, {"<I>", " "}}},
    {"KeyHoldingLineBreaks",
     "#DESC.=x\r\n\r\n#T0$=\r\n<P>\r\n^|\r\n</P>\r\n$\r\n$\r\n#Tend",
     {{"\r\n<P>\r\n^|\r\n</P>\r\n", ""}}},
    // Two line-end bytes at most end the key line; a third belongs to the text.
    {"EmptyLineAfterTheKeyLine", "#T0$=k$\r\n\r\nt$\r\n#Tend", {{"k", "\r\nt"}}},
    {"EmptyKey", "#DESC.=x\r\n\r\n#T0$=$\r\n$\r\n#Tend", {{"", ""}}},
    // The text stops short of the byte in front of a "#" ...
    {"TextHoldingHash", "#T0$=k$\r\nab#cd$\r\n#Tend", {{"k", "a"}}},
    // ... unless the "#" is the text's first byte.
    {"TextStartingWithHash", "#T0$=k$\r\n#x$\r\n#Tend", {{"k", "#x"}}},
    {"TextWithoutClosingDollarEndsBeforeTheLineBreakAheadOfTheNextPair",
     "#T0$=a$\r\nxy\r\n#T1$=b$\r\n$\r\n#Tend",
     {{"a", "xy\r"}, {"b", ""}}},
    {"KeyHoldingDollarLendsItsRestToTheText", "#T0$=a$b$\r\n$\r\n#Tend", {{"a", "b"}}},
    {"TruncatedKey", "#DESC.=x\r\n\r\n#T0$=<B>$\r\n$\r\n#T1$=<I", {{"<B>", ""}, {"<I", ""}}},
    {"TruncatedText", "#T0$=k$\r\nte", {{"k", "te"}}},
    {"PairNumbersAreNotRead", "#T7$=a$\r\n$\r\n#T3$=b$\r\n$\r\n", {{"a", ""}, {"b", ""}}},
    {"NoDescriptionLine", "#T0$=k$\r\nt$\r\n", {{"k", "t"}}},
    {"SixtyPairsKeepTheFirstFifty", NumberedPairs(60), NumberedKeys(50)},
    {"MissingFile", std::nullopt, {}},
    {"EmptyFile", "", {}},
    {"NoPairs", "#DESC.=x\r\n\r\n#Tend", {}},
};

INSTANTIATE_TEST_SUITE_P(Files, UserItemsLoad, testing::ValuesIn(kLoadCases),
                         CaseName<LoadCase>);

// The pairs cover line breaks inside a key, an empty key, bytes above 0x7F, and "#" and "=" inside
// a key or a text.
TEST(UserItemsLoad, ReadsBackWhatItSavedIncludingLineBreaksAndBytesAboveAscii) {
  ScratchFolder folder;
  const Pairs pairs = {{"\r\n<P>\r\n^|\r\n</P>\r\n", ""},
                       {"", " "},
                       {"<A href=\"\">^|</A>", "\xe9t\xe9"},
                       {"C:\\clips\\#1.ctt", "x=y"}};
  ASSERT_TRUE(TableOf(pairs).SaveToFile(folder.Path("p.ini"), "HTML Bar Clips"));
  UserItems loaded;
  ASSERT_TRUE(loaded.LoadFromFile(folder.Path("p.ini")));
  EXPECT_EQ(PairsOf(loaded), pairs);
}

// Editing.

TEST(UserItemsAdd, MeasuresAZeroLengthAndCopiesTheStrings) {
  UserItems table;
  char key[] = "key";
  // A length of 0 for the key means it is measured. Changing key[] afterwards shows that the table
  // holds its own copy.
  ASSERT_TRUE(table.Add(key, 0, "text", 4));
  key[0] = 'X';
  EXPECT_STREQ(table.Get(0, true), "key");
  EXPECT_STREQ(table.Get(0, false), "text");
  EXPECT_EQ(table.Count(), 1);
}

TEST(UserItemsAdd, RefusesAFiftyFirstPairAndChangesNothing) {
  UserItems table = TableOf(NumberedKeys(50));
  // Fifty pairs fill the table, so the extra pair is refused and the fifty stay as they were.
  EXPECT_FALSE(table.Add("more", 0, "", 0));
  EXPECT_EQ(PairsOf(table), NumberedKeys(50));
}

TEST(UserItemsDelete, MovesTheLaterPairsDownAndEmptiesTheLastSlot) {
  UserItems table = TableOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  // After slot 0 is deleted, the pairs at 1 and 2 move down to 0 and 1, and slot 2 is left with
  // neither key nor text.
  table.Delete(0);
  EXPECT_EQ(PairsOf(table), (Pairs{{"b", "2"}, {"c", "3"}}));
  EXPECT_EQ(table.Get(2, true), nullptr);
  EXPECT_EQ(table.Get(2, false), nullptr);
}

TEST(UserItemsDelete, IgnoresAnIndexOutsideThePairs) {
  UserItems table = TableOf({{"a", "1"}});
  // Index 1 equals the count and -1 is negative, so both are outside the pairs and nothing
  // changes.
  table.Delete(1);
  table.Delete(-1);
  EXPECT_EQ(PairsOf(table), (Pairs{{"a", "1"}}));
}

TEST(UserItemsInsert, PutsThePairAtTheIndexAndMovesTheRestUp) {
  UserItems table = TableOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  ASSERT_TRUE(table.Insert(1, "new", "n"));
  EXPECT_EQ(PairsOf(table), (Pairs{{"a", "1"}, {"new", "n"}, {"b", "2"}, {"c", "3"}}));
}

TEST(UserItemsInsert, AppendsAtAnIndexAtOrBeyondTheCount) {
  UserItems table = TableOf({{"a", "1"}});
  // Index 20 leaves no gap. The pair lands right after the last one, at 2, and slot 20 stays
  // empty.
  ASSERT_TRUE(table.Insert(1, "b", "2"));
  ASSERT_TRUE(table.Insert(20, "c", "3"));
  EXPECT_EQ(PairsOf(table), (Pairs{{"a", "1"}, {"b", "2"}, {"c", "3"}}));
  EXPECT_EQ(table.Get(20, true), nullptr);
}

TEST(UserItemsInsert, ChangesNothingOnAFullTable) {
  UserItems table = TableOf(NumberedKeys(50));
  EXPECT_FALSE(table.Insert(0, "new", ""));
  EXPECT_EQ(PairsOf(table), NumberedKeys(50));
}

TEST(UserItemsGet, ReturnsNullForAnEmptySlotOrAnIndexOutsideTheTable) {
  const UserItems table = TableOf({{"a", "1"}, {"b", "2"}, {"c", "3"}});
  // Slot 5 lies inside the fifty slots but is empty, while 50 is past the last slot.
  EXPECT_EQ(table.Get(5, true), nullptr);
  EXPECT_EQ(table.Get(50, true), nullptr);
  EXPECT_EQ(table.Get(-1, false), nullptr);
}

TEST(UserItemsSetKey, KeepsOnlyTheGivenNumberOfBytes) {
  UserItems table = TableOf({{"old", "text"}});
  table.SetKey(0, "abcdef", 3);
  EXPECT_STREQ(table.Get(0, true), "abc");
  EXPECT_STREQ(table.Get(0, false), "text");
  EXPECT_EQ(table.Count(), 1);
}

TEST(UserItemsSetKey, StopsAtANulInsideTheGivenLength) {
  UserItems table = TableOf({{"old", ""}});
  // The given length of 10 reaches past the end of the string, but copying stops at its NUL after
  // two bytes.
  table.SetKey(0, "ab", 10);
  EXPECT_STREQ(table.Get(0, true), "ab");
}

// The HTML bar reset gives a missing button's slot a key beyond the count.
TEST(UserItemsSetKey, AKeyBeyondTheCountIsReadableButNotCountedMovedOrSaved) {
  // Delete(0) and Insert(0) move only the two counted pairs, so "stray" stays in slot 5, and
  // FileBytes writes only the counted pairs "c" and "b".
  UserItems table = TableOf({{"a", ""}, {"b", ""}});
  table.SetKey(5, "stray", 5);
  EXPECT_STREQ(table.Get(5, true), "stray");
  EXPECT_EQ(table.Get(5, false), nullptr);
  EXPECT_EQ(table.Count(), 2);
  table.Delete(0);
  table.Insert(0, "c", "");
  EXPECT_STREQ(table.Get(5, true), "stray");
  EXPECT_EQ(table.FileBytes("d"), "#DESC.=d\r\n\r\n#T0$=c$\r\n$\r\n#T1$=b$\r\n$\r\n#Tend");
}

// Under the native sanitizer build a key lost here shows up as a leak.
TEST(UserItemsSetKey, AKeyInTheNextFreeSlotGivesWayToTheNextPair) {
  // Slot 1 is the next free one, so Add puts "b" there in place of the stray key. Clear then
  // empties slot 2 as well.
  UserItems table = TableOf({{"a", ""}});
  table.SetKey(1, "stray", 5);
  ASSERT_TRUE(table.Add("b", 0, "t", 0));
  EXPECT_EQ(PairsOf(table), (Pairs{{"a", ""}, {"b", "t"}}));
  table.SetKey(2, "stray", 5);
  table.Clear();
  EXPECT_EQ(table.Get(2, true), nullptr);
}

}  // namespace
