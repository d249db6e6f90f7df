/*
 * Wraps a common-controls image list of 32-bit masked images of one size. Also places a picture
 * beside a caption and makes 32-bit top-down bitmaps, which the caller fills.
 */
#include "ui/image_list.h"

#include <algorithm>

namespace ui {

ImageList::ImageList(int width, int height)
    : handle_(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 48, 8)),
      width_(width),
      height_(height) {}

ImageList::~ImageList() { ImageList_Destroy(handle_); }

int ImageList::AddStrip(HBITMAP bitmap) { return ImageList_Add(handle_, bitmap, nullptr); }

void ImageList::Draw(HDC dc, int x, int y, int index, bool enabled) const {
  // An index outside the list draws nothing.
  if (index < 0 || index >= Count()) return;
  ImageList_DrawEx(handle_, index, dc, x, y, 0, 0, CLR_NONE, CLR_NONE,
                   enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
}

PictureAndCaption PlacePictureAndCaption(HDC dc, const RECT& area, const ImageList& images,
                                         const std::string& caption) {
  constexpr int kSpacing = 4;
  RECT text{};
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
            DT_SINGLELINE | DT_CALCRECT);
  // For example, an area 100 wide, images 16 wide and a caption 40 wide leave 100 - 16 - 4 - 40 =
  // 40, so the picture starts 20 in. A negative value puts it at the left edge.
  const int free = area.right - area.left - images.Width() - kSpacing - text.right;
  PictureAndCaption placed{};
  placed.picture.x = area.left + std::max(0, free / 2);
  placed.picture.y = area.top + (area.bottom - area.top - images.Height()) / 2;
  placed.caption = RECT{placed.picture.x + images.Width() + kSpacing, area.top, area.right,
                        area.bottom};
  placed.textHeight = text.bottom;
  return placed;
}

HBITMAP CreateTopDownBitmap(HDC dc, int width, int height, void** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height gives rows from the top down.
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  *bits = nullptr;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

}  // namespace ui
