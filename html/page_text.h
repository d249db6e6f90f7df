// The texts that the Html menu puts into a document, apart from any window: the page outline, the
// style-sheet link, the image element and the script element, and the file dialog's filters.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace page_text {

// The two parts of a whole HTML 4.0 Transitional page; the caret or the selection goes between.
struct OutlineParts {
  std::string opening;
  std::string closing;
};

// The page with black text on white (normal) or white text on black (inverted); `owner` is the
// Author, empty when the installation names none.
OutlineParts PageOutline(bool inverted, std::string_view owner);

// The style-sheet link is this, the path, then kLinkClosing; the path begins kLinkOpening.size()
// (45) bytes after the link's start.
inline constexpr std::string_view kLinkOpening =
    "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"";
inline constexpr std::string_view kLinkClosing = "\">";

inline constexpr std::string_view kScriptOpening = "<SCRIPT language=\"JavaScript\" src=\"";
inline constexpr std::string_view kScriptClosing = "\">\r\n</SCRIPT>";

struct ImageSize {
  unsigned width;
  unsigned height;
};

// "<IMG border=\"0\" src=\"" + path, the width and height when a size is known, then "\" alt=\"" +
// alt; the element is closed by kImageClosing.
std::string ImageOpening(std::string_view path, std::optional<ImageSize> size,
                         std::string_view alt);
inline constexpr std::string_view kImageClosing = "\">";

inline constexpr const char* kStyleSheetFilter = "CSS Files (*.css)|*.css|All Files (*.*)|*.*";
inline constexpr const char* kImageFilter =
    "Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; *.png; "
    "*.bmp|GIF "
    "(*.gif)|*.gif|JPEG (*.jpg, *.jpeg)|*.jpg; *.jpeg|PNG (*.png)|*.png|BMP "
    "(*.bmp)|*.bmp|All "
    "Files (*.*)|*.*";
inline constexpr const char* kLocationFilter =
    "HTML Files (*.htm,*.html,*.shtm,*.shtml)|*.htm; *.html; *.shtm; "
    "*.shtml|CSS Files "
    "(*.css)|*.css|Java Script (*.js)|*.js|PHP Files "
    "(*.php,*.php3,*.php4)|*.php; *.php3; "
    "*.php4|Images (*.gif,*.jpg,*.jpeg,*.png,*.bmp)|*.gif; *.jpg; *.jpeg; "
    "*.png; *.bmp|All Files "
    "(*.*)|*.*";
// The location filter's "Java Script (*.js)" entry, counted from 1.
inline constexpr int kScriptFilterIndex = 3;

}  // namespace page_text
