// The one road of every modal interaction: message boxes, common dialogs and our own modal forms.
// The program shows them for real; tests install a handler that answers them from a script.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

// Help: a request to the help system, `text` the help file and `flags` the context number.
enum class PromptKind {
  Message, OpenFile, SaveFile, Font, Color, Print, PrinterSetup, Form, ShellDelete, Help
};

struct PromptRequest {
  PromptKind kind = PromptKind::Message;
  std::string caption;  // title of the box or dialog
  std::string text;     // message text (message boxes); the file of a shell deletion
  UINT flags = 0;       // MB_* flags of a message box
  void* dialog = nullptr;  // the dialog or form object for the other kinds
};

class PromptHandler {
 public:
  virtual ~PromptHandler() = default;
  // Returns the answer: a button id for a message box, nonzero for a confirmed dialog, a modal
  // result for a form.
  virtual INT_PTR Answer(PromptRequest& request) = 0;
};

// Installs a handler in place of the real boxes (nullptr puts the real ones back); returns the old.
PromptHandler* SetPromptHandler(PromptHandler* handler);

// Shows the prompt through the installed handler, or for real.
INT_PTR ShowPrompt(PromptRequest& request);
// Shows the prompt for real, whatever handler is installed.
INT_PTR ShowPromptForReal(PromptRequest& request);

// The window that owns a prompt or a modal form: the active window, unless that is a box of ours
// that may close by itself meanwhile (taking an owned box with it, unanswered); then the main
// window.
HWND PromptOwner();

// A modal message box owned by the active window.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);

// Asks the help system to show a context of a help file.
void ShowHelpContext(const std::string& helpFile, UINT context);

// Moves the mouse pointer to the centre of the screen, as before most questions.
void CenterMousePointer();

}  // namespace ui
