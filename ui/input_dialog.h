// The one-line input dialog: a prompt, a text box with a proposed value, OK and Cancel.
#pragma once
#include <string>

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace ui {

class InputDialog : public Form {
 public:
  InputDialog(const std::string& caption, const std::string& prompt, const std::string& value);
  Label* lblPrompt;
  Edit* edtValue;
  Button* btnOk;
  Button* btnCancel;
};

// Asks for a line of text through the prompt seam; true with the entered text in `value` after OK,
// false (value unchanged) after Cancel.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);

}  // namespace ui
