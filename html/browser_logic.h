// The rules of View in Browser that need no window: which program the ".htm" association names,
// how a parameter reaches a browser, and the free-space message.
#pragma once
#include <cstdint>
#include <string>

namespace browser {

// The preview page's file name.
inline constexpr char kPreviewPage[] = "tp~_~$0.htm";

// The program file name of an association's command line: the part after its last "\" or ":", in
// lower case (A-Z only), cut before its first quote and then before its first blank. So
// "\"C:\\Program Files\\IE\\IEXPLORE.EXE\" \"%1\"" gives "iexplore.exe".
std::string ProgramNameOfCommand(const std::string& command);
// Whether a default browser of this program name is used: "iexplore.exe", "netscape.exe",
// "opera.exe".
bool IsAcceptedDefaultBrowser(const std::string& programName);
// A parameter for the external browser: in quotes when it holds a blank, which would otherwise
// split it into several arguments.
std::string BrowserParameter(const std::string& parameter);
// The drive number of a path by its first character, A or a = 1 ... Z or z = 26; 0 when the path
// does not begin with a letter (a network path).
int DriveNumber(const std::string& path);
// The message shown when a drive has no room for the preview page.
std::string FreeSpaceMessage(int64_t textLength, const std::string& drive, int64_t freeSpace);

}  // namespace browser
