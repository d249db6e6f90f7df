// A filled rectangle with a thin black frame: a square of colour that the user may click.
#pragma once
#include "ui/control.h"

namespace ui {

class Shape : public Control {
 public:
  explicit Shape(Control* parent);
  Color BrushColor() const { return brush_color_; }
  void SetBrushColor(Color color);
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  Color brush_color_ = 0xFFFFFF;
};

}  // namespace ui
