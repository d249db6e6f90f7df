// A tool bar of image buttons with hints; buttons can be hidden, disabled, held down or carry a
// drop-down menu.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "control.h"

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
  ToolButtonStyle Style = ToolButtonStyle::Button;
  // The text shown under the image when the bar shows its buttons' texts.
  std::string Caption;
  std::string Hint;
  // A submenu shown by the button's arrow.
  MenuItem* DropdownMenu = nullptr;
  NotifyEvent OnClick;
  int Id() const { return id_; }
  void Click();

 private:
  ToolBar* bar_;
  int id_;
  int image_index_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  bool down_ = false;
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

  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;

 private:
  friend class ToolButton;
  void SyncButton(const ToolButton& button);
  void FitHeight();
  std::vector<std::unique_ptr<ToolButton>> buttons_;
  std::string tip_;
};

}  // namespace ui
