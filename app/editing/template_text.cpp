/*
 * Helpers for template and tag insertion: a test for the caret mark, and a comparison that ignores
 * ASCII case. WrapOrUnwrap uses that comparison to add a pair of texts around a selection or take
 * it off. Two more helpers count leading blanks and indent each line that follows an LF.
 */
#include "app/editing/template_text.h"

#include <algorithm>

namespace template_text {

namespace {
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool HasCaretMark(std::string_view text) { return text.find("^|") != std::string_view::npos; }

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string WrapOrUnwrap(std::string_view selection, std::string_view opening,
                         std::string_view closing) {
  // A selection that already starts with opening and ends with closing, ignoring ASCII case, loses
  // that pair. The size check stops the two from overlapping. So "<B>x</b>" gives "x", while "<b>"
  // alone is wrapped into "<b><b></b>".
  if (selection.size() >= opening.size() + closing.size() &&
      EqualIgnoringAsciiCase(selection.substr(0, opening.size()), opening) &&
      EqualIgnoringAsciiCase(selection.substr(selection.size() - closing.size()), closing))
    return std::string(
        selection.substr(opening.size(), selection.size() - opening.size() - closing.size()));
  std::string wrapped;
  wrapped.reserve(opening.size() + selection.size() + closing.size());
  wrapped.append(opening).append(selection).append(closing);
  return wrapped;
}

size_t LeadingBlanks(std::string_view text) {
  const size_t end = text.find_first_not_of(" \t");
  // A text made only of spaces and tabs counts as blank in full.
  return end == std::string_view::npos ? text.size() : end;
}

std::string IndentAfterLineFeeds(std::string_view text, std::string_view indent) {
  std::string result;
  const auto lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  result.reserve(text.size() + lineFeeds * indent.size());
  // The indent follows every LF, a final one included, so a text that ends in LF also ends with
  // the indent. CR bytes get no indent.
  for (char c : text) {
    result.push_back(c);
    if (c == '\n') result.append(indent);
  }
  return result;
}

}  // namespace template_text
