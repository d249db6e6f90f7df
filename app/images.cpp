// The pictures of the image lists. resources/make_images.py draws them into 32-bit strips with
// alpha, from the Tango icon theme and its own shapes, and names every index's meaning; the strips
// are compiled into the program as bitmap resources.
#include "images.h"

namespace {

// Adds every 16 x 16 picture of the bitmap resource `name`; a missing resource adds none.
void AddStrip(ui::ImageList& list, const char* name) {
  HINSTANCE module = GetModuleHandleA(nullptr);
  if (!FindResourceA(module, name, RT_BITMAP)) return;
  // A DIB section keeps the alpha bytes, which the image list then blends with.
  auto strip = static_cast<HBITMAP>(
      LoadImageA(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!strip) return;
  list.AddStrip(strip);
  DeleteObject(strip);
}

}  // namespace

void FillMainImages(ui::ImageList& list) { AddStrip(list, "IMLMAIN"); }

void FillHtmlImages(ui::ImageList& list) { AddStrip(list, "IMLHTML"); }
