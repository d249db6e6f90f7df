// The rich-edit control's text renewed through a fresh window: a new window of the control's class
// with every setting of the present one, filled hidden as a document is opened and then put in the
// old one's place. The control deletes in quadratic time (a megabyte takes most of a minute under
// Wine) and lays out a long text again more slowly every time (see SizeHold), while a fill costs
// what opening costs, every time.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "ui/rich_edit.h"

namespace ui {

class SizeHold;
struct UndoSteps;

// Drawing off for a scope, where it was on: a control that draws repaints its selection at
// every move of it (a megabyte of rich text read piece by piece: 0.6 s more), and takes each
// piece put in at a cost that grows with its text (5 MB back in place: three times a fill). A
// window that took the control's place meanwhile is drawn afresh at the end.
class DrawingOff {
 public:
  explicit DrawingOff(RichEdit& edit);
  ~DrawingOff();
  DrawingOff(const DrawingOff&) = delete;
  DrawingOff& operator=(const DrawingOff&) = delete;

 private:
  RichEdit& edit_;
  bool was_;
};

class FreshWindow {
 public:
  // Up to this length the text is deleted in place (a few milliseconds); above it a fresh window
  // is quicker, since deleting costs the control quadratic time (a megabyte takes most of a minute).
  static constexpr int kDeleteInPlace = 16 << 10;
  // A setting of the whole text, given to a window (this one or a fresh one) while it is empty.
  using Setting = std::function<void(HWND)>;

  // `createdStyle`: the style asked for at the control's creation.
  FreshWindow(RichEdit& edit, UndoSteps& steps, SizeHold& size, DWORD createdStyle)
      : edit_(edit), steps_(steps), size_(size), created_style_(createdStyle) {}

  // Whether the control would take this stretch, which holds `bytes`, out slowly: a fresh window
  // holding the text around it costs less (see edit_cost).
  bool SlowToReplace(RichEdit::Range range, std::string_view bytes) const;
  // Whether the control would put `text` in slowly where `after` follows it, in a text of
  // `length` characters without it: a fresh window holding the whole text costs less (see
  // edit_cost).
  bool SlowToPutIn(std::string_view text, std::string_view after, int length) const;
  // A new window of the control's class with every setting of the present one, then `setting`,
  // not yet in its place; hidden unless `visible`.
  HWND Make(bool visible, const Setting& setting = {});
  // Puts a fresh window with every setting of the present one in its place, filled hidden by
  // `fill` with its undo steps off, and with nothing to undo. When `holds` is given and says the
  // filled window does not hold what it should, the fresh window goes instead and the result is
  // false.
  bool RenewWith(const std::function<void(HWND)>& fill, const std::function<bool(HWND)>& holds = {},
                 const Setting& setting = {});
  // An empty fresh window in the place of the present one.
  void Renew();
  // Replaces the whole text with plain text, in the fastest way the process has room for; the
  // emptied or fresh window takes `setting` before the text goes in. `keepFree`: the address
  // space that must stay free meanwhile (0: the least margin). Where the process has no room
  // for the text (edit_cost::ControlMemory) and that margin, even once the old window has gone,
  // NoRoom, with nothing changed; where it runs short all the same, OutOfRoom, with the old text
  // back.
  // `givenBack`: as for FillAfterOldWindow.
  void TakePlainText(const std::string& text, const Setting& setting = {},
                     unsigned long long keepFree = 0, unsigned long long givenBack = 0);
  // Puts a fresh window in the place of the present one, which goes first, and fills it hidden.
  // NoRoom, with nothing changed, where the text would not fit even then. Where the process runs
  // short all the same, OutOfRoom, with `old` (the text held before) back in a fresh window, or
  // an empty one where it is not given; TextLost where even `old` does not go back.
  // `givenBack`: the memory that the control took for a text that it held a moment ago and gave
  // back when the text went (a text taken out, which Undo puts back: edit_cost::ControlMemory of
  // it). Wine's heap keeps what a control frees, in blocks of its sub-heaps that hold others
  // still: the control takes that memory again, but no address space shows it free.
  void FillAfterOldWindow(const std::string& text, unsigned long long keepFree,
                          const Setting& setting = {}, const std::string* old = nullptr,
                          unsigned long long givenBack = 0);
  // Empties the control before it takes a whole new text: in place while it holds little, else by
  // a fresh window.
  void ClearForWholeText();
  // After a change in a fresh window with the notifications masked: the caret, the modified flag
  // and the notifications that one replacement in place would have sent.
  void Finish(int caret, DWORD mask);
  // Before drawing comes back on after a change in a fresh window: the caret at `caret`, and the
  // text shown from the line that was first in view before the change, as the control's own
  // change keeps its view, where the caret is in view from there; else the caret's page.
  void KeepView(int firstVisible, int caret);

 private:
  static constexpr DWORD kScrollBarStyles = WS_VSCROLL | WS_HSCROLL | ES_DISABLENOSCROLL;
  // Puts `fresh` in the place of the present window, which goes with the steps it held.
  void Adopt(HWND fresh);
  RichEdit& edit_;
  UndoSteps& steps_;
  SizeHold& size_;
  // The style asked for at creation; the window's own loses the scroll bars it does not show.
  DWORD created_style_;
};

}  // namespace ui
