// A page control: a tab strip whose pages are container windows, one shown at a time.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class ImageList;
class PageControl;

class TabSheet : public Panel {
 public:
  explicit TabSheet(Control* parent);

  PageControl* Owner() const;
  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int index);
  int PageIndex() const;
  // Moves the page's tab to this place in the strip; the active page stays active.
  void SetPageIndex(int index);

  // The page became the one shown.
  NotifyEvent OnShow;

 private:
  std::string caption_;
  int image_index_ = -1;
};

class PageControl : public Control {
 public:
  explicit PageControl(Control* parent);

  // Creates a page at the end of the strip; the page control owns it.
  TabSheet* NewPage();
  // Frees a page and its controls; the page to its left (or the new first) becomes active.
  void DeletePage(TabSheet* page);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TabSheet* Pages(int index) const { return pages_.at(static_cast<size_t>(index)); }
  TabSheet* ActivePage() const;
  int ActivePageIndex() const;
  // Shows the page; does not raise OnChange, as a click on a tab does.
  void SetActivePage(TabSheet* page);
  void SetActivePageIndex(int index);
  // Shows the next page (or the previous), round from the last to the first, and raises OnChange
  // as a click on its tab does: Ctrl+Tab and Ctrl+Shift+Tab.
  void SelectNextPage(bool forward);

  void SetImages(ImageList* images);
  void SetTabsAtBottom(bool bottom);
  // The index of the tab at a point in client coordinates, or -1.
  int IndexOfTabAt(int x, int y) const;

  NotifyEvent OnChange;

  void Realign() override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;

 private:
  friend class TabSheet;
  void UpdateTab(TabSheet* page);
  void ShowOnly(TabSheet* page);
  RECT DisplayRect() const;

  std::vector<TabSheet*> pages_;
};

}  // namespace ui
