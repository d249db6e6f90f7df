// The application object and the screen: title, hidden application window, message loop, exception
// display and the table of screen cursors.
#pragma once
#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ui {

class Form;

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Creates the hidden application window that owns every form and carries the task-bar button.
  void Initialize();
  // The current folder when the program started, where its command line's relative names lie.
  const std::string& StartFolder() const { return start_folder_; }
  HWND Handle() const { return handle_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // The help file that F1 and the Help buttons open, once one of them has set it.
  std::string HelpFile;

  // Full path of the program; tests point it into a temporary program folder.
  std::string ExeName() const;
  void SetExeName(const std::string& path) { exe_name_ = path; }

  // The command-line arguments after the program's name; tests set their own.
  std::vector<std::string> Params() const;
  void SetParams(std::vector<std::string> params) { params_ = std::move(params), params_set_ = true; }

  Form* MainForm() const { return main_form_; }
  void SetMainForm(Form* form) { main_form_ = form; }

  // Runs the message loop until Terminate or WM_QUIT.
  void Run();
  void Terminate();
  // Handles every message waiting now, then returns.
  void ProcessMessages();
  // Routes one message as the loop does (shortcuts, modeless dialogs); false when it was consumed.
  bool PreTranslate(MSG& msg);

  // Sends the whole program to the task bar: the application window is minimized and the windows
  // it owns are hidden with it; Restore brings them back.
  void Minimize();
  void Restore();

  // Deletes the form once the handler that runs now has returned (a form that frees itself on
  // close); freeing it before then cancels this.
  void ReleaseLater(Form* form);
  void CancelRelease(Form* form);
  // Deletes the forms whose release is due now.
  void ReleasePending();

  // Modeless dialogs (find and replace) whose keys the loop routes through IsDialogMessage.
  void AddModelessDialog(HWND dialog);
  void RemoveModelessDialog(HWND dialog);

  // Shows an exception to the user and keeps the program running; an Abort is silent.
  void ShowException(const std::exception& error);
  void HandleException(std::exception_ptr error);

  // The hint of what is under the mouse: a control, a tool button or a menu item. Setting it
  // raises OnHint with the long part (after the "|") when it changes.
  void SetHint(const std::string& hint);
  const std::string& Hint() const { return hint_; }
  std::function<void(const std::string& hint)> OnHint;
  // How long the mouse rests on a control before its tip shows, in milliseconds (0: the system's
  // delay). Applies to the tips that exist and to those made later.
  void SetHintPause(int milliseconds);
  int HintPause() const { return hint_pause_; }

 private:
  HWND handle_ = nullptr;
  std::string title_;
  std::string exe_name_;
  std::string start_folder_;
  std::string hint_;
  int hint_pause_ = 0;
  std::vector<std::string> params_;
  bool params_set_ = false;
  Form* main_form_ = nullptr;
  bool terminated_ = false;
  std::vector<HWND> modeless_;
  std::vector<Form*> releases_;
  std::vector<HWND> hidden_by_minimize_;
  static BOOL CALLBACK HideOwnedWindow(HWND window, LPARAM self);
};

// Cursor ids as the framework numbers them; positive ids are the program's own.
constexpr int crDefault = 0;
constexpr int crHourGlass = -11;
constexpr int crSQLWait = -17;

class Screen {
 public:
  // The cursor with this id (crDefault: the arrow); the program's own cursors once installed.
  HCURSOR Cursors(int id) const;
  void SetCursors(int id, HCURSOR cursor) { cursors_[id] = cursor; }

  int Cursor() const { return cursor_; }
  // Shows the cursor over every window of the program until it is set back to crDefault.
  void SetCursor(int id);

  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }

 private:
  std::map<int, HCURSOR> cursors_;
  int cursor_ = crDefault;
};

// Remembers the screen cursor and puts it back on every way out of a scope.
class CursorRestorer {
 public:
  CursorRestorer();
  ~CursorRestorer();
  CursorRestorer(const CursorRestorer&) = delete;
  CursorRestorer& operator=(const CursorRestorer&) = delete;

 private:
  int saved_;
};

// The long part of a hint, after its "|"; the whole hint when it has none.
std::string GetLongHint(const std::string& hint);

Application& App();
ui::Screen& TheScreen();

}  // namespace ui
