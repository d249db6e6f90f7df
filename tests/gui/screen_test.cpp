// What the long commands show while they work, read back from the screen: the wait box's captions,
// the Insert File progress window and the status bar's progress bar reach the screen before the
// work goes on. These tests run on an X server of their own (scripts/wine-run-x11): Wine's null
// driver, under which the other tests run, draws nowhere, and Wine's X11 driver hands a window's
// drawing to the X server only at certain moments.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "ui/input_dialog.h"

using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::MainWindowTest;
using testing_support::PressKey;

namespace {

// A 32-bit bitmap in a memory device context, top row first.
class MemoryBitmap {
 public:
  MemoryBitmap(int width, int height) : width_(width), height_(height) {
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ =
        CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    old_ = SelectObject(dc_, bitmap_);
  }
  ~MemoryBitmap() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  MemoryBitmap(const MemoryBitmap&) = delete;
  MemoryBitmap& operator=(const MemoryBitmap&) = delete;

  HDC Dc() const { return dc_; }
  // The colours of the pixels (the byte that a 32-bit bitmap leaves unused is dropped).
  std::vector<DWORD> Colors() const {
    GdiFlush();
    std::vector<DWORD> colors(bits_, bits_ + static_cast<size_t>(width_) * height_);
    for (DWORD& color : colors) color &= 0xFFFFFF;
    return colors;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  DWORD* bits_ = nullptr;
};

// Whether the screen shows the window's client area as the window paints it now: what the X server
// holds there against what the window draws into a bitmap (WM_PRINTCLIENT).
bool ShownAsPainted(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  MemoryBitmap screen(client.right, client.bottom);
  HDC screenDc = GetDC(nullptr);
  BitBlt(screen.Dc(), 0, 0, client.right, client.bottom, screenDc, origin.x, origin.y, SRCCOPY);
  ReleaseDC(nullptr, screenDc);
  MemoryBitmap painted(client.right, client.bottom);
  SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(painted.Dc()),
               PRF_CLIENT | PRF_ERASEBKGND);
  return screen.Colors() == painted.Colors();
}

bool IsClass(HWND window, const char* name) {
  char found[64] = {};
  GetClassNameA(window, found, sizeof(found));
  return lstrcmpiA(found, name) == 0;
}

// The label of the box that a command shows while it works (the wait box, the Insert File window):
// a shown window of its own other than the main window, holding a static text.
struct LabelSearch {
  HWND mainWindow;
  HWND label = nullptr;
};

BOOL CALLBACK FindReportLabel(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<LabelSearch*>(data);
  if (window == search->mainWindow || !IsWindowVisible(window)) return TRUE;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsClass(child, "Static")) {
      search->label = child;
      return FALSE;
    }
  return TRUE;
}

HWND ReportLabel(HWND mainWindow) {
  LabelSearch search{mainWindow};
  EnumThreadWindows(GetCurrentThreadId(), FindReportLabel, reinterpret_cast<LPARAM>(&search));
  return search.label;
}

// Watches a command from inside while it runs. The report window (a label or a progress bar) is
// looked at whenever the work goes on: a message to the document's editor, a new text or position
// for the report window, or its box going away. Each state of the report window is checked once,
// the first time the work goes on after it: the screen must show it.
class ReportWatch {
 public:
  struct Seen {
    std::string state;
    bool onScreen;
  };

  explicit ReportWatch(std::function<HWND()> find) : find_(std::move(find)) {
    watch_ = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, GetCurrentThreadId());
  }
  ~ReportWatch() {
    UnhookWindowsHookEx(hook_);
    watch_ = nullptr;
  }
  ReportWatch(const ReportWatch&) = delete;
  ReportWatch& operator=(const ReportWatch&) = delete;

  const std::vector<Seen>& Checked() const { return seen_; }

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && watch_ && !watch_->looking_)
      watch_->Message(*reinterpret_cast<const CWPSTRUCT*>(lparam));
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  void Message(const CWPSTRUCT& message) {
    looking_ = true;
    const HWND report = find_();
    const HWND box = report ? GetAncestor(report, GA_ROOT) : nullptr;
    const bool hiding =
        message.message == WM_WINDOWPOSCHANGING &&
        (reinterpret_cast<const WINDOWPOS*>(message.lParam)->flags & SWP_HIDEWINDOW);
    const bool workGoesOn = IsClass(message.hwnd, "RICHEDIT") ||
                            (message.hwnd == report &&
                             (message.message == WM_SETTEXT || message.message == PBM_SETPOS ||
                              hiding || message.message == WM_DESTROY)) ||
                            (message.hwnd == box && box != report && hiding);
    if (workGoesOn && report && IsWindowVisible(report)) {
      const std::string state = State(report);
      if (state != last_) {
        last_ = state;
        seen_.push_back({state, ShownAsPainted(report)});
      }
    }
    looking_ = false;
  }

  static std::string State(HWND report) {
    if (IsClass(report, PROGRESS_CLASSA))
      return "position " + std::to_string(SendMessageA(report, PBM_GETPOS, 0, 0));
    char text[256] = {};
    GetWindowTextA(report, text, sizeof(text));
    return text;
  }

  static ReportWatch* watch_;
  std::function<HWND()> find_;
  HHOOK hook_ = nullptr;
  bool looking_ = false;
  std::string last_;
  std::vector<Seen> seen_;
};

ReportWatch* ReportWatch::watch_ = nullptr;

struct ReportCase {
  const char* name;
  // The command, run through the user's road, and the states its report must have shown.
  std::function<void(class ScreenReports&)> run;
  std::vector<std::string> states;
  // A progress bar: its states are positions, checked for their number and the last one.
  bool progressBar = false;
};

void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class ScreenReports : public MainWindowTest, public testing::WithParamInterface<ReportCase> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The main window lies under the screen's centre, where the boxes come up, as a user's
    // window usually does.
    form->SetBounds(40, 40, GetSystemMetrics(SM_CXSCREEN) - 80, GetSystemMetrics(SM_CYSCREEN) - 80);
    testing_support::Pump();
  }

 public:
  // Lines that end in blanks, many more than a plain text has changed where they stand.
  static std::string BlankEndedLines() {
    std::string text;
    for (int i = 0; i < 3000; ++i)
      text += "line " + std::to_string(3000 - i) + " of the text  \r\n";
    return text;
  }
  void Choose(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    testing_support::Pump();
  }
  TmyR* OpenDocument() { return OpenNew("doc.txt", BlankEndedLines()); }
  std::string WriteDocument(const std::string& name) {
    return docs->Write(name, BlankEndedLines());
  }
  testing_support::ScriptedPrompts& Prompts() { return *prompts; }
  TForm1* Form() const { return form; }
};

TEST_P(ScreenReports, EveryStateOfTheReportIsOnTheScreenBeforeTheWorkGoesOn) {
  const ReportCase& c = GetParam();
  TmyR* editor = OpenDocument();
  ASSERT_TRUE(IsWindowVisible(editor->Handle()));
  HWND mainWindow = form->Handle();
  ui::StatusBar* statusBar = form->StatusBar1;
  std::vector<ReportWatch::Seen> seen;
  {
    ReportWatch watch([&]() -> HWND {
      if (c.progressBar) {
        HWND bar = FindWindowExA(statusBar->Handle(), nullptr, PROGRESS_CLASSA, nullptr);
        return bar && IsWindowVisible(bar) ? bar : nullptr;
      }
      return ReportLabel(mainWindow);
    });
    c.run(*this);
    seen = watch.Checked();
  }
  for (const auto& s : seen) EXPECT_TRUE(s.onScreen) << "not on the screen: " << s.state;
  std::vector<std::string> states;
  for (const auto& s : seen) states.push_back(s.state);
  if (c.progressBar) {
    EXPECT_GE(states.size(), 20u) << "the bar moves in 20 steps";
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), "position " + std::to_string(ScreenReports::BlankEndedLines().size()))
        << "full while the new text goes in";
  } else {
    EXPECT_EQ(states, c.states);
  }
}

const ReportCase kReports[] = {
    {"TrimOnSave",
     [](ScreenReports& test) {
       TmyR* editor = test.Form()->ActiveEditor();
       test.Form()->OptionFlags.TrimTrailingOnSave = 1;
       PressKey('S', kCtrl);
       EXPECT_EQ(testing_support::ReadFile(editor->FileName).find(" \r\n"), std::string::npos);
     },
     {"Preparing for trimming...", "Now, trimming trailing spaces...", "Finishing...",
      "All Done!"}},
    {"TrimOnSaveWithWordWrap",
     [](ScreenReports& test) {
       test.Choose(test.Form()->mnuWordWrap);
       ASSERT_TRUE(test.Form()->ActiveEditor()->WordWrap());
       test.Form()->OptionFlags.TrimTrailingOnSave = 1;
       PressKey('S', kCtrl);
     },
     {"Preparing for trimming...", "Now, trimming trailing spaces...", "Finishing...",
      "All Done!"}},
    {"SortLines",
     [](ScreenReports& test) { test.Choose(test.Form()->mnuSortLines); },
     {"Sorting all lines..."}},
    {"InsertFile",
     [](ScreenReports& test) {
       const std::string inserted = test.WriteDocument("inserted.txt");
       test.Prompts().Expect(ui::PromptKind::OpenFile, [inserted](ui::PromptRequest& request) {
         auto* dialog = static_cast<ui::FileDialog*>(request.dialog);
         dialog->Files = {inserted};
         dialog->FileName = inserted;
         testing_support::EndPromptAfterWaiting();
         return INT_PTR{1};
       });
       test.Choose(test.Form()->mnuInsertf);
     },
     {"Reading...", "Reading the file...", "Updating...", "Finished!"}},
    {"PrefixProgressBar",
     [](ScreenReports& test) {
       test.Prompts().Expect(ui::PromptKind::Form, [](ui::PromptRequest& request) -> INT_PTR {
         static_cast<ui::InputDialog*>(request.dialog)->edtValue->SetText("> ");
         testing_support::EndPromptAfterWaiting();
         return ui::mrOk;
       });
       PressKey('P', kCtrl | kShift);
     },
     {},
     true},
};
INSTANTIATE_TEST_SUITE_P(Commands, ScreenReports, testing::ValuesIn(kReports),
                         CaseName<ReportCase>);

}  // namespace
