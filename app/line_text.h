// The text rules of the line commands, apart from any window: prefixing and suffixing every line,
// cutting trailing blanks, the byte and word count, and stripping the outermost HTML element.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace line_text {

// Told how far a long run has come: `done` of `total` bytes.
using Progress = std::function<void(size_t done, size_t total)>;

// Texts longer than this report their progress, in 20 steps.
constexpr size_t kProgressThreshold = 5000;

// The text with `prefix` at the start of every line (a line ends at an LF). With `blankLinesToo`
// false, empty lines are left as they are. An empty text gives the prefix alone. Nothing when the
// result would be longer than `limit` bytes or cannot be had.
std::optional<std::string> PrefixLines(std::string_view text, std::string_view prefix,
                                       bool blankLinesToo, uint64_t limit = UINT64_MAX,
                                       const Progress& progress = nullptr);

// The text with `suffix` at the end of every line, before its CR or LF: one suffix a line, a single
// line without a line break included. An empty first line gets none; with `blankLinesToo` false
// neither does any empty line. An empty text gives the suffix alone. Nothing when the result would
// be longer than `limit` bytes or cannot be had.
std::optional<std::string> SuffixLines(std::string_view text, std::string_view suffix,
                                       bool blankLinesToo, uint64_t limit = UINT64_MAX,
                                       const Progress& progress = nullptr);

// True for the blanks that trimming on save cuts: TAB, VT, FF and space.
bool IsTrailingBlank(unsigned char c);

// Cuts TAB, VT, FF and space from the end of the NUL-terminated line of `length` bytes, in place, by
// overwriting them with NUL; stops at any other byte, at a byte of 0x80 or above, and at the line's
// first byte. Returns the line.
char* StripTrailingBlanks(char* line, size_t length);

struct ByteWordCount {
  uint64_t bytes = 0;
  uint64_t words = 0;
  uint64_t carriageReturns = 0;
  uint64_t lineFeeds = 0;
};

// A word starts at every byte above 0x20 that is the first byte or follows a byte from 0x01 to
// 0x20.
ByteWordCount CountBytesAndWords(std::string_view text);

// The report of Bytes/Words for a selection or for the whole document.
std::string ByteWordReport(const ByteWordCount& count, bool selection);

// The selection without its outermost element, when the part from its first "<" to its last ">"
// is one element whose closing tag names it (<NAME ...>content</NAME>, case kept): the text before
// and after that part stays. Nothing when no such element stands at the selection's sides.
std::optional<std::string> StripOutermostElement(std::string_view selection);

}  // namespace line_text
