// The description line that opens a clip library file.
#pragma once
#include <string>

// The description in the first `length` bytes of a clip library file: the bytes after a leading
// "#DESC.=" up to the first CR, LF or NUL (or the end of the given bytes), at most 31 of them.
// Empty when the bytes do not begin with "#DESC.=" or hold no more than 7 bytes.
std::string GetClipDescription(const char* text, int length);
