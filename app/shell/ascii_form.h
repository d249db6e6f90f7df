// The ASCII table: every character code with its decimal and hexadecimal value, name and
// control-key notation; the chosen cell goes into the current document.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/string_grid.h"

class TfrmAscii : public ui::Form {
 public:
  TfrmAscii();

  ui::ComboBox* cbFonts = nullptr;
  ui::ComboBox* cbFSize = nullptr;
  ui::StringGrid* sg1 = nullptr;
  ui::Button* btnInsert = nullptr;
  ui::Button* btnClose = nullptr;

  void FormShow(Component* sender);
  void cbFontsClick(Component* sender);
  void cbFSizeChange(Component* sender);
  void btnInsertClick(Component* sender);
  void sg1DblClick(Component* sender);
  void sg1KeyDown(Component* sender, WORD& key, unsigned shift);

  // The names of the screen's fonts; tests put a list of their own here.
  static std::function<std::vector<std::string>()> ScreenFonts;

 private:
  int previous_font_ = -1;  // the font box's entry before the user's choice
};

// The grid's font for the run of the program.
extern std::string AsciiFontName;
extern int AsciiFontSize;
