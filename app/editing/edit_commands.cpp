// The Edit menu and the editor popup: undo and the clipboard, the Delete commands, Select All,
// Clear All, Copy All, Copy Path/Name, Duplicate Line, Time/Date, Word Wrap and Auto-indent.
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/editing/edit_text.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "ui/clipboard_text.h"
#include "ui/prompts.h"

namespace {

// On a small document whole groups of the popup are hidden (Replace, the line commands, the
// strip commands); their lines would then stand two in a row.
void ShowSeparatorsBetweenItems(ui::MenuItem& menu) {
  bool itemAbove = false;
  for (int i = 0; i < menu.Count(); ++i) {
    ui::MenuItem* item = menu.Items(i);
    if (!item->IsSeparator()) {
      itemAbove = itemAbove || item->Visible();
      continue;
    }
    bool itemBelow = false;
    for (int j = i + 1; j < menu.Count() && !menu.Items(j)->IsSeparator(); ++j)
      itemBelow = itemBelow || menu.Items(j)->Visible();
    const bool shown = itemAbove && itemBelow;
    item->SetVisible(shown);
    if (shown) itemAbove = false;
  }
}

int LineCount(TmyR* editor) {
  return static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
}

// The length of the control's line `line`, without its line break.
int LineLength(TmyR* editor, int line) {
  const auto start = static_cast<WPARAM>(editor->LineIndex(line));
  return static_cast<int>(SendMessageA(editor->Handle(), EM_LINELENGTH, start, 0));
}

// Where the control's line `line` ends, its line break included (the text's end for the last).
int EndOfLineWithBreak(TmyR* editor, int line) {
  return line + 1 < LineCount(editor) ? editor->LineIndex(line + 1) : editor->TextLength();
}

// The text of the control's line `line` without its line break.
std::string LineText(TmyR* editor, int line) {
  const int start = editor->LineIndex(line);
  std::string text = editor->GetRange(start, start + LineLength(editor, line));
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// The end of the selection: the caret when nothing is selected.
int SelectionEnd(TmyR* editor) { return editor->SelStart() + editor->SelLength(); }

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

// A copy that found no memory says so; one that found the clipboard held by another window
// copied nothing and says nothing.
void ReportCopy(ui::ClipboardPut result, const std::string& title) {
  if (result != ui::ClipboardPut::NoMemory) return;
  ui::CenterMousePointer();
  ui::ShowMessageBox("Error!\n\nNot enough memory!", title, MB_OK | MB_ICONERROR);
}

// Puts the text on the clipboard as CF_TEXT for the application window.
void PutTextOnClipboard(const std::string& text, const std::string& title) {
  ReportCopy(ui::PutTextOnClipboard(ui::App().Handle(), text), title);
}

void CopySelection(TmyR* editor, const std::string& title) {
  ReportCopy(editor->CopySelection(), title);
}

}  // namespace

void TForm1::ReplaceSelectionUndoably(TmyR* editor, const std::string& text) {
  // A selection that the control would take out slowly goes into a fresh window with the
  // editor's notifications masked: the panels catch up afterwards.
  if (editor->ReplaceSelection(text, true)) AfterBulkEdit(editor);
}

template <typename Change>
void TForm1::RunDeleteCommand(Change change) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  {
    EditorFreeze freeze(editor);
    change(editor);
  }
  AfterBulkEdit(editor);
  UpdateCommandStates();
}

void TForm1::mnuUndoClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  SendMessageA(editor->Handle(), EM_UNDO, 0, 0);
}

void TForm1::mnuCutClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor || editor->SelLength() == 0) return;
  CurEditor = editor;
  // Copy, then delete as one undoable change: the control's WM_CUT leaves its modified flag
  // unset, and a whole text goes the linear road.
  CopySelection(editor, "Cut - Quillory");
  ReplaceSelectionUndoably(editor, "");
}

void TForm1::mnuCopyClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  CopySelection(editor, "Copy - Quillory");
}

void TForm1::mnuDelClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  if (editor->SelLength() > 0) {
    // Not WM_CLEAR: the control leaves its modified flag unset after it.
    ReplaceSelectionUndoably(editor, "");
  } else {
    SendMessageA(editor->Handle(), WM_KEYDOWN, VK_DELETE, 0);
  }
}

void TForm1::mnuDelLineClick(Component*) {
  RunDeleteCommand([this](TmyR* editor) {
    const int line = editor->LineFromChar(SelectionEnd(editor));
    const int start = editor->LineIndex(line);
    const int end = EndOfLineWithBreak(editor, line);
    if (end <= start) return;
    editor->Select(start, end);
    ReplaceSelectionUndoably(editor, "");
  });
}

void TForm1::mnuDelWordClick(Component*) {
  RunDeleteCommand([this](TmyR* editor) {
    // The word around the end of the selection, where the caret is.
    const int end = SelectionEnd(editor);
    const int line = editor->LineFromChar(end);
    const int lineStart = editor->LineIndex(line);
    const edit_text::Span word = edit_text::WordAround(LineText(editor, line), end - lineStart);
    if (!word.Empty()) {
      editor->Select(lineStart + static_cast<int>(word.start),
                     lineStart + static_cast<int>(word.end));
      ReplaceSelectionUndoably(editor, "");
    }
  });
  if (TmyR* editor = ActiveEditor()) editor->SetFocus();
}

void TForm1::mnuDelete2StartLineClick(Component*) {
  RunDeleteCommand([this](TmyR* editor) {
    const int start = editor->SelStart();
    const int lineStart = editor->LineIndex(editor->LineFromChar(start));
    if (start <= lineStart) return;
    editor->Select(lineStart, start);
    ReplaceSelectionUndoably(editor, "");
  });
}

void TForm1::mnuDelete2EndLineClick(Component*) {
  RunDeleteCommand([this](TmyR* editor) {
    // From the selection start to the end of its own line: never across a line break.
    const int start = editor->SelStart();
    const int line = editor->LineFromChar(start);
    const int lineEnd = editor->LineIndex(line) + LineLength(editor, line);
    if (start >= lineEnd) return;
    editor->Select(start, lineEnd);
    ReplaceSelectionUndoably(editor, "");
  });
}

void TForm1::mnuCopyAllClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  std::string text;
  try {
    text = editor->GetRange(0, editor->TextLength());
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error!\n\nNot enough memory!", "Copy All - Quillory", MB_OK | MB_ICONERROR);
    return;
  }
  PutTextOnClipboard(text, "Copy All - Quillory");
}

void TForm1::mnuCopyPathNameClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  if (editor->FileName.empty()) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("The document has not been saved as a file.", App().Title(), MB_OK);
    return;
  }
  const bool shortName = mnuShortPathName && mnuShortPathName->Checked();
  PutTextOnClipboard(shortName ? MakeShortPath(editor->FileName) : editor->FileName,
                     "Copy Path/Name - Quillory");
}

void TForm1::mnuSelectAllClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  editor->SetSelLength(0);
  SendMessageA(editor->Handle(), EM_SETSEL, 0, -1);
  if (mnuAC && mnuAC->Checked()) {
    // Select-all reaches past the text onto the control's end mark: one position back drops the
    // mark, never a character, and Auto-copy puts the whole text on the clipboard.
    CHARRANGE range{};
    SendMessageA(editor->Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    editor->Select(0, std::min(static_cast<int>(range.cpMax) - 1, editor->TextLength()));
  }
}

void TForm1::mnuClearAllClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  // One change that Undo takes back whole, the formats of a rich text included: an accidental
  // Ctrl+E loses nothing.
  editor->Select(0, editor->TextLength());
  editor->ReplaceSelection("", true);
  editor->SetModified(true);
  AfterBulkEdit(editor);
}

void TForm1::mnuDupLineClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  {
    EditorFreeze freeze(editor);
    const int end = SelectionEnd(editor);
    const int line = editor->LineFromChar(end);
    const int start = editor->LineIndex(line);
    const int column = end - start;
    const int next = EndOfLineWithBreak(editor, line);
    const std::string whole = editor->GetRange(start, next);
    std::string copy = whole;
    while (!copy.empty() && IsLineBreak(copy.back())) copy.pop_back();
    if (copy.empty() && whole.empty()) return;
    // A line with its own break gets the copy below it, break and all; a line without one (the
    // last, or a row that word wrap ends) gets a line break and then the copy.
    const bool ownBreak = whole.size() > copy.size();
    const std::string inserted = ownBreak ? whole : "\r\n" + copy;
    editor->Select(next, next);
    editor->SetSelText(inserted);
    const int copyStart = ownBreak ? next : next + 2;
    const int caret = copyStart + std::min(column, static_cast<int>(copy.size()));
    editor->Select(caret, caret);
  }
  AfterBulkEdit(editor);
}

void TForm1::mnuTimeDateClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  char date[128] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof(date));
  ReplaceSelectionUndoably(editor, std::string(date) + ".\r\n");
}

void TForm1::mnuWordWrapClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  const int firstLine = editor->FirstVisibleLine();
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(ui::crSQLWait);
  const bool autoPaste = mnuAP && mnuAP->Checked();
  if (autoPaste) mnuAP->SetChecked(false);
  const bool modified = editor->Modified();
  const int start = editor->SelStart();
  const int length = editor->SelLength();
  const bool wrap = !editor->WordWrap();
  mnuWordWrap->SetChecked(wrap);
  if (btnWordWrap) btnWordWrap->SetDown(wrap);
  {
    EditorFreeze freeze(editor);
    editor->SetWordWrap(wrap);
  }
  editor->Select(start, start + length);
  editor->ScrollToLine(firstLine);
  if (autoPaste) mnuAP->SetChecked(true);
  UpdateCaretPosition();
  editor->SetModified(modified);
  if (btnSave) btnSave->SetEnabled(modified);
}

void TForm1::mnuAutoindentClick(Component*) {
  mnuAutoindent->SetChecked(!mnuAutoindent->Checked());
  if (btnIndent) btnIndent->SetDown(mnuAutoindent->Checked());
}

void TForm1::FillPopupDeleteItems() {
  const std::pair<ui::MenuItem*, ui::MenuItem*> pairs[] = {
      {mnpDel, mnuDel},
      {mnpDelWord, mnuDelWord},
      {mnpDelLine, mnuDelLine},
      {mnpDelete2StartLine, mnuDelete2StartLine},
      {mnpDelete2EndLine, mnuDelete2EndLine},
  };
  for (const auto& [popupItem, menuItem] : pairs) {
    popupItem->SetCaption(menuItem->Caption());
    popupItem->SetShortCut(menuItem->GetShortCut());
    popupItem->OnClick = menuItem->OnClick;
  }
}

void TForm1::mnpMainPopup(Component*) {
  const bool browser = mnuVib && mnuVib->Enabled();
  mnpVib->SetVisible(browser);
  sepVib->SetVisible(browser);
  FillPopupDeleteItems();
  ShowSeparatorsBetweenItems(*mnpMain);
}

std::string TForm1::GetWordAt(int column, int line) {
  CurEditor = ActiveEditor();
  if (!CurEditor || line < 0 || line >= LineCount(CurEditor)) return {};
  const std::string text = LineText(CurEditor, line);
  const edit_text::Span word = edit_text::WordAround(text, column);
  return word.Empty() ? std::string() : text.substr(word.start, word.end - word.start);
}
