// A captioned frame of radio buttons, one of which is chosen.
#pragma once
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class RadioGroup : public Control {
 public:
  RadioGroup(Control* parent, const std::string& caption, const std::vector<std::string>& items);
  int Count() const { return static_cast<int>(buttons_.size()); }
  // The chosen item, -1 for none; SetItemIndex raises no OnClick.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // The user chose an item.
  NotifyEvent OnClick;
  // Chooses an item as a click on it does.
  void ClickItem(int index);
  void Realign() override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  class Item;
  Control* frame_ = nullptr;
  std::vector<Control*> buttons_;
};

}  // namespace ui
