/*
 * Resizes the visible sibling that has the same alignment and whose far edge touches this bar, by
 * the distance the user drags it with the left mouse button. The distance is taken in screen
 * coordinates from press to release and applied once, at release, through DragBy, which then
 * raises OnMoved; nothing moves while the button is held.
 */
#include "ui/splitter.h"

#include <algorithm>

namespace ui {

Splitter::Splitter(Control* parent) : Control(parent) { CreateHandle(nullptr, WS_CLIPSIBLINGS, 0); }

// Matches by touching edges: a Left splitter whose left edge is at x = 120 finds the sibling whose
// right edge is 120. Siblings are tried in the parent's order and the first match wins.
Control* Splitter::Neighbour() const {
  if (!Parent()) return nullptr;
  const RECT mine = BoundsRect();
  for (Control* other : Parent()->Controls()) {
    if (other == this || other->GetAlign() != GetAlign() || !other->Visible() || !other->Handle())
      continue;
    const RECT theirs = other->BoundsRect();
    switch (GetAlign()) {
      case Align::Left:
        if (theirs.right == mine.left) return other;
        break;
      case Align::Right:
        if (theirs.left == mine.right) return other;
        break;
      case Align::Top:
        if (theirs.bottom == mine.top) return other;
        break;
      case Align::Bottom:
        if (theirs.top == mine.bottom) return other;
        break;
      default:
        break;
    }
  }
  return nullptr;
}

// A positive delta means the mouse moved right or down: a Left or Top neighbour grows by it, a
// Right or Bottom one shrinks, never below 0. OnMoved fires even when no neighbour is found.
void Splitter::DragBy(int delta) {
  if (Control* other = Neighbour()) {
    switch (GetAlign()) {
      case Align::Left:
        other->SetWidth(std::max(0, other->Width() + delta));
        break;
      case Align::Right:
        other->SetWidth(std::max(0, other->Width() - delta));
        break;
      case Align::Top:
        other->SetHeight(std::max(0, other->Height() + delta));
        break;
      case Align::Bottom:
        other->SetHeight(std::max(0, other->Height() - delta));
        break;
      default:
        break;
    }
  }
  if (OnMoved) OnMoved(this);
}

LRESULT Splitter::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The drag axis: horizontal for Left and Right bars, vertical otherwise.
  const bool across = GetAlign() == Align::Left || GetAlign() == Align::Right;
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(LoadCursor(nullptr, across ? IDC_SIZEWE : IDC_SIZENS));
      return TRUE;
    case WM_LBUTTONDOWN:
      dragging_ = true;
      GetCursorPos(&start_);
      SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
        POINT now{};
        GetCursorPos(&now);
        DragBy(across ? now.x - start_.x : now.y - start_.y);
      }
      return 0;
    case WM_ERASEBKGND:
      FillBackground(reinterpret_cast<HDC>(wparam), ClientRect(), clBtnFace);
      return 1;
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
