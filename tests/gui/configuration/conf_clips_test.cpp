// The configuration dialog's Clips page, worked as the user works it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/configuration/configuration.h"
#include "app/lists/vok_list.h"
#include "tests/gui/clip_box_support.h"

using testing_support::FileExists;
using testing_support::Pump;
using testing_support::ReadFile;

namespace {

// Writes `bytes` as they are, in binary mode so "\r\n" is not translated, replacing any earlier
// contents; the temporary stream closes at the end of the statement, so the file is complete
// before the next line uses it.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Fixture that starts the program with user clip libraries already registered and drives the
// dialog's Clips page through window messages. With the default three libraries the page lists ten
// rows: the user libraries sit at rows 7, 8 and 9 after seven built-in rows, and a new or imported
// library takes row 10. `paths` keeps those three files for checks after the dialog closes.
class ClipsPage : public testing_support::ClipBoxTest {
 protected:
  // User clip files (three unless a test says otherwise), listed under "CLIPS", before the
  // program starts.
  void SetUp() override {
    MakeFolders();
    // Each library gets the description "Lib i", the text its row shows, and a key named by its
    // zero-based index; for i = 1 the file is lib1.ctt under key "1".
    for (int i = 0; i < userFiles; ++i) {
      const std::string name = "lib" + std::to_string(i) + ".ctt";
      const std::string path = docs->Write(
          name, "#DESC.=Lib " + std::to_string(i) + "\r\n\r\n#T0`=k\r\nt`\r\n#Tend");
      // Only the first three paths are kept, as `paths` has room for three; FullClipsPage
      // registers fifty files but checks none by path.
      if (i < 3) paths[i] = path;
      SetSetting("CLIPS", std::to_string(i).c_str(), path);
    }
    // The count key is written after the loop, giving "3" by default or "50" for FullClipsPage.
    SetSetting("CLIPS", "Items", std::to_string(userFiles));
    // Started only once the files and keys exist, so the program loads them as at a normal start.
    StartProgram();
  }
  // Opens the dialog on the Clips page and runs `script` on it.
  void OnClipsPage(std::function<void(TfrmConf&)> script) {
    // Queued before the menu command below because the dialog runs modally; its shown form is
    // handed to this handler, which works the dialog and supplies the modal result.
    prompts->Expect(ui::PromptKind::Form, [script](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
      // Any other form is cancelled, so an unexpected prompt cannot leave the test waiting.
      if (!dialog) return ui::mrCancel;
      dialog->Show();
      Pump();
      // The dialog may reopen on the page it last closed on, so the Clips tab, index 5, is clicked
      // only when another page is showing.
      if (dialog->pcConf->ActivePage() != dialog->tbsClips) {
        RECT r{};
        HWND tabs = dialog->pcConf->Handle();
        SendMessageA(tabs, TCM_GETITEMRECT, 5, reinterpret_cast<LPARAM>(&r));
        // Centre of the tab's rectangle; for a tab from 300 to 380 across and 2 to 22 down the
        // click lands at (340, 12).
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(tabs, WM_LBUTTONUP, 0, at);
        Pump();
      }
      script(*dialog);
      // A script that did not close the dialog with a button has it closed as by its close box.
      if (dialog->ModalResult == ui::mrNone) SendMessageA(dialog->Handle(), WM_CLOSE, 0, 0);
      dialog->Hide();
      return dialog->ModalResult;
    });
    SendMessageA(form->Handle(), WM_COMMAND, form->mnuConfig->CommandId(), 0);
    Pump();
    // Fails the test if any queued prompt was never shown.
    prompts->VerifyAllShown();
  }
  // Replaces the box's text as typed: the whole text is selected, one backspace deletes it, and
  // each character then arrives as its own WM_CHAR, so change handlers see every keystroke. An
  // empty `text` leaves the box empty.
  static void TypeOver(ui::Edit* edit, const std::string& text) {
    edit->SetFocus();
    SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
    SendMessageA(edit->Handle(), WM_CHAR, VK_BACK, 1);
    // The cast through BYTE keeps characters above 127 from turning into negative values.
    for (char c : text) SendMessageA(edit->Handle(), WM_CHAR, static_cast<BYTE>(c), 1);
    Pump();
  }
  std::string Key(const char* section, const std::string& key) const {
    return Settings().ReadString(section, key, "<none>");
  }
  // Folder under the program's own in which New and Import place the clip files they create, e.g.
  // usrclp4.ctt.
  std::string UserFolder() const { return program->Path() + "user\\"; }
  // The notice New shows; its text is the same as NewNotice's.
  void ExpectNewNotice() {
    prompts->ExpectMessage(
        "New clip section is being created!\n\nNow fill in the two fields of clip description "
        "and file name with those of your own.\n\nWhen done, press the 'Create' button to "
        "proceed to the finishing step.",
        "Quillory", IDOK);
  }
  // Expects a message box and checks whether the pointer was put in the middle of the screen.
  void ExpectMessageCentred(const std::string& text, bool centred, int answer) {
    // The lambda copies `text`, `centred` and `answer` because it runs later, when the prompt
    // appears. The tests put the pointer at (3, 3) first, so a pointer found exactly at the
    // screen's middle shows that the prompt moved it there.
    prompts->Expect(ui::PromptKind::Message, [=](ui::PromptRequest& request) -> INT_PTR {
      EXPECT_EQ(request.text, text);
      POINT at{};
      GetCursorPos(&at);
      const POINT middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
      EXPECT_EQ(at.x == middle.x && at.y == middle.y, centred) << text;
      return answer;
    });
  }
  static std::string NewNotice() {
    return "New clip section is being created!\n\nNow fill in the two fields of clip description "
           "and file name with those of your own.\n\nWhen done, press the 'Create' button to "
           "proceed to the finishing step.";
  }
  // True when the box carries the ES_READONLY style, which blocks typing but still shows the text.
  static bool ReadOnly(ui::Edit* edit) {
    return GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_READONLY;
  }
  // Read by SetUp, so a derived fixture must set it in its constructor, which runs before SetUp.
  int userFiles = 3;
  std::string paths[3];
};

// New adds a placeholder row, "User Clip 4" with file name usrclp4, as the fourth user library.
// Create writes the file with its description and no items, registers it under key "3" with a
// count of "4", and selects it in the main window's list, whose items then stay empty. The
// backtick typed into the description shows as an apostrophe in both the row and the file.
TEST_F(ClipsPage, NewAndCreateWriteAnEmptyLibraryAndItsKeys) {
  OnClipsPage([this](TfrmConf& d) {
    ASSERT_EQ(d.lbClips->Count(), 10);
    // On the Clips page OK stays disabled, since its changes are applied at once.
    EXPECT_FALSE(d.btnOk->Enabled());
    ExpectNewNotice();
    ClickButton(d.btnNew);
    EXPECT_EQ(d.lbClips->Items(10), "User Clip 4");
    EXPECT_EQ(d.edtNew->Text(), "User Clip 4");
    EXPECT_EQ(d.edtClp->Text(), "usrclp4");
    EXPECT_FALSE(d.btnDel->Enabled());
    TypeOver(d.edtNew, "100% %s`=x");
    EXPECT_EQ(d.lbClips->Items(10), "100% %s'=x");
    ClickButton(d.btnCreate);
    EXPECT_TRUE(d.btnNew->Enabled());
    EXPECT_FALSE(d.btnCreate->Enabled());
  });
  const std::string made = UserFolder() + "usrclp4.ctt";
  EXPECT_EQ(ReadFile(made), "#DESC.=100% %s'=x\r\n\r\n#Tend");
  EXPECT_EQ(Key("CLIPS", "Items"), "4");
  EXPECT_EQ(Key("CLIPS", "3"), made);
  ASSERT_EQ(form->ComboBox1->Count(), 11);
  EXPECT_EQ(form->ComboBox1->Items(10), "100% %s'=x");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 10);
  EXPECT_EQ(form->ClipList->Count(), 0);
}

TEST_F(ClipsPage, CreateWithAnEmptyFieldKeepsTheEntryAndTouchesNothing) {
  OnClipsPage([this](TfrmConf& d) {
    // Moving the pointer away first lets the check see whether each prompt centred it.
    SetCursorPos(3, 3);
    ExpectMessageCentred(NewNotice(), true, IDOK);
    ClickButton(d.btnNew);
    // The file name is emptied, so Create finds one of the two fields empty.
    TypeOver(d.edtClp, "");
    TypeOver(d.edtNew, "Mine");
    SetCursorPos(3, 3);
    // A plain notice leaves the pointer where it is.
    ExpectMessageCentred("You should fill out the two text boxes.", false, IDOK);
    ClickButton(d.btnCreate);
    // The entry stays pending: Create remains enabled and the placeholder keeps the eleventh row.
    EXPECT_TRUE(d.btnCreate->Enabled());
    EXPECT_FALSE(d.btnDel->Enabled());
    EXPECT_EQ(d.edtNew->Text(), "Mine");
    EXPECT_EQ(d.lbClips->Count(), 11);
    // Remove, had it been left enabled, finds no pair on the placeholder.
    EXPECT_FALSE(d.btnDel->Enabled());
    d.btnDelClick(d.btnDel);
  });
  // Nothing was registered: still three user files and a count of "3".
  EXPECT_EQ(form->UserClipFiles->Count(), 3);
  EXPECT_EQ(Key("CLIPS", "Items"), "3");
}

TEST_F(ClipsPage, CreateOverAnExistingFileRefusesAndLeavesIt) {
  // The file New will propose, usrclp4.ctt, exists before the program starts.
  CreateDirectoryA(UserFolder().c_str(), nullptr);
  const std::string existing = UserFolder() + "usrclp4.ctt";
  WriteBytes(existing, "keep me");
  OnClipsPage([this](TfrmConf& d) {
    ExpectNewNotice();
    ClickButton(d.btnNew);
    prompts->ExpectMessage("The clip file already exists!\n\nThe clip file was not created!",
                           "Create Clip File - Quillory", IDOK);
    ClickButton(d.btnCreate);
    // The refusal drops the placeholder and selects row 9, the last user library.
    EXPECT_EQ(d.lbClips->Count(), 10);
    EXPECT_EQ(d.lbClips->ItemIndex(), 9);
  });
  EXPECT_EQ(ReadFile(existing), "keep me");
  EXPECT_EQ(form->UserClipFiles->Count(), 3);
}

TEST_F(ClipsPage, CreateWithANameNoFileCanHaveRegistersNothing) {
  OnClipsPage([this](TfrmConf& d) {
    ExpectNewNotice();
    ClickButton(d.btnNew);
    // '*' cannot appear in a Windows file name, so the file cannot be created.
    TypeOver(d.edtClp, "a*b");
    prompts->ExpectMessage("Could not create a clip file!", "Quillory", IDOK);
    ClickButton(d.btnCreate);
    EXPECT_EQ(d.lbClips->Count(), 10);
    EXPECT_TRUE(d.btnNew->Enabled());
  });
  EXPECT_EQ(form->UserClipFiles->Count(), 3);
  EXPECT_EQ(form->ComboBox1->Count(), 10);
  EXPECT_EQ(Key("CLIPS", "Items"), "3");
  // No key was written for a fourth library.
  EXPECT_EQ(Key("CLIPS", "3"), "<none>");
}

TEST_F(ClipsPage, RemoveRewritesTheKeysAndDeletesTheFileOnYes) {
  OnClipsPage([this](TfrmConf& d) {
    // Row 7 is Lib 0, the first user library.
    ClickRow(d.lbClips, 7);
    // Three prompts in order: confirm the section's removal, confirm the file's deletion, then
    // report the file deleted.
    prompts->ExpectMessage(
        "The clip section [ Lib 0 ] and all of its related cliptext items will be "
        "removed.\n\nContinue?",
        "Delete Clip Section - Quillory", IDYES);
    prompts->ExpectMessage("Delete the clip file? : \"" + paths[0] +
                               "\"\n\nIt is no longer necessary now that the corresponding clip "
                               "section has been removed.",
                           "Confirm Clip File Deletion - Quillory", IDYES);
    prompts->ExpectMessage("Deleted the clip file :\n\n\"" + paths[0] + "\".", "Quillory", IDOK);
    ClickButton(d.btnDel);
    EXPECT_EQ(d.lbClips->Count(), 9);
    EXPECT_EQ(d.lbClips->Items(7), "Lib 1");
  });
  EXPECT_FALSE(FileExists(paths[0]));
  // The remaining libraries move down one index, Lib 1 from key "1" to "0" and Lib 2 from "2" to
  // "1", and the count drops to "2".
  EXPECT_EQ(Key("CLIPS", "Items"), "2");
  EXPECT_EQ(Key("CLIPS", "0"), paths[1]);
  EXPECT_EQ(Key("CLIPS", "1"), paths[2]);
  // The key past the new number keeps its old value.
  EXPECT_EQ(Key("CLIPS", "2"), paths[2]);
}

TEST_F(ClipsPage, RenameWritesTheDescriptionButNeverAFileThatFailedToLoad) {
  // Lib 1's file is gone before the start, so row 8 lists a library that failed to load.
  DeleteFileA(paths[1].c_str());
  OnClipsPage([this](TfrmConf& d) {
    ClickRow(d.lbClips, 7);
    TypeOver(d.edtNew, "Renamed");
    // Leaving the field renames the row it was typed for, before the click moves the selection.
    ClickRow(d.lbClips, 9);
    EXPECT_EQ(d.lbClips->Items(7), "Renamed");
    EXPECT_EQ(d.lbClips->Items(9), "Lib 2");
    EXPECT_EQ(form->ComboBox1->Items(7), "Renamed");
    EXPECT_EQ(form->UserClipFiles->Get(2, true), std::string("Lib 2"));
    // Any message shown for row 8 is answered OK; only its appearance is expected.
    prompts->Expect(ui::PromptKind::Message, [](ui::PromptRequest&) -> INT_PTR { return IDOK; });
    ClickRow(d.lbClips, 8);
    TypeOver(d.edtNew, "Gone");
    // Moving focus to the list ends the typing in the description box, as leaving the field does.
    d.lbClips->SetFocus();
    Pump();
  });
  // Sixteen characters: "#DESC.=" (7), "Renamed" (7) and the line break (2).
  EXPECT_EQ(ReadFile(paths[0]).substr(0, 16), "#DESC.=Renamed\r\n");
  // No file was written for the library that failed to load.
  EXPECT_FALSE(FileExists(paths[1]));
  EXPECT_EQ(Key("CLIPS", "Items"), "3");
}

TEST_F(ClipsPage, ImportConvertsACtlFileAndTwiceAsksToOverwrite) {
  CreateDirectoryA(UserFolder().c_str(), nullptr);
  // A .ctl file with a title and two entries; Import converts it into old.ctt in the user folder.
  const std::string ctl =
      docs->Write("old.ctl", "#TITLE=Old\r\n#T=A\r\nx^!`y\r\n#T=B\r\n100%\r\n#");
  const std::string target = UserFolder() + "old.ctt";
  OnClipsPage([&](TfrmConf& d) {
    // Row 8 is chosen first so the test can show that the import does not rename it.
    ClickRow(d.lbClips, 8);
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {ctl});
    ClickButton(d.btnImport);
    // The converted library is added as row 10 under the .ctl file's title.
    EXPECT_EQ(d.lbClips->Items(10), "Old");
    // Filling in the description did not rename the row chosen before.
    EXPECT_EQ(d.lbClips->Items(8), "Lib 1");
    EXPECT_EQ(form->UserClipFiles->Get(1, true), std::string("Lib 1"));
    // Again: Yes rewrites the listed library and reloads the Clip Box.
    WriteBytes(ctl, "#TITLE=Old\r\n#T=C\r\nz\r\n#");
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {ctl});
    prompts->ExpectMessage(
        "A file with the same name as that of the file\n\n\"" + target +
            "\"\n\nwhich is about to be created now already exists.\n\nOverwrite it?",
        "Import CTL as CTT - Quillory", IDYES);
    prompts->ExpectMessage(
        "The already existing clip file has been overwritten by the one created just now.",
        "Import - Quillory", IDOK);
    ClickButton(d.btnImport);
    // Overwriting leaves the count at eleven rows, so the listed library is replaced, not added
    // twice.
    EXPECT_EQ(d.lbClips->Count(), 11);
    // A third import, answered No, keeps the second conversion.
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {ctl});
    prompts->ExpectMessage(
        "A file with the same name as that of the file\n\n\"" + target +
            "\"\n\nwhich is about to be created now already exists.\n\nOverwrite it?",
        "Import CTL as CTT - Quillory", IDNO);
    prompts->ExpectMessage("The clip file was not imported.", "Import Clip File - Quillory",
                           IDOK);
    ClickButton(d.btnImport);
  });
  // Traced from the second .ctl: "#TITLE=Old" becomes "#DESC.=Old" and a blank line, the entry
  // "#T=C" with text "z" becomes "#T0`=C" and "z`", and the closing "#" becomes "#Tend".
  EXPECT_EQ(ReadFile(target), "#DESC.=Old\r\n\r\n#T0`=C\r\nz`\r\n#Tend");
  // The Clip Box was reloaded from the overwritten file, so it shows C alone.
  ASSERT_EQ(form->ClipList->Count(), 1);
  EXPECT_STREQ(form->ClipList->Get(0, true), "C");
  EXPECT_EQ(Key("CLIPS", "Items"), "4");
  EXPECT_EQ(Key("CLIPS", "3"), target);
  // The folder of the chosen file is stored as the open dialog's folder.
  EXPECT_EQ(Key("CONFIG", "odsDir"), docs->Path());
}

// The converted file would take the place of one the user marked read-only: the import fails as
// one whose file cannot be created does, and the file stays as it was.
TEST_F(ClipsPage, ImportOntoAReadOnlyConvertedFileIsNotDoneAndLeavesIt) {
  CreateDirectoryA(UserFolder().c_str(), nullptr);
  const std::string ctl = docs->Write("old.ctl", "#TITLE=Old\r\n#T=A\r\nx\r\n#");
  const std::string target = UserFolder() + "old.ctt";
  const std::string kept = "#DESC.=Kept\r\n\r\n#T0`=mine\r\nmine`\r\n#Tend";
  WriteBytes(target, kept);
  // `mark` sets the file's read-only attribute; its Marked() call at the end shows the attribute
  // is still set.
  testing_support::ReadOnlyFile mark(target);
  OnClipsPage([&](TfrmConf& d) {
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {ctl});
    prompts->ExpectMessage(
        "A file with the same name as that of the file\n\n\"" + target +
            "\"\n\nwhich is about to be created now already exists.\n\nOverwrite it?",
        "Import CTL as CTT - Quillory", IDYES);
    prompts->ExpectMessage("The clip file was not imported.", "Import Clip File - Quillory",
                           IDOK);
    ClickButton(d.btnImport);
    // No row was added.
    EXPECT_EQ(d.lbClips->Count(), 10);
  });
  EXPECT_EQ(ReadFile(target), kept);
  EXPECT_TRUE(mark.Marked());
  // Only old.ctt is in the user folder, so nothing was left next to it.
  EXPECT_EQ(testing_support::FileNamesIn(UserFolder()), "old.ctt");
  EXPECT_EQ(Key("CLIPS", "Items"), "3");
  EXPECT_EQ(form->ComboBox1->Count(), 10);
}

// A rename writes the new description into the library's file; a read-only file stays as it was,
// without a word, while the lists take the new name.
TEST_F(ClipsPage, RenameOfAReadOnlyLibraryLeavesItsFileWithoutAWord) {
  const std::string before = ReadFile(paths[0]);
  testing_support::ReadOnlyFile mark(paths[0]);
  OnClipsPage([this](TfrmConf& d) {
    ClickRow(d.lbClips, 7);
    TypeOver(d.edtNew, "Renamed");
    // Choosing another row ends the edit of row 7's description.
    ClickRow(d.lbClips, 8);
    EXPECT_EQ(d.lbClips->Items(7), "Renamed");
  });
  EXPECT_EQ(form->ComboBox1->Items(7), "Renamed");
  EXPECT_EQ(ReadFile(paths[0]), before);
  EXPECT_TRUE(mark.Marked());
  // Nothing new was written next to the libraries, in place of the read-only file or beside it.
  EXPECT_EQ(testing_support::FileNamesIn(docs->Path()), "lib0.ctt lib1.ctt lib2.ctt");
}

TEST_F(ClipsPage, ImportRefusesABuiltInLibraryInOtherCase) {
  OnClipsPage([this](TfrmConf& d) {
    // The program's built-in library named in upper case; the refusal shows the comparison ignores
    // letter case.
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {program->Path() + "HTM40.CTT"});
    prompts->ExpectMessage(
        "The clip file is already a member of the Clips!\n\nThus, it could not be taken in.",
        "Import - Quillory", IDOK);
    ClickButton(d.btnImport);
    EXPECT_EQ(d.lbClips->Count(), 10);
  });
  EXPECT_EQ(Key("CLIPS", "Items"), "3");
}

TEST_F(ClipsPage, NewThenAnotherRowThenImportThenRestartGiveTheSameList) {
  // A library already in .ctt form; the key checked at the end shows it is registered where it
  // lies.
  const std::string extra = docs->Write("extra.ctt", "#DESC.=Extra\r\n#Tend");
  OnClipsPage([&](TfrmConf& d) {
    ExpectNewNotice();
    ClickButton(d.btnNew);
    // Another row ends the pending entry: its placeholder goes.
    ClickRow(d.lbClips, 8);
    EXPECT_EQ(d.lbClips->Count(), 10);
    EXPECT_TRUE(d.btnNew->Enabled());
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {extra});
    ClickButton(d.btnImport);
    EXPECT_EQ(d.lbClips->Items(10), "Extra");
  });
  std::vector<std::string> before;
  // Rows of the main window's list, read before the program closes.
  for (int i = 0; i < form->ComboBox1->Count(); ++i) before.push_back(form->ComboBox1->Items(i));
  // Deleting the main form ends the program's run before it starts again with the same settings.
  delete form;
  form = nullptr;
  Pump();
  StartProgram();
  std::vector<std::string> after;
  for (int i = 0; i < form->ComboBox1->Count(); ++i) after.push_back(form->ComboBox1->Items(i));
  EXPECT_EQ(after, before);
  EXPECT_EQ(Key("CLIPS", "3"), extra);
}

TEST_F(ClipsPage, ImportCutsALongDescriptionTo23Characters) {
  // The description is forty characters long.
  const std::string longer =
      docs->Write("long.ctt", "#DESC.=" + std::string(40, 'e') + "\r\n#Tend");
  OnClipsPage([&](TfrmConf& d) {
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {longer});
    ClickButton(d.btnImport);
    // Cut to its first 23 characters, both in the row and in the stored list.
    EXPECT_EQ(d.lbClips->Items(10), std::string(23, 'e'));
  });
  EXPECT_EQ(form->UserClipFiles->Get(3, true), std::string(23, 'e'));
}

TEST_F(ClipsPage, ABuiltInRowShowsItsFileReadOnlyAndCannotBeRemoved) {
  OnClipsPage([this](TfrmConf& d) {
    ClickRow(d.lbClips, 7);
    // Row 7, a user library, can be removed and its description edited.
    EXPECT_TRUE(d.btnDel->Enabled());
    EXPECT_FALSE(ReadOnly(d.edtNew));
    // Row 3 is a built-in library: its fields are read-only, its file lies in the program's
    // folder, and it cannot be removed.
    ClickRow(d.lbClips, 3);
    EXPECT_EQ(d.edtNew->Text(), "CSS Level 1");
    EXPECT_TRUE(ReadOnly(d.edtNew));
    EXPECT_TRUE(ReadOnly(d.edtClp));
    EXPECT_EQ(d.edtPath->Text(), program->Path() + "css1.ctt");
    EXPECT_EQ(d.edtClp->Text(), "css1");
    EXPECT_FALSE(d.btnDel->Enabled());
    // Choosing a row on the page also selects it in the main window's list.
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 3);
  });
}

TEST_F(ClipsPage, ADescriptionTypedForARemovedRowRenamesNoOther) {
  OnClipsPage([this](TfrmConf& d) {
    ClickRow(d.lbClips, 7);
    TypeOver(d.edtNew, "Typed");
    prompts->ExpectMessage(
        "The clip section [ Lib 0 ] and all of its related cliptext items will be "
        "removed.\n\nContinue?",
        "Delete Clip Section - Quillory", IDYES);
    prompts->ExpectMessage("Delete the clip file? : \"" + paths[0] +
                               "\"\n\nIt is no longer necessary now that the corresponding clip "
                               "section has been removed.",
                           "Confirm Clip File Deletion - Quillory", IDNO);
    ClickButton(d.btnDel);
    // With the removal done, moving focus to the list ends the edit of the description typed for
    // the removed row; it must not rename Lib 1, which now holds row 7.
    d.lbClips->SetFocus();
    Pump();
    EXPECT_EQ(d.lbClips->Items(7), "Lib 1");
  });
  EXPECT_EQ(form->UserClipFiles->Get(0, true), std::string("Lib 1"));
  // Fourteen characters: "#DESC.=" (7), "Lib 1" (5) and the line break (2).
  EXPECT_EQ(ReadFile(paths[1]).substr(0, 14), "#DESC.=Lib 1\r\n");
}

TEST_F(ClipsPage, RemovingTheLastRowWithNoKeepsItsFile) {
  OnClipsPage([this](TfrmConf& d) {
    ClickRow(d.lbClips, 9);
    prompts->ExpectMessage(
        "The clip section [ Lib 2 ] and all of its related cliptext items will be "
        "removed.\n\nContinue?",
        "Delete Clip Section - Quillory", IDYES);
    prompts->ExpectMessage("Delete the clip file? : \"" + paths[2] +
                               "\"\n\nIt is no longer necessary now that the corresponding clip "
                               "section has been removed.",
                           "Confirm Clip File Deletion - Quillory", IDNO);
    ClickButton(d.btnDel);
    EXPECT_EQ(d.lbClips->Count(), 9);
    // Removing the last row selects the one before it, row 8, on the page and in the main window's
    // list.
    EXPECT_EQ(d.lbClips->ItemIndex(), 8);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 8);
  });
  EXPECT_TRUE(FileExists(paths[2]));
  EXPECT_EQ(Key("CLIPS", "Items"), "2");
  EXPECT_EQ(form->ComboBox1->Count(), 9);
}

// Registers fifty user libraries, the most the Clips hold, so New and Import are refused.
class FullClipsPage : public ClipsPage {
 protected:
  // Set in the constructor because SetUp reads it.
  FullClipsPage() { userFiles = 50; }
};

TEST_F(FullClipsPage, NewAndImportSayTheListIsFullAndAddNothing) {
  const std::string full =
      "The Clips already hold 50 clip files, the most there can be.\n\nRemove one before adding "
      "another.";
  OnClipsPage([&](TfrmConf& d) {
    // 57 rows: seven built-in libraries and fifty user ones.
    ASSERT_EQ(d.lbClips->Count(), 57);
    prompts->ExpectMessage(full, "Quillory", IDOK);
    ClickButton(d.btnNew);
    EXPECT_TRUE(d.btnNew->Enabled());
    prompts->ExpectMessage(full, "Quillory", IDOK);
    ClickButton(d.btnImport);
    EXPECT_EQ(d.lbClips->Count(), 57);
  });
  EXPECT_EQ(form->UserClipFiles->Count(), 50);
  EXPECT_EQ(Key("CLIPS", "Items"), "50");
  // No key past the last, "49", was written.
  EXPECT_EQ(Key("CLIPS", "50"), "<none>");
}

}  // namespace
