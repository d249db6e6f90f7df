// The main window's links to the Windows shell.
#include <algorithm>
#include <cstring>

#include "main_window.h"

char* TForm1::GetRegisteredOwner(char* buffer) const {
  constexpr DWORD kBufferSize = 52;
  buffer[0] = '\0';
  HKEY key = nullptr;
  // Read access is all this needs; asking for more fails for users without administrator rights.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return buffer;
  char value[1024] = "";
  DWORD size = sizeof(value) - 1;
  DWORD type = 0;
  if (RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, reinterpret_cast<BYTE*>(value),
                       &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    value[std::min<DWORD>(size, sizeof(value) - 1)] = '\0';
    std::strncpy(buffer, value, kBufferSize - 1);
    buffer[kBufferSize - 1] = '\0';
  }
  RegCloseKey(key);
  return buffer;
}
