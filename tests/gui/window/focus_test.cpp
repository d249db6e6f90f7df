// After any message box or dialog the keyboard focus is back in the document, so what the user
// types next lands there. The scripted prompts take the activation and the focus away as real
// boxes do.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::KeyboardTarget;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::TypeText;
using ui::PromptKind;

namespace {

class FocusAfterPrompt : public MainWindowTest {
 protected:
  std::string Text(TmyR* editor) const { return editor->GetRange(0, editor->TextLength()); }
};

TEST_F(FocusAfterPrompt, CloseQuestionAnsweredCancel) {
  TmyR* editor = OpenNew("a.txt", "");
  TypeText("ab");
  prompts->ExpectMessage("Save changes to \"a.txt\"?", "Close - Quillory", IDCANCEL);
  PressKey(VK_F4, testing_support::kCtrl);
  TypeText("cd");
  EXPECT_EQ(Text(editor), "abcd");
  EXPECT_EQ(KeyboardTarget(), editor->Handle());
}

TEST_F(FocusAfterPrompt, SaveAsDialog) {
  PressKey('N', testing_support::kCtrl);
  TmyR* editor = Active();
  ASSERT_NE(editor, nullptr);
  TypeText("new");
  prompts->ExpectFileDialog(PromptKind::SaveFile, {docs->Path() + "named.txt"});
  PressKey(VK_F12);
  EXPECT_EQ(editor->FileName, docs->Path() + "named.txt");
  TypeText(" text");
  EXPECT_EQ(Text(editor), "new text");
  EXPECT_TRUE(editor->Modified());
}

TEST_F(FocusAfterPrompt, ReloadQuestion) {
  TmyR* editor = OpenNew("r.txt", "disk");
  TypeText("x");
  prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                         IDNO);
  form->OpenFile(editor->FileName, true);
  ASSERT_EQ(Active(), editor);
  TypeText("y");
  EXPECT_EQ(Text(editor), "ydisk");
}

TEST_F(FocusAfterPrompt, MissingFileMessage) {
  TmyR* editor = OpenNew("m.txt", "");
  const std::string missing = docs->Path() + "missing.txt";
  prompts->ExpectFileDialog(PromptKind::OpenFile, {missing});
  prompts->ExpectOpenFailure(missing);
  PressKey('O', testing_support::kCtrl);
  TypeText("still here");
  EXPECT_EQ(Text(editor), "still here");
}

TEST_F(FocusAfterPrompt, ReactivatedWindowGivesTheFocusBackToTheEditor) {
  TmyR* editor = OpenNew("w.txt", "");
  // Another window of the desktop takes the activation, then the user comes back.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50,
                               50, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SetActiveWindow(other);
  SetFocus(other);
  testing_support::Pump();
  SetActiveWindow(form->Handle());
  testing_support::Pump();
  DestroyWindow(other);
  TypeText("back");
  EXPECT_EQ(Text(editor), "back");
}

// A menu shortcut runs once, whichever control of the main window the user clicked last: the tab
// strip holds the focus after a click on a tab, a side pane's list or chooser after a click on
// it, while tool bars and the status bar leave it where it was.
struct ClickCase {
  const char* name;
  // Clicks the control; returns the window that should hold the focus afterwards, or nullptr
  // when the click leaves the focus where it was.
  std::function<HWND(TForm1*)> click;
};

void ClickAt(HWND window, int x, int y) {
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  testing_support::Pump();
}

void ShowClipBox(TForm1* form) {
  if (!IsWindowVisible(form->ListBox1->Handle())) form->mnuClipBox->Click();
  testing_support::Pump();
}

const ClickCase kClicks[] = {
    {"DocumentTab",
     [](TForm1* form) {
       RECT tab{};
       SendMessageA(form->pc1->Handle(), TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tab));
       ClickAt(form->pc1->Handle(), (tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
       return form->pc1->Handle();
     }},
    {"Editor",
     [](TForm1* form) {
       ClickAt(form->ActiveEditor()->Handle(), 5, 5);
       return form->ActiveEditor()->Handle();
     }},
    {"ClipBoxList",
     [](TForm1* form) {
       ShowClipBox(form);
       RECT row{};
       SendMessageA(form->ListBox1->Handle(), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
       ClickAt(form->ListBox1->Handle(), row.left + 4, (row.top + row.bottom) / 2);
       return form->ListBox1->Handle();
     }},
    {"ClipBoxChooser",
     [](TForm1* form) {
       ShowClipBox(form);
       // What a click does to the focus; the click itself would open the list and wait.
       form->ComboBox1->SetFocus();
       return form->ComboBox1->Handle();
     }},
    {"ToolBar",
     [](TForm1* form) {
       const RECT r = form->ToolBar1->ClientRect();
       ClickAt(form->ToolBar1->Handle(), r.right - 2, r.bottom / 2);
       return static_cast<HWND>(nullptr);
     }},
    {"StatusBar",
     [](TForm1* form) {
       ClickAt(form->StatusBar1->Handle(), 5, 5);
       return static_cast<HWND>(nullptr);
     }},
};

class ShortcutAfterClick : public MainWindowTest, public testing::WithParamInterface<ClickCase> {
 protected:
  void Click() {
    HWND before = GetFocus();
    HWND expected = GetParam().click(form);
    ASSERT_EQ(GetFocus(), expected ? expected : before) << "the click put the focus elsewhere";
  }
};

TEST_P(ShortcutAfterClick, RunsItsCommandOnce) {
  TmyR* source = OpenNew("src.c", "c");
  docs->Write("src.h", "h");
  Click();
  // Open Source/Header: run twice it would come back to the source.
  PressKey(VK_F6, testing_support::kCtrl);
  ASSERT_EQ(form->pc1->PageCount(), 2);
  ASSERT_NE(Active(), source);
  EXPECT_EQ(Active()->FileName, docs->Path() + "src.h");
  Click();
  PressKey('N', testing_support::kCtrl);
  EXPECT_EQ(form->pc1->PageCount(), 3) << "File > New ran once";
}

INSTANTIATE_TEST_SUITE_P(Controls, ShortcutAfterClick, testing::ValuesIn(kClicks),
                         CaseName<ClickCase>);

}  // namespace
