/*
 * Drives the main window's file commands by calling their handlers directly, then checks the tabs,
 * the files on disk, the status bar panels, the recent-file list and the window caption. Each test
 * works on the MainWindowTest fixture, which gives it the form, a docs folder to write files into
 * and a prompts queue. Every question or file dialog that a command shows is queued on prompts
 * before the command runs, and it supplies the answer or the chosen paths. Panel 7 shows the
 * document kind, panel 8 the saved size and panel 9 the active page's number. BackdateDiskAge
 * fakes a write by another program between two looks at the file.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::FileExists;
using testing_support::MainWindowTest;
using testing_support::ReadFile;
using ui::PromptKind;

namespace {

// A minimal RTF document. The RTF test compares the file with it byte for byte to tell a file left
// alone from one that was rewritten.
constexpr char kRtf[] = "{\\rtf1\\ansi styled}";

// The shared window fixture, plus only the disk-age helper that the change-on-disk test needs.
class FileCommands : public MainWindowTest {
 protected:
  // Makes a named document's file look older than it is, as before another program wrote it.
  void BackdateDiskAge(TmyR* editor) { editor->DiskFileAge -= 4; }
};

// Two New commands number their pages 1 and 2 and leave the second one active, so the panels below
// describe it: plain text in panel 7, and 2 in panel 9.
TEST_F(FileCommands, NewMakesNumberedUntitledPlainDocuments) {
  form->mnuNewClick(form);
  form->mnuNewClick(form);
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(form->pc1->Pages(0)->Caption(), "Untitled1");
  EXPECT_EQ(form->pc1->Pages(1)->Caption(), "Untitled2");
  EXPECT_EQ(form->pc1->ActivePageIndex(), 1);
  EXPECT_FALSE(Active()->Modified());
  EXPECT_EQ(form->StatusBar1->PanelText(7), "TXT");
  EXPECT_EQ(form->StatusBar1->PanelText(9), "2");
}

// The active document is an .htm file in docs, so the dialog is expected to start in that folder
// with FilterIndex 2 and no suggested name. Both chosen files then open after page 0, as pages 1
// and 2 in the order chosen.
TEST_F(FileCommands, OpenDialogStartsInTheCurrentFilesFolderWithItsFilterAndOpensEveryChoice) {
  OpenNew("page.htm", "<p>");
  const std::string a = docs->Write("a.txt", "a"), b = docs->Write("b.css", "b");
  ui::OpenDialog seen;
  // The scripted dialog returns two paths, as a multi-select does, and copies the settings it was
  // shown into seen.
  prompts->ExpectFileDialog(PromptKind::OpenFile, {a, b}, &seen);
  form->mnuOpenClick(form);
  EXPECT_EQ(seen.Title, "Open");
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(seen.FilterIndex, 2);
  EXPECT_EQ(seen.FileName, "");
  ASSERT_EQ(form->pc1->PageCount(), 3);
  EXPECT_EQ(form->EditorOfPage(1)->FileName, a);
  EXPECT_EQ(form->EditorOfPage(2)->FileName, b);
}

TEST_F(FileCommands, SaveWritesTheFileAndABackupWhenAsked) {
  TmyR* editor = OpenNew("notes.txt", "old");
  // With this flag on, the save first keeps the previous contents beside the file; the backup
  // replaces the .txt extension, giving notes.bak rather than notes.txt.bak.
  form->OptionFlags.BackupBeforeSave = 1;
  // The caret goes after "old" (offset 3), so the inserted text gives "old new", whose 7 bytes
  // panel 8 reports after the save.
  editor->SetSelStart(3);
  editor->SetSelText(" new");
  form->mnuSaveClick(form);
  EXPECT_EQ(ReadFile(editor->FileName), "old new");
  EXPECT_EQ(ReadFile(docs->Path() + "notes.bak"), "old");
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(form->StatusBar1->PanelText(8), "7 Byte(s)");
}

// The file on disk is replaced behind the editor while the document is unmodified. Save still
// writes "content" over it, so an unmodified flag does not make Save skip the write.
TEST_F(FileCommands, SaveOfAnUnmodifiedDocumentStillWritesIt) {
  TmyR* editor = OpenNew("same.txt", "content");
  DeleteFileA(editor->FileName.c_str());
  docs->Write("same.txt", "changed elsewhere");
  form->mnuSaveClick(form);
  EXPECT_EQ(ReadFile(editor->FileName), "content");
}

// A file with an embedded NUL opens as binary after Yes to the binary question. Save and Save As
// then both refuse with a message naming the path, and all 7 bytes stay on disk as they were.
TEST_F(FileCommands, BinaryDocumentIsNeverWritten) {
  // The length argument keeps the NUL byte; built from the literal alone, the string would stop at
  // it and be "bin".
  const std::string bytes("bin\0ary", 7);
  const std::string path = docs->Write("data.bin", bytes);
  prompts->ExpectBinaryFileQuestion(path, IDYES);
  form->OpenFile(path, true);
  TmyR* editor = Active();
  editor->SetSelText("typed");
  prompts->ExpectMessage(FormatMessage(kCannotSaveBinary, path), "Save - Quillory", IDOK);
  form->mnuSaveClick(form);
  prompts->ExpectMessage(FormatMessage(kCannotSaveBinary, path), "Save As - Quillory", IDOK);
  form->mnuSaveAsClick(form);
  EXPECT_EQ(ReadFile(path), bytes);
  EXPECT_EQ(form->StatusBar1->PanelText(7), "BIN");
}

// With the RTF warning on, No cancels the save: the file still holds kRtf and the document stays
// modified. With the option off, the second save goes through without a question and writes a
// different file that still begins as RTF.
TEST_F(FileCommands, RtfWarningAnsweredNoLeavesTheFileUntouched) {
  form->AddDocumentTab(docs->Write("doc.rtf", kRtf), false, -1, true, false);
  TmyR* editor = Active();
  editor->SetSelText("more ");
  prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDNO);
  form->mnuSaveClick(form);
  EXPECT_EQ(ReadFile(editor->FileName), kRtf);
  EXPECT_TRUE(editor->Modified());
  form->OptionFlags.WarnOnRtfSave = 0;
  form->mnuSaveClick(form);
  EXPECT_NE(ReadFile(editor->FileName), kRtf);
  EXPECT_EQ(ReadFile(editor->FileName).substr(0, 5), "{\\rtf");
}

// The document's file has vanished, so Save turns into Save As with the page renamed Missing and
// the file name cleared. Cancelling that dialog throws ui::Abort out of the handler, and the edits
// count as unsaved.
TEST_F(FileCommands, VanishedFileBecomesMissingAndACancelledSaveAsWritesNothing) {
  TmyR* editor = OpenNew("gone.txt", "text");
  DeleteFileA(editor->FileName.c_str());
  ui::SaveDialog seen;
  prompts->ExpectFileDialog(PromptKind::SaveFile, {}, &seen);
  EXPECT_THROW(form->mnuSaveClick(form), ui::Abort);
  EXPECT_EQ(seen.Title, "Save As");
  // The dialog suggests the page caption as the name.
  EXPECT_EQ(seen.FileName, "Missing");
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Missing");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 0);
  EXPECT_EQ(form->Caption(), "Quillory - [Missing]");
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(editor->FileName.empty());
  // Saving again asks for a name again: no file called "Missing" is ever written.
  prompts->ExpectFileDialog(PromptKind::SaveFile, {});
  EXPECT_THROW(form->mnuSaveClick(form), ui::Abort);
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  // Both the process's current directory and the docs folder are checked, the two places where the
  // bare name could have been written.
  EXPECT_FALSE(FileExists(std::string(folder) + "\\Missing"));
  EXPECT_FALSE(FileExists(docs->Path() + "Missing"));
}

// Save As suggests the current path without its extension, in its folder, with FilterIndex 1.
// Afterwards the page carries the new name and icon 33 for .html, and the recent list has the new
// path at 0 with the old one moved to 1.
TEST_F(FileCommands, SaveAsSuggestsTheNameRenamesThePageAndAddsOneRecentEntry) {
  TmyR* editor = OpenNew("A.TXT", "x");
  const std::string target = docs->Path() + "b.html";
  ui::SaveDialog seen;
  prompts->ExpectFileDialog(PromptKind::SaveFile, {target}, &seen);
  form->mnuSaveAsClick(form);
  EXPECT_EQ(seen.FileName, docs->Path() + "A");
  EXPECT_EQ(seen.InitialDir, docs->Path());
  EXPECT_EQ(seen.FilterIndex, 1);
  EXPECT_EQ(ReadFile(target), "x");
  EXPECT_EQ(editor->FileName, target);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "b.html");
  EXPECT_EQ(form->pc1->ActivePage()->ImageIndex(), 33);
  EXPECT_EQ((*form->MruList)[0], target);
  EXPECT_EQ((*form->MruList)[1], docs->Path() + "A.TXT");
  // a.txt and A.TXT are the same file on a case-insensitive file system, so opening it moves that
  // one entry to the top instead of adding another, and slot 2 stays empty.
  form->OpenFile(docs->Write("a.txt", "lower"), true);
  EXPECT_EQ((*form->MruList)[0], docs->Path() + "a.txt");
  EXPECT_EQ(form->FindMruEntry(docs->Path() + "A.TXT"), 0) << "one entry for both spellings";
  EXPECT_EQ((*form->MruList)[2], "");
}

TEST_F(FileCommands, SaveSelectionAsWritesExactlyTheSelectedBytesAndOpensThem) {
  TmyR* editor = OpenNew("source.txt", "one\r\ntwo\r\nthree");
  // Offsets 2 to 7 of "one\r\ntwo\r\nthree" are "e", CR, LF and "two": six bytes, written as they
  // are in the editor.
  editor->Select(2, 8);
  const std::string target = docs->Path() + "part.txt";
  prompts->ExpectFileDialog(PromptKind::SaveFile, {target});
  form->mnuSaveSelectionAsClick(form);
  EXPECT_EQ(ReadFile(target), "e\r\ntwo");
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(Active()->FileName, target);
  EXPECT_EQ((*form->MruList)[0], target);
}

// Cancel on the save question keeps all three pages; No closes without saving, so two.txt still
// holds "2". After a close the right neighbour becomes active, or the left one when the closed
// page was the last. Closing the final page hides the page control and resets the caption.
TEST_F(FileCommands, CloseAsksAboutAModifiedDocumentAndCancelKeepsIt) {
  OpenNew("one.txt", "1");
  TmyR* second = OpenNew("two.txt", "2");
  OpenNew("three.txt", "3");
  form->pc1->SetActivePageIndex(1);
  second->SetSelText("changed ");
  prompts->ExpectMessage("Save changes to \"two.txt\"?", "Close - Quillory", IDCANCEL);
  form->mnuCloseClick(form);
  EXPECT_EQ(form->pc1->PageCount(), 3);
  prompts->ExpectMessage("Save changes to \"two.txt\"?", "Close - Quillory", IDNO);
  form->mnuCloseClick(form);
  ASSERT_EQ(form->pc1->PageCount(), 2);
  EXPECT_EQ(Active()->FileName, docs->Path() + "three.txt") << "the page to the right comes next";
  form->mnuCloseClick(form);
  EXPECT_EQ(Active()->FileName, docs->Path() + "one.txt") << "closing the last activates the left";
  form->mnuCloseClick(form);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(form->Caption(), "Quillory");
  EXPECT_FALSE(form->pc1->Visible());
  EXPECT_EQ(ReadFile(docs->Path() + "two.txt"), "2");
}

// With c.txt (unmodified) active, Close All confirms once, then asks about modified pages from the
// active one rightward and round to the start: d, a, b. Yes saves d, No discards a, and Cancel on
// b stops there, leaving b as the only page.
TEST_F(FileCommands, CloseAllAsksFromTheActivePageRightwardsAndCancelStopsThere) {
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  OpenNew("c.txt", "c");
  TmyR* d = OpenNew("d.txt", "d");
  // Each freshly opened document has its caret at offset 0, so "*" goes in front: d.txt becomes
  // "*d" once saved.
  for (TmyR* editor : {a, b, d}) editor->SetSelText("*");
  form->pc1->SetActivePageIndex(2);
  prompts->ExpectMessage("Really close all files?", "Close All - Quillory", IDYES);
  prompts->ExpectMessage("Save changes to \"d.txt\"?", "Close All - Quillory", IDYES);
  prompts->ExpectMessage("Save changes to \"a.txt\"?", "Close All - Quillory", IDNO);
  prompts->ExpectMessage("Save changes to \"b.txt\"?", "Close All - Quillory", IDCANCEL);
  form->mnuCloseAllClick(form);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(Active(), b);
  EXPECT_EQ(ReadFile(docs->Path() + "d.txt"), "*d");
  EXPECT_EQ(ReadFile(docs->Path() + "a.txt"), "a");
}

// With ConfirmCloseAll off and nothing modified, no prompt is queued, so Close All must show none.
TEST_F(FileCommands, CloseAllWithoutConfirmationOrChangesClosesEverythingSilently) {
  OpenNew("a.txt", "a");
  OpenNew("b.txt", "b");
  form->OptionFlags.ConfirmCloseAll = 0;
  form->mnuCloseAllClick(form);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(form->Caption(), "Quillory");
}

// The inserts land at offset 0, so the files become "1a" and "2b". Saving goes through every page,
// yet page 0 is active again at the end.
TEST_F(FileCommands, SaveAllSavesEveryPageAndComesBackToTheActiveOne) {
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  a->SetSelText("1");
  b->SetSelText("2");
  form->pc1->SetActivePageIndex(0);
  form->mnuSaveAllClick(form);
  EXPECT_EQ(ReadFile(a->FileName), "1a");
  EXPECT_EQ(ReadFile(b->FileName), "2b");
  EXPECT_EQ(form->pc1->ActivePageIndex(), 0);
}

// The backdated age makes the file look newer than its last load, so each switch onto page 0 asks
// to reload. No keeps "old" and the question comes back at the next switch. Yes reloads, and then
// a further switch asks nothing, because no third answer is queued.
TEST_F(FileCommands, ChangeOnDiskIsQuestionedAtEverySwitchUntilReloaded) {
  TmyR* a = OpenNew("a.txt", "old");
  OpenNew("b.txt", "b");
  docs->Write("a.txt", "new from elsewhere");
  BackdateDiskAge(a);
  const std::string question =
      "The file [" + a->FileName +
      "] seems to have been modified by other means than the usual save function!\n\nReload the "
      "file?";
  // Switches to a page as clicking its tab does.
  const auto switchTo = [&](int page) {
    // Setting the index does not run the change handler by itself, so the lambda calls pc1Change
    // directly.
    form->pc1->SetActivePageIndex(page);
    form->pc1Change(form->pc1);
  };
  prompts->ExpectMessage(question, "File Modified - Quillory", IDNO);
  switchTo(0);
  EXPECT_EQ(a->Lines()[0], "old");
  switchTo(1);
  prompts->ExpectMessage(question, "File Modified - Quillory", IDYES);
  switchTo(0);
  EXPECT_EQ(a->Lines()[0], "new from elsewhere");
  switchTo(1);
  switchTo(0);
}

}  // namespace
