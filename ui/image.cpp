/*
 * Draws a bitmap that the control owns and frees, on a background filled in the button face
 * colour, and reports clicks and mouse moves. SetBitmap swaps in the bitmap, resizes with AutoSize
 * and asks for a repaint. WM_PAINT then draws it through Paint.
 */
#include "ui/image.h"

namespace ui {

Image::Image(Control* parent) : Control(parent) { CreateHandle(nullptr, WS_CLIPSIBLINGS, 0); }

Image::~Image() {
  if (bitmap_) DeleteObject(bitmap_);
}

void Image::SetBitmap(HBITMAP bitmap) {
  if (bitmap_) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  BITMAP info{};
  // Only the size changes: the left and top stay. Where GetObjectA fails, the bounds stay as they
  // were.
  if (bitmap_ && AutoSize && GetObjectA(bitmap_, sizeof(info), &info)) {
    const RECT r = BoundsRect();
    SetBounds(r.left, r.top, info.bmWidth, info.bmHeight);
  }
  Invalidate();
}

void Image::Paint(HDC dc) {
  const RECT client = ClientRect();
  // What lies behind: the parent's surface, which our forms fill with the button face.
  FillBackground(dc, client, clBtnFace);
  BITMAP info{};
  if (!bitmap_ || !GetObjectA(bitmap_, sizeof(info), &info)) return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap_);
  if (Transparent) {
    // The bottom row is bmHeight - 1, so this reads the bottom-left pixel, and every pixel of that
    // colour is left out.
    const COLORREF back = GetPixel(source, 0, info.bmHeight - 1);
    TransparentBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth,
                   info.bmHeight, back);
  } else {
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
  }
  // The bitmap is selected out again before the DC goes, so the bitmap is freed only by the image.
  SelectObject(source, old);
  DeleteDC(source);
}

LRESULT Image::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Paint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Paint fills the whole client area, so a separate erase is not needed.
      return 1;
    case WM_LBUTTONUP:
      if (OnClick) OnClick(this);
      return 0;
    case WM_MOUSEMOVE: {
      // The handler gets the shift state with the left button taken from wparam, and signed
      // coordinates, so a point left of or above the control comes out negative.
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      if (OnMouseMove)
        OnMouseMove(this, CurrentShiftState() | ((wparam & MK_LBUTTON) ? ssLeft : 0u),
                    static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
      return result;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
