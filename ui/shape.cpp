/*
 * Paints itself: the client area is filled with the brush colour and framed in black, and each
 * colour change repaints it.
 */
#include "ui/shape.h"

namespace ui {

Shape::Shape(Control* parent) : Control(parent) { CreateHandle(nullptr, WS_CLIPSIBLINGS, 0); }

void Shape::SetBrushColor(Color color) {
  brush_color_ = color;
  Invalidate();
}

LRESULT Shape::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // Erasing is reported as done, since WM_PAINT fills every pixel itself.
  if (message == WM_ERASEBKGND) return 1;
  if (message != WM_PAINT) return Control::WndProc(message, wparam, lparam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  const RECT r = ClientRect();
  FillBackground(dc, r, brush_color_);
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EndPaint(Handle(), &ps);
  return 0;
}

}  // namespace ui
