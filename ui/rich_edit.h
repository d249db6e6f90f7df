// The rich-edit component over the rich-edit 1.0 control ("RICHEDIT" of RICHED32.DLL), in which a
// line break is CR LF and counts as two positions.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clipboard_text.h"
#include "ui/control.h"
#include "ui/rtf_formats.h"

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
  // Whether the control would take long to take the selection out itself: it deletes run by run
  // and walks its paragraphs from the first one for every run (see edit_cost).
  bool SelectionIsSlowToReplace() const;
  // Puts the selection on the clipboard: its characters and, for a rich text, its formats.
  ClipboardPut CopySelection();
  // Replaces the selection with plain characters as one change, at a cost that does not grow
  // faster than the text, whatever the selection's size; the caret ends after the new text.
  // Where the control would delete the selection slowly, the editor gets a fresh window that
  // holds the text before it, the new text and the text after it (a rich text copied by
  // streaming, so that every format stays; the new text takes the format of the selection's
  // first character), with its notifications masked but for one OnChange and one
  // OnSelectionChange at the end, and the result is true. `undoable`: Undo (EM_UNDO, WM_UNDO,
  // Ctrl+Z) brings the old selection back in one step; otherwise the undo history goes.
  // `typing`: characters typed on at the end of the new text join that step, as the control
  // joins the characters typed over a selection.
  bool ReplaceSelection(std::string_view text, bool undoable, bool typing = false);
  // Only the fresh-window road of ReplaceSelection: false, and nothing done, where the control
  // takes the selection out quickly itself. `middleRtf`: the new text is rich text (RTF).
  bool ReplaceSlowSelection(std::string_view text, bool middleRtf, bool undoable,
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
  void InsertInPieces(std::string_view text) { ReplaceInPieces(text, true); }
  void SetSelTextNoUndo(std::string_view text) { ReplaceInPieces(text, false); }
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
  // Wraps the text at the window's edge, or not. The control lays out all of its text again for
  // this, as for a new default format (SetFont, SetFontColor), and under Wine every such layout
  // is slower than the one before (the heap's list of free blocks grows: 2 MB wrapped off, on,
  // off, on: 1, 12, 133, 378 s), so a text of some length (edit_cost::SettingIsCheaperRenewed)
  // gets a fresh window with the new setting instead, filled as a document is opened. It keeps
  // what the control's own road keeps: the text and every format, the selection, the view, the
  // modified flag, and what Undo takes back (the control's own steps become steps of the
  // editor's; where they cannot, as a rich text's step that changed formats alone, or a rich
  // text's fresh window would not hold its formats, the control changes in place).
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
  // format: for a rich text with many changes in a fresh window built piece by piece, each piece
  // changed in a small window of its own (in place, each change would cost a walk along the
  // whole text), else in place, the last change first. `changes` run in the order of the text
  // and do not overlap. The undo history goes.
  void ChangeStretches(const std::vector<Change>& changes);

  // Streams rich text or plain text (EM_STREAMIN / EM_STREAMOUT with `format`) into or out of
  // any window of the control's class.
  static void StreamInto(HWND target, const std::string& data, UINT format);
  static std::string StreamOutOf(HWND source, UINT format);

  // Whether the process has the memory for the control to hold this many characters (of the
  // kind that takes the least), and to hold this text with room left for the commands that keep
  // the whole of it as bytes.
  static bool CanHold(uint64_t characters);
  static bool CanHoldText(std::string_view text);
  // The address space that a document of this many bytes must leave free.
  static unsigned long long KeptFree(size_t bytes);
  // For tests: from now on the process is taken to have room for no more than this many bytes
  // of memory beyond what it has committed now (0: the room the system gives).
  static void LimitAddressSpaceForTesting(unsigned long long bytes);
  // Thrown where the process ran short of memory while a text went into the control, before the
  // control itself ran out (which crashes the process).
  struct OutOfRoom : Error {
    OutOfRoom() : Error("Not enough memory") {}
  };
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
  // A setting of the whole text, given to a window (this one or a fresh one) while it is empty.
  using Setting = std::function<void(HWND)>;
  // A new window of the control's class with every setting of the present one, then `setting`,
  // not yet in its place; hidden unless `visible`.
  HWND MakeFreshWindow(bool visible, const Setting& setting = {});
  // Replaces the whole text with plain text, in the fastest way the process has room for; the
  // emptied or fresh window takes `setting` before the text goes in. `keepFree`: the address
  // space that must stay free meanwhile (0: the least margin); where it does not, OutOfRoom,
  // with the text emptied.
  void TakePlainText(const std::string& text, const Setting& setting = {},
                     unsigned long long keepFree = 0);
  // Puts a fresh window in the place of the present one, which goes first, and fills it hidden.
  void FillAfterOldWindow(const std::string& text, unsigned long long keepFree,
                          const Setting& setting = {});
  // Appends plain text at the end in pieces, which the control takes in linear time.
  // `selectEnd`: the end is selected before each piece; without it the first piece goes in at
  // the selection as it is, in the format set there.
  // Throws OutOfRoom before a piece where the process does not keep `keepFree` bytes of address
  // space (0: the least margin).
  static void AppendPieces(HWND target, const std::string& text, bool selectEnd = true,
                           unsigned long long keepFree = 0);
  void ReplaceInPieces(std::string_view text, bool undoable);
  // ReplaceInPieces for a selection that the control takes out quickly.
  void PutInPieces(std::string_view text, bool undoable);
  // Whether the control would take this stretch out slowly.
  bool SlowToReplace(Range range, std::string_view bytes) const;
  void StreamIn(const std::string& data, UINT format);
  std::string StreamOut(UINT format) const;
  // The stretch as rich text, in pieces of a few kilobytes cut after line feeds: the control
  // takes a large rich text in one piece in far more than linear time (a megabyte: over a
  // minute), and a piece at a time in linear time.
  std::vector<std::string> RtfPieces(Range range) const;
  // Appends rich-text pieces that the control wrote at the end of `target`, each read as it was
  // written.
  static void AppendRtfPieces(HWND target, const std::vector<std::string>& pieces);
  static void AppendWrittenRtf(HWND target, const std::string& rtf);
  // The characters and formats that a window holds, as its own writer writes them.
  static std::optional<rtf_formats::Runs> HeldRuns(HWND window);

  // A replacement made in a fresh window, as the step that Undo takes back.
  struct BulkChange {
    int start = 0;
    std::string inserted;                // the plain characters it put in
    std::vector<std::string> removed;    // what it took out: plain characters, or RTF pieces
    bool removedRtf = false;
    std::wstring removedWide;            // a rich text's characters it took out, in UTF-16
    int removedLength = 0;               // the characters it took out
    int lengthAfter = 0;                 // the text's length right after it
    bool typing = false;
    // A rich text's paragraph formats before the change: of the paragraph where it ended, or,
    // where it reached the text's end, of the text's last paragraph.
    std::optional<PARAFORMAT2> endParagraph;
    std::optional<PARAFORMAT2> lastParagraph;
    // Where it reached the text's end: the format of the mark that ended the text before it.
    std::optional<CHARFORMAT2A> endMark;
  };
  // Puts the text before `range`, the middle and the text after it into a fresh window; the
  // middle is plain characters or, with `middleRtf`, rich text.
  // `selected` holds the characters of `range`.
  // `rich`: for a rich text, the middle as given there instead.
  struct RichMiddle;
  void ReplaceAround(Range range, std::string selected, const std::string& middle, bool middleRtf,
                     bool undoable, bool typing, const RichMiddle* rich = nullptr);
  // Puts a fresh window with every setting of the present one in its place, filled hidden by
  // `fill` with its undo steps off, and with nothing to undo. When `holds` is given and says the
  // filled window does not hold what it should, the fresh window goes instead and the result is
  // false.
  bool RenewWith(const std::function<void(HWND)>& fill,
                 const std::function<bool(HWND)>& holds = {}, const Setting& setting = {});
  // What a rich renewal puts between the text before a range and the text after it.
  struct RichMiddle {
    enum class Kind {
      Plain,   // `text`: characters in the format of the range's first character
      Pieces,  // `pieces`: rich text that the control wrote, read as written
      Rtf      // `text`: a rich text from elsewhere, read at the range's first character
    } kind = Kind::Plain;
    std::string text;
    // Plain characters given in UTF-16 instead of `text`.
    std::optional<std::wstring> wideText;
    // Plain characters in this format instead of the range's first character's.
    std::optional<CHARFORMATA> format;
    std::vector<std::string> pieces;
    // The characters of `pieces` as the control held them, in UTF-16.
    std::wstring wide;
    // Pieces that stop inside a paragraph: the format that paragraph had; pieces that end the
    // text: the format their last paragraph had.
    std::optional<PARAFORMAT2> endParagraph;
    std::optional<PARAFORMAT2> lastParagraph;
    // Pieces that end the text: the format that the mark ending the text had.
    std::optional<CHARFORMAT2A> endMark;
  };
  // Puts a fresh window in place of the present one, filled with the rich text before `range`,
  // the middle and the rich text after `range`, when it holds what the control's own road gives:
  // the same characters, every character's format, every paragraph's format, the format at the
  // text's end. False, with nothing changed, when it would not (or that cannot be told).
  bool RenewRich(Range range, const RichMiddle& middle);
  // The rich text `rtf` of a piece (whose characters are `text`, starting at `pieceStart`) with
  // the changes from `first` to `last` made in it; `scratch` is a small window for a piece the
  // reader does not follow.
  std::string ChangedPiece(const std::string& rtf, std::string_view text, int pieceStart,
                           const Change* first, const Change* last, HWND scratch) const;
  // Takes the bulk change back when nothing has changed since it (beyond what the control itself
  // can undo); true when there was one to ask about.
  bool UndoBulkChange();
  // Whether the text is as the bulk change left it, so that it can be taken back.
  bool BulkChangeStands() const;
  // A character typed at the end of a typed-over selection joins that change.
  bool JoinTyping(char key);
  // A paste of a text that the control would take out again slowly (its own Undo deletes the
  // pasted stretch: 512 KB of short lines, 15 s) goes in as a replacement in a fresh window, which
  // Ctrl+Z takes back in one step at the cost of a fill; false, with nothing done, for a text that
  // the control takes out quickly. `asPlain`: the clipboard's characters, never its rich text.
  bool PasteLongText(bool asPlain);
  // The control's keys that take a slow selection out, and Ctrl+Z for a bulk change: done here.
  bool HandleEditingKey(WORD key);
  // A character typed over a slow selection, or on at the end of a typed-over one.
  bool HandleTypedCharacter(char key);
  // After a change in a fresh window with the notifications masked: the caret, the modified flag
  // and the notifications that one replacement in place would have sent.
  void FinishBulkChange(int caret, DWORD mask);
  // Changes a setting of the whole text by `change`, which is given this window or a fresh one
  // (empty, before it is filled): in place while the control lays the text out again quickly,
  // else in a fresh window that takes the setting before it is filled with the text, as the
  // control's own road leaves it (see SetWordWrap).
  // `notesStep`: the control notes the change as an undo step of its own (a format given to all
  // of a plain text), which Ctrl+Z would take back before the user's last edit.
  void ChangeSetting(const Setting& change, bool notesStep);
  // The fresh-window road of ChangeSetting; false, with nothing changed, where it would not give
  // what the control's own road gives.
  bool RenewWithSetting(const Setting& change);
  // A new size of the window of a long text. The control lays all of its text out again for any
  // new size, in place, and under Wine every such layout is slower than the one before (2 MB
  // made 100 pixels narrower and back, twice: 30, 58, 134 and 198 s; with word wrap off 20 pixels
  // lower and back: 12 and 27 s). The window keeps its size meanwhile: the size asked for last is
  // held, and once the layout that asked for it is over (and no mouse button is down, as while a
  // border is dragged), a fresh window of that size, filled as a document is opened, takes the
  // old one's place (RenewWithSetting). True where the size is held: `pos` no longer sizes.
  bool HoldSize(WINDOWPOS& pos);
  void ApplyHeldSize();
  static constexpr UINT kApplyHeldSize = WM_APP + 0x51;
  static constexpr UINT_PTR kHeldSizeTimer = 0x5153;
  std::optional<SIZE> held_size_;
  bool held_size_posted_ = false;
  // A held size given to the window in place (where no fresh window can take it).
  bool sizing_in_place_ = false;
  // Gives the text's default format (and a plain text's characters) these fields.
  void SetDefaultFormat(const CHARFORMATA& format);
  // The control's own undo steps, the oldest first, as bulk changes that the editor can take back
  // in a fresh window; each is found by undoing it here and comparing the texts before and after
  // (for a rich text, with what the step took out as RTF). `text` is the text now. False, with
  // every step done again, where they cannot all be had: more than a few readings of a long
  // text, or a step of a rich text that changed no character.
  // `undone` counts the steps undone here, which EM_REDO does again if the renewal fails.
  bool TakeOverHistory(const std::string& text, std::vector<BulkChange>& steps, int& undone);
  // The replacements made in fresh windows (and the control's own steps taken over by a
  // renewal), the last one last; Undo takes back the last one once the control has nothing left.
  std::vector<BulkChange> bulk_changes_;
  // Gives the characters just put in at `inserted` (the whole text where `wholeText`, its end
  // mark too) one format, in place. The control notes that as a step of its own after the one of
  // the characters; where `joined`, Undo takes both back as one.
  void UnifyInPlace(Range inserted, const CHARFORMATA& format, bool wholeText, bool joined);
  // Undo of the control's last step, and of the one before it where the two make one change.
  void UndoInControl();
  // A replacement in place whose format the control noted as a step of its own; any change
  // since (EN_CHANGE) ends it.
  struct JoinedUndo {
    int lengthAfter = 0;  // the text's length right after it
    // Where it unified the whole text: the format of the mark that ended the text before it,
    // which the control's own undo of a format does not give back.
    std::optional<CHARFORMAT2A> endMark;
  };
  std::optional<JoinedUndo> joined_undo_;

  RichEditLines lines_{*this};
  static constexpr DWORD kScrollBarStyles = WS_VSCROLL | WS_HSCROLL | ES_DISABLENOSCROLL;
  // The style asked for at creation; the window's own loses the scroll bars it does not show.
  DWORD created_style_ = 0;
  bool word_wrap_ = true;
  bool selection_hidden_ = false;
  bool swallow_system_char_ = false;
  Color back_color_ = clWindow;
  // The font last given to the control's formats (by FontChanged or SetFontColor), and whether
  // the background was given to the control: the same again changes nothing.
  std::optional<Font> applied_font_;
  bool back_color_applied_ = false;
};

}  // namespace ui
