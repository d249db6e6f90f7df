/*
 * Lists the entries of `directory_` that pass both the type set and any of the masks, sorted
 * without regard to case, in a list box where several rows can be selected. Each setter stores its
 * value and rebuilds the list at once through Update, so the setters can be called in any order.
 * Selection and the focus row are read and set through list-box messages on the window.
 */
#include "ui/file_list_box.h"

#include <windows.h>

namespace ui {

FileListBox::FileListBox(Control* parent) : ListBox(parent, false, LBS_EXTENDEDSEL) {}

void FileListBox::SetDirectory(const std::string& folder) {
  directory_ = folder;
  Update();
}

void FileListBox::SetMask(const std::string& mask) {
  mask_ = mask;
  Update();
}

void FileListBox::SetFileType(unsigned typeSet) {
  file_type_ = typeSet;
  Update();
}

void FileListBox::Update() {
  names_.clear();
  const std::vector<std::string> masks = folder_logic::SplitMasks(mask_);
  // FindFirstFile, not LB_DIR: under Wine LB_DIR lists hidden files whatever it is asked, and fails
  // outright with DDL_EXCLUSIVE.
  WIN32_FIND_DATAA entry;
  // An empty directory searches nothing, so the list comes out empty.
  HANDLE find = directory_.empty()
                    ? INVALID_HANDLE_VALUE
                    : FindFirstFileA(folder_logic::JoinPath(directory_, "*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (folder_logic::TypeSetAccepts(file_type_, entry.dwFileAttributes) &&
          folder_logic::MatchesAnyMask(entry.cFileName, masks))
        names_.emplace_back(entry.cFileName);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  folder_logic::SortCaseBlind(names_);
  // The callback reads `names_` by index, so `names_` must stay as it is until the next Update.
  SetItems(static_cast<int>(names_.size()),
           [this](int i) { return names_[static_cast<size_t>(i)].c_str(); });
}

int FileListBox::ItemIndex() const {
  // The focus rectangle rests on row 0 of every list; it names a row only beside a selection.
  if (SelCount() == 0) return -1;
  // With rows selected, the caret row is the one last clicked or set, which serves as the current
  // item.
  const LRESULT index = SendMessageA(Handle(), LB_GETCARETINDEX, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void FileListBox::SetItemIndex(int index) {
  // Index -1 clears the selection of every row; an out-of-range index then leaves none selected.
  SendMessageA(Handle(), LB_SETSEL, FALSE, -1);
  if (index < 0 || index >= Count()) return;
  SendMessageA(Handle(), LB_SETSEL, TRUE, index);
  SendMessageA(Handle(), LB_SETCARETINDEX, index, FALSE);
}

void FileListBox::SetFocusRow(int index) {
  if (index >= 0 && index < Count()) SendMessageA(Handle(), LB_SETCARETINDEX, index, FALSE);
}

int FileListBox::SelCount() const {
  const LRESULT count = SendMessageA(Handle(), LB_GETSELCOUNT, 0, 0);
  return count == LB_ERR ? 0 : static_cast<int>(count);
}

bool FileListBox::Selected(int index) const {
  return SendMessageA(Handle(), LB_GETSEL, index, 0) > 0;
}

void FileListBox::SetSelected(int index, bool selected) {
  SendMessageA(Handle(), LB_SETSEL, selected, index);
}

std::string FileListBox::FullPath(int index) const {
  return folder_logic::JoinPath(directory_, Items(index));
}

LRESULT FileListBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The base handles the message first, so OnEnter runs once the box already has the focus.
  const LRESULT result = ListBox::WndProc(message, wparam, lparam);
  if (message == WM_SETFOCUS && OnEnter) OnEnter(this);
  return result;
}

}  // namespace ui
