// A program started from outside as a user starts it, and what the benchmarks that time such
// starts look for: its windows, the text of its editor, the end of its process.
#pragma once
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bench/bench_text.h"

namespace bench {

inline std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

inline std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

inline std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// Handles this process's messages while waiting, so that Wine's cross-process calls go on.
inline void Pump(DWORD milliseconds) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

struct WindowSearch {
  DWORD process;
  std::string titlePart;  // empty: any title
  std::string className;  // empty: any class
  bool withMenu = false;  // the main window, not the splash box of the same class
  HWND found = nullptr;
};

inline BOOL CALLBACK VisitTopLevel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<WindowSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != search->process || !IsWindowVisible(window)) return TRUE;
  if (!search->className.empty() && ClassOf(window) != search->className) return TRUE;
  if (search->withMenu && !GetMenu(window)) return TRUE;
  if (!search->titlePart.empty() && TextOf(window).find(search->titlePart) == std::string::npos)
    return TRUE;
  search->found = window;
  return FALSE;
}

inline HWND FindTopLevel(DWORD process, const std::string& titlePart, const std::string& className,
                         bool withMenu = false) {
  WindowSearch search{process, titlePart, className, withMenu};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct TextSearch {
  size_t length;
  bool complete = false;
};

inline BOOL CALLBACK VisitEditor(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<TextSearch*>(data);
  std::string name = ClassOf(window);
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(toupper(c)); });
  if ((name != "RICHEDIT" && name != "EDIT") || !IsWindowVisible(window)) return TRUE;
  DWORD_PTR length = 0;
  if (SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &length) &&
      length >= search->length) {
    search->complete = true;
    return FALSE;
  }
  return TRUE;
}

class Process {
 public:
  Process(const std::string& command, const std::string& folder) {
    std::string line = command;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              folder.c_str(), &startup, &info_) != 0;
  }
  ~Process() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(info_.hProcess, 1);
      WaitForSingleObject(info_.hProcess, 30000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  bool Started() const { return started_; }
  DWORD Id() const { return info_.dwProcessId; }
  bool Ended(DWORD milliseconds) const {
    const DWORD end = GetTickCount() + milliseconds;
    do {
      if (WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0) return true;
      Pump(5);
    } while (GetTickCount() < end);
    return false;
  }

 private:
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

// Seconds from the start of the command until its window names `fileName` and an editor in it
// holds `length` characters; -1 when that does not happen within `limit` seconds.
inline double TimeStart(const std::string& command, const std::string& folder,
                        const std::string& fileName, size_t length, double limit = 120) {
  // The machine settles first: the process of the last start may still be giving its memory back.
  Pump(1000);
  const auto start = std::chrono::steady_clock::now();
  Process process(command, folder);
  if (!process.Started()) return -1;
  while (Seconds(start) < limit) {
    if (HWND main = FindTopLevel(process.Id(), fileName + "]", "")) {
      TextSearch search{length};
      EnumChildWindows(main, VisitEditor, reinterpret_cast<LPARAM>(&search));
      if (search.complete) return Seconds(start);
    }
    Pump(5);
  }
  return -1;
}

// A first start in the folder: it answers the messages of a first start (no clip library, no HTML
// bar strings yet) and closes, leaving the settings and files that a user's next start finds.
inline bool FirstStart(const std::string& folder) {
  Process process("\"" + folder + "quillory.exe\"", folder);
  if (!process.Started()) return false;
  const DWORD end = GetTickCount() + 60000;
  while (GetTickCount() < end) {
    if (HWND box = FindTopLevel(process.Id(), "", "#32770")) {
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    } else if (HWND main = FindTopLevel(process.Id(), "", "QuilloryWindow", true)) {
      PostMessageA(main, WM_CLOSE, 0, 0);
      return process.Ended(30000);
    }
    Pump(50);
  }
  return false;
}

}  // namespace bench
