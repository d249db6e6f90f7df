// Path helpers that ask the system.
#pragma once
#include <string>

// The short (8.3) form of a path, or the path itself when the system gives none that fits.
std::string MakeShortPath(const std::string& path);

// True for an existing file (not a folder).
bool FileExists(const std::string& path);

// The path with its last component as the file system stores it (a trailing backslash kept);
// the path as written when that component is missing, holds a wildcard or is only a drive part.
std::string ExpandPathTail(const std::string& path);

// The path with every component after the drive root under the name stored on disk, walked one
// component at a time: a missing component and everything after it stay as written.
std::string MakeLongPath(const std::string& path);

// The full path of a name as the current folder resolves it now.
std::string MakeAbsolutePath(const std::string& path);
// The full path of a name as it resolves with `folder` the current folder.
std::string MakeAbsolutePath(const std::string& path, const std::string& folder);
