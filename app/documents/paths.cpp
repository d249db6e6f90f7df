#include "app/documents/paths.h"

#include <windows.h>

std::string MakeShortPath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  const DWORD length = GetShortPathNameA(path.c_str(), buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return path;
  return buffer;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {
// The length of the drive part: "C:", or "\\server\share" of a network path; 0 for none.
size_t DrivePartLength(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return 2;
  if (path.rfind("\\\\", 0) == 0) {
    const size_t server = path.find('\\', 2);
    if (server == std::string::npos) return path.size();
    const size_t share = path.find('\\', server + 1);
    return share == std::string::npos ? path.size() : share;
  }
  return 0;
}
}  // namespace

std::string ExpandPathTail(const std::string& path) {
  std::string rest = path;
  const bool trailing = !rest.empty() && rest.back() == '\\';
  if (trailing) rest.pop_back();
  if (rest.size() <= DrivePartLength(rest)) return path;
  const size_t slash = rest.find_last_of('\\');
  const std::string folder = slash == std::string::npos ? std::string() : rest.substr(0, slash + 1);
  // A search would take "*" and "?" as wildcards and answer with some other file's name.
  if (rest.find_first_of("*?", folder.size()) != std::string::npos) return path;
  WIN32_FIND_DATAA found{};
  HANDLE search = FindFirstFileA(rest.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return path;
  FindClose(search);
  return folder + found.cFileName + (trailing ? "\\" : "");
}

std::string MakeLongPath(const std::string& path) {
  std::string rest = path;
  std::string result;
  for (size_t slash = rest.find('\\'); slash != std::string::npos; slash = rest.find('\\')) {
    result = ExpandPathTail(result + rest.substr(0, slash + 1));
    rest.erase(0, slash + 1);
  }
  if (!rest.empty()) result = ExpandPathTail(result + rest);
  return result;
}

std::string MakeAbsolutePath(const std::string& path) {
  char buffer[MAX_PATH] = {};
  char* filePart = nullptr;
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, &filePart);
  if (length == 0 || length >= MAX_PATH) return path;
  return buffer;
}

std::string MakeAbsolutePath(const std::string& path, const std::string& folder) {
  // The system resolves a relative name only against the current folder (and a drive-relative
  // one against that drive's): the folder is made current for the time of the call.
  char current[MAX_PATH] = {};
  const DWORD length = GetCurrentDirectoryA(MAX_PATH, current);
  if (folder.empty() || length == 0 || length >= MAX_PATH ||
      !SetCurrentDirectoryA(folder.c_str()))
    return MakeAbsolutePath(path);
  const std::string absolute = MakeAbsolutePath(path);
  SetCurrentDirectoryA(current);
  return absolute;
}
