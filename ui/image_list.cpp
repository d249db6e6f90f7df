#include "image_list.h"

namespace ui {

ImageList::ImageList(int width, int height)
    : handle_(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 48, 8)),
      width_(width),
      height_(height) {}

ImageList::~ImageList() { ImageList_Destroy(handle_); }

int ImageList::AddStrip(HBITMAP bitmap) { return ImageList_Add(handle_, bitmap, nullptr); }

void ImageList::Draw(HDC dc, int x, int y, int index, bool enabled) const {
  if (index < 0 || index >= Count()) return;
  ImageList_DrawEx(handle_, index, dc, x, y, 0, 0, CLR_NONE, CLR_NONE,
                   enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
}

}  // namespace ui
