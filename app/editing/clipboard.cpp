// The clipboard: the viewer chain that keeps Paste and Paste New in step, Auto-paste, and the
// paste commands.
#include <richedit.h>

#include <cstring>
#include <optional>
#include <string>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "ui/clipboard_text.h"

void TForm1::WMDrawClipboard() {
  const bool textAvailable = IsClipboardFormatAvailable(CF_TEXT);
  mnuPasteNew->SetEnabled(textAvailable);
  btnPasteNew->SetEnabled(textAvailable);
  mnpPasteNew->SetEnabled(textAvailable);
  const bool canPaste = textAvailable && pc1->PageCount() > 0;
  btnPaste->SetEnabled(canPaste);
  mnpPaste->SetEnabled(canPaste);
  mnuPaste->SetEnabled(canPaste);
  if (mnuAP->Checked() && btnPaste->Enabled() && pc1->PageCount() > 0) {
    TmyR* editor = ActiveEditor();
    if (editor && editor->PlainText) {
      mnuPasteClick(this);
      editor->SetSelText("\r\n");
    }
  }
  if (NextClipboardViewer) SendMessageA(NextClipboardViewer, WM_DRAWCLIPBOARD, 0, 0);
}

void TForm1::mnuPasteClick(Component*) {
  if (pc1->PageCount() == 0) return;
  CurEditor = ActiveEditor();
  // Pasted over a selection that the control would take out slowly, the editor takes the text in
  // a fresh window with its notifications masked: the panels catch up afterwards.
  const HWND before = CurEditor->Handle();
  if (CurEditor->PlainText) {
    REPASTESPECIAL special{};
    SendMessageA(CurEditor->Handle(), EM_PASTESPECIAL, CF_TEXT,
                 reinterpret_cast<LPARAM>(&special));
  } else {
    SendMessageA(CurEditor->Handle(), WM_PASTE, 0, 0);
  }
  if (CurEditor->Handle() != before) AfterBulkEdit(CurEditor);
}

void TForm1::mnuPasteNewClick(Component* sender) {
  const int number = UntitledCount++;
  AddDocumentTab("Untitled" + std::to_string(number), true, 0, false, false);
  mnuPasteClick(sender);
}

void TForm1::mnuAcapClick(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  item->SetChecked(!item->Checked());
  // Auto-copy copies every selection itself: Copy stays off while it is on, and the selection
  // commands bring it back afterwards.
  if (mnuAC->Checked()) {
    mnuCopy->SetEnabled(false);
    mnpCopy->SetEnabled(false);
    btnCopy->SetEnabled(false);
  }
  const int pasteImage = mnuAP->Checked() ? 27 : 9;
  btnPaste->SetImageIndex(pasteImage);
  mnuPaste->ImageIndex = pasteImage;
  mnpPaste->ImageIndex = pasteImage;
  UpdateSelectionCommands();
}
