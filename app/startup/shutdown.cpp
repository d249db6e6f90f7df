// Closing the main window: the open documents are recorded for the next start, each modified one
// is offered for saving, then the settings are written.
#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {
// Writes of this kind at exit must not stop the exit: their failures are ignored.
template <class Write>
void IgnoringFailure(Write write) {
  try {
    write();
  } catch (const ui::Error&) {
  }
}
}  // namespace

void TForm1::mnuExitClick(Component*) { Close(); }

void TForm1::FormCloseQuery(Component*, bool& canClose) {
  if (!IniFile) IniFile = std::make_unique<ui::IniFile>(SettingsPath(false));
  ui::IniFile& ini = *IniFile;
  TmyR* wasActive = nullptr;
  if (pc1->PageCount() > 0) {
    wasActive = CurEditor = ActiveEditor();
    if (!CurEditor->FileName.empty()) {
      IgnoringFailure([&] {
        ini.WriteString("SETTINGS", "LstFile", CurEditor->FileName);
        ini.WriteInteger("SETTINGS", "CaretPos", CurEditor->SelStart());
      });
    }
  }
  int entries = 0;
  int activeEntry = 0;
  for (int i = 0; i < pc1->PageCount();) {
    pc1->SetActivePageIndex(i);
    TmyR* editor = CurEditor = ActiveEditor();
    ui::TabSheet* page = pc1->ActivePage();
    const bool untitled = editor->FileName.empty();
    const std::string name = DocumentName(i);
    SetWindowTitle(name);
    if (!untitled) {
      const std::string key = std::to_string(entries);
      IgnoringFailure([&] {
        ini.WriteString("OPENED MRUs", key, editor->FileName);
        ini.WriteInteger("OPENED MRUs", key + "SStart", editor->SelStart());
      });
      if (editor == wasActive) activeEntry = entries;
      ++entries;
    }
    if (editor->Modified()) {
      const int answer = ui::ShowMessageBox(
          "Save changes to \"" + name + "\"?",
          "Exit - Quillory", MB_YESNOCANCEL | MB_DEFBUTTON1);
      if (answer == IDCANCEL) {
        // The questions made this page active and may have closed others: the commands and the
        // panels follow what is left.
        canClose = false;
        CurEditor = ActiveEditor();
        UpdateCommandStates();
        UpdateDocumentPanels(pc1->ActivePageIndex());
        return;
      }
      if (answer == IDNO) {
        pc1->DeletePage(page);
        canClose = true;
        continue;
      }
      if (untitled) {
        SaveDialog1.FileName = page->Caption();
        SaveDialog1.Title = "Save As";
        // A cancelled dialog asks about the same document again.
        if (!SaveDialog1.Execute()) continue;
        TrimBeforeSave(editor);
        editor->SaveAs(SaveDialog1.FileName);
      } else if (editor->IsBinary) {
        RefuseBinarySave(editor, "Save - Quillory", false);
      } else {
        MakeBackup(editor, "Close - Quillory", "Failed creating a backup copy of the file.",
                   false);
        TrimBeforeSave(editor);
        editor->Save();
      }
    }
    ++i;
  }
  IgnoringFailure([&] {
    ini.WriteInteger("OPENED MRUs", "ActiveIdx", activeEntry);
    ini.WriteInteger("OPENED MRUs", "Files", entries);
  });
  pc1->SetVisible(pc1->PageCount() > 0);
}

void TForm1::FormClose(Component*, ui::CloseAction&) {
  if (mnuSaveSettingsonExit->Checked()) {
    // Save Settings Now frees the settings object on every way out. A settings file that refuses
    // the write is reported once; the program still closes.
    try {
      mnuSaveSettingsNowClick(this);
    } catch (const ui::Error& error) {
      App().ShowException(error);
    }
  }
  // Nothing may point at the menus once they are gone.
  Popup = nullptr;
  for (int i = 0; i < HtmlBar->ButtonCount(); ++i) HtmlBar->Buttons(i)->DropdownMenu = nullptr;
  mnpHideMenu2 = nullptr;
  for (auto* menu : {&CharsMenu, &HeadingsMenu, &FontPlusMenu, &ListsMenu, &FormElementsMenu,
                     &TabMenu, &FormMenu})
    menu->reset();
  const std::string programPreview = ProgramFolder() + PreviewTempFile;
  if (FileExists(programPreview)) DeleteFileA(programPreview.c_str());
  while (pc1->PageCount() > 0) {
    CurEditor = EditorOfPage(0);
    const std::string preview = ExtractFilePath(CurEditor->FileName) + PreviewTempFile;
    if (FileExists(preview)) DeleteFileA(preview.c_str());
    pc1->DeletePage(pc1->Pages(0));
  }
  CurEditor = nullptr;
  // Only a changed list is written: the file may have been edited as a document meanwhile.
  if (ClipList->Modified()) SaveClipFile(ClipList);
  // A failed write leaves the old file whole; the exit goes on.
  HtmlBarClips->SaveToFile(ProgramFolder() + HtmlBarClipFile, "HTML Bar Clips");
}
