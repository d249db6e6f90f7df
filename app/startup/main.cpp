#include <windows.h>

#include "main_window.h"
#include "splash_form.h"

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
