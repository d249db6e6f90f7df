// The configuration dialog's Clips page: the user's clip libraries renamed, removed, created empty
// and imported (an old ".ctl" file converted first). Every change takes effect at once.
#include <algorithm>

#include "app/configuration/configuration.h"
#include "app/documents/file_checks.h"
#include "app/lists/clip_description.h"
#include "app/lists/ctl_file.h"
#include "app/lists/file_bytes.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/prompts.h"

namespace {

// Rows 0 to 6 are built-in libraries, and user library n sits at row 7 + n. While an entry is
// pending, one placeholder row follows the last user row.
constexpr int kFirstUserRow = 7;

ui::Font PageFont() {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  return font;
}

template <class T>
T* PlaceOn(ui::Control* parent, int left, int top, int width, int height) {
  T* made = parent->Add<T>();
  made->SetFont(PageFont());
  made->SetBounds(left, top, width, height);
  return made;
}

ui::Label* LabelOn(ui::Control* parent, const std::string& caption, int left, int top,
                   bool bold = false) {
  ui::Label* made = parent->Add<ui::Label>();
  ui::Font font = PageFont();
  font.Bold = bold;
  made->SetFont(font);
  made->SetCaption(caption);
  // The label keeps the size it has after its caption is set.
  made->SetBounds(left, top, made->Width(), made->Height());
  return made;
}

ui::Button* ButtonOn(ui::Control* parent, const std::string& caption, int left, int top) {
  ui::Button* made = PlaceOn<ui::Button>(parent, left, top, 75, 25);
  made->SetCaption(caption);
  return made;
}

void SetEditable(ui::Edit* edit, bool editable) {
  // Read-only is set through the control message, and the back colour shows that state.
  SendMessageA(edit->Handle(), EM_SETREADONLY, editable ? FALSE : TRUE, 0);
  edit->SetBackColor(editable ? ui::clWindow : ui::clBtnFace);
}

// A directory at that path does not count as a file.
bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A library file cannot hold a backtick: it would end the description line's item there.
std::string WithApostrophes(std::string text) {
  // Every backtick becomes an apostrophe; all other characters are kept.
  std::replace(text.begin(), text.end(), '`', '\'');
  return text;
}

void Notice(const std::string& text) { ui::ShowMessageBox(text, App().Title(), MB_OK); }

int Ask(const std::string& text, const std::string& caption, UINT flags) {
  // The pointer is centred before each question box.
  ui::CenterMousePointer();
  return ui::ShowMessageBox(text, caption, flags);
}

}  // namespace

void TfrmConf::BuildClipsPage() {
  lbClips = PlaceOn<ui::ListBox>(tbsClips, 16, 40, 200, 210);
  Label1 = LabelOn(tbsClips, "Clip file path:", 16, 16);
  edtPath = PlaceOn<ui::Edit>(tbsClips, 100, 12, 440, 21);
  SetEditable(edtPath, false);
  edtPath->SetTabStop(false);
  lblArrow = LabelOn(tbsClips, "-->", 226, 44, true);
  btnNew = ButtonOn(tbsClips, "&New", 256, 40);
  btnCreate = ButtonOn(tbsClips, "&Create", 340, 40);
  btnCreate->SetEnabled(false);
  btnDel = ButtonOn(tbsClips, "&Remove...", 424, 40);
  btnDel->SetEnabled(false);
  lblNew = LabelOn(tbsClips, "Clip Description :", 256, 86);
  edtNew = PlaceOn<ui::Edit>(tbsClips, 352, 82, 180, 21);
  edtNew->SetMaxLength(30);
  lblNew2 = LabelOn(tbsClips, "Clip File Name   :", 256, 116);
  edtClp = PlaceOn<ui::Edit>(tbsClips, 352, 112, 140, 21);
  // lblCtt is moved and bolded, not created here. Its caption is the extension btnCreateClick adds
  // to the typed file name.
  lblCtt->SetBounds(496, 116, lblCtt->Width(), lblCtt->Height());
  ui::Font bold = lblCtt->GetFont();
  bold.Bold = true;
  lblCtt->SetFont(bold);
  lblClips00 = LabelOn(tbsClips, "The changes made here are applied immediately.", 256, 150);
  btnImport = ButtonOn(tbsClips, "&Import...", 256, 180);

  lbClips->OnClick = [this](ui::Component* s) { lbClipsClick(s); };
  edtNew->OnChange = [this](ui::Component* s) { edtNewChange(s); };
  edtNew->OnExit = [this](ui::Component* s) { edtNewExit(s); };
  edtClp->OnExit = [this](ui::Component* s) { edtNewExit(s); };
  edtNew->OnKeyPress = [](ui::Component*, char& key) {
    // Backticks are turned into apostrophes as they are typed, as well as when the text is stored.
    if (key == '`') key = '\'';
  };
  btnNew->OnClick = [this](ui::Component* s) { btnNewClick(s); };
  btnCreate->OnClick = [this](ui::Component* s) { btnCreateClick(s); };
  btnDel->OnClick = [this](ui::Component* s) { btnDelClick(s); };
  btnImport->OnClick = [this](ui::Component* s) { btnImportClick(s); };
}

std::string TfrmConf::UserClipFolder() const { return main_->ProgramFolder() + "user\\"; }

// A disabled New button marks a pending entry. btnNewClick disables it; EndClipEntry, Create,
// Remove and showing the page enable it again.
bool TfrmConf::ClipEntryPending() const { return !btnNew->Enabled(); }

bool TfrmConf::RowHasPair(int row) const {
  // Example: with three user files, rows 7 to 9 have pairs, and row 10 is the placeholder.
  return row >= kFirstUserRow && row - kFirstUserRow < main_->UserClipFiles->Count();
}

void TfrmConf::EndClipEntry() {
  if (!ClipEntryPending()) return;
  const int placeholder = kFirstUserRow + main_->UserClipFiles->Count();
  // If the selection was on or past the removed placeholder, it moves to the last remaining row.
  if (lbClips->Count() > placeholder) {
    const int selected = lbClips->ItemIndex();
    lbClips->DeleteItem(placeholder);
    if (selected >= placeholder) lbClips->SetItemIndex(lbClips->Count() - 1);
  }
  btnNew->SetEnabled(true);
  btnCreate->SetEnabled(false);
}

// The count is always rewritten, but entries only from 'from' on; earlier keys stay as stored. A
// missing path is written as "".
void TfrmConf::WriteUserClipKeys(int from) {
  const UserItems& files = *main_->UserClipFiles;
  IniFile->WriteInteger("CLIPS", "Items", files.Count());
  for (int n = from; n < files.Count(); ++n) {
    const char* path = files.Get(n, false);
    IniFile->WriteString("CLIPS", std::to_string(n), path ? path : "");
  }
}

bool TfrmConf::RefuseWhenFull() {
  // Adding is refused once the list holds UserItems::kCapacity files.
  if (main_->UserClipFiles->Count() < UserItems::kCapacity) return false;
  Notice("The Clips already hold " + std::to_string(UserItems::kCapacity) +
         " clip files, the most there can be.\n\nRemove one before adding another.");
  return true;
}

void TfrmConf::tbsClipsShow(ui::Component*) {
  // The list is rebuilt from the chooser: a pending entry does not survive leaving the page.
  btnNew->SetEnabled(true);
  btnCreate->SetEnabled(false);
  lbClips->Clear();
  for (int i = 0; i < main_->ComboBox1->Count(); ++i) lbClips->AddItem(main_->ComboBox1->Items(i));
  main_->FitListBoxExtent(lbClips);
  if (lbClips->Count() > 0) {
    // The page opens on the row the main window's chooser shows.
    lbClips->SetItemIndex(main_->ComboBox1->ItemIndex());
    lbClipsClick(lbClips);
  }
}

void TfrmConf::lbClipsClick(ui::Component*) {
  // A description typed for the row shown before is taken first.
  if (edtNew->Modified()) edtNewExit(edtNew);
  int r = lbClips->ItemIndex();
  if (r < 0) return;
  shownClipRow_ = r;
  const int placeholder = kFirstUserRow + main_->UserClipFiles->Count();
  // Clicking the placeholder itself keeps the pending entry and its typed fields.
  if (ClipEntryPending() && r == placeholder) {
    // The entry being made: its typed texts and the Clip Box stay as they are.
    SetEditable(edtNew, true);
    SetEditable(edtClp, true);
    btnDel->SetEnabled(false);
    return;
  }
  if (ClipEntryPending()) {
    EndClipEntry();
    // The index is read again, because removing the placeholder may move the selection.
    r = lbClips->ItemIndex();
  }
  std::string path;
  // Built-in rows take their path from ClipLibraryPath, and their description cannot be edited.
  if (r < kFirstUserRow) {
    path = main_->ClipLibraryPath(r);
    edtNew->SetText(lbClips->Items(r));
  } else if (RowHasPair(r)) {
    const UserItems& files = *main_->UserClipFiles;
    const char* text = files.Get(r - kFirstUserRow, false);
    const char* key = files.Get(r - kFirstUserRow, true);
    path = text ? text : "";
    edtNew->SetText(key ? key : "");
  }
  // Both fields are blanked when there is no path or the file no longer exists.
  if (!path.empty() && FileExists(path)) {
    edtPath->SetText(path);
    edtClp->SetText(vokNoext(ExtractFileName(path).c_str()));
  } else {
    edtPath->SetText("");
    edtClp->SetText("");
  }
  SetEditable(edtNew, r >= kFirstUserRow);
  edtNew->SetModified(false);
  SetEditable(edtClp, false);
  edtClp->SetModified(false);
  btnDel->SetEnabled(RowHasPair(r));
  // The placeholder row has no chooser entry, so only rows the chooser holds are passed to it.
  if (r < main_->ComboBox1->Count()) {
    main_->ComboBox1->SetItemIndex(r);
    main_->ComboBox1Click(main_->ComboBox1);
  }
}

void TfrmConf::edtNewChange(ui::Component*) {
  const int r = lbClips->ItemIndex();
  // Only the list row follows each keystroke. The stored key changes in edtNewExit.
  if (r >= 0) lbClips->SetItem(r, edtNew->Text());
}

void TfrmConf::edtNewExit(ui::Component*) {
  // Uses the row shown when typing began, not the current selection, which may already point
  // elsewhere.
  const int r = shownClipRow_;
  // Nothing is stored for unedited text, built-in rows, or while an entry is pending.
  if (!edtNew->Modified() || !RowHasPair(r) || ClipEntryPending()) return;
  const std::string text = WithApostrophes(edtNew->Text());
  const int i = r - kFirstUserRow;
  main_->UserClipFiles->SetKey(i, text.c_str(), static_cast<int>(text.size()));
  lbClips->SetItem(r, text);
  // The Clip Box shows this library; one that failed to load holds nothing of its file.
  if (!main_->ClipLoadFailed && main_->ComboBox1->ItemIndex() == r) {
    main_->ClipList->SetTitle(text.c_str());
    // The library's file is rewritten with the new title, which keeps the file's description in
    // step with the key.
    main_->ClipList->SaveToFile(main_->UserClipFiles->Get(i, false));
  }
  // Refilling the chooser resets its selection, so the row is chosen again.
  main_->FillClipLibraryCombo(main_->ComboBox1);
  main_->ComboBox1->SetItemIndex(r);
  // Taken once: a later click or Remove must not carry it to another row.
  edtNew->SetModified(false);
}

void TfrmConf::btnDelClick(ui::Component*) {
  const int r = lbClips->ItemIndex();
  if (!RowHasPair(r)) return;
  EndClipEntry();
  const int i = r - kFirstUserRow;
  UserItems& files = *main_->UserClipFiles;
  // The key and path are copied now, because files.Delete below removes them.
  const std::string key = files.Get(i, true) ? files.Get(i, true) : "";
  const std::string path = files.Get(i, false) ? files.Get(i, false) : "";
  if (Ask("The clip section [ " + key +
              " ] and all of its related cliptext items will be removed.\n\nContinue?",
          "Delete Clip Section - Quillory", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  lbClips->DeleteItem(r);
  // The next row is selected, or the previous one when the last row was removed.
  lbClips->SetItemIndex(r < lbClips->Count() ? r : r - 1);
  // Cleared so a later exit from edtNew cannot rename whatever row now sits here.
  shownClipRow_ = -1;
  if (FileExists(path) &&
      Ask("Delete the clip file? : \"" + path +
              "\"\n\nIt is no longer necessary now that the corresponding clip section has been "
              "removed.",
          "Confirm Clip File Deletion - Quillory", MB_YESNO | MB_ICONQUESTION) == IDYES) {
    // Checked again because the file may have gone while the question was open.
    if (!FileExists(path))
      Notice("No such file exists now.\n\nNo need to delete one.");
    else if (DeleteFileA(path.c_str()))
      Notice("Deleted the clip file :\n\n\"" + path + "\".");
    else
      Notice("Missing file or access denied!\n\nCouldn't delete the clip file : " + path + ".");
  }
  files.Delete(i);
  // Keys are rewritten from 0, because every entry after i has moved down one place.
  WriteUserClipKeys(0);
  btnNew->SetEnabled(true);
  btnCreate->SetEnabled(false);
  // Shows the newly selected row, then aligns the chooser with it.
  lbClipsClick(lbClips);
  main_->FillClipLibraryCombo(main_->ComboBox1);
  main_->ComboBox1->SetItemIndex(lbClips->ItemIndex());
  main_->ComboBox1Click(main_->ComboBox1);
}

void TfrmConf::btnNewClick(ui::Component*) {
  if (RefuseWhenFull()) return;
  SetEditable(edtNew, true);
  SetEditable(edtClp, true);
  // n is the number the new library would get. For example, with two user files the row reads
  // "User Clip 3" and the file "usrclp3".
  const int n = main_->UserClipFiles->Count() + 1;
  lbClips->SetItemIndex(lbClips->AddItem("User Clip " + std::to_string(n)));
  shownClipRow_ = lbClips->ItemIndex();
  edtNew->SetText(lbClips->Items(lbClips->ItemIndex()));
  edtClp->SetText("usrclp" + std::to_string(n));
  btnNew->SetEnabled(false);
  ui::CenterMousePointer();
  Notice(
      "New clip section is being created!\n\nNow fill in the two fields of clip description and "
      "file name with those of your own.\n\nWhen done, press the 'Create' button to proceed to "
      "the finishing step.");
  btnCreate->SetEnabled(true);
  btnDel->SetEnabled(false);
  edtNew->SetModified(false);
  edtClp->SetModified(false);
  edtNew->SetFocus();
}

void TfrmConf::btnCreateClick(ui::Component*) {
  const std::string d = WithApostrophes(edtNew->Text());
  const std::string c = edtClp->Text();
  // Both fields are required; if either is empty, the entry stays pending with what was typed.
  if (d.empty() || c.empty()) {
    // The entry stays pending with what was typed.
    Notice("You should fill out the two text boxes.");
    edtNew->SetFocus();
    return;
  }
  const std::string folder = UserClipFolder();
  const DWORD attributes = GetFileAttributesA(folder.c_str());
  // A folder that cannot be made is only reported. The file write below then runs and reports its
  // own failure.
  if ((attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) &&
      !CreateDirectoryA(folder.c_str(), nullptr))
    Notice("Cannot create the folder : " + folder + ".\nThe clip file was not created either.");
  const std::string path = folder + c + lblCtt->Caption();
  // Drops the placeholder and selects the last row after a failed creation.
  const auto dropPlaceholder = [this] {
    const int placeholder = kFirstUserRow + main_->UserClipFiles->Count();
    if (lbClips->Count() > placeholder) lbClips->DeleteItem(placeholder);
    lbClips->SetItemIndex(lbClips->Count() - 1);
    lbClips->SetFocus();
  };
  if (FileExists(path)) {
    Ask("The clip file already exists!\n\nThe clip file was not created!",
        "Create Clip File - Quillory", MB_OK | MB_ICONERROR);
    dropPlaceholder();
  } else if (!file_bytes::ReplaceContents(path, "#DESC.=" + d + "\r\n\r\n#Tend") ||
             !main_->UserClipFiles->Add(d.c_str(), static_cast<int>(d.size()), path.c_str(),
                                        static_cast<int>(path.size()))) {
    Notice("Could not create a clip file!");
    dropPlaceholder();
  } else {
    const int k = main_->UserClipFiles->Count() - 1;
    lbClips->SetItem(kFirstUserRow + k, d);
    lbClips->SetItemIndex(kFirstUserRow + k);
    main_->FillClipLibraryCombo(main_->ComboBox1);
    main_->ComboBox1->SetItemIndex(kFirstUserRow + k);
    // k is the new entry's index, so only the count and that one key are written.
    WriteUserClipKeys(k);
    main_->ComboBox1Click(main_->ComboBox1);
  }
  btnCreate->SetEnabled(false);
  btnNew->SetEnabled(true);
  btnDel->SetEnabled(true);
  // What was typed went into the new library, not into a rename.
  edtNew->SetModified(false);
  lbClips->SetFocus();
  // Shows the selected row again, so the fields match it.
  lbClipsClick(lbClips);
  edtNew->SetFocus();
}

bool TfrmConf::IsCttFile(const std::string& path) {
  // A file that cannot be read counts as neither kind.
  const auto bytes = file_bytes::ReadAll(path);
  return bytes && ctl_file::LooksLikeCtt(*bytes);
}

bool TfrmConf::IsCtlFile(const std::string& path) {
  const auto bytes = file_bytes::ReadAll(path);
  return bytes && ctl_file::LooksLikeCtl(*bytes);
}

std::string TfrmConf::ImportCtlAsCtt(const std::string& path) {
  if (!FileExists(path)) return "";
  // The converted copy goes to the user folder under the source's base name with ".ctt".
  const std::string target =
      UserClipFolder() + vokNoext(ExtractFileName(path).c_str()) + ".ctt";
  if (FileExists(target) &&
      Ask("A file with the same name as that of the file\n\n\"" + target +
              "\"\n\nwhich is about to be created now already exists.\n\nOverwrite it?",
          "Import CTL as CTT - Quillory", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return "";
  // An empty return means nothing was imported: the source was missing, an overwrite was declined,
  // or reading or writing failed.
  const auto source = file_bytes::ReadAll(path);
  if (!source) return "";
  // The old file survives a failed write whole.
  if (!file_bytes::ReplaceContents(target, ctl_file::ConvertCtlToCtt(*source))) return "";
  return target;
}

void TfrmConf::btnImportClick(ui::Component*) {
  EndClipEntry();
  if (RefuseWhenFull()) return;
  ods.Title = "Choose a valid clip file";
  ods.FileName.clear();
  ods.Filter = "Clip Files (*.ctt,*.ctl)|*.ctt; *.ctl|All Files (*.*)|*.*";
  ods.OkButtonCaption = "&Import";
  // The rename handler is taken off so the description ImportClipFile writes into edtNew does not
  // rename the selected row.
  ui::NotifyEvent renames = std::move(edtNew->OnChange);
  edtNew->OnChange = nullptr;
  if (ods.Execute()) ImportClipFile(ods.FileName);
  edtNew->OnChange = std::move(renames);
  // The chosen file's folder becomes the dialog's start folder and is stored under CONFIG/odsDir.
  // A name with no folder stores nothing.
  const std::string folder = ExtractFilePath(ods.FileName);
  if (!folder.empty()) {
    ods.InitialDir = folder;
    IniFile->WriteString("CONFIG", "odsDir", folder);
  }
  main_->FitListBoxExtent(lbClips);
}

void TfrmConf::ImportClipFile(std::string p) {
  bool converted = false;
  bool ok = true;
  if (IsCtlFile(p)) {
    converted = true;
    // From here p names the converted .ctt file, or is empty when conversion failed.
    p = ImportCtlAsCtt(p);
    ok = !p.empty();
  }
  bool member = false;
  int shownRow = -1;
  for (int i = 0; i < main_->ComboBox1->Count(); ++i) {
    // Paths are compared without letter case. If several rows match, the last one is kept.
    if (!ui::SameText(p, main_->ClipLibraryPath(i))) continue;
    member = true;
    shownRow = i;
  }
  if (!ok) {
    Ask("The clip file was not imported.", "Import Clip File - Quillory",
        MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (member) {
    // A library rewritten under the Clip Box would be put back by its next write: reload it.
    if (converted && main_->ComboBox1->ItemIndex() == shownRow)
      main_->ComboBox1Click(main_->ComboBox1);
    Ask(converted ? "The already existing clip file has been overwritten by the one created just "
                    "now."
                  : "The clip file is already a member of the Clips!\n\nThus, it could not be "
                    "taken in.",
        "Import - Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Only files that pass the .ctt check are added.
  if (!IsCttFile(p)) {
    Ask("Not a valid clip file!\n\nThe clip file could not be added.", "Import - Quillory",
        MB_OK | MB_ICONERROR);
    return;
  }
  const auto bytes = file_bytes::ReadAll(p);
  if (!bytes) {
    Ask("Cannot not open the file!", "Import - Quillory", MB_OK | MB_ICONERROR);
    return;
  }
  size_t pos = 0;
  // The description is taken from the file's first piece, read with a limit of 30. An empty piece
  // stops the import.
  const std::string_view line = ctl_file::NextPiece(*bytes, pos, 30);
  if (line.empty()) {
    Ask("Could not retrieve the description of the clip file!", "Import - Quillory",
        MB_OK | MB_ICONERROR);
    return;
  }
  const std::string d = GetClipDescription(line.data(), static_cast<int>(line.size()));
  edtNew->SetText(d);
  // If adding fails, nothing further changes, but edtNew already shows the description.
  if (!main_->UserClipFiles->Add(d.c_str(), static_cast<int>(d.size()), p.c_str(),
                                 static_cast<int>(p.size())))
    return;
  const int k = main_->UserClipFiles->Count() - 1;
  // The new row is appended after the user rows and becomes the row shown.
  lbClips->SetItemIndex(lbClips->AddItem(edtNew->Text()));
  shownClipRow_ = lbClips->ItemIndex();
  edtClp->SetText(vokNoext(ExtractFileName(p).c_str()));
  main_->FillClipLibraryCombo(main_->ComboBox1);
  main_->ComboBox1->SetItemIndex(kFirstUserRow + k);
  // Only the count and the new entry's key are written.
  WriteUserClipKeys(k);
  main_->ComboBox1Click(main_->ComboBox1);
}
