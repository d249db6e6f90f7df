/*
 * Checks GetClipDescription, which is given a byte pointer and a length and returns the text after
 * a leading "#DESC.=" marker. The text stops at a line break, a NUL byte or the end of the given
 * length, and is never longer than 31 characters. A marker that is not at the very start, or that
 * differs in case, gives an empty result.
 */
#include "app/lists/clip_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DescriptionCase {
  std::string bytes;
  int length;
  std::string expected;
};

class ClipDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(ClipDescription, IsTheTextAfterTheMarkerUpToTheLineBreak) {
  const DescriptionCase& c = GetParam();
  EXPECT_EQ(GetClipDescription(c.bytes.data(), c.length), c.expected);
}

// The last case builds its string with an explicit length so that the embedded NUL survives, which
// shows that the description stops there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipDescription,
    testing::Values(
        DescriptionCase{"#DESC.=My tags\r\n", 41, "My tags"},
        DescriptionCase{"#DESC.=Unix line\nnext", 41, "Unix line"},
        // Only the given bytes are looked at.
        DescriptionCase{"#DESC.=abcdef", 10, "abc"},
        // Seven bytes are the marker alone: no description.
        DescriptionCase{"#DESC.=", 7, ""},
        DescriptionCase{"#DESC.=\r\n", 41, ""},
        DescriptionCase{"#desc.=lower case marker\r\n", 41, ""},
        DescriptionCase{" #DESC.=indented\r\n", 41, ""},
        DescriptionCase{"Key\x01Text\r\n", 41, ""},
        // Descriptions are cut to 31 characters.
        DescriptionCase{"#DESC.=" + std::string(40, 'x'), 47, std::string(31, 'x')},
        DescriptionCase{std::string("#DESC.=a\0b", 10), 10, "a"}));

TEST(ClipDescriptionNull, NullTextHasNoDescription) { EXPECT_EQ(GetClipDescription(nullptr, 41), ""); }

}  // namespace
