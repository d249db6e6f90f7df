// Fuzzes the four case routines: they change only ASCII letters, and only their case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/plix/fuzz_checks.h"

namespace {

bool IsLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Whether `result` differs from `text` only in the case of ASCII letters.
bool OnlyLetterCaseChanged(std::string_view text, std::string_view result) {
  if (text.size() != result.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto before = static_cast<unsigned char>(text[i]);
    const auto after = static_cast<unsigned char>(result[i]);
    if (before == after) continue;
    if (!IsLetter(before) || (before ^ 0x20) != after) return false;
  }
  return true;
}

bool HasNone(std::string_view text, char first, char last) {
  for (char c : text) {
    if (c >= first && c <= last) return false;
  }
  return true;
}

// The capitalizing rule as two steps per position: (a) a capital after a letter, "'" or "-" is
// lowered; (b) when the byte (after a) is neither a letter nor "'", a small letter after it is
// raised.
std::string CapitalizeModel(std::string text) {
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (!text.empty() && lower(text[0])) text[0] = static_cast<char>(text[0] - 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && (IsLetter(text[i - 1]) || text[i - 1] == '\'' || text[i - 1] == '-') &&
        upper(text[i])) {
      text[i] = static_cast<char>(text[i] + 32);
    }
    if (!IsLetter(text[i]) && text[i] != '\'' && i + 1 < text.size() && lower(text[i + 1])) {
      text[i + 1] = static_cast<char>(text[i + 1] - 32);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plix_fuzz::Convert;
  using plix_fuzz::Require;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string upper = Convert(vokUpperCase, text);
  const std::string lower = Convert(vokLowerCase, text);
  const std::string inverted = Convert(vokInvertCase, text);
  const std::string capitalized = Convert(vokCapitalize, text);
  for (const std::string& result : {upper, lower, inverted, capitalized}) {
    Require(OnlyLetterCaseChanged(text, result));
  }
  Require(capitalized == CapitalizeModel(std::string(text)));
  Require(HasNone(upper, 'a', 'z') && HasNone(lower, 'A', 'Z'));
  Require(Convert(vokInvertCase, inverted) == text);
  Require(Convert(vokCapitalize, capitalized) == capitalized);
  // Capitalizing looks only at which bytes are letters, never at their case.
  Require(Convert(vokCapitalize, upper) == capitalized);
  Require(Convert(vokCapitalize, lower) == capitalized);
  return 0;
}
