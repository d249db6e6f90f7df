// A drop-down list to choose one of its rows from.
#pragma once
#include <string>

#include "control.h"

namespace ui {

class ComboBox : public Control {
 public:
  // CBS_DROPDOWNLIST; CBS_DROPDOWN gives a box that also takes typed text.
  explicit ComboBox(Control* parent, DWORD kind = CBS_DROPDOWNLIST);

  int Count() const;
  std::string Items(int index) const;
  void Clear();
  int AddItem(const std::string& text);
  // The chosen row, -1 for none; SetItemIndex raises no OnClick.
  int ItemIndex() const;
  void SetItemIndex(int index);

  Color BackColor = clWindow;
  void SetBackColor(Color color);

  // The user chose a row.
  NotifyEvent OnClick;

  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  HBRUSH HandleCtlColor(HDC dc) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  ColorBrush brush_;
};

}  // namespace ui
