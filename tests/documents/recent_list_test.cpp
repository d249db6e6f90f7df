/*
 * Tests recent_list functions on a vector of paths where "" marks a free slot and the length never
 * changes. Insert puts a file first and removes any older entry for it. Find, Delete and MoveToTop
 * work by index. Refresh empties entries that a predicate rejects and gathers the rest at the
 * front. Accelerator gives each menu position its label.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/documents/recent_list.h"

namespace {

TEST(RecentList, InsertPutsTheFileFirstAndKeepsTheLength) {
  std::vector<std::string> list = {"a", "b", "", ""};
  // Each entry moves down one slot, so a free slot at the end takes up the shift; with no free
  // slot left, the last entry falls off ("b" then "a" stay, "" goes).
  recent_list::Insert(list, "c");
  EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b", ""}));
  recent_list::Insert(list, "d");
  recent_list::Insert(list, "e");
  EXPECT_EQ(list, (std::vector<std::string>{"e", "d", "c", "a"}));
}

TEST(RecentList, InsertRemovesAnOlderEntryOfTheSameFileWhateverItsLetterCase) {
  std::vector<std::string> list = {"C:\\x.txt", "C:\\y.txt", "C:\\Z.TXT", ""};
  // "C:\Z.TXT" matches "c:\z.txt" regardless of letter case, so it is removed before the insert
  // rather than kept as a duplicate; the new spelling is the one kept.
  recent_list::Insert(list, "c:\\z.txt");
  EXPECT_EQ(list, (std::vector<std::string>{"c:\\z.txt", "C:\\x.txt", "C:\\y.txt", ""}));
}

TEST(RecentList, FindReturnsTheHighestMatchAndDeleteKeepsTheLength) {
  std::vector<std::string> list = {"a", "B", "b", "c"};
  // When more than one entry matches, Find returns the highest index; when none does, it returns
  // -1.
  EXPECT_EQ(recent_list::Find(list, "b"), 2);
  EXPECT_EQ(recent_list::Find(list, "q"), -1);
  // Deleting index 1 moves the later entries up and puts "" at the end. An index past the end
  // leaves the list at four entries.
  recent_list::Delete(list, 1);
  EXPECT_EQ(list, (std::vector<std::string>{"a", "b", "c", ""}));
  recent_list::Delete(list, 7);
  EXPECT_EQ(list.size(), 4u);
}

TEST(RecentList, MoveToTopKeepsTheOtherEntriesInOrder) {
  std::vector<std::string> list = {"a", "b", "c", "d"};
  // The entry at index 2 goes to index 0, and the entries before it each move down one, in order.
  recent_list::MoveToTop(list, 2);
  EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b", "d"}));
  recent_list::MoveToTop(list, 3);
  EXPECT_EQ(list, (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST(RecentList, RefreshEmptiesMissingFilesAndGathersTheRestInFront) {
  std::vector<std::string> list = {"a", "gone", "c", "", "e"};
  // The predicate says whether an entry still exists. Existing entries keep their order at the
  // front, and every emptied or already free slot ends up at the back.
  recent_list::Refresh(list, [](const std::string& entry) { return entry != "gone"; });
  EXPECT_EQ(list, (std::vector<std::string>{"a", "c", "e", "", ""}));
}

TEST(RecentList, AcceleratorsRunOneToNineThenAToFThenGToK) {
  // Digits 1 to 9 come first, then letters from A. Every label is "&", then the character, then
  // two spaces.
  const char* expected[20] = {"&1  ", "&2  ", "&3  ", "&4  ", "&5  ", "&6  ", "&7  ",
                              "&8  ", "&9  ", "&A  ", "&B  ", "&C  ", "&D  ", "&E  ",
                              "&F  ", "&G  ", "&H  ", "&I  ", "&J  ", "&K  "};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(recent_list::Accelerator(i), expected[i]) << i;
}

}  // namespace
