/*
 * Holds the colour popup's fixed item table and the window-free rules built on it. Item indexes
 * are the shared key: the same index picks a table row, a caption, a visibility in each mode and,
 * for System and the basic colours, a background colour. ItemForColor and ItemColor convert
 * between a stored background and the radio item that shows it. MorePreset and HtmlCode convert
 * between selected text and 0x00BBGGRR values; ReadRrggbb reverses the byte order that HtmlCode
 * writes.
 */
#include "app/configuration/color_menu.h"

#include <cctype>
#include <cstdio>

namespace color_menu {

namespace {

// Rows line up with the index constants in color_menu.h: separators at 1, 19 and 21, basic colours
// from 3 to 18. The hex caption is RRGGBB, but the colour field holds the same colour as
// 0x00BBGGRR. For example, Red "#FF0000" stores 0x0000FF.
const Item kItems[kItemCount] = {
    {"mnpNone", "Other(&H)...", "More(&H)...", "More(&H)...", 0},
    {"", "-", "-", "-", 0},
    {"System1", "&System (bg/fg)", "", "", 0},
    {"Black1", "Blac&k", "blac&k", "#000000", 0x000000},
    {"White1", "&White", "&white", "#FFFFFF", 0xFFFFFF},
    {"Gray1", "Gra&y", "gra&y", "#808080", 0x808080},
    {"Maroon1", "&Maroon", "&maroon", "#800000", 0x000080},
    {"Purple1", "&Purple", "&purple", "#800080", 0x800080},
    {"Olive1", "Oliv&e", "oliv&e", "#808000", 0x008080},
    {"Navy1", "&Navy", "&navy", "#000080", 0x800000},
    {"Green1", "&Green", "&green", "#008000", 0x008000},
    {"Teal1", "&Teal", "&teal", "#008080", 0x808000},
    {"Silver1", "&Silver", "&silver", "#C0C0C0", 0xC0C0C0},
    {"Red1", "&Red", "&red", "#FF0000", 0x0000FF},
    {"Fuchsia1", "&Fuchsia", "&fuchsia", "#FF00FF", 0xFF00FF},
    {"Lime1", "&Lime", "&lime", "#00FF00", 0x00FF00},
    {"Yellow1", "&Yellow", "&yellow", "#FFFF00", 0x00FFFF},
    {"Blue1", "&Blue", "&blue", "#0000FF", 0xFF0000},
    {"Aqua1", "&Aqua", "&aqua", "#00FFFF", 0xFFFF00},
    {"", "-", "-", "-", 0},
    {"mnpDefault", "Quill&ory (Bg/Fg)", "", "", 0},
    {"", "-", "-", "-", 0},
    {"mnpColorbycode", "", "&RGB Value", "&RGB Value", 0},
};

bool IsBasic(int index) { return index >= kFirstBasicItem && index <= kLastBasicItem; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Six hexadecimal digits RRGGBB as 0x00BBGGRR.
std::optional<int32_t> ReadRrggbb(const std::string& digits) {
  int32_t color = 0;
  // Takes the first six characters without checking the length, so callers must pass six. Example:
  // "1A2B3C" gives 0x1A at bits 0-7, 0x2B at bits 8-15 and 0x3C at bits 16-23, which is 0x3C2B1A.
  for (int pair = 0; pair < 3; ++pair) {
    const int high = HexDigit(digits[static_cast<size_t>(2 * pair)]);
    const int low = HexDigit(digits[static_cast<size_t>(2 * pair + 1)]);
    if (high < 0 || low < 0) return std::nullopt;
    color |= (high * 16 + low) << (8 * pair);
  }
  return color;
}

}  // namespace

// Displays of 9 or more bits per pixel get 0xFFC8CF. Shallower ones get plain white.
int32_t DefaultTextColor(int colorDepth) { return colorDepth < 9 ? 0xFFFFFF : 0xFFC8CF; }

const Item& ItemAt(int index) { return kItems[index]; }

// These three indexes must match the "-" rows of kItems.
bool IsSeparator(int index) { return index == 1 || index == 19 || index == 21; }

bool IsColorItem(int index) { return index == kOtherItem || index == kSystemItem || IsBasic(index); }

std::optional<int32_t> ItemColor(int index) {
  if (index == kSystemItem) return kWindowColor;
  if (IsBasic(index)) return kItems[index].color;
  return std::nullopt;
}

int ItemForColor(int32_t background) {
  // The window colour is checked first, so System keeps its check. The loop only covers the basic
  // rows, so separators' zero colour never matches black by mistake. The sixteen basic colours are
  // all distinct, so at most one row matches.
  if (background == kWindowColor) return kSystemItem;
  for (int i = kFirstBasicItem; i <= kLastBasicItem; ++i)
    if (kItems[i].color == background) return i;
  return kOtherItem;
}

std::string Caption(int index, Mode mode) {
  const Item& item = kItems[index];
  switch (mode) {
    case Mode::Background: return item.background;
    case Mode::HtmlNames: return item.html;
    // Only basic colours have a "#RRGGBB" caption. Other items, such as More or RGB Value, keep
    // their HTML caption.
    case Mode::HtmlCodes: return IsBasic(index) ? item.hex : item.html;
  }
  // Reached only by a Mode value outside the three enumerators.
  return {};
}

bool VisibleIn(int index, Mode mode) {
  const bool background = mode == Mode::Background;
  // System, the separator before Default, and Default itself belong to background mode. The last
  // separator and RGB Value belong only to the HTML modes.
  if (index == kSystemItem || index == 19 || index == kDefaultItem) return background;
  if (index == 21 || index == kByCodeItem) return !background;
  return true;
}

std::string InsertedText(const std::string& caption) {
  std::string text = caption;
  // Only the first '&' is dropped. For example, "blac&k" inserts "black".
  if (const size_t amp = text.find('&'); amp != std::string::npos) text.erase(amp, 1);
  return text;
}

Preset MorePreset(const std::string& selection) {
  // An empty selection or one longer than seven characters presets nothing.
  if (selection.empty() || selection.size() > 7) return {};
  std::string lower = selection;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Names are matched without letter case against the HTML caption minus its '&'. For example,
  // "BLACK" matches "blac&k".
  for (int i = kFirstBasicItem; i <= kLastBasicItem; ++i)
    if (lower == InsertedText(kItems[i].html)) return {Preset::Color, kItems[i].color};
  std::string digits;
  // Seven characters need a leading '#'. Six characters must not start with '#'. Any other shape,
  // such as "#12345", presets nothing.
  if (selection.size() == 7 && selection[0] == '#') digits = selection.substr(1);
  else if (selection.size() == 6 && selection[0] != '#') digits = selection;
  else return {};
  if (const auto color = ReadRrggbb(digits)) return {Preset::Color, *color};
  // Only a right-sized selection with a non-hex character gets here, for example "#12G456".
  return {Preset::NotHexadecimal, 0};
}

std::string HtmlCode(int32_t color) {
  // Cast to unsigned so that shifting a system colour with its high bit set stays well defined.
  const auto value = static_cast<unsigned>(color);
  char text[8];
  // The eight-byte buffer fits '#', six digits and the terminator. Bytes are written low first, so
  // 0x3C2B1A becomes "#1A2B3C".
  std::snprintf(text, sizeof text, "#%02X%02X%02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF);
  return text;
}

}  // namespace color_menu
