// A one-line text box.
#pragma once
#include <string>

#include "control.h"

namespace ui {

class Edit : public Control {
 public:
  explicit Edit(Control* parent);
  void SelectAll();
  NotifyEvent OnChange;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
};

}  // namespace ui
