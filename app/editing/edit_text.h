// The text rules of the editing keys and commands, apart from any window: the word around a
// column, the blank runs that Enter copies and trims, and block indent and unindent.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace edit_text {

// One change of a stretch of a text: the `length` bytes at `start` give way to `text`.
struct TextChange {
  size_t start = 0;
  size_t length = 0;
  std::string text;
  bool operator==(const TextChange&) const = default;
};

// Word bytes: the digits, A to Z, a to z and the bytes 0x81 to 0xFE (the double-byte range).
bool IsWordByte(unsigned char c);

// A part of a text, from `start` up to `end` (not included); empty when they are equal.
struct Span {
  size_t start = 0;
  size_t end = 0;
  bool Empty() const { return start >= end; }
};

// The word of `line` (a line without its line break) around `column`: it runs from the first word
// byte of the run that reaches `column` from the left up to the first byte from `column` on that is
// no word byte. Empty for an empty line, a column outside 0 to the line's length, or no word there.
Span WordAround(std::string_view line, long column);

// True for the bytes that Enter's indentation and trimming take: 0x00 to 0x20.
inline bool IsIndentByte(unsigned char c) { return c <= 0x20; }

// The run of bytes 0x00 to 0x20 that begins `text`.
size_t LeadingBlanks(std::string_view text);
// The run of bytes 0x00 to 0x20 that ends `text`.
size_t TrailingBlanks(std::string_view text);

// The result of indenting or unindenting the lines of a block: the new block and, in the old
// block's positions, where a byte went in (indent) or went out (unindent).
struct BlockEdit {
  std::string text;
  std::vector<size_t> changes;
};

// Where each line of a block that begins at a line's start begins, as the rich-edit control counts
// lines without word wrap: a line ends at CR LF, at CR CR LF (one break), at a lone CR or at a lone
// LF. A break that ends the block starts no line of it.
std::vector<size_t> BlockLineStarts(std::string_view block);

// `lineStarts`: where each line of the block begins, ascending. Indent puts one space at the start
// of every line.
BlockEdit IndentLines(std::string_view block, const std::vector<size_t>& lineStarts);
// Unindent takes away the first byte of every line that begins with a byte from 0x00 to 0x20 other
// than a line break (an empty line keeps its break).
BlockEdit UnindentLines(std::string_view block, const std::vector<size_t>& lineStarts);

// Where an old position lands after the edit: a space that goes in at or before it moves it on by
// one, a byte that goes out before it moves it back by one.
size_t PositionAfterIndent(size_t position, const std::vector<size_t>& inserted);
size_t PositionAfterUnindent(size_t position, const std::vector<size_t>& removed);

}  // namespace edit_text
