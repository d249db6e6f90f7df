// Find, Find Again, Replace, Replace All, Go to Line, Top and Bottom and the
// search tool buttons, driven through the real find and replace dialogs, the
// keyboard and the menus.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <string>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "tests/gui/layout_check.h"
#include "ui/button.h"
#include "ui/edit.h"

using testing_support::kCtrl;
using testing_support::KeyboardTarget;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::TypeText;
using ui::PromptKind;

namespace {

// Caption of the message box that reports a search text as not found; the Find, Find Again and
// Replace All tests all expect it.
constexpr char kNotFoundCaption[] = "Find - Quillory";

// Builds the exact not-found message for a search text, so NotFound("q") is "Could not find", a
// blank line, "\"q\"", a blank line and " any more.".
std::string NotFound(const std::string& what) {
  return "Could not find\n\n\"" + what + "\"\n\n any more.";
}

// The pointer's display count, which ShowCursor raises and lowers.
int CursorCount() {
  // ShowCursor returns the count after its own change, so one less is the count before the call;
  // the second call puts the count back. For example, from 0 the first call returns 1, this gives
  // 0, and ShowCursor(FALSE) lowers it to 0 again.
  const int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

// Opens a plain document per test and drives the find and replace dialogs by sending them the
// messages that a user's typing and clicks would send.
class Search : public MainWindowTest {
 protected:
  // Clears the modified flag after opening, so later checks on btnSave->Enabled see only what the
  // tested command changed, and focuses the editor so the keys that the tests press act on it.
  TmyR* Document(const std::string& text) {
    TmyR* editor = OpenNew("doc.txt", text);
    editor->SetModified(false);
    form->EditorChange(editor);
    editor->SetFocus();
    return editor;
  }
  // Reads the whole text from position 0 to TextLength; the expected strings write each line break
  // as CR LF.
  std::string Text(TmyR* editor) const { return editor->GetRange(0, editor->TextLength()); }
  // Sends the item's command to the main window as a menu click would, then pumps so that whatever
  // the command starts has run before the test checks it.
  void Choose(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // A null handle, a destroyed window and a hidden one all count as not shown, so a handle kept
  // from a dialog that has since closed can still be tested.
  static bool Shown(HWND dialog) { return dialog && IsWindow(dialog) && IsWindowVisible(dialog); }
  // Reads at most 511 characters from a dialog control into a zeroed buffer.
  static std::string DialogText(HWND dialog, int control) {
    char text[512] = {};
    GetDlgItemTextA(dialog, control, text, sizeof(text));
    return text;
  }
  // What the user does in an open dialog: types the texts, sets the two check
  // boxes and presses a button (IDOK is Find Next, psh1 Replace, psh2 Replace
  // All).
  static void Press(HWND dialog, int button, const std::string& what, bool matchCase = false,
                    bool wholeWord = false, const char* with = nullptr) {
    // An ASSERT here ends only this helper, not the calling test, whose later checks then fail on
    // their own.
    ASSERT_TRUE(Shown(dialog)) << "the dialog is not open";
    SetDlgItemTextA(dialog, edt1, what.c_str());
    if (with) SetDlgItemTextA(dialog, edt2, with);
    // Both check boxes are set on every call, so a case or whole-word choice from an earlier press
    // never carries over.
    CheckDlgButton(dialog, chx2, matchCase ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, chx1, wholeWord ? BST_CHECKED : BST_UNCHECKED);
    // Sends the BN_CLICKED notification with the button's own handle, the same message a real
    // click would send to the dialog.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    Pump();
  }
  // Replace All from the replace dialog that Ctrl+R opens.
  void ReplaceAll(const std::string& what, const std::string& with) {
    // The dialog's handle is read after Ctrl+R, so it is the replace dialog that this key opened.
    PressKey('R', kCtrl);
    Press(form->ReplaceDialog1.Handle(), psh2, what, false, false, with.c_str());
  }
  // The right or left button on a tool button, where the user clicks it.
  void MouseOn(ui::ToolButton* button, UINT message) {
    // TB_GETRECT gives the button's rectangle in toolbar coordinates, and the message goes to the
    // toolbar at its centre: a button spanning 0 to 23 is hit at x 11. A right-button press
    // carries MK_RBUTTON; a mouse move carries no button flags.
    RECT r{};
    SendMessageA(form->ToolBar1->Handle(), TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
    SendMessageA(form->ToolBar1->Handle(), message, message == WM_RBUTTONDOWN ? MK_RBUTTON : 0,
                 MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    Pump();
  }
};

// "two" is selected at 4 to 7, so Find Next starts past it and selects the later "two" at 14.
TEST_F(Search, FindProposesTheSelectionAndFindNextFindsTheOccurrenceAfterIt) {
  TmyR* editor = Document("one two three two");
  editor->Select(4, 7);
  PressKey('F', kCtrl);
  HWND dialog = form->FindDialog1.Handle();
  ASSERT_TRUE(Shown(dialog));
  EXPECT_EQ(DialogText(dialog, edt1), "two");
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, rad2))) << "no direction buttons";
  Press(dialog, IDOK, "two");
  EXPECT_EQ(editor->SelStart(), 14);
  EXPECT_EQ(editor->SelText(), "two");
  EXPECT_FALSE(Shown(dialog)) << "a successful find closes the Find dialog";
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(form->LastFindText, "two");
}

TEST_F(Search, FindOpensWhereTheToolBarEndsBesideTheFileButtons) {
  Document("text");
  PressKey('F', kCtrl);
  RECT dialog{};
  GetWindowRect(form->FindDialog1.Handle(), &dialog);
  int buttons = 0;
  for (ui::ToolButton* b : {form->btnNew, form->btnOpen, form->btnClose, form->btnSave}) {
    RECT r{};
    SendMessageA(form->ToolBar1->Handle(), TB_GETRECT, b->Id(), reinterpret_cast<LPARAM>(&r));
    buttons += r.right - r.left;
  }
  const RECT window = form->BoundsRect();
  // The dialog's left edge is expected 10 pixels past the summed widths of the New, Open, Close
  // and Save buttons, and its top edge 46 pixels below the toolbar's bottom edge.
  EXPECT_EQ(dialog.left, window.left + buttons + 10);
  EXPECT_EQ(dialog.top, window.top + form->ToolBar1->Top() + form->ToolBar1->Height() + 46);
}

TEST_F(Search, FindProposesTheWordAtTheCaretOrTheLastSearchText) {
  TmyR* editor = Document("alpha beta\r\ngamma");
  form->LastFindText = "earlier";
  // In "alpha beta" the caret at 8 lies between "be" and "ta", so the whole word "beta" is
  // proposed, not the stored "earlier".
  editor->Select(8, 8);  // inside "beta"
  PressKey('F', kCtrl);
  EXPECT_EQ(DialogText(form->FindDialog1.Handle(), edt1), "beta");
  // The dialog is closed and the editor focused again before the second Ctrl+F; with the
  // text-at-cursor item unchecked, the last search text is proposed instead of the word.
  form->CloseSearchDialogs();
  Pump();
  editor->SetFocus();
  form->mnuTextatcursor->SetChecked(false);
  PressKey('F', kCtrl);
  EXPECT_EQ(DialogText(form->FindDialog1.Handle(), edt1), "earlier");
}

TEST_F(Search, AProposalLongerThanTheDialogBufferIsCut) {
  TmyR* editor = Document(std::string(300, 'x'));
  editor->Select(0, 300);
  PressKey('F', kCtrl);
  // A 300-character selection is proposed as its first 255 characters.
  EXPECT_EQ(DialogText(form->FindDialog1.Handle(), edt1), std::string(255, 'x'));
}

struct FindCase {
  const char* name;
  std::string text;
  int selStart, selEnd;  // before Find Next
  std::string what;
  bool matchCase, wholeWord;
  // Position of the match that Find Next should select; -1 means the not-found message comes and
  // the selection stays.
  int found;  // start of the selected match; -1: not found
};

class FindOptions : public Search, public testing::WithParamInterface<FindCase> {};

TEST_P(FindOptions, FindNextSelectsTheFirstMatchAfterTheCaretOrReportsNone) {
  const FindCase& c = GetParam();
  TmyR* editor = Document(c.text);
  editor->Select(c.selStart, c.selEnd);
  PressKey('F', kCtrl);
  HWND dialog = form->FindDialog1.Handle();
  // The message box appears while the button press is being handled, so its answer has to be
  // queued before Press.
  if (c.found < 0) prompts->ExpectMessage(NotFound(c.what), kNotFoundCaption, IDOK);
  Press(dialog, IDOK, c.what, c.matchCase, c.wholeWord);
  if (c.found >= 0) {
    EXPECT_EQ(editor->SelStart(), c.found);
    EXPECT_EQ(editor->SelLength(), static_cast<int>(c.what.size()));
  } else {
    // After a failed search the original selection returns unchanged, both its start and its end,
    // and the dialog stays open for another try.
    EXPECT_EQ(editor->SelStart(), c.selStart) << "the selection is back exactly";
    EXPECT_EQ(editor->SelStart() + editor->SelLength(), c.selEnd);
    EXPECT_TRUE(Shown(dialog)) << "the dialog stays open";
  }
}

// Positions count CR LF as two characters: in "abc\r\nxyz" the match starts at 5. In "aa" with 0
// to 1 selected the search starts after the selection and finds 1. In "x-x" with the last x
// selected nothing is found, because the search does not wrap back to 0.
const FindCase kFindCases[] = {
    {"AnyCase", "Cat cat", 0, 0, "CAT", false, false, 0},
    {"MatchCaseSkipsOtherCase", "Cat cat", 0, 0, "cat", true, false, 4},
    {"MatchCaseNoneLeft", "Cat CAT", 0, 0, "cat", true, false, -1},
    {"WholeWordSkipsPartOfAWord", "concatenate cat", 0, 0, "cat", false, true, 12},
    {"WithoutWholeWordPartOfAWord", "concatenate cat", 0, 0, "cat", false, false, 3},
    {"MatchAtTheTextEnd", "abc\r\nxyz", 0, 0, "xyz", false, false, 5},
    {"SelectedMatchIsNotFoundAgain", "aa", 0, 1, "a", false, false, 1},
    {"NoWrapAroundAfterTheLast", "x-x", 2, 3, "x", false, false, -1},
    {"NotFoundKeepsASelectionStartingAtACrLf", "ab\r\ncd", 2, 5, "zz", false, false, -1},
    {"NotFoundKeepsACaret", "abc", 2, 2, "q", false, false, -1},
    {"SelectedCrLfIsSkippedAsOneCharacter", "a\r\nb", 1, 3, "\nb", false, false, -1},
};
INSTANTIATE_TEST_SUITE_P(Cases, FindOptions, testing::ValuesIn(kFindCases), CaseName<FindCase>);

// The selected "xx" is not a match, yet Replace still puts "1" in its place and then selects the
// first "one" after it, at 2 in "1 one one".
TEST_F(Search, ReplaceReplacesWhateverIsSelectedThenFindsTheNext) {
  TmyR* editor = Document("xx one one");
  editor->Select(0, 2);  // not a match of the search text
  PressKey('R', kCtrl);
  HWND dialog = form->ReplaceDialog1.Handle();
  Press(dialog, psh1, "one", false, false, "1");
  EXPECT_EQ(Text(editor), "1 one one");
  EXPECT_EQ(editor->SelStart(), 2) << "the next match is selected";
  EXPECT_EQ(editor->SelLength(), 3);
  EXPECT_TRUE(Shown(dialog)) << "Replace keeps its dialog open";
  EXPECT_TRUE(form->btnSave->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), "xx one one") << "the replacement is undoable";
}

// With only a caret at 0, Replace replaces nothing and just selects the "one" at 2.
TEST_F(Search, ReplaceWithoutSelectionOnlyFinds) {
  TmyR* editor = Document("a one");
  PressKey('R', kCtrl);
  Press(form->ReplaceDialog1.Handle(), psh1, "one", false, false, "1");
  EXPECT_EQ(Text(editor), "a one");
  EXPECT_EQ(editor->SelStart(), 2);
  EXPECT_EQ(editor->SelLength(), 3);
}

struct ReplaceAllCase {
  const char* name;
  std::string text;
  int caret;
  std::string what, with;
  std::string result;
  // Number named in the "Finished N replacements." message; 0 means the not-found message is
  // expected instead.
  int count;  // 0: no "Finished" message
};

class ReplaceAllCases : public Search, public testing::WithParamInterface<ReplaceAllCase> {};

TEST_P(ReplaceAllCases, ReplacesEveryMatchAfterTheCaretReportsAndPutsTheCaretAtTheTop) {
  const ReplaceAllCase& c = GetParam();
  TmyR* editor = Document(c.text);
  editor->Select(c.caret, c.caret);
  // The event mask and pointer count are taken before Replace All, so the checks below can show
  // that the command puts both back as they were.
  const DWORD mask = static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0));
  const int cursor = CursorCount();
  if (c.count == 0)
    prompts->ExpectMessage(NotFound(c.what), kNotFoundCaption, IDOK);
  else
    prompts->ExpectMessage("Finished " + std::to_string(c.count) + " replacements.",
                           "Replace - Quillory", IDOK);
  ReplaceAll(c.what, c.with);
  EXPECT_EQ(Text(editor), c.result);
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_FALSE(form->ReplaceDialog1.IsOpen());
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0), static_cast<LRESULT>(mask));
  EXPECT_EQ(CursorCount(), cursor) << "the pointer is shown again";
  // Document cleared the modified flag, so Save is enabled only when at least one replacement was
  // made.
  EXPECT_EQ(form->btnSave->Enabled(), c.count > 0);
  if (c.count > 0) {
    // Status panel 2 shows line and column; "1:1" agrees with the caret being back at the top.
    EXPECT_EQ(form->StatusBar1->PanelText(2), "1:1");
    // One Undo gives back the text before, or Undo is off after a whole new
    // text.
    if (form->mnuUndo->Enabled()) {
      PressKey('Z', kCtrl);
      EXPECT_EQ(Text(editor), c.text);
    }
  }
}

// With the caret at 3 in "a b a b a", the first "a" lies before it and stays, so only the two at 4
// and 8 change. In "banana" each of the 3 a's becomes "aa" and the inserted a's are not matched
// again. The 3000-dot text is the case named as rebuilt as a whole text.
const ReplaceAllCase kReplaceAllCases[] = {
    {"CaretMidTextLeavesTheTextBefore", "a b a b a", 3, "a", "x", "a b x b x", 2},
    {"ALetterDoubledOnce", "banana", 0, "a", "aa", "baanaanaa", 3},
    {"ToNothing", "a-b-c", 0, "-", "", "abc", 2},
    {"ReplacementWithLineBreaks", "a;b;c", 0, ";", "\r\n", "a\r\nb\r\nc", 2},
    {"MatchAtTheTextEnd", "xyz xyz", 0, "xyz", "1", "1 1", 2},
    {"NoOccurrenceAfterTheCaret", "a b", 2, "a", "x", "a b", 0},
    {"LongStretchRebuiltAsAWholeText",
     std::string(3000, '.') + "ab" + std::string(3000, '.') + "ab", 0, "ab", "A",
     std::string(3000, '.') + "A" + std::string(3000, '.') + "A", 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceAllCases, testing::ValuesIn(kReplaceAllCases),
                         CaseName<ReplaceAllCase>);

struct ReportBackCase {
  const char* name;
  std::string text;
};

class ReplaceAllReport : public Search, public testing::WithParamInterface<ReportBackCase> {};

// The report of Replace All comes up over the new text: when the box is asked, the editor and the
// main window have nothing left to paint (what the dialog uncovered included), whether the
// matches were changed where they stand or the whole text went in anew.
TEST_P(ReplaceAllReport, ComesUpOverTheNewTextAlreadyPainted) {
  TmyR* editor = Document(GetParam().text);
  editor->Select(0, 0);
  bool asked = false;
  // The check runs inside the message callback, at the moment the report is asked: GetUpdateRect
  // returning FALSE means neither window has an area still waiting to be painted.
  prompts->Expect(PromptKind::Message, [&](ui::PromptRequest& request) -> INT_PTR {
    asked = true;
    EXPECT_EQ(request.text, "Finished 2 replacements.");
    EXPECT_FALSE(GetUpdateRect(form->ActiveEditor()->Handle(), nullptr, FALSE))
        << "the editor is still to be painted";
    EXPECT_FALSE(GetUpdateRect(form->Handle(), nullptr, FALSE))
        << "the main window is still to be painted";
    return IDOK;
  });
  ReplaceAll("one", "1");
  // The flag shows that the callback ran at all; without it, the checks inside the callback could
  // be skipped silently.
  EXPECT_TRUE(asked);
  EXPECT_EQ(Text(editor).find("one"), std::string::npos);
}

// A short text and one of about 6000 characters, so the report is tested for both ways Replace All
// can change the text.
const ReportBackCase kReportBackCases[] = {
    {"InPlace", "one two one two"},
    {"WholeText", std::string(3000, '.') + "one" + std::string(3000, '.') + "one"},
};
INSTANTIATE_TEST_SUITE_P(Texts, ReplaceAllReport, testing::ValuesIn(kReportBackCases),
                         CaseName<ReportBackCase>);

class ReplaceAllLineEnd : public Search, public testing::WithParamInterface<const char*> {};

TEST_P(ReplaceAllLineEnd, IsRefusedAndChangesNothing) {
  // Each parameter, CR LF, CR alone or LF alone, is refused: the text, caret, event mask, pointer
  // count and Save button all stay as before.
  TmyR* editor = Document("a\r\nb\r\n");
  editor->Select(1, 1);
  const DWORD mask = static_cast<DWORD>(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0));
  const int cursor = CursorCount();
  prompts->ExpectMessage("'Replace All' cannot replace the line-end character.",
                         "Replace All - Quillory", IDOK);
  ReplaceAll(GetParam(), "x");
  EXPECT_EQ(Text(editor), "a\r\nb\r\n");
  EXPECT_EQ(editor->SelStart(), 1);
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0), static_cast<LRESULT>(mask));
  EXPECT_EQ(CursorCount(), cursor);
  EXPECT_FALSE(form->btnSave->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplaceAllLineEnd, testing::Values("\r\n", "\r", "\n"));

// With "ab" selected at 0 to 2, F3 searches for the selection from after it, finds 3 and stores
// "ab". Then with only a caret at 1 it searches the stored text and finds 3 again. With no stored
// text F3 opens the Find dialog.
TEST_F(Search, FindAgainSearchesForTheSelectionOrTheLastTextAndOpensFindWithNeither) {
  TmyR* editor = Document("ab ab ab");
  editor->Select(0, 2);
  PressKey(VK_F3);
  EXPECT_EQ(editor->SelStart(), 3);
  EXPECT_EQ(form->LastFindText, "ab");
  editor->Select(1, 1);
  PressKey(VK_F3);
  EXPECT_EQ(editor->SelStart(), 3) << "the last search text from the caret";
  EXPECT_FALSE(form->FindDialog1.IsOpen());
  form->LastFindText.clear();
  editor->Select(1, 1);
  PressKey(VK_F3);
  EXPECT_TRUE(Shown(form->FindDialog1.Handle())) << "nothing to search for: the Find dialog";
}

TEST_F(Search, FindAgainHintNamesTheTextItWouldSearchFor) {
  TmyR* editor = Document("word other");
  form->LastFindText.clear();
  // The hint is updated on a mouse move over the button; it reads "Unavailable" while there is no
  // last search text.
  MouseOn(form->btnFAgain, WM_MOUSEMOVE);
  EXPECT_EQ(form->btnFAgain->Hint,
            "(R) Find Again (F3) - [Unavailable]|Currently there no is string "
            "to search for.");
  form->LastFindText = "last";
  MouseOn(form->btnFAgain, WM_MOUSEMOVE);
  EXPECT_EQ(form->btnFAgain->Hint, "(R) Find Again (F3) - \"last\"|Repeat the last search");
  // A selection, here "other" at 5 to 10, takes precedence over the stored "last" in the hint, and
  // it also becomes the find dialog's search text.
  editor->Select(5, 10);
  MouseOn(form->btnFAgain, WM_MOUSEMOVE);
  EXPECT_EQ(form->btnFAgain->Hint, "(R) Find Again (F3) - \"other\"|Repeat the last search");
  EXPECT_EQ(form->FindDialog1.SearchText(), "other");
}

// In the 11-character text, a right-button press on Replace puts the caret at the end (11), on
// Find Again at 5, and on Find at the start (0), without opening either dialog.
TEST_F(Search, RightButtonOnTheSearchButtonsMovesTheCaretToStartMiddleAndEnd) {
  TmyR* editor = Document("hello world");  // 11 characters
  const struct {
    ui::ToolButton* button;
    int caret;
  } cases[] = {{form->btnReplace, 11}, {form->btnFAgain, 5}, {form->btnFind, 0}};
  for (const auto& c : cases) {
    MouseOn(c.button, WM_RBUTTONDOWN);
    EXPECT_EQ(editor->SelStart(), c.caret) << c.button->Name;
    EXPECT_FALSE(form->FindDialog1.IsOpen()) << c.button->Name;
    EXPECT_FALSE(form->ReplaceDialog1.IsOpen()) << c.button->Name;
  }
}

TEST_F(Search, TopAndBottomMoveTheCaret) {
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  editor->Select(5, 5);
  Choose(form->mnuBottom);
  EXPECT_EQ(editor->SelStart(), editor->TextLength());
  Choose(form->mnuTop);
  EXPECT_EQ(editor->SelStart(), 0);
}

// Choosing Replace while Find is open hides Find. Closing the only document then destroys the
// replace dialog's window, so the kept handle is no longer a window.
TEST_F(Search, OpeningOneDialogClosesTheOtherAndClosingTheLastDocumentClosesBoth) {
  Document("text");
  PressKey('F', kCtrl);
  HWND find = form->FindDialog1.Handle();
  Choose(form->mnuReplace);
  EXPECT_FALSE(Shown(find));
  HWND replace = form->ReplaceDialog1.Handle();
  EXPECT_TRUE(Shown(replace));
  Choose(form->mnuClose);
  EXPECT_FALSE(Shown(replace));
  EXPECT_FALSE(form->ReplaceDialog1.IsOpen());
  EXPECT_FALSE(IsWindow(replace)) << "the dialog ended itself";
}

// With no document open, none of these menu commands or right-clicks opens a dialog or shows any
// message.
TEST_F(Search, CommandsWithoutADocumentDoNothing) {
  for (ui::MenuItem* item :
       {form->mnuFind, form->mnuFAgain, form->mnuReplace, form->mnuLineLocation, form->mnuTop,
        form->mnuBottom, form->mnpReplace}) {
    Choose(item);
    EXPECT_FALSE(form->FindDialog1.IsOpen()) << item->Name;
    EXPECT_FALSE(form->ReplaceDialog1.IsOpen()) << item->Name;
  }
  for (ui::ToolButton* button : {form->btnFind, form->btnFAgain, form->btnReplace})
    MouseOn(button, WM_RBUTTONDOWN);
  EXPECT_TRUE(prompts->Shown().empty());
}

// The whole text, which is not found after itself, becomes the last search text. Only "x", the
// part before its first CR LF, is written to the settings as FTXT, so "[GENERAL]" and "NoSplash=1"
// never show up as a settings section and key.
TEST_F(Search, TheLastSearchTextIsStoredUpToItsFirstLineBreak) {
  TmyR* editor = Document("x\r\n[GENERAL]\r\nNoSplash=1\r\n");
  editor->Select(0, editor->TextLength());
  // Find Again searches for the selection, which becomes the last search text.
  prompts->ExpectMessage(NotFound(Text(editor)), kNotFoundCaption, IDOK);
  PressKey(VK_F3);
  ASSERT_EQ(form->LastFindText, "x\r\n[GENERAL]\r\nNoSplash=1\r\n");
  Choose(form->mnuSaveSettingsNow);
  EXPECT_EQ(Settings().ReadString("SETTINGS", "FTXT", "?"), "x");
  EXPECT_FALSE(Settings().ReadBool("GENERAL", "NoSplash", false));
}

// The number prompt, answered by typing into its edit and pressing its buttons.
class NumberPrompt : public Search {
 protected:
  // Types `entry` (after clearing "1") and presses OK; a null entry presses the
  // close box.
  void Answer(const char* entry) {
    // Queues the answer to the next form prompt. Selecting all and sending a backspace clears the
    // "1" the edit starts with. Each character goes in as its own WM_CHAR, so the edit's
    // digit-only style and length limit apply just as they would to typing.
    prompts->Expect(PromptKind::Form, [this, entry](ui::PromptRequest& request) -> INT_PTR {
      auto* prompt = static_cast<ui::Form*>(request.dialog);
      EXPECT_EQ(form->PromptEdit != nullptr, true);
      HWND edit = form->PromptEdit->Handle();
      // A null entry sends WM_CLOSE, as the close box does, and returns whatever modal result that
      // leaves.
      if (!entry) {
        SendMessageA(prompt->Handle(), WM_CLOSE, 0, 0);
        return prompt->ModalResult;
      }
      SendMessageA(edit, EM_SETSEL, 0, -1);
      SendMessageA(edit, WM_CHAR, VK_BACK, 1);
      for (const char* c = entry; *c; ++c) SendMessageA(edit, WM_CHAR, static_cast<BYTE>(*c), 1);
      HWND ok = GetDlgItem(prompt->Handle(), IDOK);
      SendMessageA(prompt->Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(ok));
      return prompt->ModalResult;
    });
  }
};

TEST_F(NumberPrompt, IsBuiltAsTheGoToLinePromptAndTakesEightDigitsOnly) {
  Document("a");
  // The callback checks the prompt's layout while it is shown, and returns mrCancel so the prompt
  // closes without going to a line.
  prompts->Expect(PromptKind::Form, [this](ui::PromptRequest& request) -> INT_PTR {
    auto* prompt = static_cast<ui::Form*>(request.dialog);
    EXPECT_EQ(prompt->Caption(), "Goto Line");
    const RECT r = prompt->BoundsRect();
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 150);
    // Centred on the screen: (screen width − 300) / 2.
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 300) / 2);
    EXPECT_FALSE(form->PromptModeLabel->Enabled()) << "go-to-line mode";
    ui::Control* edit = form->PromptEdit;
    EXPECT_EQ(edit->Width(), 161);
    EXPECT_EQ(edit->Top(), 32);
    EXPECT_EQ(edit->Left(), (prompt->ClientRect().right - 161) / 2);
    EXPECT_TRUE(GetWindowLongA(edit->Handle(), GWL_STYLE) & ES_NUMBER);
    EXPECT_EQ(edit->Text(), "1");
    HWND ok = GetDlgItem(prompt->Handle(), IDOK);
    HWND cancel = GetDlgItem(prompt->Handle(), IDCANCEL);
    EXPECT_EQ(ui::Control::FromHandle(ok)->Text(), "&OK");
    EXPECT_EQ(ui::Control::FromHandle(cancel)->Text(), "&Cancel");
    // OK sits 25 pixels below the edit, which itself starts at 32; Cancel starts 5 pixels right of
    // OK.
    EXPECT_EQ(ui::Control::FromHandle(ok)->Top(), 32 + edit->Height() + 25);
    EXPECT_EQ(ui::Control::FromHandle(cancel)->Left(),
              ui::Control::FromHandle(ok)->Left() + ui::Control::FromHandle(ok)->Width() + 5);
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(prompt)), "");
    SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
    // Typing "12a3456789" leaves "12345678": ES_NUMBER drops the "a", and the length limit stops
    // the entry at 8 digits.
    for (char c : std::string("12a3456789")) SendMessageA(edit->Handle(), WM_CHAR, c, 1);
    EXPECT_EQ(edit->Text(), "12345678") << "digits only, at most 8";
    return ui::mrCancel;
  });
  Choose(form->mnuLineLocation);
}

TEST_F(NumberPrompt, GoesToTheStartOfTheLine) {
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  Answer("3");
  Choose(form->mnuLineLocation);
  EXPECT_EQ(editor->SelStart(), 10);
  EXPECT_EQ(GetFocus(), editor->Handle());
}

struct PromptCase {
  const char* name;
  const char* entry;  // null: the close box
  bool outOfRange;
  bool badEntry;
};

class NumberPromptEntries : public NumberPrompt, public testing::WithParamInterface<PromptCase> {};

TEST_P(NumberPromptEntries, LeaveTheCaretAndAskAgainOnlyForALineOutOfRange) {
  const PromptCase& c = GetParam();
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  editor->Select(5, 5);
  Answer(c.entry);
  // With three lines, 0 and 4 are out of range: the range message comes, the prompt opens again,
  // and it is then closed with the close box.
  if (c.outOfRange) {
    prompts->ExpectMessage("Please enter a number between 1 and 3.", "Quillory", IDOK);
    Answer(nullptr);  // asked again, then closed
  }
  // An empty entry gives a conversion error instead of the range message. In every case the caret
  // stays at 5 and the prompt's edit is gone afterwards.
  if (c.badEntry) prompts->ExpectMessage("'' is not a valid integer value.", "Quillory", IDOK);
  Choose(form->mnuLineLocation);
  EXPECT_EQ(editor->SelStart(), 5);
  EXPECT_EQ(form->PromptEdit, nullptr) << "the prompt exists only while it is shown";
}

const PromptCase kPromptCases[] = {
    {"Zero", "0", true, false},
    {"OneAboveTheLines", "4", true, false},
    {"CloseBox", nullptr, false, false},
    {"Empty", "", false, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, NumberPromptEntries, testing::ValuesIn(kPromptCases),
                         CaseName<PromptCase>);

// In count mode OK stores the entered number in PromptNumber, and the close box leaves 0.
TEST_F(NumberPrompt, CountModeKeepsANumberOnlyWhenOkConvertedOne) {
  Document("a");
  Answer("12");
  form->ShowNumberPrompt("Number of DT items", true);
  EXPECT_EQ(form->PromptNumber, 12);
  Answer(nullptr);
  form->ShowNumberPrompt("Number of DT items", true);
  EXPECT_EQ(form->PromptNumber, 0) << "the close box";
  Answer("7");
  form->ShowNumberPrompt("Number of DT items", true);
  // The "7" entry is followed by an empty one, which fails to convert; PromptNumber is then 0, not
  // the 7 entered before it.
  Answer("");
  prompts->ExpectMessage("'' is not a valid integer value.", "Quillory", IDOK);
  form->ShowNumberPrompt("Number of DT items", true);
  EXPECT_EQ(form->PromptNumber, 0) << "never an earlier number";
}

}  // namespace
