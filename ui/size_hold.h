// A new size of the rich-edit control's window while it holds a long text. The control lays all
// of its text out again for any new size, in place, and under Wine every such layout is slower
// than the one before (2 MB made 100 pixels narrower and back, twice: 30, 58, 134 and 198 s; with
// word wrap off 20 pixels lower and back: 12 and 27 s). The window keeps its size meanwhile: the
// size asked for last is held, and once the layout that asked for it is over (and no mouse button
// is down, as while a border is dragged), a fresh window of that size, filled as a document is
// opened, takes the old one's place.
#pragma once
#include <windows.h>

#include <functional>
#include <optional>

namespace ui {

class RichEdit;

class SizeHold {
 public:
  // `renew`: puts a fresh window, made at the held size, in the place of the present one; false
  // where it did not.
  SizeHold(RichEdit& edit, std::function<bool()> renew) : edit_(edit), renew_(std::move(renew)) {}
  // The size that a fresh window takes, where one is held.
  const std::optional<SIZE>& Held() const { return held_; }
  // A fresh window took the control's place: the message that would give the held size went with
  // the old one.
  void WindowReplaced() { posted_ = false; }
  // The window's messages that hold and later give a size; true where the message is handled.
  bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);

 private:
  // True where the size is held: `pos` no longer sizes.
  bool Hold(WINDOWPOS& pos);
  void Apply();
  static constexpr UINT kApplyHeldSize = WM_APP + 0x51;
  static constexpr UINT_PTR kHeldSizeTimer = 0x5153;
  RichEdit& edit_;
  std::function<bool()> renew_;
  std::optional<SIZE> held_;
  bool posted_ = false;
  // A held size given to the window in place (where no fresh window can take it).
  bool sizing_in_place_ = false;
};

}  // namespace ui
