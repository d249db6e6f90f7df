/*
 * Tests the folder_logic helpers behind a file browser. TypeSetAccepts decides from Windows
 * attribute bits whether a file is listed by a set of file kinds. SplitMasks, MatchesMask and
 * MatchesAnyMask handle semicolon-separated wildcard filters, and FilterEntries reads
 * "description|mask" filter pairs. SortCaseBlind orders names, JoinPath builds paths, and
 * FolderRows with CurrentFolderRow lay out the folder tree from the root down to the current
 * folder and its subfolders.
 */
#include "ui/folder_logic.h"

#include <gtest/gtest.h>

#include "tests/case_name.h"

namespace {

using folder_logic::kHiddenFiles;
using folder_logic::kNormalFiles;
using folder_logic::kSystemFiles;

struct TypeCase {
  const char* name;
  unsigned typeSet;
  unsigned attributes;
  bool listed;
};

// These are the Windows FILE_ATTRIBUTE values for read-only, hidden, system, directory and
// archive.
constexpr unsigned kReadOnly = 0x1, kHidden = 0x2, kSystem = 0x4, kFolder = 0x10, kArchive = 0x20;

// From these cases: read-only and archive never matter, a hidden file needs the hidden set, and a
// system-only file needs the system set. A hidden system file is listed by either the hidden set
// or the system set, and a folder is never listed.
const TypeCase kTypes[] = {
    {"NormalFileInNormalSet", kNormalFiles, 0, true},
    {"ArchiveAndReadOnlyAreStillNormal", kNormalFiles, kArchive | kReadOnly, true},
    {"HiddenFileNotInNormalSet", kNormalFiles, kHidden | kArchive, false},
    {"SystemFileNotInNormalSet", kNormalFiles, kSystem, false},
    {"HiddenFileInHiddenSet", kHiddenFiles, kHidden, true},
    {"NormalFileNotInHiddenSet", kHiddenFiles, kArchive, false},
    {"HiddenSystemFileInSystemSet", kSystemFiles, kHidden | kSystem, true},
    {"HiddenSystemFileInHiddenSet", kHiddenFiles, kHidden | kSystem, true},
    {"SystemFileNotInHiddenSet", kHiddenFiles, kSystem, false},
    {"EmptySetListsNothing", 0, 0, false},
    {"FolderNeverListed", kNormalFiles | kHiddenFiles | kSystemFiles, kFolder, false},
    // The set's members are values: the archive bit (32) is no member of normal files (64).
    {"MemberValuesAreNotAttributeBits", kNormalFiles, 0x40, true},
};

class TypeSet : public testing::TestWithParam<TypeCase> {};

TEST_P(TypeSet, ListsFilesByTheirAttributes) {
  EXPECT_EQ(folder_logic::TypeSetAccepts(GetParam().typeSet, GetParam().attributes),
            GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeSet, testing::ValuesIn(kTypes), CaseName<TypeCase>);

TEST(Masks, SplitAtSemicolonsAndTrimmed) {
  EXPECT_EQ(folder_logic::SplitMasks("*.htm; *.html"),
            (std::vector<std::string>{"*.htm", "*.html"}));
  // Pieces are trimmed of blanks, and empty pieces, whether from ";;" or a trailing ";", are
  // dropped.
  EXPECT_EQ(folder_logic::SplitMasks(" *.c ;;*.h; "), (std::vector<std::string>{"*.c", "*.h"}));
  EXPECT_TRUE(folder_logic::SplitMasks("").empty());
}

struct MaskCase {
  const char* name;
  const char* file;
  const char* mask;
  bool matches;
};

// Matching ignores case. '*' matches any run including none and crosses dots, so "*.txt" must
// backtrack past the earlier dots of "a.b.c.txt". '?' needs exactly one character, and "*.*" also
// matches a name without a dot.
const MaskCase kMasks[] = {
    {"ExtensionCaseBlind", "INDEX.HTM", "*.htm", true},
    {"LongerExtensionDoesNotMatch", "index.html", "*.htm", false},
    {"StarDotStarMatchesNameWithoutDot", "README", "*.*", true},
    {"QuestionMarkIsOneCharacter", "a1.txt", "a?.txt", true},
    {"QuestionMarkNeedsACharacter", "a.txt", "a?.txt", false},
    {"StarInTheMiddle", "page-backup-2.htm", "page*2.htm", true},
    {"StarBacktracks", "a.b.c.txt", "*.txt", true},
    {"NoWildcardIsExact", "notes.txt", "notes.txt", true},
    {"NoWildcardOtherName", "notes.txt2", "notes.txt", false},
};

class Mask : public testing::TestWithParam<MaskCase> {};

TEST_P(Mask, MatchesAsTheFileSystemDoes) {
  EXPECT_EQ(folder_logic::MatchesMask(GetParam().file, GetParam().mask), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, Mask, testing::ValuesIn(kMasks), CaseName<MaskCase>);

TEST(Masks, AnyOfSeveralMasks) {
  const auto masks = folder_logic::SplitMasks("*.htm; *.html");
  EXPECT_TRUE(folder_logic::MatchesAnyMask("a.html", masks));
  EXPECT_TRUE(folder_logic::MatchesAnyMask("b.HTM", masks));
  EXPECT_FALSE(folder_logic::MatchesAnyMask("c.txt", masks));
}

TEST(Names, SortIgnoringLetterCase) {
  std::vector<std::string> names{"b.txt", "A.txt", "_x", "a.TXT", "C"};
  // "_x" sorts first, so letters are compared as lower case: '_' (0x5F) lies below 'a' (0x61) but
  // above 'A' (0x41).
  folder_logic::SortCaseBlind(names);
  EXPECT_EQ(names, (std::vector<std::string>{"_x", "A.txt", "a.TXT", "b.txt", "C"}));
}

TEST(Filter, EntriesArePairsOfDescriptionAndMask) {
  // Pieces are taken two at a time as description and mask. A trailing description with no mask
  // gets an empty mask, so "Odd" yields the pair "Odd" and "".
  const auto entries = folder_logic::FilterEntries("Web pages|*.htm; *.html|All files|*.*|Odd");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"Web pages", "*.htm; *.html"}));
  EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"All files", "*.*"}));
  EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"Odd", ""}));
  EXPECT_TRUE(folder_logic::FilterEntries("").empty());
}

TEST(Paths, JoinFolderAndNameWithOneBackslash) {
  // A backslash is added only when the folder does not already end in one, so "C:\\" gives
  // "C:\\a.htm".
  EXPECT_EQ(folder_logic::JoinPath("C:\\web", "a.htm"), "C:\\web\\a.htm");
  EXPECT_EQ(folder_logic::JoinPath("C:\\", "a.htm"), "C:\\a.htm");
  // Past 259 characters nothing is cut or resolved.
  const std::string folder = "C:\\" + std::string(235, 'f');
  const std::string name(31, 'n');
  // 3 + 235 + 1 + 31 makes a 270-character path, which comes back whole.
  EXPECT_EQ(folder_logic::JoinPath(folder, name), folder + "\\" + name);
}

TEST(Tree, RootThenPathThenSubfolders) {
  // The rows are the root at depth 0, then one row per folder on the path with the depth growing
  // by one, then the subfolders one level below the current folder, sorted case-blind as "b",
  // "Css", "images". Each row's path is its full path.
  const auto rows = folder_logic::FolderRows("C:\\web\\site", {"images", "Css", "b"});
  const std::vector<std::pair<std::string, int>> expected{{"C:\\", 0}, {"web", 1}, {"site", 2},
                                                          {"b", 3},    {"Css", 3}, {"images", 3}};
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].text, expected[i].first) << i;
    EXPECT_EQ(rows[i].depth, expected[i].second) << i;
  }
  EXPECT_EQ(rows[0].path, "C:\\");
  EXPECT_EQ(rows[2].path, "C:\\web\\site");
  EXPECT_EQ(rows[4].path, "C:\\web\\site\\Css");
  // The current folder's row index equals the number of folders below the root: 2 for web\site.
  EXPECT_EQ(folder_logic::CurrentFolderRow("C:\\web\\site"), 2);
}

TEST(Tree, RootFolderHasItsSubfoldersOnly) {
  const auto rows = folder_logic::FolderRows("D:\\", {"x"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].text, "D:\\");
  EXPECT_EQ(rows[1].path, "D:\\x");
  EXPECT_EQ(rows[1].depth, 1);
  // For a root folder, the root row is the current row, and its subfolders sit at depth 1.
  EXPECT_EQ(folder_logic::CurrentFolderRow("D:\\"), 0);
}

}  // namespace
