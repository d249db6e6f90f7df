#include "file_io.h"

#include <windows.h>

#include "component.h"

namespace ui {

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
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Error("Cannot create file \"" + path + "\"");
  DWORD written = 0;
  const bool ok = data.empty() || (WriteFile(file, data.data(), static_cast<DWORD>(data.size()),
                                             &written, nullptr) &&
                                   written == data.size());
  const bool closed = CloseHandle(file);
  if (!ok || !closed) throw Error("Cannot write file \"" + path + "\"");
}

}  // namespace ui
