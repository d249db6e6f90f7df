/*
 * Wraps the system find or replace dialog around a FINDREPLACEA whose text pointers lead to this
 * object's own buffers, so the dialog reads and writes find_ and replace_ directly. Execute
 * creates the dialog once and afterwards only moves and raises it. CloseDialog hides the dialog
 * and queues its handle in closing_. Terminated pairs each FR_DIALOGTERM with the oldest queued
 * handle, or else with the open dialog.
 */
#include "ui/find_dialog.h"

#include <dlgs.h>

#include <algorithm>
#include <cstring>

#include "ui/application.h"

namespace ui {

FindReplaceDialog::FindReplaceDialog(bool replace, DWORD options) : replace_dialog_(replace) {
  request_.lStructSize = sizeof(request_);
  request_.Flags = options | FR_DOWN;
  request_.lpstrFindWhat = find_;
  request_.wFindWhatLen = kBufferSize;
  request_.lpstrReplaceWith = replace_;
  request_.wReplaceWithLen = kBufferSize;
}

FindReplaceDialog::~FindReplaceDialog() {
  for (HWND window : closing_)
    if (IsWindow(window)) DestroyWindow(window);
  if (handle_) {
    App().RemoveModelessDialog(handle_);
    if (IsWindow(handle_)) DestroyWindow(handle_);
  }
}

UINT FindReplaceDialog::MessageId() {
  static const UINT id = RegisterWindowMessageA(FINDMSGSTRINGA);
  return id;
}

void FindReplaceDialog::Execute(HWND owner, const std::string& findText, POINT at) {
  SetSearchText(findText);
  if (!handle_) {
    request_.hwndOwner = owner;
    request_.hInstance = GetModuleHandleA(nullptr);
    // Only the options survive from one opening to the next, not the last
    // request.
    request_.Flags &= ~(FR_FINDNEXT | FR_REPLACE | FR_REPLACEALL | FR_DIALOGTERM);
    handle_ = replace_dialog_ ? ReplaceTextA(&request_) : FindTextA(&request_);
    // If creation fails, handle_ stays null and nothing is shown or registered.
    if (!handle_) return;
    App().AddModelessDialog(handle_);
  }
  SetWindowPos(handle_, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE);
  ShowWindow(handle_, SW_SHOW);
  SetActiveWindow(handle_);
}

void FindReplaceDialog::SetSearchText(const std::string& text) {
  // Keeps at most kBufferSize - 1 bytes: a 300-character text keeps its first 255, which leaves
  // room for the zero.
  const size_t length = std::min(text.size(), kBufferSize - 1);
  std::memcpy(find_, text.data(), length);
  find_[length] = '\0';
  if (handle_) SetDlgItemTextA(handle_, edt1, find_);
}

void FindReplaceDialog::CloseDialog() {
  if (!handle_) return;
  // The dialog may be sending the request that closes it: it ends itself once
  // that returns.
  ShowWindow(handle_, SW_HIDE);
  App().RemoveModelessDialog(handle_);
  closing_.push_back(handle_);
  PostMessageA(handle_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  // Cleared so that IsOpen turns false and the next Execute creates a fresh dialog while this one
  // winds down.
  handle_ = nullptr;
}

void FindReplaceDialog::Terminated() {
  // While a closed dialog is pending, the message is taken as that dialog's end and the open
  // dialog stays registered.
  if (!closing_.empty()) {
    closing_.erase(closing_.begin());
    return;
  }
  if (handle_) App().RemoveModelessDialog(handle_);
  handle_ = nullptr;
}

bool FindReplaceDialog::Checked(int control, DWORD flag) const {
  if (handle_ && GetDlgItem(handle_, control)) return IsDlgButtonChecked(handle_, control) != 0;
  return (request_.Flags & flag) != 0;
}

bool FindReplaceDialog::MatchCase() const { return Checked(chx2, FR_MATCHCASE); }
bool FindReplaceDialog::WholeWord() const { return Checked(chx1, FR_WHOLEWORD); }

}  // namespace ui
