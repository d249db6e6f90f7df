#include "ui/label.h"

namespace ui {

Label::Label(Control* parent) : Control(parent) {
  CreateHandle("STATIC", SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, 0);
}

Label::~Label() {
  if (brush_) DeleteObject(brush_);
}

void Label::SetCaption(const std::string& caption) {
  SetText(caption);
  FitSize();
  // The control draws a new text at once, and part of that drawing was seen lost on the screen
  // (a length label in the item editor showed "19    s" after Remove Now, on an X display): the
  // label is drawn whole again with the next painting.
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

SIZE Label::TextExtent() const {
  SIZE size{};
  HDC dc = GetDC(Handle());
  HFONT font = font_.Create();
  HGDIOBJ old = SelectObject(dc, font);
  const std::string text = Text();
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(Handle(), dc);
  return size;
}

void Label::SetBackColor(Color color) {
  back_color_ = color;
  if (brush_) DeleteObject(brush_);
  brush_ = nullptr;
  Invalidate();
}

void Label::SetCentered(bool centered) {
  LONG style = GetWindowLongA(Handle(), GWL_STYLE) & ~(SS_TYPEMASK | SS_CENTERIMAGE);
  style |= centered ? (SS_CENTER | SS_CENTERIMAGE) : SS_LEFT;
  SetWindowLongA(Handle(), GWL_STYLE, style);
  Invalidate();
}

HBRUSH Label::HandleCtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color));
  SetBkColor(dc, ColorToRGB(back_color_));
  if (static_cast<unsigned>(back_color_) & 0x80000000u) return GetSysColorBrush(back_color_ & 0xFF);
  if (!brush_) brush_ = CreateSolidBrush(ColorToRGB(back_color_));
  return brush_;
}

void Label::FitSize() {
  if (!AutoSize) return;
  const SIZE size = TextExtent();
  const RECT r = BoundsRect();
  SetBounds(r.left, r.top, size.cx, size.cy);
}

void Label::FontChanged() {
  FitSize();
  Invalidate();
}

}  // namespace ui
