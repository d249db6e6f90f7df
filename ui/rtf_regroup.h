// A rich text with its character formats written inline (`\plain\f1\fs22\b\cf2 word`, as most
// word processors write them) rewritten so that the rich-edit control reads it in linear time.
//
// Where Wine's control spends the time (perf on the process, 2,000 lines of six inline runs read
// in 13.5 s): 75 % of the samples in ucrtbase's memcmp, 10 % in the loop of riched20 that calls
// it, the search of the character formats the control has made for one equal to each new one. The
// search grows with the text when a paragraph mark is read in a format that inline words reached
// in the same group as the runs before it. Read by the bare control in one piece, 1,000 and 2,000
// such lines: as written 1.04 and 10.2 s; each line in a group of its own, its mark after the
// group 0.40 and 0.75 s, its mark inside the group 1.53 and 10.4 s; a "\plain" before each mark
// 0.66 and 0.95 s; each mark in a group of its own that states the format of the run before it
// 0.59 and 0.98 s. The form below reads in 0.50 and 0.96 s (without the marks' own groups, 1.48
// and 19.7 s: no better than as written).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ui/rtf_formats.h"

namespace rtf_regroup {

// The rich text with its body cut into groups: at each paragraph mark outside a table (the mark
// in a group of its own) and after every few dozen format words, the group closes and a new one
// opens that first states again, in order, the last of each character format word read since
// the cutting began (the format that the closed group had reached). Every other byte stays as it
// is, but for format words that follow a line break, which come before it
// (FormatsBeforeLineBreaks). No cut comes between a line break and the text before it, nor in the rest of a group after a
// field (which the control passes over). Nothing where no paragraph mark
// follows inline format words in its group (the control reads such a text quickly as it is), or
// for a text whose groups do not balance, that holds binary data (\bin), a table's words, a format
// word named as a destination, or whose groups would nest too deeply.
std::optional<std::string> Regroup(std::string_view rtf);

// The rich text with the character format words that follow a line break ("\\line") moved before
// it. The control gives a line break the format of the character before it, whatever words
// stand around it, but reads words after one slowly: a text whose every line break is followed
// by a change of font (as the control's writer writes one whose font differs from the text after
// it) is read in time that grows with its square even when regrouped.
std::string FormatsBeforeLineBreaks(std::string_view rtf);

// Whether a regrouped text (`regrouped`, as the format reader reads it) reads as the text as given
// (`given`): every character's text and format, and every paragraph's format, alike; a line break
// in the format of the character before it, as the control gives one whatever words stand around
// it (the words after a line break are moved before it, FormatsBeforeLineBreaks). Both are
// changed so: their line breaks take the format of the character before them.
bool ReadAlike(rtf_formats::Runs& given, rtf_formats::Runs& regrouped);

// Whether a control that read a rich text holds what reading it gave, as far as two writers'
// formats can be compared: `read` is the reader's view of the rich text as given, `held` its
// view of what the control wrote back of its window. The two name formats differently (a word
// processor writes words that the control keeps no trace of, the control writes its defaults),
// so the texts must be equal (but where either has the stand-in "?" of a character given by its
// number), and every stretch that has one format in `read` must have one
// format in `held`, for characters and for paragraphs alike: a stretch that came out of a cut
// in another format than its twins elsewhere in the text shows.
bool FormatsAgree(const rtf_formats::Runs& read, const rtf_formats::Runs& held);

}  // namespace rtf_regroup
