// A tool bar of image buttons with hints; buttons can be hidden, disabled, held down or carry a
// drop-down menu, and can show their captions under the images.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList;
class MenuItem;
class ToolBar;

enum class ToolButtonStyle { Button, Check, DropDown, Separator };

class ToolButton : public Component {
 public:
  ToolButton(ToolBar* bar, int id) : bar_(bar), id_(id) {}

  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Down() const { return down_; }
  void SetDown(bool down);
  // The bar starts a new row of buttons after this one.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  ToolButtonStyle Style = ToolButtonStyle::Button;
  // The text shown under the image while the bar shows captions; kept while it does not.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  std::string Hint;
  // A submenu shown by the button's arrow, and by a click on a button without OnClick. A popup
  // menu raises its OnPopup first.
  MenuItem* DropdownMenu = nullptr;
  NotifyEvent OnClick;
  // A mouse button pressed, or the mouse moved, over the button (enabled or not).
  std::function<void(ToolButton* sender, MouseButton button, unsigned shift)> OnMouseDown;
  NotifyEvent OnMouseMove;
  int Id() const { return id_; }
  void Click();

 private:
  ToolBar* bar_;
  int id_;
  std::string caption_;
  int image_index_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  bool down_ = false;
  bool wrap_ = false;
};

class ToolBar : public Control {
 public:
  explicit ToolBar(Control* parent);

  void SetImages(ImageList* images);
  ToolButton* AddButton(const std::string& name, int imageIndex, const std::string& hint,
                        ToolButtonStyle style = ToolButtonStyle::Button);
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  ToolButton* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)).get(); }
  ToolButton* FindButton(const std::string& name) const;
  ToolButton* ButtonById(int id) const;

  // Flat buttons rise only under the mouse; a bar that is not flat shows raised buttons (Wine's
  // themed drawing shows both alike; the style is the window's either way).
  bool Flat() const;
  void SetFlat(bool flat);
  bool ShowCaptions() const { return show_captions_; }
  void SetShowCaptions(bool show);
  int ButtonWidth() const;
  int ButtonHeight() const;
  void SetButtonWidth(int width);
  void SetButtonHeight(int height);
  // While on, the bar's height follows its buttons.
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool on);
  // A wrapable bar breaks its buttons into more rows as it narrows; while auto-size is on its
  // height follows the rows. Made not wrapable, it holds its buttons in one row again.
  bool Wrapable() const;
  void SetWrapable(bool on);
  // The rows of buttons the bar holds now.
  int Rows() const;
  // A double click on the bar outside its buttons; one on a button is two clicks of it.
  NotifyEvent OnDblClick;
  // Tips under the mouse; the status bar's hint follows the buttons either way.
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool show);

  // The button under a point of the bar's client area, or nullptr.
  ToolButton* ButtonAt(int x, int y) const;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;

 private:
  friend class ToolButton;
  void SyncButton(const ToolButton& button);
  void SyncCaption(const ToolButton& button);
  void SetButtonText(const ToolButton& button);
  // Makes the bar measure its buttons again from their images and shown captions.
  void MeasureButtons();
  void SetButtonSize(int width, int height);
  void FitHeight();
  // Shows the button's drop-down menu under it; returns once the menu has closed.
  void DropDown(const ToolButton& button);
  std::vector<std::unique_ptr<ToolButton>> buttons_;
  bool show_captions_ = false;
  bool auto_size_ = false;
  bool show_hints_ = true;
  // While a button's drop-down menu is open: the buttons give no tips.
  bool menu_open_ = false;
};

// Sets how long the mouse rests on a button of a tool bar window before its tip shows.
void SetToolBarTipPause(HWND toolBar, int milliseconds);

}  // namespace ui
