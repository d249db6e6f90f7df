// A line of static text; with AutoSize it takes the size of its caption in its font.
#pragma once
#include <string>

#include "control.h"

namespace ui {

class Label : public Control {
 public:
  explicit Label(Control* parent);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption);
  bool AutoSize = true;
  // The size of the caption in the label's font.
  SIZE TextExtent() const;


 protected:
  void FontChanged() override;

 private:
  void FitSize();
};

}  // namespace ui
