// Which road a change of a stretch of the rich-edit control's text takes, judged from what the
// stretch holds: the control's own deletion, or a fresh window filled with the text around it.
#pragma once
#include <cstddef>
#include <string_view>

namespace edit_cost {

// What a stretch that is to go holds: its paragraphs and runs decide what deleting it costs.
struct Stretch {
  size_t start = 0;       // where it begins in the text
  size_t length = 0;      // its bytes
  size_t lineFeeds = 0;   // its line feeds (each ends a paragraph)
  size_t tabs = 0;        // its tabs (each a run of its own)
};

// Counts what the bytes of a stretch that begins at `start` hold.
Stretch Measure(size_t start, std::string_view bytes);

// Whether a fresh window holding the text before the stretch, the new text and the text after it
// costs less than the control's own deletion of the stretch. The control deletes run by run from
// the end of the stretch backwards and, for every run, walks its paragraphs from the first one to
// that run (Wine 8: 1 MB of short lines at the end of a text, most of a minute) and moves the
// position of every paragraph after it (4 KB at the start of 5 MB of short lines: 32 s); a fresh window
// is filled in time that grows with the whole text (about 0.4 s a megabyte). A rich text has more
// runs to a line, and is copied by streaming, which costs more than plain characters.
bool FreshWindowIsCheaper(const Stretch& stretch, size_t textLength, bool rich);

// Whether a fresh window holding the text before a place, the new text and the text after it
// costs less than the control's own putting of the new text in at that place. For every run and
// every paragraph that it puts in, the control adds the new characters to the position of each
// paragraph after the place, one by one (Wine 8: 210 KB of C source, 2,890 lines, put back a
// third of the way into 2 MB, before 21,342 lines: 4.6 to 7.2 s, against 2.8 s for opening the
// whole text). `paragraphsAfter`: the line feeds after the place; `textLength`: the whole text's
// length once the new text is in.
bool InsertingIsCheaperFresh(const Stretch& inserted, size_t paragraphsAfter, size_t textLength,
                             bool rich);

// The same judgements in seconds, as estimated from the measurements above: the control's own
// deletion of the stretch, its own putting of new text in, and the fill of a fresh window with
// `textLength` characters. `runsKnown`: the stretches of one format that the new text holds,
// where they are known (0: estimated from its lines).
double DeletionSeconds(const Stretch& stretch, size_t textLength, bool rich);
double InsertionSeconds(const Stretch& inserted, size_t paragraphsAfter, bool rich,
                        size_t runsKnown = 0);
double FillSeconds(size_t textLength, bool rich);

// How many characters' formats `seconds` pays for, each read in the old window and checked in a
// fresh one, in a text of `lineFeeds` paragraphs (none for no time).
size_t FormatReadsFor(double seconds, size_t lineFeeds);

// How many characters' formats many small changes of a rich text, made in a fresh window built
// piece by piece, can read in the old window and check in the fresh one (the line breaks and
// pictures, whose formats the control's writer does not write) and still cost less than made where
// they stand; none where the fresh window costs more already. Each change in place walks the
// control's paragraphs from the first one, three times (the selection's two ends and the
// replacement), and lays out again the whole paragraph it stands in. `relaid`: the characters of
// those paragraphs, added up over the changes.
size_t AffordableFormatReads(size_t changes, size_t textLength, size_t lineFeeds, size_t relaid);

// The characters that the changes at these positions make the control lay out again: for each
// change, the length of the paragraph (line) of `text` it stands in. `starts` in order.
size_t RelaidCharacters(std::string_view text, const size_t* starts, size_t count);

// The memory (bytes) that the control takes to hold a plain text, measured under Wine 8 with a
// margin: it grows with the characters, the lines and the tabs, and far more with punctuation
// between words, which the control keeps in pieces of its own ("<b>x</b>" lines: about 660 bytes
// a character; letters and blanks: about 55; HTML of 84-character lines: about 200).
unsigned long long ControlMemory(std::string_view text);
// Whether a setting of the whole text (word wrap, the default character format, the font) costs
// less given to a fresh window that is then filled with the text than changed in place, where the
// control lays out all of its text again. Under Wine each such layout in place is slower than the
// last (the heap's list of free blocks grows with every one: 2 MB wrapped off and on twice took
// 1, 12, 133 and 378 s), while a fill costs what opening does, every time.
bool SettingIsCheaperRenewed(size_t textLength);
// The text length from which that is so; `length` 0 puts the measured one back. Tests lower it
// to take the fresh window's road with a small text.
void SetSettingRenewalFrom(size_t length);

}  // namespace edit_cost
