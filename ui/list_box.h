// A list of text rows to pick one from; on request its rows are drawn by the program, all of one
// height.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class ListBox : public ColoredControl {
 public:
  // With ownerDrawFixed, OnDrawItem draws the rows (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS).
  // `extraStyle` adds list box styles such as LBS_EXTENDEDSEL.
  explicit ListBox(Control* parent, bool ownerDrawFixed = false, DWORD extraStyle = 0);

  int Count() const;
  std::string Items(int index) const;
  // Replaces every row, in one step: `count` rows whose texts `row` gives.
  void SetItems(int count, const std::function<const char*(int index)>& row);
  void Clear();
  int AddItem(const std::string& text);
  void InsertItem(int index, const std::string& text);
  void DeleteItem(int index);
  // Replaces the text of a row, keeping the selection.
  void SetItem(int index, const std::string& text);

  // The selected row, -1 for none; -1 selects none.
  int ItemIndex() const;
  void SetItemIndex(int index);
  int TopIndex() const;
  void SetTopIndex(int index);
  int ItemHeight() const;
  void SetItemHeight(int height);
  // The row at a point of the client area, or -1 below the last row.
  int ItemAtPos(int x, int y) const;
  // The first row equal to the text, letter case ignored, or -1.
  int FindExact(const std::string& text) const;
  void SetHorizontalExtent(int width);
  int HorizontalExtent() const;
  // The width of a text in the list's font, in pixels.
  int TextWidth(const std::string& text) const;
  // The width of the widest row in the list's font, 0 without rows; kept up to date as rows come
  // and go, so that asking costs nothing after most changes.
  int WidestItem() const;


  NotifyEvent OnClick;  // a row chosen with the mouse or the keys
  NotifyEvent OnDblClick;
  NotifyEvent OnEnter;  // the list received the focus
  std::function<void(Component* sender, WORD& key, unsigned shift)> OnKeyDown;
  std::function<void(Control* sender, unsigned shift, int x, int y)> OnMouseMove;
  // Draws row `index` into `rect` of `dc`, which holds the list's font and the colours of the
  // row's state; `selected` tells that state.
  std::function<void(ListBox* sender, int index, const RECT& rect, bool selected, HDC dc)>
      OnDrawItem;

  // The tip that shows the short part of the list's hint (before its "|") while the mouse rests on
  // the list; empty while none shows.
  std::string TipText() const;

  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void FontChanged() override;

 private:
  // Shows the short part of Hint in the tip, or hides the tip when it has none.
  void ShowHintTip();
  HWND tip_ = nullptr;
  std::string tip_text_;
  // Measures texts in the list's font while it lives.
  class Measure;
  // Takes a row of that width into the widest width and the number of rows that have it.
  void CountWidth(int width) const;
  mutable int widest_ = 0;
  mutable int widest_rows_ = 0;
  mutable bool widest_known_ = true;
};

}  // namespace ui
