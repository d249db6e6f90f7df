// An etched frame that groups the controls standing inside it, with a caption in its top edge when
// it has text; it takes no input and stays behind its siblings.
#pragma once
#include "ui/control.h"

namespace ui {

class Bevel : public Control {
 public:
  explicit Bevel(Control* parent);
  // Puts the frame behind every sibling made so far: a child made later goes below it, so this is
  // called once the controls standing in it are made.
  void SendToBack();
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace ui
