// Text routines behind common.dll, in portable C++ so they also run natively under sanitizers.
#pragma once
#include <string>

namespace common_text {

// The text with every occurrence of `from` replaced by `to`.
std::string ReplaceChar(const char* text, char from, char to);

// The name without the last "." of its last path component and everything after it.
std::string WithoutExtension(const char* name);

// Writes the part of `text` before the caret mark "^|" (selector 1) or after it (selector 0) into
// `out`, which holds strlen(text) + 1 bytes. Without a mark the part before is the whole text and the
// part after is empty. Returns the number of bytes written before the terminating NUL.
int CaretMarkPart(const char* text, int selector, char* out);

}  // namespace common_text
