// A grid of equal cells that the grid fills and its owner may paint over, with a current cell
// and a selected block of cells.
#pragma once
#include <windows.h>

#include <functional>

#include "ui/control.h"

namespace ui {

// Which lines a grid draws and whether the mouse selects a block.
enum GridOption : unsigned { goVertLine = 1, goHorzLine = 2, goRangeSelect = 4 };
// A cell's state as the grid paints it.
enum GridDrawState : unsigned { gdSelected = 1, gdFocused = 2 };

struct GridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // columns and rows, both ends included
};

class DrawGrid : public Control {
 public:
  explicit DrawGrid(Control* parent);

  unsigned Options = goVertLine | goHorzLine;
  // The background and the fill of cells that are not selected.
  Color BackColor = clWindow;
  // While on, the grid fills every cell (selected ones in the highlight colour) before OnDrawCell.
  bool DefaultDrawing = true;
  // A single-line border around the grid (on) or none.
  bool BorderSingle() const;
  void SetBorderSingle(bool single);

  int ColCount() const { return col_count_; }
  int RowCount() const { return row_count_; }
  void SetColCount(int count);
  void SetRowCount(int count);
  int DefaultColWidth() const { return col_width_; }
  int DefaultRowHeight() const { return row_height_; }
  void SetDefaultColWidth(int width);
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return 1; }

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Makes the cell current and the only one selected.
  void SetCurrent(int col, int row);
  const GridRect& Selection() const { return selection_; }
  // Selects a block; its corner (Right, Bottom) becomes the current cell.
  void SetSelection(const GridRect& block);

  // The cell under a client point; false when the point lies on no cell.
  bool MouseToCell(int x, int y, int& col, int& row) const;
  RECT CellRect(int col, int row) const;
  // The device context that OnDrawCell paints on.
  HDC Canvas() const { return canvas_; }

  std::function<void(Component* sender, int col, int row, const RECT& rect, unsigned state)>
      OnDrawCell;
  std::function<void(Control* sender, unsigned shift, int x, int y)> OnMouseMove;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  void InvalidateBlock(const GridRect& block);
  int col_count_ = 5;
  int row_count_ = 5;
  int col_width_ = 64;
  int row_height_ = 24;
  int col_ = 0;
  int row_ = 0;
  GridRect selection_;
  HDC canvas_ = nullptr;
};

}  // namespace ui
