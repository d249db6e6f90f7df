// The rich-edit component over the rich-edit 1.0 control ("RICHEDIT" of RICHED32.DLL), in which a
// line break is CR LF and counts as two positions.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clipboard_text.h"
#include "ui/control.h"

namespace ui {

class RichEdit;
struct OldStretch;

// A text colour in a character format: the window's text colour (clWindowText) is the control's
// automatic colour, which follows the system's as the window does; any other is a colour of its
// own. And back: the automatic colour reads as clWindowText.
void SetFormatColor(CHARFORMATA& format, Color color);
Color FormatColor(const CHARFORMATA& format);

// The editor's text seen as lines; loads and saves the whole text.
class RichEditLines {
 public:
  explicit RichEditLines(RichEdit& edit) : edit_(edit) {}
  // The number of lines; a last empty line after a final line break is not counted.
  int Count() const;
  std::string operator[](int index) const;
  // Replaces the text with the file's bytes: plain text, or RTF when the editor is not plain (read
  // regrouped where that can be checked: RegroupedRtf). The undo history goes; the editor keeps
  // its settings (RichEdit::SetWholeText says how).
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
  ~RichEdit() override;

  // A stretch of the text: from `start` up to `end`.
  struct Range {
    int start;
    int end;
  };
  // The selection's start and end, within the text.
  Range Selection() const;
  int SelStart() const;
  void SetSelStart(int position);
  int SelLength() const;
  void SetSelLength(int length);
  void Select(int start, int end);
  std::string SelText() const;
  // Replaces the selection; the change can be undone.
  void SetSelText(const std::string& text);
  // Whether the editor takes the selection out itself: where the control would take long to (it
  // deletes run by run and walks its paragraphs from the first one for every run, see
  // edit_cost), or where the selection holds a picture (the control's own Undo cannot bring one
  // back, see rich_window::WritesPicture).
  bool SelectionIsTakenOver() const;
  // Puts the selection on the clipboard: its characters and, for a rich text, its formats.
  ClipboardPut CopySelection();
  // Replaces the selection with plain characters as one change, at a cost that does not grow
  // faster than the text, whatever the selection's size; the caret ends after the new text; the
  // new text takes the format of the selection's first character. Where the control would delete
  // the selection slowly, the change goes through a fresh window (see SelectionReplacement),
  // with one OnChange and one OnSelectionChange at the end, and the result is true. `undoable`: Undo (EM_UNDO, WM_UNDO,
  // Ctrl+Z) brings the old selection back in one step; otherwise the undo history goes.
  // `typing`: characters typed on at the end of the new text join that step, as the control
  // joins the characters typed over a selection.
  // This and every other road that adds or keeps text ask first whether the process has room
  // for it (ProcessMemory): where it has not, ui::NoRoom, and nothing has changed.
  bool ReplaceSelection(std::string_view text, bool undoable, bool typing = false);
  // Only the editor's own road of ReplaceSelection: false, and nothing done, where the control
  // takes the selection out itself (see SelectionIsTakenOver). `middleRtf`: the new text is rich
  // text (RTF).
  bool ReplaceTakenOverSelection(std::string_view text, bool middleRtf, bool undoable,
                            bool typing = false);
  // Replaces the selection with characters given in UTF-16, every one of them kept (through the
  // code page, as SetSelText takes them, each that the code page lacks becomes "?"), as one
  // change that Undo takes back with the formats that the selection had; the caret ends after
  // the new text. The new text takes `format` where given (by a fresh window, as a large
  // selection goes in ReplaceSelection, wherever the text allows one), else the format of the
  // selection's first character, as the control's own replacement gives it. A selection of the
  // whole text gives `format` to the mark that ends the text too, as a selection of all of it
  // takes a format. Where only the control can take the text (a table's row), `format` is given
  // in place, a second step of the control's that Undo takes back with the first.
  void ReplaceSelectionWide(std::wstring_view text, const CHARFORMATA* format = nullptr);
  // The characters from `start` to `end` in UTF-16, positions as the control counts them.
  std::wstring GetWideRange(int start, int end) const;
  // Replace the selection with a text that may be long; the caret ends after it. A long text goes
  // in in pieces cut after line feeds: the control takes a text of many short lines in one piece in
  // more than linear time (a megabyte of ten-byte lines, half a minute). The first keeps the
  // change for Undo, the second empties the undo history.
  void InsertInPieces(std::string_view text);
  void SetSelTextNoUndo(std::string_view text);
  int TextLength() const;
  std::string GetRange(int start, int end) const;
  // The whole text as the code page holds it, with the positions of the characters that the
  // code page lacks: the control's ANSI messages give each of those as a look-alike ("a" for a
  // Greek alpha, a blank for an em space) or as "?", which a search must not match and Trim must
  // not take for a blank.
  struct HeldText {
    std::string text;
    std::vector<size_t> lacking;  // in order
    bool Lacks(size_t start, size_t length) const;
  };
  HeldText TextAsHeld() const;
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
  // Wraps the text at the window's edge, or not, at about the cost of opening the text, keeping
  // what the control's own change keeps: the text and every format, the selection, the view, the
  // modified flag and what Undo takes back (see SettingRenewal).
  void SetWordWrap(bool wrap);
  void Clear();
  // Replaces the whole text as one edit, at about the cost of loading that text; the way for
  // every command that changes the text as a whole. An editor holding more than a little text gets
  // a fresh window (see FreshWindow) that keeps every setting of the old one: font and default
  // character format, colour, word wrap, event mask, text limit, options, drawing, visibility,
  // enabled state, bounds, edge, scroll bars, the keyboard focus and the subclassing; this object,
  // its events and its fields stay. The undo history goes. The text ends modified, with the caret
  // at its end, after one OnChange and one OnSelectionChange (as far as the event mask lets them
  // through).
  // `undoable` (a plain text's commands that rewrite it whole): Undo (Ctrl+Z) puts the old text
  // back in one step, as the control's own replacement of all of its text would, at the cost of
  // a fill; the old text is kept as bytes meanwhile.
  void SetWholeText(const std::string& text, bool undoable = false);
  RichEditLines& Lines() { return lines_; }
  // One stretch of the text and what takes its place.
  struct Change {
    int start = 0;
    int length = 0;
    std::string text;
  };
  // Makes each change where it stands, so that every character outside the changes keeps its
  // format: for a rich text with many changes through its pieces (see RichPieces), else in place,
  // the last change first. `changes` run in the order of the text and do not overlap. Undo
  // (Ctrl+Z) takes them all back in one step, whichever the road (in place, up to the control's
  // limit of steps); without `undoable`, nothing is kept for Undo and the undo history is empty
  // afterwards.
  void ChangeStretches(const std::vector<Change>& changes, bool undoable = true);

  // Thrown where a load failed after the text held before had already gone: what the control
  // holds now is neither that text nor the file's.
  struct TextLost : Error {
    using Error::Error;
  };

  void SetDefaultFontName(const std::string& name);
  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);
  // Changes only the colour of the font: one pass over the text, where SetFont makes three.
  // Nothing happens when the colour is the one set; see SetWordWrap for a long text.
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
  // The roads built around the control's own messages (files of their own beside this one)
  // reach the control's own window procedure and put fresh windows in its place through this.
  friend class RichEditAccess;
  struct Roads;
  std::unique_ptr<Roads> roads_;
  // What the stretches of `changes` hold, to be put back in place by Undo; nothing where a change
  // takes out or puts in a line break or a character that the code page lacks.
  std::optional<std::vector<OldStretch>> OldStretches(const std::vector<Change>& changes) const;
  RichEditLines lines_{*this};
  bool word_wrap_ = true;
  bool selection_hidden_ = false;
  bool swallow_system_char_ = false;
  Color back_color_ = clWindow;
  // The font last given to the control's formats (by FontChanged or SetFontColor), and whether
  // the background was given to the control: the same again changes nothing.
  std::optional<Font> applied_font_;
  bool back_color_applied_ = false;
  // Gives the text's default format (and a plain text's characters) these fields.
  void SetDefaultFormat(const CHARFORMATA& format);
};

}  // namespace ui
