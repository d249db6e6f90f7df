#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/lists/user_items.h"
#include "app/lists/vok_list.h"
#include "tests/case_name.h"
#include "tests/gui/html_bar_strings.h"
#include "tests/gui/temp_folder.h"
#include "tests/six_word_lines.h"
#include "ui/rtf_formats.h"

namespace {

using testing_support::BuildFolder;
using testing_support::ReadFile;

std::string ClassOf(HWND window) {
  char name[64] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::string TextOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// What a program folder holds besides the program and its two libraries.
enum class Layout {
  Bare,     // nothing
  AsBuilt,  // the built-in clip libraries, copied from where the build put them beside the program
  Used,     // those libraries and the HTML bar strings, as an earlier run leaves them: a start asks
            // nothing
};

// A fresh program folder with the program and its libraries, so that the run's settings file lands
// there and not next to the build; removed with everything in it.
class ProgramFolder {
 public:
  explicit ProgramFolder(Layout layout = Layout::Used) {
    for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
      CopyFileA((BuildFolder() + file).c_str(), (Path() + file).c_str(), FALSE);
    if (layout == Layout::AsBuilt) complete_ = testing_support::CopyBuiltClipLibraries(Path());
    if (layout != Layout::Used) return;
    testing_support::WriteHtmlBarStrings(Path());
    testing_support::WriteBuiltinClipLibraries(Path());
  }
  // False when the build's folder lacked a file that the layout takes from it.
  bool Complete() const { return complete_; }
  const std::string& Path() const { return folder_.Path(); }
  std::string Settings() const { return Path() + "quillory.ini"; }
  void Write(const std::string& name, const std::string& bytes) const { folder_.Write(name, bytes); }
  void SetValue(const char* section, const char* key, const std::string& value) const {
    WritePrivateProfileStringA(section, key, value.c_str(), Settings().c_str());
  }
  // A number of the settings file, or -1 (as an unsigned number) where it holds none.
  UINT IntValue(const char* section, const char* key) const {
    return GetPrivateProfileIntA(section, key, -1, Settings().c_str());
  }

 private:
  testing_support::TempFolder folder_;
  bool complete_ = true;
};

// quillory.exe started from a program folder; whatever the test finds, it does not outlive it.
class RunningProgram {
 public:
  // `current`, when given, is the folder the program starts in.
  RunningProgram(const ProgramFolder& folder, const std::string& arguments,
                 const std::string& current = std::string()) {
    std::string command = "\"" + folder.Path() + "quillory.exe\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              current.empty() ? nullptr : current.c_str(), &startup,
                              &info_) != 0;
  }
  ~RunningProgram() {
    if (!started_) return;
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  bool Started() const { return started_; }
  bool Running() const {
    return started_ && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
  }

  // Waits up to ten seconds for a visible top-level window of the program that `wanted` accepts.
  HWND WaitForWindow(const std::function<bool(HWND)>& wanted) const {
    HWND found = nullptr;
    for (int i = 0; i < 200 && !(found = FindWindowNow(wanted)); ++i) Sleep(50);
    return found;
  }

  // A visible top-level window of the program that `wanted` accepts, as the screen is now.
  HWND FindWindowNow(const std::function<bool(HWND)>& wanted) const {
    Search search{info_.dwProcessId, &wanted};
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  HWND WaitForMainWindow(const std::string& title) const {
    return WaitForWindow([&](HWND w) { return ClassOf(w) == "QuilloryWindow" && TextOf(w) == title; });
  }

  // Closes the main window as its close box would and waits for the program to end; its exit
  // code, or -1 when it did not end. `answer`, when given, answers the boxes the exit shows.
  long Close(HWND main, const std::function<void(HWND box)>& answer = nullptr) const {
    PostMessageA(main, WM_CLOSE, 0, 0);
    return WaitForExit(answer);
  }

  long WaitForExit(const std::function<void(HWND box)>& answer, DWORD milliseconds = 15000) const {
    const DWORD end = GetTickCount() + milliseconds;
    // Messages are handled meanwhile, so that Wine's cross-process calls go on.
    while (GetTickCount() < end) {
      if (MsgWaitForMultipleObjects(1, &info_.hProcess, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0) {
        DWORD code = 1;
        GetExitCodeProcess(info_.hProcess, &code);
        return static_cast<long>(code);
      }
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      if (answer) {
        Search search{info_.dwProcessId, &isBox_};
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
        if (search.found) answer(search.found);
      }
    }
    return -1;
  }

 private:
  struct Search {
    DWORD process;
    const std::function<bool(HWND)>* wanted;
    HWND found = nullptr;
  };
  static BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) || !(*search->wanted)(window))
      return TRUE;
    search->found = window;
    return FALSE;
  }

  const std::function<bool(HWND)> isBox_ = [](HWND w) { return ClassOf(w) == "#32770"; };
  PROCESS_INFORMATION info_{};
  bool started_ = false;
};

struct ChildSearch {
  const char* className;
  HWND found = nullptr;
};

BOOL CALLBACK VisitChild(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<ChildSearch*>(data);
  if (ClassOf(window) != search->className || !IsWindowVisible(window)) return TRUE;
  search->found = window;
  return FALSE;
}

// The first visible child window of this class, or null.
HWND VisibleChild(HWND parent, const char* className) {
  ChildSearch search{className};
  EnumChildWindows(parent, VisitChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The text of a message box: the longest text among its labels (the icon is one too).
std::string MessageOf(HWND box) {
  std::string text;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (ClassOf(child) == "Static" && TextOf(child).size() > text.size()) text = TextOf(child);
  return text;
}

// The document tabs: the visible tab control (the side pane's is hidden unless stored shown).
HWND DocumentTabs(HWND main) { return VisibleChild(main, WC_TABCONTROLA); }

// The title the program shows for a file: the path with forward slashes.
std::string TitleFor(const std::string& path) {
  std::string title = "Quillory - [" + path + "]";
  for (char& c : title)
    if (c == '\\') c = '/';
  return title;
}

// Waits for the running program's main window titled for `file` and finds its document tabs, which
// should hold two documents.
void FindTwoDocuments(const RunningProgram& program, const std::string& file, HWND* main,
                      HWND* tabs) {
  ASSERT_TRUE(program.Started());
  *main = program.WaitForMainWindow(TitleFor(file));
  ASSERT_NE(*main, nullptr) << "no window titled " << TitleFor(file);
  *tabs = DocumentTabs(*main);
  ASSERT_NE(*tabs, nullptr);
  EXPECT_EQ(SendMessageA(*tabs, TCM_GETITEMCOUNT, 0, 0), 2);
}

constexpr char kNoHtmlBarStrings[] =
    "Could not load any HTML element for the HTML Bar!\nLoading default values.";

struct FirstStartCase {
  const char* name;
  Layout layout;
  // The message boxes of the start, in order.
  std::vector<std::string> boxes;
};

const FirstStartCase kFirstStarts[] = {
    // A first start of the program as the build leaves it only finds no HTML bar strings.
    {"AsBuilt", Layout::AsBuilt, {kNoHtmlBarStrings}},
    // Without the clip library that the Clip Box shows first, a start says so and builds it.
    {"WithoutClipLibraries",
     Layout::Bare,
     {"Error loading HTML elements! Initializing the elements.", kNoHtmlBarStrings}},
};

class FirstStart : public testing::TestWithParam<FirstStartCase> {};

TEST_P(FirstStart, InstallsTheHtmlBarStringsShowsNoDocumentAndWritesItsSettings) {
  const FirstStartCase& c = GetParam();
  const ProgramFolder folder(c.layout);
  ASSERT_TRUE(folder.Complete()) << "the build did not put the clip libraries beside the program";
  const RunningProgram program(folder, "");
  ASSERT_TRUE(program.Started()) << GetLastError();
  // Without the HTML bar strings a first start says so, and installs the built-in ones.
  for (const std::string& expected : c.boxes) {
    const HWND box = program.WaitForWindow([](HWND w) { return ClassOf(w) == "#32770"; });
    ASSERT_NE(box, nullptr) << "no message " << expected;
    EXPECT_EQ(TextOf(box), "Quillory");
    EXPECT_EQ(MessageOf(box), expected);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
  }
  const HWND main = program.WaitForMainWindow("Quillory");
  ASSERT_NE(main, nullptr);
  EXPECT_NE(GetMenu(main), nullptr);
  EXPECT_EQ(DocumentTabs(main), nullptr) << "a first start shows no document";
  // Whatever box the start or the exit still shows is answered and noted.
  std::vector<std::string> later;
  EXPECT_EQ(program.Close(main,
                          [&](HWND box) {
                            later.push_back(MessageOf(box));
                            PostMessageA(box, WM_COMMAND, IDOK, 0);
                            Sleep(100);
                          }),
            0);
  EXPECT_EQ(later, std::vector<std::string>{});
  // Closing recorded the (no) open documents and wrote the settings, with the defaults of a first
  // run, next to the program.
  struct Key {
    const char* section;
    const char* key;
    const char* value;
  };
  for (const Key& key : {Key{"OPENED MRUs", "Files", "0"}, Key{"SETTINGS", "StartWith", "5"},
                         Key{"SETTINGS", "SaveX", "1"}, Key{"SETTINGS", "AIndnt", "1"},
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
                             folder.Settings().c_str());
    EXPECT_STREQ(value, key.value) << key.section << "/" << key.key;
  }
  // The built-in HTML bar strings were kept for the next start.
  UserItems strings;
  ASSERT_TRUE(strings.LoadFromFile(folder.Path() + "hbctt.ini"));
  ASSERT_EQ(strings.Count(), 23);
  EXPECT_STREQ(strings.Get(22, true), kExpectedHtmlBarStrings[22]);
  VokList elements;
  EXPECT_TRUE(elements.LoadFromFile(folder.Path() + "htm40.ctt"));
  EXPECT_STREQ(elements.Title(), "HTML 4.0 Elements");
  // The libraries the build put beside the program are those the program writes: a library the
  // start read and wrote back, or rebuilt, stands as the build left it.
  const int libraries = c.layout == Layout::AsBuilt ? 7 : 1;
  for (int i = 0; i < libraries; ++i) {
    const std::string file = testing_support::kBuiltinClipFiles[i];
    EXPECT_EQ(ReadFile(folder.Path() + file), ReadFile(BuildFolder() + file)) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Program, FirstStart, testing::ValuesIn(kFirstStarts),
                         CaseName<FirstStartCase>);

TEST(Program, ARelativeNameOnItsCommandLineMeansTheFolderItStartedIn) {
  ProgramFolder folder;
  const testing_support::TempFolder started, browsed;
  started.Write("a.txt", "started");
  browsed.Write("a.txt", "browsed");
  // The Folders page opens on this folder while the settings are read.
  folder.SetValue("CLIPBOX", "DirDir", browsed.Path());
  const RunningProgram program(folder, "a.txt", started.Path());
  ASSERT_TRUE(program.Started());
  const HWND main = program.WaitForMainWindow(TitleFor(started.Path() + "a.txt"));
  EXPECT_NE(main, nullptr) << "not the started folder's a.txt";
  if (main) {
    EXPECT_EQ(program.Close(main), 0);
  }
}

TEST(Program, OpensTheFilesOfItsCommandLineInTabsAndRecordsThemAtExit) {
  ProgramFolder folder;
  folder.Write("a.txt", "a.txt");
  folder.Write("b.txt", "b.txt");
  const RunningProgram program(folder, folder.Path() + "a.txt " + folder.Path() + "b.txt");
  HWND main = nullptr, tabs = nullptr;
  ASSERT_NO_FATAL_FAILURE(FindTwoDocuments(program, folder.Path() + "b.txt", &main, &tabs));
  EXPECT_EQ(program.Close(main), 0);
  EXPECT_EQ(folder.IntValue("OPENED MRUs", "Files"), 2);
  EXPECT_EQ(folder.IntValue("OPENED MRUs", "ActiveIdx"), 1);
}

// A rich text of the kind word processors write, each word's face, size, weight and colour set
// inline before it, 10,000 lines (1.7 MB): the control read such a text in time that grew with
// its square (5,000 lines took 85 s from the program's start, twice that many six minutes).
// Given on the command line, it is shown whole, in seconds.
TEST(Program, OpensALargeRichTextWrittenInlineGivenOnItsCommandLine) {
  ProgramFolder folder;
  const std::string rtf = testing_support::SixWordLines(10000, false);
  folder.Write("inline.rtf", rtf);
  // The control drops the mark of the text's last paragraph.
  const size_t length = rtf_formats::Read(rtf)->Length() - 2;
  const RunningProgram program(folder, "\"" + folder.Path() + "inline.rtf\"");
  ASSERT_TRUE(program.Started());
  HWND editor = nullptr;
  size_t held = 0;
  // A few seconds on a quiet machine; the limit leaves room for a busy one.
  for (DWORD end = GetTickCount() + 100000; GetTickCount() < end && held != length;) {
    if (HWND main = program.FindWindowNow([&](HWND w) {
          return ClassOf(w) == "QuilloryWindow" && TextOf(w) == TitleFor(folder.Path() + "inline.rtf");
        })) {
      editor = VisibleChild(main, "RICHEDIT");
      DWORD_PTR answer = 0;
      if (editor && SendMessageTimeoutA(editor, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 1000, &answer))
        held = answer;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(50);
  }
  ASSERT_NE(editor, nullptr) << "no document shown within 100 s";
  EXPECT_EQ(held, length) << "the whole text within 100 s";
  // The text as the user reads it from its start.
  char start[64] = {};
  SendMessageA(editor, WM_GETTEXT, sizeof(start), reinterpret_cast<LPARAM>(start));
  EXPECT_EQ(std::string(start).substr(0, 18), "lorem ipsum dolor ");
}

TEST(Program, StartWithMruFilesRestoresTheDocumentsAndCaretsOfTheLastExit) {
  ProgramFolder folder;
  folder.Write("a.txt", "0123456789");
  folder.Write("b.txt", "0123456789");
  folder.SetValue("SETTINGS", "StartWith", "3");
  folder.SetValue("OPENED MRUs", "Files", "2");
  folder.SetValue("OPENED MRUs", "0", folder.Path() + "a.txt");
  folder.SetValue("OPENED MRUs", "0SStart", "3");
  folder.SetValue("OPENED MRUs", "1", folder.Path() + "b.txt");
  folder.SetValue("OPENED MRUs", "1SStart", "7");
  folder.SetValue("OPENED MRUs", "ActiveIdx", "1");
  const RunningProgram program(folder, "");
  HWND main = nullptr, tabs = nullptr;
  ASSERT_NO_FATAL_FAILURE(FindTwoDocuments(program, folder.Path() + "b.txt", &main, &tabs));
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  const HWND editor = VisibleChild(main, "RICHEDIT");
  ASSERT_NE(editor, nullptr);
  DWORD start = 0, end = 0;
  SendMessageA(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 7u);
  EXPECT_EQ(end, 7u);
  EXPECT_EQ(program.Close(main), 0);
  EXPECT_EQ(folder.IntValue("OPENED MRUs", "Files"), 2);
  EXPECT_EQ(folder.IntValue("OPENED MRUs", "0SStart"), 3);
  EXPECT_EQ(folder.IntValue("OPENED MRUs", "ActiveIdx"), 1);
}

// A file whose first line is ".LOG" gets a time stamp when it opens: an edit that the exit asks
// about, whether the command line names it alone or with another file.
TEST(Program, JournalFromTheCommandLineOpensStampedAndTheExitAsksAboutIt) {
  for (const bool alone : {true, false}) {
    ProgramFolder folder;
    folder.Write("j.txt", ".LOG\r\nentry");
    folder.Write("other.txt", "other");
    const std::string journal = folder.Path() + "j.txt";
    const RunningProgram program(
        folder, alone ? journal : folder.Path() + "other.txt " + journal);
    ASSERT_TRUE(program.Started());
    const HWND main = program.WaitForMainWindow(TitleFor(journal));
    ASSERT_NE(main, nullptr) << "no window titled " << TitleFor(journal);
    std::vector<std::string> questions;
    EXPECT_EQ(program.Close(main,
                            [&](HWND box) {
                              questions.push_back(TextOf(box) + ": " + MessageOf(box));
                              PostMessageA(box, WM_COMMAND, IDNO, 0);
                              Sleep(100);
                            }),
              0);
    ASSERT_FALSE(questions.empty()) << (alone ? "alone" : "with another file");
    EXPECT_EQ(questions.front(), "Exit - Quillory: Save changes to \"" + journal + "\"?");
    EXPECT_EQ(folder.IntValue("OPENED MRUs", "Files"), alone ? 1u : 2u);
  }
}

// The trash folder of the run (scripts/wine-run gives each run its own) as a Windows path, or "".
std::string TrashFiles() {
  char unix[MAX_PATH] = {};
  if (!GetEnvironmentVariableA("XDG_DATA_HOME", unix, MAX_PATH)) return {};
  using Convert = WCHAR*(CDECL*)(const char*);
  auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  WCHAR* dos = convert ? convert(unix) : nullptr;
  if (!dos) return {};
  char path[MAX_PATH] = {};
  WideCharToMultiByte(CP_ACP, 0, dos, -1, path, MAX_PATH, nullptr, nullptr);
  HeapFree(GetProcessHeap(), 0, dos);
  return std::string(path) + "\\Trash\\files\\";
}

// Keys typed on the keyboard: they go to the window that has the focus.
void TypeChord(WORD modifier, WORD key) {
  INPUT inputs[4] = {};
  const WORD keys[4] = {modifier, key, key, modifier};
  for (int i = 0; i < 4; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = keys[i];
    inputs[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, inputs, sizeof(INPUT));
}

// The splash box: the program's caption-less top-most window, up while the start goes on.
bool IsSplash(HWND window) {
  return ClassOf(window) == "QuilloryWindow" && !(GetWindowLongA(window, GWL_STYLE) & WS_CAPTION) &&
         (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

// Alt+F4 typed while the start-up splash is the only window of the program (the start is busy
// loading a document and reads no keys meanwhile) is the splash's: at most the splash closes, and
// the main window comes up and stays.
TEST(Program, AltF4TypedWhileTheSplashShowsLeavesTheMainWindowUp) {
  ProgramFolder folder;
  // A document large enough to keep the start busy while the splash shows.
  std::string text;
  for (int line = 0; text.size() < 1500000; ++line)
    text += "Line " + std::to_string(line) + " of a document that takes its time to load.\r\n";
  const std::string file = folder.Path() + "big.txt";
  folder.Write("big.txt", text);
  const RunningProgram program(folder, file);
  ASSERT_TRUE(program.Started());
  const HWND splash = program.WaitForWindow(IsSplash);
  ASSERT_NE(splash, nullptr) << "no splash";
  const auto isMain = [](HWND w) { return ClassOf(w) == "QuilloryWindow" && !IsSplash(w); };
  ASSERT_EQ(program.FindWindowNow(isMain), nullptr)
      << "the main window came before the key could be typed while only the splash shows";
  SetForegroundWindow(splash);
  TypeChord(VK_MENU, VK_F4);
  const HWND main = program.WaitForMainWindow(TitleFor(file));
  ASSERT_NE(main, nullptr) << "the main window never came up";
  // It stays: the program still runs two seconds later, the splash long gone by then.
  EXPECT_EQ(program.WaitForExit(nullptr, 2000), -1) << "the program ended";
  EXPECT_TRUE(IsWindow(main) && IsWindowVisible(main));
  EXPECT_FALSE(IsWindow(splash) && IsWindowVisible(splash));
  if (program.Running()) {
    EXPECT_EQ(program.Close(main), 0);
  }
}

// Delete File asks the shell's own question; its No keeps the file and its Yes sends it to the
// trash, and the document goes.
TEST(Program, DeleteFileAsksTheShellsOwnQuestionAndItsAnswerDecides) {
  const std::string trash = TrashFiles();
  if (trash.empty()) GTEST_SKIP() << "no trash of this run's own (scripts/wine-run makes one)";
  ProgramFolder folder;
  folder.Write("gone.txt", "gone");
  const std::string file = folder.Path() + "gone.txt";
  const RunningProgram program(folder, file);
  ASSERT_TRUE(program.Started());
  const HWND main = program.WaitForMainWindow(TitleFor(file));
  ASSERT_NE(main, nullptr) << "no window titled " << TitleFor(file);
  auto isQuestion = [](HWND w) {
    return ClassOf(w) == "#32770" && TextOf(w) == "Confirm file deletion";
  };
  for (const int answer : {IDNO, IDYES}) {
    SetForegroundWindow(main);
    TypeChord(VK_CONTROL, 'D');
    const HWND box = program.WaitForWindow(isQuestion);
    ASSERT_NE(box, nullptr) << "the shell asked nothing";
    PostMessageA(box, WM_COMMAND, answer, 0);
    if (answer == IDNO) {
      for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
      EXPECT_EQ(GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES, true);
      EXPECT_EQ(TextOf(main), TitleFor(file));
    }
  }
  const HWND emptied = program.WaitForMainWindow("Quillory");
  EXPECT_NE(emptied, nullptr) << "the document stayed open";
  EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(GetFileAttributesA((trash + "gone.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(program.Close(main), 0);
}

}  // namespace

namespace {

// Whatever box a run shows is answered with OK and its text noted.
std::function<void(HWND)> NotingBoxes(std::vector<std::string>& boxes) {
  return [&boxes](HWND box) {
    boxes.push_back(MessageOf(box));
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    Sleep(100);
  };
}

// The user marks the HTML bar strings read-only: the program's exit leaves them as they are, says
// nothing and leaves nothing beside them; once the mark is gone, the next exit writes them again.
TEST(Program, ReadOnlyHtmlBarStringsSurviveTheExitAndAreWrittenOnceTheMarkIsGone) {
  const ProgramFolder folder;
  const std::string strings = folder.Path() + "hbctt.ini";
  const std::string kept = "#DESC.=Mine\r\n\r\n#T0$=<B>^|</B>$\r\n$\r\n#Tend";
  folder.Write("hbctt.ini", kept);
  // The mark goes before the folder does, however the test ends.
  struct Unmark {
    std::string path;
    ~Unmark() { SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL); }
  } unmark{strings};
  ASSERT_TRUE(SetFileAttributesA(strings.c_str(), FILE_ATTRIBUTE_READONLY));
  std::vector<std::string> boxes;
  {
    const RunningProgram program(folder, "");
    ASSERT_TRUE(program.Started());
    const HWND main = program.WaitForMainWindow("Quillory");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(program.Close(main, NotingBoxes(boxes)), 0);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{});
  EXPECT_EQ(ReadFile(strings), kept);
  EXPECT_TRUE(GetFileAttributesA(strings.c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(GetFileAttributesA((strings + ".replaced").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((strings + ".saving").c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_TRUE(SetFileAttributesA(strings.c_str(), FILE_ATTRIBUTE_NORMAL));
  {
    const RunningProgram program(folder, "");
    ASSERT_TRUE(program.Started());
    const HWND main = program.WaitForMainWindow("Quillory");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(program.Close(main, NotingBoxes(boxes)), 0);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{});
  UserItems saved;
  ASSERT_TRUE(saved.LoadFromFile(strings));
  EXPECT_EQ(ReadFile(strings).substr(0, 23), "#DESC.=HTML Bar Clips\r\n");
  ASSERT_EQ(saved.Count(), 1) << "the strings the program read, written back";
  EXPECT_STREQ(saved.Get(0, true), "<B>^|</B>");
}

}  // namespace
