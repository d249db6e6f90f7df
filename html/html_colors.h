// The web colours of the colour palette: the 216 web-safe cells, their label colours, the colour
// names and the "#RRGGBB" texts, apart from any window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace html_colors {

inline constexpr int kPaletteColumns = 18;
inline constexpr int kPaletteRows = 12;

// The colour (0x00BBGGRR) of the palette cell in column 0-17 and row 0-11.
int32_t PaletteColor(int column, int row);

// Whether the colour's text shows in white over that cell (else in black).
bool PaletteTextIsWhite(int column, int row);

// Six upper-case hexadecimal digits, red, green and blue, of a colour 0x00BBGGRR.
std::string ColorToHtmlHex(int32_t color);

// The colour 0x00BBGGRR of "#RRGGBB" or "RRGGBB" (a text of 7 characters loses its first); none
// when the rest is not six hexadecimal digits.
std::optional<int32_t> HtmlHexToColor(std::string_view text);

struct NamedColor {
  const char* value;  // "#RRGGBB", upper-case digits
  const char* name;
};
inline constexpr int kNamedColorCount = 137;
extern const NamedColor kNamedColors[kNamedColorCount];

// The name whose value is exactly this "#RRGGBB" text (byte by byte), or nullptr.
const char* ColorNameOf(std::string_view hexText);

}  // namespace html_colors
