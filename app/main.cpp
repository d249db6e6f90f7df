#include <windows.h>

#include "main_window.h"

namespace {
// The splash form comes with the about box; until then start-up shows none.
void ShowSplashForm() {}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    ui::App().Initialize();
    ui::App().SetTitle("Quillory");
    {
      // The splash form reads its own switch from the settings file before anything else.
      ui::IniFile ini(TForm1::SettingsPath(true));
      if (!ini.ReadBool("GENERAL", "NoSplash", false)) ShowSplashForm();
    }
    TForm1* form = CreateMainWindow();
    form->Show();
    ui::App().Run();
    delete form;
  } catch (const std::exception& error) {
    ui::App().ShowException(error);
  }
  return 0;
}
