// File > Recent Files and Edit > Quick Open: the recent-files submenu, its commands, and the reload
// of the current file.
#include <richedit.h>
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/on_exit.h"
#include "app/documents/paths.h"
#include "app/documents/recent_list.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "ui/file_io.h"
#include "ui/prompts.h"

namespace {

constexpr char kRecentTitle[] = "Recent Files - Quillory";
constexpr char kSaveAndReloadTitle[] = "Save and Reload(MRU) - Quillory";
constexpr char kMruFileTitle[] = "MRU File - Quillory";
constexpr char kQuickOpenTitle[] = "Quick Open - Quillory";
// Opening a recent entry failed; no blank before the colon, unlike kCouldNotOpen.
constexpr char kCouldNotOpenEntry[] = "Could not open the file:\n\n\"%s\"";

// The question asked before a file that looks binary is opened from the recent list.
bool ConfirmBinaryOpen(const std::string& path) {
  // Any answer but Yes gives false, and each caller then returns without opening the file.
  ui::CenterMousePointer();
  return ui::ShowMessageBox("The file : \"" + path +
                                "\" possibily is a binary file which Quillory cannot handle "
                                "properly.\n\nOpen it anyway? (Not recommended)",
                            kMruFileTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void ReportEntryFailure(const std::string& entry) {
  ui::CenterMousePointer();
  ui::ShowMessageBox(FormatMessage(kCouldNotOpenEntry, entry), kRecentTitle, MB_OK | MB_ICONERROR);
}

}  // namespace

// Creates kMaxRecentFiles hidden items, each inserted just before mruSep so they stay side by
// side; mruClick relies on that order to turn an item's position into a list index.
void TForm1::BuildRecentFileItems() {
  const int at = mruSep->MenuIndex();
  for (int i = 0; i < kMaxRecentFiles; ++i) {
    auto item = std::make_unique<ui::MenuItem>();
    item->Name = "mru" + std::to_string(i + 1);
    item->SetVisible(false);
    item->OnClick = [this](Component* sender) { mruClick(sender); };
    mru[static_cast<size_t>(i)] = item.get();
    mnuReOpen->Insert(at + i, std::move(item));
  }
}

void TForm1::MruListChanged() {
  // Without documents Quick Open is there exactly when there is a newest file to open.
  if (pc1->PageCount() > 0) return;
  // Only the first entry is checked: Delete, Insert and Refresh keep the non-empty entries ahead
  // of the empty ones.
  const bool recent = MruList->Count() > 0 && !(*MruList)[0].empty();
  if (btnReload) btnReload->SetEnabled(recent);
  if (mnuReload) mnuReload->SetEnabled(recent);
}

// The separators start hidden and mruSep comes back only when some entry gets an item, so its
// visibility then tells the rest of this method, and File1Click, whether anything is listed.
void TForm1::RebuildRecentFilesMenu() {
  mruSep->SetVisible(false);
  N8->SetVisible(false);
  const bool nameOnly = mnuNameOnly->Checked();
  for (int i = 0; i < kMaxRecentFiles; ++i) {
    ui::MenuItem* item = mru[static_cast<size_t>(i)];
    // An item at or past MruCount, or past the list's end, counts as empty: it is hidden and its
    // old caption dropped.
    const std::string entry = i < MruList->Count() && i < MruCount ? (*MruList)[i] : std::string();
    if (entry.empty()) {
      item->SetVisible(false);
      item->SetCaption("");
      continue;
    }
    // The short form serves the icon and the caption alike; MakeShortPath gives the entry back
    // unchanged when the system has no short name that fits.
    const std::string text = mnuShortPathName->Checked() ? MakeShortPath(entry) : entry;
    item->ImageIndex = TabIconForFile(text);
    mruSep->SetVisible(true);
    item->SetVisible(true);
    if (nameOnly) {
      item->SetCaption(recent_list::Accelerator(i) + ExtractFileName(text));
    } else {
      const std::string caption = recent_list::Accelerator(i) + text;
      item->SetCaption(vokChar2char(caption.c_str(), '\\', '/'));
    }
  }
  const bool listed = mruSep->Visible();
  for (ui::MenuItem* item : {mnuRefreshList, N9, mnuNameOnly, mnuRemoveAll}) item->SetVisible(listed);
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  // mnuRFl is offered only for an active editor whose name has a drive letter, with ':' second,
  // and that names an existing file.
  const bool removable = editor && listed && editor->FileName.size() > 1 &&
                         editor->FileName[1] == ':' && FileExists(editor->FileName);
  mnuRFl->SetVisible(removable);
  N8->SetVisible(mnuRemoveAll->Visible() || mnuRFl->Visible());
  mnuShortPathName->SetVisible(N8->Visible());
  const bool openAll = listed && MruList->Count() > 1;
  sepOpenAll->SetVisible(openAll);
  mnuOpenAll->SetVisible(openAll);
}

// Runs as the File menu opens: the submenu shows when any entry is non-empty, and the list
// commands follow mruSep as the last rebuild left it, since the items are rebuilt only when the
// submenu itself opens.
void TForm1::File1Click(Component*) {
  const bool listed = recent_list::HasEntries(MruList->Items());
  mnuReOpen->SetVisible(listed);
  mnuReOpen->ImageIndex = 40;
  mnuRefreshList->SetVisible(mruSep->Visible());
  for (ui::MenuItem* item : {N9, mnuNameOnly, mnuRemoveAll}) item->SetVisible(mnuRefreshList->Visible());
  const bool openAll = mnuRefreshList->Visible() && MruList->Count() > 1;
  sepOpenAll->SetVisible(openAll);
  mnuOpenAll->SetVisible(openAll);
}

void TForm1::mnuReOpenClick(Component*) { RebuildRecentFilesMenu(); }

// Reloads the editor's own file and returns whether that worked; the caret, and with keepScroll
// the top line, are put back by offset and line number, not by content.
bool TForm1::ReloadDocument(TmyR* editor, bool keepScroll) {
  const int caret = editor->SelStart();
  const int firstLine = editor->FirstVisibleLine();
  bool loaded = false;
  {
    ui::CursorRestorer cursor;
    TheScreen().SetCursor(BusyCursor);
    // Change events are off and drawing is frozen for the load, so the new text is neither drawn
    // nor reported piece by piece; both are restored after the try block.
    const DWORD mask = editor->SetEventMask(0);
    editor->Invalidate(false);
    editor->SetRedraw(false);
    try {
      editor->LoadFromFile(editor->FileName);
      loaded = true;
    } catch (const ui::Abort&) {
      throw;
    } catch (...) {
      // The text stays as it was; the failure is reported below, once the editor draws again.
    }
    editor->SetRedraw(true);
    editor->Invalidate(true);
    editor->SetEventMask(mask);
  }
  // On failure nothing is moved: LoadFromFile has kept the old text or, when the text was lost,
  // dropped the file name and marked the page modified.
  if (!loaded) return false;
  editor->Select(caret, caret);
  if (keepScroll) editor->ScrollToLine(firstLine);
  return true;
}

void TForm1::mruClick(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  const int idx = item->MenuIndex() - mru[0]->MenuIndex();
  // A stale item past the list's end does nothing.
  if (idx < 0 || idx >= MruList->Count()) return;
  const std::string entry = (*MruList)[idx];
  DeletePreviewPage();
  // A missing file is reported and its entry removed; the separators are hidden until the next
  // rebuild shows them as needed.
  if (!FileExists(entry)) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(FormatMessage(kCouldNotOpen, entry), kRecentTitle, MB_OK | MB_ICONERROR);
    DeleteMruEntry(idx);
    mruSep->SetVisible(false);
    N8->SetVisible(false);
    return;
  }
  // A page made active for the reload question stays active after a Cancel or an RTF warning
  // answered No: the Save button follows it on every way out.
  OnExit saveButton([this] {
    CurEditor = ActiveEditor();
    UpdateSaveButton();
  });
  // A lone page with no file and no text takes the file itself instead of a new tab being opened.
  TmyR* only = pc1->PageCount() == 1 ? EditorOfPage(0) : nullptr;
  if (only && only->FileName.empty() && only->Lines().Count() == 0) {
    const bool isBinary = IsBinaryFile(entry);
    if (isBinary && !IsRtfFile(entry) && !ConfirmBinaryOpen(entry)) return;
    try {
      OpenInBlankTab(entry);
      only->IsBinary = isBinary;
    } catch (const ui::Abort&) {
      throw;
    } catch (...) {
      // The blank page stays blank; the entry goes, as when a new page fails.
      ReportEntryFailure(entry);
      DeleteMruEntry(idx);
    }
    UpdateCommandStates();
  } else {
    // Otherwise every page holding this file is made active in turn; the names are compared
    // exactly here, letter case counting, unlike the list's own Find.
    std::vector<TmyR*> toReload;
    bool held = false;
    for (int i = 0; i < pc1->PageCount(); ++i) {
      TmyR* editor = EditorOfPage(i);
      if (!editor || editor->FileName != entry) continue;
      held = true;
      pc1->SetActivePageIndex(i);
      SetWindowTitle(entry);
      // Unmodified pages are only queued and reloaded after the loop, so a Cancel on a later page
      // leaves them untouched.
      if (!editor->Modified()) {
        toReload.push_back(editor);
        continue;
      }
      ui::CenterMousePointer();
      const int answer = ui::ShowMessageBox("Save changes before reloading it ?", kRecentTitle,
                                            MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
      if (answer == IDCANCEL) throw ui::Abort();
      // No reloads at once, throwing the edits away, and the page is not queued.
      if (answer == IDNO) {
        if (!ReloadDocument(editor, false)) ReportEntryFailure(entry);
        continue;
      }
      // A binary page is not written; it is then queued and reloaded like a saved one.
      if (editor->IsBinary) {
        RefuseBinarySave(editor, "Save - Quillory", true);
      } else {
        // The backup copies the file as it is on disk before the save overwrites it; a failed copy
        // is reported but does not stop the save.
        if (OptionFlags.BackupBeforeSave) {
          const std::string backup = BackupFileName(editor->FileName, BackupExt);
          ui::CenterMousePointer();
          if (ui::CopyOnto(editor->FileName, backup))
            ui::ShowMessageBox(
                FormatMessage("A backup has been created as :\n\n\"%s\".", backup),
                kSaveAndReloadTitle, MB_OK | MB_ICONINFORMATION);
          else
            ui::ShowMessageBox("Failed creating a backup copy.", kSaveAndReloadTitle,
                               MB_OK | MB_ICONERROR);
        }
        // A No to the RTF warning ends the command with nothing saved or reloaded, the queued
        // pages included.
        if (!ConfirmRtfSave(editor, kMruFileTitle)) return;
        TrimBeforeSave(editor);
        try {
          editor->Save();
        } catch (const ui::Error& error) {
          // The edits are not on disk: no reload may discard them.
          App().ShowException(error);
          return;
        }
        if (btnSave) btnSave->SetEnabled(false);
      }
      toReload.push_back(editor);
    }
    // A file held by no page opens in a new tab, and only then moves to the top of the list and
    // into the shell's recent documents.
    if (!held) {
      const bool isBinary = IsBinaryFile(entry);
      const bool isRtf = IsRtfFile(entry);
      if (isBinary && !isRtf && !ConfirmBinaryOpen(entry)) return;
      try {
        AddDocumentTab(entry, false, -1, isRtf, isBinary);
        UpdateDocumentPanels(pc1->ActivePageIndex());
        recent_list::MoveToTop(MruList->Items(), idx);
        MruListChanged();
        SHAddToRecentDocs(SHARD_PATHA, entry.c_str());
      } catch (const ui::Abort&) {
        throw;
      } catch (...) {
        ReportEntryFailure(entry);
        DeleteMruEntry(idx);
      }
    } else if (!toReload.empty()) {
      bool reloaded = true;
      // The call stands before && so every queued page is reloaded even after one fails; one
      // message covers all the failures.
      for (TmyR* editor : toReload) reloaded = ReloadDocument(editor, false) && reloaded;
      if (!reloaded) ReportEntryFailure(entry);
      recent_list::MoveToTop(MruList->Items(), idx);
      MruListChanged();
      SHAddToRecentDocs(SHARD_PATHA, entry.c_str());
    }
  }
  CurEditor = ActiveEditor();
  if (CurEditor) UpdateDocumentPanels(pc1->ActivePageIndex());
}

// Entries whose files are gone are emptied and the rest closed up; the hidden separators come back
// at the next rebuild as needed.
void TForm1::mnuRefreshListClick(Component*) {
  recent_list::Refresh(MruList->Items(), [](const std::string& entry) { return FileExists(entry); });
  MruListChanged();
  mruSep->SetVisible(false);
  N8->SetVisible(false);
}

void TForm1::mnuNameOnlyClick(Component*) { mnuNameOnly->SetChecked(!mnuNameOnly->Checked()); }

void TForm1::mnuRFlClick(Component*) {
  TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
  if (!editor) return;
  const int index = FindMruEntry(editor->FileName);
  if (index >= 0) DeleteMruEntry(index);
}

void TForm1::mnuRemoveAllClick(Component*) {
  for (std::string& entry : MruList->Items()) entry.clear();
  MruListChanged();
  mruSep->SetVisible(false);
  N8->SetVisible(false);
}

void TForm1::mnuOpenAllClick(Component*) {
  // A copy: opening a file into the blank start page puts it first in the list.
  const std::vector<std::string> entries = MruList->Items();
  for (const std::string& entry : entries) {
    if (entry.empty()) continue;
    try {
      OpenFile(entry, false);
    } catch (...) {
      // One entry that cannot be opened does not stop the others.
    }
  }
}

// In reload mode this reloads the active file and keeps its scroll position; otherwise it opens
// the newest entry, offering the next one in turn while entries point at missing files.
void TForm1::mnuReloadClick(Component*) {
  if (InReloadMode()) {
    TmyR* editor = pc1->PageCount() > 0 ? ActiveEditor() : nullptr;
    if (editor && !editor->FileName.empty()) {
      QuerySaveCurrent();
      CurEditor = editor;
      if (!ReloadDocument(editor, true)) {
        ui::CenterMousePointer();
        ui::ShowMessageBox(FormatMessage(kCouldNotOpen, editor->FileName), kQuickOpenTitle,
                           MB_OK | MB_ICONERROR);
      }
      UpdateCommandStates();
    }
  } else {
    // Example: with A newest but missing and B next, a Yes deletes A's entry and the loop reads
    // the first entry again; a No, or a missing entry with none after it, deletes it and stops.
    for (bool again = true; again;) {
      again = false;
      if (MruList->Count() == 0 || (*MruList)[0].empty()) break;
      const std::string newest = (*MruList)[0];
      if (FileExists(newest)) {
        OpenDialog1.FileName = newest;
        OpenFile(newest, true);
        break;
      }
      ui::CenterMousePointer();
      if (MruList->Count() > 1 && !(*MruList)[1].empty()) {
        const std::string next = (*MruList)[1];
        again = ui::ShowMessageBox("Could not open the file :\n\n\"" + newest +
                                       "\"\n\nThe next one in order is\n\n\"" + next +
                                       "\".\n\nOpen it instead?",
                                   kQuickOpenTitle, MB_YESNO) == IDYES;
      } else {
        ui::ShowMessageBox("Could not open the file :\n\n\"" + newest + "\"\n", kQuickOpenTitle,
                           MB_OK | MB_ICONERROR);
      }
      DeleteMruEntry(0);
    }
  }
  if (pc1->PageCount() > 0) {
    UpdateSelectionCommands();
    UpdateDocumentPanels(pc1->ActivePageIndex());
  } else {
    UpdateDocumentPanels(-1);
  }
}

// The hint is rebuilt on each mouse move over the button, so it names the action and the newest
// file as they stand at that moment.
void TForm1::btnReloadMouseMove(Component*) {
  if (!btnReload) return;
  if (InReloadMode()) {
    btnReload->Hint = "(Reload (F4)|Reload current file";
  } else if (MruList->Count() == 0 || (*MruList)[0].empty()) {
    btnReload->Hint = "Quick Open (F4) - [Unavailable]|Recent file list is empty";
  } else {
    const std::string& newest = (*MruList)[0];
    const std::string shown =
        mnuFp->Checked() ? std::string(vokChar2char(newest.c_str(), '\\', '/'))
                         : ExtractFileName(newest);
    btnReload->Hint = "Quick Open (F4) - [" + shown + "]|Open the most recently accessed file";
  }
}
