// A rich text with its character formats written inline (`\plain\f1\fs22\b\cf2 word`, as most
// word processors write them) rewritten so that the rich-edit control reads it in linear time.
//
// Wine's control keeps every character format it has made in one list and, for each format word
// it reads, compares the format that the word gives with each of them (memcmp). A format reached
// from the one before it through a long chain of words differs in its bytes from every earlier
// one that looks the same, so the list grows with the text when the formats are written inline,
// and the comparisons with it grow as its square. Profiled (perf, 2,000 lines of six inline runs:
// 13.5 s): 75 % of the samples in ucrtbase's memcmp, 10 % in the loop of riched20 that calls it.
// Inside a group the chain starts again from the group's format, so the list stays small: the
// same runs with each line in a group of its own read in 0.75 s against 10.8 s.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "ui/rtf_formats.h"

namespace rtf_regroup {

// The rich text with its body cut into groups: after each paragraph mark (outside tables) and
// after every few dozen format words, the group closes and a new one opens that first states
// again, in order, the last of each character format word read since the cutting began (the
// format that the closed group had reached). Every other byte stays as it is. Nothing where
// there is nothing to cut, or for a text whose groups do not balance, that holds binary data
// (\bin), or whose groups would nest too deeply.
std::optional<std::string> Regroup(std::string_view rtf);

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
