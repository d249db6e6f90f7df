// Feeds arbitrary bytes to the regrouping of a rich text: what it gives must keep every byte of
// the text in order (it only adds groups and formats stated again), nest no deeper than the
// control reads, and read, character by character and format by format, as the text as given
// (line breaks and pictures included) wherever the format reader follows that text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/rtf_formats.h"
#include "ui/rtf_regroup.h"
#include "ui/rtf_text.h"

namespace {

void Check(std::string_view rtf) {
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  if (!regrouped) return;
  size_t at = 0;
  for (char c : *regrouped)
    if (at < rtf.size() && c == rtf[at]) ++at;
  if (at != rtf.size()) std::abort();
  if (rtf_text::GroupDepth(*regrouped) > rtf_text::kDeepestGroups) std::abort();
  const std::optional<rtf_formats::Runs> written = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  if (!written) return;
  const std::optional<rtf_formats::Runs> read = rtf_formats::ReadWithLineBreaksAndPictures(*regrouped);
  if (!read || read->FirstDifference(*written) != std::string::npos) std::abort();
  if (!rtf_regroup::FormatsAgree(*written, *read)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Check(bytes);
  // The same bytes as the body of a document with fonts (one of a double-byte code page) and
  // colours, where most inputs would otherwise end before any text.
  Check(
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset128 Gothic;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}\\pard " +
      std::string(bytes) + "\\par x\\par}");
  return 0;
}
