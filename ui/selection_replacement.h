// The selection replaced at a cost that does not grow faster than the text, whatever its size: a
// selection that the control would take out slowly (it deletes run by run and walks its paragraphs
// from the first one for every run, see edit_cost) goes through a fresh window that holds the text
// before it, the new text and the text after it, as one change that Undo takes back. Every road
// that takes a selection out comes here: Delete, Backspace, Cut, a typed character, Enter, Paste
// and a long paste, WM_CLEAR, and the editor's commands.
#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "ui/clipboard_text.h"
#include "ui/rich_edit.h"

namespace ui {

class BulkUndo;
class FreshWindow;
class RichPieces;
struct RichMiddle;
struct UndoSteps;

class SelectionReplacement {
 public:
  SelectionReplacement(RichEdit& edit, UndoSteps& steps, FreshWindow& fresh, RichPieces& pieces,
                       BulkUndo& undo)
      : edit_(edit), steps_(steps), fresh_(fresh), pieces_(pieces), undo_(undo) {}
  // See the RichEdit members of the same names.
  bool SelectionIsTakenOver() const;
  bool ReplaceSelection(std::string_view text, bool undoable, bool typing);
  bool ReplaceTakenOverSelection(std::string_view text, bool middleRtf, bool undoable, bool typing);
  void ReplaceSelectionWide(std::wstring_view text, const CHARFORMATA* format);
  void ReplaceInPieces(std::string_view text, bool undoable);
  ClipboardPut CopySelection();
  // The control's keys that take a slow selection out, and a character typed over one (or on at
  // the end of a typed-over one): true where done here.
  bool HandleEditingKey(WORD key);
  bool HandleTypedCharacter(char key);
  // WM_CLEAR, WM_CUT, WM_PASTE and EM_PASTESPECIAL of a slow selection or a long text; true where
  // the message is handled.
  bool HandleMessage(UINT message, WPARAM wparam, LRESULT& result);

 private:
  // Puts the text before `range`, the middle and the text after it into a fresh window; the
  // middle is plain characters or, with `middleRtf`, rich text.
  // `selected` holds the characters of `range`.
  // `rich`: for a rich text, the middle as given there instead.
  // `inPlace`: a short stretch taken over for a picture it holds, replaced in this window, with
  // the change as the editor's own step.
  void ReplaceAround(RichEdit::Range range, std::string selected, const std::string& middle,
                     bool middleRtf, bool undoable, bool typing, const RichMiddle* rich = nullptr,
                     bool inPlace = false);
  // A paste of a text that the control would take out again slowly (its own Undo deletes the
  // pasted stretch: 512 KB of short lines, 15 s), or put in slowly (for each line it puts in, it
  // moves every paragraph after the place), goes in as a replacement in a fresh window, which
  // Ctrl+Z takes back in one step at the cost of a fill; false, with nothing done, for a text that
  // the control takes in and out quickly. `asPlain`: the clipboard's characters, never its rich
  // text.
  bool PasteLongText(bool asPlain);
  // Whether the control would take long to take out `range`, which holds `selected`: never a
  // short stretch (see FreshWindow::SlowToReplace).
  bool SlowToReplace(RichEdit::Range range, std::string_view selected) const;
  // The same, the stretch's characters read only where it is long enough to be.
  bool SlowToReplace(RichEdit::Range range) const;
  // Whether the stretch of a rich text holds a picture, whose taking out the control's own Undo
  // cannot take back (rich_window::WritesPicture).
  bool HoldsPictureToTakeOut(RichEdit::Range range) const;
  RichEdit& edit_;
  UndoSteps& steps_;
  FreshWindow& fresh_;
  RichPieces& pieces_;
  BulkUndo& undo_;
};

}  // namespace ui
