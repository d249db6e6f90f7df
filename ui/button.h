// A push button; one that carries a modal result closes its modal form with it.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class ImageList;

class Button : public Control {
 public:
  explicit Button(Control* parent);
  void SetCaption(const std::string& caption) { SetText(caption); }
  // The modal result the button gives its form; mrOk and mrCancel also make it the form's Enter
  // or Esc button, which IsDialogMessage finds by its id.
  int ModalResult = 0;
  void SetModalResult(int result);
  // Makes the button the one that Enter presses while the focus is on no other push button. As
  // in a dialog, the focused push button is drawn as the one Enter presses meanwhile.
  void SetDefault(bool isDefault);
  bool Default() const { return default_; }
  // Shows a picture of the image list left of the caption; the button then draws itself, with
  // the face, the pressed, default, focused and disabled looks of a push button.
  void SetGlyph(const ImageList* images, int index);
  bool HasGlyph() const { return images_ != nullptr; }
  NotifyEvent OnClick;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The form's default button, or nullptr.
  Control* FormDefault() const;
  bool default_ = false;
  const ImageList* images_ = nullptr;
  int glyph_ = 0;
  // Drawn as the button that Enter presses (a self-drawn button keeps this itself).
  bool drawn_default_ = false;
};

}  // namespace ui
