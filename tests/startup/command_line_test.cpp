/*
 * Checks SplitCommandLine, which joins the arguments without separators and then cuts the text
 * before each further drive path. It also reports in `single` whether only one file was meant.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/startup/command_line.h"

namespace {

struct SplitCase {
  std::vector<std::string> arguments;
  bool single;
  std::vector<std::string> files;
  friend void PrintTo(const SplitCase& c, std::ostream* os) {
    for (const std::string& a : c.arguments) *os << '"' << a << "\" ";
  }
};

class CommandLineSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CommandLineSplit, JoinsTheArgumentsAndSplitsBeforeFurtherDrivePaths) {
  const CommandLineFiles result = SplitCommandLine(GetParam().arguments);
  EXPECT_EQ(result.single, GetParam().single);
  EXPECT_EQ(result.files, GetParam().files);
}

// Each case's arguments hold backslashes and colons, which gtest test names cannot contain, so the
// names are numbered. "C:\aD:\b.txt" stays one file but "C:\abD:\b.txt" is cut in two. A cut keeps
// any trailing blank with the earlier file. "x","C:\y" gives one file yet single is false.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineSplit,
    testing::Values(
        SplitCase{{}, true, {}},
        SplitCase{{"C:\\docs\\a.txt"}, true, {"C:\\docs\\a.txt"}},
        SplitCase{{"C:\\my", "docs\\a.txt"}, true, {"C:\\mydocs\\a.txt"}},
        SplitCase{{"C:\\a.txt", "D:\\b.txt"}, false, {"C:\\a.txt", "D:\\b.txt"}},
        SplitCase{{"C:\\a.txt D:\\b.htm E:\\c"}, false, {"C:\\a.txt ", "D:\\b.htm ", "E:\\c"}},
        SplitCase{{"C:\\aD:\\b.txt"}, false, {"C:\\aD:\\b.txt"}},
        SplitCase{{"C:\\abD:\\b.txt"}, false, {"C:\\ab", "D:\\b.txt"}},
        SplitCase{{"notes.txt"}, true, {"notes.txt"}},
        SplitCase{{"x", "C:\\y"}, false, {"xC:\\y"}},
        SplitCase{{"C:/a.txt"}, true, {"C:/a.txt"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
