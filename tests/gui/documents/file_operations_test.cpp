/*
 * Exercises the file operations beyond plain saving: deleting through the shell, move/rename,
 * saving a copy, jumping between a source file and its header, inserting a file into the text, the
 * tab strip's menu, and long-path expansion. SetUp makes only the folders, and each test starts
 * the program itself with Start, or with StartWith when a setting must be written first.
 * Questions, shell deletes and file dialogs are queued on prompts before a command runs, and the
 * helpers record what the program passed to them. TrashFiles finds the Recycle Bin's folder under
 * Wine so that a trashed file can be read back; tests that need it skip when there is none.
 */
#include <richedit.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "ui/shell_delete.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::TypeText;
using testing_support::kCtrl;

namespace {

// The RTF save warning. Tests answer No to it to make a requested save not happen.
constexpr char kRtfWarning[] =
    "Warning!\n\nSome important attributes of the current RTF file may not be saved.(irrevocable)"
    "\n\nSave anyway?";
// The question asked before a move when the document holds unsaved edits.
constexpr char kMoveQuestion[] = "Save changes bofore moving/renaming?";
constexpr char kMoveTitle[] = "Move/Rename - Quillory";
constexpr char kSourceHeaderTitle[] = "Open Source/Header - Quillory";
constexpr char kInsertTitle[] = "Insert File - Quillory";
// A small RTF document with a font table. In the editor it reads Hello, a line break, World, which
// is why the insert case expects "Hello\r\nWorld".
constexpr char kSimpleRtf[] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello\\par World}";

// The trash folder of the Recycle Bin, as a Windows path: $XDG_DATA_HOME/Trash/files, which
// scripts/wine-run makes for each run. Empty when the run has none of its own.
std::string TrashFiles() {
  char unix[MAX_PATH] = {};
  // Without XDG_DATA_HOME the run has no trash of its own, and the empty result makes callers
  // skip.
  if (!GetEnvironmentVariableA("XDG_DATA_HOME", unix, MAX_PATH)) return {};
  using Convert = WCHAR*(CDECL*)(const char*);
  // wine_get_dos_file_name exists only in Wine's kernel32, so it is looked up by name at run time
  // and the function returns empty on a system without it.
  auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  if (!convert) return {};
  // The converted path comes back as a wide string allocated on the process heap, which is freed
  // with HeapFree once it has been converted to ANSI.
  WCHAR* dos = convert(unix);
  if (!dos) return {};
  char path[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, dos, -1, path, MAX_PATH, nullptr, nullptr);
  HeapFree(GetProcessHeap(), 0, dos);
  std::string folder = path;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "Trash\\files\\";
}

// Reads the whole text as the editor holds it; the tests below compare it with what was loaded or
// inserted.
std::string AllText(TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }

// The window title of a document: its path with forward slashes.
std::string TitleOf(std::string path) {
  // For example C:\docs\a.txt gives a caption ending in [C:/docs/a.txt].
  for (char& c : path)
    if (c == '\\') c = '/';
  return "Quillory - [" + path + "]";
}

// Unlike the plain window fixture, this one starts the program inside each test.
class FileOperations : public MainWindowTest {
 protected:
  // No program runs after SetUp, so each test must call Start or StartWith before it touches form.
  void SetUp() override { MakeFolders(); }
  void Start() { StartProgram(); }
  void StartWith(const char* section, const char* key, const std::string& value) {
    // The setting is written before StartProgram so that the program reads it at startup.
    Settings().WriteString(section, key, value);
    StartProgram();
  }
  // Where a file of this name lands in the trash.
  std::string Trashed(const std::string& name) const { return TrashFiles() + name; }
  void Command(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // The shell's question, answered; `toRecycleBin` receives what the program asked for.
  void ExpectDeleteQuestion(const std::string& path, int answer, bool* toRecycleBin) {
    // Checks the caption and path that the program gave the shell delete, records whether the
    // Recycle Bin was asked for, and returns the scripted answer as the shell's result.
    prompts->Expect(ui::PromptKind::ShellDelete, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* operation = static_cast<ui::ShellFileDelete*>(request.dialog);
      EXPECT_EQ(request.caption, "Confirm file deletion");
      EXPECT_EQ(operation->Path(), path);
      *toRecycleBin = operation->ToRecycleBin();
      return answer;
    });
  }
  void ExpectSaveDialog(const std::string& chosen, ui::FileDialog* seen = nullptr) {
    // An empty path scripts a cancelled dialog, one that returns no file.
    prompts->ExpectFileDialog(ui::PromptKind::SaveFile,
                              chosen.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{chosen},
                              seen);
  }
  void ExpectOpenDialog(const std::string& chosen, ui::FileDialog* seen = nullptr) {
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {chosen}, seen);
  }
  std::string Panel(int index) const { return form->StatusBar1->PanelText(index); }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (int i = 0; i < form->pc1->PageCount(); ++i)
      captions.push_back(form->pc1->Pages(i)->Caption());
    return captions;
  }
  // A right click on the tab of page `index`, as the mouse gives it.
  void RightClickTab(int index) {
    RECT r{};
    // TCM_GETITEMRECT gives the tab's rectangle in the tab control's client coordinates, the same
    // coordinates WM_RBUTTONDOWN takes, so the click lands at the tab's centre.
    SendMessageA(form->pc1->Handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    SendMessageA(form->pc1->Handle(), WM_RBUTTONDOWN, MK_RBUTTON,
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    Pump();
  }
  // Tests use fixed positions in the tab menu; the command test below shows 5 saving, 7 saving a
  // copy, 10 moving and 12 deleting.
  ui::MenuItem* TabItem(int index) const { return form->TabMenu->Items()->Items(index); }
};

// --- Delete File ---

TEST_F(FileOperations, DeleteFileSendsAModifiedDocumentToTheTrashAndClosesItUnasked) {
  // The test skips rather than fails, because without its own trash the deleted file could not be
  // read back.
  if (TrashFiles().empty()) GTEST_SKIP() << "no trash of this run's own (scripts/wine-run makes one)";
  Start();
  TmyR* first = OpenNew("first.txt", "first");
  TmyR* doomed = OpenNew("doomed.txt", "doomed text");
  ASSERT_NE(first, doomed);
  TypeText("x");
  ASSERT_TRUE(doomed->Modified());
  const std::string path = doomed->FileName;
  bool toRecycleBin = false;
  ExpectDeleteQuestion(path, IDYES, &toRecycleBin);
  // Ctrl+D on the active, modified document shows the shell's question only; no save question
  // comes before it.
  PressKey('D', kCtrl);
  EXPECT_TRUE(toRecycleBin);
  EXPECT_FALSE(testing_support::FileExists(path));
  // The trash holds the file as it was on disk, without the typed x.
  EXPECT_EQ(ReadFile(Trashed("doomed.txt")), "doomed text");
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active(), first);
  // The deleted path is also dropped from the recent list.
  EXPECT_EQ(form->FindMruEntry(path), -1);
  // The panels show the document that is left.
  EXPECT_EQ(Panel(8), "5 Byte(s)");
  EXPECT_EQ(Panel(9), "1");
  EXPECT_EQ(form->Caption(), TitleOf(first->FileName));
}

TEST_F(FileOperations, DeleteFileWithSkipRecycleBinOrShiftDeletesForGood) {
  // SRBin set to 1 in GENERAL at startup makes the delete skip the Recycle Bin without Shift.
  StartWith("GENERAL", "SRBin", "1");
  OpenNew("a.txt", "a");
  bool toRecycleBin = true;
  ExpectDeleteQuestion(Active()->FileName, IDYES, &toRecycleBin);
  form->btnDelf->Click();
  EXPECT_FALSE(toRecycleBin);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_FALSE(testing_support::FileExists(Trashed("a.txt")));
  EXPECT_EQ(Panel(9), "0");

  // With the option off, holding Shift is what makes the delete permanent.
  form->OptionFlags.DeletePermanently = false;
  OpenNew("b.txt", "b");
  const std::string b = Active()->FileName;
  ExpectDeleteQuestion(b, IDYES, &toRecycleBin);
  BYTE state[256] = {};
  GetKeyboardState(state);
  // Shift is marked down in the thread's keyboard state while the command runs, and cleared
  // afterwards so that later steps do not see it held.
  state[VK_SHIFT] = 0x80;
  SetKeyboardState(state);
  Command(form->mnuDelf);
  state[VK_SHIFT] = 0;
  SetKeyboardState(state);
  EXPECT_FALSE(toRecycleBin);
  EXPECT_FALSE(testing_support::FileExists(b));
  EXPECT_FALSE(testing_support::FileExists(Trashed("b.txt")));
}

// No to the shell's question leaves everything as it was: the file, the page with its unsaved
// edit, and the recent entry at 0.
TEST_F(FileOperations, DeleteFileAnsweredNoKeepsTheFileAndTheDocument) {
  Start();
  OpenNew("keep.txt", "keep");
  TypeText("y");
  const std::string path = Active()->FileName;
  bool toRecycleBin = false;
  ExpectDeleteQuestion(path, IDNO, &toRecycleBin);
  Command(form->mnuDelf);
  EXPECT_EQ(ReadFile(path), "keep");
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_TRUE(Active()->Modified());
  EXPECT_EQ(form->FindMruEntry(path), 0);
}

// --- Move / Rename ---

TEST_F(FileOperations, MoveOntoAnExistingFileReplacesItInOneStepAndKeepsTheTabIcon) {
  Start();
  const std::string target = docs->Write("target.htm", "old target");
  OpenNew("source.txt", "source");
  const std::string old = Active()->FileName;
  // The .txt page's icon index, to compare with after the move onto an .htm name.
  ASSERT_EQ(form->pc1->ActivePage()->ImageIndex(), 5);
  ui::FileDialog seen(true);
  ExpectSaveDialog(target, &seen);
  // Ctrl+M shows the Move/Rename dialog, which suggests the full path without extension. Choosing
  // an existing file replaces it, and the source disappears.
  PressKey('M', kCtrl);
  EXPECT_EQ(seen.Title, "Move/Rename");
  EXPECT_EQ(seen.FileName, docs->Path() + "source");
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(seen.FilterIndex, 1);
  EXPECT_EQ(ReadFile(target), "source");
  EXPECT_FALSE(testing_support::FileExists(old));
  EXPECT_EQ(Active()->FileName, target);
  EXPECT_EQ(Captions(), std::vector<std::string>{"target.htm"});
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 5) << "the icon stays when a file is replaced";
  // Only the new path stays in the recent list.
  EXPECT_EQ(form->FindMruEntry(target), 0);
  EXPECT_EQ(form->FindMruEntry(old), -1);
}

// An upper-case .HTM name still counts as HTML, so the page gets icon 33, the index a Save As to
// an .html name gives.
TEST_F(FileOperations, MoveToAnUpperCaseHtmlNameShowsTheHtmlIcon) {
  Start();
  OpenNew("page.txt", "<p>");
  ExpectSaveDialog(docs->Path() + "PAGE.HTM");
  Command(form->mnuMRF);
  EXPECT_EQ(Active()->FileName, docs->Path() + "PAGE.HTM");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 33);
  EXPECT_EQ(form->Caption(), TitleOf(docs->Path() + "PAGE.HTM"));
}

TEST_F(FileOperations, MoveOfALockedFileFailsAndLeavesTheTargetAsItWas) {
  Start();
  const std::string target = docs->Write("target.txt", "target");
  OpenNew("locked.txt", "locked");
  const std::string old = Active()->FileName;
  // The lock keeps the source open, so the move fails. The failure message comes up, and the
  // target's contents and the document's path both stay.
  LockedFile lock(old);
  ASSERT_TRUE(lock.Locked());
  ExpectSaveDialog(target);
  prompts->ExpectMessage("Failed moving(renaming) the file.\n\nResult : File Not Moved or Renamed.",
                         kMoveTitle, IDOK);
  Command(form->mnuMRF);
  EXPECT_EQ(ReadFile(target), "target");
  EXPECT_EQ(Active()->FileName, old);
}

TEST_F(FileOperations, MoveOntoAReadOnlyFileFailsAndLeavesBothFiles) {
  Start();
  const std::string target = docs->Write("target.txt", "target");
  // A read-only target makes the move fail as well, and it stays marked read-only.
  testing_support::ReadOnlyFile mark(target);
  OpenNew("moving.txt", "moving");
  const std::string old = Active()->FileName;
  ExpectSaveDialog(target);
  prompts->ExpectMessage("Failed moving(renaming) the file.\n\nResult : File Not Moved or Renamed.",
                         kMoveTitle, IDOK);
  Command(form->mnuMRF);
  EXPECT_EQ(ReadFile(target), "target");
  EXPECT_TRUE(mark.Marked());
  EXPECT_EQ(ReadFile(old), "moving");
  EXPECT_EQ(Active()->FileName, old);
}

// Yes to the save question writes the edit (z typed at offset 0 gives "zsame"); a move onto the
// same path then changes nothing.
TEST_F(FileOperations, MoveOntoItselfChangesNothing) {
  Start();
  OpenNew("same.txt", "same");
  TypeText("z");
  const std::string path = Active()->FileName;
  prompts->ExpectMessage(kMoveQuestion, kMoveTitle, IDYES);
  ExpectSaveDialog(path);
  Command(form->mnuMRF);
  EXPECT_EQ(ReadFile(path), "zsame");
  EXPECT_EQ(Active()->FileName, path);
  EXPECT_FALSE(Active()->Modified());
}

// The Yes to saving leads to the RTF warning, and No there stops the save. The move still goes
// ahead with the unedited file, and the document keeps its edits, its modified state and an
// enabled Save.
TEST_F(FileOperations, MoveAfterAYesWhoseSaveDidNotHappenKeepsTheEditsModified) {
  Start();
  TmyR* editor = OpenNew("doc.rtf", kSimpleRtf);
  TypeText("edit ");
  const std::string moved = docs->Path() + "moved.rtf";
  prompts->ExpectMessage(kMoveQuestion, kMoveTitle, IDYES);
  prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDNO);
  ExpectSaveDialog(moved);
  Command(form->mnuMRF);
  EXPECT_EQ(editor->FileName, moved);
  EXPECT_EQ(ReadFile(moved), kSimpleRtf);
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_NE(AllText(editor).find("edit "), std::string::npos);
}

// No to the save question, then a cancelled dialog: the command asks its own Save question, and No
// there reloads the file from disk, dropping the typed text.
TEST_F(FileOperations, MoveAnsweredNoThenCancelledStillReloadsAfterItsOwnQuestion) {
  Start();
  TmyR* editor = OpenNew("notes.txt", "on disk");
  TypeText("typed ");
  prompts->ExpectMessage(kMoveQuestion, kMoveTitle, IDNO);
  ExpectSaveDialog("");
  prompts->ExpectMessage("Save changes to \"notes.txt\"?", "Save - Quillory", IDNO);
  Command(form->mnuMRF);
  EXPECT_EQ(AllText(editor), "on disk");
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(ReadFile(editor->FileName), "on disk");
}

// When the move goes ahead after No, the document is reloaded from its new path without a second
// question, so the typed text is gone.
TEST_F(FileOperations, MoveAnsweredNoMovesAndReloadsWithoutAskingAgain) {
  Start();
  TmyR* editor = OpenNew("notes.txt", "on disk");
  TypeText("typed ");
  const std::string moved = docs->Path() + "elsewhere.txt";
  prompts->ExpectMessage(kMoveQuestion, kMoveTitle, IDNO);
  ExpectSaveDialog(moved);
  Command(form->mnuMRF);
  EXPECT_EQ(editor->FileName, moved);
  EXPECT_EQ(AllText(editor), "on disk");
  EXPECT_FALSE(editor->Modified());
}

// --- Save Copy As ---

TEST_F(FileOperations, SaveCopyAsOfAnUntitledDocumentFailsYetRecordsThePath) {
  // An untitled document has no file to copy. The dialog suggests the page caption and the copy
  // fails with the generic error, yet LastFile and the recent list both take the chosen path.
  Start();
  form->mnuNewClick(nullptr);
  TypeText("text");
  const std::string chosen = docs->Path() + "copy.txt";
  ui::FileDialog seen(true);
  ExpectSaveDialog(chosen, &seen);
  prompts->ExpectMessage("Error!\n\nUnknown error. Could not help it.", "Save Copy As - Quillory",
                         IDOK);
  Command(form->mnuSaveCopyAs);
  EXPECT_EQ(seen.FileName, form->pc1->ActivePage()->Caption());
  EXPECT_EQ(seen.FileName.rfind("Untitled", 0), 0u);
  EXPECT_FALSE(testing_support::FileExists(chosen));
  EXPECT_EQ(form->LastFile, chosen);
  EXPECT_EQ(form->FindMruEntry(chosen), 0);
}

// The copy is taken from the file on disk, not from the editor, so "unsaved " is not in it. The
// dialog starts in the document's folder, and its InitialDir goes back to the earlier value
// afterwards, after a Cancel as well.
TEST_F(FileOperations, SaveCopyAsCopiesTheFileOnDiskAndPutsTheDialogFolderBack) {
  Start();
  TmyR* editor = OpenNew("orig.txt", "saved");
  TypeText("unsaved ");
  form->SaveDialog1.InitialDir = "C:\\before\\";
  ui::FileDialog seen(true);
  const std::string chosen = docs->Path() + "copy.txt";
  ExpectSaveDialog(chosen, &seen);
  Command(form->mnuSaveCopyAs);
  EXPECT_EQ(seen.Title, "Save Copy As");
  // Here the suggestion is the bare name without folder or extension, unlike Move/Rename, which
  // suggests the full path.
  EXPECT_EQ(seen.FileName, "orig");
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(ReadFile(chosen), "saved");
  EXPECT_EQ(form->SaveDialog1.InitialDir, "C:\\before\\");
  EXPECT_EQ(editor->FileName, docs->Path() + "orig.txt");
  EXPECT_TRUE(editor->Modified());
  // Cancel ends the command silently and still puts the folder back.
  ExpectSaveDialog("");
  Command(form->mnuSaveCopyAs);
  EXPECT_EQ(form->SaveDialog1.InitialDir, "C:\\before\\");
}

TEST_F(FileOperations, SaveCopyAsOntoAReadOnlyFileIsReportedAndLeavesIt) {
  Start();
  OpenNew("orig.txt", "saved");
  const std::string chosen = docs->Write("copy.txt", "kept");
  // A read-only target makes the copy fail with the generic error. The listing shows that no other
  // file was left beside the two.
  testing_support::ReadOnlyFile mark(chosen);
  ExpectSaveDialog(chosen);
  prompts->ExpectMessage("Error!\n\nUnknown error. Could not help it.", "Save Copy As - Quillory",
                         IDOK);
  Command(form->mnuSaveCopyAs);
  EXPECT_EQ(ReadFile(chosen), "kept");
  EXPECT_TRUE(mark.Marked());
  EXPECT_EQ(testing_support::FileNamesIn(docs->Path()), "copy.txt orig.txt");
}

// --- Open Source/Header ---

struct CounterpartCase {
  const char* name;
  std::vector<const char*> present;  // files beside the current one
  const char* current;
  const char* opened;  // nullptr: the message
  int at;              // the new page's index (the current one is at 1)
};

class SourceHeader : public FileOperations,
                     public testing::WithParamInterface<CounterpartCase> {};

// Page 0 is other.txt and the current file opens at page 1. So at is 1 when the counterpart goes
// in before the current page and 2 when it goes after it. Each present file holds its own name,
// which tells which one was opened.
TEST_P(SourceHeader, OpensTheCounterpartWhereTheTableSays) {
  const CounterpartCase& c = GetParam();
  Start();
  OpenNew("other.txt", "other");
  for (const char* name : c.present) docs->Write(name, name);
  OpenNew(c.current, "current");
  // For a.h with neither source file present, the message lists both the .cpp and the .c candidate
  // with full paths.
  if (!c.opened)
    prompts->ExpectMessage("File not found :\n\n\"" + docs->Path() + "a.cpp\"\n\n    - or -\n\n\"" +
                               docs->Path() + "a.c\"",
                           kSourceHeaderTitle, IDOK);
  PressKey(VK_F6, kCtrl);
  if (!c.opened) {
    EXPECT_EQ(form->pc1->PageCount(), 2);
    return;
  }
  ASSERT_EQ(form->pc1->PageCount(), 3);
  EXPECT_EQ(form->pc1->ActivePageIndex(), c.at);
  EXPECT_EQ(Active()->FileName, docs->Path() + c.opened);
  EXPECT_EQ(AllText(Active()), c.opened);
  EXPECT_EQ(form->FindMruEntry(docs->Path() + c.opened), 0);
  // Panel 9 counts the active page from 1.
  EXPECT_EQ(Panel(9), std::to_string(c.at + 1));
}

// The table shows that a header prefers .cpp over .c, that .pas and .hpp pair both ways, that a
// header's counterpart opens before it and a source's after it, and that extensions match in any
// letter case.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceHeader,
    testing::Values(CounterpartCase{"HeaderWithOnlyC", {"a.c"}, "a.h", "a.c", 1},
                    CounterpartCase{"HeaderPrefersCpp", {"a.c", "a.cpp"}, "a.h", "a.cpp", 1},
                    CounterpartCase{"HeaderWithNeither", {}, "a.h", nullptr, 0},
                    CounterpartCase{"PascalOpensHppAfter", {"a.hpp"}, "a.pas", "a.hpp", 2},
                    CounterpartCase{"HppOpensPascalBefore", {"a.pas"}, "a.hpp", "a.pas", 1},
                    CounterpartCase{"UpperCaseCpp", {"a.h"}, "a.CPP", "a.h", 2}),
    [](const testing::TestParamInfo<CounterpartCase>& info) { return std::string(info.param.name); });

// With the full-path option off, the message names the missing file alone, and a .hpp file lists
// its single candidate, unit.pas.
TEST_F(FileOperations, SourceHeaderNamesTheMissingFileAloneWithoutFullPathOnTitleBar) {
  Start();
  form->mnuFp->Click();
  ASSERT_FALSE(form->mnuFp->Checked());
  OpenNew("unit.hpp", "h");
  prompts->ExpectMessage("File not found :\n\n\"unit.pas\"\n\n", kSourceHeaderTitle, IDOK);
  PressKey(VK_F6, kCtrl);
  EXPECT_EQ(form->pc1->PageCount(), 1);
}

TEST_F(FileOperations, CtrlF6RunsOnceAlsoWhenTheTabMenuHoldsIt) {
  Start();
  OpenNew("a.c", "c");
  docs->Write("a.h", "h");
  // The right click makes the tab menu the page control's popup, and it holds a Ctrl+F6 item too.
  // Focus goes back to the editor before the key is pressed.
  RightClickTab(0);
  ASSERT_EQ(form->pc1->Popup, form->TabMenu.get());
  Active()->SetFocus();
  PressKey(VK_F6, kCtrl);
  // A second run from a.h would open a.c once more.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"a.c", "a.h"}));
}

TEST_F(FileOperations, SourceHeaderOnAnotherKindOfFileDoesNothing) {
  Start();
  OpenNew("a.txt", "a");
  docs->Write("a.h", "h");
  PressKey(VK_F6, kCtrl);
  EXPECT_EQ(form->pc1->PageCount(), 1);
}

// The counterpart is already open and modified, so the command asks to save before reloading it.
// Yes saves and reloads, and that page moves into the place of the page the command came from.
TEST_F(FileOperations, SourceHeaderOnAnOpenModifiedCounterpartSavesOrNotThenReloads) {
  Start();
  TmyR* header = OpenNew("a.h", "header");
  TypeText("saved ");
  TmyR* source = OpenNew("a.c", "source");
  // Yes saves, then reads the saved file again.
  prompts->ExpectMessage("Save changes before reloading it ?", kSourceHeaderTitle, IDYES);
  PressKey(VK_F6, kCtrl);
  EXPECT_EQ(Active(), header);
  EXPECT_EQ(form->pc1->ActivePageIndex(), 1) << "moved to the source's place";
  EXPECT_EQ(ReadFile(header->FileName), "saved header");
  EXPECT_EQ(AllText(header), "saved header");
  EXPECT_FALSE(header->Modified());
  // No reads the file again over the edits.
  form->pc1->SetActivePageIndex(0);
  ASSERT_EQ(form->ActiveEditor(), source);
  header->SetSelText("lost ");
  prompts->ExpectMessage("Save changes before reloading it ?", kSourceHeaderTitle, IDNO);
  form->mnpOSHClick(nullptr);
  EXPECT_EQ(AllText(header), "saved header");
  EXPECT_FALSE(header->Modified());
  EXPECT_FALSE(form->btnSave->Enabled());
}

// There is no src.cpp, so the counterpart is the open src.c. That page is reused and moved beside
// the header, and no second page is opened.
TEST_F(FileOperations, SourceHeaderGoesToTheOpenAlternativeInsteadOfASecondPage) {
  Start();
  TmyR* source = OpenNew("src.c", "source");
  TypeText("edited ");
  OpenNew("src.h", "header");
  // No src.cpp: the header's counterpart is src.c, open and modified in the first page.
  prompts->ExpectMessage("Save changes before reloading it ?", kSourceHeaderTitle, IDYES);
  PressKey(VK_F6, kCtrl);
  // One page on src.c, moved to the header's place.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"src.h", "src.c"}));
  EXPECT_EQ(Active(), source);
  EXPECT_EQ(ReadFile(source->FileName), "edited source");
  EXPECT_EQ(AllText(source), "edited source");
}

// Open pages are matched in any letter case: Unit.cpp is found for unit.h and moved in front of
// it, leaving two pages.
TEST_F(FileOperations, SourceHeaderFindsTheOpenCounterpartWhateverTheLetterCase) {
  Start();
  OpenNew("unit.h", "header");
  OpenNew("Unit.cpp", "source");
  form->pc1->SetActivePageIndex(0);
  PressKey(VK_F6, kCtrl);
  EXPECT_EQ(Captions(), (std::vector<std::string>{"Unit.cpp", "unit.h"}));
}

// The header holds RTF text, so the Yes leads to the RTF warning. No there leaves it unsaved, and
// the typed text and the modified state are kept.
TEST_F(FileOperations, SourceHeaderKeepsEditsThatAYesDidNotSave) {
  Start();
  TmyR* header = OpenNew("b.h", kSimpleRtf);
  TypeText("kept ");
  OpenNew("b.cpp", "source");
  prompts->ExpectMessage("Save changes before reloading it ?", kSourceHeaderTitle, IDYES);
  prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDNO);
  form->mnpOSHClick(nullptr);
  EXPECT_EQ(Active(), header);
  EXPECT_NE(AllText(header).find("kept "), std::string::npos);
  EXPECT_TRUE(header->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
}

// --- Insert File ---

struct InsertCase {
  const char* name;
  std::string bytes;
  std::string inserted;  // empty: refused as binary
};

class InsertFile : public FileOperations, public testing::WithParamInterface<InsertCase> {};

// The caret sits at offset 7, right after "before|". The inserted text goes there and is left
// selected from 7 for its length. A binary file brings the refusal instead and leaves the text
// alone, and LastFile records the chosen file either way.
TEST_P(InsertFile, InsertsTheTextSelectedOrRefusesABinaryFile) {
  const InsertCase& c = GetParam();
  Start();
  TmyR* editor = OpenNew("doc.txt", "before|after");
  editor->Select(7, 7);
  const std::string file = docs->Write(c.name, c.bytes);
  ui::FileDialog seen(false);
  ExpectOpenDialog(file, &seen);
  if (c.inserted.empty())
    prompts->ExpectMessage(
        "It's possibily an executable or a binary one that cannot be opened for insertion.",
        kInsertTitle, IDOK);
  Command(form->mnuInsertf);
  EXPECT_EQ(seen.Title, "Insert File");
  EXPECT_EQ(form->LastFile, file);
  if (c.inserted.empty()) {
    EXPECT_EQ(AllText(editor), "before|after");
    return;
  }
  EXPECT_EQ(AllText(editor), "before|" + c.inserted + "after");
  EXPECT_EQ(editor->SelStart(), 7);
  EXPECT_EQ(editor->SelLength(), static_cast<int>(c.inserted.size()));
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
}

// Builds exactly `at` bytes from repeated lines, cut mid-line if needed, then a NUL and more text.
// NulAt9000 expects the insert to stop at the NUL and take the 9000 bytes before it.
std::string TextWithNulAt(size_t at) {
  std::string text;
  while (text.size() < at) text += "line of text\r\n";
  text.resize(at);
  return text + std::string(1, '\0') + "after the nul";
}

// The RTF case inserts the document's plain text, not its markup.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertFile,
    testing::Values(InsertCase{"CrLfText", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
                    InsertCase{"Rtf", kSimpleRtf, "Hello\r\nWorld"},
                    InsertCase{"NulAt9000", TextWithNulAt(9000), TextWithNulAt(9000).substr(0, 9000)},
                    InsertCase{"Binary", std::string("MZ\0\0\x90", 5), ""}),
    [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.name); });

TEST_F(FileOperations, InsertFileFromTheEditorPopupOfALargeTextGoesInPieces) {
  Start();
  form->mnuNewClick(nullptr);
  std::string text;
  // Numbered lines up to at least 1u << 20 bytes (1 MiB) go into an empty document from the
  // editor's menu, and all of them must arrive intact and selected.
  for (int i = 0; text.size() < (1u << 20); ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::string file = docs->Write("big.txt", text);
  ExpectOpenDialog(file);
  form->mnpInsertf->Click();
  EXPECT_EQ(Active()->TextLength(), static_cast<int>(text.size()));
  EXPECT_EQ(Active()->SelLength(), static_cast<int>(text.size()));
  EXPECT_EQ(AllText(Active()), text);
}

TEST_F(FileOperations, InsertFileOfMoreThanTheProcessCanHoldIsRefusedLikeALoad) {
  Start();
  form->mnuNewClick(nullptr);
  // 40u << 20 bytes of 'x', 40 MiB, is refused with the same memory message as a load. Nothing is
  // inserted, and LastFile still records the file.
  const std::string file = docs->Write("huge.txt", std::string(40u << 20, 'x'));
  ExpectOpenDialog(file);
  prompts->ExpectMessage("Not enough memory to load \"" + file + "\".", "Quillory", IDOK);
  Command(form->mnuInsertf);
  EXPECT_EQ(Active()->TextLength(), 0);
  EXPECT_EQ(form->LastFile, file);
}

// --- the document tab strip ---

TEST_F(FileOperations, RightClickOnATabActivatesItWithoutThePageChangeAndOpensTheTabMenu) {
  Start();
  TmyR* first = OpenNew("first.txt", "first");
  OpenNew("second.c", "second");
  // Changed on disk since it was loaded: the page-change event would ask to reload it.
  FILETIME later{};
  SYSTEMTIME now{};
  GetSystemTime(&now);
  // A year ahead of now, in the UTC that GetSystemTime gives; only the last-write time changes.
  now.wYear += 1;
  SystemTimeToFileTime(&now, &later);
  // FILE_WRITE_ATTRIBUTES is the access SetFileTime needs.
  HANDLE file = CreateFileA(first->FileName.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  SetFileTime(file, nullptr, nullptr, &later);
  CloseHandle(file);

  // No reload question is queued, so the right click must activate page 0 without running the
  // page-change event that would ask it.
  RightClickTab(0);
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
  EXPECT_EQ(Active(), first);
  EXPECT_EQ(form->pc1->Popup, form->TabMenu.get());
  EXPECT_EQ(Panel(9), "1");
  EXPECT_EQ(form->Caption(), TitleOf(first->FileName));
  // A right click in the editor gives the pages the editor's menu back.
  SendMessageA(first->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  Pump();
  // The right click on a tab had made TabMenu the popup, and the editor's click switches it back.
  EXPECT_EQ(form->pc1->Popup, form->mnpMain.get());
}

struct TabMenuCase {
  const char* name;
  const char* file;  // nullptr: untitled
  bool sourceItem;
  const char* caption;
};

class TabMenuItems : public FileOperations, public testing::WithParamInterface<TabMenuCase> {};

// Items 0 and 1 show only for source, header and Pascal files, with a caption naming the
// counterpart's kind. Items 3, 7 and 8 show whenever a document is open, and 9 to 12 only for a
// named file.
TEST_P(TabMenuItems, ShowOnlyWhatTheDocumentAllows) {
  const TabMenuCase& c = GetParam();
  Start();
  if (c.file) {
    OpenNew(c.file, "x");
  } else {
    form->mnuNewClick(nullptr);
  }
  // The popup handler is called directly and sets each item's visibility for the active document.
  form->TabMenu->OnPopup(form->TabMenu.get());
  EXPECT_EQ(TabItem(0)->Visible(), c.sourceItem);
  EXPECT_EQ(TabItem(1)->Visible(), c.sourceItem);
  if (c.sourceItem) {
    EXPECT_EQ(TabItem(0)->Caption(), c.caption);
  }
  EXPECT_TRUE(TabItem(3)->Visible());
  EXPECT_TRUE(TabItem(8)->Visible());
  const bool named = c.file != nullptr;
  EXPECT_TRUE(TabItem(7)->Visible());
  EXPECT_EQ(TabItem(10)->Visible(), named);
  EXPECT_EQ(TabItem(9)->Visible(), named);
  EXPECT_EQ(TabItem(12)->Visible(), named);
  EXPECT_EQ(TabItem(11)->Visible(), named);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabMenuItems,
    testing::Values(TabMenuCase{"Untitled", nullptr, false, ""},
                    TabMenuCase{"Text", "a.txt", false, ""},
                    TabMenuCase{"Cxx", "a.cxx", true, "Open &Header File"},
                    TabMenuCase{"Pascal", "a.PAS", true, "Open &Header File"},
                    TabMenuCase{"Header", "a.h", true, "Open &Source File"},
                    TabMenuCase{"Hpp", "a.hpp", true, "Open &Source File"}),
    [](const testing::TestParamInfo<TabMenuCase>& info) { return std::string(info.param.name); });

TEST_F(FileOperations, TabMenuWithoutDocumentsHidesCloseAllAndSaveAll) {
  Start();
  // With no document, items 3 and 8 are hidden; the per-document test above shows them whenever a
  // page is open.
  form->TabMenu->OnPopup(form->TabMenu.get());
  EXPECT_FALSE(TabItem(3)->Visible());
  EXPECT_FALSE(TabItem(8)->Visible());
}

TEST_F(FileOperations, TabMenuItemsRunTheirCommands) {
  if (TrashFiles().empty()) GTEST_SKIP() << "no trash of this run's own (scripts/wine-run makes one)";
  Start();
  // Typing "o" at offset 0 of "ne" gives "one", which item 5 saves and item 7 copies.
  OpenNew("one.txt", "ne");
  TypeText("o");
  Command(TabItem(5));
  EXPECT_EQ(ReadFile(Active()->FileName), "one");
  EXPECT_FALSE(Active()->Modified());
  const std::string renamed = docs->Path() + "renamed.txt";
  ExpectSaveDialog(renamed);
  Command(TabItem(10));
  EXPECT_EQ(Active()->FileName, renamed);
  ExpectSaveDialog(docs->Path() + "copy.txt");
  Command(TabItem(7));
  EXPECT_EQ(ReadFile(docs->Path() + "copy.txt"), "one");
  bool toRecycleBin = false;
  ExpectDeleteQuestion(renamed, IDYES, &toRecycleBin);
  // The delete question names the renamed path, which shows that item 10 really moved the
  // document.
  Command(TabItem(12));
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(ReadFile(Trashed("renamed.txt")), "one");
}

// --- MakeLongPath ---

TEST_F(FileOperations, MakeLongPathGivesEveryShortComponentItsLongName) {
  Start();
  CreateDirectoryA((docs->Path() + "Long Folder Name").c_str(), nullptr);
  const std::string file = docs->Write("Long Folder Name\\A Long File Name.text", "x");
  char buffer[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA(file.c_str(), buffer, MAX_PATH), 0u);
  const std::string shortForm = buffer;
  // The short form must differ from the long one, or the test would have nothing to expand.
  ASSERT_NE(shortForm, file);
  // The docs folder part is compared in lower case, as its letter case may differ; the part below
  // docs is checked exactly on the next line.
  EXPECT_EQ(LowerCase(MakeLongPath(shortForm)), LowerCase(file));
  EXPECT_EQ(MakeLongPath(shortForm).substr(docs->Path().size()),
            "Long Folder Name\\A Long File Name.text");
  // The drive root stays as written; a missing file keeps its name as given.
  const std::string lowerDrive = std::string(1, static_cast<char>(tolower(file[0]))) + file.substr(1);
  EXPECT_EQ(MakeLongPath(lowerDrive).substr(0, 3), lowerDrive.substr(0, 3));
  char shortFolder[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA((docs->Path() + "Long Folder Name").c_str(), shortFolder, MAX_PATH),
            0u);
  // A missing last component keeps its given name while the short folder before it is still
  // expanded, and a trailing backslash is kept.
  EXPECT_EQ(MakeLongPath(std::string(shortFolder) + "\\not there.txt").substr(docs->Path().size()),
            "Long Folder Name\\not there.txt");
  EXPECT_EQ(MakeLongPath(std::string(shortFolder) + "\\").substr(docs->Path().size()),
            "Long Folder Name\\");
}

// Components holding * or ? are kept as written. ExpandPathTail, by contrast, gives the name the
// letter case it has on disk, only.txt for ONLY.TXT.
TEST_F(FileOperations, MakeLongPathKeepsWildcardComponentsAsWritten) {
  Start();
  docs->Write("only.txt", "x");
  EXPECT_EQ(MakeLongPath(docs->Path() + "*.txt"), docs->Path() + "*.txt");
  EXPECT_EQ(MakeLongPath(docs->Path() + "onl?.txt"), docs->Path() + "onl?.txt");
  EXPECT_EQ(ExpandPathTail(docs->Path() + "ONLY.TXT"), docs->Path() + "only.txt");
}

}  // namespace
