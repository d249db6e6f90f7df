/*
 * Helpers for finding and replacing that work on plain strings, apart from any window. FindAll
 * returns match positions in ascending order that never overlap. ReplaceAt and MatchChanges both
 * rely on that order: ReplaceAt turns the positions into one rebuilt string, and MatchChanges
 * turns them into one edit per match. The other functions trim or check a text for the settings
 * file, a dialog buffer, Replace All and the number prompt.
 */
#include "app/editing/search_text.h"

#include <climits>
#include <utility>

namespace search_text {

std::string SettingValue(std::string_view text) {
  return std::string(text.substr(0, text.find_first_of("\r\n")));
}

// Keeps bufferSize - 1 bytes so the terminating zero fits: with a buffer of 4, "abcdef" becomes
// "abc". The zero check comes first because bufferSize - 1 would wrap around for a size of 0.
std::string FitBuffer(std::string_view text, size_t bufferSize) {
  if (bufferSize == 0) return {};
  return std::string(text.substr(0, bufferSize - 1));
}

bool IsLineEnd(std::string_view text) { return text == "\r\n" || text == "\r" || text == "\n"; }

std::string ReplaceAt(std::string_view text, const std::vector<size_t>& positions, size_t length,
                      std::string_view replacement) {
  std::string result;
  // This is the exact result size only when the matches do not overlap and lie within the text.
  // For example, a 10-byte text with two 3-byte matches replaced by 1 byte each gives 10 - 6 + 2 =
  // 6.
  result.reserve(text.size() - positions.size() * length + positions.size() * replacement.size());
  size_t done = 0;
  for (size_t position : positions) {
    result.append(text.substr(done, position - done));
    result.append(replacement);
    done = position + length;
  }
  result.append(text.substr(done));
  return result;
}

std::vector<edit_text::TextChange> MatchChanges(std::string_view text,
                                                const std::vector<size_t>& positions,
                                                size_t length, std::string_view replacement) {
  // A position splits a pair when a CR comes just before it and an LF sits at it. The end of the
  // text never counts as splitting a pair.
  const auto betweenCrAndLf = [text](size_t at) {
    return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
  };
  std::vector<edit_text::TextChange> changes;
  changes.reserve(positions.size());
  for (const size_t position : positions) {
    edit_text::TextChange change{position, length, std::string(replacement)};
    // For "a\r\nb" with a match "\nb" at 2, the change starts at 1 with length 3. Its text is "\r"
    // followed by the replacement, so the CR is rewritten along with the match.
    if (betweenCrAndLf(position)) {
      --change.start;
      ++change.length;
      change.text.insert(0, 1, '\r');
    }
    if (betweenCrAndLf(position + length)) {
      ++change.length;
      change.text.push_back('\n');
    }
    changes.push_back(std::move(change));
  }
  return changes;
}

std::optional<int> ParseNumber(std::string_view entry) {
  if (entry.empty()) return std::nullopt;
  long long value = 0;
  for (char c : entry) {
    // Only digits are accepted, with no sign or blanks. The check after each digit stops before
    // long long could overflow, so "2147483648" gives nothing.
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > INT_MAX) return std::nullopt;
  }
  return static_cast<int>(value);
}

std::vector<size_t> FindAll(std::string_view text, std::string_view what, size_t from,
                            const unsigned char* fold, const bool* wordByte) {
  std::vector<size_t> found;
  if (what.empty() || what.size() > text.size()) return found;
  // With a null fold, bytes are compared as they are.
  const auto folded = [fold](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return fold ? fold[byte] : byte;
  };
  const auto isWord = [wordByte](char c) { return wordByte[static_cast<unsigned char>(c)]; };
  const unsigned char first = folded(what[0]);
  // The loop runs only while the whole of what still fits, so a from past the end finds nothing.
  for (size_t at = from; at + what.size() <= text.size();) {
    if (folded(text[at]) != first) {
      ++at;
      continue;
    }
    size_t i = 1;
    while (i < what.size() && folded(text[at + i]) == folded(what[i])) ++i;
    // The whole-word test looks at the bytes just outside the match, and the edges of the text
    // count as non-word.
    const bool whole = !wordByte || ((at == 0 || !isWord(text[at - 1])) &&
                                     (at + what.size() == text.size() ||
                                      !isWord(text[at + what.size()])));
    if (i == what.size() && whole) {
      found.push_back(at);
      // Jumping past the match keeps matches from overlapping: searching "aaaa" for "aa" gives 0
      // and 2.
      at += what.size();
    } else {
      ++at;
    }
  }
  return found;
}

}  // namespace search_text
