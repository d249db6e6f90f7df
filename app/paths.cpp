/*
 * Wraps the Windows ANSI path calls, each writing into a fixed MAX_PATH buffer. Every converter
 * hands back its input unchanged when the call fails or when the result would not fit.
 */
#include "paths.h"

#include <windows.h>

std::string MakeShortPath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
  // The call returns 0 on failure and the needed size, at least MAX_PATH, when the buffer is too
  // small; both cases keep the input.
  if (length == 0 || length >= MAX_PATH) return path;
  return buffer;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // A missing or unreadable path gives INVALID_FILE_ATTRIBUTES, and the directory bit excludes
  // folders.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string MakeLongPath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetLongPathNameA(path.c_str(), buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return path;
  return buffer;
}

std::string MakeAbsolutePath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  char* filePart = nullptr;
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, &filePart);
  if (length == 0 || length >= MAX_PATH) return path;
  return buffer;
}
