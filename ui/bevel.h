// An etched frame that groups the controls standing inside it; it takes no input and stays
// behind its siblings.
#pragma once
#include "control.h"

namespace ui {

class Bevel : public Control {
 public:
  explicit Bevel(Control* parent);
  // Puts the frame behind every sibling, those made after it too.
  void SendToBack();
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace ui
