// The page outline generator as the user drives it: Ctrl+Q and Ctrl+Shift+Q, its boxes, the
// simulated view's page on disk and what OK puts into the document.
#include <windows.h>

#include <functional>
#include <string>

#include "html/customize.h"
#include "html/outline_text.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/layout_check.h"

namespace {

using testing_support::FileExists;
using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using ui::PromptKind;

// The registry key whose RegisteredOwner value ScratchOwner swaps out for the length of a test; it
// is opened under HKEY_LOCAL_MACHINE.
constexpr char kOwnerKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
// The owner name every Outline test writes. DefaultSettings makes it the author, so the dialog's
// author box and the author meta line in the outline are expected to show exactly this text, long
// as it is.
constexpr char kOwner[] = "Scratch Owner, a name longer than fifty-two bytes of the old buffer";

// The registered owner for one test; the old value comes back afterwards.
class ScratchOwner {
 public:
  // Opens the key, creating it if absent, reads the current owner, and only then writes the new
  // one, so old_ holds the value from before the test.
  explicit ScratchOwner(const std::string& owner) {
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, kOwnerKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                    &key_, nullptr);
    // Zero-filled, so old_ comes out empty when the query fails.
    char old[1024] = {};
    DWORD size = sizeof(old);
    // had_ is true only when the query succeeds; a missing value leaves it false, and the
    // destructor then deletes the value instead of writing old_ back.
    had_ = RegQueryValueExA(key_, "RegisteredOwner", nullptr, nullptr,
                            reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
    old_ = old;
    Set(owner);
  }
  // Puts the registry back as the constructor found it: restores the old value if there was one,
  // otherwise removes the one this object wrote.
  ~ScratchOwner() {
    if (had_)
      Set(old_);
    else
      RegDeleteValueA(key_, "RegisteredOwner");
    RegCloseKey(key_);
  }

 private:
  // Writes a REG_SZ; the size is one more than the string's length so the terminating null is
  // stored with it.
  void Set(const std::string& value) {
    RegSetValueExA(key_, "RegisteredOwner", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
  }
  // Opened in the constructor and closed only in the destructor; both Set calls use it.
  HKEY key_ = nullptr;
  bool had_ = false;
  std::string old_;
};

// The settings the dialog is expected to start from: a white page, black text, and the link
// colours the Reset test checks again. Tests build expected pages from them with outline::Build.
outline::Settings DefaultSettings() {
  outline::Settings s;
  s.title = "Untitled";
  s.contentType = "text/html; charset=ISO-8859-1";
  s.author = kOwner;
  s.background = "FFFFFF";
  s.text = "000000";
  s.link = "0000FF";
  s.activeLink = "FF0000";
  s.visitedLink = "800080";
  return s;
}

// The outline that Create followed by OK should insert into an empty document; the tests measure
// carets and splits against its length and its "\r\n</BODY>".
const std::string kDefaultOutline = outline::Build(DefaultSettings(), "");

// Pumping after BM_CLICK lets the click's handlers and whatever they post finish before the test
// checks the result.
void Click(ui::Control* button) {
  SendMessageA(button->Handle(), BM_CLICK, 0, 0);
  Pump();
}

// The fixture for the Ctrl+Q dialog; owner_ is a member, so each test runs with kOwner registered
// and the old owner returns when the fixture is destroyed.
class Outline : public testing_support::EditingTest {
 protected:
  // Built from program->Path(), so the page lies in the program's folder; several tests expect it
  // to be gone once the dialog has closed.
  std::string PreviewPage() const { return program->Path() + "tp~_~$0.htm"; }

  // The dialog as the program shows it; the script works on it while it is open, and the command
  // gets the result it closed with (Cancel while the script leaves it open).
  void ExpectDialog(std::function<void(TfrmCustomize*)> script,
                    std::function<void(TfrmCustomize*)> beforeShow = nullptr) {
    // The handler runs later, when the command shows the dialog, so script and beforeShow are
    // captured by value.
    prompts->Expect(PromptKind::Form, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<TfrmCustomize*>(request.dialog);
      EXPECT_EQ(dialog, frmCustomize);
      // Runs before Show, so anything it changes is already in place when the dialog first
      // appears.
      if (beforeShow) beforeShow(dialog);
      // Shown modelessly and pumped instead of run through a modal loop, so the script can drive
      // the dialog from the test's own thread of control.
      dialog->Show();
      Pump();
      // The script is skipped when showing the dialog already set a ModalResult, so a dialog that
      // closed itself is not clicked on.
      if (dialog->ModalResult == ui::mrNone) script(dialog);
      Pump();
      // A dialog the script left open counts as cancelled: mrNone becomes mrCancel, while OK's
      // result is passed through.
      const int result = dialog->ModalResult == ui::mrNone ? ui::mrCancel : dialog->ModalResult;
      dialog->Hide();
      return result;
    });
  }
  // Create, then OK.
  void ExpectCreateThenOk() {
    ExpectDialog([](TfrmCustomize* d) {
      Click(d->btnBuild);
      Click(d->btnOK);
    });
  }
  // Tests that compare inserted text set this first, because with auto-indent on every line of the
  // outline gets the caret's indent.
  void SetAutoIndent(bool on) { form->mnuAutoindent->SetChecked(on); }

  ScratchOwner owner_{kOwner};
};

// Every control whole inside the dialog and apart from the others: as it opens, with the Default
// Colors button shown after a colour changed, and with the built outline in place of the view.
TEST_F(Outline, ShowsEachControlWholeAndApartAsItOpensAndAsItChanges) {
  // An empty document, so Ctrl+Q has a page to work on.
  Document("");
  ExpectDialog([](TfrmCustomize* d) {
    using testing_support::LayoutFaults;
    using testing_support::Lines;
    EXPECT_EQ(Lines(LayoutFaults(d)), "") << "as it opens";
    // Any background other than FFFFFF makes Default Colors appear, which brings a new control
    // into the layout to check.
    d->edtBclr->SetText("FFFFFE");
    Pump();
    EXPECT_TRUE(d->btnDefault->Visible());
    EXPECT_EQ(Lines(LayoutFaults(d)), "") << "with Default Colors";
    // Create replaces the simulated view with the outline editor, so the layout is checked a third
    // time with it in place.
    Click(d->btnBuild);
    ASSERT_NE(d->OutlineEditor, nullptr);
    EXPECT_EQ(Lines(LayoutFaults(d)), "") << "with the outline";
  });
  PressKey('Q', kCtrl);
}

TEST_F(Outline, CreateThenOkPutsTheDefaultOutlineInWithTheCaretOnTheBodyLine) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  std::string seen;
  ExpectDialog([&](TfrmCustomize* d) {
    EXPECT_EQ(d->Caption(), "New Page Outline");
    // The expected client area is 523 by 418 pixels; the centring test below uses the same
    // numbers.
    EXPECT_EQ(d->ClientRect().right, 523);
    EXPECT_EQ(d->ClientRect().bottom, 418);
    // Twenty-nine content types, so the last one is at index 28.
    EXPECT_EQ(d->cbCtype->Count(), 29);
    EXPECT_EQ(d->cbCtype->Items(28), "text/html; charset=windows-1253");
    EXPECT_EQ(d->edtAuthor->Text(), kOwner);
    EXPECT_FALSE(d->btnDefault->Visible()) << "hidden while the five colours are the defaults";
    EXPECT_FALSE(d->btnOK->Enabled());
    EXPECT_FALSE(d->btnCopy2->Enabled());
    EXPECT_FALSE(d->edtKey->Enabled());
    EXPECT_EQ(d->spBclr->Hint, "Background Color|Choose background color for the page");
    Click(d->btnBuild);
    ASSERT_NE(d->OutlineEditor, nullptr);
    seen = d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength());
    // The caret lands 20 characters before the end: the check on the document below shows it sits
    // between "\r\n" and "\r\n</BODY>", on the empty line inside the body.
    EXPECT_EQ(d->OutlineEditor->SelStart(), static_cast<int>(kDefaultOutline.size()) - 20);
    EXPECT_FALSE(d->OutlineEditor->Modified());
    EXPECT_TRUE(d->btnOK->Enabled());
    // After Create the focus moves to OK, so Enter would accept the outline at once.
    EXPECT_EQ(GetFocus(), d->btnOK->Handle());
    Click(d->btnOK);
  });
  PressKey('Q', kCtrl);
  EXPECT_EQ(seen, kDefaultOutline);
  EXPECT_EQ(Text(editor), kDefaultOutline);
  // The built outline carries a generator meta line naming the program.
  EXPECT_NE(Text(editor).find("<META name=\"Generator\" CONTENT=\"Quillory\">"), std::string::npos);
  EXPECT_EQ(editor->SelStart(), static_cast<int>(kDefaultOutline.size()) - 20);
  EXPECT_EQ(editor->GetRange(editor->SelStart() - 2, editor->SelStart() + 9), "\r\n\r\n</BODY>");
  EXPECT_EQ(GetFocus(), editor->Handle());
  // Checked after Ctrl+Q returns, when the dialog has closed and its preview page should have been
  // removed.
  EXPECT_FALSE(FileExists(PreviewPage())) << "the preview page goes with the dialog";
  // The dialog object is released on close, so the global goes back to null.
  EXPECT_EQ(frmCustomize, nullptr);
}

// With text selected, the selection becomes the body: "hello" is replaced by the outline with
// "hello" just before its first "\r\n</BODY>".
TEST_F(Outline, OkWrapsTheSelectionAsTheBody) {
  SetAutoIndent(false);
  TmyR* editor = Document("hello");
  editor->Select(0, 5);
  ExpectCreateThenOk();
  Choose(form->mnuCustomized);
  const size_t split = kDefaultOutline.find("\r\n</BODY>");
  EXPECT_EQ(Text(editor),
            kDefaultOutline.substr(0, split) + "hello" + kDefaultOutline.substr(split));
}

// The caret stands after a tab, so the inserted outline gets a tab after each of its line breaks,
// and the tab already before the caret indents its first line; "A\r\nB" would become "\tA\r\n\tB".
TEST_F(Outline, AutoIndentIndentsBothPartsAfterATab) {
  SetAutoIndent(true);
  TmyR* editor = Document("\t");
  editor->Select(1, 1);
  form->UpdateCaretPosition();
  ExpectCreateThenOk();
  Choose(form->mnuCustomized);
  std::string indented;
  for (char c : kDefaultOutline) {
    indented += c;
    if (c == '\n') indented += '\t';
  }
  EXPECT_EQ(Text(editor), "\t" + indented);
}

// One way the user may leave the outline editor before OK.
struct EditedCase {
  const char* name;
  const char* text;  // the outline editor's text as the user left it
  int caret;
  // Where OK leaves the document's caret, which is not always the caret set in the editor.
  int inserted_caret;  // where the document's caret ends
};

class OutlineEdited : public Outline, public testing::WithParamInterface<EditedCase> {};

// Whatever the user typed goes into the document whole; only where the caret ends depends on the
// text.
TEST_P(OutlineEdited, OkSplitsTheEditedTextWithoutLosingAnyOfIt) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  const EditedCase c = GetParam();
  ExpectDialog([&](TfrmCustomize* d) {
    Click(d->btnBuild);
    d->OutlineEditor->Select(0, d->OutlineEditor->TextLength());
    d->OutlineEditor->SetSelText(c.text);
    d->OutlineEditor->Select(c.caret, c.caret);
    Click(d->btnOK);
  });
  Choose(form->mnuCustomized);
  EXPECT_EQ(Text(editor), c.text);
  EXPECT_EQ(editor->SelStart(), c.inserted_caret);
}

// With no "</BODY>" the caret stays where the user put it (3); with one, it goes just before it,
// at 0 even though the user's caret was 4, and at 1 in "x</BODY>" although no line break comes
// before the tag.
const EditedCase kEditedCases[] = {
    {"body_end_deleted_splits_at_the_caret", "<BODY>\r\nabc\r\n", 3, 3},
    {"text_beginning_with_the_body_end", "</BODY>\r\nabc", 4, 0},
    {"body_end_without_a_line_break", "x</BODY>", 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Cases, OutlineEdited, testing::ValuesIn(kEditedCases),
                         CaseName<EditedCase>);

// OK clicked before Create leaves the document's text as it was.
TEST_F(Outline, OkWithoutCreateInsertsNothing) {
  TmyR* editor = Document("keep");
  ExpectDialog([](TfrmCustomize* d) { Click(d->btnOK); });
  Choose(form->mnuCustomized);
  EXPECT_EQ(Text(editor), "keep");
}

// A key pressed at a caret in the background box, with the text and caret position expected
// afterwards.
struct KeyCase {
  const char* name;
  int caret;
  WORD key;
  unsigned modifiers;
  const char* text;
  int caret_after;
};

class ColorKeys : public Outline, public testing::WithParamInterface<KeyCase> {};

// The colour box types over its characters and takes only hex digits.
TEST_P(ColorKeys, OverwriteWithHexDigitsOnly) {
  Document("");
  const KeyCase c = GetParam();
  ExpectDialog([&](TfrmCustomize* d) {
    d->edtBclr->SetFocus();
    // Places the caret in the box at c.caret before the key is sent.
    d->edtBclr->SetSel(c.caret, 0);
    // Num Lock on: the keypad types digits.
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_NUMLOCK] = 1;
    SetKeyboardState(state);
    PressKey(c.key, c.modifiers);
    Pump();
    EXPECT_EQ(d->edtBclr->Text(), c.text);
    EXPECT_EQ(d->edtBclr->SelStart(), c.caret_after);
    // Default Colors is shown exactly when the background differs from FFFFFF.
    EXPECT_EQ(d->btnDefault->Visible(), std::string(c.text) != "FFFFFF");
  });
  Choose(form->mnuCustomized);
}

// Each typed digit replaces the character after the caret and moves on by one: '0' at 0 gives
// "0FFFFF" and caret 1. At 6 a digit types nothing and the caret returns to 0; Backspace, Delete
// and Shift+3 change nothing, and of the two keypad keys only 1 types.
const KeyCase kKeyCases[] = {
    {"zero_at_the_start", 0, '0', 0, "0FFFFF", 1},
    {"after_the_sixth_only_goes_back", 6, '1', 0, "FFFFFF", 0},
    {"backspace_does_nothing", 3, VK_BACK, 0, "FFFFFF", 3},
    {"delete_does_nothing", 2, VK_DELETE, 0, "FFFFFF", 2},
    {"shift_3_types_no_hash", 0, '3', kShift, "FFFFFF", 0},
    {"keypad_1_types", 0, VK_NUMPAD1, 0, "1FFFFF", 1},
    {"keypad_7_does_not", 0, VK_NUMPAD7, 0, "FFFFFF", 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ColorKeys, testing::ValuesIn(kKeyCases), CaseName<KeyCase>);

// Pasting into the text colour box: text that is hex but short is padded with zeros on the right,
// other text becomes 000000.
TEST_F(Outline, PastedColorsArePaddedOrFallBackToBlack) {
  Document("");
  ExpectDialog([](TfrmCustomize* d) {
    // "12" gives "120000"; "ZZ" gives "000000".
    for (const auto& [pasted, kept] : {std::pair{"12", "120000"}, std::pair{"ZZ", "000000"}}) {
      testing_support::SetClipboardText(pasted);
      d->edtText->SelectAll();
      SendMessageA(d->edtText->Handle(), WM_PASTE, 0, 0);
      Pump();
      EXPECT_EQ(d->edtText->Text(), kept);
    }
    // The text colour square and its label follow the box that was pasted into.
    EXPECT_EQ(d->spText->BrushColor(), 0x000000);
    EXPECT_EQ(d->lblText->GetFont().Color, 0x000000);
    d->edtBclr->SetText("00FF00");
    EXPECT_EQ(d->spBclr->BrushColor(), 0x00FF00) << "the background square follows its box";
    // Default Colors puts all five colours back and then hides itself, since nothing differs from
    // the defaults any more.
    Click(d->btnDefault);
    EXPECT_EQ(d->edtText->Text(), "000000");
    EXPECT_FALSE(d->btnDefault->Visible());
  });
  Choose(form->mnuCustomized);
}

// Preview writes the page and points the view at its file path, while Create and a second Preview
// swap the view and the outline editor.
TEST_F(Outline, PreviewWritesThePageAndTheViewNavigatesToItsPlainPath) {
  Document("");
  ExpectDialog([&](TfrmCustomize* d) {
    // A title with per-cent signs must reach the page as typed, not be read as a format.
    d->edtTitle->SetText("100% %s");
    Click(d->btnPreview);
    outline::Settings s = DefaultSettings();
    s.title = "100% %s";
    // The preview page is the outline with a sample table made from the text, link, active and
    // visited colours as its body.
    EXPECT_EQ(ReadFile(PreviewPage()),
              outline::Build(s, outline::SampleTable("000000", "0000FF", "FF0000", "800080")));
    ASSERT_NE(d->wb1, nullptr);
    EXPECT_EQ(d->wb1->NavigatedPath(), PreviewPage());
    EXPECT_EQ(d->wb1->LocationURL(), "file://" + PreviewPage());
    EXPECT_TRUE(d->wb1->Visible());
    // Create hides the view and shows the outline editor in its place.
    Click(d->btnBuild);
    EXPECT_FALSE(d->wb1->Visible());
    EXPECT_TRUE(IsWindowVisible(d->OutlineEditor->Handle()));
    // A second Preview destroys the outline editor and shows the view again, so OK is disabled
    // until Create is pressed again.
    Click(d->btnPreview);
    EXPECT_EQ(d->OutlineEditor, nullptr) << "Preview puts the view back";
    EXPECT_TRUE(d->wb1->Visible());
    EXPECT_FALSE(d->btnOK->Enabled());
  });
  Choose(form->mnuCustomized);
  EXPECT_FALSE(FileExists(PreviewPage()));
}

// When the preview page cannot be written, the dialog reports it and the view is left with nothing
// to show.
TEST_F(Outline, APreviewPageThatCannotBeWrittenIsReportedAndNotShown) {
  Document("");
  // The page is created and held open so the dialog's own write to it fails.
  testing_support::LockedFile lock(PreviewPage(), CREATE_ALWAYS);
  ASSERT_TRUE(lock.Locked());
  ExpectDialog([](TfrmCustomize* d) {
    ASSERT_NE(d->wb1, nullptr);
    EXPECT_EQ(d->wb1->NavigatedPath(), "") << "nothing to show";
  });
  // Reset's preview, then the one after it.
  prompts->ExpectMessage("Failed in creating a tmporary file.", "Quillory", IDOK);
  prompts->ExpectMessage("Failed in creating a tmporary file.", "Quillory", IDOK);
  Choose(form->mnuCustomized);
}

// A read-only preview page already in the program's folder makes both previews fail; the file
// keeps its contents and its read-only mark.
TEST_F(Outline, AReadOnlyPreviewPageIsReportedAndLeftAsItWas) {
  Document("");
  const std::string kept = program->Write("tp~_~$0.htm", "<p>kept</p>");
  testing_support::ReadOnlyFile mark(kept);
  ExpectDialog([](TfrmCustomize* d) {
    ASSERT_NE(d->wb1, nullptr);
    EXPECT_EQ(d->wb1->NavigatedPath(), "") << "nothing to show";
  });
  prompts->ExpectMessage("Failed in creating a tmporary file.", "Quillory", IDOK);
  prompts->ExpectMessage("Failed in creating a tmporary file.", "Quillory", IDOK);
  Choose(form->mnuCustomized);
  EXPECT_EQ(ReadFile(kept), "<p>kept</p>");
  EXPECT_TRUE(mark.Marked());
}

// Without the browser library in the system folder the dialog reports the missing file and closes
// itself, leaving the document and the program folder untouched.
TEST_F(Outline, WithoutTheBrowserLibraryTheWizardQuitsAndLeavesNothing) {
  TmyR* editor = Document("keep");
  testing_support::TempFolder system;
  // The temporary folder's path ends in a separator, so this is the full name the message should
  // show.
  const std::string library = system.Path() + "Shdocvw.dll";
  INT_PTR result = -1;
  bool madeBrowser = true;
  prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* d = static_cast<TfrmCustomize*>(request.dialog);
    // The dialog is given the temporary folder without its trailing separator; the expected
    // message shows it adds one before the library name.
    d->SystemFolder = [&] { return system.Path().substr(0, system.Path().size() - 1); };
    // A real modal loop is needed here, because the dialog ends itself while it is being shown.
    result = d->ShowModalForReal();
    madeBrowser = d->wb1 != nullptr;
    return result;
  });
  prompts->ExpectMessage("Cannot find \"" + library + "\"\nThe wizard quits.", "Quillory", IDOK);
  Choose(form->mnuCustomized);
  EXPECT_EQ(result, ui::mrCancel) << "the dialog closes as soon as it is shown";
  EXPECT_FALSE(madeBrowser);
  EXPECT_EQ(Text(editor), "keep");
  EXPECT_FALSE(FileExists(PreviewPage()));
}

// The document is saved as site\page.htm, so image picks are stored relative to its folder with
// forward slashes, while the preview uses the full backslash path.
TEST_F(Outline, ImagePicksAreStoredRelativeToTheDocumentAndTheViewFindsThem) {
  const std::string site = docs->Path() + "site\\";
  CreateDirectoryA(site.c_str(), nullptr);
  CreateDirectoryA((site + "img").c_str(), nullptr);
  CreateDirectoryA((docs->Path() + "pics").c_str(), nullptr);
  const std::string page = docs->Write("site\\page.htm", "");
  form->OpenFile(page, true);
  Pump();
  struct Pick {
    std::string file, stored, view;
  };
  // Same folder gives "bg.gif", a subfolder "img/bg.gif", and a sibling of site "../pics/bg.gif";
  // the view column is the full file path.
  const Pick picks[] = {
      {site + "bg.gif", "bg.gif", site + "bg.gif"},
      {site + "img\\bg.gif", "img/bg.gif", site + "img\\bg.gif"},
      {docs->Path() + "pics\\bg.gif", "../pics/bg.gif", docs->Path() + "pics\\bg.gif"},
  };
  // Every pick passes this object, so it holds the file dialog's settings after the last pick.
  ui::FileDialog seen(false);
  ExpectDialog([&](TfrmCustomize* d) {
    Click(d->chkBkimg);
    EXPECT_TRUE(d->edtImg->Enabled());
    EXPECT_TRUE(d->Button1->Enabled());
    for (const Pick& pick : picks) {
      prompts->ExpectFileDialog(PromptKind::OpenFile, {pick.file}, &seen);
      Click(d->Button1);
      EXPECT_EQ(d->edtImg->Text(), pick.stored);
      EXPECT_NE(ReadFile(PreviewPage()).find("<BODY background=\"" + pick.view + "\" "),
                std::string::npos)
          << pick.view;
    }
    // The file dialog starts in the document's folder.
    EXPECT_EQ(seen.InitialDir, site);
    EXPECT_EQ(seen.Options, ui::ofHideReadOnly | ui::ofFileMustExist | ui::ofEnableSizing)
        << "one image, which must exist";
    EXPECT_EQ(seen.Filter,
              "Images ( *.gif,*.jpg,*.jpeg,*.png,*.bmp )|*.gif; *.jpg; *.jpeg; *.png; *.bmp|BMP "
              "Only ( *.bmp )|*.bmp|JPEG Only ( *.jpg; *.jpeg )|*.jpg;*.jpeg|GIF Only ( *.gif "
              ")|*.gif|PNG Only ( *.png )|*.png|All Files (*.*)|*.*");
    Click(d->btnBuild);
    // The built outline uses the stored form of the last pick, the one with "../".
    EXPECT_NE(d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength())
                  .find("<BODY background=\"../pics/bg.gif\" "),
              std::string::npos);
  });
  Choose(form->mnuCustomized);
}

// An untitled document has no folder to be relative to, so the box holds the image's full path
// with forward slashes.
TEST_F(Outline, AnUntitledDocumentStoresTheImagesFullPath) {
  form->mnuNewClick(form->mnuNew);
  Pump();
  const std::string image = docs->Write("bg.gif", "GIF");
  std::string stored = image;
  // Turns the full path into the form expected in the box, with backslashes changed to forward
  // slashes.
  for (char& c : stored)
    if (c == '\\') c = '/';
  ExpectDialog([&](TfrmCustomize* d) {
    Click(d->chkBkimg);
    prompts->ExpectFileDialog(PromptKind::OpenFile, {image});
    Click(d->Button1);
    EXPECT_EQ(d->edtImg->Text(), stored);
    EXPECT_NE(ReadFile(PreviewPage()).find("<BODY background=\"" + image + "\" "),
              std::string::npos);
  });
  Choose(form->mnuCustomized);
}

// Copy puts the whole text of the outline editor, edits included, on the clipboard, replacing
// "old".
TEST_F(Outline, CopyPutsTheEditedOutlineOnTheClipboard) {
  Document("");
  testing_support::SetClipboardText("old");
  std::string text;
  ExpectDialog([&](TfrmCustomize* d) {
    Click(d->btnBuild);
    d->OutlineEditor->SetSelText("edited");
    text = d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength());
    // After Copy the focus is back in the outline editor with nothing selected.
    Click(d->btnCopy2);
    EXPECT_EQ(GetFocus(), d->OutlineEditor->Handle());
    EXPECT_EQ(d->OutlineEditor->SelLength(), 0);
  });
  Choose(form->mnuCustomized);
  EXPECT_NE(text.find("edited"), std::string::npos);
  EXPECT_EQ(ClipboardText(), text);
}

// The dialog the timer closes; a global, because the timer callback receives no pointer of its
// own.
TfrmCustomize* closing = nullptr;
// One-shot: the timer is killed on its first tick, then Cancel is set, which ends the dialog's
// modal loop.
void CALLBACK CloseDialog(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  closing->ModalResult = ui::mrCancel;
}

// Enter in the outline editor types a line break there instead of pressing Create.
TEST_F(Outline, EnterInTheOutlineEditorIsALineBreakNotCreate) {
  Document("");
  std::string before, after;
  prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* d = static_cast<TfrmCustomize*>(request.dialog);
    d->Show();
    Pump();
    Click(d->btnBuild);
    d->OutlineEditor->SetFocus();
    d->OutlineEditor->SetSelText("typed");
    before = d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength());
    // Posted rather than sent, so the key is handled inside the real modal loop started below.
    PostMessageA(d->OutlineEditor->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    closing = d;
    // With no window, SetTimer ignores the id 0 and returns a new one, which CloseDialog receives
    // and kills.
    SetTimer(nullptr, 0, 300, CloseDialog);
    // Blocks until CloseDialog sets Cancel, about 300 ms later, after the posted Enter has been
    // handled.
    const INT_PTR result = d->ShowModalForReal();
    after = d->OutlineEditor ? d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength())
                             : std::string("(no editor)");
    return result;
  });
  Choose(form->mnuCustomized);
  const size_t typed = before.find("typed");
  ASSERT_NE(typed, std::string::npos);
  // The line break is expected right after "typed", whose 5 characters end at the caret.
  EXPECT_EQ(after, before.substr(0, typed + 5) + "\r\n" + before.substr(typed + 5));
}

// Enter in a one-line text box acts as Create: afterwards the outline editor exists and OK is
// enabled.
TEST_F(Outline, EnterInATextBoxPressesCreate) {
  Document("");
  bool built = false;
  prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* d = static_cast<TfrmCustomize*>(request.dialog);
    d->Show();
    Pump();
    d->edtTitle->SetFocus();
    PostMessageA(d->edtTitle->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    closing = d;
    SetTimer(nullptr, 0, 300, CloseDialog);
    const INT_PTR result = d->ShowModalForReal();
    built = d->OutlineEditor != nullptr && d->btnOK->Enabled();
    return result;
  });
  Choose(form->mnuCustomized);
  EXPECT_TRUE(built);
}

// Pressing the help button asks for help with the program's help file and context 103.
TEST_F(Outline, HelpShowsTopic103OfTheProgramsHelpFile) {
  Document("");
  std::string file;
  UINT context = 0;
  ExpectDialog([&](TfrmCustomize* d) {
    prompts->Expect(PromptKind::Help, [&](ui::PromptRequest& request) -> INT_PTR {
      file = request.text;
      context = request.flags;
      return 1;
    });
    // The button is pressed and released at (5, 5) inside it, as a mouse click would.
    SendMessageA(d->SpeedButton1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(d->SpeedButton1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  });
  Choose(form->mnuCustomized);
  // The help file is looked for in the program's folder, not the current directory.
  EXPECT_EQ(file, program->Path() + "Quillory.hlp");
  EXPECT_EQ(context, 103u);
}

// Each control's hint holds a short and a long text around the '|'; the buttons have an empty long
// part.
TEST_F(Outline, HintsAreSetWhenTheDialogShows) {
  Document("");
  ExpectDialog([](TfrmCustomize* d) {
    // Every control that should have a hint, with its expected hint text.
    const std::pair<ui::Control*, const char*> hints[] = {
        {d->spBclr, "Background Color|Choose background color for the page"},
        {d->spText, "Text Color|Choose text color for the page"},
        {d->spLink, "Link Color|Choose link color for the page"},
        {d->spVisited, "Visited Link Color|Choose link color for the page"},
        {d->spActive, "Active Link Color|Choose active link color on the page"},
        {d->chkBkimg, "Background Image|Choose a background image for the page"},
        {d->btnDefault, "Set the color values to those default|"},
        {d->btnReset, "Initialize all the page settings|"},
        {d->btnPreview, "Get a simulated view as in the browser|"},
        {d->btnBuild, "Create the web page outline|"},
        {d->btnCopy2, "Copy the created outline to the clipboard|"},
        {d->btnOK, "Close the generator and apply the generated outline|"},
        {d->btnCancel, "Cancel the outline creation and close the generator|"},
    };
    for (const auto& [control, hint] : hints) {
      EXPECT_EQ(control->Hint, hint);
      EXPECT_NE(control->HintTip(), nullptr) << hint;
    }
  });
  Choose(form->mnuCustomized);
}

TEST_F(Outline, ALeftClickOnASquareChoosesItsColorInTheFullDialog) {
  Document("");
  ExpectDialog([&](TfrmCustomize* d) {
    // Only the left button opens the dialog: a right click asks nothing.
    SendMessageA(d->spLink->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    // Expected only for the left click below; the right click before it must not reach the colour
    // prompt.
    prompts->Expect(PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::ColorDialog*>(request.dialog);
      EXPECT_TRUE(dialog->FullOpen);
      // The link square starts at its default, 0000FF, so the colour dialog opens with pure blue.
      EXPECT_EQ(dialog->Color, static_cast<ui::Color>(RGB(0, 0, 0xFF))) << "preset with the square's colour";
      dialog->Color = static_cast<ui::Color>(RGB(0x12, 0x34, 0x56));
      return 1;
    });
    SendMessageA(d->spLink->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump();
    // RGB(12, 34, 56) is written red, green, blue as "123456", the box's own order.
    EXPECT_EQ(d->edtLink->Text(), "123456");
    EXPECT_EQ(d->spLink->BrushColor(), static_cast<ui::Color>(RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(d->lblLink->GetFont().Color, static_cast<ui::Color>(RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(GetFocus(), d->edtLink->Handle());
    EXPECT_TRUE(d->btnDefault->Visible());
    // A colour dialog that returns 0 was cancelled, so the box keeps the colour chosen before.
    prompts->Expect(PromptKind::Color, [](ui::PromptRequest&) -> INT_PTR { return 0; });
    SendMessageA(d->spLink->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump();
    EXPECT_EQ(d->edtLink->Text(), "123456") << "a cancelled dialog changes nothing";
  });
  Choose(form->mnuCustomized);
}

// Reset undoes every change made in the dialog, including the check boxes and what they enable,
// and destroys the built outline.
TEST_F(Outline, ResetPutsEveryBoxBackAndEachEditFollowsItsBox) {
  Document("");
  ExpectDialog([&](TfrmCustomize* d) {
    const RECT frame = d->BoundsRect();
    RECT work{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The dialog is centred in the work area using 523 by 418; with a work area 1920 pixels wide
    // its left edge is at 698.
    EXPECT_EQ(frame.left, (work.right - 523) / 2);
    EXPECT_EQ(frame.top, (work.bottom - 418) / 2);
    // Checking the keywords box enables its edit and moves the focus into it.
    Click(d->chkKey);
    EXPECT_TRUE(d->edtKey->Enabled());
    EXPECT_EQ(GetFocus(), d->edtKey->Handle());
    d->edtKey->SetText("a, b");
    // Unchecking the content type disables its combo box.
    Click(d->chkCtype);
    EXPECT_FALSE(d->cbCtype->Enabled());
    d->edtTitle->SetText("Mine");
    d->edtAuthor->SetText("someone else");
    d->edtVisited->SetText("ABCDEF");
    Click(d->btnBuild);
    // The author and keyword meta lines come last in the head, just before "</HEAD>".
    EXPECT_NE(d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength())
                  .find("  <META name=\"Author\" CONTENT=\"someone else\">\r\n"
                        "  <META name=\"KeyWords\" CONTENT=\"a, b\">\r\n</HEAD>"),
              std::string::npos);
    // After Reset every box, colour and check box is back at its start, Default Colors is hidden
    // and the focus is in the title box.
    Click(d->btnReset);
    EXPECT_EQ(d->OutlineEditor, nullptr);
    EXPECT_FALSE(d->edtKey->Enabled());
    EXPECT_EQ(d->edtKey->Text(), "");
    EXPECT_TRUE(d->cbCtype->Enabled());
    EXPECT_EQ(d->edtTitle->Text(), "Untitled");
    EXPECT_EQ(d->edtAuthor->Text(), kOwner);
    EXPECT_EQ(d->edtVisited->Text(), "800080");
    EXPECT_EQ(d->lblVisited->GetFont().Color, 0x800080);
    EXPECT_FALSE(d->btnDefault->Visible());
    EXPECT_EQ(GetFocus(), d->edtTitle->Handle());
    Click(d->btnBuild);
    EXPECT_EQ(d->OutlineEditor->GetRange(0, d->OutlineEditor->TextLength()), kDefaultOutline);
  });
  Choose(form->mnuCustomized);
}

// With every page closed, Ctrl+Q neither opens the dialog nor creates a page.
TEST_F(Outline, CtrlQWithoutADocumentDoesNothing) {
  while (form->pc1->PageCount() > 0) form->mnuCloseClick(form->mnuClose);
  Pump();
  SetFocus(form->Handle());
  // The focus is put on the main window first so the key goes to it.
  PressKey('Q', kCtrl);
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(frmCustomize, nullptr);
}

// Ctrl+Shift+Q opens the dialog as New Web Page in a new page: OK leaves the outline there, marked
// modified; Cancel leaves the new page empty.
TEST_F(Outline, NewWebPageStaysModifiedAfterOkAndEmptyAfterCancel) {
  SetAutoIndent(false);
  Document("");
  // A stale preview page beside the document, which the command deletes before the dialog appears.
  const std::string stale = docs->Write("tp~_~$0.htm", "stale");
  prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* d = static_cast<TfrmCustomize*>(request.dialog);
    EXPECT_EQ(d->Caption(), "New Web Page");
    // Checked in the prompt handler, so it confirms the file is removed before the dialog is
    // shown.
    EXPECT_FALSE(FileExists(stale)) << "the stale preview page beside the document goes first";
    d->Show();
    Pump();
    Click(d->btnBuild);
    Click(d->btnOK);
    d->Hide();
    return d->ModalResult;
  });
  const int pages = form->pc1->PageCount();
  // One new page should be added, holding the outline.
  PressKey('Q', kCtrl | kShift);
  ASSERT_EQ(form->pc1->PageCount(), pages + 1);
  EXPECT_EQ(Text(Active()), kDefaultOutline);
  EXPECT_TRUE(Active()->Modified());
  // An empty script leaves the dialog open, which ExpectDialog turns into Cancel.
  ExpectDialog([](TfrmCustomize*) {});
  // The menu command opens the same New Web Page dialog and also adds a page, which stays empty
  // after Cancel.
  Choose(form->mnuCustomizedp);
  ASSERT_EQ(form->pc1->PageCount(), pages + 2);
  EXPECT_EQ(Text(Active()), "");
  EXPECT_FALSE(FileExists(PreviewPage()));
}

}  // namespace
