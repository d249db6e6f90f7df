// The settings file: what the main window stores at exit and on request.
#include "main_window.h"

void TForm1::SaveSettings(ui::IniFile&) {}
void TForm1::mnuSaveSettingsNowClick(Component*) {}
void TForm1::CheckedOnly(Component*) {}
