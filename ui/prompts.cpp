#include "ui/prompts.h"

#include "ui/application.h"
#include "ui/color_dialog.h"
#include "ui/dialogs.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/print_dialogs.h"
#include "ui/shell_delete.h"

namespace ui {

namespace {
PromptHandler* installed = nullptr;

// True for a box of ours that shows without holding the program up and is not the main window
// (the start-up splash, the wait box): it may close by itself while a prompt is up.
bool ClosesOnItsOwn(HWND window) {
  const auto* form = dynamic_cast<const Form*>(Control::FromHandle(window));
  return form && !form->IsMainForm() && !form->IsModal();
}
}  // namespace

HWND PromptOwner() {
  HWND active = GetActiveWindow();
  if (active && !ClosesOnItsOwn(active)) return active;
  if (Form* main = App().MainForm(); main && main->Handle()) return main->Handle();
  return App().Handle();
}

namespace {
INT_PTR ShowForReal(PromptRequest& request) {
  switch (request.kind) {
    case PromptKind::Message: {
      // A box that the program raises while its splash stands on top of every window must not
      // hide behind it. System-modal is application-modal plus topmost; Wine leaves MB_TOPMOST
      // unheeded.
      HWND active = GetActiveWindow();
      UINT flags = request.flags;
      if (active && ClosesOnItsOwn(active) && (flags & MB_MODEMASK) == 0 &&
          (GetWindowLongA(active, GWL_EXSTYLE) & WS_EX_TOPMOST))
        flags |= MB_SYSTEMMODAL;
      return MessageBoxA(PromptOwner(), request.text.c_str(), request.caption.c_str(), flags);
    }
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
      return static_cast<FileDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Color:
      return static_cast<ColorDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Font:
      return static_cast<FontDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Form:
      return static_cast<Form*>(request.dialog)->ShowModalForReal();
    case PromptKind::Print:
    case PromptKind::PrinterSetup:
      return static_cast<PrintDialog*>(request.dialog)->ExecuteForReal(PromptOwner());
    case PromptKind::Help:
      return WinHelpA(PromptOwner(), request.text.c_str(), HELP_CONTEXT, request.flags);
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

INT_PTR ShowPromptForReal(PromptRequest& request) { return ShowForReal(request); }

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
  PromptRequest request;
  request.kind = PromptKind::Message;
  request.caption = caption;
  request.text = text;
  request.flags = flags;
  return static_cast<int>(ShowPrompt(request));
}

void ShowHelpContext(const std::string& helpFile, UINT context) {
  PromptRequest request;
  request.kind = PromptKind::Help;
  request.text = helpFile;
  request.flags = context;
  ShowPrompt(request);
}

void CenterMousePointer() {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

}  // namespace ui
