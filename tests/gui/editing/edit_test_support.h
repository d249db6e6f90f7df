// Shared by the tests of the editing commands and keys: a document with a known text, its text,
// menu choices and the clipboard's text.
#pragma once
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "app/documents/myr.h"
#include "ui/process_memory.h"
#include "tests/gui/harness.h"

namespace testing_support {

// The room the memory check believes in, from the moment it is set to the end of the scope.
class RoomLimit {
 public:
  explicit RoomLimit(unsigned long long bytes) { ui::ProcessMemory::LimitForTesting(bytes); }
  ~RoomLimit() { ui::ProcessMemory::LimitForTesting(0); }
  RoomLimit(const RoomLimit&) = delete;
  RoomLimit& operator=(const RoomLimit&) = delete;
};

// Compares long texts without printing them whole: where they first differ, and a little around it.
inline testing::AssertionResult SameText(const std::string& actual, const std::string& expected) {
  if (actual == expected) return testing::AssertionSuccess();
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const size_t from = at < 20 ? 0 : at - 20;
  return testing::AssertionFailure()
         << "lengths " << actual.size() << " and " << expected.size() << ", first difference at "
         << at << ": \"" << actual.substr(from, 60) << "\" where \"" << expected.substr(from, 60)
         << "\" was expected";
}

class EditingTest : public MainWindowTest {
 protected:
  // A plain-text document holding `text`, unmodified, with its commands in step.
  TmyR* Document(const std::string& text) {
    TmyR* editor = OpenNew("doc.txt", text);
    editor->SetModified(false);
    form->EditorChange(editor);
    return editor;
  }
  static std::string Text(TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }
  void Choose(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // Public: the cases of parameterised tests drive it too.
 public:
  // The replace dialog that Ctrl+R opens, typed into as a user types; `button` is psh1 for
  // Replace, psh2 for Replace All.
  void PressInReplaceDialog(int button, const std::string& what, const std::string& with) {
    PressKey('R', kCtrl);
    HWND dialog = form->ReplaceDialog1.Handle();
    ASSERT_TRUE(dialog && IsWindowVisible(dialog));
    SetDlgItemTextA(dialog, edt1, what.c_str());
    SetDlgItemTextA(dialog, edt2, with.c_str());
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    Pump();
  }
  // Replace All from that dialog, and the report of its count acknowledged.
  void ReplaceAll(const std::string& what, const std::string& with, int count) {
    prompts->ExpectMessage("Finished " + std::to_string(count) + " replacements.",
                           "Replace - Quillory", IDOK);
    PressInReplaceDialog(psh2, what, with);
  }

 protected:
  static bool CanUndo(TmyR* editor) {
    return SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0) != 0;
  }
  // The clipboard's text, or "(none)" when it holds no text.
  static std::string ClipboardText() {
    if (!OpenClipboard(nullptr)) return "(busy)";
    std::string text = "(none)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      text = static_cast<const char*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }
};

}  // namespace testing_support
