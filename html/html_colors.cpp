/*
 * Converts between colours in the 0x00BBGGRR layout and "#RRGGBB" texts, and builds the web-safe
 * palette from cell coordinates. It also names colours by looking their text up in a fixed table.
 * Each function is pure, with no shared state, and the only data is the constant name table.
 * Palette cells, hex texts and names therefore meet only through the colour values they pass on.
 */
#include "html/html_colors.h"

#include <cstdio>
#include <cstring>

namespace html_colors {

namespace {
// 0x33 is 51, and five steps take 0xFF down to 0x00, giving the six levels FF, CC, 99, 66, 33 and
// 00 of each channel.
constexpr int kStep = 0x33;

// Accepts both cases of letter and returns -1 for anything else.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

// Twelve of the basic colours come first, then every other CSS name in alphabetical order; aqua,
// fuchsia and lime are left out, so cyan and magenta name their values.
const NamedColor kNamedColors[kNamedColorCount] = {
    {"#FFFFFF", "white"},
    {"#000000", "black"},
    {"#808080", "gray"},
    {"#800000", "maroon"},
    {"#808000", "olive"},
    {"#000080", "navy"},
    {"#008000", "green"},
    {"#008080", "teal"},
    {"#C0C0C0", "silver"},
    {"#FF0000", "red"},
    {"#FFFF00", "yellow"},
    {"#0000FF", "blue"},
    {"#F0F8FF", "aliceblue"},
    {"#FAEBD7", "antiquewhite"},
    {"#7FFFD4", "aquamarine"},
    {"#F0FFFF", "azure"},
    {"#F5F5DC", "beige"},
    {"#FFE4C4", "bisque"},
    {"#FFEBCD", "blanchedalmond"},
    {"#8A2BE2", "blueviolet"},
    {"#A52A2A", "brown"},
    {"#DEB887", "burlywood"},
    {"#5F9EA0", "cadetblue"},
    {"#7FFF00", "chartreuse"},
    {"#D2691E", "chocolate"},
    {"#FF7F50", "coral"},
    {"#6495ED", "cornflowerblue"},
    {"#FFF8DC", "cornsilk"},
    {"#DC143C", "crimson"},
    {"#00FFFF", "cyan"},
    {"#00008B", "darkblue"},
    {"#008B8B", "darkcyan"},
    {"#B8860B", "darkgoldenrod"},
    {"#A9A9A9", "darkgray"},
    {"#006400", "darkgreen"},
    {"#BDB76B", "darkkhaki"},
    {"#8B008B", "darkmagenta"},
    {"#556B2F", "darkolivegreen"},
    {"#FF8C00", "darkorange"},
    {"#9932CC", "darkorchid"},
    {"#8B0000", "darkred"},
    {"#E9967A", "darksalmon"},
    {"#8FBC8F", "darkseagreen"},
    {"#483D8B", "darkslateblue"},
    {"#2F4F4F", "darkslategray"},
    {"#00CED1", "darkturquoise"},
    {"#9400D3", "darkviolet"},
    {"#FF1493", "deeppink"},
    {"#00BFFF", "deepskyblue"},
    {"#696969", "dimgray"},
    {"#1E90FF", "dodgerblue"},
    {"#B22222", "firebrick"},
    {"#FFFAF0", "floralwhite"},
    {"#228B22", "forestgreen"},
    {"#DCDCDC", "gainsboro"},
    {"#F8F8FF", "ghostwhite"},
    {"#FFD700", "gold"},
    {"#DAA520", "goldenrod"},
    {"#ADFF2F", "greenyellow"},
    {"#F0FFF0", "honeydew"},
    {"#FF69B4", "hotpink"},
    {"#CD5C5C", "indianred"},
    {"#4B0082", "indigo"},
    {"#FFFFF0", "ivory"},
    {"#F0E68C", "khaki"},
    {"#E6E6FA", "lavender"},
    {"#FFF0F5", "lavenderblush"},
    {"#7CFC00", "lawngreen"},
    {"#FFFACD", "lemonchiffon"},
    {"#ADD8E6", "lightblue"},
    {"#F08080", "lightcoral"},
    {"#E0FFFF", "lightcyan"},
    {"#FAFAD2", "lightgoldenrodyellow"},
    {"#D3D3D3", "lightgray"},
    {"#90EE90", "lightgreen"},
    {"#FFB6C1", "lightpink"},
    {"#FFA07A", "lightsalmon"},
    {"#20B2AA", "lightseagreen"},
    {"#87CEFA", "lightskyblue"},
    {"#778899", "lightslategray"},
    {"#B0C4DE", "lightsteelblue"},
    {"#FFFFE0", "lightyellow"},
    {"#32CD32", "limegreen"},
    {"#FAF0E6", "linen"},
    {"#FF00FF", "magenta"},
    {"#66CDAA", "mediumaquamarine"},
    {"#0000CD", "mediumblue"},
    {"#BA55D3", "mediumorchid"},
    {"#9370DB", "mediumpurple"},
    {"#3CB371", "mediumseagreen"},
    {"#7B68EE", "mediumslateblue"},
    {"#00FA9A", "mediumspringgreen"},
    {"#48D1CC", "mediumturquoise"},
    {"#C71585", "mediumvioletred"},
    {"#191970", "midnightblue"},
    {"#F5FFFA", "mintcream"},
    {"#FFE4E1", "mistyrose"},
    {"#FFE4B5", "moccasin"},
    {"#FFDEAD", "navajowhite"},
    {"#FDF5E6", "oldlace"},
    {"#6B8E23", "olivedrab"},
    {"#FFA500", "orange"},
    {"#FF4500", "orangered"},
    {"#DA70D6", "orchid"},
    {"#EEE8AA", "palegoldenrod"},
    {"#98FB98", "palegreen"},
    {"#AFEEEE", "paleturquoise"},
    {"#DB7093", "palevioletred"},
    {"#FFEFD5", "papayawhip"},
    {"#FFDAB9", "peachpuff"},
    {"#CD853F", "peru"},
    {"#FFC0CB", "pink"},
    {"#DDA0DD", "plum"},
    {"#B0E0E6", "powderblue"},
    {"#800080", "purple"},
    {"#BC8F8F", "rosybrown"},
    {"#4169E1", "royalblue"},
    {"#8B4513", "saddlebrown"},
    {"#FA8072", "salmon"},
    {"#F4A460", "sandybrown"},
    {"#2E8B57", "seagreen"},
    {"#FFF5EE", "seashell"},
    {"#A0522D", "sienna"},
    {"#87CEEB", "skyblue"},
    {"#6A5ACD", "slateblue"},
    {"#708090", "slategray"},
    {"#FFFAFA", "snow"},
    {"#00FF7F", "springgreen"},
    {"#4682B4", "steelblue"},
    {"#D2B48C", "tan"},
    {"#D8BFD8", "thistle"},
    {"#FF6347", "tomato"},
    {"#40E0D0", "turquoise"},
    {"#EE82EE", "violet"},
    {"#F5DEB3", "wheat"},
    {"#F5F5F5", "whitesmoke"},
    {"#9ACD32", "yellowgreen"},
};

// Red drops one step every two rows. Green starts three steps lower on odd rows and drops once
// more every six columns. Blue cycles through its six levels every six columns. Together the 18×12
// cells give all 216 combinations. For column 7, row 3, red is CC, green 33 and blue CC, which
// gives 0xCC33CC.
int32_t PaletteColor(int column, int row) {
  const int red = 0xFF - kStep * (row / 2);
  const int green = 0xFF - kStep * (3 * (row % 2) + column / 6);
  const int blue = 0xFF - kStep * (column % 6);
  return static_cast<int32_t>(red | (green << 8) | (blue << 16));
}

// Odd rows have green at 0x66 or less, and so do even rows past the first from column 12 on. All
// of these cells get white text, while row 0 is always black.
bool PaletteTextIsWhite(int column, int row) {
  if (row % 2 == 1) return true;
  return row > 0 && column >= 12;
}

// The colour is printed as BBGGRR and its digit pairs are then reversed. For example, 0x563412
// prints as "563412" and becomes "123456". The top byte is masked off and no '#' is added.
std::string ColorToHtmlHex(int32_t color) {
  char bgr[16];
  std::snprintf(bgr, sizeof bgr, "%06X", static_cast<unsigned>(color) & 0xFFFFFFu);
  return std::string{bgr[4], bgr[5], bgr[2], bgr[3], bgr[0], bgr[1]};
}

// Any seven-character text loses its first character, '#' or not, and lower-case digits are
// accepted. "#1A2B3C" gives 0x3C2B1A.
std::optional<int32_t> HtmlHexToColor(std::string_view text) {
  if (text.size() == 7) text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  int32_t color = 0;
  // Red, green and blue become the low, middle and high bytes.
  for (int pair = 0; pair < 3; ++pair) {
    const int high = HexDigit(text[static_cast<size_t>(2 * pair)]);
    const int low = HexDigit(text[static_cast<size_t>(2 * pair + 1)]);
    if (high < 0 || low < 0) return std::nullopt;
    color |= (high * 16 + low) << (8 * pair);
  }
  return color;
}

// The match is byte for byte against upper-case "#RRGGBB" values, so "#ffffff" or "FFFFFF" finds
// nothing. When values repeat, the entry that comes first in table order wins.
const char* ColorNameOf(std::string_view hexText) {
  for (const NamedColor& entry : kNamedColors)
    if (hexText == entry.value) return entry.name;
  return nullptr;
}

}  // namespace html_colors
