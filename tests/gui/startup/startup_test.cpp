/*
 * Tests the program's start-up through the harness fixture: each test writes the settings file
 * with Settings() and any files it needs, fills `params` when a command line is wanted, then calls
 * StartProgram and inspects the main form `form`. Many tests then call Close and read the settings
 * file back, so they check both what start-up read and what the exit writes. Parameterised suites
 * cover hand-edited values, stored window positions, input method values, side pane indexes and
 * the four ways a start can open a document. A registry helper lets tests set machine values by
 * mapping HKEY_LOCAL_MACHINE to a scratch key of the current user. The order matters: settings and
 * files before StartProgram, and written values only after Close.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/expected_filters.h"
#include "tests/gui/harness.h"
#include "tests/gui/html_bar_strings.h"

using testing_support::FileExists;
using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::ReadFile;

namespace {

// Each test writes the settings file (and makes files) first, then starts the program.
class Startup : public MainWindowTest {
 protected:
  // Only the folders are made here; anything a test needs in the settings file it writes after
  // this and before StartProgram.
  void SetUp() override { MakeFolders(); }
};

// With nothing stored, start-up opens no page, checks the no-document start choice and keeps the
// defaults: 15 recent entries, a ".bak" backup extension and an untitled counter at 1.
TEST_F(Startup, FirstRunWithoutSettingsShowsNoDocumentAndKeepsTheDefaults) {
  StartProgram();
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_TRUE(form->mnuNoDocument->Checked());
  EXPECT_EQ(form->MruCount, 15);
  EXPECT_EQ(form->MruList->Count(), 15);
  EXPECT_EQ(form->lll->GetFont().Name, "Fixedsys");
  EXPECT_EQ(form->lll->Caption(), "Quillory 1.0.6.6 beta");
  EXPECT_EQ(form->pc1->GetFont().Color, ui::clWindow);
  EXPECT_STREQ(form->BackupExt, ".bak");
  EXPECT_EQ(form->UntitledCount, 1);
}

// StartWith 0 opens one blank page. Its Name is zero-based (Page0), while its caption counts from
// 1 (Untitled1); the next new document takes the counter on to 2.
TEST_F(Startup, BlankDocumentMakesUntitledOneAndTheNextNewIsUntitledTwo) {
  Settings().WriteInteger("SETTINGS", "StartWith", 0);
  Settings().WriteBool("DOCUMENT", "Default Wrap", true);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled1");
  EXPECT_EQ(form->pc1->ActivePage()->Name, "Page0");
  EXPECT_TRUE(Active()->WordWrap());
  EXPECT_EQ(form->Caption(), "Quillory - [Untitled1]");
  testing_support::TypeText("typed");
  EXPECT_EQ(Active()->GetRange(0, Active()->TextLength()), "typed");
  // Calls the menu handler directly, with the form as sender, as a menu click would.
  form->mnuNewClick(form);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled2");
}

// Round trip: values changed in the running program are written by Close. The form is deleted and
// nulled so that the second StartProgram builds a new main window, which can only learn them from
// the settings file.
TEST_F(Startup, SettingsWrittenAtExitAreReadBackAtTheNextStart) {
  StartProgram();
  form->mnuShortPathName->SetChecked(true);
  form->mnuFp->SetChecked(false);
  // Makes the MRU-files start choice the checked one; after the restart the no-document choice
  // must be unchecked.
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

// Trace: MRUCOUNT is 3, so only entries 1 to 3 are read. The empty entry 2 is dropped and b moves
// up to close the gap. Entry 4 lies past the count and is ignored. The list is then padded with ""
// to keep exactly 3 items.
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

// One hand-edited value. It is written as a string so that non-numbers ("$14", "nonsense") and
// out-of-range numbers all reach the program's reader.
struct BadValue {
  const char* section;
  const char* key;
  const char* value;
  const char* written;  // what the exit writes for the key instead, or null where it writes none
  friend void PrintTo(const BadValue& c, std::ostream* os) { *os << c.key << "=" << c.value; }
};

class HandEditedSettings : public Startup, public testing::WithParamInterface<BadValue> {};

// Whatever the bad value, start-up must end in a sane state: MruCount within 1 to 20, a list that
// long, a backup extension starting with a dot and no longer than 20 characters, and a visible
// window. The "(none)" default makes a key that the exit left unwritten fail the comparison.
TEST_P(HandEditedSettings, NeverStopStartUpAndAreWrittenBackSound) {
  const BadValue& c = GetParam();
  Settings().WriteString(c.section, c.key, c.value);
  StartProgram();
  EXPECT_GE(form->MruCount, 1);
  EXPECT_LE(form->MruCount, 20);
  EXPECT_EQ(form->MruList->Count(), form->MruCount);
  EXPECT_EQ(form->BackupExt[0], '.');
  EXPECT_LE(std::string(form->BackupExt).size(), 20u);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(form->Close());
  if (c.written) {
    EXPECT_EQ(Settings().ReadString(c.section, c.key, "(none)"), c.written);
  }
}

// Some written-back values: StartWith 99 or -1 both come back as 5, Width -5 as 640, pc0Active 7
// or -2 as -1. Cases are named by index because keys and values such as "-3" are not valid test
// names.
INSTANTIATE_TEST_SUITE_P(
    Values, HandEditedSettings,
    testing::Values(BadValue{"GENERAL", "MRUCOUNT", "500", nullptr},
                    BadValue{"GENERAL", "MRUCOUNT", "0", nullptr},
                    BadValue{"GENERAL", "MRUCOUNT", "-3", nullptr},
                    BadValue{"GENERAL", "MRUCOUNT", "$14", nullptr},
                    BadValue{"SETTINGS", "StartWith", "99", "5"},
                    BadValue{"SETTINGS", "StartWith", "-1", "5"},
                    BadValue{"DOCUMENT", "BACKUPEXT", "bak", nullptr},
                    BadValue{"DOCUMENT", "BACKUPEXT", ".a-very-long-extension-name", nullptr},
                    BadValue{"POS", "Width", "-5", "640"},
                    BadValue{"MAIN FONT", "fntSize", "0", "10"},
                    BadValue{"SETTINGS", "PnlWidth", "999999", "153"},
                    BadValue{"SETTINGS", "CtxtIdx", "12345", "0"},
                    BadValue{"SETTINGS", "CtxtIdx", "-4", "0"},
                    BadValue{"CLIPS", "Items", "2000000000", nullptr},
                    BadValue{"VIEW", "pc0Active", "7", "-1"},
                    BadValue{"VIEW", "pc0Active", "-2", "-1"},
                    BadValue{"SETTINGS", "TIDX", "-9", "0"},
                    BadValue{"LBOX FONT", "fntSize", "-1", "8"},
                    BadValue{"COLORS", "BclrItem", "99", nullptr},
                    BadValue{"SETTINGS", "IMM", "nonsense", "0"}),
    [](const testing::TestParamInfo<BadValue>& info) { return "Case" + std::to_string(info.index); });

// A window position stored under POS before the start.
struct StoredPosition {
  const char* name;
  int top, left, width, height;
  bool kept;  // already on the work area: the window takes it as it stands
};

class WindowPosition : public Startup, public testing::WithParamInterface<StoredPosition> {};

// The shown window must lie inside the work area from SPI_GETWORKAREA. Its size is the stored size
// capped to that area: 3000x2500 on a 1920x1040 area shows as 1920x1040. Close then writes back
// the rectangle the window actually has, not the stored one.
TEST_P(WindowPosition, KeepsTheWindowOnTheWorkAreaAndIsWrittenBackAsTheWindowHasIt) {
  const StoredPosition& c = GetParam();
  ui::IniFile ini = Settings();
  ini.WriteInteger("POS", "Top", c.top);
  ini.WriteInteger("POS", "Left", c.left);
  ini.WriteInteger("POS", "Width", c.width);
  ini.WriteInteger("POS", "Height", c.height);
  StartProgram();
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT shown{};
  GetWindowRect(form->Handle(), &shown);
  EXPECT_GE(shown.left, area.left);
  EXPECT_GE(shown.top, area.top);
  EXPECT_LE(shown.right, area.right);
  EXPECT_LE(shown.bottom, area.bottom);
  if (c.kept) {
    EXPECT_EQ(shown.left, c.left);
    EXPECT_EQ(shown.top, c.top);
  }
  EXPECT_EQ(shown.right - shown.left, std::min(c.width, static_cast<int>(area.right - area.left)));
  EXPECT_EQ(shown.bottom - shown.top, std::min(c.height, static_cast<int>(area.bottom - area.top)));
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("POS", "Top", -1), shown.top);
  EXPECT_EQ(Settings().ReadInteger("POS", "Left", -1), shown.left);
  EXPECT_EQ(Settings().ReadInteger("POS", "Width", -1), shown.right - shown.left);
  EXPECT_EQ(Settings().ReadInteger("POS", "Height", -1), shown.bottom - shown.top);
}

// Cases go off the area on each side, straddle its edge, exceed its size, or mix a huge top with a
// huge negative left.
INSTANTIATE_TEST_SUITE_P(
    Stored, WindowPosition,
    testing::Values(StoredPosition{"OnTheScreen", 100, 52, 640, 400, true},
                    StoredPosition{"FarRightAndBelow", 5000, 5000, 640, 400, false},
                    StoredPosition{"FarLeftAndAbove", -5000, -5000, 640, 400, false},
                    StoredPosition{"PastTheEdge", 700, 900, 640, 400, false},
                    StoredPosition{"LargerThanTheScreen", 0, 0, 3000, 2500, false},
                    StoredPosition{"Extreme", 99999, -99999, 640, 400, false}),
    CaseName<StoredPosition>);

// With no filters stored, both file dialogs use the built-in strings held in expected_filters.h.
// The filter combo lists 13 of them, with the Java one at index 5.
TEST_F(Startup, WithoutStoredFiltersTheFileDialogsOfferTheBuiltInOnes) {
  StartProgram();
  EXPECT_EQ(form->OpenDialog1.Filter, kExpectedOpenFilter);
  EXPECT_EQ(form->SaveDialog1.Filter, kExpectedSaveFilter);
  ASSERT_EQ(form->FilterComboBox1->Count(), 13);
  EXPECT_EQ(form->FilterComboBox1->Items(5), "Java Files (*.js,*.java)");
}

// The "0x" prefix is accepted, so "0x5" is read as 5, not rejected as a bad number.
TEST_F(Startup, HexadecimalCountsAreReadAsNumbers) {
  Settings().WriteString("GENERAL", "MRUCOUNT", "0x5");
  StartProgram();
  EXPECT_EQ(form->MruCount, 5);
}

// One stored IMM value and the indicator it should produce.
struct InputMethodCase {
  const char* name;
  int stored;     // the IMM value of the settings file
  int indicator;  // the indicator start-up shows for it
  friend void PrintTo(const InputMethodCase& c, std::ostream* os) { *os << c.name; }
};

class InputMethodMode : public Startup, public testing::WithParamInterface<InputMethodCase> {};

// Both instances are covered: stored 2 restores the mode and gives indicator 44, while 8 (none of
// 1, 2 or 64) leaves it off, giving 43.
TEST_P(InputMethodMode, OneTwoOrSixtyFourIsRestoredAndAnyOtherLeavesItOff) {
  Settings().WriteInteger("SETTINGS", "IMM", GetParam().stored);
  StartProgram();
  EXPECT_EQ(form->ImeIndicator, GetParam().indicator);
}

INSTANTIATE_TEST_SUITE_P(Stored, InputMethodMode,
                         testing::Values(InputMethodCase{"Restored", 2, 44},
                                         InputMethodCase{"OtherModeLeftOff", 8, 43}),
                         CaseName<InputMethodCase>);

// A start "road" is a name plus a function that prepares it. The lambdas below capture nothing, so
// they convert to the plain function pointer.
struct StartRoad {
  const char* name;
  // Prepares the settings (and the command line) for a start that opens "lines.txt", given its
  // path; `second` is another file for the roads that open two.
  void (*prepare)(ui::IniFile& ini, std::vector<std::string>& params, const std::string& path,
                  const std::string& second);
};

// In every road, lines.txt is the file opened last or named as the active one, and the tests
// expect it to be the active document after start.
const StartRoad kStartRoads[] = {
    {"CommandLineOneFile",
     [](ui::IniFile&, std::vector<std::string>& params, const std::string& path,
        const std::string&) { params = {path}; }},
    {"CommandLineTwoFiles",
     [](ui::IniFile&, std::vector<std::string>& params, const std::string& path,
        const std::string& second) { params = {second, path}; }},
    {"MruFile",
     [](ui::IniFile& ini, std::vector<std::string>&, const std::string& path, const std::string&) {
       // StartWith 2 reopens the single last file named by LstFile.
       ini.WriteInteger("SETTINGS", "StartWith", 2);
       ini.WriteString("SETTINGS", "LstFile", path);
     }},
    {"MruFiles",
     [](ui::IniFile& ini, std::vector<std::string>&, const std::string& path,
        const std::string& second) {
       // StartWith 3 reopens the OPENED MRUs list: a count, entries keyed "0" and "1", and
       // ActiveIdx 1 pointing at lines.txt.
       ini.WriteInteger("SETTINGS", "StartWith", 3);
       ini.WriteInteger("OPENED MRUs", "Files", 2);
       ini.WriteString("OPENED MRUs", "0", second);
       ini.WriteString("OPENED MRUs", "1", path);
       ini.WriteInteger("OPENED MRUs", "ActiveIdx", 1);
     }},
};

// The fixture shared by the road tests; each test gets the road from GetParam().
class StartRoads : public Startup, public testing::WithParamInterface<StartRoad> {
 protected:
  // Starts the program by the road with lines.txt ("b", "a", "c") as the document it should
  // end up showing, and other.txt beside it; gives the path of lines.txt.
  std::string StartByTheRoad() {
    // The text starts with "b", so the caret at 1:1 stands on b and typing at the start lands
    // before it.
    const std::string path = docs->Write("lines.txt", "b\r\na\r\nc");
    const std::string second = docs->Write("other.txt", "other");
    ui::IniFile ini = Settings();
    // The road fills the settings and the fixture's `params` member before StartProgram reads
    // both.
    GetParam().prepare(ini, params, path, second);
    StartProgram();
    return path;
  }
};

// Once a road has opened the document, the edit menus and status bar must already be set as they
// would be after the user clicked into it.
TEST_P(StartRoads, LeaveTheCommandsOfTheOpenedDocumentAsAClickWouldShowThem) {
  const std::string path = StartByTheRoad();
  ASSERT_NE(Active(), nullptr);
  ASSERT_EQ(Active()->FileName, path);
  const auto shownAndEnabled = [](ui::MenuItem* item) {
    return item && item->Visible() && item->Enabled();
  };
  EXPECT_TRUE(shownAndEnabled(form->mnuSortLines));
  EXPECT_TRUE(shownAndEnabled(form->mnuDupLine));
  EXPECT_TRUE(shownAndEnabled(form->mnuSuffix));
  // With nothing selected, Copy All is available while Cut is not.
  EXPECT_TRUE(shownAndEnabled(form->mnuCopyAll)) << "nothing is selected";
  EXPECT_FALSE(form->mnuCut->Enabled());
  EXPECT_EQ(form->StatusBar1->PanelText(2), "1:1");
  // 62 is b's character code in hexadecimal (98 decimal).
  EXPECT_EQ(form->StatusBar1->PanelText(3), "62") << "the code of the b at the caret";
  // A freshly opened document is unmodified, so Save is disabled.
  EXPECT_FALSE(form->btnSave->Enabled());
}

// The document a start opens has the keyboard as soon as the window is there.
TEST_P(StartRoads, GiveTheKeyboardToTheOpenedDocument) {
  const std::string path = StartByTheRoad();
  ASSERT_NE(Active(), nullptr);
  ASSERT_EQ(Active()->FileName, path);
  // The keyboard target must be the editor itself. Typing "x" then shows the caret at 0: the text
  // becomes "xb\r".
  EXPECT_EQ(testing_support::KeyboardTarget(), Active()->Handle());
  testing_support::TypeText("x");
  EXPECT_EQ(Active()->GetRange(0, 3), "xb\r");
}

// The shell's list of recent documents gets the opened file, whichever road opened it; start-up
// leaves it until the window has shown the document.
TEST_P(StartRoads, PutTheOpenedFileOnTheShellsRecentDocuments) {
  // Uses the per-user Recent folder, where the shell keeps one .lnk per recent document.
  char recent[MAX_PATH] = {};
  ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_RECENT, nullptr, SHGFP_TYPE_CURRENT, recent), S_OK);
  const std::string link = std::string(recent) + "\\lines.txt.lnk";
  // Removes any link left from an earlier run, so only this start can make the check pass.
  DeleteFileA(link.c_str());
  ASSERT_FALSE(FileExists(link));
  StartByTheRoad();
  // The link is added after the window has shown the document, so the test polls: up to 100 rounds
  // of 20 ms, pumping messages each time.
  for (int i = 0; i < 100 && !FileExists(link); ++i) {
    Sleep(20);
    testing_support::Pump();
  }
  EXPECT_TRUE(FileExists(link));
  // Cleans up so later road cases start without the link.
  DeleteFileA(link.c_str());
}

INSTANTIATE_TEST_SUITE_P(Roads, StartRoads, testing::ValuesIn(kStartRoads), CaseName<StartRoad>);

// One command-line file goes into the first page. Its tab shows the file name with image 0 for
// .txt, it is unmodified and first in the recent list, and the open dialog starts in its folder.
// The form's IniFile is null once start-up ends.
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

// A file already first in the list is not added a second time: it keeps index 0 and the next entry
// keeps index 1.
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

// Each command-line file gets its own tab, in the order given.
TEST_F(Startup, SeveralCommandLineFilesOpenInTabsOfTheirOwn) {
  const std::string a = docs->Write("a.txt", "A"), b = docs->Write("b.htm", "B");
  params = {a, b};
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a);
  EXPECT_EQ(form->EditorOfPage(1)->FileName, b);
}

// The error prompt must match text and caption exactly and is answered with OK. The blank page
// stays, unnamed and unmodified.
TEST_F(Startup, MissingCommandLineFileIsReportedAndTheBlankPageStays) {
  const std::string missing = docs->Path() + "nothere.txt";
  params = {missing};
  prompts->ExpectMessage("Error opening " + missing + " !", "Sent to -> Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_FALSE(Active()->Modified());
}

// Groups nested as deep as the rich-edit control takes, and one deeper, where it would crash.
std::string NestedRtf(int groups) {
  // Counts groups including the outer \rtf1 one: NestedRtf(3) is "{\rtf1{{deep}}}", with 2 inner
  // braces on each side.
  return "{\\rtf1" + std::string(static_cast<size_t>(groups - 1), '{') + "deep" +
         std::string(static_cast<size_t>(groups - 1), '}') + "}";
}

// The 41-group file is refused with the same error as a missing file, and the page stays plain
// text. Opening a 32-group file afterwards shows the editor still loads nesting within the limit.
TEST_F(Startup, ACommandLineRichTextNestedTooDeeplyIsRefusedAndTheProgramRunsOn) {
  const std::string path = docs->Write("deep.rtf", NestedRtf(41));
  params = {path};
  prompts->ExpectMessage("Error opening " + path + " !", "Sent to -> Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_TRUE(Active()->PlainText);
  const std::string fine = docs->Write("fine.rtf", NestedRtf(32));
  form->OpenFile(fine, true);
  ASSERT_EQ(Active()->FileName, fine);
  EXPECT_EQ(Active()->GetRange(0, Active()->TextLength()), "deep");
}

TEST_F(Startup, BinaryCommandLineFileAsksAndNoLeavesTheBlankPage) {
  // The length 4 keeps the two NUL bytes; building the string from the literal alone would stop at
  // the first NUL.
  const std::string path = docs->Write("prog.exe", std::string("MZ\0\0", 4));
  params = {path};
  prompts->ExpectMessage(
      "It seems to be an executable or a binary file which may well not be viewed properly in "
      "Quillory.\n\nOpen it anyway?",
      "Sent to-> Quillory", IDNO);
  // The binary warning is answered No, so the file is not opened and the blank page remains.
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
}

// StartWith 2 reopens LstFile with the caret at CaretPos 6. The .css tab takes image 36.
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

// A missing last file gives a notice and a blank page captioned New1, with the plain window
// caption. After start the recent list begins with second.txt, while LstFile in the settings file
// already reads first.txt, without any Close.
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

// Three stored entries, the middle one missing: its failure is expected, and two pages open.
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
  prompts->ExpectOpenFailure(docs->Path() + "vanished.txt");
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a);
  // The entry that failed to open gives its caret to the page that stayed active.
  EXPECT_EQ(form->EditorOfPage(0)->SelStart(), 3);
  // b.txt holds "beta", 4 characters, so the stored 400 is clamped to 4.
  EXPECT_EQ(form->EditorOfPage(1)->SelStart(), 4) << "a caret past the end goes to the end";
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
}

// A count of two billion with no entries behind it, and an ActiveIdx past any page, still end in a
// single page.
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

// The name is resolved against the current directory at start. The old directory is restored
// before the assertions, so a failing ASSERT cannot leave the process in the docs folder.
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

// The settings file is held by LockedFile, so the exit cannot write it. Exactly one prompt is
// expected for that, and Close must still succeed and close the pages.
TEST_F(Startup, SettingsFileRefusingTheWriteAtExitIsReportedOnceAndTheProgramStillCloses) {
  StartProgram();
  OpenNew("open.txt", "x");
  form->IniFile.reset();
  LockedFile lock(SettingsFile(), CREATE_ALWAYS);
  ASSERT_TRUE(lock.Locked());
  // Deleting the HTML bar strings file first means its reappearance proves it was written at this
  // same exit.
  const std::string strings = program->Path() + "hbctt.ini";
  DeleteFileA(strings.c_str());
  prompts->ExpectMessage("Unable to write to " + SettingsFile() + ".", "Quillory", IDOK);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(form->IniFile, nullptr);
  EXPECT_TRUE(FileExists(strings)) << "the HTML bar strings are still written";
}


// Without hbctt.ini, start-up warns and installs the 23 built-in entries from html_bar_strings.h,
// each with an empty second field. Close writes them out, which is checked by reloading the file
// with UserItems.
TEST_F(Startup, WithoutHtmlBarStringsTheBuiltInOnesAreInstalledWithAWarningAndKeptAtExit) {
  DeleteFileA((program->Path() + "hbctt.ini").c_str());
  prompts->ExpectMessage("Could not load any HTML element for the HTML Bar!\nLoading default values.",
                         "Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->HtmlBarClips->Count(), 23);
  for (int tag = 0; tag < 23; ++tag) {
    EXPECT_STREQ(form->HtmlBarClips->Get(tag, true), kExpectedHtmlBarStrings[tag]) << tag;
    EXPECT_STREQ(form->HtmlBarClips->Get(tag, false), "") << tag;
  }
  EXPECT_TRUE(form->Close());
  UserItems kept;
  ASSERT_TRUE(kept.LoadFromFile(program->Path() + "hbctt.ini"));
  EXPECT_EQ(kept.Count(), 23);
  EXPECT_STREQ(kept.Get(4, true), "\r\n<P>\r\n^|\r\n</P>\r\n");
}

// A user file of 2 entries is used as it is, not padded to 23. The byte comparison shows the exit
// rewrote it unchanged.
TEST_F(Startup, HtmlBarStringsOfTheUserAreLoadedAsTheyAreAndWrittenBackUnchanged) {
  UserItems mine;
  mine.Add("<B class=\"x\">^|</B>", 0, "", 0);
  mine.Add("<I>^|</I>", 0, "", 0);
  const std::string path = program->Path() + "hbctt.ini";
  ASSERT_TRUE(mine.SaveToFile(path, "HTML Bar Clips"));
  const std::string before = ReadFile(path);
  StartProgram();
  ASSERT_EQ(form->HtmlBarClips->Count(), 2) << "a short table is not filled up";
  EXPECT_STREQ(form->HtmlBarClips->Get(0, true), "<B class=\"x\">^|</B>");
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(path), before);
}

// Of three listed clip files, the missing one is dropped. The one without a description line is
// kept with an empty title.
TEST_F(Startup, UserClipFilesThatCannotBeOpenedAreLeftOut) {
  const std::string first = docs->Write("first.ctt", "#DESC.=My Tags\r\nKey\x01Text\r\n");
  const std::string third = docs->Write("third.ctt", "no description line\r\n");
  ui::IniFile ini = Settings();
  ini.WriteInteger("CLIPS", "Items", 3);
  ini.WriteString("CLIPS", "0", first);
  ini.WriteString("CLIPS", "1", docs->Path() + "missing.ctt");
  ini.WriteString("CLIPS", "2", third);
  // Index 8 selects third.ctt, so loading that library is tried and reported.
  ini.WriteInteger("SETTINGS", "CtxtIdx", 8);
  // The chosen file opens but holds no library: it is reported, and left as it is.
  prompts->ExpectMessage(
      "Could load user clip items.\n\nMaybe something is wrong with \"" + third + "\".",
      "Load Clips - Quillory", IDOK);
  StartProgram();
  ASSERT_EQ(form->UserClipFiles->Count(), 2);
  EXPECT_STREQ(form->UserClipFiles->Get(0, true), "My Tags");
  EXPECT_STREQ(form->UserClipFiles->Get(0, false), first.c_str());
  EXPECT_STREQ(form->UserClipFiles->Get(1, true), "");
  EXPECT_STREQ(form->UserClipFiles->Get(1, false), third.c_str());
  // The chooser holds 7 built-in libraries and the 2 user files: index 8 is the last of them.
  EXPECT_TRUE(form->Close());
  // The selection survives the exit, and the failed load leaves third.ctt's bytes untouched.
  EXPECT_EQ(Settings().ReadInteger("SETTINGS", "CtxtIdx", -1), 8);
  EXPECT_EQ(ReadFile(third), "no description line\r\n");
}

// With only the 7 built-in libraries, index 7 names none, and the exit writes 0.
TEST_F(Startup, LibraryIndexNamingNoLibrarySelectsTheFirst) {
  Settings().WriteInteger("SETTINGS", "CtxtIdx", 7);  // no user clip files: 0 to 6 only
  StartProgram();
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("SETTINGS", "CtxtIdx", -1), 0);
}

// Pane-related values are read at start and must come back byte for byte after Close, e.g. "12"
// stays "12".
TEST_F(Startup, SettingsOfThePanesAreWrittenBackAsTheyWereRead) {
  struct Key {
    const char* section;
    const char* key;
    const char* value;
  };
  const Key keys[] = {{"LBOX FONT", "fntName", "Tahoma"}, {"LBOX FONT", "fntSize", "12"},
                      {"LBOX FONT", "fntBld", "1"},       {"LBOX FONT", "fntItalic", "1"},
                      {"GENERAL", "One2", "1"},           {"SETTINGS", "TIDX", "17"},
                      {"SETTINGS", "CCode", "1"}};
  for (const Key& key : keys) Settings().WriteString(key.section, key.key, key.value);
  StartProgram();
  EXPECT_TRUE(form->Close());
  for (const Key& key : keys)
    EXPECT_EQ(Settings().ReadString(key.section, key.key, ""), key.value)
        << key.section << "/" << key.key;
}

// A stored pc0Active value, whether the side pane should then show, and which page it should show.
struct PaneCase {
  int stored;
  bool visible;
  int page;
};

class SidePane : public Startup, public testing::WithParamInterface<PaneCase> {};

// 0 shows the clips page and 1 the folders page, with the matching menu item checked and button
// down. -1 and 2 leave the pane hidden, and the exit writes -1 for a hidden pane.
TEST_P(SidePane, ShowsTheStoredPageOrStaysHidden) {
  Settings().WriteInteger("VIEW", "pc0Active", GetParam().stored);
  StartProgram();
  EXPECT_EQ(form->pc0->Visible(), GetParam().visible);
  EXPECT_EQ(form->mnuClips->Checked(), GetParam().visible && GetParam().page == 0);
  EXPECT_EQ(form->mnuFolders->Checked(), GetParam().visible && GetParam().page == 1);
  EXPECT_EQ(form->btnClips->Down(), form->mnuClips->Checked());
  EXPECT_EQ(form->btnFolders->Down(), form->mnuFolders->Checked());
  if (GetParam().visible) {
    EXPECT_EQ(form->pc0->ActivePageIndex(), GetParam().page);
  }
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("VIEW", "pc0Active", -5),
            GetParam().visible ? GetParam().page : -1);
}

INSTANTIATE_TEST_SUITE_P(Values, SidePane,
                         testing::Values(PaneCase{-1, false, 0}, PaneCase{0, true, 0},
                                         PaneCase{1, true, 1}, PaneCase{2, false, 0}));

// Deletes a registry key with all its subkeys.
void DeleteKeyTree(HKEY parent, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
  // Index 0 is read each time because deleting a child moves the rest down; names are assumed to
  // fit 256 bytes.
  char child[256];
  while (RegEnumKeyA(key, 0, child, sizeof(child)) == ERROR_SUCCESS) DeleteKeyTree(key, child);
  RegCloseKey(key);
  // The key is closed and emptied of subkeys first, as RegDeleteKeyA removes only a key without
  // subkeys.
  RegDeleteKeyA(parent, name.c_str());
}

// While it lives, HKEY_LOCAL_MACHINE is a scratch key of the current user, so that a test can set
// machine values without touching the real ones; the scratch key goes with it.
class ScratchMachineKey {
 public:
  // Clears any scratch key left by an earlier run, creates it fresh and maps HKEY_LOCAL_MACHINE
  // onto it for this process. Tests assert Overridden before relying on it.
  ScratchMachineKey() {
    DeleteKeyTree(HKEY_CURRENT_USER, kScratch);
    RegCreateKeyExA(HKEY_CURRENT_USER, kScratch, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &root_,
                    nullptr);
    overridden_ = RegOverridePredefKey(HKEY_LOCAL_MACHINE, root_) == ERROR_SUCCESS;
  }
  ~ScratchMachineKey() {
    // The mapping is undone before the scratch tree is deleted, so machine reads do not point at a
    // removed key.
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegCloseKey(root_);
    DeleteKeyTree(HKEY_CURRENT_USER, kScratch);
  }
  bool Overridden() const { return overridden_; }
  // Sets the owner name of the Windows installation; null removes it.
  void SetOwner(const char* owner) const {
    // Creates the path under the scratch root on demand; the value's size counts the terminating
    // NUL.
    HKEY key = nullptr;
    RegCreateKeyExA(root_, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (owner)
      RegSetValueExA(key, "RegisteredOwner", 0, REG_SZ, reinterpret_cast<const BYTE*>(owner),
                     static_cast<DWORD>(std::strlen(owner) + 1));
    else
      RegDeleteValueA(key, "RegisteredOwner");
    RegCloseKey(key);
  }

 private:
  static constexpr char kScratch[] = "Software\\QuilloryTestMachine";
  HKEY root_ = nullptr;
  bool overridden_ = false;
};

// StartWith 1 opens the blank web page template, whose Author meta comes from the owner set in the
// scratch machine key.
TEST_F(Startup, BlankHtmlPageHoldsTheEmptyWebPageWithTheOwnerAsAuthor) {
  const ScratchMachineKey machine;
  ASSERT_TRUE(machine.Overridden());
  machine.SetOwner("Jane Q. Owner");
  Settings().WriteInteger("SETTINGS", "StartWith", 1);
  StartProgram();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  const std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "  <TITLE>Untitled</TITLE>\r\n  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n"
      "  <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n"
      "  <META name=\"Author\" CONTENT=\"Jane Q. Owner\">\r\n  <META name=\"KeyWords\" CONTENT=\"\">\r\n"
      "  <META name=\"Description\" CONTENT=\"\">\r\n</HEAD>\r\n"
      "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" alink=\"#FF0000\" "
      "vlink=\"#800080\">\r\n\r\n</BODY>\r\n</HTML>\r\n";
  EXPECT_EQ(Active()->Text(), expected);
  // The caret stands at the start of the empty line before </BODY>.
  EXPECT_EQ(Active()->SelStart(), static_cast<int>(expected.find("\r\n</BODY>")));
  EXPECT_EQ(Active()->SelLength(), 0);
  // The template is inserted without marking the document modified.
  EXPECT_FALSE(Active()->Modified());
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled1");
}

TEST_F(Startup, RegisteredOwnerIsCutTo51CharactersAndEmptyWhenTheRegistryHasNone) {
  const ScratchMachineKey machine;
  ASSERT_TRUE(machine.Overridden());
  StartProgram();
  // 52 bytes, filled with 'x', so a missing terminator or a longer copy would show in the
  // comparison.
  char owner[52];
  std::memset(owner, 'x', sizeof(owner));
  EXPECT_STREQ(form->GetRegisteredOwner(owner), "") << "no key at all";
  // Trace: a 60-character owner is cut to 51 characters plus the NUL, exactly filling the 52-byte
  // buffer.
  machine.SetOwner(std::string(60, 'n').c_str());
  EXPECT_EQ(std::string(form->GetRegisteredOwner(owner)), std::string(51, 'n'));
  machine.SetOwner(nullptr);
  std::memset(owner, 'x', sizeof(owner));
  EXPECT_STREQ(form->GetRegisteredOwner(owner), "") << "the key without the value";
}

// With SRBin set, the delete-file menu item and button both switch to image 28.
TEST_F(Startup, PermanentDeletionShowsItsOwnDeleteFileImage) {
  Settings().WriteBool("GENERAL", "SRBin", true);
  StartProgram();
  EXPECT_EQ(form->mnuDelf->ImageIndex, 28);
  EXPECT_EQ(form->btnDelf->ImageIndex(), 28);
}

// Menus built at run time: the hidden-main-menu popup holds one item, checked because MMenu is
// stored. The tab menu has 13 items, where only the first (empty caption) carries a shortcut,
// Ctrl+F6. The five HTML menus exist, and both Clear All items start disabled.
TEST_F(Startup, RunTimeMenusAreMadeWithTheirItems) {
  Settings().WriteBool("VIEW", "MMenu", true);
  StartProgram();
  ASSERT_NE(form->FormMenu, nullptr);
  ASSERT_EQ(form->FormMenu->Count(), 1);
  EXPECT_EQ(form->mnpHideMenu2, form->FormMenu->Items()->Items(0));
  EXPECT_EQ(form->mnpHideMenu2->Name, "mnpHideMenu2");
  EXPECT_EQ(form->mnpHideMenu2->Caption(), "&Hide Main Menu");
  EXPECT_TRUE(form->mnpHideMenu2->Checked()) << "it follows the stored hidden main menu";
  std::vector<std::string> captions;
  for (int i = 0; i < form->TabMenu->Count(); ++i)
    captions.push_back(form->TabMenu->Items()->Items(i)->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"", "-", "&Close", "Close All (&F)", "-", "&Save",
                                                "Save &As...", "Save Cop&y As...", "Save Al&l",
                                                "-", "&Move / Rename...", "-",
                                                "&Delete File..."}));
  EXPECT_EQ(form->TabMenu->Items()->Items(0)->GetShortCut(), ui::scCtrl | VK_F6);
  for (int i = 1; i < form->TabMenu->Count(); ++i)
    EXPECT_EQ(form->TabMenu->Items()->Items(i)->GetShortCut(), 0u) << i;
  for (auto* menu : {&form->HeadingsMenu, &form->FontPlusMenu, &form->CharsMenu, &form->ListsMenu,
                     &form->FormElementsMenu})
    EXPECT_NE(menu->get(), nullptr);
  EXPECT_FALSE(form->mnuClearAll->Enabled());
  EXPECT_FALSE(form->mnpClearAll->Enabled());
}

}  // namespace
