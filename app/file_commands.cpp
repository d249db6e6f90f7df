// File menu: new, open, save and close documents.
#include "edit/myr.h"
#include "main_window.h"

void TForm1::mnuNewClick(Component*) {}
void TForm1::mnuOpenClick(Component*) {}
void TForm1::mnuSaveClick(Component*) {}
void TForm1::mnuSaveAsClick(Component*) {}
void TForm1::mnuSaveSelectionAsClick(Component*) {}
void TForm1::mnuSaveAllClick(Component*) {}
void TForm1::mnuCloseClick(Component*) {}
void TForm1::mnuCloseAllClick(Component*) {}
