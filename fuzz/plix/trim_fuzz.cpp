// Fuzzes the three trim routines and how they relate to each other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_checks.h"

namespace {

bool IsBlank(unsigned char c) { return c <= 0x20 && c != '\r' && c != '\n'; }

// Whether no line of the text begins (leading) or ends (trailing) with a blank.
bool HasNoBlankAtLineStart(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool line_start = i == 0 || text[i - 1] == '\r' || text[i - 1] == '\n';
    if (line_start && IsBlank(text[i])) return false;
  }
  return true;
}

bool HasNoBlankAtLineEnd(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool line_end = i + 1 == text.size() || text[i + 1] == '\r' || text[i + 1] == '\n';
    if (line_end && IsBlank(text[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plix_fuzz::Copy;
  using plix_fuzz::Require;
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string trail = Copy(vokTrimTrailText, source);
  const std::string lead = Copy(vokTrimLeadText, source);
  const std::string both = Copy(vokTrimBothText, source);
  Require(HasNoBlankAtLineEnd(trail) && HasNoBlankAtLineEnd(both));
  Require(HasNoBlankAtLineStart(lead) && HasNoBlankAtLineStart(both));
  // Trimming again changes nothing.
  Require(Copy(vokTrimTrailText, trail) == trail);
  Require(Copy(vokTrimLeadText, lead) == lead);
  Require(Copy(vokTrimBothText, both) == both);
  // Both rules at once are the two rules one after the other.
  Require(Copy(vokTrimLeadText, trail) == both);
  return 0;
}
