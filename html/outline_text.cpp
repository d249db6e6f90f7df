/*
 * Builds the text of a new HTML 4.0 page from Settings and a body, a sample table in the chosen
 * colors, and the point in an existing text where body text goes before "</BODY>". Colors pass
 * between six-digit hex texts and 32-bit values with red in the lowest byte, with helpers that
 * test hex digits and keys. ViewImagePath resolves an image reference against a folder.
 */
#include "html/outline_text.h"

#include <cstdio>

namespace outline {

namespace {

void AddMeta(std::string& page, const char* attribute, const char* name,
             const std::optional<std::string>& content) {
  // An absent value writes no META line at all.
  if (!content) return;
  page += "  <META ";
  page += attribute;
  page += "=\"";
  page += name;
  page += "\" CONTENT=\"";
  page += *content;
  page += "\">\r\n";
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Upper(c);
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Build(const Settings& s, std::string_view body) {
  std::string page =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
      "  <TITLE>";
  page += s.title;
  page += "</TITLE>\r\n  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n";
  AddMeta(page, "http-equiv", "Content-Type", s.contentType);
  AddMeta(page, "name", "Author", s.author);
  AddMeta(page, "name", "KeyWords", s.keywords);
  AddMeta(page, "name", "Description", s.description);
  page += "</HEAD>\r\n<BODY ";
  // The background attribute appears only when an image is set.
  if (s.backImage) page += "background=\"" + *s.backImage + "\" ";
  page += "bgcolor=\"#" + s.background + "\" text=\"#" + s.text + "\" link=\"#" + s.link +
          "\" alink=\"#" + s.activeLink + "\" vlink=\"#" + s.visitedLink + "\">\r\n";
  page += body;
  page += "\r\n</BODY>\r\n</HTML>\r\n";
  return page;
}

std::string SampleTable(std::string_view text, std::string_view link, std::string_view activeLink,
                        std::string_view visitedLink) {
  const auto cell = [](std::string_view color, const char* content) {
    return "    <TD><FONT face=\"Arial\" size=\"3\" color=\"#" + std::string(color) + "\">" +
           content + "</FONT></TD>\r\n";
  };
  return "<TABLE border=\"0\" align=\"center\" width=\"250\" cellpadding=\"4\">\r\n  <TR>\r\n" +
         cell(text, "Text") + cell(link, "<U>Link</U>") + "  </TR>\r\n  <TR>\r\n" +
         cell(activeLink, "<U>Active Link</U>") + cell(visitedLink, "<U>Visited Link</U>") +
         "  </TR>\r\n</TABLE>";
}

size_t SplitPoint(std::string_view text, size_t caret) {
  static constexpr std::string_view kTag = "</BODY>";
  for (size_t at = 0; at + kTag.size() <= text.size(); ++at) {
    bool same = true;
    for (size_t i = 0; i < kTag.size() && same; ++i) same = Upper(text[at + i]) == kTag[i];
    if (!same) continue;
    // In "<P>x\r\n</BODY>" the tag is at 6 and 4 is returned, so text added there goes before the
    // line break.
    if (at >= 2 && text[at - 2] == '\r' && text[at - 1] == '\n') return at - 2;
    return at;
  }
  return caret;
}

std::string NormalColorText(std::string_view text) {
  std::string normal(text);
  // "FF" becomes "FF0000"; any non-hex character gives "000000"; a text longer than six characters
  // is kept whole.
  if (normal.size() < 6) normal.append(6 - normal.size(), '0');
  for (char c : normal)
    if (HexValue(c) < 0) return "000000";
  return normal;
}

uint32_t ColorOfText(std::string_view text) {
  if (text.size() != 6) return 0;
  uint32_t rgb = 0;
  for (char c : text) {
    const int value = HexValue(c);
    if (value < 0) return 0;
    rgb = rgb << 4 | static_cast<uint32_t>(value);
  }
  // "FF8000" reads as 0xFF8000 and comes back as 0x0080FF.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::string TextOfColor(uint32_t color) {
  char text[8];
  // The reverse of ColorOfText: 0x0080FF gives "FF8000".
  std::snprintf(text, sizeof(text), "%02X%02X%02X", color & 0xFF, color >> 8 & 0xFF,
                color >> 16 & 0xFF);
  return text;
}

bool AreDefaultColors(std::string_view background, std::string_view text, std::string_view link,
                      std::string_view visitedLink, std::string_view activeLink) {
  // Exact comparisons, so a lowercase "ffffff" does not count as the default.
  return background == "FFFFFF" && text == "000000" && link == "0000FF" &&
         visitedLink == "800080" && activeLink == "FF0000";
}

bool IsHexKeyCode(unsigned key) {
  // Keys of 0x80 and above are rejected before they are narrowed to a char.
  return key < 0x80 && HexValue(static_cast<char>(key)) >= 0;
}

bool IsHexDigit(char character) { return HexValue(character) >= 0; }

std::string ViewImagePath(std::string_view path, std::string_view folder) {
  std::string fixed(path);
  for (char& c : fixed)
    if (c == '/') c = '\\';
  // Drive and UNC paths are returned as they are; a relative path with no folder gives an empty
  // text.
  if (fixed.size() > 1 && fixed[1] == ':') return fixed;
  if (fixed.rfind("\\\\", 0) == 0) return fixed;
  if (folder.empty()) return {};
  if (!fixed.empty() && fixed[0] == '\\') {
    // A path starting with a backslash takes the folder's drive when the folder has one.
    if (folder.size() > 1 && folder[1] == ':') return std::string(folder.substr(0, 2)) + fixed;
    return fixed;
  }
  // Joined with no separator added, so the folder must end with its backslash.
  return std::string(folder) + fixed;
}

}  // namespace outline
