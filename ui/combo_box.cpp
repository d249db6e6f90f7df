#include "combo_box.h"

namespace ui {

ComboBox::ComboBox(Control* parent, DWORD kind) : Control(parent) {
  CreateHandle("COMBOBOX", kind | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, 0);
}

int ComboBox::Count() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

std::string ComboBox::Items(int index) const {
  const LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void ComboBox::Clear() { SendMessageA(Handle(), CB_RESETCONTENT, 0, 0); }

int ComboBox::AddItem(const std::string& text) {
  return static_cast<int>(
      SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int ComboBox::ItemIndex() const {
  const LRESULT index = SendMessageA(Handle(), CB_GETCURSEL, 0, 0);
  return index == CB_ERR ? -1 : static_cast<int>(index);
}

void ComboBox::SetItemIndex(int index) { SendMessageA(Handle(), CB_SETCURSEL, index, 0); }

void ComboBox::SetBackColor(Color color) {
  BackColor = color;
  Invalidate();
}

bool ComboBox::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code != CBN_SELCHANGE) return false;
  if (OnClick) OnClick(this);
  result = 0;
  return true;
}

HBRUSH ComboBox::HandleCtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color));
  SetBkColor(dc, ColorToRGB(BackColor));
  return brush_.Get(BackColor);
}

LRESULT ComboBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The drop-down list asks its combo box for its colours.
  if (message == WM_CTLCOLORLISTBOX)
    return reinterpret_cast<LRESULT>(HandleCtlColor(reinterpret_cast<HDC>(wparam)));
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
