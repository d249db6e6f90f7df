/*
 * Paints and drives a flat button by hand. Mouse moves set hot_, a left press sets held_ and
 * captures the mouse, and a release counts as a click only while the pointer is still inside.
 * Paint draws the face from these two flags, then the caption, alone and centred or beside the
 * glyph where a picture list is set.
 */
#include "ui/speed_button.h"

#include "ui/image_list.h"

namespace ui {

SpeedButton::SpeedButton(Control* parent) : Control(parent) {
  CreateHandle(nullptr, WS_CLIPSIBLINGS, 0);
}

void SpeedButton::SetCaption(const std::string& caption) {
  SetText(caption);
  Invalidate();
}

void SpeedButton::SetGlyph(const ImageList* images, int index) {
  images_ = images;
  glyph_ = index;
  Invalidate();
}

void SpeedButton::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  RECT r = ClientRect();
  FillBackground(dc, r, clBtnFace);
  // Both flags give a sunken face, either one alone a raised one, and neither a flat one.
  if (held_ && hot_)
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
  else if (hot_ || held_)
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
  HFONT font = font_.Create();
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ColorToRGB(font_.Color));
  // A pressed face moves its content one pixel right and down.
  if (held_ && hot_) OffsetRect(&r, 1, 1);
  const std::string caption = Caption();
  if (images_) {
    PictureAndCaption placed = PlacePictureAndCaption(dc, r, *images_, caption);
    images_->Draw(dc, placed.picture.x, placed.picture.y, glyph_,
                  IsWindowEnabled(Handle()) != FALSE);
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &placed.caption,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  } else {
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  // The font is made fresh for each paint, so it is deleted once the old one is back in the
  // context.
  SelectObject(dc, old);
  DeleteObject(font);
  EndPaint(Handle(), &ps);
}

LRESULT SpeedButton::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_MOUSEMOVE: {
      // The coordinates are signed: under capture the pointer can be left of or above the button.
      const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
      const RECT r = ClientRect();
      const bool inside = PtInRect(&r, at) != FALSE;
      if (inside != hot_) {
        hot_ = inside;
        Invalidate();
      }
      // The face drops back when the mouse leaves; without a held button nothing else says so.
      if (inside && !held_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
      }
      break;
    }
    case WM_MOUSELEAVE:
      hot_ = false;
      Invalidate();
      return 0;
    case WM_LBUTTONDOWN:
      // Capture keeps mouse moves coming outside the button, so hot_ follows the pointer and a
      // release outside is no click.
      held_ = hot_ = true;
      SetCapture(Handle());
      Invalidate();
      break;
    case WM_LBUTTONUP: {
      if (!held_) break;
      held_ = false;
      const bool click = hot_;
      ReleaseCapture();
      Invalidate();
      if (click && OnClick) OnClick(this);
      return 0;
    }
    // Capture lost to another window drops the press without a click.
    case WM_CAPTURECHANGED:
      held_ = false;
      Invalidate();
      break;
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
