/*
 * Helpers for View in Browser that work only on the strings and numbers they are given. They keep
 * no state and touch no window or file, so each can be called alone and in any order.
 */
#include "html/browser_logic.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

namespace browser {

std::string ProgramNameOfCommand(const std::string& command) {
  // Both separators count, so "C:iexplore.exe" also gives "iexplore.exe"; with neither, the whole
  // command is taken as the name.
  const size_t separator = command.find_last_of("\\:");
  std::string name = separator == std::string::npos ? command : command.substr(separator + 1);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The first quote, not the last: in "...\iexplore.exe" "%1" the last one belongs to the
  // placeholder, and cutting there would leave iexplore.exe".
  if (const size_t quote = name.find('"'); quote != std::string::npos) name.resize(quote);
  // The blank cut comes after the quote cut, so an unquoted "c:\ie\iexplore.exe %1" first gives
  // "iexplore.exe %1" and then "iexplore.exe".
  if (const size_t blank = name.find(' '); blank != std::string::npos) name.resize(blank);
  return name;
}

bool IsAcceptedDefaultBrowser(const std::string& programName) {
  return programName == "iexplore.exe" || programName == "netscape.exe" ||
         programName == "opera.exe";
}

std::string BrowserParameter(const std::string& parameter) {
  if (parameter.find(' ') == std::string::npos) return parameter;
  return "\"" + parameter + "\"";
}

int DriveNumber(const std::string& path) {
  if (path.empty()) return 0;
  const char c = path[0];
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return 0;
}

std::string FreeSpaceMessage(int64_t textLength, const std::string& drive, int64_t freeSpace) {
  const char* pattern =
      "Unable to create a temporary file !\n\nIf the disk is full, please free up at least "
      "%" PRId64 " bytes on drive \"%s\" and try again.\n\nCurrently %" PRId64 " bytes available.";
  // With a null buffer snprintf only measures: it returns the length without the terminating zero,
  // hence the extra byte below.
  const int size = std::snprintf(nullptr, 0, pattern, textLength, drive.c_str(), freeSpace);
  std::vector<char> text(static_cast<size_t>(size) + 1);
  std::snprintf(text.data(), text.size(), pattern, textLength, drive.c_str(), freeSpace);
  // The string is built from the buffer up to its terminating zero.
  return text.data();
}

}  // namespace browser
