#include "ui/button.h"

#include "ui/form.h"

namespace ui {

Button::Button(Control* parent) : Control(parent) {
  CreateHandle("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0);
}

void Button::SetModalResult(int result) {
  ModalResult = result;
  if (result == IDOK || result == IDCANCEL) SetWindowLongPtrA(Handle(), GWLP_ID, result);
}

namespace {
void DrawAsDefault(Control* button, bool isDefault) {
  if (button && button->Handle())
    SendMessageA(button->Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}
}  // namespace

void Button::SetDefault(bool isDefault) {
  default_ = isDefault;
  DrawAsDefault(this, isDefault);
}

Control* Button::FormDefault() const {
  const Control* top = this;
  while (top->Parent()) top = top->Parent();
  const auto* form = dynamic_cast<const Form*>(top);
  return form ? form->DefaultButton() : nullptr;
}

LRESULT Button::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      Control* fallback = FormDefault();
      if (fallback != this) DrawAsDefault(fallback, false);
      DrawAsDefault(this, true);
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      // The default button takes the look back; a push button that gets the focus next takes it
      // from it again.
      if (!default_) DrawAsDefault(this, false);
      DrawAsDefault(FormDefault(), true);
      return result;
    }
  }
  return Control::WndProc(message, wparam, lparam);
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
