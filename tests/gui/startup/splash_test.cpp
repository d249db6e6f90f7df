#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "app/startup/splash_form.h"
#include "tests/gui/harness.h"
#include "tests/gui/layout_check.h"

using testing_support::MainWindowTest;
using ui::PromptKind;

namespace {

// Runs the application's loop until the condition holds or the time is up; true when it held.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= milliseconds) return false;
    ui::App().ProcessMessages();
    Sleep(5);
  }
  return true;
}

class Splash : public MainWindowTest {
 protected:
  void SetUp() override {
    MakeFolders();
    ui::App().SetExeName(program->Path() + "quillory.exe");
  }
  void TearDown() override {
    delete frmSplashi;
    MainWindowTest::TearDown();
  }
  // The program entry's start: the splash, then the main window.
  void StartWithSplash() {
    ShowSplashForm();
    StartProgram();
  }
  // The splash box without its clock, for the tests of the other ways to close it.
  HWND StartWithQuietSplash() {
    ShowSplashForm();
    EXPECT_NE(frmSplashi, nullptr);
    if (!frmSplashi) return nullptr;
    // Stopped before the main window starts: a start slower than the clock would close it.
    frmSplashi->Timer1->SetEnabled(false);
    StartProgram();
    return frmSplashi ? frmSplashi->Handle() : nullptr;
  }
};

TEST_F(Splash, NoSplashSetShowsNone) {
  Settings().WriteBool("GENERAL", "NoSplash", true);
  StartWithSplash();
  EXPECT_EQ(frmSplashi, nullptr);
}

TEST_F(Splash, WithoutNoSplashShowsACaptionlessTopmostBoxThatFreesItselfOnItsFirstTick) {
  const DWORD start = GetTickCount();
  StartWithSplash();
  ASSERT_NE(frmSplashi, nullptr);
  HWND box = frmSplashi->Handle();
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_FALSE(GetUpdateRect(box, nullptr, FALSE)) << "painted before the main window came";
  EXPECT_EQ(GetWindowLongA(box, GWL_STYLE) & WS_CAPTION, 0);
  EXPECT_TRUE(GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
  RECT client{};
  GetClientRect(box, &client);
  EXPECT_EQ(client.right, 388);
  EXPECT_EQ(client.bottom, 90);
  EXPECT_EQ(frmSplashi->Label3->Caption().rfind("Quillory version 1.0.6.6 beta.", 0), 0u);
  EXPECT_TRUE(frmSplashi->Timer1->Enabled());

  EXPECT_TRUE(PumpUntil([] { return frmSplashi == nullptr; }, 3000)) << "closed by its clock";
  EXPECT_GE(GetTickCount() - start, 1000u) << "not before one second";
  EXPECT_FALSE(IsWindow(box)) << "freed, window and all";
  ui::App().ProcessMessages();
  EXPECT_TRUE(IsWindow(form->Handle())) << "the program runs on";
}

// The start-up box that the program raises while the splash is up, as the user meets it.
struct StartUpBox {
  HWND box = nullptr;
  HWND owner = nullptr;
  bool topmost = false;
  bool outlivedTheSplash = false;
};
StartUpBox startUpBox;

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof(name));
  if (strcmp(name, "#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Notes the box once it stands, waits for the splash to close by its own clock, then answers the
// box when it is still there.
void CALLBACK WatchStartUpBox(HWND, UINT, UINT_PTR timer, DWORD) {
  static DWORD start = 0;
  if (!start) start = GetTickCount();
  if (!startUpBox.box) {
    EnumThreadWindows(GetCurrentThreadId(), FindMessageBox,
                      reinterpret_cast<LPARAM>(&startUpBox.box));
    if (!startUpBox.box) return;
    startUpBox.owner = GetWindow(startUpBox.box, GW_OWNER);
    startUpBox.topmost = GetWindowLongA(startUpBox.box, GWL_EXSTYLE) & WS_EX_TOPMOST;
  }
  const bool late = GetTickCount() - start > 5000;
  if (frmSplashi && !late) return;
  KillTimer(nullptr, timer);
  start = 0;
  startUpBox.outlivedTheSplash = !frmSplashi && IsWindow(startUpBox.box) &&
                                 IsWindowVisible(startUpBox.box);
  if (IsWindow(startUpBox.box)) PostMessageA(startUpBox.box, WM_COMMAND, IDOK, 0);
}

// Shows the start-up box for real, as the program does outside the tests.
class RealStartUpBox : public ui::PromptHandler {
 public:
  explicit RealStartUpBox(HWND splash) : splash_(splash), previous_(ui::SetPromptHandler(this)) {}
  ~RealStartUpBox() override { ui::SetPromptHandler(previous_); }
  RealStartUpBox(const RealStartUpBox&) = delete;
  RealStartUpBox& operator=(const RealStartUpBox&) = delete;

  INT_PTR Answer(ui::PromptRequest& request) override {
    ++shown;
    EXPECT_EQ(request.text, "Error loading HTML elements! Initializing the elements.");
    EXPECT_EQ(GetActiveWindow(), splash_) << "raised while the splash is the active window";
    // The splash's clock runs out while the box is up.
    frmSplashi->Timer1->SetEnabled(true);
    SetTimer(nullptr, 0, 50, WatchStartUpBox);
    answer = ui::ShowPromptForReal(request);
    return answer;
  }
  int shown = 0;
  INT_PTR answer = 0;

 private:
  HWND splash_;
  ui::PromptHandler* previous_;
};

TEST_F(Splash, AStartUpBoxShowsAboveTheSplashAndWaitsForItsAnswerWhenTheSplashCloses) {
  // Without the clip library that the Clip Box shows first, the start says so.
  DeleteFileA((program->Path() + "htm40.ctt").c_str());
  ShowSplashForm();
  ASSERT_NE(frmSplashi, nullptr);
  HWND splash = frmSplashi->Handle();
  frmSplashi->Timer1->SetEnabled(false);
  SetActiveWindow(splash);
  startUpBox = {};
  RealStartUpBox real(splash);
  StartProgram();
  EXPECT_EQ(real.shown, 1);
  ASSERT_NE(startUpBox.box, nullptr) << "no box was shown";
  EXPECT_EQ(startUpBox.owner, form->Handle()) << "not the splash, which goes before the box";
  EXPECT_TRUE(startUpBox.topmost) << "the topmost splash would cover it";
  EXPECT_EQ(frmSplashi, nullptr) << "the splash closed by its clock meanwhile";
  EXPECT_TRUE(startUpBox.outlivedTheSplash);
  EXPECT_EQ(real.answer, IDOK) << "the box was answered by the user, not closed with the splash";
  EXPECT_TRUE(IsWindow(form->Handle()));
}

struct CloseWay {
  const char* name;
  UINT message;
  WPARAM key;
  // The window that gets the message: 0 the box, 1 Image1, 2 Label3.
  int target;
  friend void PrintTo(const CloseWay& way, std::ostream* os) { *os << way.name; }
};

class SplashCloses : public Splash, public testing::WithParamInterface<CloseWay> {};

TEST_P(SplashCloses, OnAClickOrEnterOrEscape) {
  HWND box = StartWithQuietSplash();
  ASSERT_TRUE(box);
  const CloseWay& way = GetParam();
  HWND targets[] = {box, frmSplashi->Image1->Handle(), frmSplashi->Label3->Handle()};
  // A key that is neither Enter nor Escape leaves the box up.
  PostMessageA(box, WM_KEYDOWN, 'A', 1);
  ui::App().ProcessMessages();
  ASSERT_NE(frmSplashi, nullptr);
  PostMessageA(targets[way.target], way.message, way.key, MAKELPARAM(5, 5));
  ui::App().ProcessMessages();
  EXPECT_EQ(frmSplashi, nullptr);
  EXPECT_FALSE(IsWindow(box));
}

INSTANTIATE_TEST_SUITE_P(Ways, SplashCloses,
                         testing::Values(CloseWay{"ClickOnBox", WM_LBUTTONUP, 0, 0},
                                         CloseWay{"ClickOnImage", WM_LBUTTONUP, 0, 1},
                                         CloseWay{"ClickOnVersion", WM_LBUTTONUP, 0, 2},
                                         CloseWay{"Enter", WM_KEYDOWN, VK_RETURN, 0},
                                         CloseWay{"Escape", WM_KEYDOWN, VK_ESCAPE, 0}),
                         [](const testing::TestParamInfo<CloseWay>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Splash, ALinkThatCannotOpenSaysSoAndCloses) {
  HWND box = StartWithQuietSplash();
  ASSERT_TRUE(box);
  frmSplashi->Label1->SetCaption("nosuchscheme:x");
  prompts->ExpectMessage("Unable to launch a browser!\nNavigation failed!", "Quillory", IDOK);
  PostMessageA(frmSplashi->Label1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  ui::App().ProcessMessages();
  EXPECT_EQ(frmSplashi, nullptr);
}

HWND dragged_window = nullptr;
LRESULT CALLBACK WatchCaptionDrags(int code, WPARAM wparam, LPARAM lparam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && message->message == WM_NCLBUTTONDOWN && message->wParam == HTCAPTION)
    dragged_window = message->hwnd;
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

TEST_F(Splash, TheLinkLightsUnderTheMouseAndADragWithTheLeftButtonMovesTheBox) {
  HWND box = StartWithQuietSplash();
  ASSERT_TRUE(box);
  SendMessageA(frmSplashi->Label1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_EQ(frmSplashi->Label1->GetFont().Color, static_cast<ui::Color>(RGB(0, 0, 255)));
  EXPECT_TRUE(frmSplashi->Label1->GetFont().Underline);
  EXPECT_EQ(ui::App().Hint(), "Welcome.|");

  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchCaptionDrags, nullptr, GetCurrentThreadId());
  dragged_window = nullptr;
  SendMessageA(box, WM_MOUSEMOVE, 0, MAKELPARAM(200, 80));
  EXPECT_EQ(frmSplashi->Label1->GetFont().Color, ui::clWindowText);
  EXPECT_FALSE(frmSplashi->Label1->GetFont().Underline);
  EXPECT_EQ(dragged_window, nullptr) << "no button held, no drag";
  // Without a display the system's move loop would wait for the button to come up: Escape
  // (to the main window, which ignores it if the loop never runs) ends it.
  PostMessageA(form->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  SendMessageA(frmSplashi->Label3->Handle(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 10));
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(dragged_window, box);
  EXPECT_NE(frmSplashi, nullptr) << "a drag does not close the box";
}

// Help > About: the same box, modal and without its clock, answered by a real modal loop that
// gets the user's action after `delay` milliseconds.
class About : public MainWindowTest {
 protected:
  static HWND target;
  static UINT message;
  static WPARAM key;
  static void CALLBACK Act(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    PostMessageA(target, message, key, MAKELPARAM(4, 4));
  }
  // Opens About and returns how long it stayed up.
  DWORD OpenAndDismiss(int which, UINT msg, WPARAM k, UINT delay) {
    DWORD shown = 0;
    HWND box = nullptr;
    prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
      auto* splash = dynamic_cast<TfrmSplashi*>(static_cast<ui::Form*>(request.dialog));
      EXPECT_NE(splash, nullptr);
      if (!splash) return 0;
      box = splash->Handle();
      EXPECT_FALSE(splash->Timer1->Enabled());
      POINT at{};
      GetCursorPos(&at);
      EXPECT_EQ(at.x, GetSystemMetrics(SM_CXSCREEN) / 2);
      EXPECT_EQ(at.y, GetSystemMetrics(SM_CYSCREEN) / 2);
      HWND targets[] = {box, splash->Image1->Handle(), splash->Label3->Handle()};
      target = targets[which];
      message = msg;
      key = k;
      SetTimer(nullptr, 0, delay, Act);
      const DWORD start = GetTickCount();
      const INT_PTR result = splash->ShowModalForReal();
      shown = GetTickCount() - start;
      return result;
    });
    SendMessageA(form->Handle(), WM_COMMAND, form->mnuAbout->CommandId(), 0);
    testing_support::Pump();
    EXPECT_FALSE(IsWindow(box)) << "freed after the modal loop";
    EXPECT_EQ(frmSplashi, nullptr) << "About keeps no splash global";
    return shown;
  }
};
HWND About::target = nullptr;
UINT About::message = 0;
WPARAM About::key = 0;

TEST_F(About, StandsAsItsLayoutSaysWithTheVersionAndAddressWhole) {
  prompts->Expect(PromptKind::Form, [](ui::PromptRequest& request) -> INT_PTR {
    auto* splash = dynamic_cast<TfrmSplashi*>(static_cast<ui::Form*>(request.dialog));
    EXPECT_NE(splash, nullptr);
    if (!splash) return 0;
    using testing_support::Place;
    EXPECT_EQ(splash->ClientRect().right, 388);
    EXPECT_EQ(splash->ClientRect().bottom, 90);
    EXPECT_EQ(testing_support::PlaceFaults({
                  Place{splash->Image1, 16, 14, 32, 32},
                  Place{splash->Label3, 64, 17, 313, 29},
                  Place{splash->Label1, 107, 58, 175, 13},
              }),
              "");
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(splash)), "");
    return ui::mrCancel;
  });
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuAbout->CommandId(), 0);
  testing_support::Pump();
}

TEST_F(About, StaysUpPastItsClockUntilDismissed) {
  EXPECT_GE(OpenAndDismiss(0, WM_LBUTTONUP, 0, 2000), 1900u);
}

TEST_F(About, ClosesOnEnterEscapeOrAClick) {
  OpenAndDismiss(0, WM_KEYDOWN, VK_RETURN, 10);
  OpenAndDismiss(0, WM_KEYDOWN, VK_ESCAPE, 10);
  OpenAndDismiss(1, WM_LBUTTONUP, 0, 10);
  OpenAndDismiss(2, WM_LBUTTONUP, 0, 10);
}

}  // namespace
