#include "app/startup/splash_form.h"

#include <shellapi.h>

#include <vector>

#include "app/window/main_window.h"
#include "ui/application.h"
#include "ui/ini_file.h"
#include "ui/prompts.h"

TfrmSplashi* frmSplashi = nullptr;

namespace {
constexpr char kHomePage[] = "https://quillory.example.org/";
constexpr char kVersionText[] =
    "Quillory version 1.0.6.6 beta. Free to use and to pass on unchanged; it comes with no "
    "warranty of any kind.";
}  // namespace

SplashLabel::SplashLabel(ui::Control* parent) : ui::Label(parent) {
  // A static without SS_NOTIFY is transparent to the mouse: its clicks would reach the form.
  SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) | SS_NOTIFY);
}

LRESULT SplashLabel::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONUP:
      if (OnClick) OnClick(this);
      return 0;
    case WM_MOUSEMOVE: {
      const LRESULT result = ui::Label::WndProc(message, wparam, lparam);
      if (OnMouseMove)
        OnMouseMove(this, ui::CurrentShiftState() | ((wparam & MK_LBUTTON) ? ui::ssLeft : 0u),
                    static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
      return result;
    }
  }
  return ui::Label::WndProc(message, wparam, lparam);
}

TfrmSplashi::TfrmSplashi() {
  Name = "frmSplashi";
  // A dialog border without the caption bar or any border icon, above every other window.
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetClientSize(388, 90);
  const RECT r = BoundsRect();
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
            r.bottom - r.top);
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  SetFont(font);

  Image1 = Add<ui::Image>();
  Image1->Name = "Image1";
  Image1->Transparent = true;
  Image1->SetBounds(16, 14, 32, 32);
  Image1->SetBitmap(static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), "SPLASHIMAGE", IMAGE_BITMAP, 0, 0, 0)));

  Label3 = Add<SplashLabel>();
  Label3->Name = "Label3";
  Label3->AutoSize = false;
  Label3->SetFont(font);
  Label3->SetBounds(64, 17, 313, 29);
  Label3->SetCaption(kVersionText);

  Label1 = Add<SplashLabel>();
  Label1->Name = "Label1";
  Label1->AutoSize = false;
  Label1->SetFont(font);
  Label1->SetBounds(107, 58, 175, 13);
  Label1->SetCaption(kHomePage);
  Label1->Hint = "Welcome.|";

  Timer1 = std::make_unique<ui::Timer>();
  Timer1->Name = "Timer1";
  Timer1->SetInterval(1000);

  OnClose = [this](Component* s, ui::CloseAction& action) { FormClose(s, action); };
  Image1->OnClick = [this](Component* s) { FormClick(s); };
  Label3->OnClick = [this](Component* s) { FormClick(s); };
  Label1->OnClick = [this](Component* s) { Label1Click(s); };
  auto formMove = [this](ui::Control* s, unsigned shift, int x, int y) {
    FormMouseMove(s, shift, x, y);
  };
  Image1->OnMouseMove = formMove;
  Label3->OnMouseMove = formMove;
  Label1->OnMouseMove = [this](ui::Control* s, unsigned shift, int x, int y) {
    Label1MouseMove(s, shift, x, y);
  };
  Timer1->OnTimer = [this](Component* s) { Timer1Timer(s); };
}

TfrmSplashi::~TfrmSplashi() {
  if (frmSplashi == this) frmSplashi = nullptr;
}

void TfrmSplashi::FormClick(Component*) { Close(); }

void TfrmSplashi::FormClose(Component*, ui::CloseAction& action) { action = ui::CloseAction::Free; }

void TfrmSplashi::FormKeyDown(Component*, WORD& key, unsigned) {
  if (key == VK_RETURN || key == VK_ESCAPE) Close();
}

void TfrmSplashi::FormMouseMove(ui::Control*, unsigned shift, int, int) {
  ui::Guarded([] { TheScreen().SetCursor(ui::crDefault); });
  ui::Font font = Label1->GetFont();
  if (font.Color != ui::clWindowText || font.Underline) {
    font.Color = ui::clWindowText;
    font.Underline = false;
    Label1->SetFont(font);
  }
  if (shift & ui::ssLeft) {
    // Dragging anywhere on the box moves it, as a drag on a caption would.
    ReleaseCapture();
    SendMessageA(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
  }
}

void TfrmSplashi::Label1Click(Component*) {
  // ShellExecute reports a failure by its result, 32 or less, and never raises.
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(
      nullptr, "open", Label1->Caption().c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  if (result <= 32)
    ui::ShowMessageBox("Unable to launch a browser!\nNavigation failed!", App().Title(), MB_OK);
  Close();
}

void TfrmSplashi::Label1MouseMove(ui::Control*, unsigned, int, int) {
  ui::Font font = Label1->GetFont();
  if (font.Color == RGB(0, 0, 255) && font.Underline) return;
  font.Color = RGB(0, 0, 255);
  font.Underline = true;
  Label1->SetFont(font);
}

void TfrmSplashi::Timer1Timer(Component*) { Close(); }

void TfrmSplashi::KeepTypedKeys() {
  std::vector<MSG> keys;
  MSG msg;
  while (PeekMessageA(&msg, Handle(), WM_KEYFIRST, WM_KEYLAST, PM_REMOVE | PM_NOYIELD))
    keys.push_back(msg);
  for (const MSG& key : keys) PostMessageA(Handle(), key.message, key.wParam, key.lParam);
}

LRESULT TfrmSplashi::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN: {
      WORD key = static_cast<WORD>(wparam);
      FormKeyDown(this, key, ui::CurrentShiftState());
      return 0;
    }
    case WM_COMMAND:
      // In the modal loop the dialog manager turns Enter and Escape into these commands.
      if (lparam == 0 && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        WORD key = LOWORD(wparam) == IDOK ? VK_RETURN : VK_ESCAPE;
        FormKeyDown(this, key, ui::CurrentShiftState());
        return 0;
      }
      break;
    case WM_ACTIVATE:
      // The start reads no messages while it builds the main window: a key typed meanwhile waits
      // in the queue, and the system hands a waiting key to the window that has the focus when
      // it is read, not when it was typed. Once the main window took the activation, Alt+F4
      // typed at the splash would close the main window and end the program. So the keys that
      // wait when the splash loses the activation (before the focus moves on) are read now, for
      // the splash, and posted back to it: Escape and Enter close it, Alt+F4 closes it through
      // its system command, the rest do nothing.
      if (LOWORD(wparam) == WA_INACTIVE && !IsModal()) KeepTypedKeys();
      break;
    case WM_LBUTTONUP:
      FormClick(this);
      return 0;
    case WM_MOUSEMOVE: {
      const LRESULT result = ui::Form::WndProc(message, wparam, lparam);
      FormMouseMove(this, ui::CurrentShiftState() | ((wparam & MK_LBUTTON) ? ui::ssLeft : 0u),
                    static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
      return result;
    }
    case WM_CTLCOLORSTATIC: {
      // The labels are transparent and draw in their font's colour.
      HDC dc = reinterpret_cast<HDC>(wparam);
      ui::Control* label = ui::Control::FromHandle(reinterpret_cast<HWND>(lparam));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ui::ColorToRGB(label ? label->GetFont().Color : ui::clWindowText));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
  }
  return ui::Form::WndProc(message, wparam, lparam);
}

void ShowSplashForm() {
  {
    ui::IniFile ini(TForm1::SettingsPath(true));
    if (ini.ReadBool("GENERAL", "NoSplash", false)) return;
  }
  frmSplashi = new TfrmSplashi();
  frmSplashi->Show();
  frmSplashi->PaintNow();
}
