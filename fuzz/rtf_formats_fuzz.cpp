// Feeds arbitrary bytes to the format reader and the indent mender: both must stay in bounds, the
// reader's stretches must cover its text exactly, and mending must change no character of the
// text, only how paragraphs are indented. Read with its pictures' data, a text reads as it does
// without them, character for character, and cut in two it comes back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/rtf_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view rtf(reinterpret_cast<const char*>(data), size);
  const std::optional<rtf_formats::Runs> runs = rtf_formats::Read(rtf);
  if (runs) {
    size_t covered = 0;
    for (const rtf_formats::Run& run : runs->All()) covered += run.length;
    if (covered != runs->Length()) std::abort();
    if (runs->ParagraphStart(runs->Length()) > runs->Length()) std::abort();
    rtf_formats::Runs copy;
    copy.AppendSlice(*runs, 0, runs->Length() / 2);
    copy.AppendSlice(*runs, runs->Length() / 2, runs->Length());
    if (!(copy == *runs)) std::abort();
  }
  const std::optional<rtf_formats::Runs> pictures = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  const std::optional<rtf_formats::Runs> written = rtf_formats::ReadWrittenWithLineBreaks(rtf);
  // Binary data in a picture is the one thing that the reading with data refuses beside them.
  if (written && !pictures) std::abort();
  if (written) {
    if (written->Text() != pictures->Text()) std::abort();
    for (const size_t cut : {written->Length() / 3, written->Length() / 2}) {
      rtf_formats::Runs copy;
      copy.AppendSlice(*written, 0, cut);
      copy.AppendSlice(*written, cut, written->Length());
      if (!(copy == *written)) std::abort();
      rtf_formats::Runs half;
      half.AppendSlice(*written, 0, cut);
      if (cut < written->Length() && half == *written) std::abort();
    }
    rtf_formats::Runs unwritten = *written;
    unwritten.GiveUnwrittenTheFormatBefore();
    if (unwritten.Text() != written->Text()) std::abort();
    const std::optional<rtf_formats::Unwritten> found = rtf_formats::FindUnwritten(rtf);
    if (!found || found->length != written->Length()) std::abort();
    for (const size_t at : found->at)
      if (rtf_formats::kUnwrittenCharacters.find(written->Text()[at]) == std::string_view::npos) std::abort();
  }
  const std::string mended = rtf_formats::MendIndents(rtf);
  const std::optional<rtf_formats::Runs> mendedRuns = rtf_formats::Read(mended);
  if (runs.has_value() != mendedRuns.has_value()) std::abort();
  if (runs && runs->Text() != mendedRuns->Text()) std::abort();
  // The words of a first paragraph put before a text add no characters to it.
  if (const std::optional<std::string> words = rtf_formats::FirstParagraphWords(rtf)) {
    const std::optional<rtf_formats::Runs> given =
        rtf_formats::Read(rtf_formats::WithFirstParagraphWords(rtf, *words));
    if (runs && given && runs->Text() != given->Text()) std::abort();
  }
  return 0;
}
