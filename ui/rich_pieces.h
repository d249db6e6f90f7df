// A rich text's changes made through its pieces: the text is read as rich text in pieces of a few
// kilobytes cut after line feeds (the control takes a large rich text in one piece in far more than
// linear time, a megabyte in over a minute, and a piece at a time in linear time), and a fresh
// window is built from them with the change made. Every rebuilt window is checked against what the
// control's own road gives (the same characters, every character's format, every paragraph's
// format, the format at the text's end); where it would not hold that, or that cannot be told,
// nothing changes and the caller takes the control's own road.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rich_edit.h"
#include "ui/undo_steps.h"

namespace ui {

class FreshWindow;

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
  // The format that the paragraph where the pieces begin had, which they may not hold (see
  // BulkChange::startParagraph).
  std::optional<PARAFORMAT2> startParagraph;
  // Pieces that end the text: the format that the mark ending the text had.
  std::optional<CHARFORMAT2A> endMark;
};

class RichPieces {
 public:
  RichPieces(RichEdit& edit, FreshWindow& fresh) : edit_(edit), fresh_(fresh) {}
  // The stretch as rich text, in pieces of a few kilobytes cut after line feeds.
  std::vector<std::string> Pieces(RichEdit::Range range) const;
  // What a change of `range` takes out of a rich text, as the step that Undo takes back: its
  // pieces and characters, its line breaks' formats, and the formats where it ends that no piece
  // holds (of the paragraph it ends in, or of the last paragraph and the text's end mark).
  BulkChange TakenOut(RichEdit::Range range) const;
  // The formats of the line breaks that `pieces` (Pieces of a stretch from `start`) hold: the
  // control's writer writes a line break with no format, and its reader gives one the format of
  // the place where the reading began. Nothing for a piece that the reader does not follow.
  std::vector<LineBreakFormat> LineBreakFormats(int start, const std::vector<std::string>& pieces) const;
  // Gives the line breaks of a stretch from `start` their formats back.
  void PutLineBreakFormats(int start, const std::vector<LineBreakFormat>& lineBreaks) const;
  // Puts a fresh window in place of the present one, filled with the rich text before `range`,
  // the middle and the rich text after `range`, when it holds what the control's own road gives:
  // the same characters, every character's format, every paragraph's format, the format at the
  // text's end. False, with nothing changed, when it would not (or that cannot be told).
  bool Renew(RichEdit::Range range, const RichMiddle& middle);
  // Makes each change where it stands (see RichEdit::ChangeStretches). The steps of the control's
  // own that the changes made in place note, one each (none beyond kMostSteps changes: the
  // control keeps no more); nothing where they were made in a fresh window.
  // `keepOld`: called before the changes are made in place, while the window holds the old text;
  // whether those changes may be steps of the control's own (not where they may take out a
  // picture, see rich_window::WritesPicture). None: they may.
  // `step`: where the changes are made in a fresh window, the undo step that takes them all back,
  // the whole old text as this window held it, from the pieces read on the way.
  std::optional<int> ChangeStretches(const std::vector<RichEdit::Change>& changes,
                                     const std::function<bool()>& keepOld = {},
                                     BulkChange* step = nullptr);
  // The most undo steps that the control keeps (Wine's riched20 takes no higher limit).
  static constexpr int kMostSteps = 1000;
  // The line breaks and pictures around a replacement that Renew gives their formats back to in a
  // fresh window, whatever the control's own road would cost (more where that costs more).
  static constexpr size_t kMostLineBreaks = 4000;

 private:
  // The rich text `rtf` of a piece (whose characters are `text`, starting at `pieceStart`) with
  // the changes from `first` to `last` made in it; `scratch` is a small window for a piece the
  // reader does not follow. Nothing where the small window did not give its fonts' families.
  std::optional<std::string> ChangedPiece(const std::string& rtf, std::string_view text, int pieceStart,
                           const RichEdit::Change* first, const RichEdit::Change* last,
                           HWND scratch) const;
  RichEdit& edit_;
  FreshWindow& fresh_;
};

}  // namespace ui
