/*
 * Builds fixed HTML texts as plain strings: the two halves of a whole page and the open start of
 * an IMG element. PageOutline splices `owner` into the Author META line as it stands and picks one
 * of two BODY colour sets; the caller places the caret or selection between `opening` and
 * `closing`. ImageOpening stops inside the alt attribute, so the caller must append the alt text's
 * end and then kImageClosing.
 */
#include "html/page_text.h"

namespace page_text {

OutlineParts PageOutline(bool inverted, std::string_view owner) {
  OutlineParts parts;
  parts.opening =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
      "<HTML>\r\n"
      "<HEAD>\r\n"
      "  <TITLE>Untitled</TITLE>\r\n"
      "  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n"
      "  <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n"
      "  <META name=\"Author\" CONTENT=\"";
  parts.opening += owner;
  parts.opening +=
      "\">\r\n"
      "  <META name=\"KeyWords\" CONTENT=\"\">\r\n"
      "  <META name=\"Description\" CONTENT=\"\">\r\n"
      "</HEAD>\r\n";
  // Inverted gives white text on black with lighter link colours; otherwise black text on white.
  // The active-link colour is red in both.
  parts.opening += inverted ? "<BODY bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#C6C6FF\" "
                              "alink=\"#FF0000\" vlink=\"#9393FF\">\r\n"
                            : "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                              "alink=\"#FF0000\" vlink=\"#800080\">\r\n";
  parts.closing = "\r\n</BODY>\r\n</HTML>\r\n";
  return parts;
}

std::string ImageOpening(std::string_view path, std::optional<ImageSize> size,
                         std::string_view alt) {
  std::string text = "<IMG border=\"0\" src=\"";
  text += path;
  // The quote that ends src, or height when a size is given, comes from the next append. For
  // example, path "a.gif" with size 120 by 80 yields src="a.gif" width="120" height="80" alt=",
  // and with no size it yields src="a.gif" alt=".
  if (size) {
    text +=
        "\" width=\"" + std::to_string(size->width) + "\" height=\"" + std::to_string(size->height);
  }
  text += "\" alt=\"";
  text += alt;
  return text;
}

}  // namespace page_text
