#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string BuildFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// A fresh program folder with the program and its library, so that the run's settings file lands
// there and not next to the build.
std::string MakeProgramFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder =
      std::string(temp) + "quillory_e2e_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
    CopyFileA((BuildFolder() + file).c_str(), (folder + file).c_str(), FALSE);
  return folder;
}

struct Search {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK FindMainWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char title[64] = {};
  GetWindowTextA(window, title, sizeof(title));
  if (process == search->process && IsWindowVisible(window) && std::string(title) == "Quillory") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// Waits for a process, handling messages meanwhile so that Wine's cross-process calls go on.
bool WaitForExit(HANDLE process, DWORD milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  while (GetTickCount() < end) {
    if (MsgWaitForMultipleObjects(1, &process, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
      return true;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  return false;
}

TEST(Program, StartsShowsItsMainWindowAndClosesOnRequest) {
  const std::string folder = MakeProgramFolder();
  std::string command = "\"" + folder + "quillory.exe\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &info))
      << GetLastError();
  Search search{info.dwProcessId};
  for (int i = 0; i < 200 && !search.found; ++i) {
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(50);
  }
  ASSERT_NE(search.found, nullptr) << "no visible window titled Quillory";
  char className[64] = {};
  GetClassNameA(search.found, className, sizeof(className));
  EXPECT_STREQ(className, "QuilloryWindow");
  EXPECT_NE(GetMenu(search.found), nullptr);
  PostMessageA(search.found, WM_CLOSE, 0, 0);
  const bool exited = WaitForExit(info.hProcess, 15000);
  if (!exited) TerminateProcess(info.hProcess, 1);
  EXPECT_TRUE(exited);
  DWORD code = 1;
  GetExitCodeProcess(info.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  // Closing recorded the (no) open documents and wrote the settings next to the program.
  const std::string settings = folder + "quillory.ini";
  char files[16] = {};
  GetPrivateProfileStringA("OPENED MRUs", "Files", "", files, sizeof(files), settings.c_str());
  EXPECT_STREQ(files, "0");
  char startWith[16] = {};
  GetPrivateProfileStringA("SETTINGS", "StartWith", "", startWith, sizeof(startWith),
                           settings.c_str());
  EXPECT_STREQ(startWith, "5");
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll", "quillory.ini"})
    DeleteFileA((folder + file).c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace

namespace {

BOOL CALLBACK FindTabs(HWND window, LPARAM data) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  // The document tabs are the tab control with pages (the side pane's has two fixed ones).
  if (std::string(className) == WC_TABCONTROLA && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }
  return TRUE;
}

TEST(Program, OpensTheFilesOfItsCommandLineInTabsAndRecordsThemAtExit) {
  const std::string folder = MakeProgramFolder();
  for (const char* name : {"a.txt", "b.txt"}) {
    HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, name, 5, &written, nullptr);
    CloseHandle(file);
  }
  std::string command = "\"" + folder + "quillory.exe\" " + folder + "a.txt " + folder + "b.txt";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &info));
  // Whatever the test finds, the program does not outlive it.
  struct Ender {
    HANDLE process;
    ~Ender() {
      if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
    }
  } ender{info.hProcess};
  HWND main = nullptr;
  const std::string title = "Quillory - [" + folder + "b.txt]";
  std::string slashed = title;
  for (char& c : slashed)
    if (c == '\\') c = '/';
  // The title comes before the window shows: wait for both.
  for (int i = 0; i < 200 && !(main && IsWindowVisible(main)); ++i) {
    main = FindWindowA("QuilloryWindow", slashed.c_str());
    if (!main || !IsWindowVisible(main)) Sleep(50);
  }
  if (!main) {
    Search search{info.dwProcessId};
    EnumWindows(FindMainWindow, reinterpret_cast<LPARAM>(&search));
    char shown[256] = {};
    HWND top = GetForegroundWindow();
    GetWindowTextA(top, shown, sizeof(shown));
    FAIL() << "no window titled " << slashed << "; the foreground window reads: " << shown;
  }
  HWND tabs = nullptr;
  EnumChildWindows(main, FindTabs, reinterpret_cast<LPARAM>(&tabs));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
  PostMessageA(main, WM_CLOSE, 0, 0);
  const bool exited = WaitForExit(info.hProcess, 15000);
  if (!exited) TerminateProcess(info.hProcess, 1);
  EXPECT_TRUE(exited);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  const std::string settings = folder + "quillory.ini";
  EXPECT_EQ(GetPrivateProfileIntA("OPENED MRUs", "Files", -1, settings.c_str()), 2);
  EXPECT_EQ(GetPrivateProfileIntA("OPENED MRUs", "ActiveIdx", -1, settings.c_str()), 1);
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll", "quillory.ini", "a.txt", "b.txt"})
    DeleteFileA((folder + file).c_str());
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
