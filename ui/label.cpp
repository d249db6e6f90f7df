#include "label.h"

namespace ui {

Label::Label(Control* parent) : Control(parent) {
  CreateHandle("STATIC", SS_LEFT | SS_NOPREFIX | WS_CLIPSIBLINGS, 0);
}

void Label::SetCaption(const std::string& caption) {
  SetText(caption);
  FitSize();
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
