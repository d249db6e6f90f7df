// Whole-file reading and crash-safe whole-file writing for the pair and clip library files, with
// the C library (and on Windows the system's replacing move): file names are passed as they are,
// which on Windows means the ANSI code page.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace file_bytes {

// Every byte of the file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadAll(const std::string& fileName);

// Replaces the file's contents with `bytes` so that the old file survives any failure: the bytes go
// to a temporary file beside it, every write and the close are checked, and only then does the new
// file take the old one's place. A file that may not be written (read-only, or held by another
// program) is not replaced. Returns false, with the old file untouched and nothing left beside it,
// when anything fails.
bool ReplaceContents(const std::string& fileName, std::string_view bytes);

// The temporary file that ReplaceContents writes before it replaces `fileName`.
std::string TemporaryNameFor(const std::string& fileName);

}  // namespace file_bytes
