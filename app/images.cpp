// The pictures of the image lists, drawn at start: small page symbols for document types and
// lettered tiles for commands. The indices keep the meanings that the rest of the program uses.
#include "images.h"

#include <cstring>

namespace {

enum class Shape { Page, Tile, Lamp };

struct Picture {
  int index;
  Shape shape;
  COLORREF color;
  const char* text;
};

constexpr COLORREF kTransparent = RGB(255, 0, 255);

// Index: 0 New, 5 text file, 9 Paste, 16 Reload, 18 to the Recycle Bin, 22 HTML colour, 23 back
// colour, 24 Clip Box, 26 Quick Open, 27 Auto-paste, 28 delete for good, 31 RTF, 33 HTML, 34 C/C++,
// 35 header, 36 style sheet, 37 script, 41 Pascal, 43 input method off, 44 input method on,
// 45 Folders.
const Picture kMainPictures[] = {
    {0, Shape::Page, RGB(255, 255, 255), ""},   {1, Shape::Tile, RGB(230, 180, 40), "O"},
    {2, Shape::Tile, RGB(60, 110, 200), "S"},   {3, Shape::Tile, RGB(200, 60, 60), "X"},
    {5, Shape::Page, RGB(120, 120, 120), "T"},  {6, Shape::Tile, RGB(150, 150, 150), "U"},
    {7, Shape::Tile, RGB(150, 150, 150), "C"},  {8, Shape::Tile, RGB(150, 150, 150), "c"},
    {9, Shape::Tile, RGB(170, 130, 70), "P"},   {16, Shape::Tile, RGB(40, 150, 90), "R"},
    {18, Shape::Tile, RGB(90, 140, 90), "D"},   {22, Shape::Tile, RGB(200, 60, 160), "#"},
    {23, Shape::Tile, RGB(90, 90, 200), "B"},   {24, Shape::Tile, RGB(60, 140, 160), "K"},
    {26, Shape::Tile, RGB(40, 150, 90), "Q"},   {27, Shape::Tile, RGB(200, 130, 30), "A"},
    {28, Shape::Tile, RGB(200, 40, 40), "D"},   {31, Shape::Page, RGB(40, 90, 200), "R"},
    {33, Shape::Page, RGB(230, 110, 20), "H"},  {34, Shape::Page, RGB(40, 130, 60), "C"},
    {35, Shape::Page, RGB(120, 60, 170), "h"},  {36, Shape::Page, RGB(30, 150, 170), "S"},
    {37, Shape::Page, RGB(200, 170, 20), "J"},  {41, Shape::Page, RGB(160, 40, 40), "P"},
    {43, Shape::Lamp, RGB(150, 150, 150), ""},  {44, Shape::Lamp, RGB(40, 200, 60), ""},
    {45, Shape::Tile, RGB(230, 180, 40), "F"},
};
constexpr int kMainCount = 48;

void DrawPicture(HDC dc, const Picture* picture) {
  RECT all{0, 0, 16, 16};
  HBRUSH clear = CreateSolidBrush(kTransparent);
  FillRect(dc, &all, clear);
  DeleteObject(clear);
  if (!picture) return;
  HPEN outline = CreatePen(PS_SOLID, 1, RGB(64, 64, 64));
  HGDIOBJ oldPen = SelectObject(dc, outline);
  HBRUSH fill = CreateSolidBrush(picture->color);
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  switch (picture->shape) {
    case Shape::Page: {
      // A sheet with a folded corner and a coloured band that names the type.
      HGDIOBJ oldBrush = SelectObject(dc, white);
      const POINT sheet[] = {{2, 0}, {10, 0}, {13, 3}, {13, 15}, {2, 15}};
      Polygon(dc, sheet, 5);
      SelectObject(dc, oldBrush);
      if (picture->text[0]) {
        RECT band{3, 8, 13, 15};
        FillRect(dc, &band, fill);
      }
      break;
    }
    case Shape::Tile: {
      HGDIOBJ oldBrush = SelectObject(dc, fill);
      RoundRect(dc, 1, 1, 15, 15, 4, 4);
      SelectObject(dc, oldBrush);
      break;
    }
    case Shape::Lamp: {
      HGDIOBJ oldBrush = SelectObject(dc, fill);
      Ellipse(dc, 3, 3, 13, 13);
      SelectObject(dc, oldBrush);
      break;
    }
  }
  if (picture->text[0]) {
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                             "MS Sans Serif");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT area = picture->shape == Shape::Page ? RECT{3, 7, 13, 16} : RECT{1, 1, 15, 15};
    DrawTextA(dc, picture->text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    DeleteObject(font);
  }
  SelectObject(dc, oldPen);
  DeleteObject(outline);
  DeleteObject(fill);
  DeleteObject(white);
}

void FillList(ui::ImageList& list, int count, const Picture* pictures, size_t pictureCount) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  for (int index = 0; index < count; ++index) {
    const Picture* picture = nullptr;
    for (size_t i = 0; i < pictureCount; ++i)
      if (pictures[i].index == index) picture = &pictures[i];
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DrawPicture(dc, picture);
    SelectObject(dc, old);
    list.AddMasked(bitmap, kTransparent);
    DeleteObject(bitmap);
  }
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

}  // namespace

void FillMainImages(ui::ImageList& list) {
  FillList(list, kMainCount, kMainPictures, sizeof(kMainPictures) / sizeof(kMainPictures[0]));
}
