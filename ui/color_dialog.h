// The colour common dialog, shown through the prompt seam.
#pragma once
#include <windows.h>

#include "component.h"
#include "control.h"

namespace ui {

class ColorDialog : public Component {
 public:
  // The colour the dialog starts with and, after OK, the one chosen (0x00BBGGRR).
  Color Color = 0;
  // Opens with the custom colour part shown.
  bool FullOpen = false;

  // Shows the dialog; true when the user chose a colour.
  bool Execute();
  // The real Win32 dialog (the seam calls this unless a test answers).
  INT_PTR ExecuteForReal(HWND owner);

 private:
  COLORREF custom_[16] = {};
};

}  // namespace ui
