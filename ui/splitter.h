// A bar aligned beside a control that the user drags to resize that control: the sibling aligned
// to the same edge just before it.
#pragma once
#include "ui/control.h"

namespace ui {

class Splitter : public Control {
 public:
  explicit Splitter(Control* parent);
  // The control that the splitter resizes, or null.
  Control* Neighbour() const;
  // The end of a drag.
  NotifyEvent OnMoved;
  // Resizes the neighbour by `delta` pixels across the splitter and ends the drag, as a release
  // of the mouse button does.
  void DragBy(int delta);
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  bool dragging_ = false;
  POINT start_{};
};

}  // namespace ui
