#include "ui/bulk_undo.h"

#include <optional>
#include <string>
#include <vector>

#include "ui/edit_cost.h"
#include "ui/fresh_window.h"
#include "ui/process_memory.h"
#include "ui/rich_edit_access.h"
#include "ui/rich_edit_window.h"
#include "ui/rich_pieces.h"
#include "ui/rtf_formats.h"
#include "ui/text_pieces.h"
#include "ui/undo_steps.h"

namespace ui {

using namespace rich_window;

void BulkUndo::UnifyInPlace(RichEdit::Range inserted, const CHARFORMATA& format, bool wholeText,
                            bool joined) {
  steps_.joined.reset();
  std::optional<CHARFORMAT2A> endMark;
  if (wholeText) {
    endMark = TextEnd::Of(edit_.Handle()).mark;
    UnifyWholeText(edit_.Handle(), format);
  } else {
    CHARRANGE range{inserted.start, inserted.end};
    SendMessageA(edit_.Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMATA copy = format;
    SendMessageA(edit_.Handle(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&copy));
  }
  if (joined) steps_.joined = JoinedUndo{edit_.TextLength(), 2, endMark};
}

void BulkUndo::UndoInControl() {
  std::optional<JoinedUndo> joined = std::move(steps_.joined);
  steps_.joined.reset();
  if (joined && joined->lengthAfter != edit_.TextLength()) joined.reset();
  if (!joined) {
    RichEditAccess::ControlProc(edit_, EM_UNDO, 0, 0);
    return;
  }
  {
    // One change for the editor's panels, however many steps the control takes back.
    const DWORD mask = edit_.SetEventMask(0);
    const DrawingOff drawingOff(edit_);
    for (int step = 0; step < joined->steps; ++step) RichEditAccess::ControlProc(edit_, EM_UNDO, 0, 0);
    edit_.SetEventMask(mask);
    if ((mask & ENM_CHANGE) && edit_.OnChange) edit_.OnChange(&edit_);
    if ((mask & ENM_SELCHANGE) && edit_.OnSelectionChange) edit_.OnSelectionChange(&edit_);
  }
  if (joined->endMark) {
    // Given back as no step of its own: the history before the change stays as it was.
    CHARRANGE selection{};
    SendMessageA(edit_.Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    {
      const UndoStepsOff noSteps(edit_.Handle());
      TextEnd end;
      end.mark = *joined->endMark;
      end.PutMark(edit_.Handle());
    }
    SendMessageA(edit_.Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  }
}

bool BulkUndo::UndoBulkChange() {
  if (steps_.changes.empty()) return false;
  BulkChange change = std::move(steps_.changes.back());
  steps_.changes.pop_back();
  // The changes before it stand again once it is taken back; every road below forgets them.
  std::vector<BulkChange> older = std::move(steps_.changes);
  steps_.changes.clear();
  const RichEdit::Range inserted{change.start, change.start + static_cast<int>(change.inserted.size())};
  // Anything changed since, that the control cannot take back itself, leaves nothing to undo.
  if (edit_.TextLength() != change.lengthAfter ||
      edit_.GetRange(inserted.start, inserted.end) != change.inserted)
    return true;
  const int firstVisible = edit_.FirstVisibleLine();
  const DWORD mask = edit_.SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, edit_);
  try {
    const int length = edit_.TextLength();
    if (!change.removedRtf) {
      const std::string& removed = change.removed.front();
      // Where the process has no room for the old text now, the text stays as the change left it
      // (asked before, or put back where a fill ran short all the same: it held that a moment
      // ago) and the change stays, to be undone once there is room.
      std::string before, after;
      const RichEdit::Range selection = edit_.Selection();
      const auto keep = [&] {
        edit_.Select(selection.start, selection.end);
        steps_.changes = std::move(older);
        steps_.changes.push_back(std::move(change));
        throw Error("Not enough memory to undo: close other documents and try again");
      };
      const auto restore = [&] {
        fresh_.TakePlainText(before + change.inserted + after);
        keep();
      };
      after = edit_.GetRange(inserted.end, length);
      const bool slowToTakeOut = fresh_.SlowToReplace(inserted, change.inserted);
      if (!slowToTakeOut && removed.size() > static_cast<size_t>(FreshWindow::kDeleteInPlace) &&
          length <= FreshWindow::kDeleteInPlace) {
        // A large text back into a window that holds little (the whole text taken out): a fresh
        // window filled hidden, once the one that is left has gone. Filled while shown, even with
        // drawing off, it took 2.5 times a load after a second renewal in a row (15 MB).
        before = edit_.GetRange(0, inserted.start);
        try {
          const std::string old = before + change.inserted + after;
          fresh_.FillAfterOldWindow(before + removed + after, 0, {}, &old,
                                    edit_cost::ControlMemory(removed));
        } catch (const OutOfRoom&) {
          keep();
        }
      } else if (slowToTakeOut ||
                 fresh_.SlowToPutIn(removed, after, length - (inserted.end - inserted.start))) {
        before = edit_.GetRange(0, inserted.start);
        // Short of room, before or during the fill, the text stands as the change left it.
        try {
          fresh_.TakePlainText(before + removed + after, {}, 0, edit_cost::ControlMemory(removed));
        } catch (const OutOfRoom&) {
          keep();
        }
      } else {
        edit_.Select(inserted.start, inserted.end);
        try {
          text_pieces::PutInPieces(edit_.Handle(), removed, false);
        } catch (const NoRoom&) {
          keep();
        } catch (const OutOfRoom&) {
          const int put = edit_.TextLength() - (length - (inserted.end - inserted.start));
          before = edit_.GetRange(0, inserted.start);
          after = edit_.GetRange(inserted.start + put, edit_.TextLength());
          restore();
        }
      }
    } else if (!change.stretches.empty()) {
      // Each stretch back in place, the last first, with the formats its characters had.
      for (auto stretch = change.stretches.rbegin(); stretch != change.stretches.rend(); ++stretch) {
        edit_.Select(stretch->start, stretch->start + stretch->length);
        RichEditAccess::ControlProc(edit_, EM_REPLACESEL, FALSE,
                                    reinterpret_cast<LPARAM>(stretch->text.c_str()));
        for (size_t run = 0; run < stretch->formats.size(); ++run) {
          const int end = run + 1 < stretch->formats.size() ? stretch->formats[run + 1].first
                                                             : static_cast<int>(stretch->text.size());
          CHARRANGE range{stretch->start + stretch->formats[run].first, stretch->start + end};
          SendMessageA(edit_.Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
          CHARFORMAT2A format = stretch->formats[run].second;
          format.dwMask = CFM_ALL2;
          SendMessageA(edit_.Handle(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
        }
      }
    } else {
      RichMiddle removed;
      removed.kind = RichMiddle::Kind::Pieces;
      removed.pieces = change.removed;
      removed.wide = change.removedWide;
      removed.endParagraph = change.endParagraph;
      removed.lastParagraph = change.lastParagraph;
      removed.startParagraph = change.startParagraph;
      removed.endMark = change.endMark;
      if (change.inPlace || !pieces_.Renew(inserted, removed)) {
        // In place, where a fresh window would not hold the old text as it was; with no steps of
        // the control's own, which the history left empty at the end would throw away.
        const UndoStepsOff noSteps(edit_.Handle());
        edit_.Select(inserted.start, inserted.end);
        RichEditAccess::ControlProc(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
        for (const std::string& piece : change.removed) {
          StartAsWritten(edit_.Handle());
          StreamInto(edit_.Handle(), rtf_formats::MendIndents(piece), SF_RTF | SFF_SELECTION);
        }
        // Each piece starts from the plain paragraph (StartAsWritten), and the last one ends
        // without a paragraph mark: the paragraph where the old text stopped, or the text's
        // last one, gets its own format back, as in a fresh window.
        if (change.endParagraph)
          SetParagraphFormatAt(edit_.Handle(), change.start + change.removedLength, *change.endParagraph);
        if (change.lastParagraph) SetLastParagraphFormat(edit_.Handle(), *change.lastParagraph);
        if (change.startParagraph) SetParagraphFormatAt(edit_.Handle(), change.start, *change.startParagraph);
        if (change.endMark) {
          TextEnd end;
          end.mark = *change.endMark;
          end.PutMark(edit_.Handle());
        }
      }
      pieces_.PutLineBreakFormats(change.start, change.lineBreaks);
    }
  } catch (...) {
    edit_.SetEventMask(mask);
    throw;
  }
  // Nothing is left to undo: the control's own history went with the text it held.
  SendMessageA(edit_.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
  steps_.changes = std::move(older);
  const int caret = change.caret ? *change.caret : change.start + change.removedLength;
  fresh_.KeepView(firstVisible, caret);
  drawingOff.reset();
  fresh_.Finish(caret, mask);
  return true;
}

bool BulkUndo::JoinTyping(char key) {
  if (steps_.changes.empty() || !steps_.changes.back().typing ||
      !steps_.LastStands(edit_.TextLength()))
    return false;
  BulkChange& change = steps_.changes.back();
  const RichEdit::Range range = edit_.Selection();
  const int end = change.start + static_cast<int>(change.inserted.size());
  if (range.start != end || range.end != end) return false;
  // Put in without a step of the control's own: the change takes the character on.
  // The change knows of it first: the control's notification asks whether Undo stands.
  change.inserted += key;
  ++change.lengthAfter;
  const char text[2] = {key, 0};
  RichEditAccess::ControlProc(edit_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
  return true;
}

bool BulkUndo::ControlCanUndo() { return RichEditAccess::ControlProc(edit_, EM_CANUNDO, 0, 0) != 0; }

bool BulkUndo::HandleUndoKey() {
  if (steps_.joined && ControlCanUndo()) {
    UndoInControl();
    return true;
  }
  if (ControlCanUndo() || steps_.changes.empty()) return false;
  UndoBulkChange();
  return true;
}

bool BulkUndo::HandleMessage(UINT message, WPARAM wparam, LRESULT& result) {
  switch (message) {
    case EM_UNDO:
    case WM_UNDO:
      if (!ControlCanUndo()) {
        if (!UndoBulkChange()) return false;
        result = TRUE;
        return true;
      }
      if (!steps_.joined) return false;
      UndoInControl();
      result = TRUE;
      return true;
    case EM_CANUNDO:
      if (!steps_.LastStands(edit_.TextLength())) return false;
      result = TRUE;
      return true;
    case EM_REPLACESEL:
      // A replacement that cannot be undone empties the control's history: what came before it
      // cannot be undone either.
      if (!wparam) steps_.changes.clear();
      steps_.joined.reset();
      return false;
    case EM_SETTEXTEX:
      steps_.joined.reset();
      return false;
    case EM_EMPTYUNDOBUFFER:
    case WM_SETTEXT:
    case EM_STREAMIN:
      steps_.Forget();
      return false;
  }
  return false;
}

}  // namespace ui
