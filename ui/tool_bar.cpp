#include "tool_bar.h"

#include <commctrl.h>

#include "application.h"
#include "image_list.h"
#include "menu.h"

namespace ui {

void ToolButton::SetImageIndex(int index) {
  image_index_ = index;
  bar_->SyncButton(*this);
}

void ToolButton::SetEnabled(bool enabled) {
  enabled_ = enabled;
  bar_->SyncButton(*this);
}

void ToolButton::SetVisible(bool visible) {
  visible_ = visible;
  bar_->SyncButton(*this);
}

void ToolButton::SetDown(bool down) {
  down_ = down;
  bar_->SyncButton(*this);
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
  SetAlign(Align::Top);
  FitHeight();
}

void ToolBar::SetImages(ImageList* images) {
  SendMessageA(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images->Handle()));
  FitHeight();
}

void ToolBar::FitHeight() {
  const DWORD size = static_cast<DWORD>(SendMessageA(Handle(), TB_GETBUTTONSIZE, 0, 0));
  SetBounds(0, 0, Width(), HIWORD(size) + 4);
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
  if (style != ToolButtonStyle::Separator) added->SetImageIndex(imageIndex);
  return added;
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
                                   (button.Down() ? TBSTATE_CHECKED : 0));
  info.iImage = button.ImageIndex();
  SendMessageA(Handle(), TB_SETBUTTONINFOA, button.Id(), reinterpret_cast<LPARAM>(&info));
}

bool ToolBar::HandleCommand(WORD, WORD id, LRESULT& result) {
  for (const auto& button : buttons_) {
    if (button->Id() == id) {
      if (button->Style == ToolButtonStyle::Check)
        button->SetDown(SendMessageA(Handle(), TB_ISBUTTONCHECKED, id, 0) != 0);
      button->Click();
      result = 0;
      return true;
    }
  }
  return false;
}

bool ToolBar::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code == TTN_GETDISPINFOA) {
    auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
    for (const auto& button : buttons_) {
      if (static_cast<UINT_PTR>(button->Id()) == info->hdr.idFrom) {
        // The short part of a hint goes to the tip, the long part to the status bar.
        tip_ = button->Hint.substr(0, button->Hint.find('|'));
        info->lpszText = tip_.data();
      }
    }
    return true;
  }
  if (header->code == TBN_HOTITEMCHANGE) {
    auto* hot = reinterpret_cast<NMTBHOTITEM*>(header);
    for (const auto& button : buttons_)
      if (button->Id() == hot->idNew) App().SetHint(button->Hint);
    return false;
  }
  if (header->code == TBN_DROPDOWN) {
    auto* drop = reinterpret_cast<NMTOOLBARA*>(header);
    for (const auto& button : buttons_) {
      if (button->Id() == drop->iItem && button->DropdownMenu) {
        RECT r{};
        SendMessageA(Handle(), TB_GETRECT, drop->iItem, reinterpret_cast<LPARAM>(&r));
        MapWindowPoints(Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        TrackPopupMenu(button->DropdownMenu->Handle(), TPM_LEFTALIGN | TPM_RIGHTBUTTON, r.left,
                       r.bottom, 0, GetAncestor(Handle(), GA_ROOT), nullptr);
      }
    }
    result = TBDDRET_DEFAULT;
    return true;
  }
  return false;
}

}  // namespace ui
