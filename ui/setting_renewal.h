// A setting of a long text's whole (word wrap, the default character format, a new window size)
// given through a fresh window that takes the setting before it is filled: the control lays all of
// its text out again for such a setting, in place, and under Wine every such layout is slower than
// the one before (the heap's list of free blocks grows: 2 MB wrapped off, on, off, on: 1, 12, 133,
// 378 s), while a fill costs what opening costs. The renewal keeps what the control's own road
// keeps: the text and every format, the selection, the view, the modified flag, and what Undo
// takes back (the control's own steps become steps of the editor's; where they cannot, as a rich
// text's step that changed formats alone, or a rich text's fresh window would not hold its formats,
// the control changes in place).
#pragma once
#include <string>
#include <vector>

#include "ui/fresh_window.h"

namespace ui {

class RichPieces;
struct BulkChange;
struct UndoSteps;

class SettingRenewal {
 public:
  SettingRenewal(RichEdit& edit, UndoSteps& steps, FreshWindow& fresh, RichPieces& pieces)
      : edit_(edit), steps_(steps), fresh_(fresh), pieces_(pieces) {}
  // Changes a setting of the whole text by `change`, which is given this window or a fresh one
  // (empty, before it is filled): in place while the control lays the text out again quickly,
  // else in a fresh window that takes the setting before it is filled with the text, as the
  // control's own road leaves it.
  // `notesStep`: the control notes the change as an undo step of its own (a format given to all
  // of a plain text), which Ctrl+Z would take back before the user's last edit.
  void ChangeSetting(const FreshWindow::Setting& change, bool notesStep);
  // The fresh-window road of ChangeSetting; false, with nothing changed, where it would not give
  // what the control's own road gives.
  bool Renew(const FreshWindow::Setting& change);

 private:
  // The control's own undo steps, the oldest first, as bulk changes that the editor can take back
  // in a fresh window; each is found by undoing it here and comparing the texts before and after
  // (for a rich text, with what the step took out as RTF). `text` is the text now. False, with
  // every step done again, where they cannot all be had: more than a few readings of a long
  // text, or a step of a rich text that changed no character.
  // `undone` counts the steps undone here, which EM_REDO does again if the renewal fails.
  bool TakeOverHistory(const std::string& text, std::vector<BulkChange>& steps, int& undone);
  // The control's own handling of a message, past the editor's.
  LRESULT ControlProc(UINT message);
  RichEdit& edit_;
  UndoSteps& steps_;
  FreshWindow& fresh_;
  RichPieces& pieces_;
};

}  // namespace ui
