// Feeds arbitrary bytes to the regrouping of a rich text: what it gives must keep every byte of
// the text in order, but for format words moved from after a line break to before it (it only
// adds groups and formats stated again), nest no deeper than the control reads, and read,
// character by character and format by format, as the text as given (line breaks and pictures
// included, a line break in the format of the character before it, as the control gives one)
// wherever the format reader follows that text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/rtf_formats.h"
#include "ui/rtf_regroup.h"
#include "ui/rtf_text.h"

namespace {

std::optional<rtf_formats::Runs> Shown(std::string_view rtf) {
  std::optional<rtf_formats::Runs> runs = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  if (runs) runs->GiveLineBreaksTheFormatBefore();
  return runs;
}

// Format words moved from after a line break to before it: nothing left to move, every byte
// kept, and the text reads as given.
void CheckMoved(std::string_view rtf, const std::string& moved) {
  if (rtf_regroup::FormatsBeforeLineBreaks(moved) != moved) std::abort();
  std::string sortedGiven(rtf), sortedMoved(moved);
  std::erase(sortedMoved, ' ');
  std::erase(sortedGiven, ' ');
  std::sort(sortedGiven.begin(), sortedGiven.end());
  std::sort(sortedMoved.begin(), sortedMoved.end());
  if (sortedGiven != sortedMoved) std::abort();
  const std::optional<rtf_formats::Runs> given = Shown(rtf);
  if (!given) return;
  const std::optional<rtf_formats::Runs> read = Shown(moved);
  if (!read || read->FirstDifference(*given) != std::string::npos) std::abort();
}

void Check(std::string_view rtf) {
  const std::string moved = rtf_regroup::FormatsBeforeLineBreaks(rtf);
  CheckMoved(rtf, moved);
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  if (!regrouped) return;
  size_t at = 0;
  for (char c : *regrouped)
    if (at < moved.size() && c == moved[at]) ++at;
  if (at != moved.size()) std::abort();
  if (rtf_text::GroupDepth(*regrouped) > rtf_text::kDeepestGroups) std::abort();
  const std::optional<rtf_formats::Runs> written = Shown(rtf);
  if (!written) return;
  const std::optional<rtf_formats::Runs> read = Shown(*regrouped);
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
