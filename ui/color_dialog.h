// The system's colour dialog, shown through the prompt seam.
#pragma once
#include <windows.h>

#include <array>

#include "ui/component.h"
#include "ui/control.h"

namespace ui {

class ColorDialog : public Component {
 public:
  // The colour shown when the dialog opens and, after OK, the one chosen.
  Color Color = 0;
  // Opens with the custom-colour part shown.
  bool FullOpen = false;
  // The sixteen custom colours, kept from one opening to the next.
  std::array<COLORREF, 16> CustomColors{};

  // Shows the dialog; true when the user chose a colour with OK.
  bool Execute();
  // The real Win32 dialog (the seam calls this unless a test answers).
  INT_PTR ExecuteForReal(HWND owner);
};

}  // namespace ui
