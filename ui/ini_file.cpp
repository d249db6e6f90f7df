/*
 * Reads and writes one settings file through the system's private-profile calls, going to the file
 * on every access. Integer and boolean reads take the text from ReadString and parse it with
 * ParseIniInteger, using the fallback when it does not parse. Integer and boolean writes format
 * text and pass it to WriteString, which throws Error when the file is marked read-only or the
 * write is refused.
 */
#include "ui/ini_file.h"

#include <windows.h>

#include <cctype>

#include "ui/component.h"
#include "ui/file_io.h"

namespace ui {

std::optional<int> ParseIniInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The sign is read before any radix prefix, so "-$10" gives -16, while "$-10" fails because '-'
  // is not a digit.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, blanks only, or a sign or prefix with no digits after it gives nothing.
  if (i >= text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int digit;
    if (std::isdigit(c)) digit = c - '0';
    else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
    else return std::nullopt;
    value = value * base + digit;
    // Hexadecimal spells all 32 bits (so $FFFFFFFF is -1); decimal must fit a signed value.
    if (value > (base == 16 ? 0xFFFFFFFFLL : 0x80000000LL)) return std::nullopt;
  }
  if (negative) value = -value;
  // The decimal range is checked after the sign is applied: -2147483648 passes, since the loop
  // allowed 0x80000000 before negating, but 2147483648 fails here.
  if (base == 10 && (value > 0x7FFFFFFFLL || value < -0x80000000LL)) return std::nullopt;
  // Masking to 32 bits turns hexadecimal above 0x7FFFFFFF into a negative int; for example,
  // $80000000 becomes -2147483648.
  return static_cast<int>(static_cast<unsigned int>(value & 0xFFFFFFFFLL));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& fallback) const {
  char buffer[2048] = {};
  GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), buffer, sizeof(buffer),
                           path_.c_str());
  return buffer;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
  // A value that no read can produce tells a missing key from an empty one.
  constexpr char kMissing[] = "\x01missing\x01";
  return ReadString(section, key, kMissing) != kMissing;
}

int IniFile::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  // With an empty fallback, a missing key fails to parse and gives the integer fallback, just as a
  // present but non-numeric value does.
  const std::optional<int> value = ParseIniInteger(ReadString(section, key, ""));
  return value ? *value : fallback;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  if (MarkedReadOnly(path_) ||
      !WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), path_.c_str()))
    throw Error("Unable to write to " + path_);
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (!ValueExists(section, key)) return;
  if (MarkedReadOnly(path_) ||
      !WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, path_.c_str()))
    throw Error("Unable to write to " + path_);
}


void IniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace ui
