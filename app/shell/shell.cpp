// The main window's links to the Windows shell.
#include <algorithm>
#include <cstring>
#include <string>

#include "app/window/main_window.h"

char* TForm1::GetRegisteredOwner(char* buffer) const {
  constexpr DWORD kBufferSize = 52;
  buffer[0] = '\0';
  HKEY key = nullptr;
  // Read access is all this needs; asking for more fails for users without administrator rights.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
    return buffer;
  // The value is read whole, whatever its length, and then cut.
  DWORD size = 0;
  DWORD type = 0;
  if (RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string value(size + 1, '\0');
    if (RegQueryValueExA(key, "RegisteredOwner", nullptr, &type,
                         reinterpret_cast<BYTE*>(value.data()), &size) == ERROR_SUCCESS) {
      std::strncpy(buffer, value.c_str(), kBufferSize - 1);
      buffer[kBufferSize - 1] = '\0';
    }
  }
  RegCloseKey(key);
  return buffer;
}
