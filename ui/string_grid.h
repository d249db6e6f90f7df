// A grid of text cells with fixed header rows, a current cell and a selected block of cells; the
// program fills the cells, the user moves through them and selects.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class StringGrid : public Control {
 public:
  // Columns and rows, both ends included.
  struct Block {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  explicit StringGrid(Control* parent);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  void SetColCount(int count);
  void SetRowCount(int count);
  // The rows at the top that never scroll and cannot be selected (the header).
  int FixedRows() const { return fixed_rows_; }
  void SetFixedRows(int count);
  int DefaultColWidth() const { return col_width_; }
  int DefaultRowHeight() const { return row_height_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  // Lines between the data cells; the fixed cells always have theirs.
  bool DataLines = true;
  // Dragging the mouse or Shift with the arrows selects a block of cells.
  bool RangeSelect = false;

  const std::string& Cells(int col, int row) const;
  void SetCells(int col, int row, const std::string& text);

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Makes the cell current and the only one selected, scrolling it into view.
  void SetCurrent(int col, int row);
  const Block& Selection() const { return selection_; }
  // Selects a block whose corner (Right, Bottom) becomes the current cell.
  void SetSelection(const Block& block);
  // The first data row shown below the fixed rows.
  int TopRow() const { return top_row_; }
  void SetTopRow(int row);
  // The number of data rows that fit entirely below the fixed rows.
  int VisibleRowCount() const;

  // The cell under a client point; false when the point lies on no cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  RECT CellRect(int col, int row) const;

  NotifyEvent OnDblClick;
  // A key pressed in the grid, before the grid moves on it; a key set to 0 goes no further.
  std::function<void(Component* sender, WORD& key, unsigned shift)> OnKeyDown;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  void FontChanged() override;

 private:
  void Paint(HDC dc);
  void MoveTo(int col, int row, bool extend);
  void UpdateScrollBar();
  void ClampSize();

  int col_count_ = 5;
  int row_count_ = 5;
  int fixed_rows_ = 1;
  int col_width_ = 64;
  int row_height_ = 24;
  int col_ = 0;
  int row_ = 1;
  int top_row_ = 1;
  Block selection_{0, 1, 0, 1};
  POINT anchor_{0, 1};  // the cell where a block selection began
  bool dragging_ = false;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
};

}  // namespace ui
