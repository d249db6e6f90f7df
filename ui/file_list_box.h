// The files of one folder whose names match a mask and whose attributes fall in a file-type set, in
// letter-case-blind order; several can be selected.
#pragma once
#include <string>
#include <vector>

#include "ui/folder_logic.h"
#include "ui/list_box.h"

namespace ui {

class FileListBox : public ListBox {
 public:
  explicit FileListBox(Control* parent);  // LBS_EXTENDEDSEL

  const std::string& Directory() const { return directory_; }
  // Lists that folder's files; no test that it exists (an unreadable folder lists nothing).
  void SetDirectory(const std::string& folder);
  // One or more masks separated by ";", "*.*" at first.
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);
  // A set of folder_logic::kHiddenFiles, kSystemFiles and kNormalFiles; normal files at first.
  unsigned FileType() const { return file_type_; }
  void SetFileType(unsigned typeSet);
  // Reads the folder's file names again.
  void Update();

  // The focus row, -1 while no row is selected. SetItemIndex selects that row alone and gives it
  // the focus.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The focus row alone, the selection unchanged.
  void SetFocusRow(int index);
  int SelCount() const;
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  // The full path of a row's file: the folder and the name joined.
  std::string FullPath(int index) const;

  NotifyEvent OnEnter;  // the list received the focus
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::string directory_;
  std::string mask_ = "*.*";
  unsigned file_type_ = folder_logic::kNormalFiles;
  std::vector<std::string> names_;
};

}  // namespace ui
