// What the rich-edit control can take of a rich text, judged from its bytes.
#pragma once
#include <cstddef>
#include <string_view>

namespace rtf_text {

// The deepest groups the control reads safely: it crashes on a text whose groups nest deeper.
constexpr size_t kDeepestGroups = 32;

// How deep the groups ("{" ... "}") of a rich text nest; braces escaped with a backslash and the
// bytes of a "\binN" run are not groups.
size_t GroupDepth(std::string_view rtf);

}  // namespace rtf_text
