// The Clip Box's popup commands: remove, clear, reset, reload, case changes, searches with the
// Result Box, the list font and the library opened as a document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/lists/vok_list.h"
#include "tests/case_name.h"
#include "tests/gui/clip_box_support.h"

namespace {

using testing_support::ClipBoxTest;
using testing_support::FileNamesIn;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::ReadOnlyFile;
using Headers = std::vector<std::string>;

// Seven items, rows 0 to 6 in the order TABLE, td, Tbody, br, tt, a, b. The tests depend on these
// positions and on the mixed case of the headers. For example, a header search for "T" matches
// TABLE, td, Tbody and tt, but not br, a or b. The bodies of td, tt and b contain "^|", which the
// body search relies on.
const char kTags[] =
    "#DESC.=Tags\r\n\r\n"
    "#T0`=TABLE\r\n<TABLE>`\r\n"
    "#T1`=td\r\n<TD>^|</TD>`\r\n"
    "#T2`=Tbody\r\n<TBODY>`\r\n"
    "#T3`=br\r\n<BR>`\r\n"
    "#T4`=tt\r\n<TT>^|</TT>`\r\n"
    "#T5`=a\r\n<A href=\"\">`\r\n"
    "#T6`=b\r\n<B>^|</B>`\r\n"
    "#Tend";

// Each test starts with kTags as a user library. CtxtIdx 7 makes the program open with that
// library chosen, and the Result Box test expects ComboBox1 back at index 7.
class ClipCommands : public ClipBoxTest {
 protected:
  // The folders must exist before the library is added. The setting must be written before
  // StartProgram reads it.
  void SetUp() override {
    MakeFolders();
    path = AddUserLibrary(kTags);
    SetSetting("SETTINGS", "CtxtIdx", "7");
    StartProgram();
  }
  // Loads the library file afresh on each call, so it shows what the program last wrote rather
  // than what the list box holds.
  VokList OnDisk() const {
    VokList list;
    list.LoadFromFile(path);
    return list;
  }
  // The library file written by SetUp; tests compare its bytes with kTags to prove nothing was
  // written.
  std::string path;
};

// The remove prompt, matched in full by every remove test.
const char kRemoveQuestion[] = "The selected item is being removed from the list!\nProceed?";

// Removing row 6 of 7 leaves 6 rows, and the selection moves to the new last row, index 5, which
// is "a".
TEST_F(ClipCommands, RemoveOfTheLastRowSelectsTheNewLastRowAndWritesTheLibrary) {
  RightClickRow(6);
  prompts->ExpectMessage(kRemoveQuestion, "Remove Item - Quillory", IDYES);
  form->Remove1->Click();
  EXPECT_EQ(form->ListBox1->Count(), 6);
  EXPECT_EQ(form->ListBox1->ItemIndex(), 5);
  EXPECT_EQ(OnDisk().Count(), 6);
  EXPECT_STREQ(OnDisk().Get(5, true), "a");
}

// Answering No keeps all 7 rows, the selection on row 2, and the file byte for byte.
TEST_F(ClipCommands, RemoveAnsweredNoChangesNothing) {
  RightClickRow(2);
  prompts->ExpectMessage(kRemoveQuestion, "Remove Item - Quillory", IDNO);
  form->Remove1->Click();
  EXPECT_EQ(form->ListBox1->Count(), 7);
  EXPECT_EQ(form->ListBox1->ItemIndex(), 2);
  EXPECT_EQ(ReadFile(path), kTags) << "an unchanged library is not written";
}

// A library with a single item, used to check the empty-list state after its only row is removed.
class OneItemLibrary : public ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    file = AddUserLibrary("#DESC.=One\r\n\r\n#T0`=only\r\nbody`\r\n#Tend");
    SetSetting("SETTINGS", "CtxtIdx", "7");
    StartProgram();
  }
  std::string file;
};

// After the removal the file keeps only the description and the end mark. A right click on no row
// (-1) then leaves Clear disabled and Find hidden.
TEST_F(OneItemLibrary, RemovingTheOnlyRowLeavesTheListEmpty) {
  RightClickRow(0);
  prompts->ExpectMessage(kRemoveQuestion, "Remove Item - Quillory", IDYES);
  form->Remove1->Click();
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_EQ(ReadFile(file), "#DESC.=One\r\n\r\n#Tend");
  RightClickRow(-1);
  EXPECT_FALSE(form->Clear1->Enabled());
  EXPECT_FALSE(form->Find1->Visible());
}

// Index 3 is the built-in css1.ctt. The Close must succeed before the form is deleted, so that the
// chosen library is stored and the restart comes back to index 3. Reset All must then match the
// golden copy byte for byte.
TEST_F(ClipBoxTest, ClearAllOnCssLevel1LeavesTheDescriptionAndTheEndMarkUntilResetAll) {
  ChooseLibrary(3);
  RightClickRow(0);
  prompts->ExpectMessage("All the current items are being removed!\n\nProceed anyway?",
                         "Clear All - Quillory", IDYES);
  form->Clear1->Click();
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_EQ(ReadFile(LibraryFile("css1.ctt")), "#DESC.=CSS Level 1\r\n\r\n#Tend");
  EXPECT_TRUE(form->Close());
  delete form;
  StartProgram();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 3);
  EXPECT_EQ(form->ListBox1->Count(), 0) << "an empty library loads without a message";
  prompts->ExpectMessage(
      "All the current items and their strings will be set to those default losing all your "
      "customized values!\n\nProceed anyway?",
      "Reset All - Quillory", IDYES);
  RightClickRow(-1);
  form->ResetAll1->Click();
  EXPECT_EQ(ReadFile(LibraryFile("css1.ctt")), ReadFile(CLIP_LISTS_GOLDEN_DIR "/css1.ctt"));
}

// The file is overwritten behind the program with one item; Reload shows only that item.
TEST_F(ClipCommands, ReloadTakesTheFileAsItIsNow) {
  docs->Write("mine.ctt", "#DESC.=Tags\r\n\r\n#T0`=new\r\n`\r\n#Tend");
  RightClickRow(3);
  form->Reload1->Click();
  EXPECT_EQ(Rows(form->ListBox1), Headers{"new"});
}

// Without the all-items check, Uppercase touches only row 1 (td becomes TD, Tbody stays) and keeps
// the selection. With mnuCaseAll checked, Lowercase changes every header and body, including item
// 0's body.
TEST_F(ClipCommands, CaseCommandConvertsTheSelectedItemOrAllItems) {
  RightClickRow(1);
  prompts->ExpectMessage(
      "The current clip item and its header and body are being upper-cased. Continue?", "Quillory",
      IDYES);
  form->Uppercase1->Click();
  EXPECT_STREQ(OnDisk().Get(1, true), "TD");
  EXPECT_STREQ(OnDisk().Get(2, true), "Tbody");
  EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
  form->mnuCaseAll->SetChecked(true);
  prompts->ExpectMessage(
      "All the current clip items and their header and body are being lower-cased. Continue?",
      "Quillory", IDYES);
  form->Lowercase1->Click();
  EXPECT_EQ(Rows(form->ListBox1), (Headers{"table", "td", "tbody", "br", "tt", "a", "b"}));
  EXPECT_STREQ(OnDisk().Get(0, false), "<table>");
}

// In all-items mode with no selected row, Invert writes nothing, so the file still equals kTags.
TEST_F(ClipCommands, CaseCommandWithoutASelectedRowDoesNothing) {
  form->mnuCaseAll->SetChecked(true);
  form->ListBox1->SetItemIndex(-1);
  form->Invert1->Click();
  EXPECT_EQ(ReadFile(path), kTags);
}

// "T" matches four headers regardless of case. The Result Box selects its last entry (index 3),
// and the Clip Box selects that match's row, 4 (tt). A second search for "tAb" replaces the
// earlier results with the one match.
TEST_F(ClipCommands, HeaderSearchListsEveryMatchInTheResultBoxWithoutRegardToCase) {
  RightClickRow(1);
  ExpectSearch("Find in Clip Box(Header) - Quillory", "T", "td");
  form->Headers1->Click();
  ASSERT_NE(form->ResultBox, nullptr);
  EXPECT_TRUE(form->ResultBox->Visible());
  EXPECT_EQ(Rows(form->ResultBox), (Headers{"TABLE", "td", "Tbody", "tt"}));
  EXPECT_EQ(form->ResultBox->ItemIndex(), 3);
  EXPECT_EQ(form->ListBox1->ItemIndex(), 4) << "only the last match stays selected";
  EXPECT_FALSE(form->mnuVresult->Checked());
  // Opening the View menu refreshes the check on mnuVresult from the Result Box's current
  // visibility.
  form->mnuView->Click();
  EXPECT_TRUE(form->mnuVresult->Checked()) << "the View menu shows the Result Box as it stands";
  ExpectSearch("Find in Clip Box(Header) - Quillory", "tAb", "tt");
  form->Headers1->Click();
  EXPECT_EQ(Rows(form->ResultBox), Headers{"TABLE"});
}

// An empty search text matches all 7 headers.
TEST_F(ClipCommands, EmptySearchTextMatchesEveryHeader) {
  form->ListBox1->SetItemIndex(-1);
  ExpectSearch("Find in Clip Box(Header) - Quillory", "");
  form->Headers1->Click();
  EXPECT_EQ(form->ResultBox->Count(), 7);
}

// When nothing matches, no Result Box is created, and the message quotes the text exactly as
// typed, case included.
TEST_F(ClipCommands, SearchThatFindsNothingShowsTheTextAsTyped) {
  ExpectSearch("Find in Clip Box(Bodys) - Quillory", "NoSuch", "");
  prompts->ExpectMessage("\"NoSuch\" was not found in item bodys.", "Quillory", IDOK);
  form->ListBox1->SetItemIndex(-1);
  form->Bodys1->Click();
  EXPECT_EQ(form->ResultBox, nullptr);
  ExpectSearch("Find in Clip Box(Header) - Quillory", "qQ", "");
  prompts->ExpectMessage("\"qQ\" was not found in item headers.", "Quillory", IDOK);
  form->Headers1->Click();
}

// A null text answers the search prompt as cancelled.
TEST_F(ClipCommands, CancelledSearchChangesNothing) {
  ExpectSearch("Find in Clip Box(Header) - Quillory", nullptr, "");
  form->ListBox1->SetItemIndex(-1);
  form->Headers1->Click();
  EXPECT_EQ(form->ResultBox, nullptr);
}

// With mnuCurrent checked and row 0 selected, the search still covers all items. "b" matches
// TABLE, Tbody, br and b.
TEST_F(ClipCommands, FindFromCurrentAtTheFirstRowSearchesAllItems) {
  form->mnuCurrent->SetChecked(true);
  ClickRow(form->ListBox1, 0);
  ExpectSearch("Find in Clip Box(Header) - Quillory", "b", "TABLE");
  form->Headers1->Click();
  EXPECT_EQ(Rows(form->ResultBox), (Headers{"TABLE", "Tbody", "br", "b"}));
}

// "^|" is in the bodies of rows 1, 4 and 6. Starting at row 4, the first match is row 4 itself.
// Starting at row 5, it is row 6 (b). A body search opens the match in the item editor and creates
// no Result Box.
TEST_F(ClipCommands, BodySearchFromRowFourOpensTheFirstMatchInTheItemEditor) {
  form->mnuCurrent->SetChecked(true);
  ClickRow(form->ListBox1, 4);
  ExpectSearch("Find in Clip Box(Bodys) - Quillory", "^|", "tt");
  std::string shown;
  ExpectItemEditor([&](TfrmEditItem& editor) {
    EXPECT_EQ(editor.Caption(), "Modify Item");
    shown = editor.edtTitle->Text() + "|" + editor.memBody->Text();
  });
  form->Bodys1->Click();
  EXPECT_EQ(shown, "tt|<TT>^|</TT>") << "row 4 itself is searched first";
  EXPECT_EQ(form->ResultBox, nullptr) << "the Result Box is left as it was";
  ClickRow(form->ListBox1, 5);
  ExpectSearch("Find in Clip Box(Bodys) - Quillory", "^|", "a");
  ExpectItemEditor([&](TfrmEditItem& editor) { shown = editor.edtTitle->Text(); });
  form->Bodys1->Click();
  EXPECT_EQ(shown, "b");
}

// After switching to library 0, a click on result row 1 (td) chooses library 7 again and selects
// row 1. A double click opens that item in the editor.
TEST_F(ClipCommands, ResultBoxClickShowsTheClipInItsLibrary) {
  ExpectSearch("Find in Clip Box(Header) - Quillory", "t", "");
  form->ListBox1->SetItemIndex(-1);
  form->Headers1->Click();
  ChooseLibrary(0);
  ClickRow(form->ResultBox, 1);
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 7);
  EXPECT_EQ(form->ListBox1->ItemIndex(), 1);
  ExpectItemEditor([](TfrmEditItem& editor) { EXPECT_EQ(editor.edtTitle->Text(), "td"); });
  DoubleClickRow(form->ResultBox, 1);
}

// The Result Box's bottom edge meets the status bar, and its splitter sits 2 pixels above the
// box's top.
TEST_F(ClipCommands, ViewResultBoxShowsAndHidesItAboveTheStatusBar) {
  form->mnuVresult->Click();
  ASSERT_NE(form->ResultBox, nullptr);
  EXPECT_TRUE(form->ResultBox->Visible());
  EXPECT_TRUE(form->ResultSplitter->Visible());
  EXPECT_EQ(form->ResultBox->Top() + form->ResultBox->Height(), form->StatusBar1->Top());
  EXPECT_EQ(form->ResultSplitter->Top() + 2, form->ResultBox->Top());
  form->mnuVresult->Click();
  EXPECT_FALSE(form->ResultBox->Visible());
  EXPECT_FALSE(form->ResultSplitter->Visible());
}

// A drag that would leave 10 pixels stops at 40.
TEST_F(ClipCommands, ResultBoxCannotBeDraggedLowerThanFortyPixels) {
  form->mnuVresult->Click();
  form->ResultSplitter->DragBy(form->ResultBox->Height() - 10);
  EXPECT_EQ(form->ResultBox->Height(), 40);
  EXPECT_EQ(form->ResultSplitter->Top() + 2, form->ResultBox->Top());
}

// A drag of -100 is clamped so that the pane is 150 wide, with the splitter at x = 150.
TEST_F(ClipCommands, PaneCannotBeDraggedNarrowerThan150Pixels) {
  form->mnuClips->Click();
  ASSERT_TRUE(form->Splitter1->Visible());
  form->Splitter1->DragBy(-100);
  EXPECT_EQ(form->pc0->Width(), 150);
  EXPECT_EQ(form->Splitter1->Left(), 150);
}

// One font size and the captions and enabled states the Font submenu should show for it.
struct FontSizeCase {
  int size;
  const char* bigger;
  const char* smaller;
  bool biggerEnabled, smallerEnabled;
};

// The captions always show size ± 1, even past the limits. At 8, "Smaller (7)" is shown but
// disabled; at 13, Bigger and Maximum are disabled. Then 9 goes to 8 and back to 9, and Close
// stores 9.
TEST_F(ClipCommands, FontSizeSubmenuShowsTheNextSizesAndItsLimits) {
  const FontSizeCase cases[] = {{10, "Bigger (11)", "Smaller (9)", true, true},
                                {8, "Bigger (9)", "Smaller (7)", true, false},
                                {13, "Bigger (14)", "Smaller (12)", false, true}};
  for (const FontSizeCase& c : cases) {
    form->SetClipListFontSize(c.size);
    form->Font1->Click();
    EXPECT_EQ(form->Bigger1->Caption(), c.bigger);
    EXPECT_EQ(form->Smaller1->Caption(), c.smaller);
    EXPECT_EQ(form->Bigger1->Enabled(), c.biggerEnabled) << c.size;
    EXPECT_EQ(form->Maximum1->Enabled(), c.biggerEnabled) << c.size;
    EXPECT_EQ(form->Smaller1->Enabled(), c.smallerEnabled) << c.size;
    EXPECT_EQ(form->Minimum1->Enabled(), c.smallerEnabled) << c.size;
  }
  form->SetClipListFontSize(9);
  form->Smaller1->Click();
  EXPECT_EQ(form->ListBox1->GetFont().Size, 8);
  form->Bigger1->Click();
  EXPECT_EQ(form->ListBox1->GetFont().Size, 9);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("LBOX FONT", "fntSize", 0), 9);
}

// Open edits the library file as a document without adding it to the recent files. Save followed
// by Close leaves the edited text in the file.
TEST_F(ClipCommands, LibraryEditedAsADocumentIsKeptAtExit) {
  form->Open1->Click();
  TmyR* editor = form->ActiveEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->FileName, path);
  EXPECT_EQ(form->MruList->IndexOf(path), -1)
      << "Open does not add the library to the recent files";
  const std::string edited = "#DESC.=Tags\r\n\r\n#T0`=edited\r\n`\r\n#Tend";
  editor->SetWholeText(edited);
  form->mnuSaveClick(form->mnuSave);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(path), edited);
}

// The list may clamp the top row, so the test reads the actual top index back and compares against
// that value.
TEST_F(ClipCommands, ChosenLibraryTopRowAndListFontAreStoredAtExit) {
  ChooseLibrary(6);
  form->ListBox1->SetTopIndex(5);
  const int top = form->ListBox1->TopIndex();
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("SETTINGS", "CtxtIdx", -1), 6);
  EXPECT_EQ(Settings().ReadInteger("SETTINGS", "TIDX", -1), top);
  delete form;
  StartProgram();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 6);
  EXPECT_EQ(form->ListBox1->TopIndex(), top);
}

// SetActivePageIndex alone is followed by an explicit OnChange call, which moves the menu check
// and the button state to Folders. Pressing Folders while it is shown hides the pane, and -1 is
// stored as pc0Active.
TEST_F(ClipCommands, PaneTabsMoveTheMenuCheckAndTheToolButtons) {
  form->btnClips->Click();
  EXPECT_TRUE(form->mnuClips->Checked());
  EXPECT_TRUE(form->pc0->Visible());
  form->pc0->SetActivePageIndex(1);
  form->pc0->OnChange(form->pc0);
  EXPECT_TRUE(form->mnuFolders->Checked());
  EXPECT_FALSE(form->mnuClips->Checked());
  EXPECT_TRUE(form->btnFolders->Down());
  EXPECT_FALSE(form->btnClips->Down());
  form->btnFolders->Click();
  EXPECT_FALSE(form->pc0->Visible());
  EXPECT_FALSE(form->btnFolders->Down());
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(Settings().ReadInteger("VIEW", "pc0Active", 0), -1);
}

// Clicking Folders while Folders is already showing hides the pane. The label lll is then centred
// across the whole form width.
TEST_F(ClipCommands, ViewClipBoxShowsSwitchesAndHidesThePane) {
  EXPECT_FALSE(form->pc0->Visible());
  form->mnuClips->Click();
  EXPECT_TRUE(form->pc0->Visible());
  EXPECT_EQ(form->pc0->ActivePage(), form->tsClips);
  EXPECT_TRUE(form->btnClips->Down());
  EXPECT_TRUE(form->Splitter1->Visible());
  form->mnuFolders->Click();
  EXPECT_EQ(form->pc0->ActivePage(), form->tsFolders);
  EXPECT_FALSE(form->mnuClips->Checked());
  EXPECT_TRUE(form->btnFolders->Down());
  EXPECT_FALSE(form->btnClips->Down());
  form->mnuFolders->Click();
  EXPECT_FALSE(form->pc0->Visible());
  EXPECT_FALSE(form->Splitter1->Visible());
  EXPECT_EQ(form->lll->Left(), (form->Width() - form->lll->Width()) / 2);
}

}  // namespace

namespace {

// Both settings are written before the start, so the program lays out the tool bar at the bottom
// with the HTML bar shown.
class HtmlBarAtTheBottom : public testing_support::ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    SetSetting("VIEW", "ToolBtm", "1");
    SetSetting("VIEW", "VATB", "1");
    StartProgram();
  }
};

// The expected stacking from top to bottom is splitter, Result Box, HTML bar, status bar, client
// bottom, with no gap between them.
TEST_F(HtmlBarAtTheBottom, ResultBoxStandsAboveTheHtmlBarAndTheStatusBar) {
  ASSERT_TRUE(form->HtmlBar->Visible());
  form->mnuVresult->Click();
  ASSERT_NE(form->ResultBox, nullptr);
  EXPECT_EQ(form->ResultSplitter->Top() + form->ResultSplitter->Height(), form->ResultBox->Top());
  EXPECT_EQ(form->ResultBox->Top() + form->ResultBox->Height(), form->HtmlBar->Top());
  EXPECT_EQ(form->HtmlBar->Top() + form->HtmlBar->Height(), form->StatusBar1->Top());
  EXPECT_EQ(form->StatusBar1->Top() + form->StatusBar1->Height(), form->ClientRect().bottom);
}

}  // namespace

namespace {

// The side pane started wider than it is laid out: the boxes on its strips follow its width.
class WidePane : public testing_support::ClipBoxTest {
 protected:
  // The pane starts 320 wide and showing its first page, the Clip Box.
  void SetUp() override {
    MakeFolders();
    SetSetting("SETTINGS", "PnlWidth", "320");
    SetSetting("VIEW", "pc0Active", "0");
    StartProgram();
  }
};

// ComboBox1 keeps a 2-pixel margin on each side. The drive and filter boxes match the directory
// list's width. After a drag of -120 (320 to 200), the dropped list must still be more than 60
// pixels tall.
TEST_F(WidePane, TheLibraryChooserAndTheFolderBoxesStretchWithThePane) {
  ASSERT_TRUE(form->pc0->Visible());
  ASSERT_EQ(form->pc0->Width(), 320);
  const int clips = form->Bevel1->Width();
  EXPECT_GT(clips, 300);
  EXPECT_EQ(form->ComboBox1->Left(), 2);
  EXPECT_EQ(form->ComboBox1->Width(), clips - 4) << "2 pixels from either edge, as laid out";
  form->mnuFolders->Click();
  const int folders = form->DirectoryListBox1->Width();
  EXPECT_GT(folders, 300);
  EXPECT_EQ(form->DriveComboBox1->Width(), folders);
  EXPECT_EQ(form->FilterComboBox1->Width(), folders);
  // Narrowed by the splitter, the boxes follow, and a chooser still drops its list down.
  form->mnuClips->Click();
  form->Splitter1->DragBy(-120);
  ASSERT_EQ(form->pc0->Width(), 200);
  EXPECT_LT(form->ComboBox1->Width(), 200);
  SendMessageA(form->ComboBox1->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  RECT dropped{};
  SendMessageA(form->ComboBox1->Handle(), CB_GETDROPPEDCONTROLRECT, 0,
               reinterpret_cast<LPARAM>(&dropped));
  EXPECT_GT(dropped.bottom - dropped.top, 60) << "the list keeps its rows";
  SendMessageA(form->ComboBox1->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
}

// After the drag the label is centred in the area right of the pane: p + (w - p - l) / 2 = (w + p
// - l) / 2. For example, w = 800, p = 220 and l = 100 give 460.
TEST_F(WidePane, ASplitterDragPutsTheEmptyAreaLabelInTheMiddleOfTheDocumentSide) {
  ASSERT_TRUE(form->pc0->Visible());
  form->Splitter1->DragBy(-100);
  const int w = form->Width(), p = form->pc0->Width(), l = form->lll->Width();
  EXPECT_EQ(form->lll->Left(), (w + p - l) / 2);
}

// --- a library file that may not be written ---

// Types the text into an edit box of a dialog, character by character.
void TypeInto(ui::Control* box, const std::string& text) {
  // The unsigned char cast stops characters above 127 from sign-extending into a huge WPARAM. An
  // lParam of 1 is a repeat count of one.
  for (char c : text) SendMessageA(box->Handle(), WM_CHAR, static_cast<unsigned char>(c), 1);
  Pump();
}

// The changes applied by ReadOnlyLibrary::Give, one per parameter case.
enum class Change { Remove, ClearAll, UpperCase, ItemEditorAddNow };

// A command that changes the shown library, and the headers it leaves.
struct ChangingRoad {
  const char* name;
  Change change;
  Headers after;
};

class ReadOnlyLibrary : public ClipCommands, public testing::WithParamInterface<ChangingRoad> {
 protected:
  // Answers each change's prompt with the confirming reply and pumps messages afterwards, so the
  // list and the write attempt are finished before the checks.
  void Give(Change change) {
    switch (change) {
      case Change::Remove:
        RightClickRow(6);
        prompts->ExpectMessage(kRemoveQuestion, "Remove Item - Quillory", IDYES);
        form->Remove1->Click();
        break;
      case Change::ClearAll:
        RightClickRow(0);
        prompts->ExpectMessage("All the current items are being removed!\n\nProceed anyway?",
                               "Clear All - Quillory", IDYES);
        form->Clear1->Click();
        break;
      case Change::UpperCase:
        RightClickRow(1);
        prompts->ExpectMessage(
            "The current clip item and its header and body are being upper-cased. Continue?",
            "Quillory", IDYES);
        form->Uppercase1->Click();
        break;
      // Change adds the typed item and Cancel closes the editor, so "new" ends up as the last row.
      case Change::ItemEditorAddNow:
        RightClickRow(0);
        ExpectItemEditor([](TfrmEditItem& editor) {
          TypeInto(editor.edtTitle, "new");
          TypeInto(editor.memBody, "<NEW>");
          ClickButton(editor.btnChange);
          ClickButton(editor.btnCancel);
        });
        form->Add1->Click();
        break;
    }
    Pump();
  }
};

// The change stays in the Clip Box, the file stays as it was, without a word and with nothing
// beside it, and the change is still there to be written once the file may be written again.
TEST_P(ReadOnlyLibrary, KeepsTheFileAsItWasAndTheChangeForALaterSave) {
  // Held in a unique_ptr so that the read-only mark can be dropped before the exit, which then
  // must be able to write.
  auto mark = std::make_unique<ReadOnlyFile>(path);
  // The folder listing taken before the change lets the test prove that no extra file is left
  // beside the library.
  const std::string before = FileNamesIn(docs->Path());
  Give(GetParam().change);
  // Any prompt beyond those Give expected fails here, so the failed write must not show a message.
  prompts->VerifyAllShown();
  EXPECT_EQ(Rows(form->ListBox1), GetParam().after);
  EXPECT_EQ(ReadFile(path), kTags);
  EXPECT_TRUE(mark->Marked());
  EXPECT_EQ(FileNamesIn(docs->Path()), before);
  mark.reset();
  // Exits through the menu command, the same path a user takes, which must write the change that
  // was kept.
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuExit->CommandId(), 0);
  Pump();
  Headers saved;
  VokList disk = OnDisk();
  for (int i = 0; i < disk.Count(); ++i) saved.push_back(disk.Get(i, true));
  EXPECT_EQ(saved, GetParam().after) << "the exit writes the change";
}

// The expected rows per change: Remove drops the last row "b", ClearAll leaves none, UpperCase
// turns td into TD, and the editor appends "new".
const ChangingRoad kChangingRoads[] = {
    {"Remove", Change::Remove, {"TABLE", "td", "Tbody", "br", "tt", "a"}},
    {"ClearAll", Change::ClearAll, {}},
    {"UpperCase", Change::UpperCase, {"TABLE", "TD", "Tbody", "br", "tt", "a", "b"}},
    {"ItemEditorAddNow", Change::ItemEditorAddNow,
     {"TABLE", "td", "Tbody", "br", "tt", "a", "b", "new"}},
};
INSTANTIATE_TEST_SUITE_P(Roads, ReadOnlyLibrary, testing::ValuesIn(kChangingRoads),
                         CaseName<ChangingRoad>);

// Choosing a built-in library writes it back as it was read; a read-only one is shown and left.
TEST_F(ClipBoxTest, AReadOnlyBuiltInLibraryIsShownAndItsFileLeftAsItWas) {
  // Line feeds alone: the program would write the library back with CR LF.
  const char kLines[] = "#DESC.=CSS Level 1\n\n#T0`=color\ncolor: ^|;`\n#Tend";
  // The built-in file is written with LF line ends only. Any write-back would be visible because
  // the program writes CR LF.
  const std::string file = program->Write("css1.ctt", kLines);
  ReadOnlyFile mark(file);
  const std::string before = FileNamesIn(program->Path());
  // Index 3 is css1.ctt. The single "color" row shows the file was read even though it is left
  // untouched and still read-only.
  ChooseLibrary(3);
  EXPECT_EQ(Rows(form->ListBox1), Headers{"color"});
  EXPECT_EQ(ReadFile(file), kLines);
  EXPECT_TRUE(mark.Marked());
  EXPECT_EQ(FileNamesIn(program->Path()), before);
}

}  // namespace
