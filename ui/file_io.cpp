#include "ui/file_io.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "ui/component.h"

namespace ui {

namespace {

long long fail_after = -1;

// Writes go out in pieces: a failure then leaves a file cut part way, as a full disk does.
constexpr size_t kWritePiece = 1 << 20;

// The system's text for an error code, without its closing line break.
std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string message = length && text ? std::string(text, length) : std::string();
  if (text) LocalFree(text);
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.'))
    message.pop_back();
  return message.empty() ? "Error " + std::to_string(code) : message;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, DWORD code) {
  throw Error(what + " \"" + path + "\": " + SystemMessage(code) +
              ".\n\nThe file on disk has not been changed");
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file that a symbolic link names, or `path` itself. Replacing the link with a new file would
// cut it from the file it shares. (Wine shows a link with the attributes of the file it names, so
// every existing file is asked for its final path.)
std::string FileBehindLink(const std::string& path) {
  using FinalPath = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
  static const auto finalPath = reinterpret_cast<FinalPath>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetFinalPathNameByHandleA")));
  if (!finalPath) return path;
  HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return path;
  char target[MAX_PATH + 8] = {};
  const DWORD length = finalPath(file, target, sizeof(target), 0);
  CloseHandle(file);
  if (length == 0 || length >= sizeof(target)) return path;
  std::string resolved(target, length);
  if (resolved.rfind("\\\\?\\UNC\\", 0) == 0) resolved = "\\\\" + resolved.substr(8);
  else if (resolved.rfind("\\\\?\\", 0) == 0) resolved = resolved.substr(4);
  // The same file under another spelling of its path is saved under the path it was given.
  char full[MAX_PATH] = {};
  const DWORD fullLength = GetFullPathNameA(path.c_str(), sizeof(full), full, nullptr);
  if (fullLength > 0 && fullLength < sizeof(full) && lstrcmpiA(full, resolved.c_str()) == 0)
    return path;
  return resolved;
}

// A new, empty file beside `target` under a name that no other file has, open for writing; its
// name in `name`. INVALID_HANDLE_VALUE with the system's error in `code` when none can be made.
// (GetTempFileName would try every one of its 65536 names in a folder that takes no new files.)
HANDLE NewFileBeside(const std::string& target, std::string& name, DWORD& code) {
  for (unsigned attempt = 0;; ++attempt) {
    name = FolderOf(target) + "~qs" + std::to_string(GetCurrentProcessId()) + "-" +
           std::to_string(GetTickCount() + attempt) + ".tmp";
    HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    code = GetLastError();
    if ((code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) || attempt == 100)
      return INVALID_HANDLE_VALUE;
  }
}

// Writes every byte, honouring the test seam; false with the last error set when a write fails.
bool WriteAll(HANDLE file, const std::string& data) {
  size_t written = 0;
  while (written < data.size()) {
    size_t piece = std::min(kWritePiece, data.size() - written);
    bool full = false;
    if (fail_after >= 0) {
      const size_t room = fail_after > static_cast<long long>(written)
                              ? static_cast<size_t>(fail_after) - written
                              : 0;
      if (room < piece) {
        piece = room;
        full = true;
      }
    }
    DWORD done = 0;
    if (piece > 0) {
      if (!WriteFile(file, data.data() + written, static_cast<DWORD>(piece), &done, nullptr))
        return false;
      // A short write without an error is what a full disk gives.
      if (done != piece) {
        SetLastError(ERROR_DISK_FULL);
        return false;
      }
    }
    written += piece;
    if (full) {
      SetLastError(ERROR_DISK_FULL);
      return false;
    }
  }
  return true;
}

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Error("Cannot open file \"" + path + "\"");
  std::string data;
  const DWORD size = GetFileSize(file, nullptr);
  bool ok = size != INVALID_FILE_SIZE;
  if (ok) {
    data.resize(size);
    DWORD read = 0;
    ok = size == 0 || (ReadFile(file, data.data(), size, &read, nullptr) && read == size);
  }
  CloseHandle(file);
  if (!ok) throw Error("Cannot read file \"" + path + "\"");
  return data;
}

void WriteWholeFile(const std::string& path, const std::string& data) {
  const std::string target = FileBehindLink(path);
  WIN32_FILE_ATTRIBUTE_DATA old{};
  const bool exists = GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &old) != 0;
  if (exists && (old.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    Fail("Cannot create file", path, ERROR_DIRECTORY);
  // Windows refuses to write a read-only file; Wine lets root do it, and the rename below would
  // replace it all the same.
  if (exists && (old.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
    Fail("Cannot write file", path, ERROR_ACCESS_DENIED);

  std::string temporary;
  DWORD code = 0;
  HANDLE file = NewFileBeside(target, temporary, code);
  if (file == INVALID_HANDLE_VALUE) Fail("Cannot create file", path, code);
  bool ok = WriteAll(file, data) && FlushFileBuffers(file);
  if (ok && exists) SetFileTime(file, &old.ftCreationTime, nullptr, nullptr);
  code = ok ? 0 : GetLastError();
  if (!CloseHandle(file) && ok) {
    ok = false;
    code = GetLastError();
  }
  if (ok && exists) {
    const DWORD kept = old.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                               FILE_ATTRIBUTE_ARCHIVE);
    SetFileAttributesA(temporary.c_str(), kept ? kept : FILE_ATTRIBUTE_NORMAL);
  }
  if (ok && !MoveFileExA(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    code = GetLastError();
  }
  if (!ok) {
    SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(temporary.c_str());
    Fail("Cannot write file", path, code);
  }
}

bool MarkedReadOnly(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
         !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CopyOnto(const std::string& source, const std::string& path) {
  const std::string target = FileBehindLink(path);
  const DWORD old = GetFileAttributesA(target.c_str());
  // Windows refuses to copy onto a read-only file; Wine copies onto it all the same for root.
  if (old != INVALID_FILE_ATTRIBUTES &&
      (old & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    SetLastError(old & FILE_ATTRIBUTE_DIRECTORY ? ERROR_DIRECTORY : ERROR_ACCESS_DENIED);
    return false;
  }
  std::string temporary;
  DWORD code = 0;
  HANDLE file = NewFileBeside(target, temporary, code);
  if (file == INVALID_HANDLE_VALUE) {
    SetLastError(code);
    return false;
  }
  CloseHandle(file);
  // The system's copy fills the new file (which takes the source's attributes, as a copy does);
  // one that fails part way leaves the target whole.
  if (CopyFileA(source.c_str(), temporary.c_str(), FALSE) &&
      MoveFileExA(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  code = GetLastError();
  SetFileAttributesA(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(temporary.c_str());
  SetLastError(code);
  return false;
}

void SetWriteFailureAfter(long long bytes) { fail_after = bytes; }

}  // namespace ui
