/*
 * Wraps the standard EDIT control as a single-line Edit and a multi-line Memo, reading and
 * changing text, selection and the modified flag through edit messages. WndProc lets OnKeyDown and
 * OnKeyPress replace or swallow a key before the control sees it, and fires OnEnter or OnExit
 * after the default focus handling. EN_CHANGE, reflected from the parent, becomes OnChange. Memo
 * can type Tab as text, and it switches word wrap by replacing its window, because an edit control
 * fixes wrapping when it is created.
 */
#include "ui/edit.h"

#include <vector>

namespace ui {

Edit::Edit(Control* parent, DWORD style) : ColoredControl(parent) {
  CreateHandle("EDIT", ES_AUTOHSCROLL | WS_TABSTOP | style, WS_EX_CLIENTEDGE);
}

// Builds the object without a window, so a subclass can create one with its own styles.
Edit::Edit(Control* parent, NoWindow) : ColoredControl(parent) {}

void Edit::SetMaxLength(int length) { SendMessageA(Handle(), EM_LIMITTEXT, length, 0); }

void Edit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }

int Edit::SelStart() const {
  DWORD start = 0, end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(start);
}

int Edit::SelLength() const {
  DWORD start = 0, end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // Zero when only the caret is placed.
  return static_cast<int>(end - start);
}

void Edit::SetSel(int start, int length) {
  SendMessageA(Handle(), EM_SETSEL, start, start + length);
}

std::string Edit::SelText() const {
  const std::string text = Text();
  const size_t start = static_cast<size_t>(SelStart());
  // A selection starting at or past the end gives ""; substr clips a length that runs past the
  // end.
  if (start >= text.size()) return {};
  return text.substr(start, static_cast<size_t>(SelLength()));
}

void Edit::ReplaceSel(const std::string& text) {
  // TRUE makes the replacement undoable.
  SendMessageA(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

int Edit::FittingHeight() const {
  HDC dc = GetDC(Handle());
  // The default GUI font is measured when no font has been made.
  HGDIOBJ old = SelectObject(dc, FontHandle() ? FontHandle() : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  // The text, a margin of two pixels above and below it, and the frame.
  return metrics.tmHeight + 4 + 2 * GetSystemMetrics(SM_CYEDGE);
}

bool Edit::Modified() const { return SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void Edit::SetModified(bool modified) { SendMessageA(Handle(), EM_SETMODIFY, modified, 0); }

bool Edit::HandleCommand(WORD code, WORD, LRESULT& result) {
  // Only EN_CHANGE is handled; any other code returns false.
  if (code != EN_CHANGE) return false;
  if (OnChange) OnChange(this);
  result = 0;
  return true;
}

LRESULT Edit::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      if (OnKeyDown) {
        WORD key = static_cast<WORD>(wparam);
        OnKeyDown(this, key, CurrentShiftState());
        // A handler that sets the key to 0 swallows it; any other value goes to the control in
        // place of the original.
        if (key == 0) return 0;
        wparam = key;
      }
      break;
    case WM_CHAR:
      if (OnKeyPress) {
        char key = static_cast<char>(wparam);
        OnKeyPress(this, key);
        if (key == 0) return 0;
        // Going through unsigned char keeps characters above 127 from being sign-extended into
        // wparam.
        wparam = static_cast<unsigned char>(key);
      }
      break;
    case WM_SETFOCUS: {
      // The default handling runs first, so OnEnter sees the control already focused.
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      if (OnEnter) OnEnter(this);
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      if (OnExit) OnExit(this);
      return result;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

Memo::Memo(Control* parent) : Edit(parent, NoWindow{}) {
  CreateHandle("EDIT",
               ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL |
                   WS_HSCROLL | WS_TABSTOP,
               WS_EX_CLIENTEDGE);
}

LRESULT Memo::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (WantTabs) {
    // Adding DLGC_WANTTAB makes dialog navigation leave Tab to the memo.
    if (message == WM_GETDLGCODE) return Edit::WndProc(message, wparam, lparam) | DLGC_WANTTAB;
    // An edit control that has met IsDialogMessage treats Tab as a dialog's key: the key-down
    // asks its parent for the next control (WM_NEXTDLGCTL) and the tab character is dropped.
    // Here the key-down goes no further and the character is typed by the memo itself.
    if (message == WM_KEYDOWN && wparam == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
      // Only a Tab without Ctrl lands here, and Ctrl+Tab takes the normal path. The handler may
      // not swallow or change the key: it stops here in every case.
      if (OnKeyDown) {
        WORD key = VK_TAB;
        OnKeyDown(this, key, CurrentShiftState());
      }
      return 0;
    }
    if (message == WM_CHAR && wparam == '\t') {
      char key = '\t';
      if (OnKeyPress) OnKeyPress(this, key);
      // The handler may drop the tab by setting it to 0 or type another character instead; a
      // read-only memo types nothing.
      if (key != 0 && !(GetWindowLongA(Handle(), GWL_STYLE) & ES_READONLY))
        ReplaceSel(std::string(1, key));
      return 0;
    }
  }
  return Edit::WndProc(message, wparam, lparam);
}

HWND Memo::MakeWindow(bool wrap) {
  // WS_CHILD is needed because the window is made directly rather than through CreateHandle.
  DWORD style = ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_CHILD;
  // An edit control decides at creation whether it wraps: without ES_AUTOHSCROLL it does.
  if (!wrap) style |= ES_AUTOHSCROLL | WS_HSCROLL;
  // The new window gets the old one's visibility, bounds and parent.
  if (Visible()) style |= WS_VISIBLE;
  const RECT r = BoundsRect();
  return CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", style, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, GetParent(Handle()), nullptr, GetModuleHandleA(nullptr),
                         nullptr);
}

void Memo::SetWordWrap(bool wrap) {
  // Nothing happens while the wrap is unchanged and a window exists.
  if (wrap == word_wrap_ && Handle()) return;
  word_wrap_ = wrap;
  // Text, flag, selection and enabled state are read from the old window before AdoptWindow
  // destroys it.
  const std::string text = Text();
  const bool modified = Modified();
  const int start = SelStart(), length = SelLength();
  const bool enabled = Enabled();
  HWND fresh = MakeWindow(wrap);
  // A failed creation leaves the old window in place.
  if (!fresh) return;
  AdoptWindow(fresh);
  // The new window has no font until it is given one.
  ApplyFont();
  // The new window's text comes from code: no change event, and the modified state carried over.
  const NotifyEvent onChange = OnChange;
  OnChange = nullptr;
  SetText(text);
  OnChange = onChange;
  SetModified(modified);
  SetSel(start, length);
  // The new window starts enabled, so the old state is copied.
  EnableWindow(Handle(), enabled);
}

}  // namespace ui
