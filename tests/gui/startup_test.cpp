/*
 * Tests the main window's start-up and exit. Each test writes the settings file (and any
 * documents) first, then calls StartProgram and checks the form that results. The tests cover the
 * defaults, the StartWith modes and the recent-file list. They also cover files given on the
 * command line, hand-edited values that must not stop the start, and settings written at exit
 * being read back at the next start.
 */
#include <gtest/gtest.h>

#include "edit/myr.h"
#include "harness.h"

using testing_support::MainWindowTest;
using testing_support::Pump;
using testing_support::ReadFile;

namespace {

// Each test writes the settings file (and makes files) first, then starts the program.
class Startup : public MainWindowTest {
 protected:
  // Only the folders are made here. No settings file is written, so each test begins with none and
  // writes exactly the keys it needs before StartProgram.
  void SetUp() override { MakeFolders(); }
  // Each call builds a new IniFile on the settings path. Tests that write several keys keep one
  // instance in a local instead.
  ui::IniFile Settings() const { return ui::IniFile(SettingsFile()); }
};

// With no settings file at all, every value checked below is the program's built-in default.
TEST_F(Startup, FirstRunWithoutSettingsShowsNoDocumentAndKeepsTheDefaults) {
  StartProgram();
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_TRUE(form->mnuNoDocument->Checked());
  EXPECT_EQ(form->MruCount, 15);
  // The list holds MruCount slots even when no file was ever opened, so it is padded to the count,
  // as the gap test below also shows.
  EXPECT_EQ(form->MruList->Count(), 15);
  EXPECT_EQ(form->lll->GetFont().Name, "Fixedsys");
  EXPECT_EQ(form->lll->Caption(), "Quillory 1.0.6.6 beta");
  EXPECT_EQ(form->pc1->GetFont().Color, ui::clWindow);
  EXPECT_STREQ(form->BackupExt, ".bak");
  EXPECT_EQ(form->UntitledCount, 1);
}

// StartWith 0 opens one blank page named Untitled1. The counter has then moved on, so the next New
// gives Untitled2.
TEST_F(Startup, BlankDocumentMakesUntitledOneAndTheNextNewIsUntitledTwo) {
  Settings().WriteInteger("SETTINGS", "StartWith", 0);
  Settings().WriteBool("DOCUMENT", "Default Wrap", true);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled1");
  EXPECT_EQ(form->pc1->ActivePage()->Name, "Page0");
  EXPECT_TRUE(Active()->WordWrap());
  EXPECT_EQ(form->Caption(), "Quillory - [Untitled1]");
  form->mnuNewClick(form);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled2");
}

// Closing, deleting and nulling the form makes the second StartProgram build a fresh window. Every
// expectation after it can then only come from what Close wrote to the settings file.
TEST_F(Startup, SettingsWrittenAtExitAreReadBackAtTheNextStart) {
  StartProgram();
  form->mnuShortPathName->SetChecked(true);
  form->mnuFp->SetChecked(false);
  // CheckedOnly checks the MRU-files start mode; the later check that mnuNoDocument is unchecked
  // shows it clears the other start modes.
  form->CheckedOnly(form->mnuMRUFiles);
  form->LastFindText = "needle";
  form->InsertMruEntry("C:\\one.txt");
  ASSERT_TRUE(form->Close());
  delete form;
  form = nullptr;
  StartProgram();
  EXPECT_TRUE(form->mnuShortPathName->Checked());
  EXPECT_FALSE(form->mnuFp->Checked());
  EXPECT_TRUE(form->mnuMRUFiles->Checked());
  EXPECT_FALSE(form->mnuNoDocument->Checked());
  EXPECT_EQ(form->LastFindText, "needle");
  EXPECT_EQ((*form->MruList)[0], "C:\\one.txt");
}

// With MRUCOUNT 3, the empty entry 2 is skipped, so b moves up to slot 1. Entry 4 lies beyond the
// count and is dropped. The list is padded with one empty string to keep 3 items: {a, b, ""}.
TEST_F(Startup, RecentFilesCloseTheirGapsAndKeepTheirCount) {
  ui::IniFile ini = Settings();
  ini.WriteInteger("GENERAL", "MRUCOUNT", 3);
  ini.WriteString("MRU", "1", "C:\\a.txt");
  ini.WriteString("MRU", "2", "");
  ini.WriteString("MRU", "3", "C:\\b.txt");
  ini.WriteString("MRU", "4", "C:\\beyond.txt");
  StartProgram();
  EXPECT_EQ(form->MruList->Items(), (std::vector<std::string>{"C:\\a.txt", "C:\\b.txt", ""}));
}

// One hand-edited settings value; PrintTo makes the test output show it as key=value.
struct BadValue {
  const char* section;
  const char* key;
  const char* value;
  friend void PrintTo(const BadValue& c, std::ostream* os) { *os << c.key << "=" << c.value; }
};

class HandEditedSettings : public Startup, public testing::WithParamInterface<BadValue> {};

// Whatever the bad value, start-up must end with MruCount clamped to 1..20 and the list sized to
// match. BackupExt must start with a dot and be at most 20 characters, and the window must be
// visible.
TEST_P(HandEditedSettings, NeverStopStartUp) {
  Settings().WriteString(GetParam().section, GetParam().key, GetParam().value);
  StartProgram();
  EXPECT_GE(form->MruCount, 1);
  EXPECT_LE(form->MruCount, 20);
  EXPECT_EQ(form->MruList->Count(), form->MruCount);
  EXPECT_EQ(form->BackupExt[0], '.');
  EXPECT_LE(std::string(form->BackupExt).size(), 20u);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

// Cases are named by index because the values contain characters such as '$', '-' and '.' that
// gtest does not allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Values, HandEditedSettings,
    testing::Values(BadValue{"GENERAL", "MRUCOUNT", "500"}, BadValue{"GENERAL", "MRUCOUNT", "0"},
                    BadValue{"GENERAL", "MRUCOUNT", "-3"}, BadValue{"SETTINGS", "StartWith", "99"},
                    BadValue{"SETTINGS", "StartWith", "-1"},
                    BadValue{"DOCUMENT", "BACKUPEXT", "bak"},
                    BadValue{"DOCUMENT", "BACKUPEXT", ".a-very-long-extension-name"},
                    BadValue{"POS", "Width", "-5"}, BadValue{"MAIN FONT", "fntSize", "0"},
                    BadValue{"SETTINGS", "PnlWidth", "999999"}, BadValue{"GENERAL", "MRUCOUNT", "$14"}),
    [](const testing::TestParamInfo<BadValue>& info) { return "Case" + std::to_string(info.index); });

// MRUCOUNT written as the text "0x5" is read as the number 5, not rejected as bad input.
TEST_F(Startup, HexadecimalCountsAreReadAsNumbers) {
  Settings().WriteString("GENERAL", "MRUCOUNT", "0x5");
  StartProgram();
  EXPECT_EQ(form->MruCount, 5);
}

TEST_F(Startup, InputMethodModeOneTwoOrSixtyFourIsRestored) {
  Settings().WriteInteger("SETTINGS", "IMM", 2);
  StartProgram();
  EXPECT_EQ(form->ImeIndicator, 44);
}

TEST_F(Startup, OtherInputMethodModesLeaveItOff) {
  Settings().WriteInteger("SETTINGS", "IMM", 8);
  StartProgram();
  EXPECT_EQ(form->ImeIndicator, 43);
}

// A single command-line file replaces the blank page rather than adding a second one. It also goes
// to the top of the recent list and sets the open dialog's folder to its own. The settings object
// has been released by the time start-up ends.
TEST_F(Startup, OneCommandLineFileLoadsIntoTheFirstPage) {
  const std::string path = docs->Write("given.txt", "from the command line");
  params = {path};
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, path);
  EXPECT_EQ(Active()->Lines()[0], "from the command line");
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "given.txt");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 0);
  EXPECT_FALSE(Active()->Modified());
  EXPECT_EQ((*form->MruList)[0], path);
  EXPECT_EQ(form->OpenDialog1.InitialDir, docs->Path());
  EXPECT_EQ(form->IniFile, nullptr);
}

// A path that is already entry 0 is not pushed in again; the old second entry stays second and
// FindMruEntry finds the path only at index 0.
TEST_F(Startup, CommandLineFileAlreadyFirstInTheRecentListStaysThereOnce) {
  const std::string path = docs->Write("again.txt", "x");
  Settings().WriteString("MRU", "1", path);
  Settings().WriteString("MRU", "2", "C:\\other.txt");
  params = {path};
  StartProgram();
  EXPECT_EQ((*form->MruList)[0], path);
  EXPECT_EQ((*form->MruList)[1], "C:\\other.txt");
  EXPECT_EQ(form->FindMruEntry(path), 0);
}

TEST_F(Startup, SeveralCommandLineFilesOpenInTabsOfTheirOwn) {
  const std::string a = docs->Write("a.txt", "A"), b = docs->Write("b.htm", "B");
  params = {a, b};
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a);
  EXPECT_EQ(form->EditorOfPage(1)->FileName, b);
}

// The expected message is queued before StartProgram because the error is shown during start-up;
// the blank page is kept unnamed and unmodified.
TEST_F(Startup, MissingCommandLineFileIsReportedAndTheBlankPageStays) {
  const std::string missing = docs->Path() + "nothere.txt";
  params = {missing};
  prompts->ExpectMessage("Error opening " + missing + " !", "Sent to -> Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_FALSE(Active()->Modified());
}

// The file holds four bytes, the two letters MZ followed by two zero bytes, so it is taken as
// binary. Answering No to the prompt leaves the blank page in place.
TEST_F(Startup, BinaryCommandLineFileAsksAndNoLeavesTheBlankPage) {
  const std::string path = docs->Write("prog.exe", std::string("MZ\0\0", 4));
  params = {path};
  prompts->ExpectMessage(
      "It seems to be an executable or a binary file which may well not be viewed properly in "
      "Quillory.\n\nOpen it anyway?",
      "Sent to-> Quillory", IDNO);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
}

// StartWith 2 reopens LstFile and puts the caret back at offset 6. The tab caption is the file's
// bare name.
TEST_F(Startup, MruFileReopensTheLastFileAtItsCaret) {
  const std::string path = docs->Write("last.css", "body { color: red }");
  ui::IniFile ini = Settings();
  ini.WriteInteger("SETTINGS", "StartWith", 2);
  ini.WriteString("SETTINGS", "LstFile", path);
  ini.WriteInteger("SETTINGS", "CaretPos", 6);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, path);
  EXPECT_EQ(Active()->SelStart(), 6);
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 36);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "last.css");
}

// When LstFile is missing, the page is named New1 rather than Untitled1 and the title has no
// document name. The first recent entry is taken off the list, so C:\second.txt moves to the top,
// and LstFile in the file now reads C:\first.txt.
TEST_F(Startup, MruFileThatIsGoneStartsWithABlankDocument) {
  ui::IniFile ini = Settings();
  ini.WriteInteger("SETTINGS", "StartWith", 2);
  ini.WriteString("SETTINGS", "LstFile", docs->Path() + "gone.txt");
  ini.WriteString("MRU", "1", "C:\\first.txt");
  ini.WriteString("MRU", "2", "C:\\second.txt");
  prompts->ExpectMessage(
      "The most-recently-used file was not found.\nThe program will start with a blank document.",
      "Start with the MRU File - Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "New1");
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_EQ(form->Caption(), "Quillory");
  EXPECT_EQ((*form->MruList)[0], "C:\\second.txt");
  EXPECT_EQ(Settings().ReadString("SETTINGS", "LstFile", ""), "C:\\first.txt");
}

// StartWith 3 reopens every file saved under OPENED MRUs. Entry 1 no longer exists, so only two
// pages open and one error is shown.
TEST_F(Startup, MruFilesReopensEveryDocumentWithItsCaretAndTheActiveOne) {
  const std::string a = docs->Write("a.txt", "alpha"), b = docs->Write("b.txt", "beta");
  ui::IniFile ini = Settings();
  ini.WriteInteger("SETTINGS", "StartWith", 3);
  ini.WriteInteger("OPENED MRUs", "Files", 3);
  ini.WriteString("OPENED MRUs", "0", a);
  ini.WriteInteger("OPENED MRUs", "0SStart", 2);
  ini.WriteString("OPENED MRUs", "1", docs->Path() + "vanished.txt");
  ini.WriteInteger("OPENED MRUs", "1SStart", 3);
  ini.WriteString("OPENED MRUs", "2", b);
  ini.WriteInteger("OPENED MRUs", "2SStart", 400);
  ini.WriteInteger("OPENED MRUs", "ActiveIdx", 0);
  prompts->ExpectMessage("Could not open the file :\n\n\"" + docs->Path() + "vanished.txt\"",
                         "Open - Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a);
  // The entry that failed to open gives its caret to the page that stayed active.
  EXPECT_EQ(form->EditorOfPage(0)->SelStart(), 3);
  // Entry 2 asked for caret 400, but "beta" has only 4 characters, so the caret is clamped to 4.
  EXPECT_EQ(form->EditorOfPage(1)->SelStart(), 4) << "a caret past the end goes to the end";
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
}

// A file count near the int limit and an ActiveIdx of 42 with no entries must still end with
// exactly one page.
TEST_F(Startup, MruFilesWithAHugeCountOrABadActiveIndexStillStarts) {
  ui::IniFile ini = Settings();
  ini.WriteInteger("SETTINGS", "StartWith", 3);
  ini.WriteInteger("OPENED MRUs", "Files", 2000000000);
  ini.WriteInteger("OPENED MRUs", "ActiveIdx", 42);
  StartProgram();
  EXPECT_EQ(form->pc1->PageCount(), 1);
}

}  // namespace

namespace {

// The current directory is set to the documents folder so that the bare name resolves there. It is
// put back straight after StartProgram and before any ASSERT, so a failing check cannot leave
// later tests in the wrong folder.
TEST_F(Startup, RelativeCommandLineNameIsMadeAbsolute) {
  docs->Write("relative.txt", "r");
  char saved[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, saved);
  SetCurrentDirectoryA(docs->Path().c_str());
  params = {"relative.txt"};
  StartProgram();
  SetCurrentDirectoryA(saved);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, docs->Path() + "relative.txt");
}

// Resetting IniFile makes the exit open the settings file again. CreateFileA with share mode 0
// holds the file exclusively, so that write fails. The message is queued once, so a second report
// would not match, and Close must still succeed with every page closed.
TEST_F(Startup, SettingsFileRefusingTheWriteAtExitIsReportedOnceAndTheProgramStillCloses) {
  StartProgram();
  OpenNew("open.txt", "x");
  form->IniFile.reset();
  HANDLE lock = CreateFileA(SettingsFile().c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  prompts->ExpectMessage("Unable to write to " + SettingsFile() + ".", "Quillory", IDOK);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(form->IniFile, nullptr);
  CloseHandle(lock);
}

}  // namespace
