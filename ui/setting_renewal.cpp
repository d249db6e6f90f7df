#include "ui/setting_renewal.h"

#include <algorithm>
#include <optional>

#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "ui/rich_edit_access.h"
#include "ui/rich_edit_window.h"
#include "ui/rich_pieces.h"
#include "ui/rtf_formats.h"
#include "ui/undo_steps.h"

namespace ui {

using namespace rich_window;

LRESULT SettingRenewal::ControlProc(UINT message) {
  return RichEditAccess::ControlProc(edit_, message, 0, 0);
}

void SettingRenewal::ChangeSetting(const FreshWindow::Setting& change, bool notesStep) {
  const bool history = ControlProc(EM_CANUNDO) != 0;
  // A step of the control's own would let Ctrl+Z take the setting back from the text (and only
  // from the text: the default format stays) before the user's last edit: the fresh window's road,
  // which takes over the user's steps alone, is taken for that too, whatever the length.
  const bool renew = edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(edit_.TextLength())) ||
                     (notesStep && history);
  if (renew && Renew(change)) return;
  const bool modified = edit_.Modified();
  change(edit_.Handle());
  // A setting is no edit: the control would otherwise report the text as modified, and with
  // nothing to undo before it, have the setting to undo.
  if (notesStep && !history) ControlProc(EM_EMPTYUNDOBUFFER);
  edit_.SetModified(modified);
}

bool SettingRenewal::TakeOverHistory(const std::string& text, std::vector<BulkChange>& steps,
                                     int& undone) {
  // Each step costs a reading of the whole text: a long history of a long text is left to the
  // control (a megabyte read takes about a twentieth of opening it).
  constexpr size_t kMostRead = 32u << 20;
  const size_t mostSteps = std::max<size_t>(8, kMostRead / std::max<size_t>(text.size(), 1));
  undone = 0;
  bool whole = true;
  std::string after = text;
  while (whole && ControlProc(EM_CANUNDO)) {
    if (static_cast<size_t>(undone) == mostSteps) {
      whole = false;
      break;
    }
    ControlProc(EM_UNDO);
    ++undone;
    std::string before = edit_.GetRange(0, edit_.TextLength());
    if (before == after) {
      // A step that changed no character of a plain text gave all of it a format: a setting
      // made in place, no edit of the user's, and not taken over. In a rich text it may be the
      // user's formatting, which the characters do not show: left to the control.
      if (edit_.PlainText) continue;
      whole = false;
      break;
    }
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
      ++tail;
    BulkChange step;
    step.start = static_cast<int>(head);
    step.inserted = after.substr(head, after.size() - head - tail);
    step.removedLength = static_cast<int>(before.size() - head - tail);
    step.lengthAfter = static_cast<int>(after.size());
    if (edit_.PlainText) {
      step.removed.push_back(before.substr(head, before.size() - head - tail));
    } else {
      // What the step took out, with its formats, as a replacement in a fresh window keeps it
      // (ReplaceAround): this window holds the text from before the step now.
      const RichEdit::Range removed{step.start, step.start + step.removedLength};
      step.removedRtf = true;
      step.removed = pieces_.Pieces(removed);
      step.lineBreaks = pieces_.LineBreakFormats(removed.start, step.removed);
      (static_cast<size_t>(removed.end) == before.size() ? step.lastParagraph
                                                         : step.endParagraph) =
          ParagraphFormatAt(edit_.Handle(), removed.end);
    }
    steps.push_back(std::move(step));
    after = std::move(before);
  }
  if (!whole) {
    for (; undone > 0; --undone) ControlProc(EM_REDO);
    steps.clear();
    return false;
  }
  std::reverse(steps.begin(), steps.end());
  return true;
}

bool SettingRenewal::Renew(const FreshWindow::Setting& change) {
  const int length = edit_.TextLength();
  const RichEdit::Range selection = edit_.Selection();
  // The control's own road keeps the view where it was in pixels (a larger font shows an earlier
  // row on top): the text's origin as it stands now.
  const auto scrolled = [this] {
    POINTL origin{};
    SendMessageA(edit_.Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&origin), 0);
    RECT area{};
    SendMessageA(edit_.Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return POINT{area.left - origin.x, area.top - origin.y};
  };
  POINT view = scrolled();
  const auto restoreView = [&] {
    edit_.Select(selection.start, selection.end);
    SendMessageA(edit_.Handle(), EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&view));
  };
  const bool modified = edit_.Modified();
  const bool plain = edit_.PlainText;
  // A rich text is copied in pieces and must come back with every format; both windows are held
  // at once meanwhile.
  if (!plain && !ProcessMemory::CanHold(2 * static_cast<uint64_t>(length))) return false;
  const DWORD mask = edit_.SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, edit_);
  // The replacements that the editor can take back stand as they are: the text stays.
  std::vector<BulkChange> changes = std::move(steps_.changes);
  steps_.changes.clear();
  std::vector<BulkChange> steps;
  int undone = 0;
  bool renewed = false;
  try {
    const std::string text = edit_.GetRange(0, length);
    // A rich text is read as it stands, before its steps are undone to be taken over.
    std::vector<std::string> pieces;
    std::optional<rtf_formats::Runs> expected;
    std::optional<TextEnd> end;
    if (!plain) {
      pieces = pieces_.Pieces({0, length});
      expected = ReadPieces(pieces);
      end = TextEnd::Of(edit_.Handle());
    }
    // A plain text's fresh window is filled beside the old one, which keeps the text until then;
    // where there is no room for both, the control changes the setting in place.
    const bool room = plain ? ProcessMemory::HasRoomFor(ProcessMemory::ForText(text))
                            : expected.has_value();
    if (room && TakeOverHistory(text, steps, undone)) {
      if (plain) {
        fresh_.TakePlainText(text, change);
        renewed = true;
      } else {
        bool families = false;
        const auto fill = [&](HWND fresh) {
          end->PutMark(fresh);
          families = AppendRtfPieces(fresh, pieces);
          end->PutParagraph(fresh);
        };
        const auto holds = [&](HWND fresh) {
          const std::optional<rtf_formats::Runs> held = HeldRuns(fresh);
          return families && expected && held && *held == *expected;
        };
        renewed = fresh_.RenewWith(fill, holds, change);
      }
    }
  } catch (...) {
    // The old window stays, as it was.
    for (; undone > 0; --undone) ControlProc(EM_REDO);
    steps_.changes = std::move(changes);
    edit_.SetEventMask(mask);
    throw;
  }
  if (!renewed) {
    for (; undone > 0; --undone) ControlProc(EM_REDO);
    restoreView();
    steps_.changes = std::move(changes);
    edit_.SetEventMask(mask);
    return false;
  }
  steps_.changes = std::move(changes);
  for (BulkChange& step : steps) steps_.changes.push_back(std::move(step));
  restoreView();
  edit_.SetModified(modified);
  drawingOff.reset();
  edit_.SetEventMask(mask);
  return true;
}

}  // namespace ui
