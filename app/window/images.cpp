// The pictures of the image lists. resources/make_images.py draws them into 32-bit strips with
// alpha, from the Tango icon theme and its own shapes, and names every index's meaning; the strips
// are compiled into the program as bitmap resources.
#include "app/window/images.h"

#include <cstdint>

#include "app/configuration/color_menu.h"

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

void FillColorImages(ui::ImageList& list) {
  constexpr int kSize = 16;
  constexpr int kColors = color_menu::kLastBasicItem - color_menu::kFirstBasicItem + 1;
  constexpr int kCount = kDefaultSchemeImage + 1;
  void* bits = nullptr;
  HBITMAP strip = ui::CreateTopDownBitmap(nullptr, kSize * kCount, kSize, &bits);
  if (!strip) return;
  auto* pixels = static_cast<uint32_t*>(bits);
  // A colour 0x00BBGGRR as an opaque pixel 0xAARRGGBB.
  const auto opaque = [](int32_t color) {
    const auto c = static_cast<uint32_t>(color);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  };
  const uint32_t frame = opaque(0x363432);
  for (int image = 0; image < kCount; ++image) {
    const bool scheme = image == kDefaultSchemeImage;
    if (!scheme && image >= kColors) continue;  // the DIB section starts transparent
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        uint32_t pixel = 0;  // transparent margin
        if (x >= 1 && x <= 14 && y >= 1 && y <= 14) {
          if (x == 1 || x == 14 || y == 1 || y == 14) pixel = frame;
          else if (!scheme) pixel = opaque(*color_menu::ItemColor(color_menu::kFirstBasicItem + image));
          // The default scheme: its background above the diagonal, its text below.
          else pixel = opaque(x + y < kSize ? color_menu::kDefaultBackground
                                            : color_menu::DefaultTextColor(32));
        }
        pixels[y * kSize * kCount + image * kSize + x] = pixel;
      }
  }
  list.AddStrip(strip);
  DeleteObject(strip);
}
