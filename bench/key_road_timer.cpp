// Times a road of the running editor from outside its process: started before the key is pressed
// (by xdotool, as a user presses it), it asks the editor's document for its length until the
// length passes a mark, then prints the system time at that moment in Unix seconds, for the
// caller to set against the time it pressed the key. A question to another thread's window is
// answered only once that thread has finished what it was doing, so the answer that passes the
// mark comes when the road is done. Arguments: "below" or "above", the mark in characters.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

HWND mainWindow, document;

BOOL CALLBACK FindMain(HWND window, LPARAM) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (std::strstr(text, "Quillory - [") && IsWindowVisible(window)) {
    mainWindow = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindDocument(HWND window, LPARAM) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (!std::strcmp(name, "RICHEDIT") && IsWindowVisible(window)) {
    document = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const bool below = !std::strcmp(argv[1], "below");
  const long mark = std::atol(argv[2]);
  for (int i = 0; i < 6000 && !mainWindow; ++i) {
    EnumWindows(FindMain, 0);
    if (!mainWindow) Sleep(10);
  }
  if (!mainWindow) return 1;
  for (;;) {
    // The document's window changes when the editor renews it: look it up every time.
    document = nullptr;
    EnumChildWindows(mainWindow, FindDocument, 0);
    DWORD_PTR length = 0;
    if (document &&
        SendMessageTimeoutA(document, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 600000, &length) &&
        (below ? static_cast<long>(length) < mark : static_cast<long>(length) > mark))
      break;
    Sleep(10);
  }
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const unsigned long long ticks =
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  std::printf("%.3f\n", (static_cast<double>(ticks) - 116444736000000000.0) / 1e7);
  return 0;
}
