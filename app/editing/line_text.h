// The text rules of the line commands, apart from any window: prefixing and suffixing every line,
// cutting trailing blanks, the byte and word count, and stripping the outermost HTML element.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editing/edit_text.h"

namespace line_text {

// Told how far a long run has come: `done` of `total` bytes.
using Progress = std::function<void(size_t done, size_t total)>;

// Lines as the user sees them with word wrap off: a line ends at CR LF, at a lone CR or at a lone
// LF. Positions are byte offsets into the text.

// Where the line that holds `position` begins.
// The same rules hold for a text in UTF-16 (a rich text's characters), by positions of its units.
size_t LineStart(std::string_view text, size_t position);
size_t LineStart(std::wstring_view text, size_t position);
// Where the line that holds `position` ends: at its line break, or at the end of the text.
size_t LineEnd(std::string_view text, size_t position);
size_t LineEnd(std::wstring_view text, size_t position);
// The number of the line that holds `position`, from 0.
size_t LineNumber(std::string_view text, size_t position);
size_t LineNumber(std::wstring_view text, size_t position);
// Where line `number` begins; past the last line, where the last line begins.
size_t StartOfLine(std::string_view text, size_t number);
size_t StartOfLine(std::wstring_view text, size_t number);
// The lines of the text without their breaks; a final line break ends the last line and starts no
// empty one.
std::vector<std::string_view> SplitLines(std::string_view text);

// What trimming takes out of every line of a text that keeps everything else where it stands: the
// bytes 0x00 to 0x20 at the end of each line (`trailing`), at its start (`leading`) or both, as
// changes that put nothing in their place, in the order of the text.
std::vector<edit_text::TextChange> LineBlankCuts(std::string_view text, bool leading,
                                                 bool trailing);

// Texts longer than this report their progress, in 20 steps.
constexpr size_t kProgressThreshold = 5000;

// The text with `prefix` at the start of every line (a line ends at an LF). With `blankLinesToo`
// false, empty lines are left as they are. An empty text gives the prefix alone. Nothing when the
// result would be longer than `limit` bytes or cannot be had.
std::optional<std::string> PrefixLines(std::string_view text, std::string_view prefix,
                                       bool blankLinesToo, uint64_t limit = UINT64_MAX,
                                       const Progress& progress = nullptr);
// The same for a text in UTF-16; `limit` counts its units.
std::optional<std::wstring> PrefixLines(std::wstring_view text, std::wstring_view prefix,
                                        bool blankLinesToo, uint64_t limit = UINT64_MAX,
                                        const Progress& progress = nullptr);

// The text with `suffix` at the end of every line, before its CR or LF: one suffix a line, a single
// line without a line break included. An empty first line gets none; with `blankLinesToo` false
// neither does any empty line. An empty text gives the suffix alone. Nothing when the result would
// be longer than `limit` bytes or cannot be had.
std::optional<std::string> SuffixLines(std::string_view text, std::string_view suffix,
                                       bool blankLinesToo, uint64_t limit = UINT64_MAX,
                                       const Progress& progress = nullptr);
std::optional<std::wstring> SuffixLines(std::wstring_view text, std::wstring_view suffix,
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
std::optional<std::wstring> StripOutermostElement(std::wstring_view selection);

// A text in UTF-16 given to a byte routine of the code page (plix's Strip HTML Tags) and taken
// back. Every unit that is no single byte of the code page, and every byte that stand-ins are
// made of, goes as a stand-in: the byte 0x01, the stand-in's number in bytes 0x10 to 0x1F (four
// bits each, the highest first) and the byte 0x02. No byte of a stand-in is one that such a
// routine acts on or looks back at (a letter, a digit, a blank, a line break, "<", ">", "&", ";",
// "#", "/", "!", "-"), so the routine keeps a stand-in whole or takes it out whole, as it did the
// "?" that a reading through the code page gave for such a character, and sees the same lines,
// tags and entities.
struct ByteStandIns {
  std::string bytes;
  std::vector<wchar_t> units;  // what each stand-in stands for, by its number
};
// `byteOf`: the one byte of the code page that a unit is, or -1 for none.
ByteStandIns ToBytes(std::wstring_view text, const std::function<int(wchar_t)>& byteOf);
// The routine's result in UTF-16: each stand-in as the unit it stands for, every other byte as
// the unit that `unitOf` gives. A broken stand-in gives nothing.
std::wstring FromBytes(std::string_view bytes, const ByteStandIns& standIns,
                       const std::function<wchar_t(unsigned char)>& unitOf);

}  // namespace line_text
