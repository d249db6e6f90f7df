// The menus that the main window makes while it starts: its own right-click menu, the HTML bar's
// drop-down menus and the document tab menu.
#include "app/window/main_window.h"

namespace {

// Makes an empty popup menu with the given name and owner window; the caller gets sole ownership
// of it.
std::unique_ptr<ui::PopupMenu> MakePopup(const char* name, HWND owner) {
  auto menu = std::make_unique<ui::PopupMenu>();
  menu->Name = name;
  menu->Owner = owner;
  return menu;
}

}  // namespace

// FormMenu's single item copies the caption and check of mnpHideMenu only once, here; afterwards
// TtoggleChecks keeps mnpHideMenu and mnpHideMenu2 checked alike.
void TForm1::BuildRunTimeMenus() {
  FormMenu = MakePopup("FormMenu", Handle());
  mnpHideMenu2 = FormMenu->Add("mnpHideMenu2", mnpHideMenu->Caption());
  mnpHideMenu2->SetChecked(mnpHideMenu->Checked());
  mnpHideMenu2->OnClick = [this](Component* sender) { TtoggleChecks(sender); };

  // The HTML bar's drop-downs.
  struct DropDown {
    std::unique_ptr<ui::PopupMenu> TForm1::*menu;
    const char* name;
    const char* button;
  };
  static constexpr DropDown kDropDowns[] = {
      {&TForm1::HeadingsMenu, "HeadingsMenu", "btnHeadings"},
      {&TForm1::FontPlusMenu, "FontPlusMenu", "btnFntattr"},
      {&TForm1::CharsMenu, "CharsMenu", "btnSchars"},
      {&TForm1::ListsMenu, "ListsMenu", "btnLists"},
      {&TForm1::FormElementsMenu, "FormElementsMenu", "btnFormele"},
  };
  // Each drop-down is stored in its member even when its button is not found on the HTML bar; only
  // a found button gets the menu as its arrow menu.
  for (const DropDown& dropDown : kDropDowns) {
    this->*dropDown.menu = MakePopup(dropDown.name, Handle());
    if (ui::ToolButton* button = HtmlBar->FindButton(dropDown.button))
      button->DropdownMenu = (this->*dropDown.menu).get();
  }
  // CharsMenu gets its image list before FillHtmlMenus adds its items.
  CharsMenu->SetImages(imlHtml.get());
  FillHtmlMenus();

  TabMenu = MakePopup("TabMenu", Handle());
  // Separators included, every item gets TabMenuClick, which receives the clicked item as sender.
  static constexpr const char* kTabItems[] = {
      "", "-", "&Close", "Close All (&F)", "-", "&Save", "Save &As...", "Save Cop&y As...",
      "Save Al&l", "-", "&Move / Rename...", "-", "&Delete File..."};
  for (const char* caption : kTabItems)
    TabMenu->Add("", caption)->OnClick = [this](Component* s) { TabMenuClick(s); };
  // Item 0 is the caption-less first entry, and it takes the Ctrl+F6 shortcut.
  TabMenu->Items()->Items(0)->SetShortCut(ui::scCtrl | VK_F6);
  TabMenu->OnPopup = [this](Component* s) { TabMenuPopup(s); };
  pc1->OnMouseDown = [this](ui::Control* s, ui::MouseButton b, unsigned shift, int x, int y) {
    pc1MouseDown(s, b, shift, x, y);
  };
}

// On a right click, both bars lose their popups and the window takes FormMenu; any other button
// clears the window's popup.
void TForm1::FormMouseDown(ui::Control*, ui::MouseButton button, unsigned, int, int) {
  if (button == ui::MouseButton::Right) {
    ToolBar1->Popup = nullptr;
    HtmlBar->Popup = nullptr;
    Popup = FormMenu.get();
  } else {
    Popup = nullptr;
  }
}
