/*
 * Implements the three text routines, each reading a null input as empty text; only CaretMarkPart
 * writes into a caller's buffer.
 */
#include "common/common_text.h"

#include <cstring>

namespace common_text {

std::string ReplaceChar(const char* text, char from, char to) {
  std::string result = text ? text : "";
  for (char& c : result)
    if (c == from) c = to;
  return result;
}

std::string WithoutExtension(const char* name) {
  std::string result = name ? name : "";
  // A dot before the last separator belongs to a directory, so "a.b\c" stays whole.
  const size_t component = result.find_last_of("\\/:");
  const size_t dot = result.rfind('.');
  if (dot != std::string::npos && (component == std::string::npos || dot > component))
    result.erase(dot);
  return result;
}

int CaretMarkPart(const char* text, int selector, char* out) {
  if (!out) return 0;
  if (!text) {
    out[0] = '\0';
    return 0;
  }
  const char* mark = std::strstr(text, "^|");
  const char* begin = text;
  const char* end = text + std::strlen(text);
  if (selector == 1) {
    if (mark) end = mark;
  } else {
    // Without a mark, begin equals end, so out gets only the NUL and 0 is returned.
    begin = mark ? mark + 2 : end;
  }
  const size_t n = static_cast<size_t>(end - begin);
  std::memcpy(out, begin, n);
  out[n] = '\0';
  return static_cast<int>(n);
}

}  // namespace common_text
