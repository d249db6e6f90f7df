// The text rules of inserting templates, apart from any window: the caret mark, wrapping and
// unwrapping a selection, and indenting the lines of a template.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace template_text {

// True when a '^' is directly followed by '|' somewhere in the text.
bool HasCaretMark(std::string_view text);

// True when both texts have the same length and the same bytes, where only the letters A-Z and
// a-z also match their other case (no other folding, no code page).
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// What replaces a selection when a template with the caret mark is applied to it: the selection
// without its two ends when it is at least as long as both parts and begins with `opening` and ends
// with `closing` (letters compared case-blind); otherwise opening + selection + closing.
std::string WrapOrUnwrap(std::string_view selection, std::string_view opening,
                         std::string_view closing);

// The number of blanks and tabs at the start of the text.
size_t LeadingBlanks(std::string_view text);

// The text with `indent` inserted directly after every LF byte, a final one included.
std::string IndentAfterLineFeeds(std::string_view text, std::string_view indent);

}  // namespace template_text
