// Commands that change a setting of a whole document (word wrap, the text and background colours,
// the editor font) give a long text a fresh editor window that takes the setting before it is
// filled. What the user sees afterwards must be what the control's own change in place shows on
// the same document: the text, every character's and paragraph's format, the selection, the first
// row in view, the rows, the modified flag, and what Ctrl+Z takes back; and a setting that did not
// change touches no document. The fresh window's road is taken here with a small document by
// lowering the length from which the editor takes it.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/format_reader.h"
#include "ui/edit_cost.h"
#include "ui/font_dialog.h"

using testing_support::DefaultCharFormat;
using testing_support::DescribeCharacters;
using testing_support::kCtrl;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadShownFormats;
using testing_support::SameFormats;
using testing_support::ShownFormats;
using testing_support::TypeText;

namespace {

// About 24 KB of lines of many lengths, some far wider than the page, so that word wrap makes
// rows of its own; more than the editor deletes in place, so that a renewal makes a fresh window.
std::string PlainDocument() {
  std::string text;
  for (int line = 0; text.size() < (24u << 10); ++line) {
    text += "line " + std::to_string(line) + " the quick brown fox";
    for (int word = 0; word < line % 7 * 6; ++word) text += " jumps over";
    text += "\r\n";
  }
  return text + "end";
}

// The same size of rich text: bold, italic, coloured and other faces, centred and indented
// paragraphs with tab stops.
std::string RichDocument() {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\f0\\fs20 ";
  for (int line = 0; rtf.size() < (40u << 10); ++line) {
    const std::string n = std::to_string(line);
    switch (line % 4) {
      case 0:
        rtf += "\\pard line" + n + " \\b bold\\b0  and \\i italic\\i0  words" +
               std::string(" to wrap round the page edge").append(line % 3 * 40, '.') + "\\par\r\n";
        break;
      case 1:
        rtf += "\\pard\\qc centred" + n + " \\cf1 red\\cf0  \\f1\\fs24 courier\\f0\\fs20 \\par\r\n";
        break;
      case 2:
        rtf += "\\pard\\li360\\tx1440 indented" + n + "\\tab \\cf2 blue\\cf0 \\par\r\n";
        break;
      default:
        rtf += "\\pard plain" + n + "\\par\r\n";
    }
  }
  return rtf + "\\pard last}";
}

// What the user sees of a document.
struct Seen {
  ShownFormats formats;
  std::string defaults;  // what typing at the end of the text gets, as the control's default
  ui::Color back = 0;
  bool wrap = false;
  CHARRANGE selection{};
  int firstVisible = 0;
  int rows = 0;
  bool modified = false;
  bool canUndo = false;
  std::string caretPanel;  // read where a test moves the caret
};

Seen Look(TmyR* editor) {
  Seen seen;
  CHARRANGE selection{};
  SendMessageA(editor->Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  seen.selection = selection;
  seen.firstVisible = editor->FirstVisibleLine();
  seen.formats = ReadShownFormats(editor->Handle());
  seen.defaults = DescribeCharacters(DefaultCharFormat(editor->Handle()));
  seen.back = editor->BackColor();
  seen.wrap = editor->WordWrap();
  seen.rows = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
  seen.modified = editor->Modified();
  seen.canUndo = SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0) != 0;
  return seen;
}

void ExpectSame(const Seen& renewed, const Seen& inPlace) {
  EXPECT_TRUE(SameFormats(renewed.formats, inPlace.formats));
  EXPECT_EQ(renewed.defaults, inPlace.defaults);
  EXPECT_EQ(renewed.back, inPlace.back);
  EXPECT_EQ(renewed.wrap, inPlace.wrap);
  EXPECT_EQ(renewed.selection.cpMin, inPlace.selection.cpMin);
  EXPECT_EQ(renewed.selection.cpMax, inPlace.selection.cpMax);
  EXPECT_EQ(renewed.firstVisible, inPlace.firstVisible);
  EXPECT_EQ(renewed.rows, inPlace.rows);
  EXPECT_EQ(renewed.modified, inPlace.modified);
  EXPECT_EQ(renewed.canUndo, inPlace.canUndo);
  EXPECT_EQ(renewed.caretPanel, inPlace.caretPanel);
}

class WholeSettings : public testing_support::EditingTest {
 public:
  // Options > Configuration, the Colors page: its own colours, red text on aqua, and OK.
  void ConfigureColours() {
    Configure([](TfrmConf& dialog) {
      ChoosePage(dialog, 3);
      if (dialog.chkDefaultCol->Checked()) Click(dialog.chkDefaultCol);
      ClickCell(dialog, 1, 2, WM_LBUTTONDOWN);
      ClickCell(dialog, 2, 3, WM_RBUTTONDOWN);
      Click(dialog.btnOk);
    });
  }
  // Options > Configuration and OK at once.
  void ConfigureNothing() {
    Configure([](TfrmConf& dialog) { Click(dialog.btnOk); });
  }
  // Options > Set Font with this font chosen in the font dialog.
  void SetFont(const std::string& face, int size) {
    prompts->Expect(ui::PromptKind::Font, [face, size](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::FontDialog*>(request.dialog);
      dialog->Font.Name = face;
      dialog->Font.Size = size;
      return 1;
    });
    Choose(form->mnuSetFont);
    prompts->VerifyAllShown();
  }
  // Options > Reverse Colors: the text takes the background's colour and the other way round.
  void ReverseColours() { Choose(form->mnuReverse); }
  void WordWrap() { Choose(form->mnuWordWrap); }
  // The main window resized as by its border: the document's window takes a new size.
  void ResizeMainWindow(int narrower, int lower) {
    RECT r{};
    GetWindowRect(form->Handle(), &r);
    SetWindowPos(form->Handle(), nullptr, 0, 0, r.right - r.left - narrower,
                 r.bottom - r.top - lower, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }
  // View > HTML Bar > Visible, and View > Clip Box > Clips: a bar above the document and a pane
  // beside it.
  void ShowHtmlBar() { Choose(form->mnuVHtmlBar); }
  void ShowClipBox() { Choose(form->mnuClips); }
  void UseDefaultFont() { Choose(form->mnuUseDefault); }
  // The program's settings that a command starts from, as they stand before a document opens.
  void NewDocumentsWrapped(bool wrap) { form->OptionFlags.WrapNewDocuments = wrap; }
  void EditorFont(const std::string& face, int size) {
    ui::Font font = form->lll->GetFont();
    font.Name = face;
    font.Size = size;
    form->lll->SetFont(font);
  }

 protected:
  void SetUp() override {
    EditingTest::SetUp();
    editorFont_ = form->lll->GetFont();
    pageFont_ = form->pc1->GetFont();
    GetWindowRect(form->Handle(), &formBounds_);
  }
  void TearDown() override {
    edit_cost::SetSettingRenewalFrom(0);
    EditingTest::TearDown();
  }
  // The colours and the font back as the program started, with no document open.
  void SchemeBack() {
    form->lll->SetFont(editorFont_);
    form->pc1->SetFont(pageFont_);
    form->mnuReverse->SetChecked(false);
    if (form->mnuVHtmlBar->Checked()) Choose(form->mnuVHtmlBar);
    if (form->mnuClips->Checked()) Choose(form->mnuClips);
    SetWindowPos(form->Handle(), nullptr, 0, 0, formBounds_.right - formBounds_.left,
                 formBounds_.bottom - formBounds_.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }
  // Either road on its own: the fresh window's from any length, or the control's own for a text
  // this short.
  static void FreshWindowsFromAnyLength(bool fresh) {
    edit_cost::SetSettingRenewalFrom(fresh ? 1 : 0);
  }
  TmyR* OpenDocument(bool rich, const std::string& name) {
    TmyR* editor = rich ? OpenNew(name + ".rtf", RichDocument()) : OpenNew(name + ".txt", PlainDocument());
    editor->SetFocus();
    Pump();
    return editor;
  }
  // A selection in the middle of the text, and the view scrolled elsewhere by the scroll bar.
  static void SelectAndScroll(TmyR* editor) {
    const int middle = editor->TextLength() / 2;
    editor->Select(middle, middle + 7);
    editor->ScrollToLine(0);
    for (int i = 0; i < 40; ++i) SendMessageA(editor->Handle(), WM_VSCROLL, SB_LINEDOWN, 0);
    Pump();
  }
  void CloseDocument() {
    Active()->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
    form->pc1Change(form->pc1);
    Pump();
  }

  static void Click(ui::Control* control) {
    SendMessageA(control->Handle(), BM_CLICK, 0, 0);
    Pump();
  }
  void Configure(std::function<void(TfrmConf&)> script) {
    prompts->Expect(ui::PromptKind::Form, [script](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
      if (!dialog) {
        ADD_FAILURE() << "another form came: " << request.caption;
        return ui::mrCancel;
      }
      dialog->Show();
      Pump();
      script(*dialog);
      if (dialog->ModalResult == ui::mrNone) SendMessageA(dialog->Handle(), WM_CLOSE, 0, 0);
      dialog->Hide();
      return dialog->ModalResult;
    });
    Choose(form->mnuConfig);
    prompts->VerifyAllShown();
  }
  // A click on the tab of a page of the dialog, as the mouse gives it.
  static void ChoosePage(TfrmConf& dialog, int index) {
    RECT r{};
    HWND tabs = dialog.pcConf->Handle();
    SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
    Pump();
  }
  // A cell of the colour grid clicked: the left button picks the text colour, the right one the
  // background.
  static void ClickCell(TfrmConf& dialog, int col, int row, UINT down) {
    const RECT r = dialog.sgCol->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(dialog.sgCol->Handle(), WM_MOUSEMOVE, 0, at);
    SendMessageA(dialog.sgCol->Handle(), down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
    SendMessageA(dialog.sgCol->Handle(), down + 1, 0, at);
    Pump();
  }

  ui::Font editorFont_;
  ui::Font pageFont_;
  RECT formBounds_{};
};

struct SettingCase {
  const char* name;
  bool rich;
  // Before the document opens: the program's settings the command starts from.
  std::function<void(WholeSettings&)> before;
  std::function<void(WholeSettings&)> command;
};

void PrintTo(const SettingCase& c, std::ostream* out) { *out << c.name; }

const auto kNothingBefore = [](WholeSettings&) {};
const auto kWordWrap = [](WholeSettings& t) { t.WordWrap(); };
const auto kConfigureColours = [](WholeSettings& t) { t.ConfigureColours(); };
const auto kReverseColours = [](WholeSettings& t) { t.ReverseColours(); };
const auto kSetCourier = [](WholeSettings& t) { t.SetFont("Courier New", 12); };
const auto kUseDefault = [](WholeSettings& t) { t.UseDefaultFont(); };

class SettingOfALongText : public WholeSettings, public testing::WithParamInterface<SettingCase> {
 protected:
  // The case's command on a freshly opened document, with a selection and the view elsewhere,
  // by one road; what the user sees after it.
  Seen Run(bool fresh, const std::string& name) {
    const SettingCase& c = GetParam();
    c.before(*this);
    TmyR* editor = OpenDocument(c.rich, name);
    EXPECT_EQ(editor->PlainText, !c.rich);
    SelectAndScroll(editor);
    FreshWindowsFromAnyLength(fresh);
    const HWND before = editor->Handle();
    c.command(*this);
    EXPECT_EQ(editor->Handle() != before, fresh)
        << (fresh ? "the control changed in place" : "the editor made a fresh window");
    FreshWindowsFromAnyLength(false);
    Seen seen = Look(editor);
    // The caret's line and column in the status bar, in rows, once the caret moves.
    PressKey(VK_RIGHT);
    seen.caretPanel = form->StatusBar1->PanelText(2);
    CloseDocument();
    SchemeBack();
    return seen;
  }
};

TEST_P(SettingOfALongText, ShowsWhatTheControlsOwnChangeShows) {
  const Seen inPlace = Run(false, "in_place");
  const Seen renewed = Run(true, "renewed");
  ExpectSame(renewed, inPlace);
}

const SettingCase kSettingCases[] = {
    {"WordWrapOff", false, [](WholeSettings& t) { t.NewDocumentsWrapped(true); }, kWordWrap},
    {"WordWrapOn", false, [](WholeSettings& t) { t.NewDocumentsWrapped(false); }, kWordWrap},
    {"ConfigurationColours", false, kNothingBefore, kConfigureColours},
    {"ReverseColours", false, kNothingBefore, kReverseColours},
    {"SetFont", false, kNothingBefore, kSetCourier},
    {"UseDefaultFont", false, [](WholeSettings& t) { t.EditorFont("Courier New", 12); },
     kUseDefault},
    {"RichWordWrapOff", true, [](WholeSettings& t) { t.NewDocumentsWrapped(true); }, kWordWrap},
    {"RichWordWrapOn", true, [](WholeSettings& t) { t.NewDocumentsWrapped(false); }, kWordWrap},
    {"RichConfigurationColours", true, kNothingBefore, kConfigureColours},
    {"RichReverseColours", true, kNothingBefore, kReverseColours},
    // A new size of the document's window lays the text out again as a setting does.
    {"NarrowerMainWindow", false, kNothingBefore,
     [](WholeSettings& t) { t.ResizeMainWindow(120, 0); }},
    {"LowerMainWindowWithoutWordWrap", false, [](WholeSettings& t) { t.NewDocumentsWrapped(false); },
     [](WholeSettings& t) { t.ResizeMainWindow(0, 60); }},
    {"HtmlBarShown", false, kNothingBefore, [](WholeSettings& t) { t.ShowHtmlBar(); }},
    {"ClipBoxShown", false, kNothingBefore, [](WholeSettings& t) { t.ShowClipBox(); }},
    {"RichNarrowerMainWindow", true, kNothingBefore,
     [](WholeSettings& t) { t.ResizeMainWindow(120, 0); }},
};
INSTANTIATE_TEST_SUITE_P(Commands, SettingOfALongText, testing::ValuesIn(kSettingCases),
                         CaseName<SettingCase>);

// The user's edits before a setting are taken back by Ctrl+Z one by one afterwards, the last one
// first, and the text keeps the new setting; then nothing is left to undo.
class EditsBeforeASetting : public WholeSettings,
                            public testing::WithParamInterface<SettingCase> {};

TEST_P(EditsBeforeASetting, AreTakenBackOneByOneAndTheSettingStays) {
  const SettingCase& c = GetParam();
  c.before(*this);
  TmyR* editor = Document(PlainDocument());
  editor->SetFocus();
  const std::string opened = Text(editor);
  // A word typed on line 10, then a line pasted on line 20: two steps of the control's own.
  editor->Select(editor->LineIndex(10), editor->LineIndex(10));
  TypeText("typed ");
  const std::string typed = Text(editor);
  testing_support::SetClipboardText("pasted line\r\n");
  editor->Select(editor->LineIndex(20), editor->LineIndex(20));
  PressKey('V', kCtrl);
  const std::string pasted = Text(editor);
  ASSERT_NE(pasted, typed);
  SelectAndScroll(editor);
  FreshWindowsFromAnyLength(true);
  const HWND before = editor->Handle();
  c.command(*this);
  EXPECT_NE(editor->Handle(), before) << "the control changed in place";
  const Seen after = Look(editor);
  EXPECT_EQ(after.formats.text, pasted);
  EXPECT_TRUE(after.modified);
  ASSERT_TRUE(after.canUndo);
  ASSERT_EQ(after.formats.characters.size(), 1u) << "a plain text shows one format";
  const std::string format = after.formats.characters.front().format;
  for (const std::string& back : {typed, opened}) {
    PressKey('Z', kCtrl);
    const ShownFormats now = ReadShownFormats(editor->Handle());
    EXPECT_EQ(now.text, back);
    ASSERT_EQ(now.characters.size(), 1u);
    EXPECT_EQ(now.characters.front().format, format) << "Ctrl+Z took the setting back";
  }
  EXPECT_FALSE(SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0));
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), opened);
}

// A large stretch deleted (which the editor takes out in a fresh window, as a step of its own),
// then a word typed: both are taken back after the setting, the word first.
TEST_P(EditsBeforeASetting, ALargeDeletionIsTakenBackAfterTheWordTypedSince) {
  const SettingCase& c = GetParam();
  c.before(*this);
  // The usual document, then thousands of short lines, which the control would take long to
  // delete: what stays is still more than the editor empties in place.
  std::string text = PlainDocument() + "\r\n";
  const int shortLines = static_cast<int>(text.size());
  for (int line = 0; line < 4000; ++line) text += "short " + std::to_string(line) + "\r\n";
  TmyR* editor = Document(text + "end");
  editor->SetFocus();
  const std::string opened = Text(editor);
  editor->Select(shortLines, editor->TextLength() - 100);
  const HWND whole = editor->Handle();
  PressKey(VK_DELETE);
  ASSERT_NE(editor->Handle(), whole) << "the control deleted the stretch itself";
  const std::string deleted = Text(editor);
  TypeText("typed");
  const std::string typed = Text(editor);
  FreshWindowsFromAnyLength(true);
  const HWND before = editor->Handle();
  c.command(*this);
  EXPECT_NE(editor->Handle(), before) << "the control changed in place";
  EXPECT_EQ(Text(editor), typed);
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), deleted);
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), opened);
}

const SettingCase kEditCases[] = {
    {"WordWrap", false, kNothingBefore, kWordWrap},
    {"ConfigurationColours", false, kNothingBefore, kConfigureColours},
    {"ReverseColours", false, kNothingBefore, kReverseColours},
    {"SetFont", false, kNothingBefore, kSetCourier},
    {"NarrowerMainWindow", false, kNothingBefore,
     [](WholeSettings& t) { t.ResizeMainWindow(120, 0); }},
};
INSTANTIATE_TEST_SUITE_P(Commands, EditsBeforeASetting, testing::ValuesIn(kEditCases),
                         CaseName<SettingCase>);

// On a rich text too, the user's edits before a setting are taken back by Ctrl+Z one by one,
// every format coming back as the control's own undo brings it back after its own change.
class RichEditsBeforeASetting : public WholeSettings,
                                public testing::WithParamInterface<SettingCase> {
 protected:
  // Opens the document, types a word, pastes a line, runs the command by one road, then presses
  // Ctrl+Z twice: what the user sees after the command and after each Ctrl+Z.
  std::vector<Seen> Run(bool fresh, const std::string& name) {
    const SettingCase& c = GetParam();
    c.before(*this);
    TmyR* editor = OpenDocument(true, name);
    editor->Select(editor->LineIndex(10), editor->LineIndex(10));
    TypeText("typed ");
    testing_support::SetClipboardText("pasted line\r\n");
    editor->Select(editor->LineIndex(20), editor->LineIndex(20));
    PressKey('V', kCtrl);
    SelectAndScroll(editor);
    FreshWindowsFromAnyLength(fresh);
    const HWND before = editor->Handle();
    c.command(*this);
    EXPECT_EQ(editor->Handle() != before, fresh)
        << (fresh ? "the control changed in place" : "the editor made a fresh window");
    FreshWindowsFromAnyLength(false);
    std::vector<Seen> seen{Look(editor)};
    for (int undo = 0; undo < 2; ++undo) {
      PressKey('Z', kCtrl);
      seen.push_back(Look(editor));
    }
    CloseDocument();
    SchemeBack();
    return seen;
  }
};

TEST_P(RichEditsBeforeASetting, AreTakenBackWithTheirFormatsAsInTheControl) {
  const std::vector<Seen> inPlace = Run(false, "in_place");
  const std::vector<Seen> renewed = Run(true, "renewed");
  ASSERT_EQ(renewed.size(), inPlace.size());
  for (size_t i = 0; i < renewed.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "after the command" : "after Ctrl+Z " + std::to_string(i));
    EXPECT_TRUE(SameFormats(renewed[i].formats, inPlace[i].formats));
    EXPECT_EQ(renewed[i].defaults, inPlace[i].defaults);
    EXPECT_EQ(renewed[i].modified, inPlace[i].modified);
    EXPECT_EQ(renewed[i].canUndo, inPlace[i].canUndo);
    EXPECT_EQ(renewed[i].rows, inPlace[i].rows);
  }
  EXPECT_EQ(renewed[0].selection.cpMin, inPlace[0].selection.cpMin);
  EXPECT_EQ(renewed[0].firstVisible, inPlace[0].firstVisible);
}

const SettingCase kRichEditCases[] = {
    {"WordWrapOff", true, [](WholeSettings& t) { t.NewDocumentsWrapped(true); }, kWordWrap},
    {"ConfigurationColours", true, kNothingBefore, kConfigureColours},
    {"ReverseColours", true, kNothingBefore, kReverseColours},
    {"NarrowerMainWindow", true, kNothingBefore,
     [](WholeSettings& t) { t.ResizeMainWindow(120, 0); }},
};
INSTANTIATE_TEST_SUITE_P(Commands, RichEditsBeforeASetting, testing::ValuesIn(kRichEditCases),
                         CaseName<SettingCase>);

// A command that sets what is set already leaves every document as it was: the same window,
// laid out as it was, and Ctrl+Z still takes back the user's last edit.
struct UnchangedCase {
  const char* name;
  std::function<void(WholeSettings&)> command;
};

void PrintTo(const UnchangedCase& c, std::ostream* out) { *out << c.name; }

class UnchangedSetting : public WholeSettings, public testing::WithParamInterface<UnchangedCase> {};

TEST_P(UnchangedSetting, LeavesEveryDocumentAlone) {
  TmyR* rich = OpenDocument(true, "rich");
  TmyR* plain = OpenDocument(false, "plain");
  const std::string opened = Text(plain);
  plain->Select(plain->LineIndex(3), plain->LineIndex(3));
  TypeText("typed ");
  SelectAndScroll(plain);
  const Seen richBefore = Look(rich);
  const Seen plainBefore = Look(plain);
  const RECT bounds = plain->BoundsRect();
  const HWND windows[] = {rich->Handle(), plain->Handle()};
  // Any setting changed now would give each document a fresh window.
  FreshWindowsFromAnyLength(true);
  GetParam().command(*this);
  EXPECT_EQ(rich->Handle(), windows[0]);
  EXPECT_EQ(plain->Handle(), windows[1]);
  const RECT now = plain->BoundsRect();
  EXPECT_TRUE(EqualRect(&now, &bounds)) << "the documents' windows moved";
  ExpectSame(Look(rich), richBefore);
  ExpectSame(Look(plain), plainBefore);
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(plain), opened) << "Ctrl+Z did not take the typing back";
}

const UnchangedCase kUnchangedCases[] = {
    {"ConfigurationOk", [](WholeSettings& t) { t.ConfigureNothing(); }},
    {"SetFontOfTheEditorFont", [](WholeSettings& t) { t.SetFont("Fixedsys", 10); }},
};
INSTANTIATE_TEST_SUITE_P(Commands, UnchangedSetting, testing::ValuesIn(kUnchangedCases),
                         CaseName<UnchangedCase>);

}  // namespace
