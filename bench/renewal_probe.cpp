// The bare rich-edit control renewed again and again, as the editor renews a document's window:
// a fresh hidden window filled in pieces of 16 KB while the old one still stands, then the old one
// destroyed; each fill timed. Shows what filling into memory that destroyed windows gave back
// costs, with the process heap as it starts and with its low-fragmentation mode switched on.
// Arguments: the file, the number of renewals (default 6), then --lfh (the heap's
// low-fragmentation mode first), --after (the old window destroyed before the fill), --no-wrap,
// --piece KB (the size of the pieces, default 16).
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_text.h"

namespace {

std::string ReadAll(const char* path) {
  std::string bytes;
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  bytes.resize(GetFileSize(file, nullptr));
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

// The memory the process has committed, in MB.
unsigned long long CommittedMb() {
  unsigned long long committed = 0;
  MEMORY_BASIC_INFORMATION info;
  const char* at = nullptr;
  while (VirtualQuery(at, &info, sizeof info) == sizeof info) {
    if (info.State == MEM_COMMIT) committed += info.RegionSize;
    const char* next = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return committed >> 20;
}

HWND MakeWindow(HWND parent, bool wrap) {
  HWND window = CreateWindowExA(WS_EX_CLIENTEDGE, "RICHEDIT", "",
                                WS_CHILD | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                    ES_AUTOHSCROLL | ES_NOHIDESEL | ES_DISABLENOSCROLL,
                                0, 0, 1000, 700, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
  LOGFONTA logical{};
  GetObjectA(font, sizeof logical, &logical);
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE;
  lstrcpynA(format.szFaceName, "Fixedsys", LF_FACESIZE);
  format.yHeight = 180;
  SendMessageA(window, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  SendMessageA(window, EM_SETTARGETDEVICE, 0, wrap ? 0 : 1);
  SendMessageA(window, EM_SETUNDOLIMIT, 0, 0);
  return window;
}

// Appends the text as the editor fills a fresh window, in pieces of about `piece` bytes cut after
// a line feed, each put in at the end.
void AppendInPieces(HWND control, const std::string& text, size_t piece) {
  for (size_t pos = 0; pos < text.size();) {
    size_t end = std::min(pos + piece, text.size());
    const size_t lf = text.rfind('\n', end - 1);
    if (end < text.size() && lf != std::string::npos && lf >= pos) end = lf + 1;
    const std::string part = text.substr(pos, end - pos);
    SendMessageA(control, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(control, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(part.c_str()));
    pos = end;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc < 2) {
    std::printf("usage: renewal_probe FILE [RENEWALS] [--lfh] [--after] [--no-wrap]\n");
    return 2;
  }
  const std::string text = ReadAll(argv[1]);
  int renewals = 6;
  bool lfh = false, after = false, wrap = true;
  size_t piece = 16 << 10;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lfh") lfh = true;
    else if (arg == "--after") after = true;
    else if (arg == "--no-wrap") wrap = false;
    else if (arg == "--piece" && i + 1 < argc) piece = static_cast<size_t>(std::atoi(argv[++i])) << 10;
    else if (std::atoi(arg.c_str()) > 0) renewals = std::atoi(arg.c_str());
  }
  if (lfh) {
    ULONG mode = 2;
    const BOOL set = HeapSetInformation(GetProcessHeap(), HeapCompatibilityInformation, &mode,
                                        sizeof mode);
    std::printf("low-fragmentation heap: %s\n", set ? "on" : "NOT SET");
  }
  LoadLibraryA("RICHED32.DLL");
  HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1024, 768, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  HWND old = nullptr;
  std::printf("%zu bytes, %s, pieces of %zu KB, old window destroyed %s\n", text.size(),
              wrap ? "wrap" : "no wrap", piece >> 10, after ? "before each fill" : "after each fill");
  for (int round = 0; round <= renewals; ++round) {
    if (after && old) {
      DestroyWindow(old);
      old = nullptr;
    }
    HWND fresh = MakeWindow(parent, wrap);
    const auto start = std::chrono::steady_clock::now();
    AppendInPieces(fresh, text, piece);
    const double fill = bench::Seconds(start);
    const auto destroyed = std::chrono::steady_clock::now();
    if (old) DestroyWindow(old);
    const double destroy = bench::Seconds(destroyed);
    old = fresh;
    std::printf("%s %d: fill %.2f s, destroy %.2f s, %llu MB committed\n",
                round ? "renewal" : "first fill", round, fill, destroy, CommittedMb());
  }
  DestroyWindow(old);
  DestroyWindow(parent);
  return 0;
}
