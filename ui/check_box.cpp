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

}  // namespace ui
