// A progress bar: a position between a minimum and a maximum, advanced in steps.
#pragma once
#include "ui/control.h"

namespace ui {

class ProgressBar : public Control {
 public:
  explicit ProgressBar(Control* parent);
  void SetRange(int minimum, int maximum);
  void SetStep(int step);
  void SetPosition(int position);
  int Position() const;
  void StepIt();
};

}  // namespace ui
