// The HTML bar's buttons, left to right: the one description from which the bar
// is built and which the configuration dialog's strip of HTML bar buttons
// follows.
#pragma once
#include <cstddef>

#include "app/window/main_window.h"

struct HtmlBarButtonRow {
  ui::ToolButton* TMenuItems::*field;  // nullptr for the separators
  const char* name;
  int tag;  // the index of the button's string in the HTML bar table; -1: it has
            // none
  const char* caption;
  int imageIndex;  // in imlHtml; -1 for the separators
  ui::ToolButtonStyle style;
  const char* hint;
  // The left click: a handler, or else the command of a menu item.
  TForm1::Handler onClick;
  ui::MenuItem* TMenuItems::*command;
  // Every mouse button pressed on the button.
  TForm1::MouseHandler onMouseDown;
};

const HtmlBarButtonRow* HtmlBarButtonRows(size_t& count);
