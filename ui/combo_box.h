// A drop-down list to choose one of its rows from, with or without an edit to type into.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class ComboBox : public ColoredControl {
 public:
  // `editable`: CBS_DROPDOWN, the user may type any text; else CBS_DROPDOWNLIST. `sorted`: the
  // rows stay in alphabetical order.
  explicit ComboBox(Control* parent, bool editable = false, bool sorted = false);

  int Count() const;
  std::string Items(int index) const;
  void Clear();
  int AddItem(const std::string& text);
  // The chosen row, -1 for none; SetItemIndex raises no OnClick.
  int ItemIndex() const;
  void SetItemIndex(int index);


  // The user chose a row.
  NotifyEvent OnClick;
  // The text changed: a row was chosen or the user typed.
  NotifyEvent OnChange;

  int BoundsHeight() const override;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace ui
