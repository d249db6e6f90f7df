/*
 * Keeps a tab strip and its pages in step: pages_ holds the TabSheets in the same order as the tab
 * control's items, and the control's current selection decides which page is active. ShowOnly
 * sizes the active page to the area under the tabs, shows it and hides every other page. Realign
 * calls ShowOnly, and it runs after a resize, a tab edit, a move or a deletion. TabSheet's setters
 * store their value and then call UpdateTab on the owner, so the tab shows the change.
 */
#include "ui/page_control.h"

#include <commctrl.h>

#include <algorithm>

#include "ui/image_list.h"

namespace ui {

TabSheet::TabSheet(Control* parent) : Panel(parent) {}

PageControl* TabSheet::Owner() const { return static_cast<PageControl*>(Parent()); }

void TabSheet::SetCaption(const std::string& caption) {
  caption_ = caption;
  Owner()->UpdateTab(this);
}

void TabSheet::SetImageIndex(int index) {
  image_index_ = index;
  Owner()->UpdateTab(this);
}

int TabSheet::PageIndex() const {
  const auto& pages = Owner()->pages_;
  auto it = std::find(pages.begin(), pages.end(), this);
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TabSheet::SetPageIndex(int index) {
  PageControl* owner = Owner();
  auto& pages = owner->pages_;
  const int from = PageIndex();
  if (from < 0) return;
  // Out-of-range targets go to the nearest end: with 3 pages, 7 becomes 2 and -1 becomes 0.
  index = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  if (index == from) return;
  // Taken before the reorder because the tab control tracks its selection by index: deleting and
  // reinserting a tab can leave it on another page or on none, so the active page is restored by
  // pointer afterwards.
  TabSheet* active = owner->ActivePage();
  pages.erase(pages.begin() + from);
  pages.insert(pages.begin() + index, this);
  SendMessageA(owner->Handle(), TCM_DELETEITEM, from, 0);
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = caption_.data();
  item.iImage = image_index_;
  SendMessageA(owner->Handle(), TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
  if (active) owner->SetActivePage(active);
  owner->Realign();
}

PageControl::PageControl(Control* parent) : Control(parent) {
  INITCOMMONCONTROLSEX init{sizeof(init), ICC_TAB_CLASSES};
  InitCommonControlsEx(&init);
  CreateHandle(WC_TABCONTROLA, WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP, 0);
}

TabSheet* PageControl::NewPage() {
  auto* page = Add<TabSheet>();
  // A new page stays hidden until it is selected, when ShowOnly sizes and shows it.
  page->SetVisible(false);
  pages_.push_back(page);
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = const_cast<char*>("");
  item.iImage = -1;
  // The tab goes in at the page's index in pages_, which keeps the two lists parallel.
  SendMessageA(Handle(), TCM_INSERTITEMA, pages_.size() - 1, reinterpret_cast<LPARAM>(&item));
  return page;
}

void PageControl::DeletePage(TabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const int index = static_cast<int>(it - pages_.begin());
  // Checked before the erase, because afterwards ActivePage would look up pages_ by the control's
  // old selection index.
  const bool was_active = ActivePage() == page;
  pages_.erase(it);
  SendMessageA(Handle(), TCM_DELETEITEM, index, 0);
  // Removing the page lays out the pages that are left.
  Remove(page);
  if (was_active && !pages_.empty())
    SetActivePageIndex(std::min(std::max(index - 1, 0), PageCount() - 1));
}

TabSheet* PageControl::ActivePage() const {
  const int index = ActivePageIndex();
  return index < 0 ? nullptr : pages_[static_cast<size_t>(index)];
}

int PageControl::ActivePageIndex() const {
  const int index = static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0));
  // An index of -1 means there is no selection, and one at or past PageCount is also treated as
  // none, so that pages_ is never read out of range.
  return index >= 0 && index < PageCount() ? index : -1;
}

void PageControl::SetActivePage(TabSheet* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  SetActivePageIndex(static_cast<int>(it - pages_.begin()));
}

void PageControl::SetActivePageIndex(int index) {
  if (index < 0 || index >= PageCount()) return;
  SendMessageA(Handle(), TCM_SETCURSEL, index, 0);
  ShowOnly(pages_[static_cast<size_t>(index)]);
}

void PageControl::SelectNextPage(bool forward) {
  const int count = PageCount();
  if (count == 0) return;
  // With no selection, the count starts from the first page.
  const int from = std::max(ActivePageIndex(), 0);
  // Adding count - 1 steps back one place without a negative sum: with 4 pages, going back from 0
  // gives (0 + 3) % 4 = 3, and going forward from 3 gives 0.
  SetActivePageIndex((from + (forward ? 1 : count - 1)) % count);
  if (OnChange) OnChange(this);
}

void PageControl::ShowOnly(TabSheet* active) {
  if (active) {
    const RECT r = DisplayRect();
    active->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    // OnShow fires only when the page goes from hidden to shown, so a realignment of the page
    // already shown does not raise it again.
    const bool showing = !active->Visible();
    if (showing) active->SetVisible(true);
    active->Realign();
    if (showing && active->OnShow) active->OnShow(active);
  }
  // With a null active page, this hides every page.
  for (TabSheet* page : pages_)
    if (page != active && page->Visible()) page->SetVisible(false);
}

void PageControl::SetImages(ImageList* images) {
  SendMessageA(Handle(), TCM_SETIMAGELIST, 0,
               reinterpret_cast<LPARAM>(images ? images->Handle() : nullptr));
}

void PageControl::SetTabsAtBottom(bool bottom) {
  LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  // Tabs where they are already stay: a realignment gives every page's window a new size, and a
  // rich-edit control lays out all of its text again for that.
  if (((style & TCS_BOTTOM) != 0) == bottom) return;
  style = bottom ? (style | TCS_BOTTOM) : (style & ~TCS_BOTTOM);
  SetWindowLongA(Handle(), GWL_STYLE, style);
  Realign();
}

int PageControl::IndexOfTabAt(int x, int y) const {
  TCHITTESTINFO hit{{x, y}, 0};
  // TCM_HITTEST returns -1 when the point is on no tab.
  return static_cast<int>(SendMessageA(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

void PageControl::UpdateTab(TabSheet* page) {
  const int index = page->PageIndex();
  if (index < 0) return;
  // A local copy gives pszText the non-const buffer that TCITEMA needs.
  std::string caption = page->Caption();
  TCITEMA item{};
  item.mask = TCIF_TEXT | TCIF_IMAGE;
  item.pszText = caption.data();
  item.iImage = page->ImageIndex();
  SendMessageA(Handle(), TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
  // A tab that changes its width moves the tabs after it; the control repaints only the top
  // strip, so that tabs at the bottom kept pieces of their old captions. The whole strip, top
  // or bottom, is drawn again.
  const RECT client = ClientRect(), display = DisplayRect();
  const RECT above{client.left, client.top, client.right, display.top};
  const RECT below{client.left, display.bottom, client.right, client.bottom};
  InvalidateRect(Handle(), &above, TRUE);
  InvalidateRect(Handle(), &below, TRUE);
  Realign();
}

RECT PageControl::DisplayRect() const {
  RECT r = ClientRect();
  // With FALSE, TCM_ADJUSTRECT shrinks the client rectangle to the display area beside the tabs,
  // wherever the tabs are.
  SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

void PageControl::Realign() { ShowOnly(ActivePage()); }

LRESULT PageControl::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) {
    // The default handling runs first so the tab control has laid out its strip at the new size
    // before DisplayRect is read.
    const LRESULT result = DefaultProc(message, wparam, lparam);
    Realign();
    return result;
  }
  return Control::WndProc(message, wparam, lparam);
}

bool PageControl::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code == TCN_SELCHANGE) {
    // The control has already moved its selection by this point; this only shows the matching
    // page.
    ShowOnly(ActivePage());
    if (OnChange) OnChange(this);
    result = 0;
    return true;
  }
  return false;
}

}  // namespace ui
