// The folder tree of one drive as a list: the root, the folders down to the current one, and the
// current folder's subfolders. The process's current folder follows it, and so does its file list.
// A double click opens a folder.
#pragma once
#include <string>
#include <vector>

#include "ui/folder_logic.h"
#include "ui/list_box.h"

namespace ui {

class FileListBox;

class DirectoryListBox : public ListBox {
 public:
  explicit DirectoryListBox(Control* parent);  // rows drawn indented by depth

  // The file list that follows the folder, or null.
  FileListBox* FileList = nullptr;

  const std::string& Directory() const { return directory_; }
  // Makes the folder current and lists it; false, with nothing changed, when the system cannot make
  // it current (a missing folder, a drive that is not ready).
  bool SetDirectory(const std::string& folder);
  // The drive letter of the listed folder, upper case; 0 before a folder was set.
  char Drive() const;
  // Opens the drive's root folder; false when the drive is not ready.
  bool SetDrive(char letter);
  // Opens the folder of a row; false when it cannot be opened.
  bool OpenRow(int index);
  // Reads the subfolders again.
  void Update();
  // The folder a row opens, "" outside the rows.
  std::string RowPath(int index) const;
  int RowDepth(int index) const;

  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;

 private:
  std::string directory_;
  std::vector<folder_logic::FolderRow> rows_;
};

}  // namespace ui
