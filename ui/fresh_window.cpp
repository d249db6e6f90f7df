#include "ui/fresh_window.h"

#include <algorithm>
#include <optional>

#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "ui/rich_edit_access.h"
#include "ui/rich_edit_window.h"
#include "ui/size_hold.h"
#include "ui/text_pieces.h"
#include "ui/undo_steps.h"

namespace ui {

DrawingOff::DrawingOff(RichEdit& edit) : edit_(edit), was_(RichEditAccess::DrawingOn(edit)) {
  if (was_) edit_.SetRedraw(false);
}

DrawingOff::~DrawingOff() {
  if (!was_) return;
  edit_.SetRedraw(true);
  edit_.Invalidate(true);
}

bool FreshWindow::SlowToReplace(RichEdit::Range range, std::string_view bytes) const {
  if (!edit_.PlainText && rich_window::HoldsTableRowEnd(bytes)) return false;
  return edit_cost::FreshWindowIsCheaper(
      edit_cost::Measure(static_cast<size_t>(range.start), bytes),
      static_cast<size_t>(edit_.TextLength()), !edit_.PlainText);
}

bool FreshWindow::SlowToPutIn(std::string_view text, std::string_view after, int length) const {
  const auto paragraphsAfter = static_cast<size_t>(std::count(after.begin(), after.end(), '\n'));
  return edit_cost::InsertingIsCheaperFresh(edit_cost::Measure(0, text), paragraphsAfter,
                                            static_cast<size_t>(length) + text.size(),
                                            !edit_.PlainText);
}

void FreshWindow::Adopt(HWND fresh) {
  RichEditAccess::Adopt(edit_, fresh);
  steps_.Forget();
}

void FreshWindow::Renew() { Adopt(Make(true)); }

void FreshWindow::ClearForWholeText() {
  steps_.changes.clear();
  if (edit_.TextLength() > kDeleteInPlace) Renew();
  else edit_.Clear();
}

void FreshWindow::Finish(int caret, DWORD mask) {
  edit_.Select(caret, caret);
  edit_.SetEventMask(mask);
  edit_.SetModified(true);
  // The notifications that one replacement in place would have sent.
  if ((mask & ENM_CHANGE) && edit_.OnChange) edit_.OnChange(&edit_);
  if ((mask & ENM_SELCHANGE) && edit_.OnSelectionChange) edit_.OnSelectionChange(&edit_);
}

void FreshWindow::KeepView(int firstVisible, int caret) {
  edit_.Select(caret, caret);
  if (edit_.FirstVisibleLine() == firstVisible) return;
  edit_.ScrollToLine(firstVisible);
  SendMessageA(edit_.Handle(), EM_SCROLLCARET, 0, 0);
}

HWND FreshWindow::Make(bool visible, const Setting& setting) {
  HWND old = edit_.Handle();
  // The style carries visibility (cleared while drawing is off), the enabled and read-only
  // states and the selection bar. The scroll bars come from the style the editor was made with:
  // the control takes a bar out of its style while the text does not need it, and a control made
  // without the bar never shows it.
  DWORD style = static_cast<DWORD>(GetWindowLongA(old, GWL_STYLE));
  style = (style & ~kScrollBarStyles) | (created_style_ & kScrollBarStyles);
  if (!visible) style &= ~WS_VISIBLE;
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(old, GWL_EXSTYLE));
  RECT bounds = edit_.BoundsRect();
  // A size held for a renewal (SizeHold) is the size the window should have.
  if (const std::optional<SIZE>& held = size_.Held()) {
    bounds.right = bounds.left + held->cx;
    bounds.bottom = bounds.top + held->cy;
  }
  size_.WindowReplaced();
  HWND fresh = CreateWindowExA(exStyle, "RICHEDIT", "", style, bounds.left, bounds.top,
                               bounds.right - bounds.left, bounds.bottom - bounds.top,
                               GetParent(old),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(old))),
                               GetModuleHandleA(nullptr), nullptr);
  if (!fresh) throw Error("Could not create a window of class RICHEDIT");
  // Wine's control takes the rectangle of its text at creation from the whole window, the edge
  // and the scroll bars included (here 21 pixels wider and higher than its client area), and
  // wraps the text it is filled with at that width until the window's size changes: a wrapped
  // text came out in fewer rows than in the window it replaced (2 MB: 26,256 rows instead of
  // 49,882), longer rows than the user sees. A change of size and back, while the window is still
  // empty, puts the rectangle on the client area.
  SetWindowPos(fresh, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top + 1,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(fresh, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!RichEditAccess::DrawingOn(edit_)) SendMessageA(fresh, WM_SETREDRAW, FALSE, 0);
  // No WM_SETFONT (the editor never had one): the control gives that font to the text it holds
  // as formats of their own, which the default format set afterwards does not reach, so the text
  // would go in bold in the System font and the window's colour. The default format comes over
  // whole, the weight and pitch included, and the empty text takes it too.
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(old, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_EXLIMITTEXT, 0, SendMessageA(old, EM_GETLIMITTEXT, 0, 0));
  SendMessageA(fresh, EM_SETOPTIONS, ECOOP_SET, SendMessageA(old, EM_GETOPTIONS, 0, 0));
  SendMessageA(fresh, EM_SETEVENTMASK, 0, SendMessageA(old, EM_GETEVENTMASK, 0, 0));
  SendMessageA(fresh, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ColorToRGB(edit_.BackColor())));
  SendMessageA(fresh, EM_SETTARGETDEVICE, 0, edit_.WordWrap() ? 0 : 1);
  if (edit_.SelectionHidden()) SendMessageA(fresh, EM_HIDESELECTION, TRUE, 0);
  if (setting) setting(fresh);
  return fresh;
}

void FreshWindow::TakePlainText(const std::string& text, const Setting& setting,
                                unsigned long long keepFree, unsigned long long givenBack) {
  if (keepFree == 0) keepFree = ProcessMemory::kReserve;
  const unsigned long long need = edit_cost::ControlMemory(text) + keepFree;
  const int held = edit_.TextLength();
  if (held <= kDeleteInPlace) {
    ProcessMemory::Require(need);
    steps_.changes.clear();
    const std::string old = edit_.GetRange(0, held);
    edit_.Clear();
    if (setting) setting(edit_.Handle());
    try {
      text_pieces::AppendPieces(edit_.Handle(), text, true, keepFree);
    } catch (const OutOfRoom&) {
      // The estimate fell short. What went in goes by a window of its own where it is long (the
      // control deletes in quadratic time: 5 MB in place, about twenty minutes), and the little
      // text held before comes back.
      if (edit_.TextLength() > kDeleteInPlace) Renew();
      else edit_.Clear();
      text_pieces::AppendPieces(edit_.Handle(), old, true, 1);
      throw;
    }
    return;
  }
  // The control fills far more slowly into the memory that a large control has just given back
  // (Wine's heap): where the process has room for both, the fresh window is filled first and the
  // old one goes after.
  if (ProcessMemory::HasRoomFor(need)) {
    steps_.changes.clear();
    RenewWith([&](HWND fresh) { text_pieces::AppendPieces(fresh, text, true, keepFree); }, {},
              setting);
    return;
  }
  const std::string old = edit_.GetRange(0, held);
  FillAfterOldWindow(text, keepFree, setting, &old, givenBack);
}

void FreshWindow::FillAfterOldWindow(const std::string& text, unsigned long long keepFree,
                                     const Setting& setting, const std::string* old,
                                     unsigned long long givenBack) {
  if (keepFree == 0) keepFree = ProcessMemory::kReserve;
  // Asked before the old window goes: the room it gives back (at the least what a character of
  // letters takes) and what the process has must hold the new text.
  const unsigned long long need = edit_cost::ControlMemory(text) + keepFree;
  const unsigned long long freed =
      static_cast<unsigned long long>(edit_.TextLength()) * ProcessMemory::kFreedPerCharacter +
      givenBack;
  ProcessMemory::Require(need > freed ? need - freed : 0);
  steps_.changes.clear();
  // The old window goes first, and the fresh one is filled hidden: a shown control takes each
  // piece at a cost that grows with the text it holds (20 MB: over a minute instead of 9 s).
  const bool visible = (GetWindowLongA(edit_.Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  const bool focused = GetFocus() == edit_.Handle();
  const auto fillHidden = [&](const std::string& with, unsigned long long margin) {
    HWND fresh = Make(false, setting);
    Adopt(fresh);
    text_pieces::AppendPieces(fresh, with, true, margin);
    if (visible) ShowWindow(fresh, SW_SHOWNA);
    if (focused && GetFocus() != fresh) ::SetFocus(fresh);
  };
  try {
    fillHidden(text, keepFree);
  } catch (const OutOfRoom&) {
    // The estimate fell short: what went in goes again, by a window of its own, and the text
    // held before comes back, with the least margin (it was held a moment ago).
    try {
      if (old) fillHidden(*old, 1);
      else Renew();
    } catch (const OutOfRoom&) {
      Renew();
      if (!visible) ShowWindow(edit_.Handle(), SW_HIDE);
      throw RichEdit::TextLost("Not enough memory: the text could not be put back");
    }
    throw;
  }
}

bool FreshWindow::RenewWith(const std::function<void(HWND)>& fill,
                            const std::function<bool(HWND)>& holds, const Setting& setting) {
  const bool visible = (GetWindowLongA(edit_.Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  HWND fresh = Make(false, setting);
  try {
    const rich_window::UndoStepsOff noSteps(fresh);
    fill(fresh);
    // The control notes a rich text streamed in at the selection as a step even while it takes
    // no steps: the fresh window starts with nothing to undo.
    SendMessageA(fresh, EM_EMPTYUNDOBUFFER, 0, 0);
    if (holds && !holds(fresh)) {
      DestroyWindow(fresh);
      return false;
    }
  } catch (...) {
    DestroyWindow(fresh);
    throw;
  }
  if (visible) ShowWindow(fresh, SW_SHOWNA);
  Adopt(fresh);
  return true;
}

}  // namespace ui
