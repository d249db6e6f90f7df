/*
 * Builds the main window and routes its window messages. The constructor makes the image lists,
 * components and menus, binds the form's events to its handlers, joins the clipboard viewer chain
 * and sets up the file dialogs. The destructor adds the recent documents still waiting and leaves
 * that chain. WndProc takes the search dialogs' requests, minimize and restore, dropped files and
 * clipboard chain notices; everything else goes to the base form.
 */
#include "app/window/main_window.h"

#include <shellapi.h>
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/file_filters.h"
#include "app/documents/myr.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Name = "Form1";
  // Tab is the editor's; the main window's keys are its menus' shortcuts.
  DialogKeys = false;
  BuildImageLists();
  BuildComponents();
  BuildMenus();
  BindSearchButtons();
  OnCreate = [this](Component* sender) { FormCreate(sender); };
  OnShow = [this](Component* sender) { FormShow(sender); };
  OnCloseQuery = [this](Component* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  OnClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
  OnResize = [this](Component* sender) { FormResize(sender); };
  KeyPreview = true;
  OnKeyDown = [this](Component* sender, WORD& key, unsigned shift) {
    FormKeyDown(sender, key, shift);
  };
  HtmlBar->OnDblClick = [this](Component* sender) { mnuHBtmClick(sender); };
  OnMouseDown = [this](ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y) {
    FormMouseDown(sender, button, shift, x, y);
  };

  OptionFlags.WrapNewDocuments = 1;
  DriveFreeSpace = DiskFreeSpaceOfDrive;
  TheScreen().SetCursors(BusyCursor, LoadCursorA(GetModuleHandleA(nullptr), "CRLOAD"));
  // SetClipboardViewer returns the next window of the chain, or nullptr when this window is the
  // only viewer; WMChangeCBChain keeps it current and the destructor hands it back through
  // ChangeClipboardChain.
  NextClipboardViewer = SetClipboardViewer(Handle());
  OpenDialog1.Filter = kBuiltInOpenFilter;
  SaveDialog1.Filter = kBuiltInSaveFilter;
  OpenDialog1.Options = ui::ofHideReadOnly | ui::ofAllowMultiSelect | ui::ofEnableSizing;
  SaveDialog1.Options = ui::ofOverwritePrompt | ui::ofHideReadOnly | ui::ofEnableSizing;
}

TForm1::~TForm1() {
  AddWaitingRecentDocuments();
  App().OnHint = nullptr;
  ChangeClipboardChain(Handle(), NextClipboardViewer);
  if (Form1 == this) Form1 = nullptr;
}

std::string TForm1::ProgramFolder() const { return ExtractFilePath(App().ExeName()); }

LRESULT TForm1::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  // The search dialogs' message number is registered at run time, so it cannot be a case label and
  // is tested before the switch.
  if (message == ui::FindReplaceDialog::MessageId()) {
    FindReplaceMessage(reinterpret_cast<const FINDREPLACEA*>(lparam));
    return 0;
  }
  switch (message) {
    case WM_SYSCOMMAND: {
      LRESULT result = 0;
      WMSysCommand(static_cast<UINT>(wparam), result);
      break;
    }
    case WM_DROPFILES:
      WMDropFiles(reinterpret_cast<HDROP>(wparam));
      return 0;
    case WM_DRAWCLIPBOARD:
      WMDrawClipboard();
      return 0;
    case WM_CHANGECBCHAIN:
      WMChangeCBChain(reinterpret_cast<HWND>(wparam), reinterpret_cast<HWND>(lparam));
      return 0;
  }
  return ui::Form::WndProc(message, wparam, lparam);
}

void TForm1::WMSysCommand(UINT code, LRESULT& result) {
  // The low four bits of a system command's code are used by the system, so they are masked off
  // before comparing; both cases still reach the base window procedure after the break.
  switch (code & 0xFFF0) {
    case SC_MINIMIZE:
      result = 0;
      App().Minimize();
      break;
    case SC_RESTORE:
      result = 0;
      App().Restore();
      SetForegroundWindow(Handle());
      break;
  }
}

void TForm1::WMDropFiles(HDROP drop) {
  DeletePreviewPage();
  // Index 0xFFFFFFFF asks for the number of dropped files instead of a name.
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    char path[MAX_PATH + 1] = {};
    DragQueryFileA(drop, i, path, sizeof(path));
    try {
      OpenDialog1.FileName = path;
      OpenFile(path, true);
      SHAddToRecentDocs(SHARD_PATHA, path);
    } catch (...) {
      // One file that fails to open does not stop the others.
    }
  }
  // DragFinish frees the drop's memory, so it comes after every name has been read.
  DragFinish(drop);
}

void TForm1::WMChangeCBChain(HWND leaving, HWND next) {
  // When the window leaving the chain is this window's successor, that window's own successor
  // takes its place; otherwise the notice is passed on down the chain.
  if (leaving == NextClipboardViewer) NextClipboardViewer = next;
  else if (NextClipboardViewer)
    SendMessageA(NextClipboardViewer, WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(leaving),
                 reinterpret_cast<LPARAM>(next));
}

TForm1* CreateMainWindow() {
  // Form1 is assigned before SetMainForm and DoCreate, so code they run can reach the window
  // through the global.
  Form1 = new TForm1();
  App().SetMainForm(Form1);
  Form1->DoCreate();
  return Form1;
}
