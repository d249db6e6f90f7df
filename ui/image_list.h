// A list of equally sized images (menu, tool bar, tab and status images).
#pragma once
#include <windows.h>
#include <commctrl.h>

namespace ui {

class ImageList {
 public:
  ImageList(int width, int height);
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  HIMAGELIST Handle() const { return handle_; }
  int Count() const { return ImageList_GetImageCount(handle_); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Adds the images of a 32-bit bitmap whose alpha says what shows through.
  int AddStrip(HBITMAP bitmap);
  void Draw(HDC dc, int x, int y, int index, bool enabled = true) const;

 private:
  HIMAGELIST handle_;
  int width_, height_;
};

}  // namespace ui
