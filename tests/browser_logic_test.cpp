/*
 * Checks the browser helpers by their results. A table of registry commands goes through
 * ProgramNameOfCommand, and the name it yields goes on to IsAcceptedDefaultBrowser. Single tests
 * then pin how BrowserParameter quotes, how DriveNumber counts and how FreeSpaceMessage is worded.
 */
#include <gtest/gtest.h>

#include "html/browser_logic.h"
#include "tests/case_name.h"

namespace {

// One registry command, with the program name it should yield in lower case and whether that name
// is accepted. `name` only names the case through CaseName.
struct CommandCase {
  const char* name;
  const char* command;
  const char* program;
  bool accepted;
};

// The program is the file name after the last backslash or drive colon, without quotes or
// arguments, even when an unquoted path is followed by blanks. Only iexplore.exe, netscape.exe and
// opera.exe are accepted, matched on the whole name, so "iexplore.exe.bak" is refused.
const CommandCase kCommands[] = {
    {"QuotedPathWithSwitch", "\"C:\\Program Files\\Internet Explorer\\IEXPLORE.EXE\" -nohome",
     "iexplore.exe", true},
    {"QuotedPathAndQuotedPlaceholder",
     "\"C:\\Program Files\\Internet Explorer\\iexplore.exe\" \"%1\"", "iexplore.exe", true},
    {"BarePathWithPlaceholder", "C:\\Tools\\browser.exe %1", "browser.exe", false},
    {"WinesOwnBrowser", "\"C:\\windows\\system32\\winebrowser.exe\" \"%1\"", "winebrowser.exe",
     false},
    {"NetscapeAfterADriveOnly", "D:NETSCAPE.EXE", "netscape.exe", true},
    {"OperaUnquotedWithBlanks", "C:\\Opera\\Opera.exe %1 -newwindow", "opera.exe", true},
    {"NoAssociation", "", "", false},
    {"NameOnlyLowerCasesAsciiLetters", "IEXPLORE.EXE", "iexplore.exe", true},
    {"AnotherNameThatBeginsLikeAnAcceptedOne", "\"C:\\x\\iexplore.exe.bak\" \"%1\"",
     "iexplore.exe.bak", false},
};

class RegistryCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(RegistryCommand, NamesItsProgramAndIsAcceptedOnlyForTheThreeKnownBrowsers) {
  const CommandCase& c = GetParam();
  // The accepted check takes the derived name, so a wrong name can fail both expectations.
  const std::string program = browser::ProgramNameOfCommand(c.command);
  EXPECT_EQ(program, c.program);
  EXPECT_EQ(browser::IsAcceptedDefaultBrowser(program), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Commands, RegistryCommand, testing::ValuesIn(kCommands),
                         CaseName<CommandCase>);

TEST(BrowserParameter, IsQuotedExactlyWhenItHoldsABlank) {
  EXPECT_EQ(browser::BrowserParameter("C:\\web\\tp~_~$0.htm"), "C:\\web\\tp~_~$0.htm");
  EXPECT_EQ(browser::BrowserParameter("file:///C:\\my pages\\a.htm"),
            "\"file:///C:\\my pages\\a.htm\"");
}

// "A" counts 1 and "Z" 26 in either case. UNC paths and the empty path give 0.
TEST(DriveNumber, CountsLettersFromOneInEitherCaseAndGivesZeroForOtherPaths) {
  EXPECT_EQ(browser::DriveNumber("A:\\x.htm"), 1);
  EXPECT_EQ(browser::DriveNumber("c:\\x.htm"), 3);
  EXPECT_EQ(browser::DriveNumber("Z:\\x.htm"), 26);
  EXPECT_EQ(browser::DriveNumber("\\\\server\\share\\x.htm"), 0);
  EXPECT_EQ(browser::DriveNumber(""), 0);
}

// 80530636800 is larger than 2^32 (4294967296) and must appear in full. A negative size such as -1
// is printed as it is.
TEST(FreeSpaceMessage, ShowsSizesBeyondThirtyTwoBitsWhole) {
  EXPECT_EQ(browser::FreeSpaceMessage(123, "c", 80530636800LL),
            "Unable to create a temporary file !\n\nIf the disk is full, please free up at least "
            "123 bytes on drive \"c\" and try again.\n\nCurrently 80530636800 bytes available.");
  EXPECT_EQ(browser::FreeSpaceMessage(5, "Q", -1),
            "Unable to create a temporary file !\n\nIf the disk is full, please free up at least "
            "5 bytes on drive \"Q\" and try again.\n\nCurrently -1 bytes available.");
}

}  // namespace
