/*
 * Implements the window-free text rules declared in edit_text.h. BlockLineStarts feeds IndentLines
 * or UnindentLines, and the offsets they record in BlockEdit::changes then feed
 * PositionAfterIndent or PositionAfterUnindent to move the selection ends.
 */
#include "app/editing/edit_text.h"

#include <algorithm>

namespace edit_text {

bool IsWordByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= 0x81 && c <= 0xFE);
}

Span WordAround(std::string_view line, long column) {
  // A column equal to the line's length is allowed, and the word reaches back from the end: "ab
  // cd" at column 5 gives {3, 5}.
  if (line.empty() || column < 0 || static_cast<size_t>(column) > line.size()) return {};
  const auto at = static_cast<size_t>(column);
  size_t end = at;
  while (end < line.size() && IsWordByte(static_cast<unsigned char>(line[end]))) ++end;
  size_t start = at;
  while (start > 0 && IsWordByte(static_cast<unsigned char>(line[start - 1]))) --start;
  // A column between two non-word bytes leaves start equal to end: "a  b" at column 2 finds no
  // word.
  if (start >= end) return {};
  return {start, end};
}

size_t LeadingBlanks(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && IsIndentByte(static_cast<unsigned char>(text[n]))) ++n;
  return n;
}

size_t TrailingBlanks(std::string_view text) {
  size_t n = 0;
  while (n < text.size() && IsIndentByte(static_cast<unsigned char>(text[text.size() - 1 - n])))
    ++n;
  return n;
}

std::vector<size_t> BlockLineStarts(std::string_view block) {
  std::vector<size_t> starts{0};
  for (size_t at = 0; at < block.size(); ++at) {
    // In "a\r\r\nb" the CR at 1 sees "\r\n" after it, jumps to 3, and the next line starts at 4.
    if (block[at] == '\r') {
      // CR LF and CR CR LF are one break each; a CR before anything else is one of its own.
      if (block.substr(at + 1, 1) == "\n") ++at;
      else if (block.substr(at + 1, 2) == "\r\n") at += 2;
    } else if (block[at] != '\n') {
      continue;
    }
    // A break that ends the block adds nothing: "a\r\n" gives only {0}.
    if (at + 1 < block.size()) starts.push_back(at + 1);
  }
  return starts;
}

BlockEdit IndentLines(std::string_view block, const std::vector<size_t>& lineStarts) {
  BlockEdit edit;
  edit.text.reserve(block.size() + lineStarts.size());
  size_t from = 0;
  // Changes are old-block offsets: "a\r\nb" with starts {0, 3} becomes " a\r\n b" with changes {0,
  // 3}.
  for (const size_t start : lineStarts) {
    if (start > block.size()) break;
    edit.text.append(block.substr(from, start - from));
    edit.text += ' ';
    edit.changes.push_back(start);
    from = start;
  }
  edit.text.append(block.substr(from));
  return edit;
}

BlockEdit UnindentLines(std::string_view block, const std::vector<size_t>& lineStarts) {
  BlockEdit edit;
  edit.text.reserve(block.size());
  size_t from = 0;
  for (const size_t start : lineStarts) {
    if (start >= block.size()) break;
    const auto first = static_cast<unsigned char>(block[start]);
    // Skipping leaves `from` alone, so the kept byte is copied by a later append.
    if (!IsIndentByte(first) || first == '\r' || first == '\n') continue;
    edit.text.append(block.substr(from, start - from));
    edit.changes.push_back(start);
    from = start + 1;
  }
  edit.text.append(block.substr(from));
  return edit;
}

size_t PositionAfterIndent(size_t position, const std::vector<size_t>& inserted) {
  // Position 3 with insertions {0, 3} moves on by 2 to 5, the 'b' of " a\r\n b".
  const auto atOrBefore = std::upper_bound(inserted.begin(), inserted.end(), position);
  return position + static_cast<size_t>(atOrBefore - inserted.begin());
}

size_t PositionAfterUnindent(size_t position, const std::vector<size_t>& removed) {
  // A removal at the position itself does not count: position 3 with {0, 3} becomes 2.
  const auto before = std::lower_bound(removed.begin(), removed.end(), position);
  return position - static_cast<size_t>(before - removed.begin());
}

}  // namespace edit_text
