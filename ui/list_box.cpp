/*
 * Wraps the system list box control and keeps a cached width of its widest row. widest_ holds that
 * width and widest_rows_ counts the rows that have it. Adds and inserts update both; deleting the
 * last widest row clears widest_known_, and only then does WidestItem measure every row again.
 * Measure holds the list's font in a device context and sums per-character advances. The window
 * procedure forwards focus, key and mouse messages to the events and drives the hint tip.
 */
#include "ui/list_box.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "ui/application.h"

namespace ui {

// Measuring a text asks the system for a layout, which under Wine costs seconds for 100,000 rows;
// a text of single-byte characters is as wide as its characters' advances together.
class ListBox::Measure {
 public:
  explicit Measure(const ListBox& list) : window_(list.Handle()), dc_(GetDC(window_)) {
    old_ = SelectObject(dc_, list.FontHandle());
    // The table covers every single-byte code; if the call fails, every width comes from a system
    // extent instead.
    table_ = GetCharWidth32A(dc_, 0, 255, advances_) != 0;
  }
  ~Measure() {
    SelectObject(dc_, old_);
    ReleaseDC(window_, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  int Width(const char* text, size_t length) const {
    int width = 0;
    for (size_t k = 0; table_ && k < length; ++k) {
      const BYTE c = static_cast<BYTE>(text[k]);
      // A double-byte lead byte means the advances no longer add up byte by byte, so the whole
      // text is measured by the system.
      if (IsDBCSLeadByte(c)) return Extent(text, length);
      width += advances_[c];
    }
    return table_ ? width : Extent(text, length);
  }

 private:
  int Extent(const char* text, size_t length) const {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text, static_cast<int>(length), &size);
    return size.cx;
  }
  HWND window_;
  HDC dc_;
  HGDIOBJ old_;
  INT advances_[256] = {};
  bool table_ = false;
};

ListBox::ListBox(Control* parent, bool ownerDrawFixed, DWORD extraStyle)
    : ColoredControl(parent) {
  DWORD style =
      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | extraStyle;
  if (ownerDrawFixed) style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  CreateHandle("LISTBOX", style, WS_EX_CLIENTEDGE);
}

int ListBox::Count() const { return static_cast<int>(SendMessageA(Handle(), LB_GETCOUNT, 0, 0)); }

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
  // This reserves room for count rows at about 16 bytes of text each, ahead of the adds.
  if (count > 0) SendMessageA(Handle(), LB_INITSTORAGE, count, static_cast<LPARAM>(count) * 16);
  const Measure measure(*this);
  // Every row is measured as it goes in, so the widest width is known without a later pass.
  widest_ = widest_rows_ = 0;
  widest_known_ = true;
  for (int i = 0; i < count; ++i) {
    const char* text = row(i);
    if (!text) text = "";
    SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    CountWidth(measure.Width(text, std::strlen(text)));
  }
  // Drawing is turned back on only when RedrawOn() is true; otherwise it stays held.
  if (RedrawOn()) {
    SendMessageA(Handle(), WM_SETREDRAW, TRUE, 0);
    Invalidate();
  }
}

void ListBox::Clear() {
  SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
  widest_ = widest_rows_ = 0;
  widest_known_ = true;
}

// For example, widths 40, 60, 60 leave widest_ at 60 with widest_rows_ at 2, and a later 50
// changes nothing.
void ListBox::CountWidth(int width) const {
  if (width > widest_) {
    widest_ = width;
    widest_rows_ = 1;
  } else if (width == widest_) {
    ++widest_rows_;
  }
}

int ListBox::AddItem(const std::string& text) {
  // While the width is unknown, nothing is counted; the next full pass in WidestItem takes the new
  // row in.
  if (widest_known_) CountWidth(TextWidth(text));
  return static_cast<int>(
      SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

void ListBox::InsertItem(int index, const std::string& text) {
  if (widest_known_) CountWidth(TextWidth(text));
  SendMessageA(Handle(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
}

void ListBox::DeleteItem(int index) {
  // Without its last widest row the next question measures every row again.
  if (widest_known_ && index >= 0 && index < Count() && TextWidth(Items(index)) >= widest_ &&
      --widest_rows_ <= 0)
    widest_known_ = false;
  SendMessageA(Handle(), LB_DELETESTRING, index, 0);
}

void ListBox::SetItem(int index, const std::string& text) {
  if (index < 0 || index >= Count()) return;
  const int selected = ItemIndex();
  const int top = TopIndex();
  // The row is replaced by deleting and then inserting at the same index; the selection and top
  // row saved before are put back afterwards.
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
  const LRESULT index = SendMessageA(Handle(), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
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
  // Each call builds a new Measure with its own device context, so many rows should share one
  // Measure, as SetItems and WidestItem do.
  return Measure(*this).Width(text.data(), text.size());
}

int ListBox::WidestItem() const {
  if (widest_known_) return widest_;
  const Measure measure(*this);
  widest_ = widest_rows_ = 0;
  std::string text;
  for (int i = 0, rows = Count(); i < rows; ++i) {
    const LRESULT length = SendMessageA(Handle(), LB_GETTEXTLEN, i, 0);
    if (length == LB_ERR) continue;
    text.resize(static_cast<size_t>(length) + 1);
    SendMessageA(Handle(), LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    CountWidth(measure.Width(text.data(), static_cast<size_t>(length)));
  }
  widest_known_ = true;
  return widest_;
}

// A new font changes every width, so the next WidestItem measures all rows again.
void ListBox::FontChanged() { widest_known_ = false; }

void ListBox::ShowHintTip() {
  // Only the text before the first '|' is used, or the whole hint when it has no '|'.
  const std::string text = Hint.substr(0, Hint.find('|'));
  // Mouse moves come often, so nothing is sent to the tip while the text is unchanged.
  if (text == tip_text_) return;
  tip_text_ = text;
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = Handle();
  // With TTF_IDISHWND the list's own window is the tool, so the tip covers the whole list;
  // TTF_SUBCLASS lets the tip see the list's mouse messages.
  tool.uId = reinterpret_cast<UINT_PTR>(Handle());
  tool.lpszText = tip_text_.data();
  if (!tip_) {
    if (text.empty()) return;
    tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    if (!tip_) return;
    if (App().HintPause() > 0)
      SendMessageA(tip_, TTM_SETDELAYTIME, TTDT_INITIAL, App().HintPause());
    SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    SendMessageA(tip_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SendMessageA(tip_, TTM_ACTIVATE, !text.empty(), 0);
}

std::string ListBox::TipText() const {
  if (!tip_) return {};
  char text[1024] = "";
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(Handle());
  tool.lpszText = text;
  SendMessageA(tip_, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
  return text;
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
  // A negative item ID comes with an empty list, so there is no row to draw.
  if (static_cast<int>(item->itemID) < 0) return true;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  HDC dc = item->hDC;
  // The DC state is saved because the font, colours and mode change here and OnDrawItem may change
  // more; RestoreDC puts it all back.
  const int saved = SaveDC(dc);
  SelectObject(dc, FontHandle());
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorToRGB(font_.Color));
  SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : ColorToRGB(BackColor));
  SetBkMode(dc, TRANSPARENT);
  const int index = static_cast<int>(item->itemID);
  if (OnDrawItem) {
    OnDrawItem(this, index, item->rcItem, selected, dc);
  } else {
    FillBackground(dc, item->rcItem,
                   selected ? static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT) : BackColor);
    const std::string text = Items(index);
    TextOutA(dc, item->rcItem.left, item->rcItem.top, text.c_str(), static_cast<int>(text.size()));
  }
  RestoreDC(dc, saved);
  return true;
}

LRESULT ListBox::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS: {
      // The control takes the focus first, so OnEnter sees the list already focused.
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      if (OnEnter) OnEnter(this);
      return result;
    }
    case WM_KEYDOWN:
      if (OnKeyDown) {
        WORD key = static_cast<WORD>(wparam);
        OnKeyDown(this, key, CurrentShiftState());
        // A handler that sets key to 0 swallows the keystroke; a changed key goes on to the
        // control in place of the original.
        if (key == 0) return 0;
        wparam = key;
      }
      break;
    case WM_MOUSEMOVE:
      // Before the hint of the control is taken, so that the handler can set it.
      if (OnMouseMove)
        OnMouseMove(this, CurrentShiftState(), static_cast<short>(LOWORD(lparam)),
                    static_cast<short>(HIWORD(lparam)));
      ShowHintTip();
      break;
    case WM_DESTROY:
      // The tip is destroyed with the list, and tip_ is cleared so no later call uses the old
      // handle.
      if (tip_) DestroyWindow(tip_);
      tip_ = nullptr;
      break;
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
