// The page outline's text, its split around the body, and the rules of the colour boxes, apart
// from any window.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace outline {

// What the outline is made of; a part whose box is unticked is absent (nullopt).
struct Settings {
  std::string title;
  std::optional<std::string> contentType;
  std::optional<std::string> author;
  std::optional<std::string> keywords;
  std::optional<std::string> description;
  std::optional<std::string> backImage;
  // Six hexadecimal digits RRGGBB each, as the colour boxes hold them.
  std::string background, text, link, activeLink, visitedLink;
};

// The page: DOCTYPE, HEAD with the title and META lines, the BODY tag with the background image
// and the five colours, then `body` (empty for the outline that is inserted) and the closing
// tags. Every text is taken as it stands. Lines end in CR LF.
std::string Build(const Settings& settings, std::string_view body);

// The body of the simulated view: a table showing the text and the three link colours.
std::string SampleTable(std::string_view text, std::string_view link, std::string_view activeLink,
                        std::string_view visitedLink);

// Where an outline is cut into the part before the caret and the part after it: before the CR LF
// that stands right before the first "</BODY>" (letter case aside), else right before that tag;
// `caret` when the text has no such tag.
size_t SplitPoint(std::string_view text, size_t caret);

// A colour box's text as the box keeps it: empty becomes "000000", a shorter text is padded on
// the right with "0", and a text that is not hexadecimal becomes "000000".
std::string NormalColorText(std::string_view text);
// The colour 0x00BBGGRR of six hexadecimal digits RRGGBB (black for anything else).
uint32_t ColorOfText(std::string_view text);
// The text RRGGBB, upper case, of a colour 0x00BBGGRR.
std::string TextOfColor(uint32_t color);
// The five colours' texts when all hold their defaults.
bool AreDefaultColors(std::string_view background, std::string_view text, std::string_view link,
                      std::string_view visitedLink, std::string_view activeLink);

// A key whose virtual-key code is the character code of a hexadecimal digit (either case): the
// digit and letter keys A to F, and the keypad's 1 to 6, whose codes are those of "a" to "f".
bool IsHexKeyCode(unsigned key);
// A typed character that the colour boxes take: 0-9, A-F, a-f.
bool IsHexDigit(char character);

// The background image's path as the simulated view looks for it: a path with a drive (or a
// network path) stands; one that starts at a root takes the folder's drive; any other is taken
// from `folder` (which ends in a backslash). Forward slashes become backslashes. Empty when the
// folder is empty and the path needs one.
std::string ViewImagePath(std::string_view path, std::string_view folder);

}  // namespace outline
