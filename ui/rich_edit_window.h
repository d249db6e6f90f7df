// What any window of the rich-edit control's class gives and takes as a whole: its text in UTF-16,
// rich text streamed in and out, the formats at a position and at the text's end. The editor's own
// window and the fresh and small windows of its roads all go through these.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rtf_formats.h"

namespace ui::rich_window {

// Streams rich text or plain text (EM_STREAMIN / EM_STREAMOUT with `format`) into or out of the
// window. Throws ui::Error where the text cannot be read.
void StreamInto(HWND target, const std::string& data, UINT format);
std::string StreamOutOf(HWND source, UINT format);

// While it is switched off, the control notes no undo steps. Under Wine the control notes one for
// every run of text that a replacement puts in, and each tab is a run of its own; noting them costs
// more than linear time in the runs of one replacement (a 1.6 MB text with a tab on one line in ten
// took 18 s in pieces of 256 KB, its copy with blanks 6 s; without the steps 1.5 s both). A
// replacement that empties the undo history anyway switches them off for its time. A limit of 0
// stops the noting; a negative one gives the control's own default back, which the editor keeps.
// The control does not tell its limit: where one switch-off lies inside another for the same
// window, only the outer one gives the default back (else the rest of the outer one's time would
// note a step for every run again, and the steps, freed at last, leave the heap in holes that make
// every later fill slow).
class UndoStepsOff {
 public:
  explicit UndoStepsOff(HWND window);
  ~UndoStepsOff();
  UndoStepsOff(const UndoStepsOff&) = delete;
  UndoStepsOff& operator=(const UndoStepsOff&) = delete;

 private:
  HWND window_;
};

// The characters the window holds, in UTF-16. Its ANSI messages give the code page's bytes, and
// Wine maps a character the code page lacks to a look-alike ("a" for a Greek alpha) or to "?".
std::wstring WideText(HWND window);
// Plain characters of the code page as the control holds them (a byte 0 goes in as a blank).
std::wstring Widened(std::string_view text);
// A text in UTF-16 as the control's writer, read by rtf_formats, shows it in one plain format:
// each unit that is one byte of the code page as that byte, every other one (a half of a
// surrogate pair too) as "?", the fallback of its "\uN".
std::string WrittenImage(std::wstring_view text);
// A rich text that the control wrote, with every character that the writer wrote as a look-alike
// of another written as itself (see rtf_formats::KeepCharacters); `held`: what it wrote, in UTF-16.
std::string Kept(const std::string& rtf, std::wstring_view held);

// The paragraph format at a position, to be given back to any paragraph as it is.
PARAFORMAT2 ParagraphFormatAt(HWND window, int position);
// The format of the last paragraph, the one that the text's end stands in.
void SetLastParagraphFormat(HWND window, PARAFORMAT2 format);
// The format of the paragraph that stands at `position`.
void SetParagraphFormatAt(HWND window, int position, PARAFORMAT2 format);
// Gives one format to every character and to the mark that ends the text (what is typed into an
// empty last line takes it), as a selection of all of the text takes it.
void UnifyWholeText(HWND window, const CHARFORMATA& format);
// The format of the character at `at` (the selection moves there).
CHARFORMAT2A FormatAt(HWND window, int at);
// The formats of the characters at `positions` (ascending), read as FormatAt reads each, at a
// fraction of its cost: the selection, which moves and scrolls the window, is hidden meanwhile
// where `selectionShown`, and shown again after.
std::vector<CHARFORMAT2A> FormatsAt(HWND window, const std::vector<int>& positions, bool selectionShown);
// Makes the formats at the (empty) selection the ones that the control's writer starts a piece
// from, before such a piece goes in there.
void StartAsWritten(HWND target);

// What stands after the last character and goes with no piece of the text: the format of the
// mark that ends the text (what is typed into an empty last line takes it) and the last
// paragraph's format (a piece's last paragraph takes its format only from a paragraph mark,
// which the text's last paragraph does not have).
struct TextEnd {
  CHARFORMAT2A mark{};
  PARAFORMAT2 paragraph{};

  static TextEnd Of(HWND window);
  // Before the window is filled.
  void PutMark(HWND window) const;
  // Once the window is filled.
  void PutParagraph(HWND window) const { SetLastParagraphFormat(window, paragraph); }
};

// The rich text that the control writes of the characters from `start` to `end` of `window`
// (the selection moves there), with every character as the window holds it (`held`: its text,
// WideText) and its fonts naming the families that their characters have there (the writer names
// none, and the reader would give every character none).
std::string WrittenPiece(HWND window, int start, int end, std::wstring_view held);

// Appends a piece of rich text that the control wrote at the end of `target`, read as it was
// written; and a list of such pieces. False where a character does not have the family that its
// font names (each font's first character is asked).
bool AppendWrittenRtf(HWND target, const std::string& rtf);
bool AppendRtfPieces(HWND target, const std::vector<std::string>& pieces);
// The characters and formats of rich-text pieces that the control wrote, one after the other, as
// `read` reads each; nothing when one of them holds what it does not follow.
std::optional<rtf_formats::Runs> ReadPieces(const std::vector<std::string>& pieces,
                                            rtf_formats::Reading read = rtf_formats::Read);
// The characters and formats that a window holds, as its own writer writes them and `read` reads
// that; nothing where it holds what `read` does not follow.
std::optional<rtf_formats::Runs> HeldRuns(HWND window, rtf_formats::Reading read = rtf_formats::Read);

// Whether the characters hold a lone CR, which ends a table's row: the control's writer writes it
// back as a paragraph, so that a rich text holding one could not be put back as it was from
// pieces, and the control changes it itself (its own Undo brings it back).
bool HoldsTableRowEnd(std::string_view bytes);
// Whether a rich text that the control wrote holds a picture. Wine's control, taking back a
// change of its own that took a picture out, puts back a picture without its object and ends
// the process: such a change is never left to the control's own Undo.
bool WritesPicture(std::string_view rtf);
// Whether the stretch of the window from `start` to `end` holds a picture.
bool HoldsPicture(HWND window, int start, int end);
// Whether the window has this size.
bool HasSize(HWND window, LONG width, LONG height);

}  // namespace ui::rich_window
