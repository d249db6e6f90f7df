/*
 * Checks how the main window follows the clipboard. The Paste New items enable whenever text is on
 * the clipboard, and the Paste items also need a document. mnuAP inserts each new clipboard text
 * at the caret of a plain document, Ctrl+A then Ctrl+V replaces all the text, and Paste New opens
 * an untitled tab. OtherViewer windows join the clipboard viewer chain as other programs would.
 * ClipboardChain builds the main window after them through MainWindowHolder, so it stands at the
 * head of the chain, and then checks how it relinks and forwards notices when viewers leave and
 * when it closes.
 */
#include <gtest/gtest.h>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::Pump;
using testing_support::SetClipboardText;

namespace {

using ClipboardViewer = MainWindowTest;

TEST_F(ClipboardViewer, TextOnTheClipboardEnablesPasteNewAndPasteOnlyWithADocument) {
  // With no document only the three Paste New items enable. Adding a tab enables btnPaste, and the
  // menu Paste items are checked after a fresh clipboard change.
  SetClipboardText("hello");
  EXPECT_TRUE(form->mnuPasteNew->Enabled());
  EXPECT_TRUE(form->btnPasteNew->Enabled());
  EXPECT_TRUE(form->mnpPasteNew->Enabled());
  EXPECT_FALSE(form->mnuPaste->Enabled());
  EXPECT_FALSE(form->btnPaste->Enabled());
  EXPECT_FALSE(form->mnpPaste->Enabled());
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  EXPECT_TRUE(form->btnPaste->Enabled());
  SetClipboardText("again");
  EXPECT_TRUE(form->mnuPaste->Enabled());
  EXPECT_TRUE(form->mnpPaste->Enabled());
}

TEST_F(ClipboardViewer, ClearingTheClipboardDisablesPasteAndPasteNewAtOnce) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  SetClipboardText("hello");
  ASSERT_TRUE(form->btnPaste->Enabled());
  // nullptr leaves no text on the clipboard, and every Paste item must turn off with no other
  // action.
  SetClipboardText(nullptr);
  EXPECT_FALSE(form->btnPaste->Enabled());
  EXPECT_FALSE(form->mnuPaste->Enabled());
  EXPECT_FALSE(form->mnuPasteNew->Enabled());
  EXPECT_FALSE(form->btnPasteNew->Enabled());
}

TEST_F(ClipboardViewer, AutoPasteAppendsTheTextAndALineBreakAtTheCaretOfAPlainDocument) {
  TmyR* editor = OpenNew("plain.txt", "start\r\nend");
  // The caret at 7 stands at the start of "end". Copying "copied" with mnuAP checked inserts it
  // and a line break, leaving the caret at 7 + 8 = 15, which is where the next text, "more", goes.
  editor->SetSelStart(7);
  form->mnuAP->Click();
  ASSERT_TRUE(form->mnuAP->Checked());
  SetClipboardText("copied");
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "start\r\ncopied\r\nend");
  EXPECT_EQ(editor->SelStart(), 15);
  SetClipboardText("more");
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "start\r\ncopied\r\nmore\r\nend");
}

// Ctrl+A then Ctrl+V, typed into the editor: over a large plain text the clipboard's text takes
// the whole-text road, with the caret after it; over a small one the control pastes as ever.
TEST_F(ClipboardViewer, PasteOverTheWholeTextLeavesTheClipboardTextWithTheCaretAfterIt) {
  // 200 << 10 is 204,800 bytes, the large case, and the file name follows the size. Modified is
  // cleared first so the later check proves the paste set it. The caret at 12 is the length of
  // "pasted\r\nline".
  const std::string large(200 << 10, 'x');
  for (const std::string& before : {std::string("small\r\ntext"), large}) {
    SCOPED_TRACE(before.size());
    TmyR* editor = OpenNew(before.size() > 100 ? "large.txt" : "small.txt", before);
    editor->SetModified(false);
    editor->SetFocus();
    SetClipboardText("pasted\r\nline");
    testing_support::PressKey('A', testing_support::kCtrl);
    testing_support::PressKey('V', testing_support::kCtrl);
    EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "pasted\r\nline");
    EXPECT_EQ(editor->SelStart(), 12);
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_TRUE(editor->Modified());
    EXPECT_TRUE(form->btnSave->Enabled());
    EXPECT_EQ(testing_support::KeyboardTarget(), editor->Handle());
  }
}

TEST_F(ClipboardViewer, AutoPasteLeavesARichTextDocumentUnchanged) {
  // mnuAP inserts nothing into a rich text document, yet Paste stays enabled for it.
  form->AddDocumentTab(docs->Write("rich.rtf", "{\\rtf1\\ansi rich}"), false, -1, true, false);
  form->mnuAP->Click();
  SetClipboardText("copied");
  EXPECT_EQ(Active()->GetRange(0, Active()->TextLength()), "rich");
  EXPECT_TRUE(form->btnPaste->Enabled());
}

TEST_F(ClipboardViewer, AutoPasteWithoutADocumentInsertsNothingAndKeepsPasteDisabled) {
  form->mnuAP->Click();
  SetClipboardText("copied");
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_FALSE(form->btnPaste->Enabled());
  EXPECT_TRUE(form->btnPasteNew->Enabled());
}

TEST_F(ClipboardViewer, AutoCopyAndAutoPasteAreOneRadioGroupAndPasteShowsItsImage) {
  form->mnuAP->Click();
  // Checking mnuAC unchecks mnuAP, and btnPaste's image index changes with the choice.
  EXPECT_EQ(form->btnPaste->ImageIndex(), 27);
  form->mnuAC->Click();
  EXPECT_TRUE(form->mnuAC->Checked());
  EXPECT_FALSE(form->mnuAP->Checked());
  EXPECT_EQ(form->btnPaste->ImageIndex(), 9);
}

TEST_F(ClipboardViewer, PasteNewMakesAnUntitledDocumentWithTheClipboardText) {
  SetClipboardText("pasted text");
  form->btnPasteNew->Click();
  ASSERT_EQ(form->pc1->PageCount(), 1);
  EXPECT_EQ(form->pc1->ActivePage()->Caption(), "Untitled1");
  EXPECT_EQ(Active()->GetRange(0, Active()->TextLength()), "pasted text");
  // The new tab took "Untitled1", so the counter already stands at 2 for the next one.
  EXPECT_EQ(form->UntitledCount, 2);
}

// A plain window that takes part in the clipboard viewer chain, as another program would.
class OtherViewer {
 public:
  OtherViewer() {
    // The class is registered once per process. GWLP_USERDATA is set only after CreateWindowA, so
    // Proc finds no object for messages sent during creation and hands them to DefWindowProcA.
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = Proc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "TestClipboardViewer";
      RegisterClassA(&wc);
      registered = true;
    }
    window = CreateWindowA("TestClipboardViewer", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // SetClipboardViewer puts the window at the head of the chain and returns the former head,
    // which is kept in next. The draw notice that joining brings is pumped and then counted away.
    next = SetClipboardViewer(window);
    Pump();
    draws = 0;
  }
  ~OtherViewer() {
    // The window leaves the chain here only if Leave has not already taken it out.
    if (joined) ChangeClipboardChain(window, next);
    DestroyWindow(window);
  }
  void Leave() {
    ChangeClipboardChain(window, next);
    joined = false;
    Pump();
  }

  HWND window;
  HWND next = nullptr;
  bool joined = true;
  int draws = 0;
  std::vector<std::pair<HWND, HWND>> chainChanges;

 private:
  static LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<OtherViewer*>(GetWindowLongPtrA(h, GWLP_USERDATA));
    // Each draw notice is counted and then passed to the next viewer, so windows later in the
    // chain still hear of changes.
    if (self && m == WM_DRAWCLIPBOARD) {
      ++self->draws;
      if (self->next) SendMessageA(self->next, m, w, l);
      return 0;
    }
    // Each change notice is recorded. When the window removed is this one's next, its successor in
    // l becomes next; any other removal is passed on unchanged.
    if (self && m == WM_CHANGECBCHAIN) {
      self->chainChanges.emplace_back(reinterpret_cast<HWND>(w), reinterpret_cast<HWND>(l));
      if (reinterpret_cast<HWND>(w) == self->next) self->next = reinterpret_cast<HWND>(l);
      else if (self->next) SendMessageA(self->next, m, w, l);
      return 0;
    }
    return DefWindowProcA(h, m, w, l);
  }
};

class ClipboardChain : public testing::Test {
 protected:
  // The viewers are made before the main window, so they follow it in the chain.
  void Make() { window = std::make_unique<MainWindowHolder>(); }
  // Runs the MainWindowTest set-up and tear-down by hand, so a test can make the main window after
  // its viewers and destroy it with reset before they go.
  struct MainWindowHolder : MainWindowTest {
    MainWindowHolder() { SetUp(); }
    ~MainWindowHolder() override { TearDown(); }
    void TestBody() override {}
    TForm1* Form() { return form; }
  };
  std::unique_ptr<MainWindowHolder> window;
};

TEST_F(ClipboardChain, ViewerRightAfterTheWindowLeavingMakesItsSuccessorTheNext) {
  OtherViewer last;
  OtherViewer middle;
  Make();
  TForm1* form = window->Form();
  // Making last and then middle gives the chain main window, middle, last. When middle leaves, the
  // main window must take last as its next and pass later draws on to it.
  ASSERT_EQ(form->NextClipboardViewer, middle.window);
  middle.Leave();
  EXPECT_EQ(form->NextClipboardViewer, last.window);
  last.draws = 0;
  SetClipboardText("after");
  EXPECT_GE(last.draws, 1);
  window.reset();
}

TEST_F(ClipboardChain, NotificationsAboutOtherViewersArePassedOnUnchanged) {
  OtherViewer last;
  OtherViewer middle;
  Make();
  TForm1* form = window->Form();
  // The notice that last is leaving reaches the main window, which is not last's predecessor, so
  // it must pass the notice on. Middle then records exactly one change, naming last, and takes
  // last's next as its own.
  last.Leave();
  EXPECT_EQ(form->NextClipboardViewer, middle.window);
  ASSERT_EQ(middle.chainChanges.size(), 1u);
  EXPECT_EQ(middle.chainChanges[0].first, last.window);
  EXPECT_EQ(middle.next, last.next);
  middle.draws = 0;
  SetClipboardText("after");
  EXPECT_GE(middle.draws, 1);
  window.reset();
}

TEST_F(ClipboardChain, ClosingTheWindowTakesItOutOfTheChain) {
  OtherViewer last;
  Make();
  window.reset();
  // Once the main window is destroyed, last is the head again, so the window took itself out of
  // the chain on closing.
  EXPECT_EQ(GetClipboardViewer(), last.window);
}

}  // namespace
