#include "ui/regrouped_rtf.h"

#include <optional>

#include "ui/rich_edit_window.h"
#include "ui/rtf_formats.h"
#include "ui/rtf_regroup.h"

namespace ui {

void RegroupedRtf::StreamIn(HWND window, const std::string& rtf,
                            const std::function<HWND()>& emptyAgain) {
  // Line breaks are followed as characters whose look does not count: the control's writer does
  // not tell it, and the control gives each the format of the character before it (the
  // regrouping makes no cut between a line break and the text before it).
  // Pictures too: the regrouped text holds each picture's bytes as given, and the window tells
  // whether the control could draw it.
  std::optional<rtf_formats::Runs> expected = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  const std::optional<std::string> regrouped = expected ? rtf_regroup::Regroup(rtf) : std::nullopt;
  // The regrouped text must read as the text as given, character by character and format by
  // format, before the control sees it.
  std::optional<rtf_formats::Runs> regroupedRuns =
      regrouped ? rtf_formats::ReadWithLineBreaksAndPictures(*regrouped) : std::nullopt;
  if (!regroupedRuns || !rtf_regroup::ReadAlike(*expected, *regroupedRuns))
    return rich_window::StreamInto(window, rtf, SF_RTF);
  rich_window::StreamInto(window, *regrouped, SF_RTF);
  const std::optional<rtf_formats::Runs> held = rich_window::HeldRuns(window, rtf_formats::ReadWithLineBreaksAndPictures);
  if (held) {
    // The control drops the mark of a whole text's last paragraph when it reads one.
    const std::string& text = expected->Text();
    if (text.size() == held->Length() + 2 && text.ends_with("\r\n")) {
      rtf_formats::Runs kept;
      kept.AppendSlice(*expected, 0, held->Length());
      expected = std::move(kept);
    }
    if (rtf_regroup::FormatsAgree(*expected, *held)) return;
  }
  rich_window::StreamInto(emptyAgain(), rtf, SF_RTF);
}

}  // namespace ui
