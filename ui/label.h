// A line of static text; with AutoSize it takes the size of its caption in its font.
#pragma once
#include <string>

#include "ui/control.h"

namespace ui {

class Label : public Control {
 public:
  explicit Label(Control* parent);
  ~Label() override;
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption);
  bool AutoSize = true;
  // The size of the caption in the label's font.
  SIZE TextExtent() const;
  // The background; the text is drawn in the font's colour.
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);
  // Centres the caption both ways (on) or puts it at the top left.
  void SetCentered(bool centered);

  HBRUSH HandleCtlColor(HDC dc) override;

 protected:
  void FontChanged() override;

 private:
  void FitSize();
  Color back_color_ = clBtnFace;
  HBRUSH brush_ = nullptr;
};

}  // namespace ui
