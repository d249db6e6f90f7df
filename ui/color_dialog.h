// The colour common dialog, shown through the prompt seam.
#pragma once
#include <windows.h>

#include "component.h"

namespace ui {

class ColorDialog : public Component {
 public:
  // The colour shown first and, once the user chose, the chosen one (0x00BBGGRR).
  COLORREF Color = 0;
  // Opens with the custom-colour part shown.
  bool FullOpen = false;

  // Shows the dialog; true when the user chose a colour.
  bool Execute();
  // The real Win32 dialog (the seam calls this unless a test answers).
  INT_PTR ExecuteForReal(HWND owner);
};

}  // namespace ui
