// The system's font dialog, shown through the prompt seam.
#pragma once
#include <windows.h>

#include "ui/component.h"
#include "ui/control.h"

namespace ui {

enum FontDialogOption : unsigned {
  fdAnsiOnly = 1,        // only fonts of the ANSI character set
  fdForceFontExist = 2,  // only fonts that exist
  fdNoVectorFonts = 4,
  fdEffects = 8,  // colour, underline and strike-out
};

class FontDialog : public Component {
 public:
  // The font shown when the dialog opens and, after OK, the one chosen.
  ui::Font Font;
  unsigned Options = 0;

  // Shows the dialog; true when the user chose a font with OK.
  bool Execute();
  // The real Win32 dialog (the seam calls this unless a test answers).
  INT_PTR ExecuteForReal(HWND owner);
};

}  // namespace ui
