// The changes that the editor takes back itself, beside the control's own undo history: the
// replacements made in fresh windows (whose old text the control no longer holds), and the format
// that a replacement in place gave as a second step of the control's, which Undo takes back with
// the first.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// A line break of a rich text (a blank of its own in the control) and its format, which the
// control's writer does not write: `at` counts from the start of the stretch that holds it.
struct LineBreakFormat {
  int at = 0;
  CHARFORMAT2A format{};
};

// A stretch that a change made in place put new characters into, and what it held before: its
// characters and their formats, each from where it starts in them.
struct OldStretch {
  int start = 0;   // where the new characters stand
  int length = 0;  // how many there are
  std::string text;
  std::vector<std::pair<int, CHARFORMAT2A>> formats;
};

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
  // The format of the paragraph where it began: Wine's writer may write none for a stretch that
  // begins within a paragraph or at its mark.
  std::optional<PARAFORMAT2> startParagraph;
  // Where it reached the text's end: the format of the mark that ended the text before it.
  std::optional<CHARFORMAT2A> endMark;
  // The line breaks of a rich text it took out, which its pieces hold without their formats.
  std::vector<LineBreakFormat> lineBreaks;
  // Where Ctrl+Z leaves the caret, where not at the end of the old text (a change of the whole
  // text for many stretches: after the last of them).
  std::optional<int> caret;
  // Made in place (a short stretch taken out for the picture it held, which the control's own
  // undo cannot put back): taken back in place, as cheaply.
  bool inPlace = false;
  // Instead of `removed`: the stretches that it changed in place, in the order of the text, each
  // put back in place (a rich text whose table rows no pieces bring back).
  std::vector<OldStretch> stretches;
};

// A replacement in place whose format the control noted as a step of its own, or many stretches
// changed in place, each a step of the control's: one change that Undo takes back whole. Any change
// since (EN_CHANGE) ends it.
struct JoinedUndo {
  int lengthAfter = 0;  // the text's length right after it
  // The control's steps that make the change, the last ones of its history.
  int steps = 2;
  // Where it unified the whole text: the format of the mark that ended the text before it, which
  // the control's own undo of a format does not give back.
  std::optional<CHARFORMAT2A> endMark;
};

struct UndoSteps {
  // The replacements made in fresh windows (and the control's own steps taken over by a renewal),
  // the last one last; Undo takes back the last one once the control has nothing left.
  std::vector<BulkChange> changes;
  std::optional<JoinedUndo> joined;

  // Whether the text of this length is as the last bulk change left it, so that it can be taken
  // back.
  bool LastStands(int textLength) const {
    return !changes.empty() && textLength == changes.back().lengthAfter;
  }
  // A window that takes the control's place holds none of the steps.
  void Forget() {
    changes.clear();
    joined.reset();
  }
};

}  // namespace ui
