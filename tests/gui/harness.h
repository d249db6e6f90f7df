// Test support for driving the real main window in-process: a temporary program folder, scripted
// answers for every prompt, files on disk and the clipboard.
#pragma once
#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/window/main_window.h"
#include "tests/gui/temp_folder.h"
#include "ui/dialogs.h"
#include "ui/ini_file.h"
#include "ui/prompts.h"

namespace testing_support {

// Answers prompts in the order the test expects them; any other prompt fails the test.
class ScriptedPrompts : public ui::PromptHandler {
 public:
  struct Expectation {
    ui::PromptKind kind;
    std::string caption;
    std::string text;  // exact text of a message box; empty for dialogs
    std::function<INT_PTR(ui::PromptRequest&)> answer;
  };

  ScriptedPrompts();
  ~ScriptedPrompts() override;

  // A message box with exactly this text and caption, answered with a button id.
  void ExpectMessage(const std::string& text, const std::string& caption, int answer);
  // The report that a file could not be opened, acknowledged with OK.
  void ExpectOpenFailure(const std::string& path);
  // The question asked before a file that looks binary is opened, answered with a button id.
  void ExpectBinaryFileQuestion(const std::string& path, int answer);
  void Expect(ui::PromptKind kind, std::function<INT_PTR(ui::PromptRequest&)> answer);
  // A file dialog (open or save) that the user answers with these files, or cancels when empty;
  // `seen` receives a copy of the dialog's settings as the program prepared them.
  void ExpectFileDialog(ui::PromptKind kind, std::vector<std::string> files,
                        ui::FileDialog* seen = nullptr);
  // Every prompt shown so far, in order, as "caption: text".
  const std::vector<std::string>& Shown() const { return shown_; }
  // Fails the test when expected prompts were never shown.
  void VerifyAllShown();

  INT_PTR Answer(ui::PromptRequest& request) override;

 private:
  std::deque<Expectation> expected_;
  std::vector<std::string> shown_;
  ui::PromptHandler* previous_;
};

// A file held open exclusively, as another program may hold it: it can be neither read nor written
// until the lock ends. `creation` is CreateFile's: OPEN_EXISTING locks a file the test wrote,
// CREATE_ALWAYS makes (or empties) it first.
class LockedFile {
 public:
  explicit LockedFile(const std::string& path, DWORD creation = OPEN_EXISTING);
  ~LockedFile();
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  bool Locked() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// A file marked read-only, as the user marks it, for the life of the object; the mark goes again at
// the end, so that the test's folders can be removed. A save must leave such a file as it is.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(std::string path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  bool Marked() const;  // the file is there and still read-only

 private:
  std::string path_;
};

// The names of the files of a folder (a path ending in a backslash), sorted, separated by blanks.
std::string FileNamesIn(const std::string& folder);

// Handles every waiting message.
void Pump();
// From a scripted answer: closes the box that stands in for the prompt and lets the loop run dry,
// as a real box's loop does while it waits for the user, so that the program goes on from an idle
// moment, as it does after a real box (Wine puts the windows' drawing on the screen then).
void EndPromptAfterWaiting();
// The window that has the keyboard focus (the active window when none has), where keys go.
HWND KeyboardTarget();
// Types the characters into whatever window has the keyboard focus, as the keyboard would.
void TypeText(const std::string& text);
// Presses a key with modifiers in whatever window has the focus; shortcuts reach their commands
// through the application's message loop.
constexpr unsigned kCtrl = 1, kShift = 2, kAlt = 4;
void PressKey(WORD key, unsigned modifiers = 0);
// A key with its modifiers (kCtrl, kShift, kAlt).
struct Key {
  WORD key;
  unsigned modifiers = 0;
};
// Runs the form's real modal loop (ShowModalForReal) and drives it from inside: each key is posted
// to the window with the keyboard focus from a timer tick of that loop, with its modifiers held
// until the next tick, so that the loop itself takes it (shortcuts, dialog keys, IsDialogMessage).
// `watch` runs when the form has opened and after each key, once the loop has handled it. Once the
// keys are done the form is cancelled unless a key closed it. Returns the modal result.
INT_PTR DriveModal(ui::Form* form, const std::vector<Key>& keys,
                   const std::function<void()>& watch = nullptr);
// The name under which a test knows the control that holds the window (a combo box's edit counts
// as its combo box), else the control's own Name, else the window's class and text in brackets.
using ControlNames = std::vector<std::pair<const ui::Control*, std::string>>;
std::string NameOf(const ControlNames& names, HWND window);
// A window's class name, and its text whole.
std::string ClassOf(HWND window);
std::string TextOf(HWND window);
// Puts text on the clipboard (or empties it when text is null) as another program would.
void SetClipboardText(const char* text);
// A drop handle as the shell makes it for files dropped on a window.
HDROP MakeDrop(const std::vector<std::string>& files);

// The main window in a temporary program folder, with scripted prompts.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // SetUp in two steps, for tests that prepare the program folder before the program starts.
  void MakeFolders();
  void StartProgram();
  std::string SettingsFile() const { return program->Path() + "quillory.ini"; }
  ui::IniFile Settings() const { return ui::IniFile(SettingsFile()); }

  // Opens a new file of the temporary folder through the one road that opens files.
  TmyR* OpenNew(const std::string& name, const std::string& bytes);
  TmyR* Active() const { return form->ActiveEditor(); }

  // The command line the program starts with; a test sets it before SetUp runs.
  std::vector<std::string> params;
  std::unique_ptr<TempFolder> program;
  std::unique_ptr<TempFolder> docs;
  std::unique_ptr<ScriptedPrompts> prompts;
  TForm1* form = nullptr;
};

}  // namespace testing_support
