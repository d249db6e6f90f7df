#include "ui/menu.h"

#include <algorithm>
#include <map>

#include "ui/application.h"
#include "ui/control.h"
#include "ui/image_list.h"

namespace ui {

namespace {
UINT next_id = 100;
std::map<UINT, MenuItem*>& CommandTable() {
  static std::map<UINT, MenuItem*> table;
  return table;
}
// Every popup menu, so that its opening finds it like a submenu's.
std::vector<PopupMenu*>& PopupMenus() {
  static std::vector<PopupMenu*> menus;
  return menus;
}

std::string KeyName(unsigned key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  if (key >= VK_F1 && key <= VK_F24) {
    char name[4] = {'F', 0, 0, 0};
    const unsigned number = key - VK_F1 + 1;
    if (number >= 10) name[1] = static_cast<char>('0' + number / 10);
    name[number >= 10 ? 2 : 1] = static_cast<char>('0' + number % 10);
    return name;
  }
  switch (key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
  }
  return {};
}
}  // namespace

std::string ShortCutToText(ShortCut shortcut) {
  const std::string key = KeyName(shortcut & 0xFF);
  if (key.empty()) return {};
  std::string text;
  if (shortcut & scShift) text += "Shift+";
  if (shortcut & scCtrl) text += "Ctrl+";
  if (shortcut & scAlt) text += "Alt+";
  return text + key;
}

ShortCut ShortCutFromKey(WPARAM virtualKey) {
  ShortCut shortcut = static_cast<ShortCut>(virtualKey & 0xFF);
  if (GetKeyState(VK_SHIFT) < 0) shortcut |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) shortcut |= scCtrl;
  if (GetKeyState(VK_MENU) < 0) shortcut |= scAlt;
  return shortcut;
}

MenuItem::~MenuItem() {
  if (id_) CommandTable().erase(id_);
  items_.clear();
  if (handle_) DestroyMenu(handle_);
}

ImageList* MenuItem::MenuImages() const {
  const MenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->images_;
}

// Under Wine a menu sets the shortcuts of all its items after the widest caption as measured
// with that item's own picture: the caption of an item without one would run into the shortcuts
// after the wider offset that the pictures of its neighbours give every caption.
bool MenuItem::HasPictureColumn() const {
  if (!MenuImages()) return false;
  return std::any_of(items_.begin(), items_.end(), [](const std::unique_ptr<MenuItem>& item) {
    return item->visible_ && !item->IsSeparator() && item->ImageIndex >= 0;
  });
}

namespace {

// The picture of a disabled item: its grey shades halfway to what lies under it, so that it
// fades like the item's text. The pixels under the picture are read back from the menu's own
// drawing, whatever colour the item has there.
void DrawGreyedPicture(HDC dc, const ImageList& images, int index, int x, int y) {
  const int width = images.Width(), height = images.Height();
  void* bits = nullptr;
  HBITMAP canvas = CreateTopDownBitmap(dc, width, height, &bits);
  if (!canvas) return;
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, canvas);
  BitBlt(memory, 0, 0, width, height, dc, x, y, SRCCOPY);
  GdiFlush();
  auto* pixels = static_cast<DWORD*>(bits);
  const std::vector<DWORD> under(pixels, pixels + width * height);
  images.Draw(memory, 0, 0, index);
  GdiFlush();
  for (int i = 0; i < width * height; ++i) {
    if (pixels[i] == under[static_cast<size_t>(i)]) continue;
    const DWORD p = pixels[i], u = under[static_cast<size_t>(i)];
    const DWORD grey = ((p >> 16 & 0xFF) * 30 + (p >> 8 & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
    DWORD result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
      result |= ((grey + (u >> shift & 0xFF)) / 2) << shift;
    pixels[i] = result;
  }
  BitBlt(dc, x, y, width, height, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(canvas);
}

}  // namespace

// Menus take a picture as HBMMENU_CALLBACK and let the owner window draw it: under Wine a bitmap
// of its own is drawn inverted while its item is highlighted and with its alpha ignored (black
// where the picture is transparent), and as it is, not greyed, while its item is disabled.
bool MenuItem::MeasurePicture(MEASUREITEMSTRUCT& measure) {
  if (measure.CtlType != ODT_MENU) return false;
  MenuItem* item = FromCommand(measure.itemID);
  if (!item || !item->parent_ || !item->parent_->HasPictureColumn()) return false;
  const ImageList* images = item->parent_->MenuImages();
  // The menu sets the caption straight after the picture: a few pixels keep them apart.
  constexpr int kGapBeforeCaption = 3;
  measure.itemWidth = static_cast<UINT>(images->Width() + kGapBeforeCaption);
  measure.itemHeight = static_cast<UINT>(images->Height());
  return true;
}

bool MenuItem::DrawPicture(const DRAWITEMSTRUCT& draw) {
  if (draw.CtlType != ODT_MENU) return false;
  MenuItem* item = FromCommand(draw.itemID);
  if (!item || !item->parent_) return false;
  const ImageList* images = item->parent_->MenuImages();
  if (!images) return false;
  if (item->ImageIndex < 0 || item->ImageIndex >= images->Count()) return true;
  // The place the menu gives may be taller than the picture (a tall menu font).
  const int x = draw.rcItem.left;
  const int y = draw.rcItem.top + (draw.rcItem.bottom - draw.rcItem.top - images->Height()) / 2;
  if (draw.itemState & ODS_GRAYED) DrawGreyedPicture(draw.hDC, *images, item->ImageIndex, x, y);
  else images->Draw(draw.hDC, x, y, item->ImageIndex);
  return true;
}

void MenuItem::UpdatePictures() {
  if (!handle_) return;
  const bool column = HasPictureColumn();
  int position = 0;
  for (auto& item : items_) {
    if (!item->visible_) continue;
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_BITMAP;
    if (!item->IsSeparator() &&
        GetMenuItemInfoA(handle_, static_cast<UINT>(position), TRUE, &info)) {
      const bool shown = info.hbmpItem == HBMMENU_CALLBACK;
      if (shown != column) {
        info.hbmpItem = shown ? nullptr : HBMMENU_CALLBACK;
        SetMenuItemInfoA(handle_, static_cast<UINT>(position), TRUE, &info);
      }
    }
    item->UpdatePictures();
    ++position;
  }
}

MenuItem* MenuItem::Add(std::unique_ptr<MenuItem> item) {
  Insert(Count(), std::move(item));
  return items_.back().get();
}

MenuItem* MenuItem::Add(const std::string& name, const std::string& caption) {
  auto item = std::make_unique<MenuItem>();
  item->Name = name;
  item->caption_ = caption;
  return Add(std::move(item));
}

void MenuItem::Insert(int index, std::unique_ptr<MenuItem> item) {
  item->parent_ = this;
  if (!item->id_) {
    item->id_ = next_id++;
    CommandTable()[item->id_] = item.get();
  }
  const bool new_submenu = !handle_;
  if (new_submenu) handle_ = top_level_bar_ ? CreateMenu() : CreatePopupMenu();
  items_.insert(items_.begin() + index, std::move(item));
  Changed();
  if (new_submenu && parent_) parent_->Changed();
}

void MenuItem::Delete(int index) {
  items_.erase(items_.begin() + index);
  Changed();
}

void MenuItem::Clear() {
  items_.clear();
  Changed();
}

int MenuItem::MenuIndex() const {
  if (!parent_) return -1;
  for (int i = 0; i < parent_->Count(); ++i)
    if (parent_->Items(i) == this) return i;
  return -1;
}

// The setters rebuild the menu only when something changes: the command states set every item
// again after each keystroke.
void MenuItem::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  if (parent_) parent_->Changed();
}

void MenuItem::SetShortCut(ShortCut shortcut) {
  if (shortcut_ == shortcut) return;
  shortcut_ = shortcut;
  if (parent_) parent_->Changed();
}

void MenuItem::SetChecked(bool checked) {
  bool changed = checked_ != checked;
  if (checked && radio_ && parent_) {
    for (auto& sibling : parent_->items_)
      if (sibling.get() != this && sibling->radio_ && sibling->group_ == group_ &&
          sibling->checked_) {
        sibling->checked_ = false;
        changed = true;
      }
  }
  checked_ = checked;
  if (changed && parent_) parent_->Changed();
}

void MenuItem::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (parent_) parent_->Changed();
}

void MenuItem::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (parent_) parent_->Changed();
}

void MenuItem::SetRadioItem(bool radio) {
  radio_ = radio;
  if (parent_) parent_->Changed();
}

void MenuItem::Click() {
  if (OnClick) OnClick(this);
}

void MenuItem::Changed() { Rebuild(); }

void MenuItem::Rebuild() {
  if (!handle_) return;
  const bool column = HasPictureColumn();
  while (GetMenuItemCount(handle_) > 0) RemoveMenu(handle_, 0, MF_BYPOSITION);
  for (auto& item : items_) {
    if (!item->visible_) continue;
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    std::string text;  // must outlive the insertion below
    if (item->IsSeparator()) {
      info.fMask = MIIM_FTYPE;
      info.fType = MFT_SEPARATOR;
    } else {
      text = item->caption_;
      const std::string keys = ShortCutToText(item->shortcut_);
      if (!keys.empty()) text += "\t" + keys;
      info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_STATE | MIIM_ID;
      info.fType = MFT_STRING | (item->radio_ ? MFT_RADIOCHECK : 0);
      info.fState = (item->enabled_ ? MFS_ENABLED : MFS_DISABLED) |
                    (item->checked_ ? MFS_CHECKED : MFS_UNCHECKED);
      info.wID = item->id_;
      info.dwTypeData = text.data();
      if (item->handle_) {
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = item->handle_;
      }
      if (column) {
        info.fMask |= MIIM_BITMAP;
        info.hbmpItem = HBMMENU_CALLBACK;
      }
    }
    InsertMenuItemA(handle_, GetMenuItemCount(handle_), TRUE, &info);
  }
}

MenuItem* MenuItem::FindShortCut(ShortCut shortcut) {
  for (auto& item : items_) {
    // An item without a command does not hold its key: a later item with the same shortcut
    // gets it, or else the focused control.
    if (item->shortcut_ == shortcut && !item->handle_ && item->OnClick) return item.get();
    if (MenuItem* found = item->FindShortCut(shortcut)) return found;
  }
  return nullptr;
}

MenuItem* MenuItem::FromCommand(UINT id) {
  auto it = CommandTable().find(id);
  return it == CommandTable().end() ? nullptr : it->second;
}

bool MenuItem::DispatchCommand(UINT id) {
  MenuItem* item = FromCommand(id);
  if (!item) return false;
  item->Click();
  return true;
}

MenuItem* MenuItem::FromSubmenu(HMENU menu) {
  for (auto& [id, item] : CommandTable())
    if (item->handle_ == menu) return item;
  for (PopupMenu* popup : PopupMenus())
    if (popup->Handle() == menu) return popup;
  return nullptr;
}

bool MenuItem::DispatchInitPopup(HMENU menu) {
  MenuItem* item = FromSubmenu(menu);
  if (!item) return false;
  item->Click();
  // The opening handler may have given items a picture, or taken it away.
  item->UpdatePictures();
  return true;
}

bool Menu::IsShortCut(ShortCut shortcut) {
  MenuItem* item = FindShortCut(shortcut);
  // An item without a command leaves its key to the focused control (Del, Ctrl+C in the editor).
  if (!item || !item->OnClick) return false;
  // The submenus on the way open in spirit: their handlers bring the item's state up to date.
  std::vector<MenuItem*> chain;
  for (MenuItem* p = item->Parent(); p && p != this; p = p->Parent()) chain.insert(chain.begin(), p);
  for (MenuItem* p : chain) p->Click();
  if (!item->Enabled()) return false;
  item->Click();
  return true;
}

void Menu::SetImages(ImageList* images) {
  images_ = images;
  UpdatePictures();
}

MainMenu::MainMenu() {
  top_level_bar_ = true;
  handle_ = CreateMenu();
}

void MainMenu::Changed() {
  Rebuild();
  if (Window && GetMenu(Window) == handle_) DrawMenuBar(Window);
}

PopupMenu::PopupMenu() {
  handle_ = CreatePopupMenu();
  PopupMenus().push_back(this);
}

PopupMenu::~PopupMenu() { std::erase(PopupMenus(), this); }

void PopupMenu::Popup(int x, int y, Control* component) {
  PopupComponent = component;
  if (OnPopup) OnPopup(this);
  HWND owner = Owner ? Owner : App().Handle();
  SetForegroundWindow(owner);
  TrackPopupMenu(handle_, TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
  PostMessageA(owner, WM_NULL, 0, 0);
}

}  // namespace ui
