// The empty HTML table that the table-size popup inserts or copies, and where the popup opens and
// how far it grows, apart from any window.
#pragma once
#include <cstddef>
#include <cstdint>

namespace table_text {

inline constexpr char kTableHead[] = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n";
inline constexpr size_t kTableHeadLength = sizeof(kTableHead) - 1;

// The length of the rows and the closing tag for this many rows and columns, lines indented in
// steps of two blanks (double) or one; UINT64_MAX when the length does not fit 64 bits.
uint64_t TableRowsLength(uint64_t rows, uint64_t columns, bool doubleIndent);

// Writes the rows and the closing tag, TableRowsLength bytes and a NUL, into `out`.
void WriteTableRows(char* out, uint64_t rows, uint64_t columns, bool doubleIndent);

// How far the caret stands after the first "<TD>" of a table inserted at some position: the head,
// the first row's opening line and the cell's opening tag, and the caret line's indentation
// (indentWidth) after each of the first two line breaks when Auto-indent indents the table.
int FirstCellOffset(int indentWidth, bool autoIndent, bool doubleIndent);

struct Point {
  int x, y;
};

// Where the table popup opens for the anchor (the screen point just below the Table button's left
// edge): there, or left of it when it would reach the screen's right edge, or above the button
// when it would reach the work area's bottom.
Point TablePopupPlace(Point anchor, int width, int height, int screenWidth, int workBottom,
                      int buttonHeight);

// Where the palette opens for the anchor below the colour button: as the table popup does (but
// two button heights higher when it opens above), or nowhere (centred on the screen) when the
// anchor lies right of or below the work area.
bool PalettePlace(Point anchor, int width, int height, int screenWidth, int workRight,
                  int workBottom, int buttonHeight, Point& place);

// Whether a grid that ends at `farEdge` (its window's left + width, or top + height) may take one
// more cell of `cell` pixels before the work area's edge.
inline bool MayGrow(int farEdge, int cell, int workEdge) { return farEdge + cell < workEdge; }

// How far the popup slides back (a cell and a grid line) when one more cell would reach the work
// area's edge; 0 when it has room for one, when it is as large as the work area, or when it
// stands less than a step from the screen's edge.
int SlideBack(int nearEdge, int size, int cell, int lineWidth, int workEdge);

}  // namespace table_text
