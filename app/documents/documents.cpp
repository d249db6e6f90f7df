// Document pages: creating them, loading files into them, and the window title.
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/on_exit.h"
#include "app/documents/paths.h"
#include "app/documents/recent_list.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/process_memory.h"
#include "ui/prompts.h"

TmyR* TForm1::EditorOfPage(int index) const {
  if (index < 0 || index >= pc1->PageCount()) return nullptr;
  ui::TabSheet* page = pc1->Pages(index);
  return page->Controls().empty() ? nullptr : static_cast<TmyR*>(page->Controls()[0]);
}

TmyR* TForm1::ActiveEditor() const { return EditorOfPage(pc1->ActivePageIndex()); }

void TForm1::AddDocumentTab(const std::string& name, bool isNew, int imageIndex, bool isRtf,
                            bool isBinary) {
  TmyR* editor = nullptr;
  ui::TabSheet* sheet = nullptr;
  {
    ui::CursorRestorer cursor;
    if (!isNew) TheScreen().SetCursor(BusyCursor);
    pc1->Invalidate(false);
    pc1->SetRedraw(false);
    sheet = pc1->NewPage();
    sheet->SetImageIndex(imageIndex);
    sheet->SetCaption(ExtractFileName(name));
    sheet->Name = "Page" + std::to_string(PageCounter++);
    editor = sheet->Add<TmyR>();
    editor->Invalidate(false);
    editor->SetRedraw(false);
    try {
      editor->SetBackColor(pc1->GetFont().Color);
      ui::Font font = editor->GetFont();
      const ui::Font& stored = lll->GetFont();
      font.Color = stored.Color;
      font.Name = stored.Name;
      font.Size = stored.Size;
      font.Bold = font.Bold || stored.Bold;
      font.Italic = font.Italic || stored.Italic;
      editor->SetFont(font);
      editor->SetWordWrap(OptionFlags.WrapNewDocuments);
      if (TmyR* previous = ActiveEditor()) {
        ui::Font pageFont = pc1->GetFont();
        pageFont.Color = previous->BackColor();
        pc1->SetFont(pageFont);
      }
      SyncColorMenu();
      pc1->SetActivePage(sheet);
      for (int i = 0; i < pc1->PageCount(); ++i)
        if (TmyR* each = EditorOfPage(i)) each->SetBackColor(pc1->GetFont().Color);
      editor->SetAlign(ui::Align::Client);
      editor->OnSelectionChange = [this](Component* s) { EditorSelectionChange(s); };
      editor->OnChange = [this](Component* s) { EditorChange(s); };
      editor->OnKeyDown = [this](Component* s, WORD& key, unsigned shift) {
        EditorKeyDown(s, key, shift);
      };
      editor->OnKeyPress = [this](Component* s, char& key) { EditorKeyPress(s, key); };
      editor->OnMouseDown = [this](ui::Control* s, ui::MouseButton b, unsigned shift, int x,
                                   int y) { EditorMouseDown(s, b, shift, x, y); };
      if (isRtf) sheet->SetImageIndex(31);
      editor->PlainText = !isRtf;
      // The page control is shown before the text goes in: an editor that first becomes visible
      // holding a large text lays all of it out again (5 MB: as long as the load itself).
      pc1->SetVisible(true);
      if (isNew) {
        SetWindowTitle(name);
      } else {
        editor->LoadFromFile(name);
        SetWindowTitle(name);
        editor->IsBinary = isBinary;
        sheet->SetImageIndex(TabIconForFile(name));
      }
      pc1->SetVisible(true);
    } catch (...) {
      editor->SetRedraw(true);
      pc1->SetRedraw(true);
      // A page whose file could not be read goes again at once: left in place it would hold
      // the file's name and no text, and a Save would overwrite the unread file.
      pc1->DeletePage(sheet);
      CurEditor = ActiveEditor();
      SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
      pc1->SetVisible(pc1->PageCount() > 0);
      pc1->Invalidate(true);
      throw;
    }
    editor->SetRedraw(true);
    editor->Invalidate(true);
    editor->SetFocus();
    pc1->SetRedraw(true);
    pc1->Invalidate(true);
  }
  CurEditor = editor;
  ShowInsertMode();
  UpdateCaretPosition();
  UpdateSelectionCommands();
  UpdateCommandStates();
}

void TForm1::OpenInBlankTab(const std::string& name) {
  const bool isRtf = IsRtfFile(name);
  ui::TabSheet* page = pc1->ActivePage();
  const std::string ext = LowerCase(ExtractFileExt(name));
  const int icon = IsHtmlExtension(ext) ? 33 : (ext == ".rtf" || isRtf) ? 31 : TabIconForFile(name);
  const std::string oldCaption = page->Caption();
  const int oldIcon = page->ImageIndex();
  page->SetImageIndex(icon);
  page->SetCaption(ExtractFileName(name));
  SetWindowTitle(name);
  CurEditor = ActiveEditor();
  CurEditor->PlainText = !isRtf;
  try {
    CurEditor->LoadFromFile(name);
  } catch (...) {
    // The blank page stays what it was: untitled, empty and plain text.
    CurEditor->PlainText = true;
    page->SetCaption(oldCaption);
    page->SetImageIndex(oldIcon);
    SetWindowTitle(oldCaption);
    throw;
  }
  UpdateDocumentPanels(pc1->ActivePageIndex());
  InsertMruEntry(name);
  SHAddToRecentDocs(SHARD_PATHA, name.c_str());
  ShowInsertMode();
  UpdateCaretPosition();
  UpdateSelectionCommands();
  UpdateCommandStates();
}

void TForm1::SetWindowTitle(const std::string& name) {
  const std::string& title = App().Title();
  if (name.empty()) {
    SetCaption(title);
    return;
  }
  // Only a document's path, which always has its folder, gets the short form: an untitled tab's
  // caption would resolve against the current folder and take the short name of a file there.
  const bool isPath = name.find_first_of("\\/:") != std::string::npos;
  const std::string shown = mnuShortPathName->Checked() && isPath ? MakeShortPath(name) : name;
  const std::string text =
      title + " - [" + (mnuFp->Checked() ? shown : ExtractFileName(shown)) + "]";
  SetCaption(vokChar2char(text.c_str(), '\\', '/'));
}

void TForm1::OpenFile(const std::string& name, bool addToRecent) {
  // A reload makes the document unmodified, a question may have made another page active, and a
  // No to the RTF warning ends the command early: the Save button follows whichever page is
  // active at the end.
  OnExit saveButton([this] { UpdateSaveButton(); });
  try {
    TmyR* matched = nullptr;
    for (int i = 0; i < pc1->PageCount() && !matched; ++i) {
      TmyR* editor = EditorOfPage(i);
      if (!editor || editor->FileName != name) continue;
      matched = editor;
      pc1->SetActivePageIndex(i);
      CurEditor = editor;
      SetWindowTitle(name);
      if (!editor->Modified()) continue;
      ui::CenterMousePointer();
      const int answer = ui::ShowMessageBox("Save changes before reloading the current file ?",
                                        "Open - Quillory",
                                        MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
      if (answer != IDYES) continue;
      if (editor->IsBinary) {
        RefuseBinarySave(editor, "Save - Quillory", false);
        continue;
      }
      if (!ConfirmRtfSave(editor, "File Open - Quillory")) return;
      TrimBeforeSave(editor);
      try {
        editor->Save();
      } catch (const ui::Error& error) {
        // The edits were not saved: no reload may discard them.
        App().ShowException(error);
        return;
      }
      if (btnSave) btnSave->SetEnabled(false);
    }
    if (!FileExists(name)) {
      ui::CenterMousePointer();
      ui::ShowMessageBox(FormatMessage(kCouldNotOpen, name), "Open - Quillory",
                         MB_OK | MB_ICONERROR);
    } else if (matched) {
      {
        ui::CursorRestorer cursor;
        TheScreen().SetCursor(BusyCursor);
        matched->LoadFromFile(name);
      }
      if (addToRecent) InsertMruEntry(name);
      SHAddToRecentDocs(SHARD_PATHA, name.c_str());
    } else {
      const bool isBinary = IsBinaryFile(name);
      const bool isRtf = IsRtfFile(name);
      if (isBinary && !isRtf &&
          ui::ShowMessageBox("The file : \"" + name +
                             "\" possibily is a binary file which Quillory cannot handle "
                             "properly.\n\nOpen it anyway? (Not recommended)",
                         "Quillory", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
      TmyR* only = pc1->PageCount() == 1 ? EditorOfPage(0) : nullptr;
      if (only && only->FileName.empty() && only->Lines().Count() == 0) {
        OpenInBlankTab(name);
        only->IsBinary = isBinary;
        UpdateCommandStates();
      } else {
        AddDocumentTab(name, false, -1, isRtf, isBinary);
        if (addToRecent) InsertMruEntry(name);
        SHAddToRecentDocs(SHARD_PATHA, name.c_str());
      }
    }
  } catch (const ui::Abort&) {
    throw;
  } catch (const ui::NoRoomToLoad& refusal) {
    // A readable file that does not fit: the reason, as an insertion of it gives it.
    App().ShowException(refusal);
  } catch (...) {
    // A file that exists but cannot be read: say so, and leave no page that claims it.
    ui::CenterMousePointer();
    ui::ShowMessageBox(FormatMessage(kCouldNotOpen, name), "Open - Quillory", MB_OK | MB_ICONERROR);
  }
  if (pc1->PageCount() > 0) UpdateDocumentPanels(pc1->ActivePageIndex());
}

int TForm1::FindMruEntry(const std::string& fileName) const {
  return recent_list::Find(MruList->Items(), fileName);
}

void TForm1::DeleteMruEntry(int index) {
  recent_list::Delete(MruList->Items(), index);
  MruListChanged();
}

void TForm1::InsertMruEntry(const std::string& fileName) {
  recent_list::Insert(MruList->Items(), fileName);
  MruListChanged();
}
