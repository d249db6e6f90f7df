#include "ui/size_hold.h"

#include "ui/edit_cost.h"
#include "ui/rich_edit.h"
#include "ui/rich_edit_window.h"

namespace ui {

bool SizeHold::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_WINDOWPOSCHANGING:
      // The window goes on with `pos` as held.
      Hold(*reinterpret_cast<WINDOWPOS*>(lparam));
      return false;
    case kApplyHeldSize:
      Apply();
      result = 0;
      return true;
    case WM_TIMER:
      if (wparam != kHeldSizeTimer) return false;
      KillTimer(edit_.Handle(), kHeldSizeTimer);
      Apply();
      result = 0;
      return true;
  }
  return false;
}

bool SizeHold::Hold(WINDOWPOS& pos) {
  if ((pos.flags & SWP_NOSIZE) || sizing_in_place_) return false;
  if (rich_window::HasSize(edit_.Handle(), pos.cx, pos.cy)) {
    // Back to the size it has: nothing to lay out.
    held_.reset();
    return false;
  }
  if (!edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(edit_.TextLength()))) {
    held_.reset();
    return false;
  }
  held_ = SIZE{pos.cx, pos.cy};
  pos.flags |= SWP_NOSIZE;
  if (!posted_) posted_ = PostMessageA(edit_.Handle(), kApplyHeldSize, 0, 0) != 0;
  return true;
}

void SizeHold::Apply() {
  posted_ = false;
  if (!held_) return;
  // A border still being dragged asks for one size after another: the last one counts.
  if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0) {
    SetTimer(edit_.Handle(), kHeldSizeTimer, 200, nullptr);
    return;
  }
  const SIZE size = *held_;
  if (rich_window::HasSize(edit_.Handle(), size.cx, size.cy)) {
    held_.reset();
    return;
  }
  bool renewed = false;
  if (edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(edit_.TextLength()))) {
    // The fresh window is made at the held size (FreshWindow::Make).
    renewed = renew_();
  }
  held_.reset();
  if (!renewed) {
    sizing_in_place_ = true;
    SetWindowPos(edit_.Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    sizing_in_place_ = false;
  }
}

}  // namespace ui
