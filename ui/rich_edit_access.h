// What the roads around the rich-edit control reach of the component beyond its public face: the
// control's own window procedure (past the roads that the component's procedure takes), the
// placing of a fresh window, and whether drawing is on.
#pragma once
#include "ui/rich_edit.h"

namespace ui {

class RichEditAccess {
 public:
  static LRESULT ControlProc(RichEdit& edit, UINT message, WPARAM wparam, LPARAM lparam) {
    return edit.DefaultProc(message, wparam, lparam);
  }
  static void Adopt(RichEdit& edit, HWND fresh) { edit.AdoptWindow(fresh); }
  static bool DrawingOn(const RichEdit& edit) { return edit.RedrawOn(); }
};

}  // namespace ui
