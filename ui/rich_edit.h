// The rich-edit component over the rich-edit 1.0 control ("RICHEDIT" of RICHED32.DLL), in which a
// line break is CR LF and counts as two positions.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/control.h"

namespace ui {

class RichEdit;

// The editor's text seen as lines; loads and saves the whole text.
class RichEditLines {
 public:
  explicit RichEditLines(RichEdit& edit) : edit_(edit) {}
  // The number of lines; a last empty line after a final line break is not counted.
  int Count() const;
  std::string operator[](int index) const;
  // Replaces the text with the file's bytes: plain text, or RTF when the editor is not plain. The
  // undo history goes; the editor keeps its settings (RichEdit::SetWholeText says how).
  void LoadFromFile(const std::string& path);
  void SaveToFile(const std::string& path) const;

 private:
  RichEdit& edit_;
};

class RichEdit : public Control {
 public:
  static constexpr DWORD kEditorStyle = WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | ES_MULTILINE |
                                        ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL | ES_SAVESEL;
  // Throws ui::Error when the control's library or window cannot be had.
  explicit RichEdit(Control* parent, DWORD style = kEditorStyle);

  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  void Select(int start, int end);
  std::string SelText() const;
  // Replaces the selection; the change can be undone.
  void SetSelText(const std::string& text);
  // Replace the selection with a text that may be long; the caret ends after it. A long text goes
  // in in pieces cut after line feeds: the control takes a text of many short lines in one piece in
  // more than linear time (a megabyte of ten-byte lines, half a minute). The first keeps the
  // change for Undo, the second empties the undo history.
  void InsertInPieces(std::string_view text) { ReplaceInPieces(text, true); }
  void SetSelTextNoUndo(std::string_view text) { ReplaceInPieces(text, false); }
  int TextLength() const;
  std::string GetRange(int start, int end) const;
  // The first line in view, counted in the control's rows (display rows with word wrap).
  int FirstVisibleLine() const;
  // Scrolls so that this row is the first in view, its top at the top of the page, or as near as
  // the text allows.
  void ScrollToLine(int line);

  bool Modified() const;
  void SetModified(bool modified);
  // The file format of Lines: plain text when on, RTF when off.
  bool PlainText = true;
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  void Clear();
  // Replaces the whole text as one edit, at about the cost of loading that text; the way for
  // every command that changes the text as a whole. The control deletes in quadratic time (a
  // megabyte takes most of a minute under Wine), so an editor holding more than a little text gets
  // a fresh window that keeps every setting of the old one: font and default character format,
  // colour, word wrap, event mask, text limit, options, drawing, visibility, enabled state,
  // bounds, edge, scroll bars, the keyboard focus and the subclassing; this object, its events
  // and its fields stay. The undo history goes. The text ends modified, with the caret at its
  // end, after one OnChange and one OnSelectionChange (as far as the event mask lets them
  // through).
  void SetWholeText(const std::string& text);
  RichEditLines& Lines() { return lines_; }

  // Whether the process has the memory for the control to hold this many characters.
  static bool CanHold(uint64_t characters);

  void SetDefaultFontName(const std::string& name);
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);
  // Changes only the colour of the font: one pass over the text, where SetFont makes three.
  void SetFontColor(Color color);
  DWORD SetEventMask(DWORD mask);
  void HideSelection(bool hide);
  bool SelectionHidden() const { return selection_hidden_; }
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
  // No WM_SETFONT: the control gives that font to all of its text, which wipes the formats of a
  // rich text. FontChanged sets the default format instead, and for plain text all of it.
  void ApplyFont() override {}

 private:
  friend class RichEditLines;
  // The selection's start and end, within the text.
  struct Range {
    int start;
    int end;
  };
  Range Selection() const;
  // Empties the control before it takes a whole new text: in place while it holds little, else by
  // a fresh window (see SetWholeText).
  void ClearForWholeText();
  void RenewWindow();
  // A new window of the control's class with every setting of the present one, not yet in its
  // place; hidden unless `visible`.
  HWND MakeFreshWindow(bool visible);
  // Replaces the whole text with plain text, in the fastest way the process has room for.
  void TakePlainText(const std::string& text);
  // Appends plain text at the end in pieces, which the control takes in linear time.
  static void AppendPieces(HWND target, const std::string& text);
  void ReplaceInPieces(std::string_view text, bool undoable);
  void StreamIn(const std::string& data, UINT format);
  std::string StreamOut(UINT format) const;

  RichEditLines lines_{*this};
  static constexpr DWORD kScrollBarStyles = WS_VSCROLL | WS_HSCROLL | ES_DISABLENOSCROLL;
  // The style asked for at creation; the window's own loses the scroll bars it does not show.
  DWORD created_style_ = 0;
  bool word_wrap_ = true;
  bool selection_hidden_ = false;
  bool swallow_system_char_ = false;
  Color back_color_ = clWindow;
};

}  // namespace ui
