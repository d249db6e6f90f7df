// Options > Configuration.
#include "main_window.h"

void TForm1::mnuConfigClick(Component* sender) {
  // View in Browser asks for the dialog when it finds no usable browser: it opens on its HTML page.
  if (sender == mnuBExternal || sender == mnuBDefault) LastConfigPage = 1;
}
