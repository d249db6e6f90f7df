/*
 * A self-painted, scrolling grid of text cells, each the same size plus a one-pixel line after it,
 * with the fixed rows pinned at the top and the data rows below them starting at top_row_.
 * ClampSize keeps cells_ sized to the counts and pulls the current cell, scroll position and
 * selection back into range after any count changes. Clicks, drags, keys and SetCurrent all end in
 * SetSelection, which clamps the cell, rebuilds the block from the anchor and scrolls the current
 * row into view.
 */
#include "ui/string_grid.h"

#include <algorithm>

namespace ui {

namespace {
const std::string kEmpty;
constexpr int kLine = 1;  // the width of the line after every cell
constexpr Color kHighlight = static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT);
}  // namespace

StringGrid::StringGrid(Control* parent) : Control(parent) {
  CreateHandle(nullptr, WS_TABSTOP | WS_VSCROLL | WS_BORDER | WS_CLIPSIBLINGS, 0);
  ClampSize();
}

void StringGrid::ClampSize() {
  cells_.resize(static_cast<size_t>(row_count_));
  for (auto& row : cells_) row.resize(static_cast<size_t>(col_count_));
  // When every row is fixed, the last row is the only selectable one: with 1 row and 1 fixed row,
  // firstData is 0.
  const int firstData = std::min(fixed_rows_, row_count_ - 1);
  col_ = std::clamp(col_, 0, std::max(0, col_count_ - 1));
  row_ = std::clamp(row_, firstData, std::max(firstData, row_count_ - 1));
  top_row_ = std::clamp(top_row_, fixed_rows_, std::max(fixed_rows_, row_count_ - 1));
  // Any earlier block collapses to the current cell.
  selection_ = {col_, row_, col_, row_};
  UpdateScrollBar();
  Invalidate();
}

void StringGrid::SetColCount(int count) {
  col_count_ = std::max(1, count);
  ClampSize();
}

void StringGrid::SetRowCount(int count) {
  row_count_ = std::max(1, count);
  ClampSize();
}

void StringGrid::SetFixedRows(int count) {
  fixed_rows_ = std::max(0, count);
  ClampSize();
}

void StringGrid::SetDefaultColWidth(int width) {
  col_width_ = width;
  Invalidate();
}

void StringGrid::SetDefaultRowHeight(int height) {
  // A new height changes how many rows fit, so the scroll page is set again.
  row_height_ = std::max(1, height);
  UpdateScrollBar();
  Invalidate();
}

const std::string& StringGrid::Cells(int col, int row) const {
  // Out of range gives a reference to one shared empty string, so reading beyond the grid never
  // fails.
  if (row < 0 || row >= row_count_ || col < 0 || col >= col_count_) return kEmpty;
  return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void StringGrid::SetCells(int col, int row, const std::string& text) {
  if (row < 0 || row >= row_count_ || col < 0 || col >= col_count_) return;
  cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
  const RECT r = CellRect(col, row);
  InvalidateRect(Handle(), &r, FALSE);
}

int StringGrid::VisibleRowCount() const {
  // Counts only rows that fit entirely: a 200-pixel client with one fixed row and 24-pixel rows
  // (pitch 25) gives (200 - 25) / 25 = 7.
  const int height = ClientRect().bottom - fixed_rows_ * (row_height_ + kLine);
  return std::max(1, height / (row_height_ + kLine));
}

RECT StringGrid::CellRect(int col, int row) const {
  // A data row is placed after the fixed rows, shifted by top_row_: with one fixed row and
  // top_row_ 4, row 6 starts at (1 + 6 - 4) * 25 = 75. Rows above top_row_ get a negative top.
  int top = 0;
  if (row < fixed_rows_) top = row * (row_height_ + kLine);
  else top = (fixed_rows_ + row - top_row_) * (row_height_ + kLine);
  const int left = col * (col_width_ + kLine);
  return RECT{left, top, left + col_width_, top + row_height_};
}

bool StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  if (x < 0 || y < 0) return false;
  col = x / (col_width_ + kLine);
  const int line = y / (row_height_ + kLine);
  row = line < fixed_rows_ ? line : top_row_ + line - fixed_rows_;
  return col < col_count_ && row < row_count_;
}

void StringGrid::SetTopRow(int row) {
  // The last top row still shows a full page: 20 rows with 7 visible stop at 13.
  const int last = std::max(fixed_rows_, row_count_ - VisibleRowCount());
  row = std::clamp(row, fixed_rows_, last);
  if (row == top_row_) return;
  top_row_ = row;
  UpdateScrollBar();
  Invalidate();
}

void StringGrid::UpdateScrollBar() {
  if (!Handle()) return;
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  // The range covers only data rows and the page is the visible count; SIF_DISABLENOSCROLL leaves
  // the bar shown but disabled when all rows fit.
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  info.nMin = fixed_rows_;
  info.nMax = std::max(fixed_rows_, row_count_ - 1);
  info.nPage = static_cast<UINT>(VisibleRowCount());
  info.nPos = top_row_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void StringGrid::SetCurrent(int col, int row) { SetSelection({col, row, col, row}); }

void StringGrid::SetSelection(const Block& block) {
  // (Right, Bottom) becomes the current cell and (Left, Top) the anchor; the stored block is
  // normalized, so a drag up or left still gives Left <= Right and Top <= Bottom.
  const int firstData = std::min(fixed_rows_, row_count_ - 1);
  auto clampCol = [&](int c) { return std::clamp(c, 0, col_count_ - 1); };
  auto clampRow = [&](int r) { return std::clamp(r, firstData, row_count_ - 1); };
  col_ = clampCol(block.Right);
  row_ = clampRow(block.Bottom);
  anchor_ = {clampCol(block.Left), clampRow(block.Top)};
  selection_ = {std::min<int>(anchor_.x, col_), std::min<int>(anchor_.y, row_),
                std::max<int>(anchor_.x, col_), std::max<int>(anchor_.y, row_)};
  // Scrolls just enough: with top_row_ 4 and 7 rows visible, current row 12 makes row 6 the top,
  // so 12 is the last full row.
  if (row_ < top_row_) SetTopRow(row_);
  else if (row_ >= top_row_ + VisibleRowCount()) SetTopRow(row_ - VisibleRowCount() + 1);
  Invalidate(false);
}

void StringGrid::MoveTo(int col, int row, bool extend) {
  if (extend && RangeSelect) SetSelection({anchor_.x, anchor_.y, col, row});
  else SetCurrent(col, row);
}

void StringGrid::FontChanged() { Invalidate(); }

void StringGrid::Paint(HDC dc) {
  const RECT client = ClientRect();
  FillBackground(dc, client, clWindow);
  HFONT font = font_.Create();
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  HPEN linePen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ oldPen = SelectObject(dc, linePen);
  // One row past the fully visible ones, so a partly shown bottom row is painted too: top_row_ 4
  // with 7 visible paints rows 4 to 11.
  const int lastRow = std::min(row_count_ - 1, top_row_ + VisibleRowCount());
  auto paintRow = [&](int row) {
    const bool fixed = row < fixed_rows_;
    for (int col = 0; col < col_count_; ++col) {
      RECT r = CellRect(col, row);
      if (r.left > client.right) break;
      const bool selected = !fixed && row >= selection_.Top && row <= selection_.Bottom &&
                            col >= selection_.Left && col <= selection_.Right;
      FillBackground(dc, r, fixed ? clBtnFace : selected ? kHighlight : clWindow);
      SetTextColor(dc, GetSysColor(fixed      ? COLOR_BTNTEXT
                                   : selected ? COLOR_HIGHLIGHTTEXT
                                              : COLOR_WINDOWTEXT));
      if (fixed || DataLines) {
        // The line runs down the right side and along the bottom, in the one-pixel gap after the
        // cell.
        MoveToEx(dc, r.right, r.top, nullptr);
        LineTo(dc, r.right, r.bottom);
        LineTo(dc, r.left - 1, r.bottom);
      }
      if (fixed) DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
      const std::string& text = Cells(col, row);
      RECT inner = r;
      inner.left += 2;
      // A cell's text ends at its first NUL, as the cell shows it.
      DrawTextA(dc, text.c_str(), static_cast<int>(std::char_traits<char>::length(text.c_str())),
                &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
      if (!fixed && col == col_ && row == row_ && GetFocus() == Handle()) DrawFocusRect(dc, &r);
    }
  };
  // Fixed rows first, then the data rows from top_row_.
  for (int row = 0; row < std::min(fixed_rows_, row_count_); ++row) paintRow(row);
  for (int row = top_row_; row <= lastRow; ++row) paintRow(row);
  SelectObject(dc, oldPen);
  DeleteObject(linePen);
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

LRESULT StringGrid::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      Paint(dc);
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Paint fills the whole client area itself, so the separate erase is skipped.
      return 1;
    case WM_SIZE:
      UpdateScrollBar();
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate(false);
      break;
    case WM_GETDLGCODE: {
      // The arrows move through the cells, and Enter is the grid's own key.
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      // Enter is claimed only for its key press.
      if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_LBUTTONDOWN: {
      SetFocus();
      int col = 0, row = 0;
      // Clicks on fixed rows or outside the cells change nothing; Shift extends from the anchor.
      // Capture keeps moves coming while a drag leaves the window.
      if (MouseToCell(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)), col,
                      row) &&
          row >= fixed_rows_) {
        MoveTo(col, row, (wparam & MK_SHIFT) != 0);
        dragging_ = RangeSelect;
        if (dragging_) SetCapture(Handle());
      }
      break;
    }
    case WM_MOUSEMOVE:
      if (dragging_) {
        int col = 0, row = 0;
        // Points left of or above the client area give no cell, so the block stops growing there.
        if (MouseToCell(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)),
                        col, row))
          MoveTo(col, row, true);
      }
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        dragging_ = false;
        ReleaseCapture();
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) OnDblClick(this);
      return 0;
    case WM_MOUSEWHEEL:
      // One notch (120) away from the user moves the top up 3 rows; toward the user scrolls down.
      // SetTopRow clamps.
      SetTopRow(top_row_ - 3 * static_cast<short>(HIWORD(wparam)) / WHEEL_DELTA);
      return 0;
    case WM_VSCROLL: {
      int row = top_row_;
      switch (LOWORD(wparam)) {
        case SB_LINEUP: --row; break;
        case SB_LINEDOWN: ++row; break;
        case SB_PAGEUP: row -= VisibleRowCount(); break;
        case SB_PAGEDOWN: row += VisibleRowCount(); break;
        case SB_TOP: row = fixed_rows_; break;
        // Beyond any valid top row; SetTopRow brings it back to the last full page.
        case SB_BOTTOM: row = row_count_; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: row = HIWORD(wparam); break;
      }
      SetTopRow(row);
      return 0;
    }
    case WM_KEYDOWN: {
      WORD key = static_cast<WORD>(wparam);
      const unsigned shift = CurrentShiftState();
      // The handler gets the key by reference and may change it before the grid acts on it.
      if (OnKeyDown) OnKeyDown(this, key, shift);
      const bool extend = (shift & ssShift) != 0;
      switch (key) {
        // Moves are clamped in SetSelection, so an arrow at an edge leaves the cell where it is.
        case VK_UP: MoveTo(col_, row_ - 1, extend); return 0;
        case VK_DOWN: MoveTo(col_, row_ + 1, extend); return 0;
        case VK_LEFT: MoveTo(col_ - 1, row_, extend); return 0;
        case VK_RIGHT: MoveTo(col_ + 1, row_, extend); return 0;
        case VK_PRIOR: MoveTo(col_, row_ - VisibleRowCount(), extend); return 0;
        case VK_NEXT: MoveTo(col_, row_ + VisibleRowCount(), extend); return 0;
        case VK_HOME:
          // Ctrl+Home goes to the first data row in the same column, Home alone to column 0 in the
          // same row; End mirrors this.
          MoveTo((shift & ssCtrl) ? col_ : 0, (shift & ssCtrl) ? fixed_rows_ : row_, extend);
          return 0;
        case VK_END:
          MoveTo((shift & ssCtrl) ? col_ : col_count_ - 1, (shift & ssCtrl) ? row_count_ - 1 : row_,
                 extend);
          return 0;
      }
      // A key the handler set to 0 stops here; other keys go on to the base handling.
      if (key == 0) return 0;
      break;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

}  // namespace ui
