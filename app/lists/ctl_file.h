// The old clip library format (".ctl"): recognising it, and converting it into a clip library
// file (".ctt") in memory. Standard C++ only.
#pragma once
#include <string>
#include <string_view>

namespace ctl_file {

// The next line of `bytes` from `pos`, as a reader with a buffer of `width` + 1 bytes takes it: up
// to and including a line feed, at most `width` bytes (a longer line comes in pieces). Empty at
// the end. `pos` moves past the piece.
std::string_view NextPiece(std::string_view bytes, size_t& pos, size_t width);

// The first line, at most 29 bytes of it, holds "#DESC.=".
bool LooksLikeCtt(std::string_view bytes);

// The first line (at most 30 bytes) holds "#TITLE=", and a later line, read 30 bytes at a time,
// is an item header: longer than 3 bytes and beginning "#T=".
bool LooksLikeCtl(std::string_view bytes);

// The clip library that holds the items of a ".ctl" file: the title line becomes the description
// line, each item its numbered header and its text, with "^!" turned into the caret mark "^|"
// and every backtick of a key or text into an apostrophe, since a backtick ends an item there.
std::string ConvertCtlToCtt(std::string_view source);

}  // namespace ctl_file
