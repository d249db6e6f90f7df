// The commands that treat the current document's file as a whole (Delete File, Move / Rename,
// Save Copy As, Insert File, Open Source/Header) and the document tab strip's right-click menu.
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/on_exit.h"
#include "app/documents/paths.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/file_io.h"
#include "ui/label.h"
#include "ui/process_memory.h"
#include "ui/prompts.h"
#include "ui/shell_delete.h"

namespace {

constexpr char kMoveTitle[] = "Move/Rename - Quillory";
constexpr char kSourceHeaderTitle[] = "Open Source/Header - Quillory";
constexpr char kInsertTitle[] = "Insert File - Quillory";

// A source or header file and its counterpart.
struct Counterpart {
  const char* ext;
  const char* target;
  const char* alternative;  // tried when the target is missing; may be null
  bool after;  // the new page goes right after the current one, else at its place
};

constexpr Counterpart kCounterparts[] = {
    {".c", ".h", nullptr, true},      {".cpp", ".h", nullptr, true},
    {".cxx", ".h", nullptr, true},    {".pas", ".hpp", nullptr, true},
    {".h", ".cpp", ".c", false},      {".hpp", ".pas", nullptr, false},
};

const Counterpart* CounterpartOf(const std::string& path) {
  const std::string ext = LowerCase(ExtractFileExt(path));
  for (const Counterpart& row : kCounterparts)
    if (ext == row.ext) return &row;
  return nullptr;
}

std::string WithoutExtension(const std::string& path) { return vokNoext(path.c_str()); }

// The small window that tells how far Insert File has come.
class InsertProgress : public ui::Form {
 public:
  InsertProgress() {
    SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_DLGFRAME);
    SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME);
    SetCaption("Insert File");
    SetBounds((GetSystemMetrics(SM_CXSCREEN) - 350) / 2, (GetSystemMetrics(SM_CYSCREEN) - 60) / 2,
              350, 60);
    ui::Font font = GetFont();
    font.Bold = true;
    SetFont(font);
    label_ = Add<ui::Label>();
    label_->AutoSize = false;
    SetWindowLongA(label_->Handle(), GWL_STYLE,
                   WS_CHILD | WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX);
    label_->SetFont(font);
    label_->SetAlign(ui::Align::Client);
    SetText("Reading...");
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    Realign();
    PaintNow();
  }
  // Shows the text and puts it on the screen at once.
  void SetText(const std::string& text) {
    label_->SetCaption(text);
    ShowInFrontNow();
  }

 private:
  ui::Label* label_ = nullptr;
};

}  // namespace

void TForm1::ApplyReloadButtonRule() {
  SetQuickOpenMode(false);
  for (int i = 0; i < pc1->PageCount(); ++i) {
    TmyR* editor = EditorOfPage(i);
    if (editor && !editor->FileName.empty()) {
      SetQuickOpenMode(true);
      break;
    }
  }
}

void TForm1::RemoveMruPath(const std::string& path) {
  const int index = FindMruEntry(path);
  if (index >= 0) DeleteMruEntry(index);
}

void TForm1::mnuDelfClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  DeletePreviewPage();
  const std::string path = editor->FileName;
  if (path.empty()) return;
  ui::CenterMousePointer();
  const bool forGood = OptionFlags.DeletePermanently || (GetKeyState(VK_SHIFT) & 0x8000);
  ui::ShellFileDelete(Handle(), path, !forGood).Execute();
  if (!FileExists(path)) {
    // The file is gone: so goes its page, unasked, whatever it held.
    pc1->DeletePage(pc1->ActivePage());
    CurEditor = nullptr;
    RemoveMruPath(path);
  }
  if (pc1->PageCount() > 0) {
    CurEditor = ActiveEditor();
    SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
    ApplyReloadButtonRule();
    UpdateSelectionCommands();
    UpdateDocumentPanels(pc1->ActivePageIndex());
  } else {
    SetWindowTitle("");
    pc1->SetVisible(false);
    UpdateDocumentPanels(-1);
  }
  RefreshFolderFiles();
  UpdateCommandStates();
}

void TForm1::mnuMRFClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  DeletePreviewPage();
  if (editor->FileName.empty() || !FileExists(editor->FileName)) return;
  ui::TabSheet* page = pc1->ActivePage();
  const std::string old = editor->FileName;
  bool reloadAtEnd = false;
  bool answeredYes = false;
  if (editor->Modified() && (!editor->IsBinary || IsRtfFile(old))) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("Save changes bofore moving/renaming?", kMoveTitle,
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
      answeredYes = true;
      mnuSaveClick(this);
    } else {
      reloadAtEnd = true;
    }
  }
  // A Yes whose save did not happen (an RTF warning answered No, a failed write) leaves edits
  // that only the document holds: it stays modified.
  const bool keepModified = answeredYes && editor->Modified();

  SaveDialog1.Title = "Move/Rename";
  SaveDialog1.InitialDir = ExtractFilePath(old);
  SaveDialog1.FileName = WithoutExtension(old);
  SaveDialog1.FilterIndex = FilterIndexForFile(old, SaveDialog1.Filter, false);
  if (SaveDialog1.Execute()) {
    const std::string chosen = SaveDialog1.FileName;
    // The same file under the same name or another spelling of it: nothing to move, and the
    // file must not be replaced by itself.
    if (lstrcmpiA(MakeLongPath(MakeAbsolutePath(chosen)).c_str(),
                  MakeLongPath(MakeAbsolutePath(old)).c_str()) != 0) {
      const bool replacing = FileExists(chosen);
      // One call replaces an existing file: the dialog has asked before replacing it, and a
      // file that cannot move (locked) leaves the target where it was. A read-only file in the
      // way stays, as Windows keeps it (Wine would replace it for root).
      if (!(replacing && ui::MarkedReadOnly(chosen)) &&
          MoveFileExA(old.c_str(), chosen.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        editor->FileName = chosen;
        page->SetCaption(ExtractFileName(chosen));
        SetWindowTitle(chosen);
        if (!keepModified) {
          editor->SetModified(false);
          if (btnSave) btnSave->SetEnabled(false);
        }
        if (!replacing) page->SetImageIndex(IsRtfFile(chosen) ? 31 : TabIconForFile(chosen));
        InsertMruEntry(chosen);
        RemoveMruPath(old);
      } else {
        ui::CenterMousePointer();
        ui::ShowMessageBox("Failed moving(renaming) the file.\n\nResult : File Not Moved or Renamed.",
                           kMoveTitle, MB_OK | MB_ICONERROR);
      }
    }
    UpdateCommandStates();
  }
  if (reloadAtEnd) {
    EditorFreeze freeze(editor);
    mnuReloadClick(this);
  }
  RefreshFolderFiles();
  ShowFileSize();
}

void TForm1::mnuSaveCopyAsClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  DeletePreviewPage();
  const std::string source = editor->FileName;
  SaveDialog1.Title = "Save Copy As";
  const std::string initialDir = SaveDialog1.InitialDir;
  OnExit restore([&] { SaveDialog1.InitialDir = initialDir; });
  SaveDialog1.InitialDir = ExtractFilePath(LastFile.empty() ? source : LastFile);
  SaveDialog1.FileName =
      source.empty() ? pc1->ActivePage()->Caption() : WithoutExtension(ExtractFileName(source));
  SaveDialog1.FilterIndex = FilterIndexForFile(source, SaveDialog1.Filter, false);
  if (!SaveDialog1.Execute()) throw ui::Abort();
  const std::string chosen = SaveDialog1.FileName;
  if (source.empty() || !ui::CopyOnto(source, chosen))
    ui::ShowMessageBox("Error!\n\nUnknown error. Could not help it.", "Save Copy As - Quillory",
                       MB_OK | MB_ICONERROR);
  LastFile = chosen;
  InsertMruEntry(chosen);
}

void TForm1::mnpOSHClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* current = ActiveEditor();
  const Counterpart* rule = current ? CounterpartOf(current->FileName) : nullptr;
  if (!rule) return;
  const int cur = pc1->ActivePageIndex();
  const std::string base = WithoutExtension(current->FileName);
  std::string target = base + rule->target;

  // The page of a document already open on the file, which goes to the current page's place and
  // is read again (after a question when it is modified) instead of a second page on one file.
  const auto goToOpenPage = [&](const std::string& file) {
    for (int i = 0; i < pc1->PageCount(); ++i) {
      TmyR* editor = EditorOfPage(i);
      if (!editor || lstrcmpiA(editor->FileName.c_str(), file.c_str()) != 0) continue;
      ui::TabSheet* page = pc1->Pages(i);
      page->SetPageIndex(cur);
      pc1->SetActivePage(page);
      CurEditor = editor;
      SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
      if (editor->Modified()) {
        ui::CenterMousePointer();
        const int answer = ui::ShowMessageBox("Save changes before reloading it ?",
                                              kSourceHeaderTitle,
                                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer == IDYES) mnuSaveClick(this);
        // Edits that a Yes did not save are never reloaded away.
        if (answer != IDYES || !editor->Modified()) {
          ui::CursorRestorer cursor;
          TheScreen().SetCursor(BusyCursor);
          editor->LoadFromFile(file);
        }
        if (btnSave) btnSave->SetEnabled(editor->Modified());
        if (mnuSave) mnuSave->SetEnabled(editor->Modified());
      }
      UpdateDocumentPanels(pc1->ActivePageIndex());
      return true;
    }
    return false;
  };

  if (goToOpenPage(target)) return;
  if (!FileExists(target)) {
    const std::string alternative = rule->alternative ? base + rule->alternative : std::string();
    if (!alternative.empty() && FileExists(alternative)) {
      target = alternative;
      if (goToOpenPage(target)) return;
    } else {
      auto shown = [this](const std::string& name) {
        return mnuFp->Checked() ? name : ExtractFileName(name);
      };
      ui::CenterMousePointer();
      const std::string text =
          alternative.empty()
              ? "File not found :\n\n\"" + shown(target) + "\"\n\n"
              : "File not found :\n\n\"" + shown(target) + "\"\n\n    - or -\n\n\"" +
                    shown(alternative) + "\"";
      ui::ShowMessageBox(text, kSourceHeaderTitle, MB_OK | MB_ICONERROR);
      UpdateDocumentPanels(pc1->ActivePageIndex());
      return;
    }
  }
  // AddDocumentTab frees a page that cannot be read and passes the error on.
  AddDocumentTab(target, false, -1, IsRtfFile(target), IsBinaryFile(target));
  pc1->ActivePage()->SetPageIndex(rule->after ? cur + 1 : cur);
  InsertMruEntry(target);
  SHAddToRecentDocs(SHARD_PATHA, target.c_str());
  UpdateDocumentPanels(pc1->ActivePageIndex());
}

void TForm1::mnuInsertfClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  OpenDialog1.Title = "Insert File";
  OpenDialog1.FileName.clear();
  if (!LastFile.empty()) OpenDialog1.InitialDir = ExtractFilePath(LastFile);
  OpenDialog1.FilterIndex = FilterIndexForFile(editor->FileName, OpenDialog1.Filter, true);
  if (!OpenDialog1.Execute()) return;
  const std::string name = OpenDialog1.Files.empty() ? OpenDialog1.FileName : OpenDialog1.Files[0];
  OnExit remember([&] { LastFile = name; });
  const bool isRtf = IsRtfFile(name);
  if (IsBinaryFile(name) && !isRtf) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "It's possibily an executable or a binary one that cannot be opened for insertion.",
        kInsertTitle, MB_OK | MB_ICONERROR);
    return;
  }
  auto progress = std::make_unique<InsertProgress>();
  std::string text;
  if (isRtf) {
    progress->SetText("Parsing the RTF file...");
    // A hidden editor turns the RTF into its plain text.
    auto hidden = std::make_unique<TmyR>(this);
    hidden->SetVisible(false);
    hidden->PlainText = false;
    {
      EditorFreeze freeze(hidden.get());
      hidden->LoadFromFile(name);
    }
    text = hidden->GetRange(0, hidden->TextLength());
  } else {
    progress->SetText("Reading the file...");
    text = ui::ReadWholeFile(name);
  }
  // The text ends at its first NUL, as the editor takes it.
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  // The same test as a load: a text the process has no room for would bring it down.
  if (!ui::ProcessMemory::CanHold(static_cast<uint64_t>(editor->TextLength()) + text.size()))
    throw ui::NoRoomToLoad(name);
  if (isRtf) progress->SetText("Updating...");
  {
    // Drawn and announced once, when the whole text is in.
    EditorFreeze freeze(editor);
    editor->InsertInPieces(text);
  }
  AfterBulkEdit(editor);
  if (!isRtf) progress->SetText("Updating...");
  const int length = static_cast<int>(text.size());
  const int end = editor->SelStart();
  editor->Select(end - length, end);
  progress->SetText("Finished!");
  Sleep(300);
  progress.reset();
  UpdateCaretPosition();
}

void TForm1::pc1MouseDown(ui::Control*, ui::MouseButton button, unsigned, int x, int y) {
  if (button == ui::MouseButton::Right && pc1->PageCount() > 0) {
    pc1->Popup = TabMenu.get();
    const int index = pc1->IndexOfTabAt(x, y);
    // The tab under the pointer becomes active without the page-change event.
    if (index >= 0) {
      pc1->SetActivePageIndex(index);
      UpdateDocumentPanels(index);
    }
  }
  if (pc1->PageCount() == 0) return;
  CurEditor = ActiveEditor();
  SetWindowTitle(DocumentName(pc1->ActivePageIndex()));
  ApplyReloadButtonRule();
  UpdateSelectionCommands();
  UpdateCaretPosition();
  UpdateCommandStates();
}

void TForm1::TabMenuPopup(Component*) {
  auto item = [this](int index) { return TabMenu->Items()->Items(index); };
  if (pc1->PageCount() == 0) {
    item(3)->SetVisible(false);
    item(8)->SetVisible(false);
    return;
  }
  item(3)->SetVisible(true);
  item(8)->SetVisible(true);
  TmyR* editor = ActiveEditor();
  const Counterpart* rule = editor ? CounterpartOf(editor->FileName) : nullptr;
  item(0)->SetVisible(rule != nullptr);
  if (rule) item(0)->SetCaption(rule->after ? "Open &Header File" : "Open &Source File");
  item(1)->SetVisible(item(0)->Visible());
  item(7)->SetVisible(mnuSaveCopyAs->Visible() && mnuSaveCopyAs->Enabled());
  item(10)->SetVisible(mnuMRF->Visible() && mnuMRF->Enabled());
  item(9)->SetVisible(item(10)->Visible());
  item(12)->SetVisible(mnuDelf->Visible() && mnuDelf->Enabled());
  item(11)->SetVisible(item(12)->Visible());
}

void TForm1::TabMenuClick(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  switch (item->MenuIndex()) {
    case 0: mnpOSHClick(sender); break;
    case 2: mnuCloseClick(sender); break;
    case 3: mnuCloseAllClick(sender); break;
    case 5: mnuSaveClick(sender); break;
    case 6: mnuSaveAsClick(sender); break;
    case 7: mnuSaveCopyAsClick(sender); break;
    case 8: mnuSaveAllClick(sender); break;
    case 10: mnuMRFClick(sender); break;
    case 12: mnuDelfClick(sender); break;
    default: break;
  }
}
