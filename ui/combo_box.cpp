#include "combo_box.h"

namespace ui {

ComboBox::ComboBox(Control* parent, bool editable, bool sorted) : Control(parent) {
  DWORD style = (editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST) | WS_VSCROLL |
                WS_TABSTOP | WS_CLIPSIBLINGS;
  if (sorted) style |= CBS_SORT;
  CreateHandle("COMBOBOX", style, 0);
}

int ComboBox::Count() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

std::string ComboBox::Items(int index) const {
  const LRESULT length = SendMessageA(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void ComboBox::Clear() { SendMessageA(Handle(), CB_RESETCONTENT, 0, 0); }

int ComboBox::AddItem(const std::string& text) {
  return static_cast<int>(
      SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int ComboBox::ItemIndex() const {
  return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
}

void ComboBox::SetItemIndex(int index) {
  SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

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

}  // namespace ui
