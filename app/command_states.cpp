// Keeping commands and status panels in step with the current document.
#include "edit/myr.h"
#include "main_window.h"

void TForm1::UpdateCommandStates() {
  // Paste needs both clipboard text (kept by the clipboard viewer) and an open document.
  const bool canPaste = mnuPasteNew->Enabled() && pc1->PageCount() > 0;
  btnPaste->SetEnabled(canPaste);
  mnuPaste->SetEnabled(canPaste);
  mnpPaste->SetEnabled(canPaste);
}

void TForm1::UpdateSelectionCommands() {}
void TForm1::UpdateCaretPosition() {}
void TForm1::UpdateDocumentPanels(int) {}
void TForm1::ShowInsertMode() {}
void TForm1::EditorChange(Component*) {}
void TForm1::EditorSelectionChange(Component*) {}

void TForm1::pc1Change(Component*) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  SetWindowTitle(CurEditor->FileName.empty() ? pc1->ActivePage()->Caption() : CurEditor->FileName);
}
