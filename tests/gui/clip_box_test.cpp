// The Clips page: loading the libraries, inserting clips, the list's drawing and the popup's
// states.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/lists/vok_list.h"
#include "tests/case_name.h"
#include "tests/gui/clip_box_support.h"
#include "tests/gui/layout_check.h"

namespace {

using testing_support::ClipBoxTest;
using testing_support::FileExists;
using testing_support::LockedFile;
using testing_support::Pump;
using testing_support::ReadFile;

// A small user library: an item with an empty body, one with the caret mark, and plain ones.
const char kMine[] =
    "#DESC.=Mine\r\n\r\n"
    "#T0`=&copy;\r\n`\r\n"
    "#T1`=bold\r\n<B>^|</B>`\r\n"
    "#T2`=para\r\n<P>\r\n  text`\r\n"
    "#T3`=empty\r\n`\r\n"
    "#Tend";

struct BuiltinCase {
  const char* name;
  int index;
  const char* file;
  const char* message;
  bool empty;  // a 0-byte file instead of a missing one
};

// Each of the chooser indices 0 to 6 has a deleted case and a 0-byte case, and both must give the
// same message.
const BuiltinCase kBuiltins[] = {
    {"ElementsMissing", 0, "htm40.ctt", "Error loading HTML elements! Initializing the elements.",
     false},
    {"ElementsEmpty", 0, "htm40.ctt", "Error loading HTML elements! Initializing the elements.",
     true},
    {"AttributesMissing", 1, "hattr40.ctt",
     "Error loading HTML attributes! Initializing the attributes.", false},
    {"AttributesEmpty", 1, "hattr40.ctt",
     "Error loading HTML attributes! Initializing the attributes.", true},
    {"SelectorsMissing", 2, "csss.ctt", "Error loading HTML Selectors! Initializing the selectors.",
     false},
    {"SelectorsEmpty", 2, "csss.ctt", "Error loading HTML Selectors! Initializing the selectors.",
     true},
    {"Css1Missing", 3, "css1.ctt", "Error loading CSS 1 items! Initializing the items.", false},
    {"Css1Empty", 3, "css1.ctt", "Error loading CSS 1 items! Initializing the items.", true},
    {"Css2Missing", 4, "css2.ctt", "Error loading CSS 2 items! Initializing the items.", false},
    {"Css2Empty", 4, "css2.ctt", "Error loading CSS 2 items! Initializing the items.", true},
    {"FontsMissing", 5, "fonts.ctt", "Failed getting Font Names!\nLoading default ones.", false},
    {"FontsEmpty", 5, "fonts.ctt", "Failed getting Font Names!\nLoading default ones.", true},
    {"CharsMissing", 6, "chars.ctt",
     "Failed getting a special character map for the cliptext!\nLoading default values.", false},
    {"CharsEmpty", 6, "chars.ctt",
     "Failed getting a special character map for the cliptext!\nLoading default values.", true},
};

class BuiltinLibrary : public ClipBoxTest, public testing::WithParamInterface<BuiltinCase> {};

TEST_P(BuiltinLibrary, ThatCannotLoadIsReportedOnceRebuiltAndWrittenBack) {
  const BuiltinCase& c = GetParam();
  const std::string path = LibraryFile(c.file);
  // The missing file and the empty file are separate load failures that must both end in a
  // rebuild.
  if (c.empty)
    program->Write(c.file, "");
  else
    DeleteFileA(path.c_str());
  // Choosing another library first, so that the choice below is a change.
  ChooseLibrary(c.index == 0 ? 1 : 0);
  // Registered before the choice that shows the box; IDOK answers it.
  prompts->ExpectMessage(c.message, "Quillory", IDOK);
  ChooseLibrary(c.index);
  prompts->VerifyAllShown();
  // Exactly one box: a second report of the same failure fails here.
  EXPECT_EQ(prompts->Shown().size(), 1u);
  VokList written;
  ASSERT_TRUE(written.LoadFromFile(path)) << "the defaults were not written";
  // The rebuilt file's title must equal the chooser's text at that index.
  EXPECT_STREQ(written.Title(), form->ComboBox1->Items(c.index).c_str());
  // Font names depend on the machine, so index 5 has no golden file and is checked by its order
  // instead.
  if (c.index == 5) {
    // Five generic families, then the screen's fonts (Wine's, not Windows'): ordinary names in
    // case-blind order without repeats, then the vertical ones.
    ASSERT_GT(written.Count(), 5) << "no screen font was listed";
    bool vertical = false;
    // Starting at 6 makes the first pair entries 5 and 6, the first screen fonts after the generic
    // families at 0 to 4. _stricmp below 0 also rejects repeats that differ only in case. Once an
    // '@' name has appeared, any ordinary name fails.
    for (int i = 6; i < written.Count(); ++i) {
      const std::string previous = written.Get(i - 1, true), name = written.Get(i, true);
      if (name[0] == '@') {
        vertical = true;
        continue;
      }
      EXPECT_FALSE(vertical) << name << " follows a vertical font";
      EXPECT_LT(_stricmp(previous.c_str(), name.c_str()), 0) << previous << " / " << name;
    }
  } else {
    // Every other library must match its golden copy byte for byte.
    EXPECT_EQ(ReadFile(path), ReadFile(std::string(CLIP_LISTS_GOLDEN_DIR "/") + c.file));
  }
  // The list must show every item of the written file, checked through its last row.
  ASSERT_EQ(form->ListBox1->Count(), written.Count());
  EXPECT_EQ(form->ListBox1->Items(written.Count() - 1), written.Get(written.Count() - 1, true));
}

INSTANTIATE_TEST_SUITE_P(Files, BuiltinLibrary, testing::ValuesIn(kBuiltins),
                         CaseName<BuiltinCase>);

// The libraries that the build puts beside the program, one for each built-in library.
std::vector<BuiltinCase> BuiltLibraryCases() {
  std::vector<BuiltinCase> cases;
  // Only the deleted-file cases are kept, one per index, because the built copy is compared with a
  // rebuild from nothing.
  for (const BuiltinCase& c : kBuiltins)
    if (!c.empty) cases.push_back(c);
  return cases;
}

class BuiltLibrary : public ClipBoxTest, public testing::WithParamInterface<BuiltinCase> {};

TEST_P(BuiltLibrary, BesideTheProgramIsWhatTheProgramWritesWhenItRebuildsIt) {
  const BuiltinCase& c = GetParam();
  const std::string built = testing_support::BuildFolder() + c.file;
  ASSERT_TRUE(FileExists(built)) << "the build put no " << c.file << " beside the program";
  // Deleting the program's copy forces a rebuild, which must equal the built file byte for byte.
  DeleteFileA(LibraryFile(c.file).c_str());
  ChooseLibrary(c.index == 0 ? 1 : 0);
  prompts->ExpectMessage(c.message, "Quillory", IDOK);
  ChooseLibrary(c.index);
  prompts->VerifyAllShown();
  ASSERT_TRUE(FileExists(LibraryFile(c.file))) << "the program wrote no " << c.file;
  EXPECT_EQ(ReadFile(built), ReadFile(LibraryFile(c.file)));
}

INSTANTIATE_TEST_SUITE_P(Files, BuiltLibrary, testing::ValuesIn(BuiltLibraryCases()),
                         CaseName<BuiltinCase>);

// A program folder that holds the libraries as the build left them.
class BuiltLibraries : public ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    // The copy is made before StartProgram so that the first load finds the libraries.
    ASSERT_TRUE(testing_support::CopyBuiltClipLibraries(program->Path()))
        << "the build did not put the seven clip libraries beside the program";
    StartProgram();
  }
};

TEST_F(BuiltLibraries, EachIsShownWithoutAWordAndKeptAsItCame) {
  // Any message box would be an unexpected prompt.
  for (int index = 0; index < 7; ++index) {
    // kBuiltinClipFiles follows the chooser order 0 to 6.
    const std::string file = testing_support::kBuiltinClipFiles[index];
    ChooseLibrary(index);
    VokList built;
    ASSERT_TRUE(built.LoadFromFile(testing_support::BuildFolder() + file));
    ASSERT_GT(built.Count(), 0) << file;
    EXPECT_EQ(Rows(form->ListBox1).size(), static_cast<size_t>(built.Count())) << file;
    EXPECT_EQ(form->ListBox1->Items(0), built.Get(0, true)) << file;
  }
  // Closing must rewrite no library, so each file on disk must still equal the build's bytes.
  EXPECT_TRUE(form->Close());
  for (const char* file : testing_support::kBuiltinClipFiles)
    EXPECT_EQ(ReadFile(LibraryFile(file)), ReadFile(testing_support::BuildFolder() + file))
        << file << " was written otherwise than the build wrote it";
}

struct UserFailureCase {
  const char* name;
  // A locked file stays on disk but can't be read; a deleted one is gone. Both must give the same
  // message.
  bool locked;  // else deleted
};

class UserLibraryFailure : public ClipBoxTest, public testing::WithParamInterface<UserFailureCase> {
 protected:
  void SetUp() override {
    MakeFolders();
    // The user library lands at chooser index 7, right after the seven built-in ones.
    path = AddUserLibrary(kMine);
    StartProgram();
  }
  std::string path;
};

TEST_P(UserLibraryFailure, IsReportedWithItsPathAndItsFileIsNeverWritten) {
  std::unique_ptr<LockedFile> lock;
  if (GetParam().locked) {
    lock = std::make_unique<LockedFile>(path);
    ASSERT_TRUE(lock->Locked());
  } else {
    DeleteFileA(path.c_str());
  }
  prompts->ExpectMessage(
      "Could load user clip items.\n\nMaybe something is wrong with \"" + path + "\".",
      "Load Clips - Quillory", IDOK);
  // Choosing the library triggers the failed load and its message.
  ChooseLibrary(7);
  prompts->VerifyAllShown();
  EXPECT_EQ(form->ListBox1->Count(), 0);
  RightClickRow(-1);
  EXPECT_FALSE(form->Add1->Enabled()) << "nothing can be added to a list that failed to load";
  EXPECT_FALSE(form->ResetAll1->Enabled());
  // The commands are clicked while disabled to show that they still write nothing when called
  // directly.
  form->Add1->Click();
  form->Reload1->Click();
  form->ResetAll1->Click();
  EXPECT_TRUE(form->Close());
  // The lock is released before ReadFile opens the file.
  lock.reset();
  if (GetParam().locked)
    EXPECT_EQ(ReadFile(path), kMine);
  else
    EXPECT_FALSE(FileExists(path));
}

INSTANTIATE_TEST_SUITE_P(Files, UserLibraryFailure,
                         testing::Values(UserFailureCase{"Deleted", false},
                                         UserFailureCase{"Locked", true}),
                         CaseName<UserFailureCase>);

// A start whose chosen library file holds no library at all.
class NoLibraryAtStart : public ClipBoxTest {
 protected:
  // The program is not started here, so each test can write its files and settings before calling
  // StartProgram itself.
  void SetUp() override { MakeFolders(); }
};

TEST_F(NoLibraryAtStart, AUserFileOfNotesIsReportedAndLeftAsItWas) {
  const std::string notes = "Notes for Monday\r\nCall the printer about the toner\r\n";
  const std::string path = AddUserLibrary(notes);
  // CtxtIdx 7 makes the user library the one loaded at start, so the report comes during
  // StartProgram and must be expected before it.
  SetSetting("SETTINGS", "CtxtIdx", "7");
  prompts->ExpectMessage(
      "Could load user clip items.\n\nMaybe something is wrong with \"" + path + "\".",
      "Load Clips - Quillory", IDOK);
  StartProgram();
  prompts->VerifyAllShown();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 7);
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(path), notes) << "an exit wrote an empty library over the notes";
}

TEST_F(NoLibraryAtStart, ABuiltInFileOfNoiseIsReportedAndRebuilt) {
  // Bytes without a description line or an item mark, as a damaged disk leaves them.
  std::string noise(4096, '\0');
  // A fixed seed gives the same noise on every run.
  unsigned seed = 12345;
  for (char& c : noise) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 16);
    // Replacing each backquote keeps out the item mark, which contains one, as in #T0`.
    if (c == '`') c = '\'';
  }
  program->Write("htm40.ctt", noise);
  prompts->ExpectMessage("Error loading HTML elements! Initializing the elements.", "Quillory",
                         IDOK);
  StartProgram();
  prompts->VerifyAllShown();
  EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
  EXPECT_GT(form->ListBox1->Count(), 0) << "the built-in elements are shown";
  EXPECT_TRUE(form->Close());
  // After the report, the program writes the default elements, which must equal the golden file.
  EXPECT_EQ(ReadFile(LibraryFile("htm40.ctt")),
            ReadFile(std::string(CLIP_LISTS_GOLDEN_DIR "/") + "htm40.ctt"));
}

// Both faces of the header strip (the version under the chooser, or the quote boxes of Font
// Names) show their controls whole and apart.
TEST_F(ClipBoxTest, PageShowsEachControlWholeAndApartInEachHeaderFace) {
  // Library 1 shows the version face and library 5 the quote check boxes face.
  for (int library : {1, 5}) {
    ChooseLibrary(library);
    EXPECT_EQ(form->chkQuotes->Visible(), library == 5);
    // LayoutFaults must report nothing for the page in either face.
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(form->tsClips)), "")
        << form->ComboBox1->Text();
  }
}

TEST_F(ClipBoxTest, ReloadThatFailsLeavesTheBuiltinFileAloneUntilResetAll) {
  ChooseLibrary(3);
  const std::string path = LibraryFile("css1.ctt");
  const std::string before = ReadFile(path);
  {
    // The lock lasts only for this block, so Reload meets an unreadable file, and the lock is gone
    // before the checks below.
    LockedFile lock(path);
    ASSERT_TRUE(lock.Locked());
    form->Reload1->Click();
  }
  // The failed reload leaves the list empty, and closing must not write that empty list over the
  // file.
  EXPECT_EQ(form->ListBox1->Count(), 0);
  EXPECT_TRUE(form->Close());
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(ClipBoxTest, ResetAllAfterAFailedReloadRebuildsTheBuiltinLibrary) {
  ChooseLibrary(3);
  const std::string path = LibraryFile("css1.ctt");
  // The file now differs from the golden copy, so a byte match afterwards shows that Reset All
  // rewrote it.
  program->Write("css1.ctt", "#DESC.=CSS Level 1\r\n\r\n#T0`=only\r\n`\r\n#Tend");
  {
    LockedFile lock(path);
    form->Reload1->Click();
  }
  prompts->ExpectMessage(
      "All the current items and their strings will be set to those default losing all your "
      "customized values!\n\nProceed anyway?",
      "Reset All - Quillory", IDYES);
  // A right click below the rows refreshes the popup's states after the failed reload.
  RightClickRow(-1);
  EXPECT_TRUE(form->ResetAll1->Enabled());
  form->ResetAll1->Click();
  EXPECT_EQ(ReadFile(path), ReadFile(CLIP_LISTS_GOLDEN_DIR "/css1.ctt"));
}

class ClipInsertion : public ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    AddUserLibrary(kMine);
    // Index 7 picks the user library, and AIndnt 0 starts with auto-indent off.
    SetSetting("SETTINGS", "CtxtIdx", "7");
    SetSetting("SETTINGS", "AIndnt", "0");
    StartProgram();
  }
};

TEST_F(ClipInsertion, DoubleClickInsertsTheBodyOrTheHeaderOfAnEmptyBody) {
  // Row 0, &copy;, has an empty body, so its header is inserted. Row 2 then inserts its two-line
  // body.
  TmyR* editor = Document();
  DoubleClickRow(form->ListBox1, 0);
  EXPECT_EQ(editor->Text(), "&copy;");
  DoubleClickRow(form->ListBox1, 2);
  EXPECT_EQ(editor->Text(), "&copy;<P>\r\n  text");
  EXPECT_TRUE(editor->Focused()) << "the focus goes back to the document";
}

TEST_F(ClipInsertion, CaretMarkWrapsTheSelection) {
  TmyR* editor = Document("word");
  // The ^| mark in <B>^|</B> takes the selection, so selecting all four letters of word gives
  // <B>word</B>.
  editor->Select(0, 4);
  DoubleClickRow(form->ListBox1, 1);
  EXPECT_EQ(editor->Text(), "<B>word</B>");
}

TEST_F(ClipInsertion, EnterInTheListInsertsTheSelectedClip) {
  TmyR* editor = Document();
  testing_support::ClipBoxTest::ClickRow(form->ListBox1, 2);
  form->ListBox1->SetFocus();
  testing_support::PressKey(VK_RETURN);
  EXPECT_EQ(editor->Text(), "<P>\r\n  text");
}

TEST_F(ClipInsertion, AutoIndentIndentsTheClipToTheCaretLine) {
  // With the caret after four spaces, each further clip line gets those spaces too, so "  text"
  // becomes "      text".
  form->mnuAutoindent->SetChecked(true);
  TmyR* editor = Document("    ");
  DoubleClickRow(form->ListBox1, 2);
  EXPECT_EQ(editor->Text(), "    <P>\r\n      text");
}

TEST_F(ClipInsertion, PopupInsertNeedsASelectedRow) {
  TmyR* editor = Document();
  // The right click selects row 1, so Insert adds <B></B>. With no selection, the second Insert
  // changes nothing.
  RightClickRow(1);
  form->Insert1->Click();
  EXPECT_EQ(editor->Text(), "<B></B>");
  form->ListBox1->SetItemIndex(-1);
  form->Insert1->Click();
  EXPECT_EQ(editor->Text(), "<B></B>");
}

TEST_F(ClipInsertion, WithoutADocumentANewWebPageTakesTheClipInItsBody) {
  // With no page open, inserting opens a new web page, and the clip lands just before </BODY>.
  ASSERT_EQ(form->pc1->PageCount(), 0);
  DoubleClickRow(form->ListBox1, 0);
  ASSERT_EQ(form->pc1->PageCount(), 1);
  const std::string text = Active()->Text();
  EXPECT_EQ(text.rfind("<!DOCTYPE HTML PUBLIC", 0), 0u) << text;
  const std::string end = "vlink=\"#800080\">\r\n&copy;\r\n</BODY>\r\n</HTML>\r\n";
  ASSERT_GE(text.size(), end.size());
  EXPECT_EQ(text.substr(text.size() - end.size()), end);
}

TEST_F(ClipInsertion, SingleClickOnlySelectsUnlessOneClickModeIsOn) {
  TmyR* editor = Document();
  // A y of 2 falls inside row 0.
  SendMessageA(form->ListBox1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 2));
  EXPECT_EQ(form->ListBox1->ItemIndex(), -1) << "hovering selects only in one-click mode";
  ClickRow(form->ListBox1, 2);
  EXPECT_EQ(editor->Text(), "");
  form->OptionFlags.OneClickInsert = 1;
  SendMessageA(form->ListBox1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 2));
  EXPECT_EQ(form->ListBox1->ItemIndex(), 0) << "the row under the pointer is selected";
  EXPECT_EQ(editor->Text(), "") << "hovering inserts nothing";
  // The mouse button on the row that hovering selected.
  SendMessageA(form->ListBox1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 2));
  SendMessageA(form->ListBox1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(4, 2));
  Pump();
  EXPECT_EQ(editor->Text(), "&copy;");
  // Arrow keys choose a row as a click does.
  form->ListBox1->SetFocus();
  // Down moves the selection from row 0 to row 1, which inserts <B></B> after &copy;. With no
  // selection, its ^| leaves nothing between the tags.
  testing_support::PressKey(VK_DOWN);
  EXPECT_EQ(editor->Text(), "&copy;<B></B>");
}

TEST_F(ClipBoxTest, FontNamesTakeTheExclusiveQuoteOptions) {
  TmyR* editor = Document();
  EXPECT_FALSE(form->chkQuotes->Visible());
  EXPECT_TRUE(form->VersionLabel->Visible());
  ChooseLibrary(5);
  EXPECT_TRUE(form->chkQuotes->Visible());
  EXPECT_TRUE(form->chkDouble->Visible());
  EXPECT_FALSE(form->VersionLabel->Visible());
  const std::string name = form->ListBox1->Items(0);
  // SetChecked alone sends no notification, so ClickButton delivers the BN_CLICKED that the form
  // handles.
  form->chkQuotes->SetChecked(true);
  ClickButton(form->chkQuotes);
  DoubleClickRow(form->ListBox1, 0);
  EXPECT_EQ(editor->Text(), "'" + name + "'");
  // Checking double quotes must clear single quotes: the two options exclude each other.
  form->chkDouble->SetChecked(true);
  ClickButton(form->chkDouble);
  EXPECT_FALSE(form->chkQuotes->Checked());
  editor->SetSelStart(editor->TextLength());
  DoubleClickRow(form->ListBox1, 0);
  EXPECT_EQ(editor->Text(), "'" + name + "'\"" + name + "\"");
  // Leaving Font Names hides the quote boxes and shows the version label again.
  ChooseLibrary(0);
  EXPECT_FALSE(form->chkDouble->Visible());
  EXPECT_TRUE(form->VersionLabel->Visible());
}

// Draws row `row` into a memory bitmap and returns the colour of its first pixel.
COLORREF RowColour(TForm1* form, int row, bool selected) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // The 40 by 40 bitmap, compatible with the screen, holds the 40 by 20 row rectangle.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_LISTBOX;
  item.itemID = static_cast<UINT>(row);
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = selected ? ODS_SELECTED : 0;
  item.hwndItem = form->ListBox1->Handle();
  item.hDC = dc;
  item.rcItem = {0, 0, 40, 20};
  // Calling the draw handler directly lets the test choose the row's state without a WM_DRAWITEM.
  form->ListBox1->HandleDrawItem(&item);
  // Reads (39, 19), the bottom-right pixel of the row rectangle.
  const COLORREF colour = GetPixel(dc, 39, 19);
  // The old object is selected back first, because a bitmap still selected into a DC must not be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return colour;
}

TEST_F(ClipBoxTest, SelectedRowIsBlueAndRedInOneClickModeOnTheListBackground) {
  // A selected row is blue normally and red in one-click mode; an unselected one takes the page
  // control's font colour.
  EXPECT_EQ(RowColour(form, 0, true), RGB(0, 0, 255));
  EXPECT_EQ(RowColour(form, 0, false), ui::ColorToRGB(form->pc1->GetFont().Color));
  form->OptionFlags.OneClickInsert = 1;
  EXPECT_EQ(RowColour(form, 0, true), RGB(255, 0, 0));
}

TEST_F(ClipBoxTest, RowsAreTheCharacterHeightPlusFour) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // At 96 dpi, MulDiv(8, 96, 72) is 11, so rows are 15 pixels high. After Maximum, 13 points gives
  // 17 + 4 = 21.
  EXPECT_EQ(form->ListBox1->ItemHeight(), MulDiv(8, dpi, 72) + 4);
  form->Maximum1->Click();
  EXPECT_EQ(form->ListBox1->ItemHeight(), MulDiv(13, dpi, 72) + 4);
}

class ClipPopup : public ClipInsertion {};

TEST_F(ClipPopup, RightClickOnARowSelectsItAndEnablesTheItemCommands) {
  // Row 2 is para in kMine.
  RightClickRow(2);
  EXPECT_EQ(form->ListBox1->ItemIndex(), 2);
  for (ui::MenuItem* item :
       {form->Insert1, form->Modify1, form->Insert2, form->Remove1, form->Clear1, form->Add1})
    EXPECT_TRUE(item->Enabled()) << item->Name;
  EXPECT_TRUE(form->CaseAll1->Visible());
  EXPECT_TRUE(form->Find1->Visible());
  EXPECT_FALSE(form->ResetAll1->Enabled()) << "a user library has no defaults";
}

TEST_F(ClipPopup, RightClickBelowTheRowsDisablesTheItemCommands) {
  RightClickRow(2);
  // Even after row 2 was selected, a click below the rows turns the row commands off, while Clear
  // stays on.
  RightClickRow(-1);
  for (ui::MenuItem* item : {form->Insert1, form->Modify1, form->Insert2, form->Remove1})
    EXPECT_FALSE(item->Enabled()) << item->Name;
  EXPECT_TRUE(form->Clear1->Enabled());
}

TEST_F(ClipPopup, OnThePageOutsideTheListItWorksOnNoRow) {
  RightClickRow(2);
  // The menu opens from the page itself, as prepared for the last right click in the list.
  form->mnpClipBox->PopupComponent = form->tsClips;
  form->mnpClipBox->OnPopup(form->mnpClipBox.get());
  for (ui::MenuItem* item : {form->Insert1, form->Modify1, form->Insert2, form->Remove1})
    EXPECT_FALSE(item->Enabled()) << item->Name;
  // Even reached as prepared before, the commands that need a row do nothing without one.
  form->ListBox1->SetItemIndex(-1);
  const std::string before = ReadFile(form->ClipLibraryPath());
  for (ui::MenuItem* item :
       {form->Modify1, form->Insert2, form->Remove1, form->Insert1, form->ResetAll1})
    item->Click();
  EXPECT_EQ(ReadFile(form->ClipLibraryPath()), before);
  EXPECT_EQ(form->ListBox1->Count(), 4);
}

class WideRows : public ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    AddUserLibrary(
        "#DESC.=Wide\r\n\r\n#T0`=i\r\n`\r\n#T1`=WWWWWWWWWW\r\n`\r\n#T2`=mmm\r\n`\r\n#Tend");
    SetSetting("SETTINGS", "CtxtIdx", "7");
    StartProgram();
  }
  // The width of a text in the list's own font, as the system lays it out.
  int Measured(const std::string& text) const {
    HWND list = form->ListBox1->Handle();
    HDC dc = GetDC(list);
    // WM_GETFONT gives the list's current font, so measurements follow the change made by Bigger.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    return size.cx;
  }
};

TEST_F(WideRows, HorizontalExtentIsTheWidestRowPlusFourAndFollowsRemovals) {
  // The extent is the widest measured header plus 4.
  EXPECT_EQ(form->ListBox1->HorizontalExtent(), Measured("WWWWWWWWWW") + 4);
  // The right click selects row 1, the W row, which Remove deletes, leaving mmm as the widest.
  RightClickRow(1);
  prompts->ExpectMessage("The selected item is being removed from the list!\nProceed?",
                         "Remove Item - Quillory", IDYES);
  form->Remove1->Click();
  EXPECT_EQ(form->ListBox1->HorizontalExtent(), Measured("mmm") + 4);
  form->Bigger1->Click();
  EXPECT_EQ(form->ListBox1->HorizontalExtent(), Measured("mmm") + 4) << "measured in the new font";
  const int extent = form->ListBox1->HorizontalExtent();
  prompts->ExpectMessage("All the current items are being removed!\n\nProceed anyway?",
                         "Clear All - Quillory", IDYES);
  form->Clear1->Click();
  EXPECT_EQ(form->ListBox1->HorizontalExtent(), extent) << "an empty list keeps its extent";
}

TEST_F(WideRows, HintShowsAHeaderWiderThanTheList) {
  // The list is narrowed to mmm plus 8 pixels, so the W row is wider than the list.
  form->ListBox1->SetBounds(0, 0, Measured("mmm") + 8, 200);
  const int rowHeight = form->ListBox1->ItemHeight();
  // A y of rowHeight + 2 falls in row 1, the W row.
  SendMessageA(form->ListBox1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, rowHeight + 2));
  // The hint holds the header followed by a '|'.
  EXPECT_EQ(form->ListBox1->Hint, "WWWWWWWWWW|");
  EXPECT_EQ(form->ListBox1->TipText(), "WWWWWWWWWW") << "the whole header shows in a tip";
  SendMessageA(form->ListBox1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(form->ListBox1->Hint, "");
  EXPECT_EQ(form->ListBox1->TipText(), "");
  // Three rows down is past the last row, since only three exist.
  SendMessageA(form->ListBox1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, rowHeight * 3 + 2));
  EXPECT_EQ(form->ListBox1->Hint, "") << "no row under the pointer";
}

TEST_F(ClipBoxTest, ResetAllIsOfferedForBuiltinLibrariesOnly) {
  // Reset All must also be on after choosing library 6, another built-in one.
  RightClickRow(0);
  EXPECT_TRUE(form->ResetAll1->Enabled());
  ChooseLibrary(6);
  RightClickRow(0);
  EXPECT_TRUE(form->ResetAll1->Enabled());
}

}  // namespace

namespace {

struct StoredChoiceCase {
  const char* name;
  const char* stored;
  // stored is the raw CtxtIdx text, and chosen is the index expected after start.
  int chosen;
};

class StoredLibrary : public testing_support::ClipBoxTest,
                      public testing::WithParamInterface<StoredChoiceCase> {
 protected:
  void SetUp() override {
    MakeFolders();
    // Three user clip files, the second missing: two user libraries follow the built-in ones.
    const std::string first = docs->Write("first.ctt", "#DESC.=First\r\n\r\n#Tend");
    const std::string third = docs->Write("third.ctt", "#DESC.=Third\r\n\r\n#T0`=x\r\n`\r\n#Tend");
    SetSetting("CLIPS", "Items", "3");
    SetSetting("CLIPS", "0", first);
    // The missing file gets no chooser entry, so third sits at index 8, and the chooser holds 7
    // built-in plus 2 user libraries.
    SetSetting("CLIPS", "1", docs->Path() + "missing.ctt");
    SetSetting("CLIPS", "2", third);
    SetSetting("SETTINGS", "CtxtIdx", GetParam().stored);
    // The list font settings are checked in the same start.
    SetSetting("LBOX FONT", "fntName", "Courier New");
    SetSetting("LBOX FONT", "fntSize", "11");
    SetSetting("LBOX FONT", "fntBld", "1");
    StartProgram();
  }
};

TEST_P(StoredLibrary, StartUpChoosesTheStoredLibraryOrTheFirst) {
  ASSERT_EQ(form->ComboBox1->Count(), 9);
  EXPECT_EQ(form->ComboBox1->Items(7), "First");
  EXPECT_EQ(form->ComboBox1->Items(8), "Third");
  EXPECT_EQ(form->ComboBox1->ItemIndex(), GetParam().chosen);
  VokList shown;
  shown.LoadFromFile(form->ClipLibraryPath(GetParam().chosen));
  EXPECT_EQ(form->ListBox1->Count(), shown.Count());
  const ui::Font& font = form->ListBox1->GetFont();
  EXPECT_EQ(font.Name, "Courier New");
  EXPECT_EQ(font.Size, 11);
  EXPECT_TRUE(font.Bold);
}

// Indices out of range, -3 or 9 when the last is 8, fall back to 0.
INSTANTIATE_TEST_SUITE_P(Settings, StoredLibrary,
                         testing::Values(StoredChoiceCase{"UserLibrary", "8", 8},
                                         StoredChoiceCase{"Builtin", "4", 4},
                                         StoredChoiceCase{"Negative", "-3", 0},
                                         StoredChoiceCase{"PastTheLast", "9", 0}),
                         CaseName<StoredChoiceCase>);

}  // namespace

namespace {

class EmptyKeys : public testing_support::ClipBoxTest {
 protected:
  void SetUp() override {
    MakeFolders();
    // T0 and T2 have empty headers with bodies, while T1, a, has an empty body.
    AddUserLibrary("#DESC.=Gaps\r\n\r\n#T0`=\r\nfirst`\r\n#T1`=a\r\n`\r\n#T2`=\r\nlast`\r\n#Tend");
    SetSetting("SETTINGS", "CtxtIdx", "7");
    StartProgram();
  }
};

TEST_F(EmptyKeys, EachKeyHasItsRowAndAnEmptyKeyAnEmptyRow) {
  // Empty headers still get rows, keeping row numbers aligned with items, so row 2 inserts its
  // body, last.
  EXPECT_EQ(Rows(form->ListBox1), (std::vector<std::string>{"", "a", ""}));
  TmyR* editor = Document();
  DoubleClickRow(form->ListBox1, 2);
  EXPECT_EQ(editor->Text(), "last");
}

}  // namespace
