// Fuzzes the four case routines: they change only ASCII letters, and only their case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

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
  Require(HasNone(upper, 'a', 'z') && HasNone(lower, 'A', 'Z'));
  Require(Convert(vokInvertCase, inverted) == text);
  Require(Convert(vokCapitalize, capitalized) == capitalized);
  // Capitalizing looks only at which bytes are letters, never at their case.
  Require(Convert(vokCapitalize, upper) == capitalized);
  Require(Convert(vokCapitalize, lower) == capitalized);
  return 0;
}
