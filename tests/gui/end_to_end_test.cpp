#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "html_bar_defaults.h"
#include "user_items.h"

namespace {

std::string BuildFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

// A fresh program folder with the program and its libraries, so that the run's settings file lands
// there and not next to the build. With `withStrings` it also holds the HTML bar strings that an
// earlier run leaves, so that start-up asks nothing.
std::string MakeProgramFolder(bool withStrings = true) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder =
      std::string(temp) + "quillory_e2e_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
    CopyFileA((BuildFolder() + file).c_str(), (folder + file).c_str(), FALSE);
  if (withStrings) {
    UserItems strings;
    for (const char* text : kHtmlBarDefaults) strings.Add(text, 0, "", 0);
    strings.SaveToFile(folder + "hbctt.ini", "HTML Bar Clips");
  }
  return folder;
}

void RemoveProgramFolder(const std::string& folder, const std::vector<std::string>& extra = {}) {
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll", "quillory.ini", "hbctt.ini"})
    DeleteFileA((folder + file).c_str());
  for (const std::string& file : extra) DeleteFileA((folder + file).c_str());
  RemoveDirectoryA(folder.c_str());
}

// The text of a message box: its static control with the longest text.
BOOL CALLBACK ReadBoxText(HWND child, LPARAM data) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof(className));
  char text[512] = {};
  GetWindowTextA(child, text, sizeof(text));
  auto* longest = reinterpret_cast<std::string*>(data);
  if (std::string(className) == "Static" && std::string(text).size() > longest->size())
    *longest = text;
  return TRUE;
}

struct BoxSearch {
  DWORD process;
  HWND found = nullptr;
};

BOOL CALLBACK FindMessageBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<BoxSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[32] = {};
  GetClassNameA(window, className, sizeof(className));
  if (process == search->process && IsWindowVisible(window) &&
      std::string(className) == "#32770") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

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

TEST(Program, FirstStartInstallsTheHtmlBarStringsShowsNoDocumentAndWritesItsSettings) {
  const std::string folder = MakeProgramFolder(false);
  std::string command = "\"" + folder + "quillory.exe\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &info))
      << GetLastError();
  struct Ender {
    HANDLE process;
    ~Ender() {
      if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
    }
  } ender{info.hProcess};
  // Without the HTML bar strings a first start says so, and installs the built-in ones.
  BoxSearch box{info.dwProcessId};
  for (int i = 0; i < 200 && !box.found; ++i) {
    EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&box));
    if (!box.found) Sleep(50);
  }
  ASSERT_NE(box.found, nullptr) << "no message about the HTML bar strings";
  char boxTitle[64] = {};
  GetWindowTextA(box.found, boxTitle, sizeof(boxTitle));
  EXPECT_STREQ(boxTitle, "Quillory");
  std::string boxText;
  EnumChildWindows(box.found, ReadBoxText, reinterpret_cast<LPARAM>(&boxText));
  EXPECT_EQ(boxText, "Could not load any HTML element for the HTML Bar!\nLoading default values.");
  PostMessageA(box.found, WM_COMMAND, IDOK, 0);
  HWND main = nullptr;
  for (int i = 0; i < 200 && !(main && IsWindowVisible(main)); ++i) {
    main = FindWindowA("QuilloryWindow", nullptr);
    if (!main || !IsWindowVisible(main)) Sleep(50);
  }
  ASSERT_NE(main, nullptr);
  char caption[64] = {};
  GetWindowTextA(main, caption, sizeof(caption));
  EXPECT_STREQ(caption, "Quillory");
  EXPECT_NE(GetMenu(main), nullptr);
  HWND tabs = nullptr;
  EnumChildWindows(main, FindTabs, reinterpret_cast<LPARAM>(&tabs));
  EXPECT_EQ(tabs, nullptr) << "a first start shows no document";
  PostMessageA(main, WM_CLOSE, 0, 0);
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
  // Keys and the defaults of a first run.
  struct Key {
    const char* section;
    const char* key;
    const char* value;
  };
  for (const Key& key : {Key{"SETTINGS", "SaveX", "1"}, Key{"SETTINGS", "AIndnt", "1"},
                         Key{"SETTINGS", "TAC", "1"}, Key{"SETTINGS", "CtxtIdx", "0"},
                         Key{"SETTINGS", "IMM", "0"}, Key{"MENU", "FindInCB", "1"},
                         Key{"GENERAL", "One2", "0"}, Key{"VIEW", "pc0Active", "-1"},
                         Key{"VIEW", "VMTB", "1"}, Key{"VIEW", "VATB", "0"},
                         Key{"VIEW", "MMenu", "0"}, Key{"COLORS", "Fclr", "-2147483640"},
                         Key{"MAIN FONT", "fntName", "Fixedsys"}, Key{"MAIN FONT", "fntSize", "10"},
                         Key{"LBOX FONT", "fntName", "MS Sans Serif"},
                         Key{"LBOX FONT", "fntSize", "8"}, Key{"CLIPBOX", "FileIdx", "-1"},
                         Key{"MRU", "15", ""}}) {
    char value[64] = "(missing)";
    GetPrivateProfileStringA(key.section, key.key, "(missing)", value, sizeof(value),
                             settings.c_str());
    EXPECT_STREQ(value, key.value) << key.section << "/" << key.key;
  }
  // The built-in HTML bar strings were kept for the next start.
  UserItems strings;
  ASSERT_TRUE(strings.LoadFromFile(folder + "hbctt.ini"));
  ASSERT_EQ(strings.Count(), kHtmlBarStringCount);
  EXPECT_STREQ(strings.Get(22, true), kHtmlBarDefaults[22]);
  RemoveProgramFolder(folder);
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
  RemoveProgramFolder(folder, {"a.txt", "b.txt"});
}

}  // namespace

namespace {

BOOL CALLBACK FindVisibleEditor(HWND window, LPARAM data) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  if (std::string(className) == "RICHEDIT" && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }
  return TRUE;
}

TEST(Program, StartWithMruFilesRestoresTheDocumentsAndCaretsOfTheLastExit) {
  const std::string folder = MakeProgramFolder();
  for (const char* name : {"a.txt", "b.txt"}) {
    HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, "0123456789", 10, &written, nullptr);
    CloseHandle(file);
  }
  const std::string settings = folder + "quillory.ini";
  WritePrivateProfileStringA("SETTINGS", "StartWith", "3", settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "Files", "2", settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "0", (folder + "a.txt").c_str(), settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "0SStart", "3", settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "1", (folder + "b.txt").c_str(), settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "1SStart", "7", settings.c_str());
  WritePrivateProfileStringA("OPENED MRUs", "ActiveIdx", "1", settings.c_str());
  std::string command = "\"" + folder + "quillory.exe\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION info{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &info));
  struct Ender {
    HANDLE process;
    ~Ender() {
      if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) TerminateProcess(process, 1);
    }
  } ender{info.hProcess};
  std::string title = "Quillory - [" + folder + "b.txt]";
  for (char& c : title)
    if (c == '\\') c = '/';
  HWND main = nullptr;
  for (int i = 0; i < 200 && !(main && IsWindowVisible(main)); ++i) {
    main = FindWindowA("QuilloryWindow", title.c_str());
    if (!main || !IsWindowVisible(main)) Sleep(50);
  }
  ASSERT_NE(main, nullptr) << "no window titled " << title;
  HWND tabs = nullptr;
  EnumChildWindows(main, FindTabs, reinterpret_cast<LPARAM>(&tabs));
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  HWND editor = nullptr;
  EnumChildWindows(main, FindVisibleEditor, reinterpret_cast<LPARAM>(&editor));
  ASSERT_NE(editor, nullptr);
  DWORD start = 0, end = 0;
  SendMessageA(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 7u);
  EXPECT_EQ(end, 7u);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitForExit(info.hProcess, 15000));
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  EXPECT_EQ(GetPrivateProfileIntA("OPENED MRUs", "Files", -1, settings.c_str()), 2);
  EXPECT_EQ(GetPrivateProfileIntA("OPENED MRUs", "0SStart", -1, settings.c_str()), 3);
  EXPECT_EQ(GetPrivateProfileIntA("OPENED MRUs", "ActiveIdx", -1, settings.c_str()), 1);
  RemoveProgramFolder(folder, {"a.txt", "b.txt"});
}

}  // namespace
