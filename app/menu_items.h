// The items of the main window's menus and the buttons of its main tool bar, by name. The tables
// in menu_tables.cpp create them and fill these fields.
#pragma once
#include "menu.h"
#include "tool_bar.h"

struct TMenuItems {
  // Main menu.
  ui::MenuItem* File1 = nullptr;
  ui::MenuItem* mnuReOpen = nullptr;
  ui::MenuItem* mnuShortPathName = nullptr;
  ui::MenuItem* mnuEdit = nullptr;
  ui::MenuItem* mnuPaste = nullptr;
  ui::MenuItem* mnuPasteNew = nullptr;
  ui::MenuItem* mnuSearch = nullptr;
  ui::MenuItem* mnuView = nullptr;
  ui::MenuItem* Options1 = nullptr;
  ui::MenuItem* mnuFp = nullptr;
  ui::MenuItem* mnuAutoCopyPaste = nullptr;
  ui::MenuItem* mnuAC = nullptr;
  ui::MenuItem* mnuAP = nullptr;
  ui::MenuItem* Html1 = nullptr;
  ui::MenuItem* Help1 = nullptr;

  // Editor popup.
  ui::MenuItem* mnpPaste = nullptr;
  ui::MenuItem* mnpPasteNew = nullptr;

  // Main tool bar.
  ui::ToolButton* btnPasteNew = nullptr;
  ui::ToolButton* btnPaste = nullptr;
};
