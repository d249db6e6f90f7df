// The HTML bar's table and colour-palette buttons, until the popup they open
// exists.
#include "main_window.h"

void TForm1::btnTableClick(Component*) {}

void TForm1::btnHclrMouseDown(ui::ToolButton*, ui::MouseButton, unsigned) {}
