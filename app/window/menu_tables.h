// The tables that describe the main window's menus and main tool bar: one row per item, from which
// the items, their command ids and their shortcuts are made.
#pragma once
#include <cstddef>

#include "app/window/main_window.h"

enum MenuFlags : unsigned { kChecked = 1, kHidden = 2, kRadio = 4, kDisabled = 8 };

// One menu item; `level` nests it under the nearest row above with a smaller level.
struct MenuRow {
  int level;
  ui::MenuItem* TMenuItems::*field;
  const char* name;
  const char* caption;
  ui::ShortCut shortcut;
  const char* hint;
  TForm1::Handler onClick;
  unsigned flags;
  int group;
  int image = -1;  // the item's picture in its menu's image list
};

// One button of the main tool bar.
struct ToolButtonRow {
  ui::ToolButton* TMenuItems::*field;
  const char* name;
  int imageIndex;
  const char* hint;
  ui::ToolButtonStyle style;
  TForm1::Handler onClick;
  unsigned flags;
};

struct MenuTable {
  const MenuRow* rows;
  size_t count;
};

MenuTable MainMenuRows();
MenuTable EditorPopupRows();
MenuTable ClipBoxPopupRows();
MenuTable FoldersPopupRows();

// Makes the items of a menu from its table, binding their handlers and fields.
void BuildMenu(TForm1& form, ui::Menu& menu, MenuTable table);
const ToolButtonRow* MainToolBarRows(size_t& count);
