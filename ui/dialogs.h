// The open and save file dialogs, shown through the prompt seam.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

enum FileDialogOption : unsigned {
  ofOverwritePrompt = 1,
  ofHideReadOnly = 2,
  ofAllowMultiSelect = 4,
  ofEnableSizing = 8,
  ofFileMustExist = 16,
};

class FileDialog : public Component {
 public:
  explicit FileDialog(bool save) : save_(save) {}

  // Pairs of description and masks separated by "|", as in "Text Files (*.txt)|*.txt".
  std::string Filter;
  int FilterIndex = 1;  // counted from 1
  std::string FileName;
  std::vector<std::string> Files;  // every chosen file, in the dialog's order
  std::string InitialDir;
  std::string Title;
  std::string DefaultExt;
  unsigned Options = 0;
  // The caption of the confirm button; empty keeps the dialog's own.
  std::string OkButtonCaption;
  bool IsSave() const { return save_; }

  // Shows the dialog; true when the user chose a file.
  bool Execute();
  // The real Win32 dialog (the seam calls this unless a test answers).
  INT_PTR ExecuteForReal(HWND owner);

 private:
  bool save_;
};

class OpenDialog : public FileDialog {
 public:
  OpenDialog() : FileDialog(false) {}
};

class SaveDialog : public FileDialog {
 public:
  SaveDialog() : FileDialog(true) {}
};

}  // namespace ui
