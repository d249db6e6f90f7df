// Whole files read and written at once; a failure throws Error with a message naming the file.
#pragma once
#include <string>

namespace ui {

std::string ReadWholeFile(const std::string& path);
// Creates the file or empties it, then writes the data.
void WriteWholeFile(const std::string& path, const std::string& data);

}  // namespace ui
