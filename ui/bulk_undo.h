// Undo of the changes that the editor made itself, beside the control's own history: a change made
// in a fresh window is taken back by putting the old text (its characters, or a rich text's pieces
// with every format) back, in a fresh window where the control would take the new text out slowly;
// characters typed on after a typed-over selection join that change, as the control joins them; a
// format that a replacement gave in place, which the control notes as a second step, is taken back
// with the first.
#pragma once
#include <windows.h>
#include <richedit.h>

#include "ui/rich_edit.h"

namespace ui {

class FreshWindow;
class RichPieces;
struct UndoSteps;

class BulkUndo {
 public:
  BulkUndo(RichEdit& edit, UndoSteps& steps, FreshWindow& fresh, RichPieces& pieces)
      : edit_(edit), steps_(steps), fresh_(fresh), pieces_(pieces) {}
  // Takes the last bulk change back when nothing has changed since it (beyond what the control
  // itself can undo); true when there was one to ask about.
  bool UndoBulkChange();
  // A character typed at the end of a typed-over selection joins that change.
  bool JoinTyping(char key);
  // Gives the characters just put in at `inserted` (the whole text where `wholeText`, its end
  // mark too) one format, in place. The control notes that as a step of its own after the one of
  // the characters; where `joined`, Undo takes both back as one.
  void UnifyInPlace(RichEdit::Range inserted, const CHARFORMATA& format, bool wholeText,
                    bool joined);
  // Ctrl+Z: true where it was taken here.
  bool HandleUndoKey();
  // The control's messages of undo and of replacements, which end or take the steps kept here;
  // true where the message is handled.
  bool HandleMessage(UINT message, WPARAM wparam, LRESULT& result);

 private:
  // Undo of the control's last step, and of the one before it where the two make one change.
  void UndoInControl();
  bool ControlCanUndo();
  RichEdit& edit_;
  UndoSteps& steps_;
  FreshWindow& fresh_;
  RichPieces& pieces_;
};

}  // namespace ui
