// What the rich-edit control can take of a rich text, judged from its bytes.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rtf_text {

// The deepest groups the control reads safely: it crashes on a text whose groups nest deeper.
constexpr size_t kDeepestGroups = 32;

// How deep the groups ("{" ... "}") of a rich text nest; braces escaped with a backslash and the
// bytes of a "\binN" run are not groups.
size_t GroupDepth(std::string_view rtf);

// The plain text of a rich text as the rich-edit control shows it (a paragraph mark as CR LF, a
// tab as a tab), from the kinds of rich text that the control itself writes; nothing for anything
// else it holds (a picture, a table, a character the code page lacks, a special character).
std::optional<std::string> PlainText(std::string_view rtf);

// One stretch of the plain text and what takes its place.
struct TextChange {
  size_t start = 0;
  size_t length = 0;
  std::string text;
};

// Makes the changes, in the order of the text and not overlapping, in a rich text that the
// control wrote, keeping every format: the characters of a stretch go, the control words between
// them stay, and the new text takes the format of the stretch's first character (at the stretch,
// for an insertion). Nothing when the text holds what PlainText does not read, a change splits a
// paragraph mark, or the result does not read back as the changed plain text.
std::optional<std::string> ChangeText(std::string_view rtf, const std::vector<TextChange>& changes);

}  // namespace rtf_text
