// Path helpers that ask the system.
#pragma once
#include <string>

// The short (8.3) form of a path, or the path itself when the system gives none that fits.
std::string MakeShortPath(const std::string& path);

// True for an existing file (not a folder).
bool FileExists(const std::string& path);

// The long form of every component of a path, or the path itself when the system gives none.
std::string MakeLongPath(const std::string& path);

// The full path of a name as the current folder resolves it now.
std::string MakeAbsolutePath(const std::string& path);
