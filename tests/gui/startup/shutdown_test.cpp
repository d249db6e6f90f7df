#include <gtest/gtest.h>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::FileExists;
using testing_support::MainWindowTest;
using testing_support::ReadFile;
using ui::PromptKind;

namespace {

using Exit = MainWindowTest;

TEST_F(Exit, WithoutDocumentsRecordsNoFilesAndKeepsTheLastFile) {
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
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "CaretPos", -1), 5);
  EXPECT_EQ(form->pc1->PageCount(), 0);
}

TEST_F(Exit, CancelledSaveAsOfAnUntitledDocumentAsksAgain) {
  form->mnuNewClick(form);
  Active()->SetSelText("unsaved");
  prompts->ExpectMessage("Save changes to \"Untitled1\"?", "Exit - Quillory", IDYES);
  ui::SaveDialog seen;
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
  Settings().WriteInteger("OPENED MRUs", "Files", 7);
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  TmyR* c = OpenNew("c.txt", "c");
  for (TmyR* editor : {a, b, c}) editor->SetSelText("*");
  prompts->ExpectMessage("Save changes to \"" + a->FileName + "\"?", "Exit - Quillory", IDYES);
  prompts->ExpectMessage("Save changes to \"" + b->FileName + "\"?", "Exit - Quillory", IDCANCEL);
  EXPECT_FALSE(form->Close());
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
  EXPECT_EQ(ReadFile(docs->Path() + "doc.bak"), "{\\rtf1\\ansi old}");
  EXPECT_NE(ReadFile(docs->Path() + "doc.rtf").find("new old"), std::string::npos);
}

TEST_F(Exit, AnswerNoDropsTheChangesAndClosesThePage) {
  TmyR* editor = OpenNew("n.txt", "original");
  editor->SetSelText("changed ");
  prompts->ExpectMessage("Save changes to \"" + editor->FileName + "\"?", "Exit - Quillory", IDNO);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(docs->Path() + "n.txt"), "original");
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
  DeleteFileA((program->Path() + "hbctt.ini").c_str());
  EXPECT_TRUE(form->Close());
  ui::IniFile ini = Settings();
  EXPECT_EQ(ini.ReadInteger("OPENED MRUs", "Files", -1), 1);
  EXPECT_EQ(ini.ReadString("OPENED MRUs", "0", ""), docs->Path() + "r.txt");
  EXPECT_EQ(ini.ReadString("SETTINGS", "LstFile", ""), docs->Path() + "r.txt");
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "CaretPos", -1), 1);
  EXPECT_EQ(ini.ReadInteger("POS", "Left", 0), 4321);
  EXPECT_FALSE(ini.ReadBool("VIEW", "VSTB", true));
  EXPECT_EQ(ini.ReadInteger("COLORS", "Fclr", 0), 255);
  EXPECT_FALSE(ini.ValueExists("SETTINGS", "StartWith"));
  EXPECT_FALSE(ini.ValueExists("MAIN FONT", "fntName"));
  EXPECT_TRUE(FileExists(program->Path() + "hbctt.ini"))
      << "the HTML bar strings are written whatever the settings option says";
}

TEST_F(Exit, PreviewPagesInTheProgramFolderAndDocumentFoldersAreDeleted) {
  const std::string programPreview = program->Write("tp~_~$0.htm", "p");
  const std::string docPreview = docs->Write("tp~_~$0.htm", "d");
  OpenNew("page.htm", "<p>");
  EXPECT_TRUE(form->Close());
  EXPECT_FALSE(FileExists(programPreview));
  EXPECT_FALSE(FileExists(docPreview));
}

}  // namespace
