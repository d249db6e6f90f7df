// Times a road of the running editor from outside its process: started before the key is pressed
// (by xdotool, as a user presses it), it watches the editor until the road is done, then prints
// the system time at that moment in Unix seconds, for the caller to set against the time it
// pressed the key. A question to another thread's window is answered only once that thread has
// finished what it was doing, so the answer that shows the road done comes when it is done.
//   below|above MARK   the document's length (characters) passes the mark;
//   rows LENGTH        the document's rows are another number than when the timer started, and
//                      it holds LENGTH characters (a fresh window may show before it is full);
//   renewed LENGTH     the document's window is another than when the timer started (the editor
//                      put a fresh window in its place) and holds LENGTH characters;
//   box CAPTION        a window whose title holds CAPTION shows;
//   text-or-box MARK SECONDS
//                      the document's length passes MARK, or a message box shows (it prints
//                      "text" or the box's words after the time, on the same line), or SECONDS
//                      pass with neither ("none": the editor did not answer in time);
//   closed CAPTION     no window whose title holds CAPTION shows, and the editor answers;
//   title-lacks TEXT   the main window's title no longer holds TEXT;
//   exit               each question "Exit - Quillory" answered No (its button's command), until
//                      the main window is gone;
//   lengths SECONDS    the length of every document's window, the one shown marked with a "*"
//                      ("no answer" where the editor does not answer within SECONDS);
// and, printing nothing: first (the messages of a first start answered OK, then the main window
// closed and waited for), click CAPTION (a button or check box of that caption is clicked),
// type (a "q" typed into every document, shown or not), maximise (the main window).
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND mainWindow, document, found;
const char* wanted;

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

BOOL CALLBACK TypeInto(HWND window, LPARAM) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (!std::strcmp(name, "RICHEDIT")) PostMessageA(window, WM_CHAR, 'q', 1);
  return TRUE;
}

// A visible top-level window whose title holds `wanted`.
BOOL CALLBACK FindBox(HWND window, LPARAM) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (!std::strcmp(name, "#32770") && IsWindowVisible(window)) {
    found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindTitled(HWND window, LPARAM) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (std::strstr(text, wanted) && IsWindowVisible(window)) {
    found = window;
    return FALSE;
  }
  return TRUE;
}

// A visible button (or check box) captioned `wanted`, among a top-level window's children.
BOOL CALLBACK FindButton(HWND window, LPARAM) {
  char name[64] = {}, text[256] = {};
  GetClassNameA(window, name, sizeof name);
  GetWindowTextA(window, text, sizeof text);
  if (!std::strcmp(name, "Button") && !std::strcmp(text, wanted) && IsWindowVisible(window)) {
    found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK SearchTopLevel(HWND window, LPARAM) {
  if (IsWindowVisible(window)) EnumChildWindows(window, FindButton, 0);
  return !found;
}

HWND Titled(const char* caption) {
  wanted = caption;
  found = nullptr;
  EnumWindows(FindTitled, 0);
  return found;
}

// The words of a message box: the texts of its Static children, blank-separated.
BOOL CALLBACK CollectStatic(HWND window, LPARAM words) {
  char name[64] = {}, text[1024] = {};
  GetClassNameA(window, name, sizeof name);
  if (!std::strcmp(name, "Static") && GetWindowTextA(window, text, sizeof text) > 0) {
    auto* all = reinterpret_cast<std::string*>(words);
    if (!all->empty()) *all += ' ';
    for (char* at = text; *at; ++at)
      if (*at == '\r' || *at == '\n') *at = ' ';
    *all += text;
  }
  return TRUE;
}

BOOL CALLBACK PrintLength(HWND window, LPARAM seconds) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::strcmp(name, "RICHEDIT")) return TRUE;
  DWORD_PTR length = 0;
  if (SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL,
                          static_cast<UINT>(seconds) * 1000, &length))
    std::printf("%lu%s ", static_cast<unsigned long>(length), IsWindowVisible(window) ? "*" : "");
  else
    std::printf("no answer ");
  return TRUE;
}

HWND Document() {
  document = nullptr;
  if (!mainWindow) EnumWindows(FindMain, 0);
  if (!mainWindow) return nullptr;
  EnumChildWindows(mainWindow, FindDocument, 0);
  return document;
}

// Waits until the editor's thread has finished what it does.
void Answered(HWND window) {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 600000, &ignored);
}

void PrintNow() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const unsigned long long ticks =
      (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  std::printf("%.3f\n", (static_cast<double>(ticks) - 116444736000000000.0) / 1e7);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string mode = argv[1];
  const char* argument = argc > 2 ? argv[2] : "";
  if (mode == "first") {
    int quiet = 0;  // checks in a row without a message
    for (int i = 0; i < 6000; ++i) {
      found = nullptr;
      EnumWindows(FindBox, 0);
      if (found) PostMessageA(found, WM_COMMAND, IDOK, 0);
      quiet = found ? 0 : quiet + 1;
      // Without a document the main window's title is the program's name alone (the splash box
      // is a window of the same class).
      mainWindow = FindWindowA("QuilloryWindow", "Quillory");
      if (quiet > 40 && mainWindow && IsWindowVisible(mainWindow)) {
        PostMessageA(mainWindow, WM_CLOSE, 0, 0);
        while (IsWindow(mainWindow)) Sleep(10);
        return 0;
      }
      Sleep(50);
    }
    return 1;
  }
  // A box may come before the main window: a file refused as the program starts.
  const bool boxes = mode == "text-or-box";
  for (int i = 0; i < 6000 && !mainWindow; ++i) {
    EnumWindows(FindMain, 0);
    if (!mainWindow && boxes) {
      found = nullptr;
      EnumWindows(FindBox, 0);
      if (found) break;
    }
    if (!mainWindow) Sleep(10);
  }
  if (!mainWindow && !boxes) return 1;
  if (mode == "below" || mode == "above") {
    const bool below = mode == "below";
    const long mark = std::atol(argument);
    for (;;) {
      // The document's window changes when the editor renews it: look it up every time.
      DWORD_PTR length = 0;
      if (HWND shown = Document();
          shown &&
          SendMessageTimeoutA(shown, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 600000, &length) &&
          (below ? static_cast<long>(length) < mark : static_cast<long>(length) > mark))
        break;
      Sleep(10);
    }
  } else if (mode == "rows" || mode == "renewed") {
    const DWORD_PTR full = std::strtoul(argument, nullptr, 10);
    const auto ask = [](HWND window, UINT message) {
      DWORD_PTR answer = 0;
      if (window) SendMessageTimeoutA(window, message, 0, 0, SMTO_NORMAL, 600000, &answer);
      return answer;
    };
    const HWND window = Document();
    const DWORD_PTR rows = ask(window, EM_GETLINECOUNT);
    for (;;) {
      HWND now = Document();
      const bool changed = mode == "rows" ? ask(now, EM_GETLINECOUNT) != rows : now != window;
      if (now && changed && ask(now, WM_GETTEXTLENGTH) >= full) break;
      Sleep(10);
    }
  } else if (mode == "text-or-box") {
    const long mark = std::atol(argument);
    const DWORD limit = static_cast<DWORD>(std::atol(argc > 3 ? argv[3] : "600")) * 1000;
    const DWORD start = GetTickCount();
    std::string seen = "none";
    while (GetTickCount() - start < limit) {
      found = nullptr;
      EnumWindows(FindBox, 0);
      if (found) {
        seen.clear();
        EnumChildWindows(found, CollectStatic, reinterpret_cast<LPARAM>(&seen));
        seen = "box: " + seen;
        break;
      }
      // A short wait only: an editor that does not answer is what this mode looks for.
      DWORD_PTR length = 0;
      if (HWND shown = Document();
          shown && SendMessageTimeoutA(shown, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 1000, &length) &&
          static_cast<long>(length) > mark) {
        seen = "text";
        break;
      }
      Sleep(10);
    }
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const unsigned long long ticks =
        (static_cast<unsigned long long>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    std::printf("%.3f %s\n", (static_cast<double>(ticks) - 116444736000000000.0) / 1e7,
                seen.c_str());
    return 0;
  } else if (mode == "lengths") {
    EnumChildWindows(mainWindow, PrintLength, std::atol(argument));
    std::printf("\n");
    return 0;
  } else if (mode == "box") {
    while (!Titled(argument)) Sleep(10);
  } else if (mode == "closed") {
    while (Titled(argument)) Sleep(10);
    Answered(mainWindow);
  } else if (mode == "title-lacks") {
    for (;;) {
      char title[512] = {};
      DWORD_PTR ignored = 0;
      SendMessageTimeoutA(mainWindow, WM_GETTEXT, sizeof title, reinterpret_cast<LPARAM>(title),
                          SMTO_NORMAL, 600000, &ignored);
      if (!std::strstr(title, argument)) break;
      Sleep(10);
    }
  } else if (mode == "exit") {
    while (IsWindow(mainWindow)) {
      if (HWND box = Titled("Exit - Quillory")) {
        PostMessageA(box, WM_COMMAND, IDNO, 0);
        // The same box is not answered twice: wait until it has gone.
        while (IsWindow(box) && IsWindowVisible(box)) Sleep(5);
      }
      Sleep(5);
    }
  } else if (mode == "click") {
    wanted = argument;
    found = nullptr;
    EnumWindows(SearchTopLevel, 0);
    if (!found) return 1;
    PostMessageA(found, BM_CLICK, 0, 0);
    return 0;
  } else if (mode == "type") {
    EnumChildWindows(mainWindow, TypeInto, 0);
    Answered(mainWindow);
    return 0;
  } else if (mode == "maximise") {
    ShowWindow(mainWindow, SW_MAXIMIZE);
    Answered(mainWindow);
    RECT box{};
    GetWindowRect(mainWindow, &box);
    std::printf("%ldx%ld%s\n", box.right - box.left, box.bottom - box.top,
                IsZoomed(mainWindow) ? " maximised" : "");
    return 0;
  } else {
    return 2;
  }
  PrintNow();
  return 0;
}
