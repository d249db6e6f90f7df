// What every benchmark shares, without the editor's code: a clock, the plain texts they load, the
// temporary folder, and a rich-edit control filled the way the editor fills one.
#pragma once
#include <windows.h>

#include <algorithm>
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

// The lines of a CR LF text as RTF, the first `word` of each line in bold.
inline std::string RtfWithBoldWord(const std::string& text, const std::string& word) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n";
  size_t start = 0;
  for (size_t end = text.find("\r\n"); end != std::string::npos;
       start = end + 2, end = text.find("\r\n", start)) {
    std::string line = text.substr(start, end - start);
    for (size_t special = line.find_first_of("\\{}"); special != std::string::npos;
         special = line.find_first_of("\\{}", special + 2))
      line.insert(special, "\\");
    const size_t at = line.find(word);
    if (at != std::string::npos) line.replace(at, word.size(), "\\b " + word + "\\b0 ");
    rtf += line + "\\par\r\n";
  }
  return rtf + "}";
}

inline std::string TempFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

// Appends the text to a rich-edit control as the editor fills one: in pieces of 16 KB cut after
// a line feed, each put in at the end.
inline void AppendInPieces(HWND control, const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    size_t end = std::min<size_t>(pos + (16 << 10), text.size());
    const size_t lf = text.rfind('\n', end - 1);
    if (end < text.size() && lf != std::string::npos && lf >= pos) end = lf + 1;
    const std::string piece = text.substr(pos, end - pos);
    SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    pos = end;
  }
}

}  // namespace bench
