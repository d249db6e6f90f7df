/*
 * Produces the text of each ASCII table cell and checks the font sizes typed into the size box,
 * using no window.
 */
#include "app/shell/ascii_table.h"

#include <cctype>
#include <cstdio>

namespace ascii_table {

namespace {
const char* const kHeaders[kColumns] = {"ASCII", "DEC", "HEX", "NAME", "CTRL"};
const char* const kNames[33] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",
                                "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1",
                                "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB",
                                "ESC", "FS",  "GS",  "RS",  "US",  "SP"};
constexpr int kMaxFontSize = 1638;

std::string ControlKey(int code) {
  if (code == 0) return "^@";
  // Codes 1 to 26 map to the letters: code 3 gives 'A' + 2, that is "^C".
  if (code <= 26) return std::string("^") + static_cast<char>('A' + code - 1);
  switch (code) {
    case 27: return "^esc";
    case 28: return "^\\";
    case 29: return "^]";
    case 30: return "^^";
    // Only code 31 reaches here, because Cell asks only for codes up to 31.
    default: return "^_";
  }
}
}  // namespace

const char* Header(int column) {
  return column >= 0 && column < kColumns ? kHeaders[column] : "";
}

std::string Cell(int column, int code) {
  if (code < 0 || code >= kCodes) return {};
  char text[8];
  switch (column) {
    // Code 0 gives a one-character string holding a NUL.
    case 0: return std::string(1, static_cast<char>(code));
    case 1: std::snprintf(text, sizeof(text), "%d", code); return text;
    // "%02X" pads with a zero, so code 10 gives "0A".
    case 2: std::snprintf(text, sizeof(text), "%02X", code); return text;
    // kNames has 33 entries, for codes 0 to 32, so code 32 gives "SP".
    case 3: return code <= 32 ? kNames[code] : "";
    case 4: return code <= 31 ? ControlKey(code) : "";
  }
  return {};
}

bool ParseFontSize(const std::string& text, int& size) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  // Leading blanks and one plus sign are accepted; anything after the digits, trailing blanks
  // included, is rejected.
  if (i < text.size() && text[i] == '+') ++i;
  if (i == text.size()) return false;
  int value = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
    // Checking after each digit keeps the int from overflowing; "1639" fails at its last digit.
    if (value > kMaxFontSize) return false;
  }
  // All-zero entries such as "0" or "000" are rejected.
  if (value < 1) return false;
  size = value;
  return true;
}

}  // namespace ascii_table
