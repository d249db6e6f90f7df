#include "ui/combo_box.h"

#include <algorithm>

namespace ui {

ComboBox::ComboBox(Control* parent, bool editable, bool sorted) : ColoredControl(parent) {
  DWORD style = (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) | CBS_HASSTRINGS |
                WS_VSCROLL | WS_TABSTOP;
  if (sorted) style |= CBS_SORT;
  CreateHandle("COMBOBOX", style, 0);
}

int ComboBox::BoundsHeight() const {
  // A combo box's window height is that of its closed box; what SetBounds takes reaches down to
  // the bottom of its list.
  RECT window{}, dropped{};
  GetWindowRect(Handle(), &window);
  SendMessageA(Handle(), CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
  return std::max(window.bottom, dropped.bottom) - window.top;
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

bool ComboBox::HandleCommand(WORD code, WORD, LRESULT& result) {
  switch (code) {
    case CBN_SELCHANGE:
      // The edit of an editable box takes the row's text only after this notification.
      if ((GetWindowLongA(Handle(), GWL_STYLE) & 3) == CBS_DROPDOWN) {
        const int index = ItemIndex();
        if (index >= 0) SetText(Items(index));
      }
      if (OnClick) OnClick(this);
      if (OnChange) OnChange(this);
      break;
    case CBN_EDITCHANGE:
      if (OnChange) OnChange(this);
      break;
    default:
      return false;
  }
  result = 0;
  return true;
}

LRESULT ComboBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The drop-down list and the edit of an editable box ask their combo box for their colours.
  if (message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLOREDIT)
    return reinterpret_cast<LRESULT>(HandleCtlColor(reinterpret_cast<HDC>(wparam)));
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
