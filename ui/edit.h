// A one-line text box.
#pragma once
#include <functional>
#include <string>

#include "ui/control.h"

namespace ui {

class Edit : public ColoredControl {
 public:
  // `style` adds edit styles such as ES_NUMBER.
  explicit Edit(Control* parent, DWORD style = 0);
  // The most characters the user can type in.
  void SetMaxLength(int length);
  void SelectAll();
  int SelStart() const;
  int SelLength() const;
  void SetSel(int start, int length);
  std::string SelText() const;
  // Replaces the selection as typing would.
  void ReplaceSel(const std::string& text);
  // True once the user typed or pasted; text set from code leaves it false.
  bool Modified() const;
  void SetModified(bool modified);
  // The height of a one-line box that shows its font whole, with its sunken frame.
  int FittingHeight() const;

  NotifyEvent OnChange;
  NotifyEvent OnEnter;  // the box received the focus
  // A key pressed in the box, before the box acts on it; setting it to 0 swallows it.
  std::function<void(Component* sender, WORD& key, unsigned shift)> OnKeyDown;
  NotifyEvent OnExit;   // the box lost the focus
  // A typed character; setting it to 0 drops it.
  std::function<void(Component* sender, char& key)> OnKeyPress;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 protected:
  // For a memo: the window is made by the derived class.
  struct NoWindow {};
  Edit(Control* parent, NoWindow);

 private:
};

// A text box of several lines that takes Enter and Tab as text.
class Memo : public Edit {
 public:
  explicit Memo(Control* parent);
  bool WordWrap() const { return word_wrap_; }
  // Wrapping shows only the vertical scroll bar, otherwise both; the text stays.
  void SetWordWrap(bool wrap);
  // The Tab key types a tab into the text instead of moving to the next control (Ctrl+Tab still
  // moves on where the form has no pages to switch).
  bool WantTabs = false;
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  HWND MakeWindow(bool wrap);
  bool word_wrap_ = false;
};

}  // namespace ui
