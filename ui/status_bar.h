// A status bar divided into panels of fixed width; a panel may be drawn by its owner.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class StatusBar : public Control {
 public:
  enum class Alignment { Left, Center };
  struct Panel {
    std::string Text;
    int Width = 50;
    bool OwnerDraw = false;
    Alignment Align = Alignment::Left;
    bool Bevel = true;  // the sunken frame around the panel
  };

  explicit StatusBar(Control* parent);

  void SetPanels(const std::vector<Panel>& panels);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  const std::string& PanelText(int index) const { return panels_.at(static_cast<size_t>(index)).Text; }
  void SetPanelText(int index, const std::string& text);
  void SetPanelWidth(int index, int width);
  // Shows one text over the whole bar instead of the panels (menu hints), or the panels again.

  int PanelWidth(int index) const { return panels_.at(static_cast<size_t>(index)).Width; }
  std::function<void(StatusBar* bar, int panel, const RECT& rect, HDC dc)> OnDrawPanel;
  NotifyEvent OnResize;

  bool HandleDrawItem(DRAWITEMSTRUCT* item) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void ApplyParts();
  void ApplyText(int index);
  std::vector<Panel> panels_;
};

}  // namespace ui
