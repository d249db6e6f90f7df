// Key and mouse events of the document editors: Enter's line break, block indent and unindent,
// the Insert, lock and input-method keys, the Alt keys for top, bottom and go to line,
// automatic brackets and the non-breaking space.
#include <richedit.h>

#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/editing/edit_text.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/prompts.h"

namespace {

bool IsChecked(const ui::MenuItem* item) { return item && item->Checked(); }

bool IsImeKey(WORD key) { return (key >= 0x15 && key <= 0x19) || (key >= 0x1C && key <= 0x1F); }

// The closing partner of an opening character that Auto-bracket completes, or 0.
char ClosingBracket(char key) {
  switch (key) {
    case '<': return '>';
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '\'': return '\'';
    case '"': return '"';
    default: return 0;
  }
}

}  // namespace

void TForm1::InsertLineBreak(const char* prefix) {
  CurEditor = ActiveEditor();
  TmyR* editor = CurEditor;
  if (!editor || editor->IsBinary) return;
  RedrawOff redraw(editor);
  std::string text = prefix ? prefix : "";
  text += "\r\n";
  const int start = editor->SelStart();
  const int lineStart = editor->LineIndex(editor->LineFromChar(start));
  // The caret line up to the selection start.
  const std::string before = editor->GetRange(lineStart, start);
  if (IsChecked(mnuAutoindent)) text.append(before, 0, edit_text::LeadingBlanks(before));
  if (OptionFlags.TrimTrailingOnEnter && editor->SelLength() == 0)
    editor->Select(start - static_cast<int>(edit_text::TrailingBlanks(before)), start);
  ReplaceSelectionUndoably(editor, text);
}

void TForm1::IndentSelectedLines(TmyR* editor, bool unindent) {
  if (editor->WordWrap()) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("Needs word-wrap off.\n\nSet it off now?",
                           unindent ? "Line-unindent - Quillory" : "Line-indent - Quillory",
                           MB_YESNO | MB_ICONQUESTION) == IDYES)
      mnuWordWrapClick(mnuWordWrap);
    return;
  }
  const int start = editor->SelStart();
  const int end = start + editor->SelLength();
  const int first = editor->LineFromChar(start);
  int last = editor->LineFromChar(end);
  // A selection that ends at the start of a line leaves that line out.
  if (last > first && editor->LineIndex(last) == end) --last;
  const int blockStart = editor->LineIndex(first);
  const int lineCount = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
  const int blockEnd = last + 1 < lineCount ? editor->LineIndex(last + 1) : editor->TextLength();
  // The lines between are found in the block's text: the control walks its paragraphs from the
  // first one for the start of each line it is asked for (every line of 5 MB: five times its
  // opening).
  std::string block = editor->GetRange(blockStart, blockEnd);
  // A rich text keeps the characters that the code page lacks, which its reading gives as
  // look-alikes (a blank for an em space): none of them is a blank to take out.
  if (unindent && !editor->PlainText) {
    const ui::RichEdit::HeldText held = editor->TextAsHeld();
    for (const size_t at : held.lacking)
      if (at >= static_cast<size_t>(blockStart) && at < static_cast<size_t>(blockEnd))
        block[at - static_cast<size_t>(blockStart)] = '?';
  }
  const std::vector<size_t> lineStarts = edit_text::BlockLineStarts(block);
  const edit_text::BlockEdit edit = unindent ? edit_text::UnindentLines(block, lineStarts)
                                             : edit_text::IndentLines(block, lineStarts);
  if (edit.changes.empty()) return;
  CurEditor = editor;
  {
    EditorFreeze freeze(editor);
    if (editor->PlainText) {
      // One replacement of the whole block: one change for Undo.
      editor->Select(blockStart, blockEnd);
      ReplaceSelectionUndoably(editor, edit.text);
    } else {
      // A rich text keeps the formats of its lines: only the one space of each line goes in or out.
      std::vector<edit_text::TextChange> changes;
      for (const size_t at : edit.changes)
        changes.push_back({static_cast<size_t>(blockStart) + at, unindent ? 1u : 0u,
                           unindent ? "" : " "});
      editor->ChangeInPlace(changes);
    }
    const auto moved = [&](int position) {
      const auto offset = static_cast<size_t>(position - blockStart);
      const size_t now = unindent ? edit_text::PositionAfterUnindent(offset, edit.changes)
                                  : edit_text::PositionAfterIndent(offset, edit.changes);
      return blockStart + static_cast<int>(now);
    };
    editor->Select(moved(start), moved(end));
  }
  AfterBulkEdit(editor);
}

void TForm1::FormKeyDown(Component*, WORD& key, unsigned shift) {
  // Open Source/Header's key is taken here, wherever the focus is, not only once the tab menu
  // (which shows it) has become the page control's right-click menu; taken here, the tab menu's
  // own shortcut never runs it a second time.
  if (key == VK_F6 && (shift & (ui::ssCtrl | ui::ssAlt | ui::ssShift)) == ui::ssCtrl &&
      pc1->PageCount() > 0) {
    key = 0;
    mnpOSHClick(this);
  }
}

void TForm1::EditorKeyDown(Component*, WORD& key, unsigned shift) {
  CurEditor = ActiveEditor();
  TmyR* editor = CurEditor;
  if (!editor) return;
  const bool ctrl = shift & ui::ssCtrl, alt = shift & ui::ssAlt, withShift = shift & ui::ssShift;
  if ((key == 'U' || key == 'L') && ctrl && withShift && !alt && !editor->IsBinary &&
      editor->SelLength() > 0) {
    IndentSelectedLines(editor, key == 'U');
    key = 0;
    return;
  }
  if (btnSave) btnSave->SetEnabled(editor->Modified());
  switch (key) {
    case VK_INSERT:
      editor->InsertMode = !editor->InsertMode;
      ShowInsertMode();
      break;
    case VK_SPACE:
      OptionFlags.ShiftSpaceDown = withShift;
      break;
    case VK_NUMLOCK:
      OptionFlags.NumLockOn = !OptionFlags.NumLockOn;
      StatusBar1->SetPanelText(5, OptionFlags.NumLockOn ? "NUM" : "");
      break;
    case VK_CAPITAL:
      OptionFlags.CapsLockOn = !OptionFlags.CapsLockOn;
      StatusBar1->SetPanelText(6, OptionFlags.CapsLockOn ? "CAP" : "");
      break;
    case VK_DELETE:
      // Shift+Delete over a selection that the editor takes out itself (one the control would
      // take out slowly, or one with a picture) is the Cut command, as Ctrl+X is; the editor
      // itself takes such a selection out for Delete and Backspace.
      if (withShift && !ctrl && editor->SelLength() > 0 && editor->SelectionIsTakenOver()) {
        mnuCutClick(this);
        key = 0;
      }
      break;
    default:
      if (IsImeKey(key)) {
        int mode = 0;
        vokGetImeMode(App().Handle(), &mode);
        ImeIndicator = (mode == 1 || mode == 2 || mode == 64) ? 44 : 43;
        StatusBar1->Invalidate(true);
      } else if (alt && !ctrl && (key == 'A' || key == 'Z' || key == 'G')) {
        // Eaten whether or not they act, so that the window neither beeps nor opens its menu.
        if (mnuLineLocation && mnuLineLocation->Enabled()) {
          if (key == 'A') editor->SetSelStart(0);
          else if (key == 'Z') editor->SetSelStart(editor->TextLength());
          else mnuLineLocation->Click();
        }
        key = 0;
      }
  }
}

void TForm1::EditorKeyPress(Component*, char& key) {
  CurEditor = ActiveEditor();
  TmyR* editor = CurEditor;
  if (!editor) return;
  if (key == '\r') {
    key = 0;
    InsertLineBreak(IsChecked(mnuAutobrk) ? "<BR>" : nullptr);
    return;
  }
  if (!OptionFlags.ShiftSpaceDown) {
    if (const char closing = ClosingBracket(key); closing && IsChecked(mnuAutobracket)) {
      const std::string pair{key, closing};
      key = 0;
      ReplaceSelectionUndoably(editor, pair);
      const int caret = editor->SelStart() - 1;
      editor->Select(caret, caret);
      return;
    }
  } else if (key == ' ' && IsChecked(mnuShiftnbsp)) {
    key = 0;
    ReplaceSelectionUndoably(editor, "&nbsp;");
    OptionFlags.ShiftSpaceDown = false;
    return;
  }
  const auto byte = static_cast<unsigned char>(key);
  // Control characters, and the one that Ctrl+Backspace makes, type nothing over.
  if ((byte < 0x20 && key != '\t') || byte == 0x7F) return;
  if (!editor->InsertMode && editor->SelLength() == 0) {
    // The control ignores overwrite mode: the typed character replaces the next one by selecting
    // it first, but never a line break.
    const int caret = editor->SelStart();
    const std::string next = editor->GetRange(caret, caret + 2);
    if (!next.empty() && next[0] != '\r' && next[0] != '\n') {
      const bool pair = next.size() == 2 && IsDBCSLeadByte(static_cast<BYTE>(next[0]));
      editor->Select(caret, caret + (pair ? 2 : 1));
    }
  }
}

void TForm1::EditorMouseDown(ui::Control*, ui::MouseButton button, unsigned, int, int) {
  if (button == ui::MouseButton::Right && pc1->PageCount() > 0) pc1->Popup = mnpMain.get();
}
