/*
 * Tests what closing the main window asks and writes. This covers save prompts for changed
 * documents, backups, the OPENED MRUs and SETTINGS records in the settings file, removal of
 * preview pages and the HTML bar strings file hbctt.ini. Each test sets up documents and ini
 * values and scripts every expected prompt in order. It then closes through form->Close(), whose
 * result says whether the close went ahead, or through the Exit command, and reads the files back.
 * Unscripted messages fail a test, so the order of the Expect calls is the order in which the
 * program must ask.
 */
#include <gtest/gtest.h>

#include "app/documents/myr.h"
#include "app/lists/user_items.h"
#include "tests/gui/harness.h"

using testing_support::FileExists;
using testing_support::MainWindowTest;
using testing_support::FileNamesIn;
using testing_support::ReadFile;
using testing_support::ReadOnlyFile;
using ui::PromptKind;

namespace {

using Exit = MainWindowTest;

TEST_F(Exit, WithoutDocumentsRecordsNoFilesAndKeepsTheLastFile) {
  // An earlier LstFile that a close without documents must leave in place.
  Settings().WriteString("SETTINGS", "LstFile", "C:\\earlier.txt");
  EXPECT_TRUE(form->Close());
  ui::IniFile ini = Settings();
  EXPECT_EQ(ini.ReadString("SETTINGS", "LstFile", ""), "C:\\earlier.txt");
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "ActiveIdx", ""), "0");
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "Files", ""), "0");
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "StartWith", -1), 5) << "the settings are written too";
}

TEST_F(Exit, RecordsTheNamedDocumentsInTabOrderWithCaretsAndTheActiveOne) {
  TmyR* first = OpenNew("first.txt", "hello");
  first->SetSelStart(3);
  // The untitled page between the two is not recorded. third gets index 1, ActiveIdx 1 points at
  // it as the last page opened, and Files counts only the two named documents.
  form->mnuNewClick(form);
  TmyR* third = OpenNew("third.txt", "world!");
  third->SetSelStart(5);
  EXPECT_TRUE(form->Close());
  ui::IniFile ini = Settings();
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "0", ""), docs->Path() + "first.txt");
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "0SStart", -1), 3);
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "1", ""), docs->Path() + "third.txt");
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "1SStart", -1), 5);
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "ActiveIdx", -1), 1);
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "Files", -1), 2);
  EXPECT_EQ(ini.ReadString("SETTINGS", "LstFile", ""), docs->Path() + "third.txt");
  // CaretPos is the active document's SelStart: 5, from third.
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "CaretPos", -1), 5);
  EXPECT_EQ(form->pc1->PageCount(), 0);
}

TEST_F(Exit, CancelledSaveAsOfAnUntitledDocumentAsksAgain) {
  form->mnuNewClick(form);
  Active()->SetSelText("unsaved");
  // The sequence is Yes, then a cancelled Save As, then the same question again, answered No,
  // after which the close goes ahead.
  prompts->ExpectMessage("Save changes to \"Untitled1\"?", "Exit - Quillory", IDYES);
  ui::SaveDialog seen;
  // An empty name list cancels the dialog. seen captures how the dialog was set up.
  prompts->ExpectFileDialog(PromptKind::SaveFile, {}, &seen);
  prompts->ExpectMessage("Save changes to \"Untitled1\"?", "Exit - Quillory", IDNO);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(seen.FileName, "Untitled1");
  EXPECT_EQ(seen.Title, "Save As");
}

TEST_F(Exit, UntitledDocumentAnsweredYesIsSavedUnderTheChosenName) {
  form->mnuNewClick(form);
  Active()->SetSelText("keep me");
  const std::string target = docs->Path() + "kept.txt";
  prompts->ExpectMessage("Save changes to \"Untitled1\"?", "Exit - Quillory", IDYES);
  prompts->ExpectFileDialog(PromptKind::SaveFile, {target});
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(target), "keep me");
}

TEST_F(Exit, CancelKeepsTheProgramRunningAndTheEarlierRecord) {
  // Files is preset to 7 so that any rewrite of the record would show.
  Settings().WriteInteger("OPENED MRUs", "Files", 7);
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  TmyR* c = OpenNew("c.txt", "c");
  for (TmyR* editor : {a, b, c}) editor->SetSelText("*");
  prompts->ExpectMessage("Save changes to \"" + a->FileName + "\"?", "Exit - Quillory", IDYES);
  // Prompts come in tab order. a is saved on Yes, Cancel on b stops the close, and c is never
  // asked about.
  prompts->ExpectMessage("Save changes to \"" + b->FileName + "\"?", "Exit - Quillory", IDCANCEL);
  EXPECT_FALSE(form->Close());
  // Typing at caret 0 inserts before the old text, giving "*a".
  EXPECT_EQ(ReadFile(docs->Path() + "a.txt"), "*a");
  EXPECT_EQ(ReadFile(docs->Path() + "b.txt"), "b");
  EXPECT_EQ(form->pc1->PageCount(), 3);
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(Settings().ReadInteger("OPENED MRUs", "Files", -1), 7);
}

TEST_F(Exit, NamedDocumentIsBackedUpAndSavedWithoutTheRtfWarning) {
  form->OptionFlags.BackupBeforeSave = 1;
  form->AddDocumentTab(docs->Write("doc.rtf", "{\\rtf1\\ansi old}"), false, -1, true, false);
  TmyR* editor = Active();
  editor->SetSelText("new ");
  prompts->ExpectMessage("Save changes to \"" + editor->FileName + "\"?", "Exit - Quillory", IDYES);
  EXPECT_TRUE(form->Close());
  // With backup on, the old file is copied to the same name with .bak before the save, so doc.rtf
  // gives doc.bak. No RTF warning is scripted, so one would fail the test.
  EXPECT_EQ(ReadFile(docs->Path() + "doc.bak"), "{\\rtf1\\ansi old}");
  EXPECT_NE(ReadFile(docs->Path() + "doc.rtf").find("new old"), std::string::npos);
}

TEST_F(Exit, AnswerNoDropsTheChangesAndClosesThePage) {
  TmyR* editor = OpenNew("n.txt", "original");
  editor->SetSelText("changed ");
  prompts->ExpectMessage("Save changes to \"" + editor->FileName + "\"?", "Exit - Quillory", IDNO);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(docs->Path() + "n.txt"), "original");
  // Answering No still records the named document, so Files is 1.
  EXPECT_EQ(Settings().ReadInteger("OPENED MRUs", "Files", -1), 1);
}

TEST_F(Exit, WithSaveOnExitOffOnlyTheDocumentRecordIsWritten) {
  // Values of an earlier run that differ from what the window holds now.
  Settings().WriteInteger("POS", "Left", 4321);
  Settings().WriteBool("VIEW", "VSTB", false);
  Settings().WriteInteger("COLORS", "Fclr", 255);
  form->mnuSaveSettingsonExit->SetChecked(false);
  OpenNew("r.txt", "r");
  Active()->SetSelStart(1);
  // hbctt.ini is deleted first, so its presence afterwards shows it was written at exit.
  DeleteFileA((program->Path() + "hbctt.ini").c_str());
  EXPECT_TRUE(form->Close());
  ui::IniFile ini = Settings();
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "Files", -1), 1);
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "0", ""), docs->Path() + "r.txt");
  EXPECT_EQ(ini.ReadString("SETTINGS", "LstFile", ""), docs->Path() + "r.txt");
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "CaretPos", -1), 1);
  // The earlier values survive and StartWith and fntName stay absent, because the settings
  // themselves are not written.
  EXPECT_EQ(ini.ReadInteger("POS", "Left", 0), 4321);
  EXPECT_FALSE(ini.ReadBool("VIEW", "VSTB", true));
  EXPECT_EQ(ini.ReadInteger("COLORS", "Fclr", 0), 255);
  EXPECT_FALSE(ini.ValueExists("SETTINGS", "StartWith"));
  EXPECT_FALSE(ini.ValueExists("MAIN FONT", "fntName"));
  EXPECT_TRUE(FileExists(program->Path() + "hbctt.ini"))
      << "the HTML bar strings are written whatever the settings option says";
}

TEST_F(Exit, PreviewPagesInTheProgramFolderAndDocumentFoldersAreDeleted) {
  // Preview pages are planted both in the program folder and in the folder of the page that gets
  // opened.
  const std::string programPreview = program->Write("tp~_~$0.htm", "p");
  const std::string docPreview = docs->Write("tp~_~$0.htm", "d");
  OpenNew("page.htm", "<p>");
  EXPECT_TRUE(form->Close());
  EXPECT_FALSE(FileExists(programPreview));
  EXPECT_FALSE(FileExists(docPreview));
}

// HTML bar strings as another program left them: the exit would write other bytes.
const char kOtherStrings[] = "#DESC.=Kept as they are\r\n\r\n#T0$=<B>^|</B>$\r\n$\r\n#Tend";

TEST_F(Exit, ReadOnlyHtmlBarStringsStayAsTheyWereWithoutAWordAndNothingBesideThem) {
  const std::string strings = program->Write("hbctt.ini", kOtherStrings);
  // Marks the file read-only for the test. Marked() later checks that it still is.
  ReadOnlyFile mark(strings);
  // No prompt is scripted: any message fails the test.
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuExit->CommandId(), 0);
  testing_support::Pump();
  EXPECT_FALSE(IsWindowVisible(form->Handle())) << "the program closed";
  EXPECT_EQ(ReadFile(strings), kOtherStrings);
  EXPECT_TRUE(mark.Marked());
  const std::string names = FileNamesIn(program->Path());
  // No temporary or side file may be left next to the strings file.
  EXPECT_EQ(names.find("hbctt.ini."), std::string::npos) << names;
  EXPECT_EQ(names.find(".tmp"), std::string::npos) << names;
}

// An earlier version put a read-only file aside as NAME.replaced before it wrote the new one, and
// could not remove it afterwards; every later exit then failed to write the strings.
TEST_F(Exit, AFileLeftBesideTheHtmlBarStringsByAnEarlierFailureDoesNotStopTheirSave) {
  const std::string strings = program->Write("hbctt.ini", kOtherStrings);
  const std::string leftover = program->Write("hbctt.ini.replaced", kOtherStrings);
  // The leftover is read-only and holds other strings. It must survive unchanged while the real
  // file is rewritten.
  ReadOnlyFile mark(leftover);
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuExit->CommandId(), 0);
  testing_support::Pump();
  UserItems saved;
  ASSERT_TRUE(saved.LoadFromFile(strings));
  // "#DESC.=" (7) plus "HTML Bar Clips" (14) plus "\r\n" (2) makes the 23 characters compared.
  EXPECT_EQ(ReadFile(strings).substr(0, 23), "#DESC.=HTML Bar Clips\r\n");
  EXPECT_EQ(saved.Count(), form->HtmlBarClips->Count());
  // Each clip written to the file must match the form's clip at the same index.
  for (int tag = 0; tag < saved.Count(); ++tag)
    EXPECT_STREQ(saved.Get(tag, true), form->HtmlBarClips->Get(tag, true)) << tag;
  EXPECT_EQ(ReadFile(leftover), kOtherStrings) << "what the user kept is not touched";
  EXPECT_EQ(FileNamesIn(program->Path()).find(".saving"), std::string::npos);
}

TEST_F(Exit, ReadOnlySettingsFileIsReportedOnceAndLeftAsItWasAndTheProgramCloses) {
  OpenNew("open.txt", "x");
  form->IniFile.reset();
  const std::string before = "[SETTINGS]\r\nLstFile=C:\\earlier.txt\r\n";
  program->Write("quillory.ini", before);
  ReadOnlyFile mark(SettingsFile());
  const std::string strings = program->Path() + "hbctt.ini";
  DeleteFileA(strings.c_str());
  // Exactly one message is scripted, and VerifyAllShown confirms it appeared, so the failure is
  // reported once.
  prompts->ExpectMessage("Unable to write to " + SettingsFile() + ".", "Quillory", IDOK);
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuExit->CommandId(), 0);
  testing_support::Pump();
  prompts->VerifyAllShown();
  EXPECT_FALSE(IsWindowVisible(form->Handle())) << "the program closed";
  EXPECT_EQ(ReadFile(SettingsFile()), before);
  EXPECT_TRUE(mark.Marked());
  // hbctt.ini was deleted beforehand, so its existence shows the strings were still written after
  // the settings file failed.
  EXPECT_TRUE(FileExists(strings)) << "the HTML bar strings are still written";
}

}  // namespace
