// A one-line text box.
#pragma once
#include <string>

#include "control.h"

namespace ui {

class Edit : public Control {
 public:
  // `style` adds edit styles such as ES_NUMBER.
  explicit Edit(Control* parent, DWORD style = 0);
  // The most characters the user can type in.
  void SetMaxLength(int length);
  void SelectAll();
  NotifyEvent OnChange;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
};

}  // namespace ui
