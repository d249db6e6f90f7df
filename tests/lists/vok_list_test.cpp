/*
 * Checks VokList, an ordered list of key and text items with a title and a modified flag. The list
 * is saved as a "#DESC.=" line and an empty line, then for each item "#Tn`=key" followed by its
 * text closed by a backtick, then "#Tend". Each item node carries an Index that should match its
 * position, and the pointers returned by Get stay valid while other items change. Helpers turn a
 * list into a vector of pairs, add many items, and collect the node indexes. The tests cover
 * saving, loading, load time, editing, the modified flag and case conversion.
 */
#include "app/lists/vok_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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
using Items = std::vector<std::pair<std::string, std::string>>;

// Reads items 0 to Count()-1 through Get, and copies each pointer into a string at once.
Items ItemsOf(const VokList& list) {
  Items items;
  for (int i = 0; i < list.Count(); ++i) items.emplace_back(list.Get(i, true), list.Get(i, false));
  return items;
}

void AddAll(VokList& list, const Items& items) {
  for (const auto& [key, text] : items) list.Add(key.c_str(), text.c_str());
}

// Callers compare FindNode(i)->Index with i to check that edits renumber the nodes.
std::vector<int> IndexesOf(const VokList& list) {
  std::vector<int> indexes;
  for (int i = 0; i < list.Count(); ++i) indexes.push_back(list.FindNode(i)->Index);
  return indexes;
}

TEST(VokList, StartsEmptyUntitledAndUnmodified) {
  const VokList list;
  EXPECT_EQ(list.Count(), 0);
  EXPECT_STREQ(list.Title(), "Untitled");
  EXPECT_FALSE(list.Modified());
}

TEST(VokListSetTitle, KeepsThirtyBytesAndFallsBackToUntitled) {
  VokList list;
  // A 45-byte title keeps its first thirty bytes, and null puts back the default "Untitled".
  list.SetTitle("123456789012345678901234567890123456789012345");
  EXPECT_STREQ(list.Title(), "123456789012345678901234567890");
  list.SetTitle(nullptr);
  EXPECT_STREQ(list.Title(), "Untitled");
}

// Saving.

TEST(VokListSave, WritesAnEmptyListAsDescriptionAndEndMarkOnly) {
  ScratchFolder folder;
  VokList list;
  ASSERT_TRUE(list.SaveToFile(folder.Path("a.ctt")));
  EXPECT_EQ(Read(folder.Path("a.ctt")), "#DESC.=Untitled\r\n\r\n#Tend");
  VokList loaded;
  loaded.SetTitle("Other");
  // The title "Other" is replaced by the one read from the file, and a list with no items still
  // loads successfully.
  EXPECT_TRUE(loaded.LoadFromFile(folder.Path("a.ctt")));
  EXPECT_EQ(loaded.Count(), 0);
  EXPECT_STREQ(loaded.Title(), "Untitled");
}

TEST(VokListSave, WritesEachItemWithItsTextClosedByABacktick) {
  VokList list;
  list.SetTitle("My Clips");
  // The empty third item still gets a header, an empty key line and a lone backtick.
  AddAll(list, {{"B", "<B>^|</B>"}, {"P", "<P>\r\n^|\r\n</P>"}, {"", ""}});
  EXPECT_EQ(list.FileBytes(),
            "#DESC.=My Clips\r\n\r\n"
            "#T0`=B\r\n<B>^|</B>`\r\n"
            "#T1`=P\r\n<P>\r\n^|\r\n</P>`\r\n"
            "#T2`=\r\n`\r\n"
            "#Tend");
}

TEST(VokListSave, ClearsModifiedOnlyWhenItSucceeds) {
  ScratchFolder folder;
  VokList list;
  list.Add("k", "t");
  // A save into a missing folder fails and leaves the flag set; the later good save clears it.
  EXPECT_FALSE(list.SaveToFile(folder.Path("missing/a.ctt")));
  EXPECT_TRUE(list.Modified());
  EXPECT_TRUE(list.SaveToFile(folder.Path("a.ctt")));
  EXPECT_FALSE(list.Modified());
}

TEST(VokListSave, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.ctt");
  Write(path, "old library");
  // A folder at the temporary name blocks the save, so both the old file and the flag stay as they
  // were.
  std::filesystem::create_directory(file_bytes::TemporaryNameFor(path));
  VokList list;
  list.Add("k", "t");
  EXPECT_FALSE(list.SaveToFile(path));
  EXPECT_EQ(Read(path), "old library");
  EXPECT_TRUE(list.Modified());
}

// Loading.

struct LoadCase {
  const char* name;
  std::string file;
  const char* title;
  Items expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class VokListLoad : public testing::TestWithParam<LoadCase> {};

// The list starts with the title "Before" and a leftover item. This shows that loading replaces
// the items, and keeps the title when the file has no description line. A successful load still
// leaves the list marked modified.
TEST_P(VokListLoad, ReadsTheTitleAndItems) {
  ScratchFolder folder;
  Write(folder.Path("a.ctt"), GetParam().file);
  VokList list;
  list.SetTitle("Before");
  list.Add("left", "over");
  EXPECT_TRUE(list.LoadFromFile(folder.Path("a.ctt")));
  EXPECT_STREQ(list.Title(), GetParam().title);
  EXPECT_EQ(ItemsOf(list), GetParam().expected);
  EXPECT_TRUE(list.Modified());
}

// After a key, "\n\n" is taken as one line end, while "\r\n\r\n" leaves its second pair to the
// text. A missing backtick lets the text run to the end of the file, "#Tend" included. In the last
// case the description line holds "`=", so an item with the key "b" starts there and its text runs
// to the next backtick.
const LoadCase kLoadCases[] = {
    {"CrLfLineEnds",
     "#DESC.=My Clips\r\n\r\n#T0`=B\r\n<B>^|</B>`\r\n#T1`=P\r\n<P>\r\n^|\r\n</P>`\r\n#Tend",
     "My Clips",
     {{"B", "<B>^|</B>"}, {"P", "<P>\r\n^|\r\n</P>"}}},
    {"LfLineEnds",
     "#DESC.=My Clips\n\n#T0`=B\n<B>`\n#T1`=P\n<P>\n</P>`\n#Tend",
     "My Clips",
     {{"B", "<B>"}, {"P", "<P>\n</P>"}}},
    {"LoneCrLineEnds", "#DESC.=My Clips\r\r#T0`=B\r<B>`\r#Tend", "My Clips", {{"B", "<B>"}}},
    // A key cannot hold a line break: what follows it starts the text.
    {"KeyHoldingALineBreak",
     "#DESC.=t\r\n\r\n#T0`=two\r\nlines\r\nbody`\r\n#Tend",
     "t",
     {{"two", "lines\r\nbody"}}},
    {"LfLfAfterTheKeyEatsAnEmptyLine", "#DESC.=t\n\n#T0`=k\n\nbody`\n#Tend", "t", {{"k", "body"}}},
    {"CrLfCrLfAfterTheKeyKeepsAnEmptyLine",
     "#DESC.=t\r\n\r\n#T0`=k\r\n\r\nbody`\r\n#Tend",
     "t",
     {{"k", "\r\nbody"}}},
    {"MissingClosingBacktickRunsToTheEnd",
     "#DESC.=t\r\n\r\n#T0`=B\r\n<B>\r\n#Tend",
     "t",
     {{"B", "<B>\r\n#Tend"}}},
    {"TruncatedKey", "#DESC.=t\r\n\r\n#T0`=ke", "t", {{"ke", ""}}},
    {"ItemNumbersAreNotRead",
     "#T5`=a\r\n1`\r\n#T2`=b\r\n2`\r\n#Tend",
     "Before",
     {{"a", "1"}, {"b", "2"}}},
    {"NoDescriptionLineKeepsTheTitle", "#T0`=k\r\nt`\r\n#Tend", "Before", {{"k", "t"}}},
    {"LongDescriptionIsCutToThirtyBytes",
     "#DESC.=1234567890123456789012345678901234567890\r\n\r\n#Tend",
     "123456789012345678901234567890",
     {}},
    {"DescriptionWithoutLineEnd", "#DESC.=Short", "Short", {}},
    // An item mark inside the description line starts an item there.
    {"ItemMarkInsideTheDescription",
     "#DESC.=a`=b\r\n\r\n#T0`=k\r\nt`\r\n#Tend",
     "a`=b",
     {{"b", "\r\n#T0"}}},
};

INSTANTIATE_TEST_SUITE_P(Files, VokListLoad, testing::ValuesIn(kLoadCases),
                         CaseName<LoadCase>);

// Each round saves first, so the flag starts clear. The failed load then empties the list, keeps
// "Before" and sets the flag again. "notes.ctt" holds text and "#Tend" but no item mark.
TEST(VokListLoad, FailsOnAnEmptyOrMissingFileOrOneWithoutLibraryWithAnEmptyListAndTheOldTitle) {
  ScratchFolder folder;
  Write(folder.Path("empty.ctt"), "");
  Write(folder.Path("notes.ctt"), "Notes for Monday\r\nCall the printer\r\n#Tend");
  for (const char* name : {"empty.ctt", "missing.ctt", "notes.ctt"}) {
    VokList list;
    list.SetTitle("Before");
    list.Add("left", "over");
    ASSERT_TRUE(list.SaveToFile(folder.Path("saved.ctt")));
    EXPECT_FALSE(list.LoadFromFile(folder.Path(name))) << name;
    EXPECT_EQ(list.Count(), 0) << name;
    EXPECT_STREQ(list.Title(), "Before") << name;
    EXPECT_TRUE(list.Modified()) << name;
  }
}

// The key holding "`=" and "#T9", and the text that starts with a line break and holds "$" and
// "#", both come back unchanged, and the loaded nodes are numbered 0 to 3.
TEST(VokListLoad, ReadsBackWhatItSaved) {
  ScratchFolder folder;
  const Items items = {{"B", "<B>^|</B>"},
                       {"two lines", "first\r\nsecond"},
                       {"", ""},
                       {"caf\xe9 `= #T9", "\r\nbody with \"quotes\" and $ and #\r\n"}};
  VokList list;
  list.SetTitle("Round trip");
  AddAll(list, items);
  ASSERT_TRUE(list.SaveToFile(folder.Path("a.ctt")));
  VokList loaded;
  ASSERT_TRUE(loaded.LoadFromFile(folder.Path("a.ctt")));
  EXPECT_STREQ(loaded.Title(), "Round trip");
  EXPECT_EQ(ItemsOf(loaded), items);
  EXPECT_EQ(IndexesOf(loaded), (std::vector<int>{0, 1, 2, 3}));
}

// Loading time against the number of items: eight times the items may take eight times as long,
// and a load that walked the list for every item would take sixty-four times. Compared within one
// run, so that a busy machine slows both loads alike; each size is the best of two loads, so that
// one load held up by the rest of a busy machine does not count.
TEST(VokListLoad, TakesTimeInProportionToTheItems) {
  ScratchFolder folder;
  const auto load = [&](int items, const char* name) {
    std::string bytes;
    // Each "`=\n`" is one item with an empty key and an empty text; the file has no description
    // line and no headers.
    for (int i = 0; i < items; ++i) bytes += "`=\n`";
    Write(folder.Path(name), bytes);
    VokList list;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(list.LoadFromFile(folder.Path(name)));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(list.Count(), items);
    // Checking the last item's index confirms that the nodes were numbered as they were read.
    EXPECT_EQ(list.GetIndex(items - 1), items - 1);
    return std::chrono::duration<double>(elapsed).count();
  };
  const double small = std::min(load(125000, "small.ctt"), load(125000, "small2.ctt"));
  const double large = std::min(load(1000000, "large.ctt"), load(1000000, "large2.ctt"));
  // Eight times the items should take about eight times as long. The factor of 25 sits far below
  // the 64 of a per-item walk, and the 0.05 s absorbs noise when the small load is very fast.
  EXPECT_LT(large, 25 * small + 0.05) << "125,000 items " << small << " s, 1,000,000 items "
                                       << large << " s";
}

// Editing.

TEST(VokListAdd, StoresNullAsEmptyAndNumbersItemsInOrder) {
  VokList list;
  // A null key and a null text are stored as empty strings.
  ASSERT_TRUE(list.Add(nullptr, nullptr));
  ASSERT_TRUE(list.Add("k", "t"));
  EXPECT_EQ(ItemsOf(list), (Items{{"", ""}, {"k", "t"}}));
  EXPECT_EQ(IndexesOf(list), (std::vector<int>{0, 1}));
  EXPECT_TRUE(list.Modified());
}

TEST(VokListInsert, PutsTheItemFirstAndRenumbersTheRest) {
  VokList list;
  AddAll(list, {{"a", ""}, {"b", ""}, {"c", ""}});
  // Inserting at 0 pushes a, b and c to positions 1 to 3. Deleting position 1 then removes "a" and
  // renumbers the rest.
  ASSERT_TRUE(list.Insert(0, "new", ""));
  EXPECT_EQ(ItemsOf(list), (Items{{"new", ""}, {"a", ""}, {"b", ""}, {"c", ""}}));
  EXPECT_EQ(IndexesOf(list), (std::vector<int>{0, 1, 2, 3}));
  list.Delete(1);
  EXPECT_EQ(ItemsOf(list), (Items{{"new", ""}, {"b", ""}, {"c", ""}}));
  EXPECT_EQ(IndexesOf(list), (std::vector<int>{0, 1, 2}));
}

TEST(VokListInsert, AppendsOnAnEmptyListWhateverTheIndex) {
  VokList list;
  // On an empty list, index 7 is accepted and the item is appended.
  ASSERT_TRUE(list.Insert(7, "k", "t"));
  EXPECT_EQ(ItemsOf(list), (Items{{"k", "t"}}));
}

// The save clears the flag, so the test can show that refused inserts do not set it. Unlike
// UserItems, an index equal to the count is refused here rather than appended.
TEST(VokListInsert, RefusesAnIndexOutsideTheItemsAndChangesNothing) {
  ScratchFolder folder;
  VokList list;
  list.Add("a", "");
  ASSERT_TRUE(list.SaveToFile(folder.Path("a.ctt")));
  EXPECT_FALSE(list.Insert(1, "k", ""));
  EXPECT_FALSE(list.Insert(-1, "k", ""));
  EXPECT_EQ(ItemsOf(list), (Items{{"a", ""}}));
  EXPECT_FALSE(list.Modified());
}

TEST(VokListDelete, RemovesTheLastItemAndIgnoresIndexesOutsideTheList) {
  VokList list;
  AddAll(list, {{"a", ""}, {"b", ""}});
  // Index 2 equals the count and -1 is negative, so both deletes are ignored.
  list.Delete(2);
  list.Delete(-1);
  EXPECT_EQ(list.Count(), 2);
  list.Delete(1);
  EXPECT_EQ(ItemsOf(list), (Items{{"a", ""}}));
  list.Add("c", "");
  // Once the last item is gone, a new item gets index 1 again.
  EXPECT_EQ(IndexesOf(list), (std::vector<int>{0, 1}));
}

TEST(VokListGet, KeepsItsPointerWhileOtherItemsChange) {
  VokList list;
  AddAll(list, {{"a", "text of a"}, {"b", "text of b"}});
  // Item "b" moves from position 1 to 2 with the insert and back to 1 with the delete. Its text
  // pointer stays the same and keeps its bytes through a hundred adds and a Set on another item.
  const char* text = list.Get(1, false);
  list.Insert(0, "first", "");
  for (int i = 0; i < 100; ++i) list.Add("more", "");
  list.Delete(0);
  list.Set(0, "changed", true);
  EXPECT_STREQ(text, "text of b");
  EXPECT_EQ(text, list.Get(1, false));
}

TEST(VokListGet, ReturnsNullOutsideTheList) {
  VokList list;
  list.Add("a", "");
  EXPECT_EQ(list.Get(1, true), nullptr);
  EXPECT_EQ(list.Get(-1, false), nullptr);
  EXPECT_EQ(list.FindNode(1), nullptr);
  // GetIndex answers -1 outside the list.
  EXPECT_EQ(list.GetIndex(1), -1);
}

TEST(VokListSet, ReplacesTheKeyOrTheTextWithACopy) {
  VokList list;
  list.Add("k", "t");
  char text[] = "new text";
  // Changing text[] after the call shows that the list keeps its own copy. A null value and index
  // 1 are refused without any change.
  ASSERT_TRUE(list.Set(0, text, false));
  text[0] = 'X';
  ASSERT_TRUE(list.Set(0, "new key", true));
  EXPECT_EQ(ItemsOf(list), (Items{{"new key", "new text"}}));
  EXPECT_FALSE(list.Set(0, nullptr, true));
  EXPECT_FALSE(list.Set(1, "x", true));
  EXPECT_EQ(ItemsOf(list), (Items{{"new key", "new text"}}));
}

// The modified flag.

struct ChangeCase {
  const char* name;
  std::function<void(VokList&)> change;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class VokListModified : public testing::TestWithParam<ChangeCase> {};

// Saving clears the flag first, so each change below must set it on its own.
TEST_P(VokListModified, IsSetByEveryChange) {
  ScratchFolder folder;
  VokList list;
  AddAll(list, {{"a", "x"}, {"b", "y"}});
  ASSERT_TRUE(list.SaveToFile(folder.Path("a.ctt")));
  ASSERT_FALSE(list.Modified());
  GetParam().change(list);
  EXPECT_TRUE(list.Modified());
}

// Even calls that change no item bytes set the flag: ConvertCase with the unknown mode 9, and a
// load that fails.
const ChangeCase kChanges[] = {
    {"SetTitle", [](VokList& l) { l.SetTitle("t"); }},
    {"Clear", [](VokList& l) { l.Clear(); }},
    {"Add", [](VokList& l) { l.Add("k", "t"); }},
    {"Insert", [](VokList& l) { l.Insert(0, "k", "t"); }},
    {"Delete", [](VokList& l) { l.Delete(0); }},
    {"Set", [](VokList& l) { l.Set(0, "k", true); }},
    {"ConvertCaseWithAnUnknownMode",
     [](VokList& l) {
       char s[] = "x";
       l.ConvertCase(s, 9);
     }},
    {"UpperItem", [](VokList& l) { l.UpperItem(0, 0); }},
    {"LowerItem", [](VokList& l) { l.LowerItem(0, 1); }},
    {"CapitalizeItem", [](VokList& l) { l.CapitalizeItem(0, 2); }},
    {"InvertItem", [](VokList& l) { l.InvertItem(1, 2); }},
    {"FailedLoad", [](VokList& l) { l.LoadFromFile("no such folder/no such file.ctt"); }},
};

INSTANTIATE_TEST_SUITE_P(Changes, VokListModified, testing::ValuesIn(kChanges),
                         CaseName<ChangeCase>);

// Case conversion.

struct CaseCase {
  // As the cases use them, mode 0 is upper, 1 lower, 2 capitalize and 3 invert; other modes change
  // nothing.
  const char* name;
  int mode;
  const char* before;
  const char* after;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CaseCase& c, std::ostream* out) { *out << c.name; }

class VokListConvertCase : public testing::TestWithParam<CaseCase> {};

TEST_P(VokListConvertCase, ChangesOnlyAsciiLetters) {
  VokList list;
  std::string text = GetParam().before;
  list.ConvertCase(text.data(), GetParam().mode);
  EXPECT_EQ(text, GetParam().after);
}

// Capitalize starts a word after a blank, a digit, punctuation or a byte above 0x7F, so "2nd"
// becomes "2Nd". It does not start one after an apostrophe or a hyphen, so "o'neil" becomes
// "O'neil".
const CaseCase kCaseCases[] = {
    {"Upper", 0, "Mixed text, 42 <b>", "MIXED TEXT, 42 <B>"},
    {"Lower", 1, "Mixed TEXT, 42 <B>", "mixed text, 42 <b>"},
    {"Invert", 3, "Mixed TEXT, 42 <b>", "mIXED text, 42 <B>"},
    {"CapitalizeStartsWordsAfterBlanksAndDigitsButNotAfterApostrophesOrHyphens", 2,
     "hello WORLD-wide o'neil 2nd", "Hello World-wide O'neil 2Nd"},
    {"CapitalizeTreatsPunctuationAsAWordBreak", 2, "(x)y.z", "(X)Y.Z"},
    {"UnknownModeChangesNothing", 4, "MiXed", "MiXed"},
    {"UpperLeavesBytesAboveAscii", 0, "caf\xe9 \xe0 \xff", "CAF\xe9 \xe0 \xff"},
    {"LowerLeavesBytesAboveAscii", 1, "CAF\xc9 \xc0", "caf\xc9 \xc0"},
    {"InvertLeavesBytesAboveAscii", 3,
     "a\xe9"
     "B\xc9",
     "A\xe9"
     "b\xc9"},
    // A byte above 0x7F is no letter, so the letter after it starts a word.
    {"CapitalizeTreatsBytesAboveAsciiAsWordBreaks", 2,
     "\xe9t\xe9 ABC\x81"
     "de",
     "\xe9T\xe9 Abc\x81"
     "De"},
};

INSTANTIATE_TEST_SUITE_P(Modes, VokListConvertCase, testing::ValuesIn(kCaseCases),
                         CaseName<CaseCase>);

// The second argument picks the part. UpperItem(0, 0) changes only the key, "key" to "KEY".
// InvertItem(1, 1) changes only the text, "Text" to "tEXT". CapitalizeItem(2, 2) changes both.
// LowerItem(2, 3) changes neither, and LowerItem(3, 2) is past the end of the list.
TEST(VokListItemCase, ConvertsTheKeyTheTextOrBoth) {
  VokList list;
  AddAll(list, {{"key", "text"}, {"Key", "Text"}, {"KEY one", "TEXT two"}});
  list.UpperItem(0, 0);
  list.InvertItem(1, 1);
  list.CapitalizeItem(2, 2);
  list.LowerItem(2, 3);
  list.LowerItem(3, 2);
  EXPECT_EQ(ItemsOf(list), (Items{{"KEY", "text"}, {"Key", "tEXT"}, {"Key One", "Text Two"}}));
}

}  // namespace
