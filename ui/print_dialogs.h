// The printer that printing uses, and the print and printer set-up dialogs that choose it; both
// dialogs share the one choice and show through the prompt seam.
#pragma once
#include <windows.h>

#include <string>

#include "ui/component.h"

namespace ui {

class Printer {
 public:
  // The one printer of the program: the system's default until a dialog chooses another.
  static Printer& Current();
  // The printer's name; "" when the system has none.
  std::string Name() const;
  void SetName(const std::string& name) { name_ = name; }
  // A device context for printing on it; nullptr when it cannot be reached.
  HDC OpenContext() const;

 private:
  std::string name_;
};

class PrintDialog : public Component {
 public:
  PrintDialog() = default;
  // The printer that the dialog shows and the user picks; Execute fills it from the current
  // printer and makes the pick the current printer when the user accepts.
  std::string PrinterName;
  // True when the user accepted.
  bool Execute();
  INT_PTR ExecuteForReal(HWND owner);

 protected:
  explicit PrintDialog(bool setup) : setup_(setup) {}

 private:
  bool setup_ = false;
};

class PrinterSetupDialog : public PrintDialog {
 public:
  PrinterSetupDialog() : PrintDialog(true) {}
};

}  // namespace ui
