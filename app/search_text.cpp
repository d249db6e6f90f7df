/*
 * Gives small string helpers for search texts: cutting to the first line, fitting a C buffer,
 * testing for a line end, replacing at given positions and parsing a decimal number.
 */
#include "search_text.h"

#include <climits>

namespace search_text {

std::string SettingValue(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

std::string FitBuffer(std::string_view text, size_t bufferSize) {
  if (bufferSize == 0) return {};
  // One place is left for the terminating NUL: a bufferSize of 4 keeps at most 3 characters.
  return std::string(text.substr(0, bufferSize - 1));
}

bool IsLineEnd(std::string_view text) { return text == "\r\n" || text == "\r" || text == "\n"; }

std::string ReplaceAt(std::string_view text, const std::vector<size_t>& positions, size_t length,
                      std::string_view replacement) {
  std::string result;
  // Positions must be ascending and must not overlap. For example, "a-b-c" with positions {1,3},
  // length 1 and "+" builds "a" "+" "b" "+" "c", giving "a+b+c".
  result.reserve(text.size() - positions.size() * length + positions.size() * replacement.size());
  size_t done = 0;
  for (size_t position : positions) {
    result.append(text.substr(done, position - done));
    result.append(replacement);
    done = position + length;
  }
  result.append(text.substr(done));
  return result;
}

std::optional<int> ParseNumber(std::string_view entry) {
  if (entry.empty()) return std::nullopt;
  long long value = 0;
  for (char c : entry) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checking after each digit keeps the long long from overflowing; "2147483648" fails at its
    // last digit.
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

}  // namespace search_text
