// The yardstick of start-up with a file: a program that starts, makes a window with a plain EDIT
// control, loads the file named on its command line into it and shows it, the window titled with
// the file's name. startup_bench times it from outside in the same way as the editor. With
// "--richedit" before the name it takes the editor's control instead, bare: the rich-edit control
// in the editor's font with word wrap, filled hidden in pieces of 16 KB as the editor fills it.
#include <windows.h>
#include <richedit.h>


#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_text.h"

namespace {

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_SIZE) {
    if (HWND edit = GetWindow(window, GW_CHILD))
      MoveWindow(edit, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  std::string path = commandLine;
  const std::string richOption = "--richedit ";
  const bool rich = path.compare(0, richOption.size(), richOption) == 0;
  if (rich) path = path.substr(richOption.size());
  if (path.size() >= 2 && path.front() == '"') path = path.substr(1, path.find('"', 1) - 1);
  WNDCLASSA frameClass{};
  frameClass.lpfnWndProc = FrameProc;
  frameClass.hInstance = instance;
  frameClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  frameClass.lpszClassName = "EditLoadReference";
  RegisterClassA(&frameClass);
  HWND frame = CreateWindowExA(0, "EditLoadReference", "Reference", WS_OVERLAPPEDWINDOW, 52, 100,
                               640, 380, nullptr, nullptr, instance, nullptr);
  RECT client{};
  GetClientRect(frame, &client);
  if (rich) LoadLibraryA("RICHED32.DLL");
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, rich ? "RICHEDIT" : "EDIT", "",
                              WS_CHILD | (rich ? 0 : WS_VISIBLE) | WS_VSCROLL | WS_HSCROLL |
                                  ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_NOHIDESEL,
                              0, 0, client.right, client.bottom, frame, nullptr, instance, nullptr);
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (rich) {
    SendMessageA(edit, EM_EXLIMITTEXT, 0, 0x7FFFFFF0);
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_FACE;
    lstrcpynA(format.szFaceName, "Fixedsys", LF_FACESIZE);
    SendMessageA(edit, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageA(edit, EM_SETTARGETDEVICE, 0, 0);
    bench::AppendInPieces(edit, text);
    ShowWindow(edit, SW_SHOWNA);
  } else {
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextA(edit, text.c_str());
  }
  const size_t slash = path.find_last_of("\\/");
  SetWindowTextA(frame, ("Reference - [" + path.substr(slash == std::string::npos ? 0 : slash + 1) +
                         "]").c_str());
  ShowWindow(frame, SW_SHOWNORMAL);
  UpdateWindow(frame);
  SetFocus(edit);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
