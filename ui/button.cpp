#include "button.h"

#include "form.h"

namespace ui {

Button::Button(Control* parent) : Control(parent) {
  CreateHandle("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0);
}

void Button::SetModalResult(int result) {
  ModalResult = result;
  if (result == IDOK || result == IDCANCEL) SetWindowLongPtrA(Handle(), GWLP_ID, result);
}

void Button::SetDefault(bool isDefault) {
  SendMessageA(Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

bool Button::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code != BN_CLICKED) return false;
  if (OnClick) OnClick(this);
  if (ModalResult != 0) {
    Control* top = this;
    while (top->Parent()) top = top->Parent();
    if (auto* form = dynamic_cast<Form*>(top)) form->ModalResult = ModalResult;
  }
  result = 0;
  return true;
}

}  // namespace ui
