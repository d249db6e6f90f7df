/*
 * Drives the clip page of the main window by sending the same Windows messages a user's actions
 * produce, then pumping the queue so the form's handlers run before the test checks anything.
 * AddUserLibrary and SetSetting write the private profile file, so they belong in a fixture's
 * SetUp ahead of StartProgram. ExpectItemEditor and ExpectSearch queue a callback with prompts
 * that receives the shown form and returns its modal result, so they must be registered before the
 * action that opens the dialog.
 */
#include "tests/gui/clip_box_support.h"

#include "app/documents/myr.h"
#include "ui/input_dialog.h"

namespace testing_support {

std::string ClipBoxTest::AddUserLibrary(const std::string& bytes) {
  // The file becomes the whole user list: Items is 1 and key 0 holds its path.
  const std::string path = docs->Write("mine.ctt", bytes);
  SetSetting("CLIPS", "Items", "1");
  SetSetting("CLIPS", "0", path);
  return path;
}

void ClipBoxTest::SetSetting(const char* section, const char* key, const std::string& value) {
  WritePrivateProfileStringA(section, key, value.c_str(), SettingsFile().c_str());
}

void ClipBoxTest::ChooseLibrary(int index) {
  HWND combo = form->ComboBox1->Handle();
  // CB_SETCURSEL raises no notification, so the CBN_SELCHANGE of a user's pick is sent to the
  // parent by hand.
  SendMessageA(combo, CB_SETCURSEL, index, 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  Pump();
}

void ClipBoxTest::ClickRow(ui::ListBox* list, int row) {
  HWND window = list->Handle();
  // LB_SETCURSEL sends no LBN_SELCHANGE either, so it is sent here.
  SendMessageA(window, LB_SETCURSEL, row, 0);
  SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(window));
  Pump();
}

void ClipBoxTest::DoubleClickRow(ui::ListBox* list, int row) {
  // Selecting first means the row is already selected when the double-click handler runs, as with
  // a real double click.
  ClickRow(list, row);
  HWND window = list->Handle();
  SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(window));
  Pump();
}

void ClipBoxTest::RightClickRow(int row) {
  HWND window = form->ListBox1->Handle();
  RECT r{};
  // For row -1 the point lies in the last 4 pixels of the client area. With a bottom of 200, top
  // becomes 196 and y is 198.
  if (row >= 0) {
    SendMessageA(window, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  } else {
    GetClientRect(window, &r);
    r.top = r.bottom - 4;
  }
  // Only the button-down is sent: 4 pixels in, at mid-height. A row from 20 to 36 gives a y of 28.
  SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(4, (r.top + r.bottom) / 2));
  Pump();
}

void ClipBoxTest::ClickButton(ui::Control* button) {
  // A disabled control would ignore a real click, so the assertion fails and returns before any
  // message is sent.
  ASSERT_TRUE(button->Enabled()) << button->Text() << " is disabled";
  HWND window = button->Handle();
  SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
               reinterpret_cast<LPARAM>(window));
  Pump();
}

void ClipBoxTest::ExpectItemEditor(std::function<void(TfrmEditItem& editor)> script) {
  prompts->Expect(ui::PromptKind::Form, [script](ui::PromptRequest& request) -> INT_PTR {
    // The cast gives null for any form other than the item editor, so any other form fails the
    // test and is cancelled.
    auto* editor = dynamic_cast<TfrmEditItem*>(static_cast<ui::Form*>(request.dialog));
    if (!editor) {
      ADD_FAILURE() << "another form came: " << request.caption;
      return ui::mrCancel;
    }
    editor->Show();
    Pump();
    script(*editor);
    // A script that pressed no closing button leaves mrNone, which is treated as the window
    // button.
    if (editor->ModalResult == ui::mrNone) editor->ModalResult = ui::mrCancel;
    while (!editor->ModalCloseAllowed()) editor->ModalResult = ui::mrCancel;
    editor->Hide();
    return editor->ModalResult;
  });
}

void ClipBoxTest::ExpectSearch(const std::string& caption, const char* text,
                               const std::string& proposed) {
  // Captures by copy because the callback runs after this call returns, so the characters text
  // points to must outlive the prompt.
  prompts->Expect(ui::PromptKind::Form, [=](ui::PromptRequest& request) -> INT_PTR {
    auto* query = dynamic_cast<ui::InputDialog*>(static_cast<ui::Form*>(request.dialog));
    if (!query) {
      ADD_FAILURE() << "another form came: " << request.caption;
      return ui::mrCancel;
    }
    EXPECT_EQ(request.caption, caption);
    EXPECT_EQ(query->lblPrompt->Caption(), "Text to search for :");
    EXPECT_EQ(query->edtValue->Text(), proposed);
    if (!text) return ui::mrCancel;
    query->edtValue->SetText(text);
    return ui::mrOk;
  });
}

std::vector<std::string> ClipBoxTest::Rows(ui::ListBox* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->Count(); ++i) rows.push_back(list->Items(i));
  return rows;
}

TmyR* ClipBoxTest::Document(const std::string& text) {
  TmyR* editor = OpenNew("page.htm", text);
  // The caret goes to the end so that clips follow the text: for "word" it sits at 4.
  editor->SetSelStart(static_cast<int>(text.size()));
  return editor;
}

}  // namespace testing_support
