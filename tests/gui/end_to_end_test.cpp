#include <windows.h>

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
