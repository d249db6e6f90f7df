// The shell's deletion of files, to the Recycle Bin or for good, with the shell's own question.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace ui {

class ShellFileDelete {
 public:
  ShellFileDelete(HWND owner, std::string path, bool toRecycleBin)
      : owner_(owner), paths_{std::move(path)}, to_recycle_bin_(toRecycleBin) {}
  ShellFileDelete(HWND owner, std::vector<std::string> paths, bool toRecycleBin)
      : owner_(owner), paths_(std::move(paths)), to_recycle_bin_(toRecycleBin) {}

  // Asks through the prompt seam. Shown for real, the shell asks its own question and deletes on
  // Yes; a scripted Yes deletes without that question, any other answer keeps the file.
  void Execute();
  // The shell's operation with its own "Confirm file deletion" box; its result.
  INT_PTR ExecuteForReal(HWND owner);

  // The first file; all of them.
  const std::string& Path() const { return paths_.front(); }
  const std::vector<std::string>& Paths() const { return paths_; }
  bool ToRecycleBin() const { return to_recycle_bin_; }

 private:
  int Run(HWND owner, unsigned extraFlags) const;

  HWND owner_;
  std::vector<std::string> paths_;
  bool to_recycle_bin_;
  bool ran_ = false;
};

}  // namespace ui
