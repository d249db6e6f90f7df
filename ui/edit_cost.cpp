#include "ui/edit_cost.h"

#include <algorithm>

namespace edit_cost {

namespace {
// Below this the control deletes at once wherever the stretch stands: a few dozen paragraphs.
constexpr size_t kAlwaysInPlace = 2 << 10;
// Measured under Wine 8 (seconds): one step of the control's walk along its paragraphs, and the
// fill of a fresh window per byte of text (plain characters, and rich text by streaming).
constexpr double kWalkStep = 0.18e-6;
constexpr double kFillPerByte = 0.4e-6;
constexpr double kRichFillPerByte = 1.5e-6;
// For every run and every paragraph that goes in or out, the control moves the position of each
// paragraph after the place, one by one. One such step, measured under Wine 8 on a busy machine:
// 19 to 29 ns with 21,342 paragraphs after the place (a block of 2,890 lines put back: 4.6 to
// 7.2 s; 24 ns taken), and 170 ns with 136,000 (51 KB of 1,340 lines pasted at the second line of
// 5 MB: 61 s): paragraphs spread over more memory than the processor's caches hold cost more each.
// Between the two, a straight line; past the second, the same.
constexpr double kShiftStepFew = 24e-9, kShiftStepMany = 170e-9;
constexpr double kFewAfter = 21000, kManyAfter = 136000;
// Taking runs out costs more a step than putting them in: 4 KB of 107 lines deleted at the second
// line of 5 MB, 136,000 paragraphs after it, took 32 s (its Ctrl+Z in the control 31 s), about
// 6.5 times what putting them in costs there.
constexpr double kDeleteShiftFactor = 6.5;

double ShiftStep(double paragraphsAfter) {
  if (paragraphsAfter <= kFewAfter) return kShiftStepFew;
  if (paragraphsAfter >= kManyAfter) return kShiftStepMany;
  return kShiftStepFew + (paragraphsAfter - kFewAfter) * (kShiftStepMany - kShiftStepFew) /
                             (kManyAfter - kFewAfter);
}
// Runs per paragraph beyond the plain text's one (the paragraph's end is a run of its own).
constexpr double kRichRunsPerParagraph = 4;
// Below this a layout in place takes a few tens of milliseconds in a fresh process and stays
// under about a second after many rounds, and the control keeps its own undo history, which a
// fresh window has to take over step by step. (At 256 KB a new text colour in place took 2.0x of
// opening in a fresh process, and 4.9 s and 9.9 s, against under a second for opening, in one
// that had changed large documents many times before.)
constexpr size_t kSettingRenewalFrom = 64 << 10;
size_t setting_renewal_from = kSettingRenewalFrom;
// Each change in place lays out its whole paragraph again: measured under Wine 8, 3 to 4.5 us a
// character of it, with or without formats (500 changes in paragraphs of 10,000 characters: 14 to
// 23 s; 200 in paragraphs of 40,000: 25 to 38 s).
constexpr double kLayoutPerChar = 3e-6;
// And each costs a part of its own, whatever the text: moving the selection, the replacement with
// its undo step, the notifications. Measured under Wine 8 on a text of 393 lines of 115
// characters with formats and a line break in each, a change at every line: 0.37 s in place,
// about 0.5 ms a change beyond the walk and the layout.
constexpr double kChangeInPlace = 0.5e-3;
}  // namespace

Stretch Measure(size_t start, std::string_view bytes) {
  Stretch stretch{start, bytes.size(), 0, 0};
  for (const char c : bytes) {
    if (c == '\n') ++stretch.lineFeeds;
    else if (c == '\t') ++stretch.tabs;
  }
  return stretch;
}

double DeletionSeconds(const Stretch& stretch, size_t textLength, bool rich) {
  const double paragraphs = static_cast<double>(stretch.lineFeeds);
  const double runs = rich ? (paragraphs + 1) * kRichRunsPerParagraph
                           : 2 * paragraphs + static_cast<double>(stretch.tabs) + 1;
  // The paragraphs before the stretch, at the stretch's own density of line breaks, and half of
  // those inside it: the walk's mean length as the deletion moves back to the stretch's start.
  const double perByte = stretch.length ? paragraphs / static_cast<double>(stretch.length) : 0;
  const double walk = static_cast<double>(stretch.start) * perByte + paragraphs / 2 + 1;
  // The paragraphs after the stretch, at the same density: each run taken out moves them all.
  // Counted past the first 21,000 only, where the step was measured to cost (a text whose
  // paragraphs after the stretch fit in the processor's caches deletes as before).
  const size_t end = stretch.start + stretch.length;
  const double after = textLength > end ? static_cast<double>(textLength - end) * perByte : 0;
  const double beyond = std::max(0.0, after - kFewAfter);
  return runs * walk * kWalkStep + runs * beyond * ShiftStep(after) * kDeleteShiftFactor;
}

double InsertionSeconds(const Stretch& inserted, size_t paragraphsAfter, bool rich, size_t runsKnown) {
  const double paragraphs = static_cast<double>(inserted.lineFeeds);
  // A plain line is a run and a paragraph mark, a tab a run of its own.
  const double runs = runsKnown ? static_cast<double>(runsKnown + inserted.lineFeeds)
                      : rich    ? (paragraphs + 1) * kRichRunsPerParagraph
                                : 2 * paragraphs + static_cast<double>(inserted.tabs) + 1;
  const double after = static_cast<double>(paragraphsAfter) + 1;
  return runs * after * ShiftStep(after);
}

double FillSeconds(size_t textLength, bool rich) {
  return static_cast<double>(textLength) * (rich ? kRichFillPerByte : kFillPerByte);
}

bool FreshWindowIsCheaper(const Stretch& stretch, size_t textLength, bool rich) {
  if (stretch.length < kAlwaysInPlace) return false;
  const size_t kept = textLength - std::min(textLength, stretch.length);
  return FillSeconds(kept, rich) < DeletionSeconds(stretch, textLength, rich);
}

bool InsertingIsCheaperFresh(const Stretch& inserted, size_t paragraphsAfter, size_t textLength,
                             bool rich) {
  if (inserted.length < kAlwaysInPlace) return false;
  return FillSeconds(textLength, rich) < InsertionSeconds(inserted, paragraphsAfter, rich);
}

size_t RelaidCharacters(std::string_view text, const size_t* starts, size_t count) {
  size_t relaid = 0, lineStart = 0, lineEnd = 0;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = std::min(starts[i], text.size());
    if (i == 0 || at >= lineEnd) {
      const size_t before = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
      lineStart = before == std::string_view::npos ? 0 : before + 1;
      const size_t after = text.find('\n', at);
      lineEnd = after == std::string_view::npos ? text.size() : after + 1;
    }
    relaid += lineEnd - lineStart;
  }
  return relaid;
}

unsigned long long ControlMemory(std::string_view text) {
  // Measured (committed memory after appending a text in 16 KB pieces, word wrap on or off alike):
  // about 35 bytes a character, 2 KB a line, 3 KB a tab, 300 bytes a punctuation character and
  // 1.1 KB more where punctuation begins after a letter, a digit or a blank.
  constexpr unsigned long long kPerChar = 40, kPerLine = 2500, kPerTab = 3000;
  constexpr unsigned long long kPerPunctuation = 300, kPerPunctuationRun = 1100;
  unsigned long long lines = 0, tabs = 0, punctuation = 0, runs = 0;
  bool inPunctuation = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool mark = byte > ' ' && byte < 0x7F && !(byte >= '0' && byte <= '9') &&
                      !((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
    if (mark) {
      ++punctuation;
      if (!inPunctuation) ++runs;
    } else if (byte == '\n') {
      ++lines;
    } else if (byte == '\t') {
      ++tabs;
    }
    inPunctuation = mark;
  }
  return text.size() * kPerChar + lines * kPerLine + tabs * kPerTab + punctuation * kPerPunctuation +
         runs * kPerPunctuationRun;
}

namespace {

// What many small changes cost made where they stand, and made in a fresh window, in seconds.
struct ManyChangesCost {
  double inPlace;
  double rebuild;
};

ManyChangesCost CostOfManyChanges(size_t changes, size_t textLength, size_t lineFeeds, size_t relaid) {
  // On average a change stands in the middle of the text.
  const double inPlace = static_cast<double>(changes) *
                             (3 * (static_cast<double>(lineFeeds) / 2 + 1) * kWalkStep + kChangeInPlace) +
                         static_cast<double>(relaid) * kLayoutPerChar;
  // Every piece is streamed out, changed in a small window, streamed out again and in.
  const double rebuild = static_cast<double>(textLength) * 2 * kRichFillPerByte;
  return {inPlace, rebuild};
}

// Reading one character's format moves the selection there, which costs the control a constant
// part and a walk along its paragraphs from the first one. Measured under Wine 8 with the
// selection hidden, in a text of one line break a paragraph: 67 us at the start and 389 us at
// the end of 30,000 paragraphs (3 MB), 124 us at the end of 3,000.
constexpr double kFormatReadMove = 67e-6;
constexpr double kFormatReadWalkStep = 11e-9;

}  // namespace

size_t FormatReadsFor(double seconds, size_t lineFeeds) {
  if (seconds <= 0) return 0;
  // Each character is read in the old window and checked in the fresh one, on average in the
  // middle of the text.
  const double read =
      2 * (kFormatReadMove + static_cast<double>(lineFeeds) / 2 * kFormatReadWalkStep);
  return static_cast<size_t>(seconds / read);
}

size_t AffordableFormatReads(size_t changes, size_t textLength, size_t lineFeeds, size_t relaid) {
  const ManyChangesCost cost = CostOfManyChanges(changes, textLength, lineFeeds, relaid);
  return FormatReadsFor(cost.inPlace - cost.rebuild, lineFeeds);
}

bool SettingIsCheaperRenewed(size_t textLength) { return textLength >= setting_renewal_from; }

void SetSettingRenewalFrom(size_t length) {
  setting_renewal_from = length ? length : kSettingRenewalFrom;
}

}  // namespace edit_cost
