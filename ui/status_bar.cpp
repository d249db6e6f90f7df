#include "ui/status_bar.h"

#include <commctrl.h>

namespace ui {

StatusBar::StatusBar(Control* parent) : Control(parent) {
  CreateHandle(STATUSCLASSNAMEA, SBARS_SIZEGRIP | CCS_BOTTOM, 0);
  // The bar measured its height when it was made. From now on the parent's layout places it: a
  // status bar that resizes itself moves to the parent's bottom edge on every size change, over
  // any other bar aligned to the bottom.
  SetWindowLongA(Handle(), GWL_STYLE, GetWindowLongA(Handle(), GWL_STYLE) | CCS_NORESIZE);
  SetAlign(Align::Bottom);
}

void StatusBar::SetPanels(const std::vector<Panel>& panels) {
  panels_ = panels;
  ApplyParts();
  for (int i = 0; i < PanelCount(); ++i) ApplyText(i);
}

void StatusBar::SetPanelText(int index, const std::string& text) {
  if (index < 0 || index >= PanelCount()) return;
  Panel& panel = panels_[static_cast<size_t>(index)];
  // An owner-drawn panel is drawn again whenever it is set; a text panel only when its text changes.
  if (!panel.OwnerDraw && panel.Text == text) return;
  panel.Text = text;
  ApplyText(index);
}

void StatusBar::SetPanelWidth(int index, int width) {
  if (index < 0 || index >= PanelCount()) return;
  panels_[static_cast<size_t>(index)].Width = width;
  ApplyParts();
}

void StatusBar::ApplyParts() {
  std::vector<int> edges;
  int right = 0;
  for (const Panel& panel : panels_) {
    right += panel.Width;
    edges.push_back(right);
  }
  if (!edges.empty()) edges.back() = -1;
  SendMessageA(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void StatusBar::ApplyText(int index) {
  const Panel& panel = panels_[static_cast<size_t>(index)];
  WPARAM how = static_cast<WPARAM>(index) | (panel.OwnerDraw ? SBT_OWNERDRAW : 0) |
               (panel.Bevel ? 0 : SBT_NOBORDERS);
  // The control centres what follows a tab in a panel's text.
  const std::string shown = panel.Align == Alignment::Center ? "\t" + panel.Text : panel.Text;
  LPARAM what = panel.OwnerDraw ? static_cast<LPARAM>(index) : reinterpret_cast<LPARAM>(shown.c_str());
  SendMessageA(Handle(), SB_SETTEXTA, how, what);
}

bool StatusBar::HandleDrawItem(DRAWITEMSTRUCT* item) {
  if (OnDrawPanel) OnDrawPanel(this, static_cast<int>(item->itemID), item->rcItem, item->hDC);
  return true;
}

LRESULT StatusBar::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = Control::WndProc(message, wparam, lparam);
  if (message == WM_SIZE && OnResize) OnResize(this);
  return result;
}

}  // namespace ui
