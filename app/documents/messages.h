// Message texts that several commands show.
#pragma once

inline constexpr char kRtfWarning[] =
    "Warning!\n\nSome important attributes of the current RTF file may not be saved.(irrevocable)"
    "\n\nSave anyway?";
inline constexpr char kCouldNotOpen[] = "Could not open the file :\n\n\"%s\"";
inline constexpr char kCannotSaveBinary[] = "Cannot save a binary file.\n\n\"%s\" is not saved.";
inline constexpr char kNotEnoughMemory[] = "Error!\n\nNot enough memory!";

// <windows.h> turns FormatMessage below into FormatMessageA; taken in here, every file that includes
// this one means the same function, whatever it includes before or after.
#include <windows.h>

#include <string>

// The pattern with its first "%s" replaced by the argument.
inline std::string FormatMessage(const char* pattern, const std::string& argument) {
  std::string text = pattern;
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}
