// The main window's parts: its image lists, tool bar, status bar, side and document pages, and
// its menus made from the menu tables.
#include "app/window/images.h"
#include "app/window/main_window.h"
#include "app/window/menu_tables.h"

// Keeps one parent per level: parents[0] is the menu, and parents[n] is the last item added at
// level n-1. With levels 0, 1, 1, 0, row A goes under the menu, so parents is [menu, A]. B goes
// under A, giving [menu, A, B]. C cuts the list back to [menu, A] and goes under A, and D cuts it
// to [menu] and goes under the menu. Each row's level must be at most one more than the level of
// the row above it.
void BuildMenu(TForm1& form, ui::Menu& menu, MenuTable table) {
  std::vector<ui::MenuItem*> parents{&menu};
  for (size_t i = 0; i < table.count; ++i) {
    const MenuRow& row = table.rows[i];
    // Drops the entries deeper than this row, so that back() is the parent at row.level.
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
      // The item keeps a reference to the form, so the form must outlive its menu items.
      item->OnClick = [&form, handler](Component* sender) { (form.*handler)(sender); };
    }
    // The parent takes ownership of the item. The raw pointer it returns is kept in the form's
    // field and becomes the parent for deeper rows.
    ui::MenuItem* added = parents.back()->Add(std::move(item));
    if (row.field) form.*(row.field) = added;
    parents.push_back(added);
  }
}

// Must run before BuildComponents and BuildMenus, which hand these lists to the bars, the document
// tabs and the menus.
void TForm1::BuildImageLists() {
  imlMain = std::make_unique<ui::ImageList>(16, 16);
  FillMainImages(*imlMain);
  imlHtml = std::make_unique<ui::ImageList>(16, 16);
  FillHtmlImages(*imlHtml);
  imlClr = std::make_unique<ui::ImageList>(16, 16);
  FillColorImages(*imlClr);
}

// Builds the parts in order, so the bars exist before the status bar and side pages. The side
// pages, the HTML bar and the document pages start hidden.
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
  // Panel 0 shows no text. OnDrawPanel paints it with the imlMain image at index ImeIndicator.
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

  // The label is added before pc1 and then sent to the bottom of the z-order. Visible document
  // pages therefore hide it.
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

// Each row's field receives its button, and BuildMenus then uses btnOpen and btnReload. This must
// therefore run first, and the table must hold rows for both buttons.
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

// Building the main menu's rows fills mnuReOpen and the other menu fields, so the dropdown
// assignment below must come after BuildMenu. pc1 must already exist before mnpMain is set as its
// popup.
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

