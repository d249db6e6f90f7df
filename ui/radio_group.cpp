/*
 * A captioned frame of radio buttons: the group window holds a group-box frame and one button per
 * item. The buttons do not check themselves, so SetItemIndex does all checking. A click on a
 * button finds its index and goes through ClickItem, which checks it and then raises OnClick;
 * Realign lays out the frame and the buttons.
 */
#include "ui/radio_group.h"

namespace ui {

class RadioGroup::Item : public Control {
 public:
  Item(Control* parent, RadioGroup* group, const std::string& caption, bool first)
      : Control(parent), group_(group) {
    // Plain radio buttons, not automatic ones; only the first starts a group and takes a tab stop,
    // so Tab enters the group once.
    CreateHandle("BUTTON", BS_RADIOBUTTON | (first ? WS_GROUP | WS_TABSTOP : 0), 0, nullptr,
                 caption.c_str());
  }
  bool HandleCommand(WORD code, WORD, LRESULT& result) override {
    if (code != BN_CLICKED) return false;
    // The clicked button finds its own index by comparing pointers.
    for (int i = 0; i < group_->Count(); ++i)
      if (group_->buttons_[static_cast<size_t>(i)] == this) group_->ClickItem(i);
    result = 0;
    return true;
  }

 private:
  RadioGroup* group_;
};

namespace {
// The frame draws the caption and the border; it takes no part in the keys.
class Frame : public Control {
 public:
  Frame(Control* parent, const std::string& caption) : Control(parent) {
    CreateHandle("BUTTON", BS_GROUPBOX, 0, nullptr, caption.c_str());
  }
};
}  // namespace

RadioGroup::RadioGroup(Control* parent, const std::string& caption,
                       const std::vector<std::string>& items)
    : Control(parent) {
  CreateHandle(nullptr, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT);
  frame_ = Add<Frame>(caption);
  for (size_t i = 0; i < items.size(); ++i) buttons_.push_back(Add<Item>(this, items[i], i == 0));
}

// The first checked button wins; with no items or none checked, -1.
int RadioGroup::ItemIndex() const {
  for (size_t i = 0; i < buttons_.size(); ++i)
    if (SendMessageA(buttons_[i]->Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED)
      return static_cast<int>(i);
  return -1;
}

// An index outside 0..Count()-1 unchecks every button.
void RadioGroup::SetItemIndex(int index) {
  for (size_t i = 0; i < buttons_.size(); ++i)
    SendMessageA(buttons_[i]->Handle(), BM_SETCHECK,
                 static_cast<int>(i) == index ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RadioGroup::ClickItem(int index) {
  SetItemIndex(index);
  if (OnClick) OnClick(this);
}

void RadioGroup::Realign() {
  const RECT area = ClientRect();
  frame_->SetBounds(0, 0, area.right, area.bottom);
  const int rows = Count();
  if (rows == 0) return;
  // Rows share the height below the caption: with a bottom of 100, usable is 80, so four rows
  // start at 16, 36, 56 and 76, each 20 high.
  const int top = 16, usable = area.bottom - top - 4;
  for (int i = 0; i < rows; ++i)
    buttons_[static_cast<size_t>(i)]->SetBounds(8, top + usable * i / rows, area.right - 16,
                                                usable / rows);
  // The buttons stand in front of the frame.
  for (Control* button : buttons_)
    SetWindowPos(button->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT RadioGroup::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // Returning 1 tells the system that the background is already erased.
  if (message == WM_ERASEBKGND) {
    FillBackground(reinterpret_cast<HDC>(wparam), ClientRect(), clBtnFace);
    return 1;
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
