// Main and popup menus whose items can be hidden, disabled, checked and radio-grouped. The model is
// the item tree; the Win32 menus are rebuilt from it whenever an item changes.
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class Control;
class ImageList;

// Shortcuts as the framework encodes them: a virtual key plus modifier bits.
using ShortCut = unsigned;
constexpr ShortCut scShift = 0x2000;
constexpr ShortCut scCtrl = 0x4000;
constexpr ShortCut scAlt = 0x8000;
std::string ShortCutToText(ShortCut shortcut);
// The shortcut of a key-down message with the modifier keys held now.
ShortCut ShortCutFromKey(WPARAM virtualKey);

class MenuItem : public Component {
 public:
  MenuItem() = default;
  ~MenuItem() override;

  // Appends a child item owned by this one.
  MenuItem* Add(std::unique_ptr<MenuItem> item);
  MenuItem* Add(const std::string& name, const std::string& caption);
  void Insert(int index, std::unique_ptr<MenuItem> item);
  // Removes and frees the child at index.
  void Delete(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
  MenuItem* Parent() const { return parent_; }
  int MenuIndex() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool IsSeparator() const { return caption_ == "-"; }
  ShortCut GetShortCut() const { return shortcut_; }
  void SetShortCut(ShortCut shortcut);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool RadioItem() const { return radio_; }
  void SetRadioItem(bool radio);
  int GroupIndex() const { return group_; }
  void SetGroupIndex(int group) { group_ = group; }
  // The picture of the item in its menu's image list (-1: none). The menu asks for the picture
  // each time it draws the item, so a new index shows the next time the item is drawn.
  int ImageIndex = -1;
  std::string Hint;

  // For an item: the command. For an item with a submenu: raised each time the submenu opens.
  NotifyEvent OnClick;
  void Click();

  UINT CommandId() const { return id_; }
  // The submenu of this item (created when it first gets children).
  HMENU Handle() const { return handle_; }

  // Finds an item of this subtree by its shortcut (hidden items included), or nullptr.
  MenuItem* FindShortCut(ShortCut shortcut);

  // Routes a menu command or a submenu opening to the item it belongs to.
  static bool DispatchCommand(UINT id);
  static bool DispatchInitPopup(HMENU menu);
  static MenuItem* FromCommand(UINT id);
  static MenuItem* FromSubmenu(HMENU menu);
  // The owner window's part in drawing the pictures (WM_MEASUREITEM and WM_DRAWITEM of
  // ODT_MENU); false for any other item.
  static bool MeasurePicture(MEASUREITEMSTRUCT& measure);
  static bool DrawPicture(const DRAWITEMSTRUCT& draw);

 protected:
  // Rebuilds this item's submenu from its visible children.
  void Rebuild();
  virtual void Changed();
  bool top_level_bar_ = false;
  HMENU handle_ = nullptr;
  // The image list of the menu this item belongs to, from its root.
  ImageList* MenuImages() const;
  ImageList* images_ = nullptr;
  // Whether this item's submenu has a column of pictures: an image list and a visible item with
  // a picture. Every item of such a submenu takes a place in it, with a picture or without.
  bool HasPictureColumn() const;
  // Gives the items of this submenu and its submenus their place in a picture column, or takes
  // it away, where a change of ImageIndex since the last rebuild asks for it.
  void UpdatePictures();

 private:
  std::string caption_;
  ShortCut shortcut_ = 0;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool radio_ = false;
  int group_ = 0;
  UINT id_ = 0;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// A menu's root item; its children are the menu's entries.
class Menu : public MenuItem {
 public:
  MenuItem* Items() { return this; }
  using MenuItem::Items;
  bool IsShortCut(ShortCut shortcut);
  // The pictures of the items' ImageIndex, in this menu and its submenus; the list must outlive
  // the menu.
  void SetImages(ImageList* images);
  ImageList* Images() const { return images_; }
};

class MainMenu : public Menu {
 public:
  MainMenu();
  // The window whose menu bar this is, redrawn after changes.
  HWND Window = nullptr;

 protected:
  void Changed() override;
};

// Like a submenu's item, the menu raises its OnClick each time it opens, however it is opened (a
// tool button's arrow included); OnPopup comes before that when Popup opens it.
class PopupMenu : public Menu {
 public:
  PopupMenu();
  ~PopupMenu() override;
  // Shows the menu at screen coordinates; commands go to the owner window.
  void Popup(int x, int y, Control* component = nullptr);
  Control* PopupComponent = nullptr;
  HWND Owner = nullptr;
  NotifyEvent OnPopup;
};

}  // namespace ui
