#include "prompts.h"

#include "application.h"
#include "color_dialog.h"
#include "dialogs.h"
#include "form.h"
#include "shell_delete.h"

namespace ui {

namespace {
PromptHandler* installed = nullptr;

HWND PromptOwner() {
  HWND active = GetActiveWindow();
  if (active) return active;
  if (Form* main = App().MainForm()) return main->Handle();
  return App().Handle();
}

INT_PTR ShowForReal(PromptRequest& request) {
  switch (request.kind) {
    case PromptKind::Message:
      return MessageBoxA(PromptOwner(), request.text.c_str(), request.caption.c_str(),
                         request.flags);
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
      return static_cast<FileDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Color:
      return static_cast<ColorDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Form:
      return static_cast<Form*>(request.dialog)->ShowModalForReal();
    case PromptKind::ShellDelete:
      return static_cast<ShellFileDelete*>(request.dialog)->ExecuteForReal(PromptOwner());
    default:
      return 0;
  }
}
}  // namespace

PromptHandler* SetPromptHandler(PromptHandler* handler) {
  PromptHandler* old = installed;
  installed = handler;
  return old;
}

namespace {
// Gives the keyboard focus back to the control that had it before a prompt. A modal box disables
// its owner, which takes the focus from the owner's controls, and when the box goes the system
// gives the focus to the owner's frame: what the user types next would be lost.
class FocusKeeper {
 public:
  FocusKeeper() : focus_(GetFocus()) {}
  ~FocusKeeper() {
    if (focus_ && IsWindow(focus_) && IsWindowVisible(focus_) && IsWindowEnabled(focus_) &&
        GetFocus() != focus_ && GetAncestor(focus_, GA_ROOT) == GetActiveWindow())
      SetFocus(focus_);
  }
  FocusKeeper(const FocusKeeper&) = delete;
  FocusKeeper& operator=(const FocusKeeper&) = delete;

 private:
  HWND focus_;
};
}  // namespace

INT_PTR ShowPrompt(PromptRequest& request) {
  FocusKeeper focus;
  if (installed) return installed->Answer(request);
  return ShowForReal(request);
}

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
  PromptRequest request;
  request.kind = PromptKind::Message;
  request.caption = caption;
  request.text = text;
  request.flags = flags;
  return static_cast<int>(ShowPrompt(request));
}


void CenterMousePointer() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

}  // namespace ui
