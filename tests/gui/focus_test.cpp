// After any message box or dialog the keyboard focus is back in the document, so what the user
// types next lands there. The scripted prompts take the activation and the focus away as real
// boxes do.
#include <gtest/gtest.h>

#include "case_name.h"
#include "edit/myr.h"
#include "harness.h"
#include "messages.h"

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

}  // namespace
