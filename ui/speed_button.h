// A flat button that takes no focus: its face rises under the mouse and sinks while it is held.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class ImageList;

class SpeedButton : public Control {
 public:
  explicit SpeedButton(Control* parent);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption);
  // A picture of the list shown before the caption, the two centred together; the list outlives
  // the button.
  void SetGlyph(const ImageList* images, int index);
  bool HasGlyph() const { return images_ != nullptr; }
  // Raised when the left button is let go over the button.
  NotifyEvent OnClick;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  bool hot_ = false;
  bool held_ = false;
  const ImageList* images_ = nullptr;
  int glyph_ = -1;
};

}  // namespace ui
