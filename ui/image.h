// A picture on a form: a bitmap drawn at its place, optionally with its background left out.
#pragma once
#include <windows.h>

#include <functional>

#include "ui/control.h"

namespace ui {

class Image : public Control {
 public:
  explicit Image(Control* parent);
  ~Image() override;

  // Takes the bitmap (the image frees it); with AutoSize the control takes the bitmap's size.
  void SetBitmap(HBITMAP bitmap);
  HBITMAP Bitmap() const { return bitmap_; }
  bool AutoSize = true;
  // The colour of the bottom-left pixel shows what lies behind the image instead.
  bool Transparent = false;

  NotifyEvent OnClick;
  std::function<void(Control* sender, unsigned shift, int x, int y)> OnMouseMove;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint(HDC dc);
  HBITMAP bitmap_ = nullptr;
};

}  // namespace ui
