/*
 * Draws a grid of equal cells in a window of its own class and tracks a current cell and a
 * selected block. Geometry is computed, not stored: each cell takes its width or height plus one
 * grid-line pixel, and CellRect, MouseToCell, InvalidateBlock and Paint all use that step. Paint
 * fills the cells and calls OnDrawCell with Canvas() set to the paint DC only for that loop, then
 * draws the lines. A selection change repaints only the old and new blocks, and a left click
 * focuses the grid and makes the clicked cell current.
 */
#include "ui/draw_grid.h"

#include <algorithm>

namespace ui {

DrawGrid::DrawGrid(Control* parent) : Control(parent) { CreateHandle(nullptr, WS_CLIPSIBLINGS, 0); }

bool DrawGrid::BorderSingle() const {
  // The border lives only in the window style; no field mirrors it.
  return (GetWindowLongA(Handle(), GWL_STYLE) & WS_BORDER) != 0;
}

void DrawGrid::SetBorderSingle(bool single) {
  LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  style = single ? (style | WS_BORDER) : (style & ~WS_BORDER);
  SetWindowLongA(Handle(), GWL_STYLE, style);
  // SWP_FRAMECHANGED makes the window rebuild its frame, so the added or removed border shows at
  // once.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void DrawGrid::SetColCount(int count) {
  // There is always at least one column, and the current column and the selection are clipped into
  // range: with col_ 7, shrinking to 5 columns makes col_ 4 and Right at most 4, and Left never
  // exceeds Right.
  col_count_ = std::max(count, 1);
  col_ = std::min(col_, col_count_ - 1);
  selection_.Right = std::min(selection_.Right, col_count_ - 1);
  selection_.Left = std::min(selection_.Left, selection_.Right);
  Invalidate();
}

void DrawGrid::SetRowCount(int count) {
  // Rows follow the same rule as columns.
  row_count_ = std::max(count, 1);
  row_ = std::min(row_, row_count_ - 1);
  selection_.Bottom = std::min(selection_.Bottom, row_count_ - 1);
  selection_.Top = std::min(selection_.Top, selection_.Bottom);
  Invalidate();
}

void DrawGrid::SetDefaultColWidth(int width) {
  col_width_ = width;
  Invalidate();
}

void DrawGrid::SetDefaultRowHeight(int height) {
  row_height_ = height;
  Invalidate();
}

void DrawGrid::SetCurrent(int col, int row) { SetSelection({col, row, col, row}); }

void DrawGrid::SetSelection(const GridRect& block) {
  // The old block is invalidated before it is replaced, so deselected cells repaint too.
  InvalidateBlock(selection_);
  selection_ = block;
  // The block's (Right, Bottom) corner becomes the current cell.
  col_ = block.Right;
  row_ = block.Bottom;
  InvalidateBlock(selection_);
}

void DrawGrid::InvalidateBlock(const GridRect& block) {
  // Without a window there is nothing to repaint.
  if (!Handle()) return;
  RECT area = CellRect(block.Left, block.Top);
  const RECT last = CellRect(block.Right, block.Bottom);
  // The area runs from the first cell to the line after the last. Block (1,0)-(2,1) with 64 x 24
  // cells gives 65,0 to 195,50.
  area.right = last.right + GridLineWidth();
  area.bottom = last.bottom + GridLineWidth();
  // FALSE skips the erase, since Paint fills every cell itself.
  InvalidateRect(Handle(), &area, FALSE);
}

bool DrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0) return false;
  // With 64-pixel columns, x = 130 is column 130 / 65 = 2, and the line pixel at x = 64 counts as
  // column 0. A point past the last column or row returns false, though col and row are still
  // written.
  col = x / (col_width_ + GridLineWidth());
  row = y / (row_height_ + GridLineWidth());
  return col < col_count_ && row < row_count_;
}

RECT DrawGrid::CellRect(int col, int row) const {
  const int left = col * (col_width_ + GridLineWidth());
  const int top = row * (row_height_ + GridLineWidth());
  // The rectangle leaves out the grid line that follows the cell.
  return {left, top, left + col_width_, top + row_height_};
}

void DrawGrid::Paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Handle(), &ps);
  const RECT client = ClientRect();
  // The whole client area is filled, including the part beyond the last cells.
  FillBackground(dc, client, BackColor);
  HPEN pen = CreatePen(PS_SOLID, GridLineWidth(), GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  // OnDrawCell may paint on Canvas() only during this loop; it is null again afterwards.
  canvas_ = dc;
  for (int row = 0; row < row_count_; ++row) {
    for (int col = 0; col < col_count_; ++col) {
      const RECT cell = CellRect(col, row);
      RECT visible;
      // Cells outside the invalid region are neither filled nor passed to OnDrawCell.
      if (!IntersectRect(&visible, &cell, &ps.rcPaint)) continue;
      const bool selected = col >= selection_.Left && col <= selection_.Right &&
                            row >= selection_.Top && row <= selection_.Bottom;
      unsigned state = selected ? unsigned{gdSelected} : 0u;
      if (col == col_ && row == row_) state |= gdFocused;
      if (DefaultDrawing)
        FillBackground(dc, cell,
                       selected ? static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT) : BackColor);
      // The handler runs after the default fill, so it paints over it.
      if (OnDrawCell) OnDrawCell(this, col, row, cell, state);
    }
  }
  canvas_ = nullptr;
  // The lines run after each cell, across the grid's cells only.
  const int right = col_count_ * (col_width_ + GridLineWidth());
  const int bottom = row_count_ * (row_height_ + GridLineWidth());
  if (Options & goVertLine)
    for (int col = 1; col <= col_count_; ++col) {
      // With 64-pixel columns, the line after column 0 is x = 1 * 65 - 1 = 64; lines stop at the
      // grid's extent, not at the client edge.
      const int x = col * (col_width_ + GridLineWidth()) - GridLineWidth();
      MoveToEx(dc, x, 0, nullptr);
      LineTo(dc, x, bottom);
    }
  if (Options & goHorzLine)
    for (int row = 1; row <= row_count_; ++row) {
      const int y = row * (row_height_ + GridLineWidth()) - GridLineWidth();
      MoveToEx(dc, 0, y, nullptr);
      LineTo(dc, right, y);
    }
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  EndPaint(Handle(), &ps);
}

LRESULT DrawGrid::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Returning 1 keeps the system from erasing, since Paint fills the background itself.
      return 1;
    case WM_GETDLGCODE:
      // Arrow keys reach the grid instead of moving the focus to another control.
      return DLGC_WANTARROWS;
    case WM_MOUSEMOVE:
      // Before the hint is shown: the handler may change it.
      if (OnMouseMove)
        OnMouseMove(this, CurrentShiftState(), static_cast<short>(LOWORD(lparam)),
                    static_cast<short>(HIWORD(lparam)));
      break;
    case WM_LBUTTONDOWN: {
      // A left click makes the cell under the mouse current before the owner hears of it.
      ::SetFocus(Handle());
      int col = 0, row = 0;
      // The casts through short make points left of or above the window negative, which
      // MouseToCell rejects.
      if (MouseToCell(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)), col,
                      row))
        SetCurrent(col, row);
      break;
    }
  }
  // Both mouse cases fall through, so the base handling still sees them.
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
