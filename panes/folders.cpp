// The Folders page of the side pane: drive, folder, file and filter lists, linked, and the popup
// that opens, renames and deletes the listed files.
#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/window/main_window.h"
#include "app/window/menu_tables.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/folder_logic.h"
#include "ui/prompts.h"
#include "ui/shell_delete.h"

namespace {

// Caption of the error box shown when the file picked for renaming has vanished.
constexpr char kRenameTitle[] = "Rename - Quillory";

// The file list's rows that are selected, in list order.
std::vector<int> SelectedRows(const ui::FileListBox* list) {
  std::vector<int> rows;
  // Every row is tested, so rows 2 and 5 selected in a six-row list give {2, 5} whatever row has
  // the focus.
  for (int i = 0, count = list->Count(); i < count; ++i)
    if (list->Selected(i)) rows.push_back(i);
  return rows;
}

// The one selected row, -1 unless exactly one is selected: the row the user chose, whichever row
// the focus rectangle has wandered to.
int SingleSelectedRow(const ui::FileListBox* list) {
  // SelCount gives the early exit; the walk then finds which row it is, and still gives -1 if it
  // finds a different number of rows.
  if (list->SelCount() != 1) return -1;
  const std::vector<int> rows = SelectedRows(list);
  return rows.size() == 1 ? rows[0] : -1;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  // lstrcmpiA returns 0 for strings that differ only in letter case, so "a.txt" and "A.TXT"
  // compare equal.
  return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// Renames a file. A change of letter case alone goes through a temporary name: Wine reports such a
// MoveFile as done and leaves the name as it was.
bool RenameFile(const std::string& source, const std::string& target) {
  // For source C:\d\a.txt and target C:\d\A.txt the names differ yet match ignoring case, so the
  // file passes through C:\d\A.txt.~rn on its way.
  if (source != target && SameTextIgnoringCase(source, target)) {
    const std::string temporary = target + ".~rn";
    if (!MoveFileA(source.c_str(), temporary.c_str())) return false;
    if (MoveFileA(temporary.c_str(), target.c_str())) return true;
    // When the second move fails, the file is moved back to its old name before false is returned.
    MoveFileA(temporary.c_str(), source.c_str());
    return false;
  }
  // MoveFileA returns nonzero on success.
  return MoveFileA(source.c_str(), target.c_str()) != 0;
}

// Reads a list's rows again with its drawing held, the top row kept, and gives it the focus.
template <typename List>
void RereadList(List* list) {
  // The top row is read before Update, which refills the list and may scroll it.
  const int top = list->TopIndex();
  // Drawing is held while the rows are refilled, and Invalidate repaints the list once after
  // drawing is allowed again.
  list->SetRedraw(false);
  list->Update();
  list->SetTopIndex(top);
  list->SetRedraw(true);
  list->Invalidate();
  list->SetFocus();
}

}  // namespace

// The Top-aligned controls stack in creation order: drive strip 0 to 22, folder list 22 to 103 (81
// high), gap 103 to 106; the filter strip takes the bottom 24 pixels, and the file list, aligned
// to the client area, fills what is left.
void TForm1::BuildFolders() {
  ui::Panel* driveStrip = tsFolders->Add<ui::Panel>();
  driveStrip->Name = "DriveStrip";
  driveStrip->SetBounds(0, 0, 145, 22);
  // The boxes on the two strips stretch with the pane: anchored while the strips still have the
  // width they are laid out for.
  DriveComboBox1 = driveStrip->Add<ui::DriveComboBox>();
  DriveComboBox1->Name = "DriveComboBox1";
  DriveComboBox1->SetBounds(0, 0, 145, 200);
  DriveComboBox1->SetAnchors(ui::akLeft | ui::akTop | ui::akRight);
  driveStrip->SetAlign(ui::Align::Top);
  DriveComboBox1->OnClick = [this](Component* sender) { DriveComboBox1Change(sender); };

  DirectoryListBox1 = tsFolders->Add<ui::DirectoryListBox>();
  DirectoryListBox1->Name = "DirectoryListBox1";
  DirectoryListBox1->SetBounds(0, 22, 145, 81);
  DirectoryListBox1->SetAlign(ui::Align::Top);
  DirectoryListBox1->SetItemHeight(16);
  DirectoryListBox1->OnClick = [this](Component* sender) { DirectoryListBox1Click(sender); };
  // A right click on a folder row opens that folder before the shared popup appears.
  DirectoryListBox1->OnMouseDown = [this](ui::Control* sender, ui::MouseButton button,
                                          unsigned shift, int x, int y) {
    DirectoryListBox1MouseDown(sender, button, shift, x, y);
  };
  // The file list stands 3 pixels below the folder list, as the filter box stands below it.
  ui::Panel* listGap = tsFolders->Add<ui::Panel>();
  listGap->Name = "ListGap";
  listGap->SetBounds(0, 103, 145, 3);
  listGap->SetAlign(ui::Align::Top);

  ui::Panel* filterStrip = tsFolders->Add<ui::Panel>();
  filterStrip->Name = "FilterStrip";
  filterStrip->SetBounds(0, 190, 145, 24);
  FilterComboBox1 = filterStrip->Add<ui::FilterComboBox>();
  FilterComboBox1->Name = "FilterComboBox1";
  // A top of 3 inside the 24-pixel strip leaves a gap above the combo that matches the one above
  // the file list.
  FilterComboBox1->SetBounds(0, 3, 145, 200);
  FilterComboBox1->SetAnchors(ui::akLeft | ui::akTop | ui::akRight);
  filterStrip->SetAlign(ui::Align::Bottom);
  FilterComboBox1->OnClick = [this](Component* sender) { FilterComboBox1Change(sender); };

  FileListBox1 = tsFolders->Add<ui::FileListBox>();
  FileListBox1->Name = "FileListBox1";
  FileListBox1->SetBounds(0, 106, 145, 84);
  FileListBox1->SetAlign(ui::Align::Client);
  FileListBox1->OnClick = [this](Component* sender) { FileListBox1Click(sender); };
  FileListBox1->OnDblClick = [this](Component* sender) { FileListBox1DblClick(sender); };
  FileListBox1->OnEnter = [this](Component* sender) { FileListBox1Enter(sender); };
  FileListBox1->OnKeyDown = [this](Component* sender, WORD& key, unsigned shift) {
    FileListBox1KeyDown(sender, key, shift);
  };
  FileListBox1->OnMouseDown = [this](ui::Control* sender, ui::MouseButton button, unsigned shift,
                                     int x,
                                     int y) { FileListBox1MouseDown(sender, button, shift, x, y); };
  FileListBox1->OnMouseMove = [this](ui::Control* sender, unsigned shift, int x, int y) {
    FileListBox1MouseMove(sender, shift, x, y);
  };
  // Enter and Delete act on the files, not through the main menu's Delete on the document.
  FileListBox1->OwnKeys = {VK_RETURN, VK_DELETE};
  // The file list is linked to the folder list; DriveComboBox1Change still sets the file list's
  // folder itself.
  DirectoryListBox1->FileList = FileListBox1;

  // One popup serves both lists: mnpFilesPopup and mnfRefreshClick tell them apart by
  // PopupComponent.
  mnpFiles = std::make_unique<ui::PopupMenu>();
  mnpFiles->Name = "mnpFiles";
  mnpFiles->Owner = Handle();
  BuildMenu(*this, *mnpFiles, FoldersPopupRows());
  mnpFiles->OnPopup = [this](Component* sender) { mnpFilesPopup(sender); };
  DirectoryListBox1->Popup = mnpFiles.get();
  FileListBox1->Popup = mnpFiles.get();
  // Showing the page reapplies the filter mask to the file list.
  tsFolders->OnShow = [this](Component* sender) { tsFoldersShow(sender); };

  // The lists start on the process's current folder, and the drive combo on its drive.
  char current[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof(current), current);
  DirectoryListBox1->SetDirectory(current);
  DriveComboBox1->SetDrive(DirectoryListBox1->Drive());
}

// The mask, drive and folder are restored before the file row, because the stored row only means
// something once the list shows the stored folder through the stored mask.
void TForm1::ReadFolderSettings(const ui::IniFile& ini) {
  FilterComboBox1->SetItemIndex(ini.ReadInteger("CLIPBOX", "MaskIdx", 0));
  FileListBox1->SetMask(FilterComboBox1->Mask());
  // The default is the combo's current index, so a missing key fails the inequality test and
  // leaves the drive alone.
  const int drive = ini.ReadInteger("CLIPBOX", "Drive", DriveComboBox1->ItemIndex());
  // The range test drops a stale index, such as 5 stored when only 4 drives are listed now.
  if (drive >= 0 && drive < DriveComboBox1->Count() && drive != DriveComboBox1->ItemIndex()) {
    DriveComboBox1->SetItemIndex(drive);
    // A drive that is not ready now leaves the lists, and the combo, where they were.
    if (!DirectoryListBox1->SetDrive(DriveComboBox1->Drive()))
      DriveComboBox1->SetDrive(DirectoryListBox1->Drive());
  }
  // The stored folder as if typed: a missing one changes nothing.
  const std::string folder = ini.ReadString("CLIPBOX", "DirDir", "");
  if (!folder.empty() && DirectoryListBox1->SetDirectory(folder))
    DriveComboBox1->SetDrive(DirectoryListBox1->Drive());
  FileListBox1->SetItemIndex(ini.ReadInteger("CLIPBOX", "FileIdx", -1));
}

void TForm1::WriteFolderSettings(ui::IniFile& ini) {
  // The drive is kept as a combo index, not a letter; ReadFolderSettings range-checks it for a
  // shorter drive list.
  ini.WriteInteger("CLIPBOX", "Drive", DriveComboBox1->ItemIndex());
  ini.WriteString("CLIPBOX", "DirDir", DirectoryListBox1->Directory());
  ini.WriteInteger("CLIPBOX", "FileIdx", FileListBox1->ItemIndex());
  ini.WriteInteger("CLIPBOX", "MaskIdx", FilterComboBox1->ItemIndex());
}

void TForm1::ApplyOpenFilter(const std::string& filter) {
  // The open dialog and the filter combo get the same filter string, and calling the change
  // handler applies the new mask to the file list at once.
  OpenDialog1.Filter = filter;
  FilterComboBox1->SetFilter(filter);
  FilterComboBox1Change(FilterComboBox1);
}

void TForm1::RefreshFolderFiles() {
  const int top = FileListBox1->TopIndex();
  FileListBox1->Update();
  // The top row is restored only when the reread list has rows.
  if (FileListBox1->Count() > 0) FileListBox1->SetTopIndex(top);
}

void TForm1::tsFoldersShow(Component*) { FilterComboBox1Change(FilterComboBox1); }

void TForm1::DriveComboBox1Change(Component*) {
  if (!DirectoryListBox1->SetDrive(DriveComboBox1->Drive())) {
    ui::ShowMessageBox("Dirve Not Ready!", "Quillory", MB_OK | MB_ICONERROR);
    // The combo goes back to the drive the folder list still shows, so that the settings store a
    // drive that was read.
    DriveComboBox1->SetDrive(DirectoryListBox1->Drive());
  }
  // Runs on both paths, so after a drive that is not ready the file list rereads the folder still
  // shown.
  FileListBox1->SetDirectory(DirectoryListBox1->Directory());
}

void TForm1::DirectoryListBox1Click(Component*) {
  // Only in one-click mode does a single click open the folder row.
  if (mnfOneClick->Checked()) DirectoryListBox1->OpenRow(DirectoryListBox1->ItemIndex());
}

void TForm1::DirectoryListBox1MouseDown(ui::Control*, ui::MouseButton button, unsigned, int x,
                                        int y) {
  if (button != ui::MouseButton::Right) return;
  const int row = DirectoryListBox1->ItemAtPos(x, y);
  // A click below the last row gives a negative row and does nothing.
  if (row < 0) return;
  DirectoryListBox1->SetItemIndex(row);
  DirectoryListBox1->OpenRow(row);
}

void TForm1::FileListBox1Click(Component* sender) {
  // In one-click mode a single click opens the selected files, as a double click does.
  if (mnfOneClick->Checked()) FileListBox1DblClick(sender);
}

void TForm1::FileListBox1DblClick(Component* sender) { mnfOpenClick(sender); }

void TForm1::FileListBox1Enter(Component*) { FitListBoxExtent(FileListBox1); }

void TForm1::FileListBox1KeyDown(Component* sender, WORD& key, unsigned) {
  if (key == VK_RETURN) {
    // Clearing the key keeps the list from handling Enter or Delete itself once the command has
    // run.
    key = 0;
    mnfOpenClick(sender);
  } else if (key == VK_DELETE) {
    key = 0;
    mnfDeletefClick(sender);
  }
}

void TForm1::FileListBox1MouseDown(ui::Control*, ui::MouseButton button, unsigned, int x, int y) {
  if (button != ui::MouseButton::Right) return;
  const int row = FileListBox1->ItemAtPos(x, y);
  if (row < 0) return;
  // The row under the pointer gets the focus and joins the selection; rows already selected stay
  // selected, so the popup's commands act on all of them.
  FileListBox1->SetFocusRow(row);
  FileListBox1->SetSelected(row, true);
}

void TForm1::FileListBox1MouseMove(ui::Control*, unsigned, int x, int y) {
  const int row = FileListBox1->ItemAtPos(x, y);
  // In one-click mode the focus rectangle follows the pointer, ready for the click that opens the
  // file.
  if (mnfOneClick->Checked() && row >= 0) FileListBox1->SetFocusRow(row);
  std::string hint;
  if (row >= 0) {
    const std::string name = FileListBox1->Items(row);
    const RECT client = FileListBox1->ClientRect();
    // The hint is set only for a name wider than the client area, such as a 180-pixel name in a
    // 141-pixel list; otherwise it is cleared.
    if (FileListBox1->TextWidth(name) > client.right - client.left) hint = name + "|";
  }
  FileListBox1->Hint = hint;
}

void TForm1::FilterComboBox1Change(Component*) { FileListBox1->SetMask(FilterComboBox1->Mask()); }

void TForm1::mnpFilesPopup(Component*) {
  ui::MenuItem* items = mnpFiles->Items();
  // Every item is made visible first, so items hidden for one list do not stay hidden when the
  // popup next opens over the other; Properties is then always hidden.
  for (int i = 0; i < items->Count(); ++i) items->Items(i)->SetVisible(true);
  mnfProperties->SetVisible(false);
  // ActiveEditor is asked only when there is a page.
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  mnfCurrentFileFolder->SetEnabled(editor && !editor->FileName.empty());
  if (mnpFiles->PopupComponent == DirectoryListBox1) {
    for (ui::MenuItem* item : {mnfOpen, N43, mnfRename, mnfProperties, N44, mnfDeletef})
      item->SetVisible(false);
  } else if (mnpFiles->PopupComponent == FileListBox1) {
    // Open and Delete take any selection; Rename needs exactly one selected row and a focus row.
    const int selected = FileListBox1->SelCount();
    mnfOpen->SetEnabled(selected > 0);
    mnfRename->SetEnabled(FileListBox1->ItemIndex() >= 0 && selected == 1);
    mnfDeletef->SetEnabled(selected > 0);
  }
}

void TForm1::mnfOpenClick(Component*) {
  DeletePreviewPage();
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  // The dialog's folder follows the active document's file; with no document it falls back on the
  // last file's folder, but only if no folder was set before.
  if (editor) {
    if (!editor->FileName.empty()) OpenDialog1.InitialDir = ExtractFilePath(editor->FileName);
  } else if (OpenDialog1.InitialDir.empty()) {
    OpenDialog1.InitialDir = ExtractFilePath(LastFile);
  }
  const std::vector<int> rows = SelectedRows(FileListBox1);
  // A single selected row whose file has gone is skipped without a message; an empty selection
  // opens nothing.
  if (rows.size() == 1) {
    const std::string path = FileListBox1->FullPath(rows[0]);
    if (FileExists(path)) OpenFile(path, true);
    return;
  }
  // The paths first: opening a file may change the list under the loop.
  std::vector<std::string> paths;
  for (int row : rows) paths.push_back(FileListBox1->FullPath(row));
  for (const std::string& path : paths) {
    try {
      OpenFile(path, true);
    } catch (const ui::Abort&) {
      throw;
    } catch (...) {
      // One file that fails to open does not keep the others closed.
    }
  }
}

void TForm1::mnfCurrentFileFolderClick(Component*) {
  // These are the same conditions under which mnpFilesPopup enables this item.
  if (pc1->PageCount() == 0) return;
  TmyR* editor = ActiveEditor();
  if (!editor || editor->FileName.empty()) return;
  // A folder that is gone leaves the lists where they are.
  if (DirectoryListBox1->SetDirectory(ExtractFilePath(editor->FileName)))
    DriveComboBox1->SetDrive(DirectoryListBox1->Drive());
}

void TForm1::mnfRefreshClick(Component*) {
  // Only the list the popup was opened over is reread; when it is neither, nothing happens.
  if (mnpFiles->PopupComponent == DirectoryListBox1) {
    RereadList(DirectoryListBox1);
  } else if (mnpFiles->PopupComponent == FileListBox1) {
    RereadList(FileListBox1);
  }
}

void TForm1::mnfDeletefClick(Component*) {
  const std::vector<int> rows = SelectedRows(FileListBox1);
  if (rows.empty()) return;
  // The paths and the top row are taken before the delete, since deleting changes the list.
  const int top = FileListBox1->TopIndex();
  std::vector<std::string> paths;
  try {
    for (int row : rows) paths.push_back(FileListBox1->FullPath(row));
  } catch (const std::bad_alloc&) {
    return;
  }
  ui::CenterMousePointer();
  // Shift held at this moment deletes for good; Skip Recycle Bin is not asked here.
  const bool toRecycleBin = (GetKeyState(VK_SHIFT) & 0x8000) == 0;
  ui::ShellFileDelete(Handle(), paths, toRecycleBin).Execute();
  FileListBox1->Update();
  // The top row is restored only if rows remain.
  if (FileListBox1->Count() > 0) FileListBox1->SetTopIndex(top);
  if (pc1->PageCount() > 0) {
    const int active = pc1->ActivePageIndex();
    for (int i = 0; i < pc1->PageCount(); ++i) {
      TmyR* editor = EditorOfPage(i);
      // Untitled documents and those whose files still exist are passed over; only documents whose
      // file is now gone are marked.
      if (!editor || editor->FileName.empty() || FileExists(editor->FileName)) continue;
      // The page loses its image.
      pc1->Pages(i)->SetImageIndex(-1);
      // The size panel speaks of the active document alone.
      if (i == active) StatusBar1->SetPanelText(8, "DELETED");
    }
    UpdateSelectionCommands();
  }
  UpdateCommandStates();
}

void TForm1::mnfRenameClick(Component*) {
  // Rename works on the one selected row, not on the focus row.
  const int row = SingleSelectedRow(FileListBox1);
  if (row < 0) return;
  const std::string name = FileListBox1->Items(row);
  const std::string source = FileListBox1->FullPath(row);
  if (!FileExists(source)) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("The file does not exist!", kRenameTitle, MB_OK | MB_ICONERROR);
    // The list is reread so that the vanished file drops out.
    FileListBox1->Update();
    return;
  }
  // The top row and the focus row are saved, to be restored after the dialog whatever its outcome.
  const int top = FileListBox1->TopIndex();
  const int current = FileListBox1->ItemIndex();

  std::string newName;
  bool accepted = false;
  {
    ui::Form dialog;
    // The plain form is given a captioned popup style, a modal dialog frame and the main window as
    // owner; SWP_FRAMECHANGED makes the new styles take effect.
    SetWindowLongA(dialog.Handle(), GWL_STYLE,
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
    SetWindowLongA(dialog.Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
    SetWindowLongPtrA(dialog.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Handle()));
    SetWindowPos(dialog.Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    dialog.Name = "RenameDialog";
    dialog.SetCaption("Rename File - Quillory");
    constexpr int kWidth = 500, kHeight = 140, kEditLeft = 16, kEditWidth = 370;
    // Centred on the screen: on a 1920 by 1080 screen the dialog goes to 710, 470.
    dialog.SetBounds((TheScreen().Width() - kWidth) / 2, (TheScreen().Height() - kHeight) / 2,
                     kWidth, kHeight);
    ui::Label* currentLabel = dialog.Add<ui::Label>();
    currentLabel->SetCaption("Current File Name :");
    currentLabel->SetBounds(16, 8, currentLabel->Width(), currentLabel->Height());
    ui::Label* newLabel = dialog.Add<ui::Label>();
    newLabel->SetCaption("New File Name :");
    newLabel->SetBounds(16, 52, newLabel->Width(), newLabel->Height());
    ui::Edit* edtNew = dialog.Add<ui::Edit>();
    edtNew->Name = "edtNewName";
    ui::Edit* edtCurrent = dialog.Add<ui::Edit>(ES_READONLY);
    edtCurrent->Name = "edtCurrentName";
    // Both edits start with the current name and marked as unmodified.
    for (ui::Edit* edit : {edtCurrent, edtNew}) {
      ui::Font font = edit->GetFont();
      font.Size = 10;
      edit->SetFont(font);
      edit->SetText(name);
      edit->SetModified(false);
    }
    edtCurrent->SetBackColor(ui::clBtnFace);
    edtCurrent->SetBounds(kEditLeft, 24, kEditWidth, edtCurrent->FittingHeight());
    edtNew->SetBounds(kEditLeft, newLabel->Top() + newLabel->Height() + 4, kEditWidth,
                      edtNew->FittingHeight());
    // The buttons start 16 pixels to the right of the edits: 2 * 16 + 370 = 402.
    const int buttonLeft = 2 * kEditLeft + kEditWidth;
    ui::Button* ok = dialog.Add<ui::Button>();
    ok->SetCaption("&OK");
    ok->SetModalResult(ui::mrOk);
    ok->SetDefault(true);
    ok->SetBounds(buttonLeft, 24, 75, 25);
    ui::Button* cancel = dialog.Add<ui::Button>();
    cancel->SetCaption("&Cancel");
    cancel->SetModalResult(ui::mrCancel);
    cancel->SetBounds(buttonLeft, 56, 75, 25);
    dialog.OnShow = [edtNew](Component*) { edtNew->SetFocus(); };
    dialog.Update();
    ui::CenterMousePointer();
    // OK counts only if the new-name box was edited, so OK on the unchanged name renames nothing.
    accepted = dialog.ShowModal() == ui::mrOk && edtNew->Modified();
    // Read inside the block, while the dialog and its edits still exist.
    newName = edtNew->Text();
  }
  if (accepted && !newName.empty()) {
    // The new name goes into the file's own folder.
    const std::string target = ExtractFilePath(source) + newName;
    if (!RenameFile(source, target)) {
      ui::ShowMessageBox("Error!\n\nCannot rename the file.", "Reame - Quillory",
                         MB_OK | MB_ICONERROR);
    } else {
      // The first open document on the renamed file, compared ignoring case, takes the new name
      // and caption and becomes the active page; the loop ends there.
      for (int i = 0; i < pc1->PageCount(); ++i) {
        TmyR* editor = EditorOfPage(i);
        if (!editor || !SameTextIgnoringCase(editor->FileName, source)) continue;
        editor->FileName = target;
        pc1->Pages(i)->SetCaption(ExtractFileName(target));
        pc1->SetActivePage(pc1->Pages(i));
        CurEditor = editor;
        SetWindowTitle(target);
        UpdateCommandStates();
        break;
      }
    }
  }
  // The list is reread after the dialog in every case, with the top row restored.
  FileListBox1->Update();
  FileListBox1->SetTopIndex(top);
  // The old row number is reselected when it still exists; it is a position, so it may now hold
  // another file.
  if (current >= 0 && current < FileListBox1->Count()) FileListBox1->SetItemIndex(current);
}

void TForm1::FileTypesClick(Component* sender) {
  // One handler serves the hidden, system and normal file items; any sender other than mnfHidden
  // and mnfSystem counts as the normal one.
  auto* item = static_cast<ui::MenuItem*>(sender);
  item->SetChecked(!item->Checked());
  const unsigned member = item == mnfHidden   ? folder_logic::kHiddenFiles
                          : item == mnfSystem ? folder_logic::kSystemFiles
                                              : folder_logic::kNormalFiles;
  // The item's bit is added when the item is now checked and taken out when not; checking Hidden,
  // for example, adds kHiddenFiles to the current set.
  const unsigned set =
      item->Checked() ? FileListBox1->FileType() | member : FileListBox1->FileType() & ~member;
  // Drawing is held while the list refills under the new file types.
  FileListBox1->SetRedraw(false);
  FileListBox1->SetFileType(set);
  FileListBox1->SetRedraw(true);
  FileListBox1->Invalidate();
}

void TForm1::mnfHideClick(Component*) {
  // Hiding the side pane also clears every Clip Box menu check and both pane buttons and hides the
  // splitter; the layout is realigned before pc0Resize runs.
  pc0->SetVisible(false);
  for (int i = 0; i < mnuClipBox->Count(); ++i) mnuClipBox->Items(i)->SetChecked(false);
  btnClips->SetDown(false);
  btnFolders->SetDown(false);
  Splitter1->SetVisible(false);
  Realign();
  pc0Resize(pc0);
}
