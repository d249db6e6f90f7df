#include "ui/check_box.h"

#include <commctrl.h>

namespace ui {

CheckBox::CheckBox(Control* parent) : Control(parent) {
  CreateHandle(WC_BUTTONA, BS_AUTOCHECKBOX | WS_TABSTOP, 0);
}

bool CheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) {
  SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool CheckBox::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code != BN_CLICKED) return false;
  if (OnClick) OnClick(this);
  result = 0;
  return true;
}

LRESULT CheckBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Control::WndProc(message, wparam, lparam);
  // Wine's check box draws only its box when it is pressed, released or (un)checked, and with it
  // the focus rectangle once more, inverting the pixels: each such drawing takes away the
  // rectangle that the one before left. Space (pressed, released, checked) left the focused box
  // without its rectangle. A painting of the whole button draws it once, on a fresh background.
  if ((message == BM_SETSTATE || message == BM_SETCHECK) &&
      (SendMessageA(Handle(), BM_GETSTATE, 0, 0) & BST_FOCUS))
    InvalidateRect(Handle(), nullptr, FALSE);
  return result;
}

}  // namespace ui
