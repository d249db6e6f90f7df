/*
 * Enumerates the font families of the screen's device context and collects each face name into a
 * vector, in the order the system lists them.
 */
#include "panes/screen_fonts.h"

#include <windows.h>

namespace {

int CALLBACK CollectFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM data) {
  reinterpret_cast<std::vector<std::string>*>(data)->push_back(font->lfFaceName);
  // Returning nonzero keeps the enumeration going.
  return 1;
}

}  // namespace

std::vector<std::string> InstalledFontNames() {
  std::vector<std::string> names;
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &wanted, CollectFontName, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, screen);
  return names;
}
