// The colour popup's items, captions and colours, and the rules of the editor colour scheme that
// need no window: which item a background checks, what the HTML items insert, and what More reads
// from the selection.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace color_menu {

// Colours are 0x00BBGGRR, or 0x80000000 plus a system colour index.
inline constexpr int32_t kWindowColor = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kWindowTextColor = static_cast<int32_t>(0x80000008u);

// Item indexes of the popup.
inline constexpr int kItemCount = 23;
inline constexpr int kOtherItem = 0;
inline constexpr int kSystemItem = 2;
inline constexpr int kFirstBasicItem = 3;
inline constexpr int kLastBasicItem = 18;
inline constexpr int kDefaultItem = 20;
inline constexpr int kByCodeItem = 22;

// The default scheme, "Quill&ory (Bg/Fg)".
inline constexpr int32_t kDefaultBackground = 0x5F0000;
// Its text colour on a display of this many bits per pixel.
int32_t DefaultTextColor(int colorDepth);

struct Item {
  const char* name;        // component name; "" for a separator
  const char* background;  // caption in background mode
  const char* html;        // caption in HTML mode with colour names
  const char* hex;         // caption in HTML mode with "&RGB Value" checked
  int32_t color;           // basic colours only
};
const Item& ItemAt(int index);
bool IsSeparator(int index);
// The radio items whose index "BclrItem" may hold: Other, System and the sixteen colours.
bool IsColorItem(int index);
// The background an item stands for: the window colour for System, the table's for a basic
// colour; none for the rest.
std::optional<int32_t> ItemColor(int index);
// The item that a background checks: a basic colour by the table, System for the window colour,
// Other for any other colour.
int ItemForColor(int32_t background);

enum class Mode { Background, HtmlNames, HtmlCodes };
// The caption the popup gives the item when it opens in this mode ("" for separators).
std::string Caption(int index, Mode mode);
bool VisibleIn(int index, Mode mode);
// What an HTML item inserts: its caption without its first "&".
std::string InsertedText(const std::string& caption);

// What More reads from the selection before its dialog opens.
struct Preset {
  enum Kind { None, Color, NotHexadecimal } kind = None;
  int32_t color = 0;
};
// A selection of 1 to 7 characters: one of the sixteen names in any letter case, "#" and six
// hexadecimal digits, or six digits not starting with "#". Six characters that are not
// hexadecimal cannot be read at all; every other selection presets nothing.
Preset MorePreset(const std::string& selection);

// The "#RRGGBB" text, upper-case digits, of a colour 0x00BBGGRR.
std::string HtmlCode(int32_t color);

}  // namespace color_menu
