// The clip item editor in its three modes, opened from the Clip Box's popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lists/vok_list.h"
#include "tests/gui/clip_box_support.h"
#include "tests/gui/layout_check.h"

namespace {

using testing_support::ClipBoxTest;
using testing_support::Pump;
using testing_support::ReadFile;
using Headers = std::vector<std::string>;

// Ten items "h0" to "h9" with bodies "b0" to "b9".
std::string TenItems() {
  // The bytes start with a #DESC. line and a blank line. Each item follows as its header after
  // "#T<i>`=" and its body closed by a backtick, and "#Tend" ends the list. ReadFile can therefore
  // be compared with these exact bytes after any test that must change nothing.
  std::string bytes = "#DESC.=Ten\r\n\r\n";
  for (int i = 0; i < 10; ++i)
    bytes += "#T" + std::to_string(i) + "`=h" + std::to_string(i) + "\r\nb" + std::to_string(i) +
             "`\r\n";
  return bytes + "#Tend";
}

// Types at the end of the box's text.
void Type(ui::Control* box, const std::string& text) {
  // The caret is put at the end first so that the typed text is appended rather than replacing or
  // splitting what is there.
  const int end = GetWindowTextLengthA(box->Handle());
  SendMessageA(box->Handle(), EM_SETSEL, end, end);
  // Each char goes through unsigned char so a byte above 127 is not sign-extended into a huge
  // WPARAM; an lParam of 1 is a repeat count of one. Pump lets the control's handlers run before
  // the caller reads the result.
  for (char c : text) SendMessageA(box->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
  Pump();
}

// Starts the program with one user library made of TenItems, and path keeps that file. With the
// group setting at 7 the editor opens on that library, as the captions test shows with cbGroup at
// 7 and ten titles.
class ItemEditor : public ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    path = AddUserLibrary(TenItems());
    SetSetting("SETTINGS", "CtxtIdx", "7");
    StartProgram();
  }
  // Reads the library file afresh on each call, so a check sees what has been written by then
  // rather than what the program holds.
  VokList OnDisk() const {
    VokList list;
    list.LoadFromFile(path);
    return list;
  }
  // Collects the headers in order. Get's second argument true gives the header and false the body,
  // as the backtick test reads them.
  static Headers KeysOf(const VokList& list) {
    Headers keys;
    for (int i = 0; i < list.Count(); ++i) keys.push_back(list.Get(i, true));
    return keys;
  }
  std::string path;
};

// The table pairs each mode's menu item with the texts its editor must show. The member pointer
// lets one loop open all three modes from the same form.
TEST_F(ItemEditor, ModesGiveTheirCaptionsAndHints) {
  struct Mode {
    ui::MenuItem* TMenuItems::*item;
    const char* caption;
    const char* ok;
    const char* change;
    const char* changeHint;
  };
  const Mode modes[] = {
      {&TMenuItems::Modify1, "Modify Item", "&OK", "C&hange Now",
       "Apply the changes without closing the item modifier|"},
      {&TMenuItems::Add1, "Add Item", "&Add", "&Add Now",
       "Add the current header and body as an item to the current section without closing the "
       "item modifier|"},
      {&TMenuItems::Insert2, "Insert Item", "&Insert", "&Insert Now",
       "Inset the current header and body as an item to the current section without closing the "
       "item modifier|"},
  };
  for (const Mode& mode : modes) {
    // Row 3 is selected before each opening. Modify loads "h3" (2 bytes) and shows index 4, and
    // Insert also shows 4. Add shows 11, one past the ten items, with empty fields.
    RightClickRow(3);
    // The checks are handed to ExpectItemEditor before the Click below that opens the editor. OK
    // and Change stay disabled until something is typed.
    ExpectItemEditor([&](TfrmEditItem& editor) {
      EXPECT_EQ(editor.Caption(), mode.caption);
      EXPECT_EQ(editor.btnOk->Text(), mode.ok);
      EXPECT_EQ(editor.btnChange->Text(), mode.change);
      EXPECT_EQ(editor.btnChange->Hint, mode.changeHint);
      EXPECT_EQ(editor.btnCancel->Text(), "Close");
      EXPECT_FALSE(editor.btnOk->Enabled());
      EXPECT_FALSE(editor.btnChange->Enabled());
      EXPECT_EQ(editor.lbxTitles->Count(), 10);
      EXPECT_EQ(editor.lbxTitles->ItemIndex(), 3);
      EXPECT_EQ(editor.cbGroup->ItemIndex(), 7);
      const bool modify = mode.item == &TMenuItems::Modify1;
      EXPECT_EQ(editor.edtTitle->Text(), modify ? "h3" : "");
      EXPECT_EQ(editor.Label1->Caption(), modify ? "2 bytes" : "0 bytes");
      EXPECT_EQ(editor.lblIndex->Caption(), mode.item == &TMenuItems::Add1 ? "11" : "4");
    });
    (form->*(mode.item))->Click();
  }
  // After three editors closed without an edit, the file must still hold the exact bytes it was
  // created from.
  EXPECT_EQ(ReadFile(path), TenItems()) << "looking changes nothing";
}

// Each mode's captions whole, nothing cut off by the dialog's edge or lying over another control,
// with the longest name of a built-in library in the group box (in the editor's font).
TEST_F(ItemEditor, EveryModeShowsEachControlWholeAndApart) {
  // Library 1 is built in and has a long name, so the group combo must show it without clipping.
  // LayoutFaults lists the controls that are cut off or overlap, and the caption names the mode in
  // a failure.
  ChooseLibrary(1);
  ASSERT_EQ(form->ComboBox1->Text(), "HTML 4.0 Attributes");
  for (ui::MenuItem* TMenuItems::*item :
       {&TMenuItems::Modify1, &TMenuItems::Add1, &TMenuItems::Insert2}) {
    RightClickRow(3);
    ExpectItemEditor([&](TfrmEditItem& editor) {
      EXPECT_EQ(editor.cbGroup->Text(), "HTML 4.0 Attributes");
      EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(&editor)), "")
          << editor.Caption();
    });
    (form->*item)->Click();
  }
}

TEST_F(ItemEditor, AddNowThreeTimesAddsThreeItemsAtOnce) {
  RightClickRow(0);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // Each Add Now stores its item at once and clears both fields, which disables Change Now again
    // until the next header is typed. After three adds the library holds 13 items and lblIndex
    // reads 13.
    for (const char* header : {"x1", "x2", "x3"}) {
      Type(editor.edtTitle, header);
      Type(editor.memBody, std::string("body of ") + header);
      EXPECT_TRUE(editor.btnChange->Enabled());
      ClickButton(editor.btnChange);
      EXPECT_EQ(editor.edtTitle->Text(), "");
      EXPECT_EQ(editor.memBody->Text(), "");
      EXPECT_FALSE(editor.btnChange->Enabled());
    }
    EXPECT_EQ(editor.lblIndex->Caption(), "13");
    // On disk and in the Clip Box while the editor is still open.
    EXPECT_EQ(OnDisk().Count(), 13);
    // Index 12 is the thirteenth item, the last one added.
    EXPECT_STREQ(OnDisk().Get(12, false), "body of x3");
    EXPECT_EQ(form->ListBox1->Items(12), "x3");
    ClickButton(editor.btnCancel);
  });
  form->Add1->Click();
  EXPECT_EQ(form->ListBox1->Count(), 13);
}

TEST_F(ItemEditor, AddRefusesAHeaderThatDiffersOnlyInLetterCase) {
  RightClickRow(0);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // "H4" differs from the stored "h4" only in letter case. OK and Add Now are both refused, each
    // with its own message, and a refused OK leaves ModalResult at mrNone.
    Type(editor.edtTitle, "H4");
    prompts->ExpectMessage(
        "The header of the item being added is alreay in the clip box. So, the item was not "
        "added or inserted.",
        "Quillory", IDOK);
    ClickButton(editor.btnOk);
    EXPECT_EQ(editor.ModalResult, ui::mrNone) << "the editor stays open";
    prompts->ExpectMessage(
        "The header being added is alreay in the clip box. So, the item was not added.", "Quillory",
        IDOK);
    ClickButton(editor.btnChange);
    ClickButton(editor.btnCancel);
  });
  form->Add1->Click();
  EXPECT_EQ(ReadFile(path), TenItems());
}

TEST_F(ItemEditor, AddClosedWithOkSelectsTheNewLastRow) {
  // Even with row 2 selected, Add appends. The new item is the eleventh, so the Clip Box selects
  // 0-based row 10 after OK.
  RightClickRow(2);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    Type(editor.edtTitle, "new");
    ClickButton(editor.btnOk);
  });
  form->Add1->Click();
  EXPECT_EQ(form->ListBox1->ItemIndex(), 10);
  EXPECT_EQ(KeysOf(OnDisk()).back(), "new");
}

TEST_F(ItemEditor, InsertNowAtRowTwoMovesTheFormerRowTwoDown) {
  RightClickRow(2);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // Insert Now puts "ins" at the selected row 2 and pushes "h2" to row 3, while the selection
    // stays on the new item.
    Type(editor.edtTitle, "ins");
    ClickButton(editor.btnChange);
    EXPECT_EQ(editor.lbxTitles->Items(2), "ins");
    EXPECT_EQ(editor.lbxTitles->Items(3), "h2");
    EXPECT_EQ(editor.lbxTitles->ItemIndex(), 2);
    ClickButton(editor.btnCancel);
  });
  form->Insert2->Click();
  EXPECT_EQ(KeysOf(OnDisk()),
            (Headers{"h0", "h1", "ins", "h2", "h3", "h4", "h5", "h6", "h7", "h8", "h9"}));
  EXPECT_EQ(form->ListBox1->ItemIndex(), 2);
}

TEST_F(ItemEditor, ModifyStoresEachEditIntoTheItemItWasMadeOn) {
  RightClickRow(5);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // Each body edit is kept for the row it was typed on. Moving to row 8 asks to apply " five",
    // and Yes stores it into item 5. Moving to row 1 does the same for item 8. Item 1 was never
    // edited and keeps "b1".
    Type(editor.memBody, " five");
    prompts->ExpectMessage("Apply the changes now?", "Modify Item - Quillory", IDYES);
    ClickRow(editor.lbxTitles, 8);
    EXPECT_EQ(editor.memBody->Text(), "b8");
    Type(editor.memBody, " eight");
    prompts->ExpectMessage("Apply the changes now?", "Modify Item - Quillory", IDYES);
    ClickRow(editor.lbxTitles, 1);
    EXPECT_EQ(editor.edtTitle->Text(), "h1");
    EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
    ClickButton(editor.btnCancel);
  });
  form->Modify1->Click();
  const VokList saved = OnDisk();
  EXPECT_STREQ(saved.Get(5, false), "b5 five");
  EXPECT_STREQ(saved.Get(8, false), "b8 eight");
  EXPECT_STREQ(saved.Get(1, false), "b1");
}

TEST_F(ItemEditor, ClosingWithAnUnappliedChangeAsksAndCancelKeepsItOpen) {
  RightClickRow(4);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // Setting ModalResult makes ModalCloseAllowed ask. The first answer, Cancel, keeps the editor
    // open. The second close is answered Yes, which stores "h4X" on disk and in the Clip Box.
    Type(editor.edtTitle, "X");
    editor.ModalResult = ui::mrCancel;
    prompts->ExpectMessage("Apply the changes?", "Close Item Modifier- Quillory", IDCANCEL);
    EXPECT_FALSE(editor.ModalCloseAllowed());
    prompts->ExpectMessage("Apply the changes?", "Close Item Modifier- Quillory", IDYES);
    editor.ModalResult = ui::mrCancel;
  });
  form->Modify1->Click();
  EXPECT_STREQ(OnDisk().Get(4, true), "h4X");
  EXPECT_EQ(form->ListBox1->Items(4), "h4X");
}

TEST_F(ItemEditor, BackticksNeverReachTheLibrary) {
  RightClickRow(0);
  testing_support::SetClipboardText("pasted`tick");
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // The library bytes close header and body with a backtick. A typed backtick becomes an
    // apostrophe at once, while a pasted one stays in the memo and is only turned when OK stores
    // the item.
    Type(editor.edtTitle, "a`b");
    EXPECT_EQ(editor.edtTitle->Text(), "a'b") << "a typed backtick turns at once";
    editor.memBody->SetFocus();
    SendMessageA(editor.memBody->Handle(), WM_PASTE, 0, 0);
    Pump();
    EXPECT_EQ(editor.memBody->Text(), "pasted`tick");
    ClickButton(editor.btnOk);
  });
  form->Add1->Click();
  const VokList saved = OnDisk();
  EXPECT_STREQ(saved.Get(10, true), "a'b");
  EXPECT_STREQ(saved.Get(10, false), "pasted'tick");
}

TEST_F(ItemEditor, RemoveNowRemovesAtOnceWithoutAQuestion) {
  RightClickRow(9);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    // Remove Now deletes the last item with no prompt expected. The selection falls to the new
    // last row, 8, whose "h8" fills the editor.
    ClickButton(editor.btnRemove);
    EXPECT_EQ(OnDisk().Count(), 9);
    EXPECT_EQ(editor.lbxTitles->ItemIndex(), 8) << "the new last row";
    EXPECT_EQ(editor.edtTitle->Text(), "h8");
    EXPECT_EQ(form->ListBox1->Count(), 9);
    // Both length labels tell the texts now shown.
    EXPECT_EQ(editor.Label1->Caption(), std::to_string(editor.edtTitle->Text().size()) + " bytes");
    EXPECT_EQ(editor.Label2->Caption(), std::to_string(editor.memBody->Text().size()) + " bytes");
    ClickButton(editor.btnCancel);
  });
  form->Modify1->Click();
}

TEST_F(ItemEditor, CapitalizeOnTheHeaderLeavesOneCapitalAndTheGroupAtNone) {
  RightClickRow(0);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    editor.edtTitle->SetFocus();
    // rgCase item 3 acts on the focused header: only the first letter stays upper case, letters
    // after the apostrophe and the hyphen are lowered, and the group returns to item 0.
    Type(editor.edtTitle, "o'BRIEN-smith");
    editor.rgCase->ClickItem(3);
    EXPECT_EQ(editor.edtTitle->Text(), "O'brien-smith");
    EXPECT_EQ(editor.rgCase->ItemIndex(), 0);
    editor.memBody->SetFocus();
    Type(editor.memBody, "abc");
    // With the caret at 1 and nothing selected, item 1 upper-cases the whole body and leaves the
    // caret where it was.
    editor.memBody->SetSel(1, 0);
    editor.rgCase->ClickItem(1);
    EXPECT_EQ(editor.memBody->Text(), "ABC") << "no selection: the whole body";
    EXPECT_EQ(editor.memBody->SelStart(), 1);
    ClickButton(editor.btnCancel);
  });
  form->Add1->Click();
}

TEST_F(ItemEditor, GroupChangeWritesPendingChangesToThePreviousLibraryAndFollowsInTheClipBox) {
  RightClickRow(2);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    Type(editor.memBody, "!");
    prompts->ExpectMessage("Apply the changes now?", "Modify Item - Quillory", IDYES);
    // SetItemIndex alone sends no CBN_SELCHANGE, so the notification is sent by hand to make the
    // editor act on the switch. The Yes answer writes the pending "!" into the previous library
    // first.
    editor.cbGroup->SetItemIndex(3);
    HWND combo = editor.cbGroup->Handle();
    SendMessageA(editor.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    Pump();
    // The Clip Box follows to group 3 and shows the same first row that the editor now selects.
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 3);
    EXPECT_EQ(form->ListBox1->Items(0), editor.lbxTitles->Items(0));
    EXPECT_EQ(editor.lbxTitles->ItemIndex(), 0);
    ClickButton(editor.btnCancel);
  });
  form->Modify1->Click();
  EXPECT_STREQ(OnDisk().Get(2, false), "b2!");
  // The library switched to must be left byte for byte equal to its golden copy.
  EXPECT_EQ(ReadFile(LibraryFile("css1.ctt")), ReadFile(CLIP_LISTS_GOLDEN_DIR "/css1.ctt"));
}

// Starts on group 0 so the user library is not loaded at start-up. This lets a test delete its
// file before the editor first switches to it.
class ItemEditorWithABrokenLibrary : public ItemEditor {
 protected:
  void SetUp() override {
    MakeFolders();
    path = AddUserLibrary(TenItems());
    SetSetting("SETTINGS", "CtxtIdx", "0");
    StartProgram();
  }
};

TEST_F(ItemEditorWithABrokenLibrary, AddingToALibraryThatFailedToLoadIsNotOffered) {
  // The file is gone before group 7 is chosen, so the switch raises the load failure. Every
  // editing control and both store buttons must then be disabled, and closing the program must not
  // recreate the file.
  DeleteFileA(path.c_str());
  RightClickRow(0);
  ExpectItemEditor([&](TfrmEditItem& editor) {
    prompts->ExpectMessage(
        "Could load user clip items.\n\nMaybe something is wrong with \"" + path + "\".",
        "Load Clips - Quillory", IDOK);
    editor.cbGroup->SetItemIndex(7);
    HWND combo = editor.cbGroup->Handle();
    SendMessageA(editor.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    Pump();
    EXPECT_FALSE(editor.edtTitle->Enabled());
    EXPECT_FALSE(editor.memBody->Enabled());
    EXPECT_FALSE(editor.btnChange->Enabled());
    EXPECT_FALSE(editor.btnOk->Enabled());
    ClickButton(editor.btnCancel);
  });
  form->Add1->Click();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 7);
  EXPECT_TRUE(form->Close());
  EXPECT_FALSE(testing_support::FileExists(path));
}

}  // namespace
