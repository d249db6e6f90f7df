/*
 * Extracts the description from a clip library file's opening bytes, copying bytes until a line
 * end or NUL.
 */
#include "app/lists/clip_description.h"

#include <cstring>

std::string GetClipDescription(const char* text, int length) {
  constexpr char kPrefix[] = "#DESC.=";
  constexpr int kPrefixLength = 7;
  constexpr size_t kLongest = 31;
  if (!text || length <= kPrefixLength || std::strncmp(text, kPrefix, kPrefixLength) != 0)
    return {};
  std::string description;
  // The size test caps the result at kLongest bytes even when the line runs on.
  for (int i = kPrefixLength; i < length && description.size() < kLongest; ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n' || c == '\0') break;
    description += c;
  }
  return description;
}
