// Times starting the editor with a large file on its command line as a user meets it: from
// starting quillory.exe until its window is titled with the file and its editor holds all of the
// file's text, seen from outside. The yardstick in the same run is edit_load_reference.exe, a
// program that starts and loads the same file into a plain EDIT control, timed the same way; and,
// to show what the editor's own control costs, the same program with the bare rich-edit control
// filled as the editor fills it. Each
// start is a fresh process, in a program folder with the settings that a first start leaves.
// Arguments: the number of rounds (default 3), then file sizes in megabytes (default 5 and 20).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_text.h"

namespace {

using bench::LinesOfText;
using bench::Seconds;

std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string TextOf(HWND window) {
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// Handles this process's messages while waiting, so that Wine's cross-process calls go on.
void Pump(DWORD milliseconds) {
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

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM data) {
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

HWND FindTopLevel(DWORD process, const std::string& titlePart, const std::string& className,
                  bool withMenu = false) {
  WindowSearch search{process, titlePart, className, withMenu};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

struct TextSearch {
  size_t length;
  bool complete = false;
};

BOOL CALLBACK VisitEditor(HWND window, LPARAM data) {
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
// holds `length` characters; -1 when that does not happen within two minutes.
double TimeStart(const std::string& command, const std::string& folder,
                 const std::string& fileName, size_t length) {
  // The machine settles first: the process of the last start may still be giving its memory back.
  Pump(1000);
  const auto start = std::chrono::steady_clock::now();
  Process process(command, folder);
  if (!process.Started()) return -1;
  while (Seconds(start) < 120) {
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
bool FirstStart(const std::string& folder) {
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

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {5, 20};
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "quillory_startup_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "quillory.ini").c_str());
  const std::string built = OwnFolder();
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
    if (!CopyFileA((built + file).c_str(), (folder + file).c_str(), FALSE)) {
      std::printf("cannot copy %s\n", file);
      return 1;
    }
  if (!FirstStart(folder)) {
    std::printf("the first start did not end\n");
    return 1;
  }
  std::printf("%-6s %-6s %-10s %-10s %-10s %-8s %-8s (seconds)\n", "size", "round", "editor", "EDIT",
              "rich edit", "ratio", "to rich");
  for (int megabytes : sizes) {
    const std::string name = "startup_" + std::to_string(megabytes) + "mb.txt";
    const std::string path = folder + name;
    const std::string text = LinesOfText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
      // The two take turns at going first, so that neither always meets a warmer machine.
      double editor = 0, edit = 0, rich = 0;
      const auto runEditor = [&] {
        editor = TimeStart("\"" + folder + "quillory.exe\" \"" + path + "\"", folder, name,
                           text.size());
      };
      const auto runEdit = [&] {
        edit = TimeStart("\"" + built + "edit_load_reference.exe\" \"" + path + "\"", folder, name,
                         text.size());
      };
      const auto runRich = [&] {
        rich = TimeStart("\"" + built + "edit_load_reference.exe\" --richedit \"" + path + "\"", folder,
                         name, text.size());
      };
      if (round % 2) {
        runEditor();
        runEdit();
        runRich();
      } else {
        runRich();
        runEdit();
        runEditor();
      }
      const double ratio = editor > 0 && edit > 0 ? editor / edit : -1;
      if (ratio > 0) ratios.push_back(ratio);
      std::printf("%-6s %-6d %-10.2f %-10.2f %-10.2f %-8.2f %.2fx\n",
                  (std::to_string(megabytes) + " MB").c_str(), round, editor, edit, rich, ratio,
                  editor > 0 && rich > 0 ? editor / rich : -1);
      std::fflush(stdout);
    }
    if (!ratios.empty())
      std::printf("%d MB: %.2fx - %.2fx\n", megabytes, *std::min_element(ratios.begin(), ratios.end()),
                  *std::max_element(ratios.begin(), ratios.end()));
    DeleteFileA(path.c_str());
  }
  return 0;
}
