// The shell's deletion of one file, to the Recycle Bin or for good, with the shell's own question.
#pragma once
#include <windows.h>

#include <string>
#include <utility>

namespace ui {

class ShellFileDelete {
 public:
  ShellFileDelete(HWND owner, std::string path, bool toRecycleBin)
      : owner_(owner), path_(std::move(path)), to_recycle_bin_(toRecycleBin) {}

  // Asks through the prompt seam. Shown for real, the shell asks its own question and deletes on
  // Yes; a scripted Yes deletes without that question, any other answer keeps the file.
  void Execute();
  // The shell's operation with its own "Confirm file deletion" box; its result.
  INT_PTR ExecuteForReal(HWND owner);

  const std::string& Path() const { return path_; }
  bool ToRecycleBin() const { return to_recycle_bin_; }

 private:
  int Run(HWND owner, unsigned extraFlags) const;

  HWND owner_;
  std::string path_;
  bool to_recycle_bin_;
  bool ran_ = false;
};

}  // namespace ui
