// A push button; one that carries a modal result closes its modal form with it.
#pragma once
#include <string>

#include "control.h"

namespace ui {

class Button : public Control {
 public:
  explicit Button(Control* parent);
  void SetCaption(const std::string& caption) { SetText(caption); }
  // The modal result the button gives its form; mrOk and mrCancel also make it the form's Enter
  // or Esc button, which IsDialogMessage finds by its id.
  int ModalResult = 0;
  void SetModalResult(int result);
  // Draws the button as the one that Enter presses.
  void SetDefault(bool isDefault);
  NotifyEvent OnClick;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
};

}  // namespace ui
