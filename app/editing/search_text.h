// The text rules of searching and replacing, apart from any window: what the
// settings file keeps of the last search text, what a dialog's buffer takes of
// a proposal, the one line-end texts that Replace All refuses, the replaced
// text built from the places of the matches, and the number the number prompt
// reads.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editing/edit_text.h"

namespace search_text {

// The part of a search text that a settings line can hold: up to its first CR
// or LF, so that a multi-line search text never writes lines of its own into
// the file.
std::string SettingValue(std::string_view text);

// A proposal cut to a dialog buffer of `bufferSize` bytes with its terminating
// zero.
std::string FitBuffer(std::string_view text, size_t bufferSize);

// "\r\n", "\r" or "\n": texts that Replace All refuses.
bool IsLineEnd(std::string_view text);

// The text with `length` bytes at every one of `positions` (ascending, not
// overlapping, within the text) replaced by `replacement`; built in one pass.
std::string ReplaceAt(std::string_view text, const std::vector<size_t>& positions, size_t length,
                      std::string_view replacement);

// The same replacement as changes of the matched stretches alone, for a text that must keep what
// lies around them. A stretch never begins or ends between the CR and the LF of a pair (an editor
// moves such a position onto the CR): it then takes in the CR or the LF and puts it back.
std::vector<edit_text::TextChange> MatchChanges(std::string_view text,
                                                const std::vector<size_t>& positions,
                                                size_t length, std::string_view replacement);

// The places of `what` in `text` from `from` on, left to right, each search going on behind the
// last match. `fold` maps every byte to the form it is compared in (null: bytes compare as they
// are); with `wordByte`, a match counts only when the bytes on both sides of it are no word bytes.
std::vector<size_t> FindAll(std::string_view text, std::string_view what, size_t from,
                            const unsigned char* fold, const bool* wordByte);

// The number in an entry of digits only, as the number prompt converts it;
// nothing for an empty entry or one that is not a number that fits an int.
std::optional<int> ParseNumber(std::string_view entry);

}  // namespace search_text
