// The bare rich-edit control, without the editor: fills a wrapped control with the first N KB of a
// file, then makes the window 50 pixels lower, and times that change, once with the scroll bars
// coming and going as the text needs them and once with them standing for good
// (ES_DISABLENOSCROLL). Arguments: "--strip-tags" to take the file's text without what stands
// between "<" and ">", the file, then sizes in KB.
#include <windows.h>
#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/bench_text.h"

int main(int argc, char** argv) {
  const bool strip = argc > 1 && std::string(argv[1]) == "--strip-tags";
  if (strip) --argc, ++argv;
  if (argc < 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (strip) {
    std::string kept;
    bool inTag = false;
    for (char c : all) {
      if (c == '<') inTag = true;
      else if (c == '>' && inTag) inTag = false;
      else if (!inTag) kept += c;
    }
    all.swap(kept);
  }
  LoadLibraryA("RICHED32.DLL");
  std::printf("%8s %14s %14s %14s %14s\n", "KB", "fill", "lower window", "fill, bars", "lower, bars");
  for (int i = 2; i < argc; ++i) {
    const std::string text = all.substr(0, static_cast<size_t>(std::atoi(argv[i])) << 10);
    std::printf("%8s", argv[i]);
    for (DWORD standing : {0ul, static_cast<DWORD>(ES_DISABLENOSCROLL)}) {
      HWND w = CreateWindowA("RICHEDIT", "", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL |
                             ES_MULTILINE | standing, 0, 0, 1000, 600, nullptr, nullptr, nullptr, nullptr);
      SendMessageA(w, EM_EXLIMITTEXT, 0, 0x7FFFFFF0);
      SendMessageA(w, EM_SETTARGETDEVICE, 0, 0);
      DWORD start = GetTickCount();
      bench::AppendInPieces(w, text);
      std::printf(" %12.2f s", (GetTickCount() - start) / 1000.0);
      start = GetTickCount();
      SetWindowPos(w, nullptr, 0, 0, 1000, 550, SWP_NOZORDER | SWP_NOMOVE);
      std::printf(" %12.2f s", (GetTickCount() - start) / 1000.0);
      std::fflush(stdout);
      DestroyWindow(w);
    }
    std::printf("\n");
  }
  return 0;
}
