#include "ui/bevel.h"

#include <string>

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
      const std::string caption = Text();
      if (caption.empty()) {
        DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
      } else {
        // As a group box: the frame's top edge runs through the middle of the caption.
        HGDIOBJ oldFont = SelectObject(dc, FontHandle() ? FontHandle() : GetStockObject(DEFAULT_GUI_FONT));
        SIZE size{};
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        RECT frame = r;
        frame.top += size.cy / 2;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        RECT text{r.left + 8, r.top, r.left + 8 + size.cx + 4, r.top + size.cy};
        FillBackground(dc, text, clBtnFace);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        TextOutA(dc, text.left + 2, text.top, caption.c_str(), static_cast<int>(caption.size()));
        SelectObject(dc, oldFont);
      }
      EndPaint(Handle(), &ps);
      return 0;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
