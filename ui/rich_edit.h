// The rich-edit component over the rich-edit 1.0 control ("RICHEDIT" of RICHED32.DLL), in which a
// line break is CR LF and counts as two positions.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "control.h"

namespace ui {

class RichEdit;

// The editor's text seen as lines; loads and saves the whole text.
class RichEditLines {
 public:
  explicit RichEditLines(RichEdit& edit) : edit_(edit) {}
  // The number of lines; a last empty line after a final line break is not counted.
  int Count() const;
  std::string operator[](int index) const;
  // Replaces the text with the file's bytes: plain text, or RTF when the editor is not plain.
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

 private:
  RichEdit& edit_;
};

class RichEdit : public Control {
 public:
  explicit RichEdit(Control* parent);

  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  void Select(int start, int end);
  std::string SelText() const;
  // Replaces the selection; the change can be undone.
  void SetSelText(const std::string& text);
  int TextLength() const;
  std::string GetRange(int start, int end) const;

  bool Modified() const;
  void SetModified(bool modified);
  // The file format of Lines: plain text when on, RTF when off.
  bool PlainText = true;
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  void Clear();
  RichEditLines& Lines() { return lines_; }

  // Whether the process has the memory for the control to hold this many characters.
  static bool CanHold(uint64_t characters);

  void SetDefaultFontName(const std::string& name);
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);
  DWORD SetEventMask(DWORD mask);
  void HideSelection(bool hide);
  int LineFromChar(int position) const;
  int LineIndex(int line) const;

  NotifyEvent OnChange;
  NotifyEvent OnSelectionChange;
  std::function<void(Component* sender, WORD& key, unsigned shift)> OnKeyDown;
  std::function<void(Component* sender, char& key)> OnKeyPress;

  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleNotify(NMHDR* header, LRESULT& result) override;
  bool HandleCommand(WORD code, WORD id, LRESULT& result) override;

 protected:
  void FontChanged() override;

 private:
  friend class RichEditLines;
  // The selection's start and end, within the text.
  struct Range {
    int start;
    int end;
  };
  Range Selection() const;
  void StreamIn(const std::string& data, UINT format);
  std::string StreamOut(UINT format) const;

  RichEditLines lines_{*this};
  bool word_wrap_ = true;
  bool swallow_system_char_ = false;
  Color back_color_ = clWindow;
};

}  // namespace ui
