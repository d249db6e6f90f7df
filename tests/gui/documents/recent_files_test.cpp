/*
 * Drives the main window through its recent-files list by writing a list into the settings file
 * and starting the program, then using File > Recent Files entries, the submenu commands and the
 * Quick Open/Reload key F4, and checking list order, captions, open pages, prompts and toolbar
 * state. The fixture's StartWithRecent has to come first in each test, since SetUp does not start
 * the program and every other helper reaches into the started form. Every prompt is expected
 * before the action that shows it, and VerifyAllShown or the harness checks the answers given. The
 * parameterised suites run one test body over prompt answers, roads to a reload and hint modes.
 */
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::TypeText;

namespace {

class RecentFiles : public MainWindowTest {
 protected:
  // Only the folders are made here; the program is started later by StartWithRecent, once the test
  // has chosen the list it starts with.
  void SetUp() override { MakeFolders(); }

  // Starts the program with a recent list of `count` entries that begins with `entries`, as an
  // earlier run leaves it in the settings file.
  void StartWithRecent(int count, const std::vector<std::string>& entries) {
    // Written before StartProgram, so the started program finds them as if an earlier run had left
    // them.
    ui::IniFile ini = Settings();
    ini.WriteInteger("GENERAL", "MRUCOUNT", count);
    // Keys count from 1 while entries counts from 0: {a, b} becomes MRU 1 = a and MRU 2 = b. Slots
    // past entries.size() up to count are not written, and the tests see them as empty strings in
    // List(), as in {a, "", ""} for a count of 3.
    for (size_t i = 0; i < entries.size(); ++i)
      ini.WriteString("MRU", std::to_string(i + 1), entries[i]);
    StartProgram();
  }

  // Holds one item per slot of MRUCOUNT, with unused slots as empty strings, so its length stays
  // at the count even after entries are removed.
  std::vector<std::string> List() const { return form->MruList->Items(); }

  // Opens File > Recent Files as the user does, which rebuilds the submenu.
  void OpenRecentMenu() {
    // File is clicked before Recent Files because the File click is what decides whether the
    // Recent Files item is visible at all.
    form->File1->Click();
    form->mnuReOpen->Click();
  }
  // Clicks the recent item of entry `index` in the freshly opened submenu.
  void ClickEntry(int index) {
    OpenRecentMenu();
    // The index is the entry's place in the list, 0 for the newest. ASSERT_TRUE in this void
    // helper returns only from the helper, so on a hidden item the calling test goes on and fails
    // at its later checks.
    ui::MenuItem* item = form->mru[static_cast<size_t>(index)];
    ASSERT_TRUE(item->Visible());
    // Sending the item's command id to the form takes the same path as a user's menu choice; Pump
    // then lets the opening, and any prompt it shows, finish before the test checks.
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // Joins the name straight to Path(), which therefore ends in a separator; no file is written, so
  // the path names a file that does not exist.
  std::string Missing(const std::string& name) const { return docs->Path() + name; }
  // EM_GETFIRSTVISIBLELINE gives the zero-based index of the topmost line shown in the rich edit
  // control.
  int FirstVisibleLine(TmyR* editor) const {
    return static_cast<int>(SendMessageA(editor->Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
  }
};

// Trace: the list {a, b, c} with entry 2 clicked opens c and puts it first, shifting the rest down
// to {c, a, b}; opening d then adds it at the front and, with a count of 3, drops b from the end.
TEST_F(RecentFiles, ReopeningAnEntryPutsItFirstAndANewFileDropsTheOldest) {
  const std::string a = docs->Write("a.txt", "A"), b = docs->Write("b.txt", "B"),
                    c = docs->Write("c.txt", "C"), d = docs->Write("d.txt", "D");
  StartWithRecent(3, {a, b, c});
  ClickEntry(2);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active()->FileName, c);
  EXPECT_EQ(Active()->Lines()[0], "C");
  EXPECT_EQ(List(), (std::vector<std::string>{c, a, b}));
  form->OpenFile(d, true);
  EXPECT_EQ(List(), (std::vector<std::string>{d, c, a}));
}

// Sixteen entries with a count of 20: indexes 0 to 8 get &1 to &9, 9 to 14 get &A to &F, 15 gets
// &G, and mru[16] stays hidden because no seventeenth entry exists. Backslashes in the stored
// paths are shown as slashes.
TEST_F(RecentFiles, CaptionsCountOneToNineThenAToFThenGToKWithSlashesOrNamesOnly) {
  std::vector<std::string> entries;
  for (int i = 1; i <= 16; ++i) entries.push_back("C:\\web\\page" + std::to_string(i) + ".htm");
  StartWithRecent(20, entries);
  OpenRecentMenu();
  EXPECT_EQ(form->mru[0]->Caption(), "&1  C:/web/page1.htm");
  EXPECT_EQ(form->mru[8]->Caption(), "&9  C:/web/page9.htm");
  EXPECT_EQ(form->mru[9]->Caption(), "&A  C:/web/page10.htm");
  EXPECT_EQ(form->mru[14]->Caption(), "&F  C:/web/page15.htm");
  EXPECT_EQ(form->mru[15]->Caption(), "&G  C:/web/page16.htm");
  EXPECT_EQ(form->mru[9]->ImageIndex, 33);
  EXPECT_FALSE(form->mru[16]->Visible());
  EXPECT_TRUE(form->mruSep->Visible());
  EXPECT_TRUE(form->mnuOpenAll->Visible());
  EXPECT_FALSE(form->mnuRFl->Visible()) << "no document is open";
  // Name Only, clicked in the submenu, shows the names at the next opening.
  form->mnuNameOnly->Click();
  // Captions are built when the submenu opens, so it has to be opened again before the new mode
  // shows.
  OpenRecentMenu();
  EXPECT_EQ(form->mru[9]->Caption(), "&A  page10.htm");
  EXPECT_EQ(form->mru[15]->Caption(), "&G  page16.htm");
}

TEST_F(RecentFiles, ShortNameShowsTheShortFormAndWithNameOnlyItsNameAlone) {
  // A folder and file with spaces in their names make Windows give a short form that differs from
  // the long path; ASSERT_NE stops the test on a volume where it does not.
  CreateDirectoryA((docs->Path() + "long folder name").c_str(), nullptr);
  const std::string entry = docs->Write("long folder name\\a long page name.htm", "x");
  char buffer[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA(entry.c_str(), buffer, MAX_PATH), 0u);
  const std::string shortForm = buffer;
  ASSERT_NE(shortForm, entry);
  StartWithRecent(3, {entry});
  form->mnuShortPathName->Click();
  OpenRecentMenu();
  // The caption shows slashes, so the expected text is converted the same way; the name-only check
  // below uses the part after the last backslash.
  std::string slashed = shortForm;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  EXPECT_EQ(form->mru[0]->Caption(), "&1  " + slashed);
  form->mnuNameOnly->Click();
  OpenRecentMenu();
  EXPECT_EQ(form->mru[0]->Caption(), "&1  " + shortForm.substr(shortForm.rfind('\\') + 1));
}

TEST_F(RecentFiles, ABinaryEntryAsksFirstAndNoOpensNothing) {
  // The five bytes include a zero at index 2, which is what makes the recent-files road ask before
  // opening; the first click is answered No and the second Yes.
  const std::string data = docs->Write("data.bin", std::string("ab\0cd", 5));
  StartWithRecent(3, {data});
  prompts->ExpectMessage("The file : \"" + data +
                             "\" possibily is a binary file which Quillory cannot handle "
                             "properly.\n\nOpen it anyway? (Not recommended)",
                         "MRU File - Quillory", IDNO);
  ClickEntry(0);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  prompts->ExpectMessage("The file : \"" + data +
                             "\" possibily is a binary file which Quillory cannot handle "
                             "properly.\n\nOpen it anyway? (Not recommended)",
                         "MRU File - Quillory", IDYES);
  ClickEntry(0);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  // The Yes answer opens the file marked as binary, and the status bar's panel 7 reports it.
  EXPECT_TRUE(Active()->IsBinary);
  EXPECT_EQ(form->StatusBar1->PanelText(7), "BIN");
}

TEST_F(RecentFiles, AnEmptyListHidesTheSubmenuAndItsCommands) {
  // A count of 5 with no entries leaves every slot empty, so the Recent Files item starts hidden.
  StartWithRecent(5, {});
  form->File1->Click();
  EXPECT_FALSE(form->mnuReOpen->Visible());
  form->InsertMruEntry(docs->Write("a.txt", "A"));
  form->File1->Click();
  EXPECT_TRUE(form->mnuReOpen->Visible());
  EXPECT_EQ(form->mnuReOpen->ImageIndex, 40);
  form->mnuReOpen->Click();
  EXPECT_TRUE(form->mru[0]->Visible());
  // Only one entry was added, so only the first recent item is shown.
  EXPECT_FALSE(form->mru[1]->Visible());
  for (ui::MenuItem* item : {form->mnuRefreshList, form->mnuNameOnly, form->mnuRemoveAll,
                             form->mnuOpenAll})
    EXPECT_TRUE(item->Visible()) << item->Name;
  form->mnuRemoveAll->Click();
  // Remove All empties every slot but keeps all five, and the next File click hides the submenu
  // again.
  EXPECT_EQ(List(), std::vector<std::string>(5));
  form->File1->Click();
  EXPECT_FALSE(form->mnuReOpen->Visible());
}

TEST_F(RecentFiles, RemoveCurrentTakesOutTheCurrentFilesEntryAtTheSecondPlace) {
  StartWithRecent(4, {});
  // Opening a and then b leaves b first and a second in the list.
  TmyR* a = OpenNew("a.txt", "A");
  const std::string b = docs->Write("b.txt", "B");
  form->OpenFile(b, true);
  form->pc1->SetActivePageIndex(0);
  // The change handler is called by hand after the index is set, so the form treats a as the
  // current document.
  form->pc1Change(form->pc1);
  ASSERT_EQ(List()[1], a->FileName);
  OpenRecentMenu();
  ASSERT_TRUE(form->mnuRFl->Visible());
  form->mnuRFl->Click();
  // Only a's entry goes; b moves nowhere and the freed slots read as empty strings.
  EXPECT_EQ(List(), (std::vector<std::string>{b, "", "", ""}));
}

TEST_F(RecentFiles, RefreshListEmptiesAMissingSecondEntryAndMovesTheThirdUp) {
  const std::string a = docs->Write("a.txt", "A"), c = docs->Write("c.txt", "C");
  // Trace: {a, missing b, c} refreshes to {a, c, ""}: the missing entry is emptied and c moves up
  // one place.
  StartWithRecent(3, {a, Missing("b.txt"), c});
  OpenRecentMenu();
  form->mnuRefreshList->Click();
  EXPECT_EQ(List(), (std::vector<std::string>{a, c, ""}));
  EXPECT_FALSE(form->mruSep->Visible());
}

TEST_F(RecentFiles, AMissingEntryIsReportedOnceAndRemoved) {
  const std::string a = docs->Write("a.txt", "A");
  StartWithRecent(3, {Missing("gone.txt"), a});
  // Expected once only, so a second report would be an unexpected prompt.
  prompts->ExpectMessage("Could not open the file :\n\n\"" + Missing("gone.txt") + "\"",
                         "Recent Files - Quillory", IDOK);
  ClickEntry(0);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(List(), (std::vector<std::string>{a, "", ""}));
  // After the missing entry is removed, a is the newest entry, so Quick Open stays available.
  EXPECT_TRUE(form->btnReload->Enabled());
}

TEST_F(RecentFiles, AnEntryThatCannotBeReadIntoTheBlankPageIsReportedRemovedAndThePageStaysBlank) {
  const std::string a = docs->Write("a.txt", "A"), b = docs->Write("b.txt", "B");
  StartWithRecent(3, {a, b});
  form->mnuNewClick(form);
  const std::string blankCaption = form->pc1->ActivePage()->Caption();
  // The lock makes b unreadable, so the recent entry fails to load into the blank page from
  // mnuNewClick. This road's message has no space before the colon.
  LockedFile lock(b);
  ASSERT_TRUE(lock.Locked());
  prompts->ExpectMessage("Could not open the file:\n\n\"" + b + "\"", "Recent Files - Quillory",
                         IDOK);
  ClickEntry(1);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->FileName.empty());
  EXPECT_EQ(Active()->TextLength(), 0);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), blankCaption);
  EXPECT_EQ(List(), (std::vector<std::string>{a, "", ""}));
}

TEST_F(RecentFiles, AModifiedOpenEntrySavedWithABackupIsReloadedAndMovesFirst) {
  StartWithRecent(3, {});
  // a is opened before b, so after b opens the list holds b, a and entry 1 is a.
  TmyR* a = OpenNew("a.txt", "disk");
  OpenNew("b.txt", "B");
  form->OptionFlags.BackupBeforeSave = 1;
  form->pc1->SetActivePageIndex(0);
  form->pc1Change(form->pc1);
  a->SetFocus();
  // Typed at the start of a, turning "disk" into "my disk" on screen only.
  TypeText("my ");
  ASSERT_TRUE(a->Modified());
  prompts->ExpectMessage("Save changes before reloading it ?", "Recent Files - Quillory", IDYES);
  prompts->ExpectMessage("A backup has been created as :\n\n\"" + docs->Path() + "a.bak\".",
                         "Save and Reload(MRU) - Quillory", IDOK);
  // Page 1 is made active so the test can show that reloading a switches back to a's page 0.
  form->pc1->SetActivePageIndex(1);
  ClickEntry(1);
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
  EXPECT_EQ(ReadFile(a->FileName), "my disk");
  // With the backup option on, the Yes answer saves "my disk" to a.txt and first keeps the old
  // "disk" as a.bak.
  EXPECT_EQ(ReadFile(docs->Path() + "a.bak"), "disk");
  EXPECT_EQ(a->Lines()[0], "my disk");
  EXPECT_FALSE(a->Modified());
  EXPECT_FALSE(form->btnSave->Enabled());
  EXPECT_EQ(List()[0], a->FileName);
}

TEST_F(RecentFiles, AModifiedOpenEntryAnsweredNoIsReadAgainInPlaceAndKeepsItsPlace) {
  StartWithRecent(3, {});
  TmyR* a = OpenNew("a.txt", "disk text");
  OpenNew("b.txt", "B");
  form->pc1->SetActivePageIndex(0);
  form->pc1Change(form->pc1);
  a->SetFocus();
  // Typing XY after "disk" leaves the caret at 4 + 2 = 6; answered No, the file is read again and
  // the caret keeps offset 6 although the typed text is gone.
  a->Select(4, 4);
  TypeText("XY");
  const std::vector<std::string> before = List();
  prompts->ExpectMessage("Save changes before reloading it ?", "Recent Files - Quillory", IDNO);
  ClickEntry(1);
  EXPECT_EQ(a->Lines()[0], "disk text");
  EXPECT_EQ(ReadFile(a->FileName), "disk text");
  EXPECT_EQ(a->SelStart(), 6) << "the caret stays where it was";
  EXPECT_FALSE(a->Modified());
  EXPECT_EQ(List(), before);
}

TEST_F(RecentFiles, CancelOnAModifiedOpenEntryChangesNothing) {
  StartWithRecent(3, {});
  TmyR* a = OpenNew("a.txt", "disk");
  OpenNew("b.txt", "B");
  form->pc1->SetActivePageIndex(0);
  form->pc1Change(form->pc1);
  a->SetFocus();
  TypeText("edit ");
  const std::vector<std::string> before = List();
  // Cancel leaves the typed "edit " in place, the document modified and the list unchanged.
  prompts->ExpectMessage("Save changes before reloading it ?", "Recent Files - Quillory",
                         IDCANCEL);
  ClickEntry(1);
  EXPECT_EQ(a->Lines()[0], "edit disk");
  EXPECT_TRUE(a->Modified());
  EXPECT_EQ(List(), before);
}

TEST_F(RecentFiles, OpenAllListedOpensEveryEntryInListOrderAndKeepsTheList) {
  const std::string a = docs->Write("a.txt", "A"), b = docs->Write("b.txt", "B"),
                    c = docs->Write("c.txt", "C");
  // A count of 5 with four entries, the second missing: the missing one is reported through
  // ExpectOpenFailure and the others open in list order.
  StartWithRecent(5, {a, Missing("gone.txt"), b, c});
  form->mnuNewClick(form);
  const std::vector<std::string> before = List();
  prompts->ExpectOpenFailure(Missing("gone.txt"));
  OpenRecentMenu();
  form->mnuOpenAll->Click();
  ASSERT_EQ(form->pc1->PageCount(), 3);
  EXPECT_EQ(form->EditorOfPage(0)->FileName, a) << "the blank start page takes the first file";
  EXPECT_EQ(form->EditorOfPage(1)->FileName, b);
  EXPECT_EQ(form->EditorOfPage(2)->FileName, c);
  // Opening all entries, including the failed one, leaves the list as it was.
  EXPECT_EQ(List(), before);
}

struct QuickOpenCase {
  const char* name;
  // The answer returned to the Quick Open prompt; opensSecond says whether the present file is
  // then expected to be open.
  int answer;
  bool opensSecond;
};

class QuickOpenOverAMissingEntry : public RecentFiles,
                                   public testing::WithParamInterface<QuickOpenCase> {};

TEST_P(QuickOpenOverAMissingEntry, OffersTheNextEntryAndRemovesTheMissingOneEitherWay) {
  const std::string present = docs->Write("present.txt", "here");
  const std::string gone = Missing("gone.txt");
  StartWithRecent(3, {gone, present});
  prompts->ExpectMessage("Could not open the file :\n\n\"" + gone +
                             "\"\n\nThe next one in order is\n\n\"" + present +
                             "\".\n\nOpen it instead?",
                         "Quick Open - Quillory", GetParam().answer);
  // With no document open, F4 tries the newest entry, finds it missing and offers the next one.
  PressKey(VK_F4);
  // Either answer removes the missing entry, so the present file moves first.
  EXPECT_EQ(List(), (std::vector<std::string>{present, "", ""}));
  if (GetParam().opensSecond) {
    ASSERT_EQ(form->pc1->PageCount(), 1);
    EXPECT_EQ(Active()->FileName, present);
  } else {
    EXPECT_EQ(form->pc1->PageCount(), 0);
    EXPECT_TRUE(form->btnReload->Enabled()) << "the present file is now the newest";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuickOpenOverAMissingEntry,
                         testing::Values(QuickOpenCase{"Yes", IDYES, true},
                                         QuickOpenCase{"No", IDNO, false}),
                         CaseName<QuickOpenCase>);

TEST_F(RecentFiles, QuickOpenOverTheOnlyEntryReportsItAndIsThenUnavailable) {
  const std::string gone = Missing("gone.txt");
  StartWithRecent(3, {gone});
  ASSERT_TRUE(form->btnReload->Enabled());
  // With no next entry the message ends at the path and a line break, and offers nothing.
  prompts->ExpectMessage("Could not open the file :\n\n\"" + gone + "\"\n", "Quick Open - Quillory",
                         IDOK);
  PressKey(VK_F4);
  EXPECT_EQ(List(), (std::vector<std::string>{"", "", ""}));
  // Once the list is empty, Quick Open is off on both the toolbar and the menu.
  EXPECT_FALSE(form->btnReload->Enabled());
  EXPECT_FALSE(form->mnuReload->Enabled());
}

TEST_F(RecentFiles, ReloadReadsTheFileAgainKeepingCaretAndFirstVisibleLine) {
  StartWithRecent(3, {});
  std::string text, changed;
  for (int i = 0; i < 400; ++i) {
    text += "line " + std::to_string(i) + "\r\n";
    changed += "LINE " + std::to_string(i) + "\r\n";
  }
  TmyR* editor = OpenNew("long.txt", text);
  // One document is open, so F4 reloads it instead of opening the newest entry.
  ASSERT_TRUE(form->InReloadMode());
  // Scrolled down by the scroll bar's arrow, as the user does.
  for (int i = 0; i < 125; ++i) SendMessageA(editor->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
  Pump();
  const int firstLine = FirstVisibleLine(editor);
  ASSERT_GT(firstLine, 100);
  // A caret on a line in view, so that placing it scrolls nothing.
  const int caret = editor->LineIndex(firstLine + 10) + 2;
  editor->Select(caret, caret);
  Pump();
  ASSERT_EQ(FirstVisibleLine(editor), firstLine);
  // Every line is rewritten in capitals, so the check of line firstLine + 10 proves the file was
  // read again.
  docs->Write("long.txt", changed);
  PressKey(VK_F4);
  EXPECT_EQ(editor->Lines()[firstLine + 10], "LINE " + std::to_string(firstLine + 10));
  EXPECT_EQ(editor->SelStart(), caret);
  EXPECT_EQ(FirstVisibleLine(editor), firstLine);
  EXPECT_FALSE(editor->Modified());
}

enum class ReloadRoad { QuickOpen, RecentEntry };

struct FailedReloadCase {
  const char* name;
  ReloadRoad road;
  const char* message;
  const char* title;
};

class FailedReload : public RecentFiles, public testing::WithParamInterface<FailedReloadCase> {};

TEST_P(FailedReload, IsReportedAndLeavesTheTextCursorDrawingAndEventsAsTheyWere) {
  StartWithRecent(3, {});
  TmyR* editor = OpenNew("a.txt", "kept text");
  // The event mask is recorded before the failed reload and must be nonzero for the later
  // comparison to mean anything.
  const DWORD mask = static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0));
  ASSERT_NE(mask, 0u);
  LockedFile lock(editor->FileName);
  ASSERT_TRUE(lock.Locked());
  prompts->ExpectMessage(std::string(GetParam().message) + "\n\n\"" + editor->FileName + "\"",
                         GetParam().title, IDOK);
  // The editor's file is also the newest entry, so both roads try to reread the same locked file.
  if (GetParam().road == ReloadRoad::QuickOpen) PressKey(VK_F4);
  else ClickEntry(0);
  EXPECT_EQ(editor->Lines()[0], "kept text");
  EXPECT_EQ(static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0)), mask);
  // Switching drawing off takes WS_VISIBLE away; switching it on gives it back.
  EXPECT_TRUE(GetWindowLongA(editor->Handle(), GWL_STYLE) & WS_VISIBLE);
  // The wait cursor that a reload may set must be back to the default.
  EXPECT_EQ(ui::TheScreen().Cursor(), ui::crDefault);
  // The events are back: typing marks the document modified and enables Save.
  editor->SetFocus();
  TypeText("z");
  EXPECT_TRUE(form->btnSave->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FailedReload,
    testing::Values(FailedReloadCase{"QuickOpen", ReloadRoad::QuickOpen,
                                     "Could not open the file :", "Quick Open - Quillory"},
                    FailedReloadCase{"RecentEntry", ReloadRoad::RecentEntry,
                                     "Could not open the file:", "Recent Files - Quillory"}),
    CaseName<FailedReloadCase>);

struct HintCase {
  const char* name;
  // openDocument, newestEntry and fullPath choose whether a document is open, whether the list has
  // an entry and whether Full Path on Title Bar is checked.
  bool openDocument;
  bool newestEntry;
  bool fullPath;
  const char* hint;  // "%s" stands for the docs folder with slashes
};

class QuickOpenHint : public RecentFiles, public testing::WithParamInterface<HintCase> {};

TEST_P(QuickOpenHint, FollowsTheModeTheNewestEntryAndFullPathOnTitleBar) {
  StartWithRecent(3, {});
  const HintCase& c = GetParam();
  if (c.newestEntry) form->InsertMruEntry(docs->Write("new.htm", "x"));
  if (c.openDocument) OpenNew("open.txt", "x");
  form->mnuFp->SetChecked(c.fullPath);
  RECT r{};
  // TB_GETRECT gives the button's rectangle in toolbar coordinates; the mouse move at its centre
  // makes the toolbar take that button's hint.
  SendMessageA(form->ToolBar1->Handle(), TB_GETRECT, form->btnReload->Id(),
               reinterpret_cast<LPARAM>(&r));
  SendMessageA(form->ToolBar1->Handle(), WM_MOUSEMOVE, 0,
               MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  std::string folder = docs->Path();
  for (char& ch : folder)
    if (ch == '\\') ch = '/';
  std::string expected = c.hint;
  // Trace: "%snew.htm" becomes the docs folder in slash form followed by new.htm; hints without
  // "%s" are left as they are.
  if (const size_t at = expected.find("%s"); at != std::string::npos)
    expected.replace(at, 2, folder);
  EXPECT_EQ(form->btnReload->Hint, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QuickOpenHint,
    testing::Values(
        HintCase{"EmptyList", false, false, true,
                 "Quick Open (F4) - [Unavailable]|Recent file list is empty"},
        HintCase{"FullPath", false, true, true,
                 "Quick Open (F4) - [%snew.htm]|Open the most recently accessed file"},
        HintCase{"NameOnly", false, true, false,
                 "Quick Open (F4) - [new.htm]|Open the most recently accessed file"},
        HintCase{"Reload", true, true, true, "(Reload (F4)|Reload current file"}),
    CaseName<HintCase>);

}  // namespace
