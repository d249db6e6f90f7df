// Fuzzes the three trim routines against a plain byte-by-byte model of their rules, and checks how
// they relate to each other.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/plix/fuzz_checks.h"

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

// The rules one byte at a time: a blank run is written and remembered; a line end after it (or the
// end of the text) takes it back when trailing runs go, and a run that begins a line is taken back
// when leading runs go.
std::string Model(std::string_view in, bool drop_leading, bool drop_trailing) {
  std::string out;
  std::size_t run_start = std::string::npos;
  bool leading = false;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const unsigned char c = in[i];
    if (!IsBlank(c)) {
      run_start = std::string::npos;
      out += static_cast<char>(c);
      continue;
    }
    if (run_start == std::string::npos) {
      run_start = out.size();
      leading = i == 0 || in[i - 1] == '\r' || in[i - 1] == '\n';
    }
    out += static_cast<char>(c);
    const bool line_end_next = i + 1 == in.size() || in[i + 1] == '\r' || in[i + 1] == '\n';
    const bool run_ends = line_end_next || !IsBlank(in[i + 1]);
    if ((drop_trailing && line_end_next) || (drop_leading && leading && run_ends)) {
      out.resize(run_start);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plix_fuzz::Copy;
  using plix_fuzz::Require;
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string trail = Copy(vokTrimTrailText, source);
  const std::string lead = Copy(vokTrimLeadText, source);
  const std::string both = Copy(vokTrimBothText, source);
  Require(trail == Model(source, false, true));
  Require(lead == Model(source, true, false));
  Require(both == Model(source, true, true));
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
