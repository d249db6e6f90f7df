#include "list_box.h"

namespace ui {

ListBox::ListBox(Control* parent, bool ownerDrawFixed) : Control(parent) {
  DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
  if (ownerDrawFixed) style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  CreateHandle("LISTBOX", style, WS_EX_CLIENTEDGE);
}

int ListBox::Count() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETCOUNT, 0, 0));
}

std::string ListBox::Items(int index) const {
  const LRESULT length = SendMessageA(Handle(), LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(Handle(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void ListBox::SetItems(int count, const std::function<const char*(int index)>& row) {
  // Drawing is held while the rows go in, so that a long list is laid out once.
  SendMessageA(Handle(), WM_SETREDRAW, FALSE, 0);
  SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
  if (count > 0) SendMessageA(Handle(), LB_INITSTORAGE, count, static_cast<LPARAM>(count) * 16);
  for (int i = 0; i < count; ++i) {
    const char* text = row(i);
    SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : ""));
  }
  if (RedrawOn()) {
    SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
    Invalidate();
  }
}

void ListBox::Clear() { SendMessageA(Handle(), LB_RESETCONTENT, 0, 0); }

int ListBox::AddItem(const std::string& text) {
  return static_cast<int>(
      SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

void ListBox::InsertItem(int index, const std::string& text) {
  SendMessageA(Handle(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBox::DeleteItem(int index) { SendMessageA(Handle(), LB_DELETESTRING, index, 0); }

void ListBox::SetItem(int index, const std::string& text) {
  if (index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  const int top = TopIndex();
  DeleteItem(index);
  InsertItem(index, text);
  SetItemIndex(selected);
  SetTopIndex(top);
}

int ListBox::ItemIndex() const {
  const LRESULT index = SendMessageA(Handle(), LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void ListBox::SetItemIndex(int index) { SendMessageA(Handle(), LB_SETCURSEL, index, 0); }

int ListBox::TopIndex() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETTOPINDEX, 0, 0));
}

void ListBox::SetTopIndex(int index) { SendMessageA(Handle(), LB_SETTOPINDEX, index, 0); }

int ListBox::ItemHeight() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETITEMHEIGHT, 0, 0));
}

void ListBox::SetItemHeight(int height) {
  SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
  Invalidate();
}

int ListBox::ItemAtPos(int x, int y) const {
  const LRESULT hit = SendMessageA(Handle(), LB_ITEMFROMPOINT, 0, MAKELPARAM(x, y));
  // The high word tells a point outside every row.
  if (HIWORD(hit) != 0) return -1;
  const int index = LOWORD(hit);
  return index < Count() ? index : -1;
}

int ListBox::FindExact(const std::string& text) const {
  const LRESULT index =
      SendMessageA(Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(text.c_str()));
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

void ListBox::SetHorizontalExtent(int width) {
  SendMessageA(Handle(), LB_SETHORIZONTALEXTENT, width, 0);
}

int ListBox::HorizontalExtent() const {
  return static_cast<int>(SendMessageA(Handle(), LB_GETHORIZONTALEXTENT, 0, 0));
}

int ListBox::TextWidth(const std::string& text) const {
  HDC dc = GetDC(Handle());
  HGDIOBJ old = SelectObject(dc, FontHandle());
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(Handle(), dc);
  return size.cx;
}

void ListBox::SetBackColor(Color color) {
  BackColor = color;
  Invalidate();
}

bool ListBox::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code == LBN_SELCHANGE) {
    if (OnClick) OnClick(this);
  } else if (code == LBN_DBLCLK) {
    if (OnDblClick) OnDblClick(this);
  } else {
    return false;
  }
  result = 0;
  return true;
}

bool ListBox::HandleDrawItem(DRAWITEMSTRUCT* item) {
  if (static_cast<int>(item->itemID) < 0) return true;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  HDC dc = item->hDC;
  const int saved = SaveDC(dc);
  SelectObject(dc, FontHandle());
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorToRGB(font_.Color));
  SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : ColorToRGB(BackColor));
  SetBkMode(dc, TRANSPARENT);
  const int index = static_cast<int>(item->itemID);
  if (OnDrawItem) {
    OnDrawItem(this, index, item->rcItem, selected, dc);
  } else {
    FillBackground(dc, item->rcItem, selected ? static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT)
                                              : BackColor);
    const std::string text = Items(index);
    TextOutA(dc, item->rcItem.left, item->rcItem.top, text.c_str(), static_cast<int>(text.size()));
  }
  RestoreDC(dc, saved);
  return true;
}

HBRUSH ListBox::HandleCtlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(font_.Color));
  SetBkColor(dc, ColorToRGB(BackColor));
  return brush_.Get(BackColor);
}

LRESULT ListBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      if (OnKeyDown) {
        WORD key = static_cast<WORD>(wparam);
        OnKeyDown(this, key, CurrentShiftState());
        if (key == 0) return 0;
        wparam = key;
      }
      break;
    case WM_MOUSEMOVE:
      // Before the hint of the control is taken, so that the handler can set it.
      if (OnMouseMove)
        OnMouseMove(this, CurrentShiftState(), static_cast<short>(LOWORD(lparam)),
                    static_cast<short>(HIWORD(lparam)));
      break;
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
