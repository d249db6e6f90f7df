#include "ui/selection_replacement.h"

#include <algorithm>
#include <optional>

#include "ui/application.h"
#include "ui/bulk_undo.h"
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

// Short stretches go at once wherever they stand: no need to read them.
constexpr int kShortStretch = 2048;

bool SelectionReplacement::SlowToReplace(RichEdit::Range range, std::string_view selected) const {
  return range.end - range.start >= kShortStretch && fresh_.SlowToReplace(range, selected);
}

bool SelectionReplacement::SlowToReplace(RichEdit::Range range) const {
  return range.end - range.start >= kShortStretch &&
         fresh_.SlowToReplace(range, edit_.GetRange(range.start, range.end));
}

bool SelectionReplacement::HoldsPictureToTakeOut(RichEdit::Range range) const {
  return !edit_.PlainText && HoldsPicture(edit_.Handle(), range.start, range.end);
}

bool SelectionReplacement::SelectionIsTakenOver() const {
  const RichEdit::Range range = edit_.Selection();
  return SlowToReplace(range) || HoldsPictureToTakeOut(range);
}

bool SelectionReplacement::ReplaceTakenOverSelection(std::string_view text, bool middleRtf,
                                                     bool undoable, bool typing) {
  const RichEdit::Range range = edit_.Selection();
  if (range.end == range.start) return false;
  std::string selected = edit_.GetRange(range.start, range.end);
  const bool slow = SlowToReplace(range, selected);
  if (!slow && !(undoable && HoldsPictureToTakeOut(range))) return false;
  ReplaceAround(range, std::move(selected), std::string(text), middleRtf, undoable, typing, nullptr,
                !slow);
  return true;
}

void SelectionReplacement::ReplaceSelectionWide(std::wstring_view text, const CHARFORMATA* format) {
  const RichEdit::Range range = edit_.Selection();
  std::string selected = edit_.GetRange(range.start, range.end);
  RichMiddle middle;
  middle.wideText = std::wstring(text);
  if (format) middle.format = *format;
  bool fresh = SlowToReplace(range, selected);
  // A format of its own goes by a fresh window wherever the text allows one: given in place, it
  // would be a second step of the control's for Undo.
  if (format && !fresh) fresh = !HoldsTableRowEnd(selected);
  // A picture taken out as a step of the control's own, its Undo cannot take back.
  const bool picture = !fresh && HoldsPictureToTakeOut(range);
  if (fresh || picture) {
    ReplaceAround(range, std::move(selected), {}, false, true, false, &middle, picture);
    return;
  }
  const bool wholeText = range.start == 0 && range.end == edit_.TextLength();
  text_pieces::PutWidePieces(edit_.Handle(), text, true);
  if (format) {
    const int end = range.start + static_cast<int>(text.size());
    undo_.UnifyInPlace({range.start, end}, *format, wholeText, true);
    edit_.Select(end, end);
  }
}

bool SelectionReplacement::ReplaceSelection(std::string_view text, bool undoable, bool typing) {
  if (ReplaceTakenOverSelection(text, false, undoable, typing)) return true;
  // Asked before the control takes the text, which past the process's room crashes it.
  ProcessMemory::Require(ProcessMemory::ForText(text));
  if (undoable)
    SendMessageA(edit_.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::string(text).c_str()));
  else
    text_pieces::PutInPieces(edit_.Handle(), text, false);
  return false;
}

void SelectionReplacement::ReplaceInPieces(std::string_view text, bool undoable) {
  if (!ReplaceTakenOverSelection(text, false, undoable, false))
    text_pieces::PutInPieces(edit_.Handle(), text, undoable);
}

void SelectionReplacement::ReplaceAround(RichEdit::Range range, std::string selected,
                                         const std::string& middle, bool middleRtf, bool undoable,
                                         bool typing, const RichMiddle* rich, bool inPlace) {
  const int length = edit_.TextLength();
  const int firstVisible = edit_.FirstVisibleLine();
  const DWORD mask = edit_.SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, edit_);
  bool renewed = true;
  std::optional<BulkChange> change;
  if (undoable) {
    if (edit_.PlainText) {
      change.emplace();
      change->start = range.start;
      change->removedLength = range.end - range.start;
      change->removed.push_back(std::move(selected));
    } else {
      change = pieces_.TakenOut(range);
    }
    change->typing = typing;
    change->inPlace = inPlace;
  }
  const bool ownStep =
      change && !edit_.PlainText &&
      std::any_of(change->removed.begin(), change->removed.end(),
                  [](const std::string& piece) { return WritesPicture(piece); });
  // Made in place, the change is a step of the control's own.
  const bool controlStep = undoable && !ownStep;
  // Nor can the editor's own step bring back a table's rows: the control's writer writes them as
  // paragraphs. Such a change is not undone at all.
  const bool noStep = ownStep && HoldsTableRowEnd(selected);
  try {
    if (edit_.PlainText) {
      std::string whole = edit_.GetRange(0, range.start);
      whole += middle;
      whole += edit_.GetRange(range.end, length);
      fresh_.TakePlainText(whole);
    } else {
      RichMiddle piece;
      if (rich) {
        piece = *rich;
      } else {
        piece.kind = middleRtf ? RichMiddle::Kind::Rtf : RichMiddle::Kind::Plain;
        piece.text = middle;
      }
      const size_t added = piece.wideText ? piece.wideText->size() : middle.size();
      renewed = !inPlace && ProcessMemory::CanHold(static_cast<uint64_t>(length) + added) &&
                pieces_.Renew(range, piece);
      if (!renewed) {
        // The control's own, slower road: no room for a second window, or a fresh one that
        // would not hold what the control itself gives.
        edit_.Select(range.start, range.end);
        if (middleRtf) {
          // Counted by its bytes, which are more than its characters.
          ProcessMemory::Require(middle.size() * ProcessMemory::kPerCharacter +
                                 ProcessMemory::kReserve);
          StreamInto(edit_.Handle(), middle, SF_RTF | SFF_SELECTION);
        } else if (piece.wideText) {
          text_pieces::PutWidePieces(edit_.Handle(), *piece.wideText, controlStep);
          if (piece.format)
            undo_.UnifyInPlace({range.start, range.start + static_cast<int>(added)}, *piece.format,
                         range.start == 0 && range.end == length, controlStep);
        } else {
          text_pieces::PutInPieces(edit_.Handle(), middle, controlStep);
        }
      }
    }
  } catch (...) {
    edit_.SetEventMask(mask);
    throw;
  }
  steps_.changes.clear();
  const int caret = edit_.TextLength() - (length - range.end);
  // On the control's own road the control's own undo takes the change back, but for a picture
  // taken out (see WritesPicture): the editor's own step takes that back, and the control keeps
  // none.
  if (change && !renewed && ownStep) SendMessageA(edit_.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
  if (change && !noStep && (renewed || ownStep)) {
    // What went in, as the control shows it (a rich text's characters, a byte 0 as a blank).
    if (edit_.PlainText) {
      change->inserted = middle;
      std::replace(change->inserted.begin(), change->inserted.end(), '\0', ' ');
    } else {
      change->inserted = edit_.GetRange(range.start, caret);
    }
    change->lengthAfter = edit_.TextLength();
    steps_.changes.push_back(std::move(*change));
  }
  // The window's own selections (the formats read from it) move its view too.
  fresh_.KeepView(firstVisible, caret);
  drawingOff.reset();
  fresh_.Finish(caret, mask);
}

bool SelectionReplacement::PasteLongText(bool asPlain) {
  const std::optional<std::string> plain = ClipboardText(edit_.Handle());
  if (!plain || plain->size() < static_cast<size_t>(kShortStretch)) return false;
  // Asked before either road, the control's own paste too: past the process's room the control
  // crashes it, and a fill that runs short half way has to be undone. The text asks what opening
  // it asks: room beside it for the commands that keep it whole as bytes.
  ProcessMemory::Require(edit_cost::ControlMemory(*plain) + ProcessMemory::KeptFree(plain->size()));
  const RichEdit::Range range = edit_.Selection();
  if (!asPlain && HoldsTableRowEnd(*plain)) return false;
  const size_t lengthAfter =
      static_cast<size_t>(edit_.TextLength() - (range.end - range.start)) + plain->size();
  // Slow to take out again (its Ctrl+Z), or slow to put in, where many paragraphs follow it.
  if (!edit_cost::FreshWindowIsCheaper(edit_cost::Measure(static_cast<size_t>(range.start), *plain),
                                       lengthAfter, !edit_.PlainText) &&
      !fresh_.SlowToPutIn(*plain, edit_.GetRange(range.end, edit_.TextLength()),
                          static_cast<int>(lengthAfter - plain->size())))
    return false;
  std::optional<std::string> rtf;
  if (!asPlain) rtf = ClipboardRtf(edit_.Handle());
  ReplaceAround(range, edit_.GetRange(range.start, range.end), rtf ? *rtf : *plain, rtf.has_value(), true,
                false);
  return true;
}

bool SelectionReplacement::HandleEditingKey(WORD key) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  if (key == 'Z' && ctrl && !shift && GetKeyState(VK_MENU) >= 0) return undo_.HandleUndoKey();
  // The control's own keys that take the selection out: only a slow selection is taken over.
  const bool cut = (key == VK_DELETE && shift && !ctrl) || (key == 'X' && ctrl && !shift);
  const bool paste = (key == VK_INSERT && shift && !ctrl) || (key == 'V' && ctrl && !shift);
  const bool erase = (key == VK_DELETE || key == VK_BACK) && !cut;
  if (!cut && !paste && !erase) return false;
  if (paste && (edit_.SelLength() == 0 || !SelectionIsTakenOver()))
    return PasteLongText(edit_.PlainText);
  if (erase && edit_.SelLength() == 0) {
    // The character that the key takes out, where it is a picture (with Ctrl too: the control
    // takes out one character either way).
    const int caret = edit_.SelStart();
    const RichEdit::Range picture = key == VK_DELETE ? RichEdit::Range{caret, caret + 1}
                                                     : RichEdit::Range{caret - 1, caret};
    if (picture.start < 0 || picture.end > edit_.TextLength() || !HoldsPictureToTakeOut(picture))
      return false;
    edit_.Select(picture.start, picture.end);
    return ReplaceTakenOverSelection("", false, true, false);
  }
  if (edit_.SelLength() == 0 || !SelectionIsTakenOver()) return false;
  if (cut) SendMessageA(edit_.Handle(), WM_CUT, 0, 0);
  else if (paste)
    SendMessageA(edit_.Handle(), edit_.PlainText ? EM_PASTESPECIAL : WM_PASTE, CF_TEXT, 0);
  else ReplaceTakenOverSelection("", false, true, false);
  return true;
}

bool SelectionReplacement::HandleTypedCharacter(char key) {
  const auto byte = static_cast<unsigned char>(key);
  // The character that Ctrl+Backspace makes: the control would put it in the text.
  if (byte == 0x7F) return true;
  if ((byte < 0x20 && key != '\t') || IsDBCSLeadByte(byte)) return false;
  if (undo_.JoinTyping(key)) return true;
  return ReplaceTakenOverSelection(std::string(1, key), false, true, true);
}

ClipboardPut SelectionReplacement::CopySelection() {
  const RichEdit::Range range = edit_.Selection();
  // The control's own copy renders every format it offers, which takes minutes for a large
  // selection under Wine (5 MB of plain text: two minutes; 1 MB of rich text: 5 s). A large one
  // goes as its characters and, for a rich text, its RTF.
  constexpr int kLargeSelection = 64 << 10;
  if (range.end - range.start <= kLargeSelection) {
    RichEditAccess::ControlProc(edit_, WM_COPY, 0, 0);
    return ClipboardPut::Done;
  }
  std::string rtf;
  if (!edit_.PlainText) {
    const std::wstring wide = WideText(edit_.Handle());
    rtf = rtf_formats::MendIndents(
        Kept(StreamOutOf(edit_.Handle(), SF_RTF | SFF_SELECTION),
             std::wstring_view(wide).substr(static_cast<size_t>(range.start),
                                            static_cast<size_t>(range.end - range.start))));
  }
  return PutTextOnClipboard(App().Handle(), edit_.GetRange(range.start, range.end), rtf);
}

bool SelectionReplacement::HandleMessage(UINT message, WPARAM wparam, LRESULT& result) {
  switch (message) {
    case WM_CLEAR:
      if (!ReplaceTakenOverSelection("", false, true, false)) return false;
      result = 0;
      return true;
    case WM_CUT:
      if (!SelectionIsTakenOver()) return false;
      CopySelection();
      ReplaceTakenOverSelection("", false, true, false);
      result = 0;
      return true;
    case WM_PASTE:
    case EM_PASTESPECIAL: {
      // A plain text, or a paste asked for as plain text, takes the clipboard's characters.
      const bool asPlain = edit_.PlainText || (message == EM_PASTESPECIAL && wparam == CF_TEXT);
      // Over a slow selection, or one with a picture.
      if (edit_.SelLength() >= kShortStretch || (edit_.SelLength() > 0 && SelectionIsTakenOver())) {
        std::optional<std::string> pasted;
        bool rtf = false;
        if (!asPlain && (pasted = ClipboardRtf(edit_.Handle()))) rtf = true;
        else pasted = ClipboardText(edit_.Handle());
        if (pasted && ReplaceTakenOverSelection(*pasted, rtf, true, false)) {
          result = 0;
          return true;
        }
      }
      if (!PasteLongText(asPlain)) return false;
      result = 0;
      return true;
    }
  }
  return false;
}

}  // namespace ui
