// The system's modeless find or replace dialog. It lives while the user keeps
// it open; each press of its buttons reaches the owner window as the registered
// FINDMSGSTRING message, whose lParam is this dialog's Request().
#pragma once
#include <windows.h>

#include <commdlg.h>

#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class FindReplaceDialog : public Component {
 public:
  // `replace` picks the replace dialog; `options` are its FR_* options
  // (FR_HIDEUPDOWN ...).
  FindReplaceDialog(bool replace, DWORD options);
  ~FindReplaceDialog() override;

  // The size of the find and replace buffers, terminating zero included.
  static constexpr size_t kBufferSize = 256;
  // The message that the dialogs send their owner.
  static UINT MessageId();

  // Opens the dialog owned by `owner` with `findText` proposed (cut to the
  // buffer), or brings the open one forward with that text, and moves it to the
  // screen point `at`.
  void Execute(HWND owner, const std::string& findText, POINT at);
  // Hides the dialog at once and lets it end itself; it may be inside one of
  // its own requests.
  void CloseDialog();
  bool IsOpen() const { return handle_ != nullptr; }
  HWND Handle() const { return handle_; }

  const FINDREPLACEA* Request() const { return &request_; }
  // The FR_* flags of the last request: FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL,
  // FR_DIALOGTERM.
  DWORD Flags() const { return request_.Flags; }
  std::string SearchText() const { return find_; }
  // Sets the text to search for, in the open dialog as well.
  void SetSearchText(const std::string& text);
  std::string ReplacementText() const { return replace_; }
  // The check boxes as the dialog shows them now, or as the last request left
  // them.
  bool MatchCase() const;
  bool WholeWord() const;

  // The owner got FR_DIALOGTERM: the dialog that the user closed, or one that
  // CloseDialog ended, is gone.
  void Terminated();

 private:
  bool Checked(int control, DWORD flag) const;
  FINDREPLACEA request_{};
  char find_[kBufferSize] = {};
  char replace_[kBufferSize] = {};
  bool replace_dialog_;
  HWND handle_ = nullptr;
  // Dialogs that CloseDialog hid and asked to end; each says FR_DIALOGTERM
  // once.
  std::vector<HWND> closing_;
};

}  // namespace ui
