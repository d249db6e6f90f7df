#include "ui/application.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "ui/component.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/prompts.h"
#include "ui/timer.h"
#include "ui/tool_bar.h"

namespace ui {

namespace {
constexpr char kAppClass[] = "QuilloryApplication";
// Posted to the application window when a form asks to be freed after its handler.
constexpr UINT kReleaseMessage = WM_APP + 1;

LRESULT CALLBACK AppWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  try {
    switch (message) {
      case WM_COMMAND:
        if (lparam == 0 && MenuItem::DispatchCommand(LOWORD(wparam))) return 0;
        break;
      case WM_INITMENUPOPUP:
        MenuItem::DispatchInitPopup(reinterpret_cast<HMENU>(wparam));
        return 0;
      // The pictures of the popup menus that this window owns.
      case WM_MEASUREITEM:
        if (MenuItem::MeasurePicture(*reinterpret_cast<MEASUREITEMSTRUCT*>(lparam))) return TRUE;
        break;
      case WM_DRAWITEM:
        if (MenuItem::DrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam))) return TRUE;
        break;
      case WM_SYSCOMMAND:
        // Restoring the program from the task bar brings its main window back too.
        if ((wparam & 0xFFF0) == SC_RESTORE) {
          App().Restore();
          if (Form* main = App().MainForm(); main && main->Handle())
            SetForegroundWindow(main->Handle());
          return 0;
        }
        break;
      case WM_TIMER:
        if (Timer::Dispatch(wparam)) return 0;
        break;
      case kReleaseMessage:
        App().ReleasePending();
        return 0;
      case WM_CLOSE:
        if (Form* main = App().MainForm()) {
          main->Close();
          return 0;
        }
        break;
    }
  } catch (...) {
    App().HandleException(std::current_exception());
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
}  // namespace

Application& App() {
  static Application application;
  return application;
}

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

void Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (...) {
    App().HandleException(std::current_exception());
  }
}

Application::Application() = default;

Application::~Application() {
  if (handle_) DestroyWindow(handle_);
}

void Application::Initialize() {
  if (handle_) return;
  char folder[MAX_PATH] = {};
  const DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
  if (length > 0 && length < MAX_PATH) start_folder_ = folder;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = AppWndProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  wc.lpszClassName = kAppClass;
  RegisterClassExA(&wc);
  // A zero-sized window that carries the program's task-bar button; every form is owned by it.
  handle_ = CreateWindowExA(0, kAppClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

std::string GetLongHint(const std::string& hint) {
  const size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void Application::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) Guarded([&] { OnHint(GetLongHint(hint)); });
}

namespace {
bool HasClass(HWND window, const char* name) {
  char className[32] = {};
  GetClassNameA(window, className, sizeof(className));
  return lstrcmpiA(className, name) == 0;
}

BOOL CALLBACK SetControlTipDelay(HWND window, LPARAM milliseconds) {
  if (HasClass(window, TOOLBARCLASSNAMEA))
    SetToolBarTipPause(window, static_cast<int>(milliseconds));
  return TRUE;
}

BOOL CALLBACK SetWindowTipDelay(HWND window, LPARAM milliseconds) {
  if (HasClass(window, TOOLTIPS_CLASSA))
    SendMessageA(window, TTM_SETDELAYTIME, TTDT_INITIAL, milliseconds);
  EnumChildWindows(window, SetControlTipDelay, milliseconds);
  return TRUE;
}
}  // namespace

void Application::SetHintPause(int milliseconds) {
  hint_pause_ = milliseconds;
  // Tip windows are top-level windows of this thread, and the tool bars of its windows own theirs.
  EnumThreadWindows(GetCurrentThreadId(), SetWindowTipDelay, milliseconds);
}

void Application::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_) SetWindowTextA(handle_, title.c_str());
}

std::string Application::ExeName() const {
  if (!exe_name_.empty()) return exe_name_;
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

std::vector<std::string> Application::Params() const {
  if (params_set_) return params_;
  std::vector<std::string> params;
  for (int i = 1; i < __argc; ++i) params.push_back(__argv[i]);
  return params;
}

bool Application::PreTranslate(MSG& msg) {
  for (HWND dialog : modeless_)
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &msg)) return false;
  HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  auto* form = dynamic_cast<Form*>(Control::FromHandle(root));
  if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
    if (form && form->Enabled()) {
      bool previewed = false;
      Guarded([&] { previewed = form->PreviewKey(msg); });
      if (previewed) return false;
      const ShortCut shortcut = ShortCutFromKey(msg.wParam);
      if (const Control* focused = Control::FromHandle(msg.hwnd);
          focused && (shortcut & (scCtrl | scAlt)) == 0 &&
          std::find(focused->OwnKeys.begin(), focused->OwnKeys.end(), msg.wParam) !=
              focused->OwnKeys.end())
        return true;
      bool handled = false;
      // The popup menus of the focused control and of its parents come first, whether or not
      // the form shows its main menu; then the main menu, as long as the form shows it. A command
      // that raised has run: the same key in the next menu must not run it a second time.
      for (HWND window = msg.hwnd; window && window != root && !handled;
           window = GetParent(window)) {
        Control* control = Control::FromHandle(window);
        if (control && control->Popup)
          Guarded([&] {
            handled = true;
            handled = control->Popup->IsShortCut(shortcut);
          });
      }
      if (!handled && form->Menu && GetMenu(root))
        Guarded([&] {
          handled = true;
          handled = form->Menu->IsShortCut(shortcut);
        });
      if (handled) return false;
    }
  }
  // A form with the keyboard of a dialog: Tab, Ctrl+Tab and Enter as the form rules them, the
  // rest (Esc, arrows, mnemonics) as IsDialogMessage does. Whichever loop runs (the main loop, a
  // modal form's, one that a handler pumps), a dialog's keys do the same.
  if (form && form->DialogKeys && form->Enabled()) {
    bool taken = false;
    Guarded([&] { taken = form->DialogKey(msg); });
    if (taken || IsDialogMessageA(root, &msg)) return false;
  }
  return true;
}

void Application::Run() {
  MSG msg;
  while (!terminated_ && GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  terminated_ = true;
}

void Application::ProcessMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      terminated_ = true;
      break;
    }
    if (!PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Application::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

BOOL CALLBACK Application::HideOwnedWindow(HWND window, LPARAM self) {
  auto* app = reinterpret_cast<Application*>(self);
  if (window != app->handle_ && GetWindow(window, GW_OWNER) == app->handle_ &&
      IsWindowVisible(window)) {
    app->hidden_by_minimize_.push_back(window);
    ShowWindow(window, SW_HIDE);
  }
  return TRUE;
}

void Application::Minimize() {
  // Not every window manager hides owned windows with their owner (Wine's null driver does not).
  EnumThreadWindows(GetCurrentThreadId(), HideOwnedWindow, reinterpret_cast<LPARAM>(this));
  ShowWindow(handle_, SW_MINIMIZE);
}

void Application::Restore() {
  if (IsIconic(handle_)) ShowWindow(handle_, SW_RESTORE);
  for (HWND window : hidden_by_minimize_)
    if (IsWindow(window)) ShowWindow(window, SW_SHOW);
  hidden_by_minimize_.clear();
}

void Application::ReleaseLater(Form* form) {
  if (std::find(releases_.begin(), releases_.end(), form) != releases_.end()) return;
  releases_.push_back(form);
  PostMessageA(handle_, kReleaseMessage, 0, 0);
}

void Application::CancelRelease(Form* form) {
  releases_.erase(std::remove(releases_.begin(), releases_.end(), form), releases_.end());
}

void Application::ReleasePending() {
  while (!releases_.empty()) {
    Form* form = releases_.front();
    releases_.erase(releases_.begin());
    delete form;
  }
}

void Application::AddModelessDialog(HWND dialog) { modeless_.push_back(dialog); }

void Application::RemoveModelessDialog(HWND dialog) {
  modeless_.erase(std::remove(modeless_.begin(), modeless_.end(), dialog), modeless_.end());
}

void Application::ShowException(const std::exception& error) {
  if (dynamic_cast<const Abort*>(&error)) return;
  std::string text = error.what();
  if (!text.empty() && text.back() != '.') text += '.';
  ShowMessageBox(text, title_, MB_OK | MB_ICONSTOP);
}

void Application::HandleException(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowException(Error("Unknown error"));
  }
}

HCURSOR Screen::Cursors(int id) const {
  auto it = cursors_.find(id);
  if (it != cursors_.end()) return it->second;
  if (id == crHourGlass || id == crSQLWait) return LoadCursor(nullptr, IDC_WAIT);
  return LoadCursor(nullptr, IDC_ARROW);
}

void Screen::SetCursor(int id) {
  cursor_ = id;
  ::SetCursor(Cursors(id));
}

CursorRestorer::CursorRestorer() : saved_(TheScreen().Cursor()) {}
CursorRestorer::~CursorRestorer() { TheScreen().SetCursor(saved_); }

}  // namespace ui
