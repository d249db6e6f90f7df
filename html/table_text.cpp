/*
 * Builds the text of an empty HTML table for the table-size popup, and works out where that popup
 * and the palette open and how far they slide back. TableRowsLength and WriteTableRows must get
 * the same rows, columns and indent: the first sizes the buffer, plus one byte for the NUL, that
 * the second fills, and both walk the same line texts that LinesOf picks. FirstCellOffset measures
 * those texts as well, so a change to one line text moves all three results together.
 */
#include "html/table_text.h"

#include <cstring>

namespace table_text {

namespace {
// The three line texts of one row; a row is rowOpen, then one cell line per column, then rowClose.
struct Lines {
  const char* rowOpen;
  const char* cell;
  const char* rowClose;
};
constexpr Lines kDouble{"  <TR>\r\n", "    <TD></TD>\r\n", "  </TR>\r\n"};
constexpr Lines kSingle{" <TR>\r\n", "  <TD></TD>\r\n", " </TR>\r\n"};
constexpr char kTail[] = "</TABLE>\r\n";
constexpr char kFirstCellOpening[] = "<TD>";

const Lines& LinesOf(bool doubleIndent) { return doubleIndent ? kDouble : kSingle; }

// Copies the text without its NUL and returns the position just past it, so calls chain along the
// buffer.
char* Put(char* out, const char* text) {
  const size_t n = std::strlen(text);
  std::memcpy(out, text, n);
  return out + n;
}
}  // namespace

// Each row is the cell lines plus its open and close lines; with double indent, 2 rows of 3
// columns give (3*15 + 8 + 9) * 2 + 10 = 134 bytes. An overflow at any step returns UINT64_MAX,
// which no buffer can be sized to.
uint64_t TableRowsLength(uint64_t rows, uint64_t columns, bool doubleIndent) {
  const Lines& lines = LinesOf(doubleIndent);
  uint64_t cells = 0, row = 0, all = 0;
  if (__builtin_mul_overflow(columns, uint64_t{std::strlen(lines.cell)}, &cells) ||
      __builtin_add_overflow(
          cells, uint64_t{std::strlen(lines.rowOpen) + std::strlen(lines.rowClose)}, &row) ||
      __builtin_mul_overflow(rows, row, &all) ||
      __builtin_add_overflow(all, uint64_t{sizeof(kTail) - 1}, &all))
    return UINT64_MAX;
  return all;
}

void WriteTableRows(char* out, uint64_t rows, uint64_t columns, bool doubleIndent) {
  const Lines& lines = LinesOf(doubleIndent);
  // Zero rows write only the closing tag; zero columns still write each row's open and close
  // lines.
  for (uint64_t r = 0; r < rows; ++r) {
    out = Put(out, lines.rowOpen);
    for (uint64_t c = 0; c < columns; ++c) out = Put(out, lines.cell);
    out = Put(out, lines.rowClose);
  }
  out = Put(out, kTail);
  *out = '\0';
}

int FirstCellOffset(int indentWidth, bool autoIndent, bool doubleIndent) {
  const Lines& lines = LinesOf(doubleIndent);
  const char* cell = lines.cell;
  // The cell line's blanks and its opening tag.
  const int cellOpening = static_cast<int>(std::strstr(cell, kFirstCellOpening) - cell +
                                           std::strlen(kFirstCellOpening));
  // With double indent this is the head, the 8 bytes of the row's opening line and the 8 of the
  // cell's blanks and tag.
  const int offset = static_cast<int>(kTableHeadLength + std::strlen(lines.rowOpen)) + cellOpening;
  return autoIndent ? offset + 2 * indentWidth : offset;
}

Point TablePopupPlace(Point anchor, int width, int height, int screenWidth, int workBottom,
                      int buttonHeight) {
  Point place = anchor;
  if (anchor.x + width >= screenWidth) place.x = anchor.x - width;
  if (anchor.y + height >= workBottom) place.y = anchor.y - (height + buttonHeight);
  return place;
}

bool PalettePlace(Point anchor, int width, int height, int screenWidth, int workRight,
                  int workBottom, int buttonHeight, Point& place) {
  if (anchor.x > workRight || anchor.y > workBottom) return false;
  place = anchor;
  if (anchor.x + width >= screenWidth) place.x = anchor.x - width;
  if (anchor.y + height >= workBottom) place.y = anchor.y - height - 2 * buttonHeight;
  return true;
}

// With a cell of 20 and a line of 1 the step is 21: a popup at 500 that is 480 long against an
// edge at 1000 reaches 1000 and slides back 21. Requiring the near edge to be at least a step
// keeps the slide from passing the screen's edge.
int SlideBack(int nearEdge, int size, int cell, int lineWidth, int workEdge) {
  const int step = cell + lineWidth;
  // Growth stops where one more cell would reach the edge, so the slide starts there too: a
  // popup that ended exactly one cell short of the edge would otherwise neither grow nor slide.
  if (nearEdge + size + cell >= workEdge && size < workEdge && nearEdge >= step) return step;
  return 0;
}

}  // namespace table_text
