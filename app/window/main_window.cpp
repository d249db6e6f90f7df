#include "app/window/main_window.h"

#include <shellapi.h>
#include <shlobj.h>

#include "app/documents/file_checks.h"
#include "app/documents/file_filters.h"
#include "app/documents/myr.h"
#include "app/window/images.h"
#include "app/window/menu_tables.h"

TForm1* Form1 = nullptr;

void BuildMenu(TForm1& form, ui::Menu& menu, MenuTable table) {
  std::vector<ui::MenuItem*> parents{&menu};
  for (size_t i = 0; i < table.count; ++i) {
    const MenuRow& row = table.rows[i];
    parents.resize(static_cast<size_t>(row.level) + 1);
    auto item = std::make_unique<ui::MenuItem>();
    item->Name = row.name;
    item->SetCaption(row.caption);
    item->SetShortCut(row.shortcut);
    item->Hint = row.hint;
    item->SetRadioItem(row.flags & kRadio);
    item->SetGroupIndex(row.group);
    item->SetChecked(row.flags & kChecked);
    item->SetVisible(!(row.flags & kHidden));
    item->SetEnabled(!(row.flags & kDisabled));
    item->ImageIndex = row.image;
    if (row.onClick) {
      const TForm1::Handler handler = row.onClick;
      item->OnClick = [&form, handler](Component* sender) { (form.*handler)(sender); };
    }
    ui::MenuItem* added = parents.back()->Add(std::move(item));
    if (row.field) form.*(row.field) = added;
    parents.push_back(added);
  }
}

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

void TForm1::BuildImageLists() {
  imlMain = std::make_unique<ui::ImageList>(16, 16);
  FillMainImages(*imlMain);
  imlHtml = std::make_unique<ui::ImageList>(16, 16);
  FillHtmlImages(*imlHtml);
  imlClr = std::make_unique<ui::ImageList>(16, 16);
  FillColorImages(*imlClr);
}

void TForm1::BuildComponents() {
  SetCaption("Quillory");
  Hint = "|Ready - Press [F1] for help";
  SetBounds(52, 100, 640, 380);
  SetClientSize(632, 316);

  ToolBar1 = Add<ui::ToolBar>();
  ToolBar1->Name = "ToolBar1";
  ToolBar1->SetImages(imlMain.get());
  BuildToolBar();

  HtmlBar = Add<ui::ToolBar>();
  HtmlBar->Name = "HtmlBar";
  HtmlBar->SetImages(imlHtml.get());
  BuildHtmlBar();
  HtmlBar->SetVisible(false);

  StatusBar1 = Add<ui::StatusBar>();
  StatusBar1->Name = "StatusBar1";
  constexpr auto centred = ui::StatusBar::Alignment::Center, left = ui::StatusBar::Alignment::Left;
  StatusBar1->SetPanels({{"", 20, true, centred, false},
                         {"", 250, false, left},
                         {"", 70, false, centred},
                         {"", 56, false, centred},
                         {"", 32, false, centred},
                         {"", 35, false, centred},
                         {"", 32, false, centred},
                         {"TXT", 30, false, centred},
                         {"File Size", 80, false, centred},
                         {"", 35, false, left, false}});
  StatusBar1->OnResize = [this](Component* sender) { StatusBar1Resize(sender); };
  StatusBar1->OnDrawPanel = [this](ui::StatusBar*, int panel, const RECT& rect, HDC dc) {
    if (panel == 0) imlMain->Draw(dc, rect.left, rect.top, ImeIndicator);
  };

  pc0 = Add<ui::PageControl>();
  pc0->Name = "pc0";
  pc0->SetBounds(0, 0, 153, 100);
  pc0->SetAlign(ui::Align::Left);
  tsClips = pc0->NewPage();
  tsClips->Name = "tsClips";
  tsClips->SetCaption("Clips");
  tsFolders = pc0->NewPage();
  tsFolders->Name = "tsFolders";
  tsFolders->SetCaption("Folders");
  pc0->SetActivePageIndex(0);
  pc0->SetVisible(false);
  BuildClipBox();
  BuildFolders();

  lll = Add<ui::Label>();
  lll->Name = "lll";
  ui::Font editorFont;
  editorFont.Name = "Fixedsys";
  editorFont.Size = 10;
  lll->SetFont(editorFont);

  pc1 = Add<ui::PageControl>();
  pc1->Name = "pc1";
  pc1->SetImages(imlMain.get());
  pc1->SetAlign(ui::Align::Client);
  ui::Font pageFont = pc1->GetFont();
  pageFont.Color = ui::clWindow;  // the editor background colour lives here
  pc1->SetFont(pageFont);
  pc1->OnChange = [this](Component* sender) { pc1Change(sender); };
  pc1->SetVisible(false);
  // The label shows only in the empty work area: the document pages cover it.
  SetWindowPos(lll->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::BuildToolBar() {
  size_t count = 0;
  const ToolButtonRow* rows = MainToolBarRows(count);
  for (size_t i = 0; i < count; ++i) {
    const ToolButtonRow& row = rows[i];
    ui::ToolButton* button = ToolBar1->AddButton(row.name, row.imageIndex, row.hint, row.style);
    if (row.onClick) {
      const Handler handler = row.onClick;
      button->OnClick = [this, handler](Component* sender) { (this->*handler)(sender); };
    }
    button->SetEnabled(!(row.flags & kDisabled));
    button->SetVisible(!(row.flags & kHidden));
    if (row.field) this->*(row.field) = button;
  }
}

void TForm1::BuildMenus() {
  MainMenu1 = std::make_unique<ui::MainMenu>();
  MainMenu1->Name = "MainMenu1";
  MainMenu1->SetImages(imlMain.get());
  BuildMenu(*this, *MainMenu1, MainMenuRows());
  SetMenu(MainMenu1.get());
  mnpMain = std::make_unique<ui::PopupMenu>();
  mnpMain->Name = "mnpMain";
  mnpMain->Owner = Handle();
  mnpMain->SetImages(imlMain.get());
  BuildMenu(*this, *mnpMain, EditorPopupRows());
  pc1->Popup = mnpMain.get();
  mnpMain->OnPopup = [this](Component* sender) { mnpMainPopup(sender); };
  // Filled at once too, so that their shortcuts work before the popup has ever opened.
  FillPopupDeleteItems();
  // The Open button's arrow shows the Recent Files submenu.
  btnOpen->DropdownMenu = mnuReOpen;
  BuildColorMenu();
  BuildRecentFileItems();
  btnReload->OnMouseMove = [this](Component* sender) { btnReloadMouseMove(sender); };
}

std::string TForm1::ProgramFolder() const { return ExtractFilePath(App().ExeName()); }

LRESULT TForm1::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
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
  DragFinish(drop);
}

void TForm1::WMChangeCBChain(HWND leaving, HWND next) {
  if (leaving == NextClipboardViewer) NextClipboardViewer = next;
  else if (NextClipboardViewer)
    SendMessageA(NextClipboardViewer, WM_CHANGECBCHAIN, reinterpret_cast<WPARAM>(leaving),
                 reinterpret_cast<LPARAM>(next));
}

TForm1* CreateMainWindow() {
  Form1 = new TForm1();
  App().SetMainForm(Form1);
  Form1->DoCreate();
  return Form1;
}
