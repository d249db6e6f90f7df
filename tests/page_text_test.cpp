/*
 * Tests the fixed texts of a new page. PageOutline returns the opening text (head and BODY start
 * tag) and the closing text for normal or inverted colors with a given author. The tests also
 * cover the style-sheet LINK pieces and ImageOpening, which together with kImageClosing forms an
 * IMG element. The opening is checked against the shared kHead plus the color attributes.
 */
#include "html/page_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/case_name.h"

namespace {

using page_text::ImageOpening;
using page_text::ImageSize;
using page_text::PageOutline;

// Both color schemes share this head. The keywords and description META lines are always written,
// with empty content.
const char kHead[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "  <TITLE>Untitled</TITLE>\r\n"
    "  <META name=\"Generator\" CONTENT=\"Quillory\">\r\n"
    "  <META http-equiv=\"Content-Type\" CONTENT=\"text/html\">\r\n"
    "  <META name=\"Author\" CONTENT=\"Ada Byron\">\r\n"
    "  <META name=\"KeyWords\" CONTENT=\"\">\r\n"
    "  <META name=\"Description\" CONTENT=\"\">\r\n"
    "</HEAD>\r\n";

// The normal scheme gives a white background, black text, blue links, red active links and purple
// visited links.
TEST(PageOutline, NormalIsBlackOnWhiteWithTheOwnerAsAuthor) {
  const page_text::OutlineParts parts = PageOutline(false, "Ada Byron");
  EXPECT_EQ(parts.opening, std::string(kHead) +
                               "<BODY bgcolor=\"#FFFFFF\" text=\"#000000\" link=\"#0000FF\" "
                               "alink=\"#FF0000\" vlink=\"#800080\">\r\n");
  EXPECT_EQ(parts.closing, "\r\n</BODY>\r\n</HTML>\r\n");
}

// Inverting changes only the background, text, link and visited colors. The active link stays
// FF0000, and the head and closing are unchanged.
TEST(PageOutline, InvertedIsWhiteOnBlackWithTheSameHeadAndEnd) {
  const page_text::OutlineParts parts = PageOutline(true, "Ada Byron");
  EXPECT_EQ(parts.opening, std::string(kHead) +
                               "<BODY bgcolor=\"#000000\" text=\"#FFFFFF\" link=\"#C6C6FF\" "
                               "alink=\"#FF0000\" vlink=\"#9393FF\">\r\n");
  EXPECT_EQ(parts.closing, "\r\n</BODY>\r\n</HTML>\r\n");
}

// With an empty owner, the author META line is still written, with an empty CONTENT.
TEST(PageOutline, NoOwnerLeavesTheAuthorEmpty) {
  EXPECT_NE(PageOutline(false, "").opening.find("<META name=\"Author\" CONTENT=\"\">\r\n"),
            std::string::npos);
}

// kLinkOpening ends with href=" at 45 bytes, so a path inserted after it starts at byte 45.
// kLinkClosing closes the quote and the tag.
TEST(StyleSheetLink, PathBeginsFortyFiveBytesIn) {
  EXPECT_EQ(page_text::kLinkOpening.size(), 45u);
  EXPECT_EQ(std::string(page_text::kLinkOpening) + "a.css" + std::string(page_text::kLinkClosing),
            "<LINK rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">");
}

// An empty size means the image size is unknown, and the element then carries no width or height.
struct ImageCase {
  const char* name;
  std::optional<ImageSize> size;
  const char* element;
};

class Image : public testing::TestWithParam<ImageCase> {};

// The attribute order is border, src, width, height, alt. The src keeps its letter case, and the
// sizes are written as unsigned decimals, including 0 and 65535.
TEST_P(Image, AttributesComeInTheirOrderAndTheSizeOnlyWhenKnown) {
  EXPECT_EQ(
      ImageOpening("img/Logo.PNG", GetParam().size, "Logo") + std::string(page_text::kImageClosing),
      GetParam().element);
}

const ImageCase kImages[] = {
    {"Sized", ImageSize{200, 80},
     "<IMG border=\"0\" src=\"img/Logo.PNG\" width=\"200\" height=\"80\" "
     "alt=\"Logo\">"},
    {"Unsized", std::nullopt, "<IMG border=\"0\" src=\"img/Logo.PNG\" alt=\"Logo\">"},
    {"LargestSize", ImageSize{65535, 40000},
     "<IMG border=\"0\" src=\"img/Logo.PNG\" width=\"65535\" height=\"40000\" "
     "alt=\"Logo\">"},
    {"ZeroSize", ImageSize{0, 0},
     "<IMG border=\"0\" src=\"img/Logo.PNG\" width=\"0\" height=\"0\" "
     "alt=\"Logo\">"},
};
INSTANTIATE_TEST_SUITE_P(Elements, Image, testing::ValuesIn(kImages), CaseName<ImageCase>);

}  // namespace
