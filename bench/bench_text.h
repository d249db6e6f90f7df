// What every benchmark shares, without the editor's code: a clock, the plain texts they load and
// the temporary folder.
#pragma once
#include <windows.h>

#include <chrono>
#include <string>

namespace bench {

inline double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Numbered lines of about 60 bytes, CR LF ended, cut to the given size.
inline std::string LinesOfText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog.\r\n";
  text.resize(bytes);
  return text;
}

// Lines of mixed case and unordered numbers, CR LF ended, cut to the given size.
inline std::string MixedLines(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string((line * 7919) % 100003) +
            ": The quick brown Fox jumps over the lazy dog, and more words follow.\r\n";
  text.resize(bytes);
  return text;
}

inline std::string TempFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

}  // namespace bench
