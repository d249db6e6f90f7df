/*
 * Checks ctl_file, which turns an old clip file with a "#TITLE=" line and "#T=" item headers into
 * library bytes, and tells the two kinds apart by their opening bytes. The converted output starts
 * with a "#DESC.=" line and an empty line, numbers each header from zero as "#Tn`=", closes each
 * text with a backtick and ends with "#Tend". One test loads that output into a VokList to show
 * that it reads back.
 */
#include "app/lists/ctl_file.h"

#include <gtest/gtest.h>

#include <string>

#include "app/lists/vok_list.h"

namespace {

struct ConvertCase {
  const char* name;
  std::string source;
  std::string expected;
};

class CtlConversion : public testing::TestWithParam<ConvertCase> {};

TEST_P(CtlConversion, GivesTheLibraryBytes) {
  EXPECT_EQ(ctl_file::ConvertCtlToCtt(GetParam().source), GetParam().expected);
}

// Lines before the first "#T=" header, such as "ignored" here, are dropped from the output.
const std::string kTwoItems = "#TITLE=Old tags\r\nignored\r\n#T=A\r\none\r\n#T=B\r\ntwo\r\nthree\r\n";

// In the LF case the final "#" still leaves the text's "\n" before the backtick, while in the CRLF
// case it takes off the "\r\n". Also, "^!" becomes "^|" and "%" passes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, CtlConversion,
    testing::Values(
        ConvertCase{"EndLine", kTwoItems + "#",
                    "#DESC.=Old tags\r\n\r\n#T0`=A\r\none`\r\n#T1`=B\r\ntwo\r\nthree`\r\n#Tend"},
        // Without the end line the last text keeps its line break.
        ConvertCase{"NoEndLine", kTwoItems,
                    "#DESC.=Old tags\r\n\r\n#T0`=A\r\none`\r\n#T1`=B\r\ntwo\r\nthree\r\n`\r\n#Tend"},
        ConvertCase{"LeadingEmptyLinesAndLineFeeds", "\r\n\n#TITLE=T\n#T=k\nx ^!y\n%s 100%\n#",
                    "#DESC.=T\n\r\n#T0`=k\nx ^|y\n%s 100%\n`\r\n#Tend"},
        // A backtick would end the text early and "`=" start a bogus item.
        ConvertCase{"Backticks", "#TITLE=T\r\n#T=a`b\r\nsay `=x`\r\n#",
                    "#DESC.=T\r\n\r\n#T0`=a'b\r\nsay '=x'`\r\n#Tend"},
        ConvertCase{"NoItems", "#TITLE=Empty\r\nnothing\r\n", "#DESC.=Empty\r\n\r\n#Tend"},
        // A "#" inside a line, or followed by a line break, is text.
        ConvertCase{"HashInText", "#TITLE=T\r\n#T=k\r\n#\r\n# b\r\n#",
                    "#DESC.=T\r\n\r\n#T0`=k\r\n#\r\n# b`\r\n#Tend"}),
    [](const testing::TestParamInfo<ConvertCase>& info) { return info.param.name; });

// The backticks in "one `x`" come back as apostrophes, and "^!two" comes back as "^|two".
TEST(CtlConversionLoad, ConvertedLibraryReadsBackItsItems) {
  VokList list;
  ASSERT_TRUE(list.LoadFromBytes(ctl_file::ConvertCtlToCtt(
      "#TITLE=Old tags\r\n#T=A\r\none `x`\r\n#T=B\r\n^!two\r\n#")));
  EXPECT_STREQ(list.Title(), "Old tags");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_STREQ(list.Get(0, true), "A");
  EXPECT_STREQ(list.Get(0, false), "one 'x'");
  EXPECT_STREQ(list.Get(1, true), "B");
  EXPECT_STREQ(list.Get(1, false), "^|two");
}

TEST(CtlConversionLoad, LongLinesComeInPiecesTestedAsLines) {
  // A piece that begins "#T=" in the middle of a long line counts as a header.
  const std::string longLine = std::string(2047, 'x') + "#T=hidden\r\n";
  const std::string out =
      ctl_file::ConvertCtlToCtt("#TITLE=T\r\n#T=k\r\n" + longLine + "#");
  // The expected bytes show the filler closing item 0's text, and "hidden" opening item 1 with an
  // empty text.
  EXPECT_EQ(out, "#DESC.=T\r\n\r\n#T0`=k\r\n" + std::string(2047, 'x') +
                     "`\r\n#T1`=hidden\r\n`\r\n#Tend");
}

struct KindCase {
  const char* name;
  std::string bytes;
  bool ctt;
  bool ctl;
};

class ClipFileKind : public testing::TestWithParam<KindCase> {};

TEST_P(ClipFileKind, IsToldByItsFirstLines) {
  EXPECT_EQ(ctl_file::LooksLikeCtt(GetParam().bytes), GetParam().ctt);
  EXPECT_EQ(ctl_file::LooksLikeCtl(GetParam().bytes), GetParam().ctl);
}

// "MarkPastTheFirst29" puts 23 spaces in front of the seven-byte marker, so the marker ends at
// byte 30. An empty input counts as neither kind.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipFileKind,
    testing::Values(KindCase{"Library", "#DESC.=x\r\n#T0`=a\r\nb`\r\n#Tend", true, false},
                    KindCase{"MarkPastTheFirst29", std::string(23, ' ') + "#DESC.=", false, false},
                    KindCase{"Old", "#TITLE=x\r\n\r\n#T=a\r\nb\r\n#", false, true},
                    // "#T=" alone is no header.
                    KindCase{"HeaderWithoutKey", "#TITLE=x\r\n#T=", false, false},
                    KindCase{"TitleWithoutItems", "#TITLE=x\r\nplain\r\n", false, false},
                    KindCase{"HeaderInA30BytePiece",
                             "#TITLE=x\r\n" + std::string(30, 'y') + "#T=k\r\n", false, true},
                    KindCase{"Empty", "", false, false}),
    [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

}  // namespace
