/*
 * Program entry: it shows the splash before the main window is built and runs the message loop
 * until exit. Any escaping standard exception is reported, and 0 is returned.
 */
#include <windows.h>

#include "app/startup/splash_form.h"
#include "app/window/main_window.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  try {
    ui::App().Initialize();
    ui::App().SetTitle("Quillory");
    ShowSplashForm();
    TForm1* form = CreateMainWindow();
    form->Show();
    ui::App().Run();
    delete form;
    delete frmSplashi;
  } catch (const std::exception& error) {
    ui::App().ShowException(error);
  }
  return 0;
}
