// A caption with a box that the user ticks.
#pragma once
#include "ui/control.h"

namespace ui {

class CheckBox : public Control {
 public:
  explicit CheckBox(Control* parent);  // WC_BUTTONA, BS_AUTOCHECKBOX | WS_TABSTOP
  bool Checked() const;
  void SetChecked(bool checked);  // from code: no OnClick
  NotifyEvent OnClick;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace ui
