// Whole files read and written at once; a failure throws Error with a message naming the file.
#pragma once
#include <string>

namespace ui {

std::string ReadWholeFile(const std::string& path);

// Replaces the file's contents with `data` so that the old file survives any failure: the data
// goes to a new file in the same folder, every write, the flush and the close are checked, and only
// then does the new file take the old one's place, with the old one's attributes (and creation time
// where the file system keeps one). A file that is a symbolic link is saved where the link points,
// and the link stays. On failure nothing is left behind and the old file is as it was.
void WriteWholeFile(const std::string& path, const std::string& data);

// True when the file (not a folder) is there and marked read-only. Windows refuses to write,
// replace or copy onto such a file; Wine does all three for root, so the program looks first.
bool MarkedReadOnly(const std::string& path);

// Copies `source` onto `path` as the system's copy does (the copy takes the source's attributes),
// but the way a save goes: into a new file beside it that then takes its place. A read-only file
// or a folder at `path` is refused. False, with the system's error set, the old file as it was and
// nothing left beside it, when anything fails.
bool CopyOnto(const std::string& source, const std::string& path);

// Makes every later write fail, as a full disk does, once this many bytes of the file have been
// written; -1 writes normally. For tests of what a failed save leaves.
void SetWriteFailureAfter(long long bytes);

}  // namespace ui
