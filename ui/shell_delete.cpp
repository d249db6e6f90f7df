#include "ui/shell_delete.h"

#include <shellapi.h>

#include "ui/prompts.h"

namespace ui {

int ShellFileDelete::Run(HWND owner, unsigned extraFlags) const {
  // Each path ends with a NUL character, and the list with a second one.
  std::string from;
  for (const std::string& path : paths_) {
    from += path;
    from.push_back('\0');
  }
  from.push_back('\0');
  SHFILEOPSTRUCTA operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = static_cast<FILEOP_FLAGS>((to_recycle_bin_ ? FOF_ALLOWUNDO : 0) | extraFlags);
  return SHFileOperationA(&operation);
}

INT_PTR ShellFileDelete::ExecuteForReal(HWND owner) {
  ran_ = true;
  return Run(owner_ ? owner_ : owner, 0);
}

void ShellFileDelete::Execute() {
  PromptRequest request;
  request.kind = PromptKind::ShellDelete;
  request.caption = "Confirm file deletion";
  // The files one a line.
  for (const std::string& path : paths_) {
    if (!request.text.empty()) request.text += "\n";
    request.text += path;
  }
  request.flags = MB_YESNO | MB_ICONQUESTION;
  request.dialog = this;
  ran_ = false;
  const INT_PTR answer = ShowPrompt(request);
  // An answer given in place of the shell's box: the shell must not ask again.
  if (!ran_ && answer == IDYES) Run(owner_, FOF_NOCONFIRMATION);
}

}  // namespace ui
