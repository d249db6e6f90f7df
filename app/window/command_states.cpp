// Keeping commands and status panels in step with the current document.
#include <richedit.h>

#include <algorithm>
#include <utility>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/window/main_window.h"
#include "app/window/status_text.h"
#include "ui/prompts.h"

namespace {


// Null items and buttons are skipped, so callers can pass items this form may lack.
void ShowItem(ui::MenuItem* item, bool visible) {
  if (item) item->SetVisible(visible);
}
void EnableItem(ui::MenuItem* item, bool enabled) {
  if (item) item->SetEnabled(enabled);
}
void ShowAndEnableItem(ui::MenuItem* item, bool on) {
  ShowItem(item, on);
  EnableItem(item, on);
}
// A null item counts as disabled or hidden, so anything copied from it is turned off.
bool IsEnabled(const ui::MenuItem* item) { return item && item->Enabled(); }
bool IsVisible(const ui::MenuItem* item) { return item && item->Visible(); }
void EnableItem(ui::ToolButton* button, bool enabled) {
  if (button) button->SetEnabled(enabled);
}

// The quick-open hint while no named document is active, by the newest recent file.
std::string QuickOpenHint(const ui::StringList& mru, bool documentOpen) {
  // Only the first entry is checked. An empty first entry counts as an empty list, whatever
  // follows it.
  if (mru.Count() > 0 && !mru[0].empty())
    return "Quick Open|Open the most recently accessed file";
  return documentOpen ? "Quick Open|Unavailable - Latest Files List is empty!"
                      : "Quick Open|Unavailable - Most-recently-used files list is empty";
}

}  // namespace

// Sizes under 1024 print as exact bytes. Larger ones print as kilobytes with two decimals, then go
// through the user's number format: for example, 1536 gives "1.50" before formatting. If the
// system call fails, the unformatted text is used, so the result still ends in " KB". Negative
// sizes take the byte branch.
std::string FileSizeText(int32_t size) {
  if (size < 1024) return std::to_string(size) + " Byte(s)";
  char value[64];
  std::snprintf(value, sizeof(value), "%.2f", size / 1024.0);
  char formatted[96] = {};
  // The system's number format: its thousands and decimal separators.
  if (!GetNumberFormatA(LOCALE_USER_DEFAULT, 0, value, nullptr, formatted, sizeof(formatted)))
    return std::string(value) + " KB";
  return std::string(formatted) + " KB";
}

// Gives the character at the column as hex: two digits for a single byte, four for a lead byte
// followed by its trail. For example, lead 0x82 and trail 0xA0 give 82*256+A0, printed as "82A0".
// A column outside the line gives an empty string, which callers read as "no character".
std::string CaretCodeText(const std::string& line, int column) {
  if (column < 0 || column >= static_cast<int>(line.size())) return {};
  const auto byte = static_cast<unsigned char>(line[static_cast<size_t>(column)]);
  char text[8];
  // A lead byte at the end of its line has no trail byte: it counts as a byte of its own.
  if (IsDBCSLeadByte(byte) && column + 1 < static_cast<int>(line.size())) {
    const auto trail = static_cast<unsigned char>(line[static_cast<size_t>(column) + 1]);
    std::snprintf(text, sizeof(text), "%04X", byte * 256 + trail);
  } else {
    std::snprintf(text, sizeof(text), "%02X", byte);
  }
  return text;
}

// Refreshes only the position panels, without reading any text at the caret.
void TForm1::UpdateCaretPosition() { UpdateCaretPosition(nullptr); }

// Sets CurEditor, LastLine (zero-based), CaretLine and CaretColumn, and writes panel 2 as
// one-based "line:column" and panel 3 as the row count. Given a CaretText, it also fills in up to
// two bytes from the caret. With no active editor, nothing changes except CurEditor.
void TForm1::UpdateCaretPosition(CaretText* caret) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  // The control answers a line from a position, a line's start or length, and a range of text by
  // walking its text from the top (each about 10 ms at the end of 5 MB under Wine), while its row
  // count, the selection, the text length and the start of the caret's row come at once: this
  // runs after every typed key, so it asks for each walk at most once and for none it can avoid.
  HWND h = CurEditor->Handle();
  // The clamp keeps LastLine at zero or above. For example, a count of 3 rows gives LastLine 2,
  // shown as 3 in panel 3.
  LastLine = std::max(static_cast<int>(SendMessageA(h, EM_GETLINECOUNT, 0, 0)) - 1, 0);
  CHARRANGE range{};
  SendMessageA(h, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  const int length = CurEditor->TextLength();
  // Both ends are held to the text length, so a selection reaching past the text counts as ending
  // there.
  const int start = std::min<int>(range.cpMin, length);
  const bool empty = std::min<int>(range.cpMax, length) <= start;
  const bool atEnd = start >= length;
  // At the end of the text the row is known without a walk: it is the last one.
  CaretLine = atEnd ? LastLine : CurEditor->LineFromChar(start);
  int lineStart = -1;
  // The start of the caret's row, asked for without a line number, belongs to the selection's
  // active end: it serves a caret without a selection. With word wrap a caret where a row breaks
  // could count on either row, so there it serves only at the end of the text, which is always on
  // the last row.
  if (empty && (atEnd || !CurEditor->WordWrap()))
    lineStart = static_cast<int>(SendMessageA(h, EM_LINEINDEX, static_cast<WPARAM>(-1), 0));
  // Falls back to the walking call when the quick answer was not asked for (-1) or lies past the
  // caret, which would make the column negative. For example, start 50 with a reported row start
  // of 60 is recomputed.
  if (lineStart < 0 || lineStart > start) lineStart = CurEditor->LineIndex(CaretLine);
  // Example: the row starts at 40 and the caret is at 47, so CaretColumn is 7 and panel 2 shows
  // column 8.
  CaretColumn = start - lineStart;
  StatusBar1->SetPanelText(2, std::to_string(CaretLine + 1) + ":" + std::to_string(CaretColumn + 1));
  StatusBar1->SetPanelText(3, std::to_string(LastLine + 1));
  if (!caret) return;
  // The caret line's text from the caret on, as far as the character there needs: nothing at the
  // end of the text (the caret stands after its last line's last character).
  caret->start = start;
  // start is recorded even when the text stays empty, which happens at the end of the text.
  caret->text.clear();
  if (atEnd) return;
  if (CurEditor->WordWrap()) {
    // A row that word wrap ends has no line break to stop at: the row's own length tells.
    const int rowLength = static_cast<int>(SendMessageA(h, EM_LINELENGTH, lineStart, 0));
    // Stops at the row's end and reads at most two bytes, enough for one double-byte character.
    // For example, lineStart 100, rowLength 30 and start 129 read only byte 129.
    caret->text = CurEditor->GetRange(start, std::min(lineStart + rowLength, start + 2));
  } else {
    caret->text = CurEditor->GetRange(start, std::min(length, start + 2));
  }
  // A line break right after the caret is cut off, so it is never shown as the caret's character.
  const size_t lineEnd = caret->text.find_first_of("\r\n");
  if (lineEnd != std::string::npos) caret->text.resize(lineEnd);
}

// UpdateCaretPosition replaces CurEditor with the active editor, so the later steps use that one.
// When a character stands at the caret, its hex code replaces the row count in panel 3, and its
// bytes go into CaretLeadByte and CaretChar.
void TForm1::EditorSelectionChange(Component* sender) {
  CurEditor = static_cast<TmyR*>(sender);
  CaretText caret;
  UpdateCaretPosition(&caret);
  if (!CurEditor) return;
  const std::string& line = caret.text;
  const std::string code = CaretCodeText(line, 0);
  if (!code.empty()) {
    const auto byte = static_cast<unsigned char>(line[0]);
    // Four digits come only when a trail byte follows, so line[1] exists here. For a single byte,
    // the lead byte is cleared to 0.
    if (code.size() == 4) {
      CaretLeadByte = byte;
      CaretChar = static_cast<unsigned char>(line[1]);
    } else {
      CaretLeadByte = 0;
      CaretChar = byte;
    }
    StatusBar1->SetPanelText(3, code);
  }
  UpdateSelectionCommands();
  // With auto copy checked, every non-empty selection is copied to the clipboard at each selection
  // change.
  if (mnuAC && mnuAC->Checked() && CurEditor->SelLength() > 0)
    SendMessageA(CurEditor->Handle(), WM_COPY, 0, 0);
}

// Strip Element needs at least 7 selected characters and some text. Cut and Save Selection As need
// a selection, and Copy All is shown only while nothing is selected. Prefix, Suffix, Sort Lines,
// Duplicate Line and their separator follow whether the document has any text.
void TForm1::UpdateSelectionCommands() {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  const int n = CurEditor->SelLength();
  const bool hasText = CurEditor->TextLength() > 0;
  EnableItem(mnuStripElement, n >= 7 && hasText);
  ShowAndEnableItem(mnpStripElement, IsEnabled(mnuStripElement));
  EnableItem(mnuCut, n > 0);
  EnableItem(mnuSaveSelectionAs, n > 0);
  ShowItem(mnpSaveSelAs, IsEnabled(mnuSaveSelectionAs));
  EnableItem(btnCut, n > 0);
  EnableItem(mnpCut, n > 0);
  // With auto copy on, the copy commands keep whatever state they already had.
  if (!(mnuAC && mnuAC->Checked())) {
    EnableItem(btnCopy, n > 0);
    EnableItem(mnuCopy, n > 0);
    EnableItem(mnpCopy, n > 0);
  }
  ShowAndEnableItem(mnuCopyAll, n == 0);
  ShowAndEnableItem(mnpCopyAll, n == 0);
  // Char is offered only for plain-text documents with a selection.
  ShowAndEnableItem(mnuChar, CurEditor->PlainText && n > 0);
  ShowAndEnableItem(mnpChar, CurEditor->PlainText && n > 0);
  EnableItem(mnuPrefix, hasText);
  ShowItem(mnuPrefix, hasText);
  ShowItem(N1, hasText);
  for (ui::MenuItem* item : {mnuSuffix, mnuSortLines, mnpFix, mnuDupLine}) ShowAndEnableItem(item, hasText);
}

void TForm1::UpdateSaveButton() {
  // With no pages there is no editor, so Save is disabled.
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  EnableItem(btnSave, editor && editor->Modified());
}

// Undo follows the control's own undo state. Find, Replace, Find Again, Strip Tags and Clear All
// need text. The buttons and popup items are then copied from these menu items, so
// SyncTextCommandFollowers must run last.
void TForm1::EditorChange(Component* sender) {
  CurEditor = static_cast<TmyR*>(sender);
  EnableItem(btnSave, CurEditor->Modified());
  const bool canUndo = SendMessageA(CurEditor->Handle(), EM_CANUNDO, 0, 0) != 0;
  EnableItem(mnuUndo, canUndo);
  EnableItem(btnUndo, canUndo);
  EnableItem(mnpUndo, canUndo);
  const bool hasText = CurEditor->TextLength() > 0;
  for (ui::MenuItem* item : {mnuFind, mnuReplace, mnuFAgain, mnuStripTags, mnuClearAll})
    EnableItem(item, hasText);
  ShowItem(mnuTrim, hasText);
  // This only disables Strip Element. Enabling it is left to UpdateSelectionCommands, which also
  // checks the selection length.
  if (!hasText) EnableItem(mnuStripElement, false);
  ShowItem(mnpStripTags, IsEnabled(mnuStripTags));
  ShowItem(mnpStripElement, IsEnabled(mnuStripElement));
  SyncTextCommandFollowers();
}

// Copies the state of the main menu items to their buttons and popup items, so call it only after
// those items are set. Find also governs Line Location, Top and Bottom.
void TForm1::SyncTextCommandFollowers() {
  for (ui::MenuItem* item : {mnuLineLocation, mnuTop, mnuBottom}) EnableItem(item, IsEnabled(mnuFind));
  EnableItem(btnFind, IsEnabled(mnuFind));
  EnableItem(btnReplace, IsEnabled(mnuReplace));
  EnableItem(btnFAgain, IsEnabled(mnuFAgain));
  ShowItem(mnpTrim, IsVisible(mnuTrim));
  ShowItem(mnpReplace, IsEnabled(mnuReplace));
  EnableItem(mnpClearAll, IsEnabled(mnuClearAll));
}

void TForm1::ShowInsertMode() {
  TmyR* editor = ActiveEditor();
  // Shows "INS" when there is no active editor.
  StatusBar1->SetPanelText(4, editor && !editor->InsertMode ? "OVR" : "INS");
}

// Panel 7 shows the type, checking binary before plain or rich text. Panel 8 shows the size on
// disk and panel 9 the one-based page number. With no pages, or index -1, panels 1 to 8 are
// cleared and panel 9 shows 0. A page without an editor leaves the panels untouched.
void TForm1::UpdateDocumentPanels(int pageIndex) {
  if (pc1->PageCount() > 0 && pageIndex >= 0) {
    CurEditor = EditorOfPage(pageIndex);
    if (!CurEditor) return;
    StatusBar1->SetPanelText(7, CurEditor->IsBinary ? "BIN" : CurEditor->PlainText ? "TXT" : "RTF");
    StatusBar1->SetPanelText(8, FileSizeText(CurEditor->DiskFileSize));
    StatusBar1->SetPanelText(9, std::to_string(pageIndex + 1));
  } else {
    for (int panel = 1; panel <= 8; ++panel) StatusBar1->SetPanelText(panel, "");
    StatusBar1->SetPanelText(9, "0");
  }
}

// The button's image is the only record of the mode: 16 means Reload and 26 means Quick Open, and
// InReloadMode reads the mode back from it. Without the button, the menu caption is left as well.
void TForm1::SetQuickOpenMode(bool reload) {
  if (!btnReload) return;
  btnReload->SetImageIndex(reload ? 16 : 26);
  if (mnuReload) mnuReload->SetCaption(reload ? "&Reload" : "&Quick Open");
}

bool TForm1::InReloadMode() const { return btnReload && btnReload->ImageIndex() == 16; }

const char* TForm1::ReloadButtonCaption() const { return InReloadMode() ? "Reload" : "Quick.."; }

// With pages, this sets the title and the quick-open mode, refreshes the commands and caret
// panels, and offers to reload a file changed on disk before refreshing the document panels.
// UpdateCommandStates runs in both cases.
void TForm1::pc1Change(Component*) {
  if (pc1->PageCount() > 0) {
    ShowInsertMode();
    pc1->SetVisible(true);
    CurEditor = ActiveEditor();
    SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
    SetQuickOpenMode(false);
    // Reload mode is used as soon as any page, not only the active one, holds a named document.
    for (int i = 0; i < pc1->PageCount(); ++i) {
      if (TmyR* editor = EditorOfPage(i); editor && !editor->FileName.empty()) {
        SetQuickOpenMode(true);
        break;
      }
    }
    UpdateSelectionCommands();
    UpdateCaretPosition();
    TmyR* editor = ActiveEditor();
    // A negative DiskFileAge skips the check. A file on disk newer than the recorded age leads to
    // the reload prompt.
    if (editor->DiskFileAge >= 0 && editor->DiskFileAge < FileAge(editor->FileName)) {
      ui::CenterMousePointer();
      if (ui::ShowMessageBox("The file [" + editor->FileName +
                                 "] seems to have been modified by other means than the usual "
                                 "save function!\n\nReload the file?",
                             "File Modified - Quillory", MB_YESNO | MB_ICONEXCLAMATION) == IDYES)
        mnuReloadClick(mnuReload);
    }
    UpdateDocumentPanels(pc1->ActivePageIndex());
  } else {
    StatusBar1->SetPanelText(9, "0");
    pc1->SetVisible(false);
  }
  UpdateCommandStates();
}

// Sets every document-dependent item, button and bar from whether pages exist and from the active
// editor, then applies the settings shared by both cases. With pages, it expects ActiveEditor to
// return an editor, since the result is used without a check.
void TForm1::UpdateCommandStates() {
  const bool haveDocuments = pc1->PageCount() > 0;
  // The HTML bar's Browser button, once the bar stands, and View in Browser follow this.
  bool browser = false;
  if (haveDocuments) {
    pc1->SetVisible(true);
    TmyR* editor = CurEditor = ActiveEditor();
    const bool hasText = editor->TextLength() > 0;
    const bool named = !editor->FileName.empty();
    // Index 0 is left alone. On a bar built by BuildHtmlBar, button 0 is btnVib, which is set from
    // browser below.
    if (Html1)
      for (int i = 1; i < Html1->Count(); ++i) ShowAndEnableItem(Html1->Items(i), true);
    EnableItem(mnuPrefix, true);
    EnableItem(mnuSuffix, true);
    EnableItem(mnuByteWordCount, true);
    ShowItem(mnuInsertf, true);
    HtmlBar->SetEnabled(true);
    for (int i = 1; i < HtmlBar->ButtonCount(); ++i) HtmlBar->Buttons(i)->SetEnabled(true);
    SyncColorMenu();
    ShowItem(mnuSfont, true);
    ShowItem(mnuHtmlbar, true);
    EnableItem(btnSetColors, true);
    HtmlBar->SetVisible(mnuVHtmlBar && mnuVHtmlBar->Checked());
    ShowItem(mnuVHtmlBar, true);
    if (!named) {
      if (mnuReload) mnuReload->Hint = QuickOpenHint(*MruList, true);
      // An unnamed document has nothing to reload, so in Reload mode both commands are disabled.
      // In Quick Open mode they keep their state.
      if (InReloadMode()) {
        EnableItem(btnReload, false);
        EnableItem(mnuReload, false);
      }
      EnableItem(mnuCopyPathName, false);
      ShowItem(mnpCopyPathName, false);
    } else {
      SetQuickOpenMode(true);
      if (mnuReload) mnuReload->Hint = "Reload|Reload the current file";
      EnableItem(btnReload, true);
      EnableItem(mnuReload, true);
      EnableItem(mnuCopyPathName, true);
      ShowItem(mnpCopyPathName, true);
    }
    const std::string ext = LowerCase(ExtractFileExt(editor->FileName));
    // An unnamed document has no extension, so it also counts as viewable in the browser.
    browser = ext.empty() || IsHtmlExtension(ext);
    ShowItem(mnuMRF, true);
    ShowItem(mnuSaveSelectionAs, true);
    const bool canUndo = SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0) != 0;
    EnableItem(mnuUndo, canUndo);
    if (mnuWordWrap) mnuWordWrap->SetChecked(editor->WordWrap());
    if (btnWordWrap) btnWordWrap->SetDown(mnuWordWrap && mnuWordWrap->Checked());
    for (ui::MenuItem* item : {mnuFind, mnuReplace, mnuFAgain, mnuStripTags})
      EnableItem(item, hasText);
    ShowItem(mnuTrim, hasText);
    EnableItem(mnuStripElement, hasText && editor->SelLength() >= 7);
    EnableItem(mnuClearAll, hasText);
    for (ui::MenuItem* item : {N1, mnuPrefix, mnuSuffix, mnuSortLines, mnpFix}) ShowItem(item, hasText);
    SyncTextCommandFollowers();
    EnableItem(mnuWordWrap, true);
    for (ui::MenuItem* item :
         {mnuSave, mnuSaveAs, mnuClose, mnuPrint, mnuSaveAll, mnuCloseAll, mnuDelf})
      ShowItem(item, true);
    EnableItem(mnuReverse, true);
    ShowItem(mnuEdit, true);
    EnableItem(btnSave, editor->Modified());
    // Requires a drive-letter path: "C:\a.htm" qualifies, while a path starting with "\\" does
    // not.
    const bool onDisk = named && FileExists(editor->FileName) &&
                        editor->FileName.size() > 1 && editor->FileName[1] == ':';
    EnableItem(mnuDelf, onDisk);
    EnableItem(btnDelf, onDisk);
    EnableItem(mnuMRF, onDisk);
    // Overrides the Save All and Close All items shown above when only one page exists.
    if (pc1->PageCount() == 1) {
      ShowItem(mnuSaveAll, false);
      ShowItem(mnuCloseAll, false);
    }
  } else {
    pc1->SetVisible(false);
    CloseSearchDialogs();
    if (Html1)
      for (int i = 1; i < Html1->Count(); ++i) ShowAndEnableItem(Html1->Items(i), false);
    ShowAndEnableItem(mnuNpage, true);
    EnableItem(mnuPrefix, false);
    EnableItem(mnuSuffix, false);
    EnableItem(mnuByteWordCount, false);
    ShowItem(mnuInsertf, false);
    ShowItem(mnuSfont, false);
    SetQuickOpenMode(false);
    if (mnuReload) mnuReload->Hint = QuickOpenHint(*MruList, false);
    // Quick Open works without documents exactly when there is a recent file to open.
    const bool recent = MruList->Count() > 0 && !(*MruList)[0].empty();
    EnableItem(btnReload, recent);
    EnableItem(mnuReload, recent);
    ShowItem(mnuHtmlbar, false);
    EnableItem(btnSetColors, false);
    HtmlBar->SetEnabled(false);
    ShowItem(mnuVHtmlBar, false);
    browser = false;
    ShowItem(mnuMRF, false);
    ShowItem(mnuSaveSelectionAs, false);
    EnableItem(mnuUndo, false);
    EnableItem(mnuWordWrap, false);
    for (ui::MenuItem* item :
         {mnuSave, mnuSaveAs, mnuClose, mnuPrint, mnuSaveAll, mnuCloseAll, mnuDelf})
      ShowItem(item, false);
    EnableItem(btnDelf, false);
    EnableItem(mnuReverse, false);
    ShowItem(mnuEdit, false);
    for (ui::ToolButton* button : {btnCopy, btnCut, btnFind, btnReplace, btnFAgain, btnSave})
      EnableItem(button, false);
    UpdateDocumentPanels(-1);
  }
  // From here on, both cases share the steps: separators follow the items they divide, and buttons
  // follow their menu items.
  EnableItem(mnpByteWordCount, IsEnabled(mnuByteWordCount));
  const bool wrapMain = mnuWrapToolbar && mnuWrapToolbar->Checked();
  // Wrapable is written only when it changes.
  if (ToolBar1->Wrapable() != wrapMain) ToolBar1->SetWrapable(wrapMain);
  ToolBar1->SetVisible(!mnuVMainToolbar || mnuVMainToolbar->Checked());
  ShowItem(N25, IsVisible(mnuSfont));
  ShowItem(N11, IsVisible(mnuSave));
  ShowItem(N6, IsVisible(mnuClose));
  ShowItem(N10, IsVisible(mnuDelf) || IsVisible(mnuInsertf));
  if (btnReload) btnReload->SetCaption(ReloadButtonCaption());
  EnableItem(btnReverse, IsEnabled(mnuReverse));
  EnableItem(btnWordWrap, IsEnabled(mnuWordWrap));
  ShowItem(mnuSearch, IsVisible(mnuEdit));
  ShowItem(mnuSaveCopyAs, IsVisible(mnuMRF));
  EnableItem(btnClose, IsVisible(mnuClose));
  EnableItem(btnDel, IsVisible(mnuDel));
  EnableItem(btnUndo, IsEnabled(mnuUndo));
  EnableItem(mnpUndo, IsEnabled(mnuUndo));
  EnableItem(HtmlBar->FindButton("btnVib"), browser);
  EnableItem(mnuVib, browser);
  EnableItem(btnVHtmlBar, IsVisible(mnuHtmlbar));
  // Puts chkDouble 4 pixels right of chkQuotes, on the same top. The splitter's left edge is set
  // to pc0's width.
  chkDouble->SetBounds(chkQuotes->Left() + chkQuotes->Width() + 4, chkQuotes->Top(),
                       chkDouble->Width(), chkDouble->Height());
  Splitter1->SetBounds(pc0->Width(), Splitter1->Top(), Splitter1->Width(), Splitter1->Height());
  ShowItem(mnpStripElement, IsEnabled(mnuStripElement));
  ShowItem(mnpStripTags, IsEnabled(mnuStripTags));
  // A wrapable bar takes its rows afresh.
  const std::pair<ui::MenuItem*, ui::ToolBar*> wrapables[] = {{mnuWrapToolbar, ToolBar1},
                                                              {mnuWrapHtmlbar, HtmlBar}};
  for (const auto& [item, bar] : wrapables)
    if (item && item->Checked()) {
      bar->SetAutoSize(true);
      bar->SetWrapable(true);
      bar->SetAutoSize(false);
    }
  if (mnuReload && btnReload) mnuReload->ImageIndex = btnReload->ImageIndex();
  // mnuPasteNew is not set here, so Paste keeps whatever state that item has, and goes off without
  // documents.
  const bool canPaste = mnuPasteNew->Enabled() && haveDocuments;
  btnPaste->SetEnabled(canPaste);
  mnuPaste->SetEnabled(canPaste);
  mnpPaste->SetEnabled(canPaste);
}

// Panel 1 takes whatever width panels 2 to 9 leave, never less than zero. For example, a bar 800
// wide with 500 taken by the others gives panel 1 a width of 300.
void TForm1::StatusBar1Resize(Component*) {
  int others = 0;
  for (int panel = 2; panel <= 9; ++panel) others += StatusBar1->PanelWidth(panel);
  StatusBar1->SetPanelWidth(1, std::max(0, StatusBar1->Width() - others));
}

void TForm1::ShowHint(const std::string& hint) {
  StatusBar1->SetPanelText(1, " " + hint);
  // GetKeyState sets its low bit for a toggled key and its high bit while the key is held down, so
  // each flag is true only when the key is toggled on and not held down at that moment.
  OptionFlags.NumLockOn = GetKeyState(VK_NUMLOCK) == 1;
  StatusBar1->SetPanelText(5, OptionFlags.NumLockOn ? "NUM" : "");
  OptionFlags.CapsLockOn = GetKeyState(VK_CAPITAL) == 1;
  StatusBar1->SetPanelText(6, OptionFlags.CapsLockOn ? "CAP" : "");
}
