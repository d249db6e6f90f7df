// A stand-in for a web browser in the tests of View in Browser: it appends the arguments it was
// started with, one per line, to "arguments.txt" beside itself, and an "<end>" line after them.
#include <windows.h>

#include <cstdlib>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string record = self;
  record.resize(record.find_last_of('\\') + 1);
  record += "arguments.txt";
  std::string text;
  for (int i = 1; i < __argc; ++i) text += std::string(__argv[i]) + "\n";
  text += "<end>\n";
  // Another start may be writing: wait for the file rather than lose a record.
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE file = CreateFileA(record.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
      CloseHandle(file);
      return 0;
    }
    Sleep(20);
  }
  return 1;
}
