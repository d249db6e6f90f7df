// A small box without caption or frame in the middle of the screen that says what a long command
// is doing; it does not take the activation.
#pragma once
#include <memory>
#include <string>

#include "ui/form.h"
#include "ui/label.h"

namespace ui {

class WaitBox : public Form {
 public:
  explicit WaitBox(const std::string& caption);
  // Changes the text and puts the box, in front, on the screen at once.
  void SetCaption(const std::string& caption);
  Label* lblWait;
};

// The box, shown and painted; nothing when it cannot be made.
std::unique_ptr<WaitBox> ShowWaitBox(const std::string& caption);

}  // namespace ui
