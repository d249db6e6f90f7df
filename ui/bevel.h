// A sunken frame that groups the controls standing inside it; it takes no input.
#pragma once
#include "control.h"

namespace ui {

class Bevel : public Control {
 public:
  explicit Bevel(Control* parent);  // WC_STATICA, SS_ETCHEDFRAME
};

}  // namespace ui
