/*
 * Tests the document checks: whether a file on disk looks binary or RTF, which tab icon a file
 * name gets, whether a first line asks for a log stamp, how a path splits, how a backup name is
 * built, and which open-filter entry fits a file. The binary and RTF checks write their bytes into
 * a fresh ScratchFolder for each case and read them back through a real path. The other checks
 * work on strings alone. Each case struct gives PrintTo, so a failing case is listed by its name
 * rather than its raw bytes.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>

#include "app/documents/file_checks.h"
#include "tests/case_name.h"
#include "tests/expected_filters.h"
#include "tests/scratch_folder.h"

namespace {

using test_support::ScratchFolder;

// Gives `size` bytes of 'a' with a single NUL at `offset`; offset must be below size, or the write
// goes past the string.
std::string WithNulAt(size_t size, size_t offset) {
  std::string bytes(size, 'a');
  bytes[offset] = '\0';
  return bytes;
}

struct BinaryCase {
  const char* name;
  std::string bytes;
  bool binary;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const BinaryCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class BinaryFileTest : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryFileTest, LooksForAByteZeroInTheFirst8192BytesOnly) {
  const ScratchFolder folder;
  // A new folder for each case keeps every file apart from the files of other cases.
  EXPECT_EQ(IsBinaryFile(folder.Write("file.bin", GetParam().bytes)), GetParam().binary);
}

// Only the first 8192 bytes are searched. A NUL at offset 8191 (the last byte searched) makes the
// file binary; one at 8192 is past that range, so the 9000-byte file reads as text. An empty file
// is text.
INSTANTIATE_TEST_SUITE_P(
    Files, BinaryFileTest,
    testing::Values(BinaryCase{"Empty", "", false}, BinaryCase{"ShortText", "0123456789", false},
                    BinaryCase{"ShortWithNul", std::string("ab\0cd", 5), true},
                    BinaryCase{"NulAt8191", WithNulAt(9000, 8191), true},
                    BinaryCase{"NulAt8192", WithNulAt(9000, 8192), false},
                    BinaryCase{"NulAtStart", WithNulAt(1, 0), true}),
    CaseName<BinaryCase>);

TEST(BinaryFile, MissingFileIsNotBinary) {
  // A path that cannot be opened gives false; it is not treated as an error.
  EXPECT_FALSE(IsBinaryFile((std::filesystem::temp_directory_path() / "no_such_q.bin").string()));
}

struct RtfCase {
  const char* name;
  std::string bytes;
  bool rtf;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const RtfCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class RtfFileTest : public testing::TestWithParam<RtfCase> {};

TEST_P(RtfFileTest, NeedsTheFiveSignatureBytesExactly) {
  const ScratchFolder folder;
  EXPECT_EQ(IsRtfFile(folder.Write("file.bin", GetParam().bytes)), GetParam().rtf);
}

// The first five bytes must be "{\rtf" exactly, in that letter case. Four bytes, upper case, or a
// blank before the brace all fail.
INSTANTIATE_TEST_SUITE_P(
    Files, RtfFileTest,
    testing::Values(RtfCase{"Signature", "{\\rtf", true},
                    RtfCase{"Document", "{\\rtf1\\ansi hello}", true},
                    RtfCase{"FourBytes", "{\\rt", false}, RtfCase{"UpperCase", "{\\RTF1", false},
                    RtfCase{"Empty", "", false}, RtfCase{"LeadingBlank", " {\\rtf1", false}),
    CaseName<RtfCase>);

struct IconCase {
  const char* name;
  int icon;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const IconCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class TabIconTest : public testing::TestWithParam<IconCase> {};

TEST_P(TabIconTest, ComesFromTheExtensionInLowerCase) {
  EXPECT_EQ(TabIconForFile(GetParam().name), GetParam().icon) << GetParam().name;
}

// The extension is compared without regard to letter case, and only whole extensions match:
// "html5", a bare trailing dot, and a dot that sits only in a folder name all give -1. Cases are
// named by index because these paths hold characters that googletest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Extensions, TabIconTest,
    testing::Values(IconCase{"C:\\a\\page.htm", 33}, IconCase{"C:\\a\\page.HTML", 33},
                    IconCase{"x.dhtm", 33}, IconCase{"x.dhtml", 33}, IconCase{"x.shtm", 33},
                    IconCase{"C:\\a\\x.Shtml", 33}, IconCase{"x.rtf", 31}, IconCase{"x.c", 34},
                    IconCase{"x.cpp", 34}, IconCase{"x.CXX", 34}, IconCase{"x.h", 35},
                    IconCase{"x.hpp", 35}, IconCase{"x.css", 36}, IconCase{"x.js", 37},
                    IconCase{"x.java", 37}, IconCase{"C:\\a\\NOTES.TXT", 5}, IconCase{"x.vbs", 5},
                    IconCase{"x.php", 5}, IconCase{"x.php3", 5}, IconCase{"x.php4", 5},
                    IconCase{"x.pl", 5}, IconCase{"x.pm", 5}, IconCase{"x.cgi", 5},
                    IconCase{"x.ini", 5}, IconCase{"x.pas", 41}, IconCase{"x.dpr", 41},
                    IconCase{"x.dpk", 41}, IconCase{"x.inc", 41}, IconCase{"x.doc", -1},
                    IconCase{"C:\\a.htm\\noext", -1}, IconCase{"x.html5", -1},
                    IconCase{"x.", -1}),
    [](const testing::TestParamInfo<IconCase>& info) { return "Case" + std::to_string(info.index); });

struct LogCase {
  const char* firstLine;
  bool stamped;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const LogCase& c, std::ostream* os) { *os << '"' << c.firstLine << '"'; }
};

class LogFirstLineTest : public testing::TestWithParam<LogCase> {};

TEST_P(LogFirstLineTest, OnlyUpperCaseDotLogAtTheStartAsksForAStamp) {
  EXPECT_EQ(IsLogFirstLine(GetParam().firstLine), GetParam().stamped) << GetParam().firstLine;
}

// The check is case-sensitive and anchored at column zero. Any text may follow the four letters,
// so ".LOGBOOK" counts, while " .LOG" and ".log" do not.
INSTANTIATE_TEST_SUITE_P(
    Lines, LogFirstLineTest,
    testing::Values(LogCase{".LOG", true}, LogCase{".LOG diary", true}, LogCase{".LOGBOOK", true},
                    LogCase{".log", false}, LogCase{".Log", false}, LogCase{".LO", false},
                    LogCase{" .LOG", false}, LogCase{"", false}, LogCase{"LOG", false}),
    [](const testing::TestParamInfo<LogCase>& info) { return "Case" + std::to_string(info.index); });

TEST(FileNames, SplitIntoFolderNameAndExtension) {
  // ExtractFilePath keeps the trailing backslash. ExtractFileExt takes only the last dot of the
  // name itself ("b.tar.gz" gives ".gz"), so "C:\a.dir\b" has no extension.
  EXPECT_EQ(ExtractFileName("C:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(ExtractFilePath("C:\\a\\b.txt"), "C:\\a\\");
  EXPECT_EQ(ExtractFileExt("C:\\a\\b.tar.gz"), ".gz");
  EXPECT_EQ(ExtractFileExt("C:\\a.dir\\b"), "");
  EXPECT_EQ(ExtractFileName("Untitled3"), "Untitled3");
}

}  // namespace

namespace {

struct BackupCase {
  const char* file;
  const char* ext;
  const char* backup;
  friend void PrintTo(const BackupCase& c, std::ostream* os) { *os << '"' << c.file << '"'; }
};

class BackupName : public testing::TestWithParam<BackupCase> {};

TEST_P(BackupName, ReplacesTheExtensionOrAppendsWhenItIsAlreadyTheBackupOne) {
  EXPECT_EQ(BackupFileName(GetParam().file, GetParam().ext), GetParam().backup);
}

// The extension is replaced. When the file already has the backup extension in the same letter
// case, it is appended instead ("notes.bak" gives "notes.bak.bak"). "notes.BAK" differs in case,
// so it is replaced. A name with no extension, even under a dotted folder, gets the backup
// extension appended.
INSTANTIATE_TEST_SUITE_P(
    Names, BackupName,
    testing::Values(BackupCase{"C:\\d\\notes.txt", ".bak", "C:\\d\\notes.bak"},
                    BackupCase{"C:\\d\\notes.bak", ".bak", "C:\\d\\notes.bak.bak"},
                    BackupCase{"C:\\d\\notes.BAK", ".bak", "C:\\d\\notes.bak"},
                    BackupCase{"C:\\d\\README", ".bak", "C:\\d\\README.bak"},
                    BackupCase{"C:\\d.x\\README", ".bak", "C:\\d.x\\README.bak"},
                    BackupCase{"C:\\d\\a.tar.gz", ".old", "C:\\d\\a.tar.old"},
                    BackupCase{"C:\\d\\page.htm", ".~htm", "C:\\d\\page.~htm"}),
    [](const testing::TestParamInfo<BackupCase>& info) { return "Case" + std::to_string(info.index); });

constexpr const char* kOpenFilter = kExpectedOpenFilter;

struct FilterCase {
  const char* file;
  bool noFallback;
  int index;
  friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << '"' << c.file << '"'; }
};

class FilterIndex : public testing::TestWithParam<FilterCase> {};

TEST_P(FilterIndex, FindsTheEntryListingTheExtensionAsAWholeMask) {
  EXPECT_EQ(FilterIndexForFile(GetParam().file, kOpenFilter, GetParam().noFallback),
            GetParam().index);
}

// Indexes count from 1. An extension that no entry lists gives 1 when noFallback is set, and
// otherwise the all-files entry, 13 here. A mask must match whole, so "x.ht" does not match
// "*.htm" and falls back to 13.
INSTANTIATE_TEST_SUITE_P(
    Files, FilterIndex,
    testing::Values(FilterCase{"C:\\a\\x.txt", true, 1}, FilterCase{"C:\\a\\x.HTML", true, 2},
                    FilterCase{"x.shtm", false, 2}, FilterCase{"x.c", true, 3},
                    FilterCase{"x.cxx", true, 3}, FilterCase{"x.h", true, 4},
                    FilterCase{"x.js", true, 6}, FilterCase{"x.java", true, 6},
                    FilterCase{"x.php3", true, 9}, FilterCase{"x.inc", true, 12},
                    FilterCase{"x.doc", true, 1}, FilterCase{"x.doc", false, 13},
                    FilterCase{"Untitled1", true, 1}, FilterCase{"Untitled1", false, 13},
                    FilterCase{"x.", false, 1}, FilterCase{"x.ht", false, 13}),
    [](const testing::TestParamInfo<FilterCase>& info) { return "Case" + std::to_string(info.index); });

TEST(FilterIndex, AllFilesEntryOrTheNumberOfEntries) {
  // Gives the 1-based index of the "*.*" entry. Without one, it gives the number of entries, so
  // two pairs give 2.
  EXPECT_EQ(AllFilesFilterIndex(kOpenFilter), 13);
  EXPECT_EQ(AllFilesFilterIndex("Any (*.*)|*.*|Text|*.txt"), 1);
  EXPECT_EQ(AllFilesFilterIndex("Text|*.txt|Web|*.htm"), 2);
  // A filter text with no bar is a single entry, so any file maps to 1.
  EXPECT_EQ(FilterIndexForFile("x.txt", "Text *.txt", false), 1);
}

}  // namespace
