// A list of equally sized images (menu, tool bar, tab and status images).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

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

// A picture of a list and a one-line caption side by side, centred together in an area (the
// picture no further left than the area's edge), measured in the font selected into the DC.
struct PictureAndCaption {
  POINT picture;
  RECT caption;     // from the caption's left to the area's right, as high as the area
  int textHeight;
};
PictureAndCaption PlacePictureAndCaption(HDC dc, const RECT& area, const ImageList& images,
                                         const std::string& caption);

// A 32-bit bitmap with top-down rows whose pixels the caller writes at `*bits` (0x00RRGGBB, or
// 0xAARRGGBB for an image list); null when it cannot be made. The caller deletes it.
HBITMAP CreateTopDownBitmap(HDC dc, int width, int height, void** bits);

}  // namespace ui
