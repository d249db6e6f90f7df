#include "ui/tool_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/application.h"
#include "ui/image_list.h"
#include "ui/menu.h"

namespace ui {

// The setters leave the control alone when nothing changes: the command states set every button
// on each keystroke.
void ToolButton::SetImageIndex(int index) {
  if (index == image_index_) return;
  image_index_ = index;
  bar_->SyncButton(*this);
}

void ToolButton::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  bar_->SyncButton(*this);
}

void ToolButton::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  bar_->SyncButton(*this);
}

void ToolButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  bar_->SyncButton(*this);
}

void ToolButton::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  bar_->SyncButton(*this);
}

void ToolButton::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  bar_->SyncCaption(*this);
}

void ToolButton::Click() {
  if (!enabled_) return;
  if (OnClick) OnClick(this);
}

ToolBar::ToolBar(Control* parent) : Control(parent) {
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_BAR_CLASSES};
  InitCommonControlsEx(&init);
  CreateHandle(TOOLBARCLASSNAMEA,
               TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
               0);
  SendMessageA(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageA(Handle(), TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  MeasureButtons();
  SetAlign(Align::Top);
  FitHeight();
  if (App().HintPause() > 0) SetToolBarTipPause(Handle(), App().HintPause());
}

void SetToolBarTipPause(HWND toolBar, int milliseconds) {
  if (HWND tips = reinterpret_cast<HWND>(SendMessageA(toolBar, TB_GETTOOLTIPS, 0, 0)))
    SendMessageA(tips, TTM_SETDELAYTIME, TTDT_INITIAL, milliseconds);
}

void ToolBar::SetImages(ImageList* images) {
  SendMessageA(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images->Handle()));
  FitHeight();
}

// Each row of buttons and four pixels more: 22-pixel buttons in a 26-pixel bar.
void ToolBar::FitHeight() {
  // The bar is CCS_NORESIZE: it lays its buttons out for its own width and leaves its size to us.
  if (Wrapable()) SendMessageA(Handle(), TB_AUTOSIZE, 0, 0);
  const int height = Rows() * ButtonHeight() + 4;
  if (height != Height()) SetHeight(height);
}

bool ToolBar::Wrapable() const { return GetWindowLongA(Handle(), GWL_STYLE) & TBSTYLE_WRAPABLE; }

void ToolBar::SetWrapable(bool on) {
  // As with the flat style, only a new window style reaches Wine's tool bar.
  const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  SetWindowLongA(Handle(), GWL_STYLE, on ? style | TBSTYLE_WRAPABLE : style & ~TBSTYLE_WRAPABLE);
  // Unwrapped, the buttons forget the row breaks they had; their own states stay.
  if (!on)
    for (const auto& button : buttons_) SyncButton(*button);
  SendMessageA(Handle(), TB_AUTOSIZE, 0, 0);
  if (auto_size_) FitHeight();
  Invalidate();
}

int ToolBar::Rows() const {
  if (!Wrapable()) {
    // Only the rows that buttons end on purpose.
    int rows = 1;
    for (const auto& button : buttons_)
      if (button->Wrap() && button->Visible()) ++rows;
    return rows;
  }
  return std::max(1, static_cast<int>(SendMessageA(Handle(), TB_GETROWS, 0, 0)));
}

bool ToolBar::Flat() const { return GetWindowLongA(Handle(), GWL_STYLE) & TBSTYLE_FLAT; }

void ToolBar::SetFlat(bool flat) {
  // Wine's TB_SETSTYLE changes only the tool bar's own copy of its style and leaves the window's;
  // a new window style reaches both.
  const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  SetWindowLongA(Handle(), GWL_STYLE, flat ? style | TBSTYLE_FLAT : style & ~TBSTYLE_FLAT);
  if (auto_size_) FitHeight();
  Invalidate();
}

void ToolBar::SetShowCaptions(bool show) {
  show_captions_ = show;
  for (const auto& button : buttons_)
    if (button->Style != ToolButtonStyle::Separator) SetButtonText(*button);
  MeasureButtons();
  if (auto_size_) FitHeight();
  Invalidate();
}

// Hidden captions leave the buttons without text: an empty text still takes a row under the image.
void ToolBar::SetButtonText(const ToolButton& button) {
  std::string text = show_captions_ ? button.Caption() : std::string();
  TBBUTTONINFOA info{};
  info.cbSize = sizeof(info);
  info.dwMask = TBIF_TEXT;
  info.pszText = text.data();
  SendMessageA(Handle(), TB_SETBUTTONINFOA, button.Id(), reinterpret_cast<LPARAM>(&info));
}

void ToolBar::SyncCaption(const ToolButton& button) {
  if (!show_captions_ || button.Style == ToolButtonStyle::Separator) return;
  SetButtonText(button);
  MeasureButtons();
  if (auto_size_) FitHeight();
}

// Wine's tool bar sizes its buttons again when it is given its number of text rows, not when a
// button's text changes; without rows it shows no text.
void ToolBar::MeasureButtons() {
  SendMessageA(Handle(), TB_SETMAXTEXTROWS, show_captions_ ? 1 : 0, 0);
}

int ToolBar::ButtonWidth() const {
  return LOWORD(static_cast<DWORD>(SendMessageA(Handle(), TB_GETBUTTONSIZE, 0, 0)));
}

int ToolBar::ButtonHeight() const {
  return HIWORD(static_cast<DWORD>(SendMessageA(Handle(), TB_GETBUTTONSIZE, 0, 0)));
}

void ToolBar::SetButtonWidth(int width) { SetButtonSize(width, ButtonHeight()); }

void ToolBar::SetButtonHeight(int height) { SetButtonSize(ButtonWidth(), height); }

// The tool bar keeps its buttons large enough for their images (23 x 22 for 16-pixel images).
void ToolBar::SetButtonSize(int width, int height) {
  SendMessageA(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(width, height));
  if (auto_size_) FitHeight();
  Invalidate();
}

void ToolBar::SetAutoSize(bool on) {
  auto_size_ = on;
  if (on) FitHeight();
}

void ToolBar::SetShowHints(bool show) {
  show_hints_ = show;
  if (HWND tips = reinterpret_cast<HWND>(SendMessageA(Handle(), TB_GETTOOLTIPS, 0, 0)))
    SendMessageA(tips, TTM_ACTIVATE, show, 0);
}

ToolButton* ToolBar::AddButton(const std::string& name, int imageIndex, const std::string& hint,
                               ToolButtonStyle style) {
  const int id = 1000 + ButtonCount();
  auto button = std::make_unique<ToolButton>(this, id);
  button->Name = name;
  button->Hint = hint;
  button->Style = style;
  TBBUTTON tb{};
  tb.iBitmap = style == ToolButtonStyle::Separator ? 6 : imageIndex;
  tb.idCommand = id;
  tb.fsState = TBSTATE_ENABLED;
  tb.fsStyle = style == ToolButtonStyle::Separator  ? BTNS_SEP
               : style == ToolButtonStyle::Check    ? BTNS_CHECK
               : style == ToolButtonStyle::DropDown ? BTNS_DROPDOWN
                                                    : BTNS_BUTTON;
  SendMessageA(Handle(), TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&tb));
  buttons_.push_back(std::move(button));
  ToolButton* added = buttons_.back().get();
  if (style != ToolButtonStyle::Separator) {
    added->SetImageIndex(imageIndex);
    if (show_captions_) SetButtonText(*added);
  }
  return added;
}

// Buttons take the ids 1000, 1001 and so on in the order they are added, and are never removed.
ToolButton* ToolBar::ButtonById(int id) const {
  const int index = id - 1000;
  return index >= 0 && index < ButtonCount() ? buttons_[static_cast<size_t>(index)].get() : nullptr;
}

ToolButton* ToolBar::FindButton(const std::string& name) const {
  for (const auto& button : buttons_)
    if (button->Name == name) return button.get();
  return nullptr;
}

void ToolBar::SyncButton(const ToolButton& button) {
  TBBUTTONINFOA info{};
  info.cbSize = sizeof(info);
  info.dwMask = TBIF_STATE | (button.Style == ToolButtonStyle::Separator ? 0 : TBIF_IMAGE);
  info.fsState = static_cast<BYTE>((button.Enabled() ? TBSTATE_ENABLED : 0) |
                                   (button.Visible() ? 0 : TBSTATE_HIDDEN) |
                                   (button.Down() ? TBSTATE_CHECKED : 0) |
                                   (button.Wrap() ? TBSTATE_WRAP : 0));
  info.iImage = button.ImageIndex();
  SendMessageA(Handle(), TB_SETBUTTONINFOA, button.Id(), reinterpret_cast<LPARAM>(&info));
}

void ToolBar::DropDown(const ToolButton& button) {
  MenuItem* menu = button.DropdownMenu;
  if (auto* popup = dynamic_cast<PopupMenu*>(menu); popup && popup->OnPopup) popup->OnPopup(popup);
  // The handler may have taken the menu away.
  if (button.DropdownMenu != menu || !menu->Handle()) return;
  RECT r{};
  SendMessageA(Handle(), TB_GETRECT, button.Id(), reinterpret_cast<LPARAM>(&r));
  MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
  // The button's tip does not come over the menu. A tip already up goes now. One whose pause
  // still runs (the click came before it was over) would come once the pause ends, while the
  // menu is open: Wine's tip window then shows the tip of the tool under the mouse whatever
  // TTM_POP or TTM_ACTIVATE said before. It asks the bar for the text first, and a tip without
  // text is not shown: while the menu is open the bar gives none.
  if (HWND tips = reinterpret_cast<HWND>(SendMessageA(Handle(), TB_GETTOOLTIPS, 0, 0)))
    SendMessageA(tips, TTM_POP, 0, 0);
  const bool wasOpen = menu_open_;
  menu_open_ = true;
  TrackPopupMenu(menu->Handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, r.left, r.bottom, 0,
                 GetAncestor(Handle(), GA_ROOT), nullptr);
  menu_open_ = wasOpen;
}

ToolButton* ToolBar::ButtonAt(int x, int y) const {
  POINT point{x, y};
  const auto index = static_cast<int>(
      SendMessageA(Handle(), TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)));
  if (index < 0 || index >= ButtonCount()) return nullptr;
  ToolButton* button = buttons_[static_cast<size_t>(index)].get();
  return button->Style == ToolButtonStyle::Separator ? nullptr : button;
}

LRESULT ToolBar::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const int x = static_cast<short>(LOWORD(lparam));
  const int y = static_cast<short>(HIWORD(lparam));
  switch (message) {
    case WM_MOUSEMOVE:
      // Before the bar's own handling, which shows the button's hint.
      if (ToolButton* button = ButtonAt(x, y); button && button->OnMouseMove)
        button->OnMouseMove(button);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (ToolButton* button = ButtonAt(x, y); button && button->OnMouseDown)
        button->OnMouseDown(button,
                            message == WM_LBUTTONDOWN   ? MouseButton::Left
                            : message == WM_RBUTTONDOWN ? MouseButton::Right
                                                        : MouseButton::Middle,
                            CurrentShiftState());
      break;
    case WM_LBUTTONDBLCLK: {
      // Wine's tool bar sends no NM_DBLCLK, but its class takes double clicks. Outside the
      // buttons the hit test is negative; on a button the bar's own handling makes it a click.
      POINT point{x, y};
      if (SendMessageA(Handle(), TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0 &&
          OnDblClick) {
        OnDblClick(this);
        return 0;
      }
      break;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

bool ToolBar::HandleCommand(WORD, WORD id, LRESULT& result) {
  ToolButton* button = ButtonById(id);
  if (!button) return false;
  if (button->Style == ToolButtonStyle::Check)
    button->SetDown(SendMessageA(Handle(), TB_ISBUTTONCHECKED, id, 0) != 0);
  if (!button->OnClick && button->DropdownMenu && button->Enabled()) DropDown(*button);
  else button->Click();
  result = 0;
  return true;
}

bool ToolBar::HandleNotify(NMHDR* header, LRESULT& result) {
  // The tool bar asks for a button's tip itself; the TTN_GETDISPINFO that follows an empty answer
  // comes from the tooltip window, which is none of ours.
  if (header->code == TBN_GETINFOTIPA) {
    auto* info = reinterpret_cast<NMTBGETINFOTIPA*>(header);
    const ToolButton* button = ButtonById(info->iItem);
    if (show_hints_ && !menu_open_ && button && info->pszText && info->cchTextMax > 0) {
      // The short part of a hint goes to the tip, the long part to the status bar.
      const std::string tip = button->Hint.substr(0, button->Hint.find('|'));
      lstrcpynA(info->pszText, tip.c_str(), info->cchTextMax);
    }
    result = 0;
    return true;
  }
  if (header->code == TBN_HOTITEMCHANGE) {
    auto* hot = reinterpret_cast<NMTBHOTITEM*>(header);
    if (const ToolButton* button = ButtonById(hot->idNew)) App().SetHint(button->Hint);
    return false;
  }
  if (header->code == TBN_DROPDOWN) {
    auto* drop = reinterpret_cast<NMTOOLBARA*>(header);
    if (const ToolButton* button = ButtonById(drop->iItem); button && button->DropdownMenu)
      DropDown(*button);
    result = TBDDRET_DEFAULT;
    return true;
  }
  return false;
}

}  // namespace ui
