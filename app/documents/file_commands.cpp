// File menu: new, open, save and close documents, and the rules every save follows.
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/file_io.h"
#include "ui/prompts.h"


// An untitled document is known by its tab caption, such as the one mnuNewClick gives it; a page
// with no editor gives "".
std::string TForm1::DocumentName(int pageIndex) const {
  TmyR* editor = EditorOfPage(pageIndex);
  if (!editor) return {};
  return editor->FileName.empty() ? pc1->Pages(pageIndex)->Caption() : editor->FileName;
}

void TForm1::MakeBackup(TmyR* editor, const std::string& title, const std::string& failure,
                        bool centerPointer) {
  // A failed copy is only reported, and mnuSaveClick still goes on to the RTF question and the
  // write.
  if (!OptionFlags.BackupBeforeSave) return;
  if (!ui::CopyOnto(editor->FileName, BackupFileName(editor->FileName, BackupExt))) {
    if (centerPointer) ui::CenterMousePointer();
    ui::ShowMessageBox(failure, title, MB_OK | MB_ICONERROR);
  }
}

bool TForm1::ConfirmRtfSave(TmyR* editor, const std::string& title) {
  // The signature is read from the file on disk, not from the editor, so an untitled document is
  // never asked about.
  if (!OptionFlags.WarnOnRtfSave || !IsRtfFile(editor->FileName)) return true;
  return ui::ShowMessageBox(kRtfWarning, title, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}


void TForm1::RefuseBinarySave(TmyR* editor, const std::string& title, bool centerPointer) {
  if (centerPointer) ui::CenterMousePointer();
  ui::ShowMessageBox(FormatMessage(kCannotSaveBinary, editor->FileName), title,
                     MB_OK | MB_ICONERROR);
}

void TForm1::ShowFileSize() {
  if (pc1->PageCount() > 0) UpdateDocumentPanels(pc1->ActivePageIndex());
}

// Cancel throws ui::Abort to stop the caller's operation. Yes goes through mnuSaveClick, so an
// untitled document gets the Save As dialog, whose cancel throws ui::Abort as well.
void TForm1::QuerySaveCurrent() {
  CurEditor = ActiveEditor();
  if (!CurEditor || !CurEditor->Modified()) return;
  ui::CenterMousePointer();
  const int answer = ui::ShowMessageBox(
      "Save changes to \"" + ExtractFileName(DocumentName(pc1->ActivePageIndex())) + "\"?",
      "Save - Quillory", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) throw ui::Abort();
  if (answer == IDYES) mnuSaveClick(this);
}

void TForm1::mnuNewClick(Component*) {
  AddDocumentTab("Untitled" + std::to_string(UntitledCount), true, 0, false, false);
  // The counter is raised after use, so consecutive New commands get consecutive numbers.
  ++UntitledCount;
  UpdateDocumentPanels(pc1->ActivePageIndex());
}

void TForm1::mnuOpenClick(Component*) {
  DeletePreviewPage();
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  // The open dialog starts in the active saved document's folder. With no pages, it starts in
  // LastFile's folder only when no folder is set yet, and an untitled active document keeps the
  // previous folder.
  if (editor && !editor->FileName.empty())
    OpenDialog1.InitialDir = ExtractFilePath(editor->FileName);
  else if (!editor && OpenDialog1.InitialDir.empty())
    OpenDialog1.InitialDir = ExtractFilePath(LastFile);
  OpenDialog1.Title = "Open";
  OpenDialog1.FileName.clear();
  // Passing true makes an unmatched extension select the first filter entry rather than All Files.
  if (editor) OpenDialog1.FilterIndex = FilterIndexForFile(editor->FileName, OpenDialog1.Filter, true);
  if (!OpenDialog1.Execute()) return;
  if (OpenDialog1.Files.size() > 1) {
    const std::vector<std::string> files = OpenDialog1.Files;
    for (const std::string& file : files) OpenFile(file, true);
  } else {
    OpenFile(OpenDialog1.FileName, true);
  }
}

void TForm1::mnuSaveClick(Component* sender) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  DeletePreviewPage();
  // A file that is named and still on disk is written in place. A named file that has gone, or a
  // document never saved, goes through Save As.
  if (!editor->FileName.empty() && FileExists(editor->FileName)) {
    if (editor->IsBinary) {
      RefuseBinarySave(editor, "Save - Quillory", false);
    } else {
      // The backup is made before the write, so it holds the content that was on disk before this
      // save, even when the RTF question below is then answered No.
      MakeBackup(editor, "Save - Quillory", "Failed creating a backup copy.", true);
      if (!ConfirmRtfSave(editor, "Save - Quillory")) return;
      TrimBeforeSave(editor);
      editor->Save();
      if (btnSave) btnSave->SetEnabled(false);
    }
  } else {
    if (!editor->FileName.empty()) {
      // The file vanished. The page shows "Missing" and the document becomes untitled again, so
      // that every later save asks for a name: nothing is ever written to a file called "Missing".
      editor->FileName.clear();
      ui::TabSheet* page = pc1->ActivePage();
      page->SetImageIndex(0);
      page->SetCaption("Missing");
      SetWindowTitle("Missing");
      // The document is marked modified so that it counts as unsaved until the Save As below
      // succeeds.
      editor->SetModified(true);
      if (btnSave) btnSave->SetEnabled(true);
    }
    mnuSaveAsClick(sender);
  }
  ShowFileSize();
}

void TForm1::mnuSaveAsClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  ui::TabSheet* page = pc1->ActivePage();
  if (editor->IsBinary) {
    RefuseBinarySave(editor, "Save As - Quillory", true);
    ShowFileSize();
    return;
  }
  DeletePreviewPage();
  SaveDialog1.Title = "Save As";
  SaveDialog1.InitialDir = ExtractFilePath(editor->FileName);
  SaveDialog1.FileName = editor->FileName.empty() ? page->Caption() : vokNoext(editor->FileName.c_str());
  SaveDialog1.FilterIndex = FilterIndexForFile(editor->FileName, SaveDialog1.Filter, false);
  // The thrown ui::Abort leaves through mnuSaveClick and its callers, so a Save All or a close
  // that led here stops as well.
  if (!SaveDialog1.Execute()) throw ui::Abort();
  const std::string name = SaveDialog1.FileName;
  // The RTF question is about the file the document was loaded from, not the chosen name.
  if (!editor->FileName.empty() && !ConfirmRtfSave(editor, "Save As - Quillory")) {
    ShowFileSize();
    return;
  }
  TrimBeforeSave(editor);
  editor->SaveAs(name);
  page->SetCaption(ExtractFileName(name));
  // Index 31 is also what TabIconForFile gives ".rtf", so formatted documents show the RTF icon
  // whatever name they get.
  page->SetImageIndex(editor->PlainText ? TabIconForFile(name) : 31);
  SetWindowTitle(name);
  if (btnSave) btnSave->SetEnabled(false);
  InsertMruEntry(name);
  UpdateCommandStates();
  ShowFileSize();
}

void TForm1::mnuSaveSelectionAsClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  SaveDialog1.Title = "Save Selection As";
  SaveDialog1.InitialDir = ExtractFilePath(editor->FileName);
  SaveDialog1.FileName.clear();
  SaveDialog1.FilterIndex = FilterIndexForFile(editor->FileName, SaveDialog1.Filter, false);
  if (SaveDialog1.Execute()) {
    const std::string name = SaveDialog1.FileName;
    std::string selection;
    bool haveText = true;
    // A selection too large to copy shows the memory message, and nothing is written.
    try {
      selection = editor->SelText();
    } catch (const std::bad_alloc&) {
      haveText = false;
    }
    if (!haveText) {
      ui::CenterMousePointer();
      ui::ShowMessageBox(kNotEnoughMemory, "Save Selection As - Quillory", MB_OK | MB_ICONERROR);
    } else {
      ui::WriteWholeFile(name, selection);
      // The new file is opened as a tab of its own, its RTF and binary flags read back from disk.
      AddDocumentTab(name, false, -1, IsRtfFile(name), IsBinaryFile(name));
      InsertMruEntry(name);
    }
  }
  ShowFileSize();
}

void TForm1::mnuSaveAllClick(Component* sender) {
  if (pc1->PageCount() == 0) return;
  const int remembered = pc1->ActivePageIndex();
  for (int i = 0; i < pc1->PageCount(); ++i) {
    // mnuSaveClick acts on the active page, so each page is activated in turn and titled, letting
    // any prompt show which document it is about.
    pc1->SetActivePageIndex(i);
    CurEditor = ActiveEditor();
    SetWindowTitle(DocumentName(i));
    mnuSaveClick(sender);
  }
  pc1->SetActivePageIndex(remembered);
  CurEditor = ActiveEditor();
  SetWindowTitle(DocumentName(remembered));
  UpdateDocumentPanels(remembered);
}

void TForm1::mnuCloseClick(Component* sender) {
  // With no pages left, Close only hides the tab strip and refreshes the commands.
  if (pc1->PageCount() == 0) {
    pc1->SetVisible(false);
    DeletePreviewPage();
    UpdateCommandStates();
    return;
  }
  TmyR* editor = CurEditor = ActiveEditor();
  OpenDialog1.InitialDir = ExtractFilePath(editor->FileName);
  DeletePreviewPage();
  pc1->SetVisible(true);
  if (editor->Modified()) {
    ui::CenterMousePointer();
    const int answer = ui::ShowMessageBox(
        "Save changes to \"" + pc1->ActivePage()->Caption() + "\"?", "Close - Quillory",
        MB_YESNOCANCEL);
    // Cancel keeps the page. No closes it without saving. Yes saves first, and if the save ends in
    // ui::Abort the page is not closed.
    if (answer == IDCANCEL) return;
    if (answer == IDYES) mnuSaveClick(sender);
  }
  const int index = pc1->ActivePageIndex();
  if (pc1->PageCount() > 1) {
    {
      RedrawOff freeze(pc1);
      // The page after the closed one takes its index; closing the last page selects the one
      // before. With three pages, closing index 2 selects 1.
      const int next = index + 1 < pc1->PageCount() ? index : index - 1;
      pc1->DeletePage(pc1->ActivePage());
      pc1->SetActivePageIndex(next);
    }
    CurEditor = ActiveEditor();
    SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
    UpdateSelectionCommands();
  } else {
    pc1->DeletePage(pc1->ActivePage());
    CurEditor = nullptr;
    SetWindowTitle("");
  }
  // The page-change handling is run here for whichever page is now active, or for none.
  pc1Change(sender);
  UpdateCommandStates();
}

void TForm1::mnuCloseAllClick(Component* sender) {
  if (pc1->PageCount() == 0) return;
  OpenDialog1.InitialDir = ExtractFilePath(ActiveEditor()->FileName);
  if (OptionFlags.ConfirmCloseAll) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("Really close all files?", "Close All - Quillory",
                           MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  {
    RedrawOff freeze(pc1);
    // Each round closes one page, so the count taken at the start bounds the loop. Cancel returns
    // at once, leaving the pages closed so far closed and skipping the updates below.
    for (int round = pc1->PageCount(); round > 0 && pc1->PageCount() > 0; --round) {
      const int index = pc1->ActivePageIndex();
      TmyR* editor = CurEditor = ActiveEditor();
      if (editor->Modified()) {
        SetWindowTitle(DocumentName(index));
        const int answer = ui::ShowMessageBox(
            "Save changes to \"" + pc1->ActivePage()->Caption() + "\"?", "Close All - Quillory",
            MB_YESNOCANCEL);
        if (answer == IDCANCEL) return;
        if (answer == IDYES) mnuSaveClick(sender);
      }
      pc1->DeletePage(pc1->ActivePage());
      // The page that followed the closed one comes next, wrapping round to the first.
      if (pc1->PageCount() > 0) pc1->SetActivePageIndex(index < pc1->PageCount() ? index : 0);
    }
  }
  CurEditor = ActiveEditor();
  SetWindowTitle("");
  UpdateCommandStates();
}
