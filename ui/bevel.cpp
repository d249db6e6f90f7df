#include "bevel.h"

namespace ui {

// WS_CLIPSIBLINGS: the frame's face must not paint over the controls that stand on it.
Bevel::Bevel(Control* parent) : Control(parent) { CreateHandle(nullptr, WS_CLIPSIBLINGS, 0); }

void Bevel::SendToBack() {
  SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

LRESULT Bevel::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      RECT r = ClientRect();
      FillBackground(dc, r, clBtnFace);
      DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
      EndPaint(Handle(), &ps);
      return 0;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
