// The one road of every modal interaction: message boxes, common dialogs and our own modal forms.
// The program shows them for real; tests install a handler that answers them from a script.
#pragma once
#include <windows.h>

#include <string>

namespace ui {

enum class PromptKind { Message, OpenFile, SaveFile, Font, Color, Print, PrinterSetup, Form, ShellDelete };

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

// A modal message box owned by the active window.
int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags);

// Moves the mouse pointer to the centre of the screen, as before most questions.
void CenterMousePointer();

}  // namespace ui
