// Key and mouse events of the document editors.
#include "main_window.h"

void TForm1::EditorKeyDown(Component*, WORD&, unsigned) {}
void TForm1::EditorKeyPress(Component*, char&) {}
void TForm1::EditorMouseDown(ui::Control*, ui::MouseButton, unsigned, int, int) {}
