// The Edit menu, its shortcuts and the editor popup: the Delete commands, Duplicate Line, Select
// All, Clear All, the whole-text deletions, Copy All, Copy Path/Name, Time/Date, Word Wrap,
// Auto-indent, Auto-copy and the commands without a document.
#include <gtest/gtest.h>

#include <richedit.h>

#include <string>

#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::EditingTest;
using testing_support::PressKey;
using testing_support::SetClipboardText;
using testing_support::TypeText;
using testing_support::kCtrl;
using testing_support::kShift;

namespace {

// One Delete command case: the text, the selection from selStart to selEnd before the key, and the
// text and caret the key must leave.
struct DeleteCase {
  const char* name;
  WORD key;
  unsigned modifiers;
  std::string text;
  int selStart, selEnd;
  std::string expected;
  int caret;
};

class DeleteKeys : public EditingTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteKeys, DeleteWhatTheCommandNamesAndUndoGivesItBack) {
  const DeleteCase& c = GetParam();
  TmyR* editor = Document(c.text);
  editor->Select(c.selStart, c.selEnd);
  PressKey(c.key, c.modifiers);
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.caret);
  // Modified must be set only when the text changed. A case that changes nothing ends here, since
  // it leaves nothing to undo.
  EXPECT_EQ(editor->Modified(), c.expected != c.text);
  if (c.expected == c.text) return;
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_TRUE(form->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), c.text);
}

// Traces: in "a\r\nbb\r\nc" the caret at 4 lies in "bb", so Ctrl+F10 takes "bb\r\n" and leaves the
// caret at 3, the start of the next line. A selection from 4 to 11 ends in the last "foo", so that
// word goes and the caret stands at 8. In "abc\r\ndef", Ctrl+F12 with the selection 1 to 6 deletes
// from 1 only to the end of the first line, giving "a\r\ndef". Ctrl+F11 with 4 to 6 selected
// removes "abc " up to the selection start.
const DeleteCase kDeletes[] = {
    {"DeleteCharacter", VK_DELETE, 0, "abc", 1, 1, "ac", 1},
    // Wine's control takes out a character, and would type the character the key makes.
    {"CtrlBackspaceTypesNothing", VK_BACK, kCtrl, "abc def", 7, 7, "abc de", 6},
    {"DeleteSelection", VK_DELETE, 0, "abc", 0, 2, "c", 0},
    {"CutSelection", 'X', kCtrl, "abc\r\nd", 1, 3, "a\r\nd", 1},
    {"DeleteLineInTheMiddle", VK_F10, kCtrl, "a\r\nbb\r\nc", 4, 4, "a\r\nc", 3},
    {"DeleteLastLineKeepsTheBreakBefore", VK_F10, kCtrl, "a\r\nbb", 4, 4, "a\r\n", 3},
    {"DeleteLineOfTheSelectionEnd", VK_F10, kCtrl, "a\r\nbb\r\nc", 0, 4, "a\r\nc", 3},
    {"DeleteWordAtTheSelectionEnd", VK_DELETE, kCtrl, "foo bar foo", 4, 11, "foo bar ", 8},
    {"DeleteWordAroundTheCaret", VK_DELETE, kCtrl, "one two three", 5, 5, "one  three", 4},
    {"DeleteWordAtTheTextEnd", VK_DELETE, kCtrl, "a\r\nlast", 7, 7, "a\r\n", 3},
    {"DeleteWordBetweenBlanksDoesNothing", VK_DELETE, kCtrl, "a  b", 2, 2, "a  b", 2},
    {"DeleteToStartOfLine", VK_F11, kCtrl, "x\r\nabc def", 7, 7, "x\r\ndef", 3},
    {"DeleteToStartKeepsTheSelection", VK_F11, kCtrl, "abc def", 4, 6, "def", 0},
    {"DeleteToStartAtColumnZero", VK_F11, kCtrl, "a\r\nb", 3, 3, "a\r\nb", 3},
    {"DeleteToEndOfLine", VK_F12, kCtrl, "abc def\r\nx", 3, 3, "abc\r\nx", 3},
    {"DeleteToEndNeverCrossesALineBreak", VK_F12, kCtrl, "abc\r\ndef", 1, 6, "a\r\ndef", 1},
    {"DeleteToEndOnTheLastLine", VK_F12, kCtrl, "abc\r\ndef", 6, 6, "abc\r\nd", 6},
    {"DeleteToEndAtTheLineEnd", VK_F12, kCtrl, "abc\r\ndef", 3, 3, "abc\r\ndef", 3},
};
INSTANTIATE_TEST_SUITE_P(Commands, DeleteKeys, testing::ValuesIn(kDeletes), CaseName<DeleteCase>);

// caret is where the caret stands before Ctrl+J, and newCaret is where it must stand after, in the
// same column of the copy.
struct DuplicateCase {
  const char* name;
  std::string text;
  int caret;
  std::string expected;
  int newCaret;
};

class DuplicateLine : public EditingTest, public testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateLine, CopiesTheLineBelowWithTheCaretInTheSameColumn) {
  const DuplicateCase& c = GetParam();
  TmyR* editor = Document(c.text);
  editor->Select(c.caret, c.caret);
  PressKey('J', kCtrl);
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.newCaret);
  if (c.expected == c.text) return;
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), c.text);
}

// In MiddleLine the caret at 4 is column 1 of "bc"; the copy starts at 7, so the caret goes to 8.
// In LastLine the caret at 5 is column 2, and the copy, after a new break, starts at 7, giving 9.
// An empty last line gets no copy.
const DuplicateCase kDuplicates[] = {
    {"MiddleLine", "a\r\nbc\r\nd", 4, "a\r\nbc\r\nbc\r\nd", 8},
    {"LastLine", "a\r\nbc", 5, "a\r\nbc\r\nbc", 9},
    {"EmptyMiddleLine", "a\r\n\r\nb", 3, "a\r\n\r\n\r\nb", 5},
    {"EmptyLastLineGetsNothing", "a\r\n", 3, "a\r\n", 3},
};
INSTANTIATE_TEST_SUITE_P(Lines, DuplicateLine, testing::ValuesIn(kDuplicates),
                         CaseName<DuplicateCase>);

class EditCommands : public EditingTest {};

// The clipboard is set to "before" so the later check proves Select All copied. The caret is set
// to 0 first, so the whole length, not one character short, must end up selected.
TEST_F(EditCommands, SelectAllWithAutoCopyPutsTheWholeTextOnTheClipboard) {
  TmyR* editor = Document("first\r\nlast!");
  PressKey('A', kCtrl);
  EXPECT_EQ(editor->SelText(), "first\r\nlast!");
  SetClipboardText("before");
  Choose(form->mnuAC);
  editor->Select(0, 0);
  PressKey('A', kCtrl);
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(editor->SelLength(), editor->TextLength()) << "no character dropped";
  EXPECT_EQ(ClipboardText(), "first\r\nlast!");
}

TEST_F(EditCommands, AutoCopyKeepsCopyOffUntilItIsUncheckedAgain) {
  TmyR* editor = Document("some text");
  editor->Select(0, 4);
  ASSERT_TRUE(form->mnuCopy->Enabled());
  // Checking mnuAC disables Copy at once, and a new selection must not enable it in the menu, the
  // popup or the toolbar. Unchecking mnuAC enables them again.
  Choose(form->mnuAC);
  ASSERT_TRUE(form->mnuAC->Checked());
  EXPECT_FALSE(form->mnuCopy->Enabled()) << "at once";
  editor->Select(0, 3);
  for (const bool enabled : {form->mnuCopy->Enabled(), form->mnpCopy->Enabled(),
                             form->btnCopy->Enabled()})
    EXPECT_FALSE(enabled);
  Choose(form->mnuAC);
  EXPECT_TRUE(form->mnuCopy->Enabled());
  EXPECT_TRUE(form->btnCopy->Enabled());
}

struct WholeTextCase {
  const char* name;
  WORD key;
  unsigned modifiers;
  const char* typed;
  std::string expected;
};

class WholeTextKeys : public EditingTest, public testing::WithParamInterface<WholeTextCase> {};

TEST_P(WholeTextKeys, ReplacingEverythingLeavesOnlyTheNewTextAndUndoesAtOnce) {
  const WholeTextCase& c = GetParam();
  const std::string text = "line one\r\nline two\r\n";
  TmyR* editor = Document(text);
  // After Ctrl+A each key replaces all the text in one step, with the caret at the end of what is
  // left. Only Cut changes the clipboard from "before", and one Ctrl+Z brings the whole text back.
  SetClipboardText("before");
  PressKey('A', kCtrl);
  if (c.typed) TypeText(c.typed);
  else PressKey(c.key, c.modifiers);
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), static_cast<int>(c.expected.size()));
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_EQ(ClipboardText(), c.key == 'X' ? text : "before");
  EXPECT_TRUE(form->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), text);
}

// The typed case has key 0, so the clipboard check expects "before" for it.
const WholeTextCase kWholeText[] = {
    {"Delete", VK_DELETE, 0, nullptr, ""},
    {"Backspace", VK_BACK, 0, nullptr, ""},
    {"Cut", 'X', kCtrl, nullptr, ""},
    {"ClearAll", 'E', kCtrl, nullptr, ""},
    {"TypedCharacter", 0, 0, "q", "q"},
};
INSTANTIATE_TEST_SUITE_P(Keys, WholeTextKeys, testing::ValuesIn(kWholeText),
                         CaseName<WholeTextCase>);

TEST_F(EditCommands, LinesAreTheRowsOfTheControlWithWordWrap) {
  std::string text;
  // 200 words on one unbroken line wrap into many rows. Delete Line takes only the text up to
  // LineIndex(1). Duplicate Line of the first remaining row, which has no break of its own,
  // inserts the row and a break before the rest, leaving the caret at column 0 of the copy.
  for (int i = 0; i < 200; ++i) text += "word" + std::to_string(i) + " ";
  TmyR* editor = Document(text);
  form->btnWordWrap->Click();
  ASSERT_GT(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0), 2) << "the line wraps";
  const int secondRow = editor->LineIndex(1);
  editor->Select(0, 0);
  PressKey(VK_F10, kCtrl);
  EXPECT_EQ(Text(editor), text.substr(static_cast<size_t>(secondRow)))
      << "Delete Line takes the first row only";
  const std::string rest = Text(editor);
  const std::string row = editor->GetRange(0, editor->LineIndex(1));
  PressKey('J', kCtrl);
  EXPECT_EQ(Text(editor), row + "\r\n" + rest) << "a row without a break of its own gets one";
  EXPECT_EQ(editor->SelStart(), static_cast<int>(row.size()) + 2) << "column 0 of the copy";
}

TEST_F(EditCommands, CopyAndCutPutTheSelectionOnTheClipboard) {
  TmyR* editor = Document("abcd");
  editor->Select(1, 3);
  // Copy leaves both the text and the Modified flag as they were, and the toolbar Cut takes the
  // selection out.
  PressKey('C', kCtrl);
  EXPECT_EQ(ClipboardText(), "bc");
  EXPECT_EQ(Text(editor), "abcd");
  EXPECT_FALSE(editor->Modified());
  editor->Select(0, 1);
  form->btnCut->Click();
  EXPECT_EQ(ClipboardText(), "a");
  EXPECT_EQ(Text(editor), "bcd");
}

TEST_F(EditCommands, CopyAllCopiesEverythingUnlessAnotherWindowHoldsTheClipboard) {
  Document("all\r\nof it");
  SetClipboardText("before");
  // A second window holds the clipboard open while the menu Copy All runs, so nothing is copied
  // and "before" stays. Once the clipboard is closed, the popup Copy All copies the whole text.
  HWND other = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(other));
  Choose(form->mnuCopyAll);
  CloseClipboard();
  DestroyWindow(other);
  EXPECT_EQ(ClipboardText(), "before");
  Choose(form->mnpCopyAll);
  EXPECT_EQ(ClipboardText(), "all\r\nof it");
}

TEST_F(EditCommands, CopyPathNameOfAnUntitledDocumentSaysSo) {
  Choose(form->mnuNew);
  SetClipboardText("before");
  // An untitled document has no path, so the command only shows the message and leaves the
  // clipboard as it was.
  prompts->ExpectMessage("The document has not been saved as a file.", "Quillory", IDOK);
  Choose(form->mnuCopyPathName);
  EXPECT_EQ(ClipboardText(), "before");
}

TEST_F(EditCommands, CopyPathNameCopiesTheLongOrTheShortPath) {
  TmyR* editor = OpenNew("a long document name.txt", "x");
  Choose(form->mnuCopyPathName);
  EXPECT_EQ(ClipboardText(), editor->FileName);
  // Checking mnuShortPathName switches the copied text to what GetShortPathNameA gives for the
  // same file.
  form->mnuShortPathName->SetChecked(true);
  Choose(form->mnpCopyPathName);
  char shortPath[MAX_PATH] = {};
  GetShortPathNameA(editor->FileName.c_str(), shortPath, MAX_PATH);
  EXPECT_EQ(ClipboardText(), shortPath);
}

TEST_F(EditCommands, TimeDateInsertsTheShortDateAFullStopAndALineBreak) {
  TmyR* editor = Document("ab");
  editor->Select(1, 1);
  PressKey(VK_F5);
  char date[128] = {};
  // The date is built here in the user's short date format, so the test holds in any locale. It
  // goes in at the caret between "a" and "b", and one Ctrl+Z takes all of it out.
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, date, sizeof(date));
  EXPECT_EQ(Text(editor), "a" + std::string(date) + ".\r\nb");
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), "ab");
}

TEST_F(EditCommands, UndoAfterACommandLeavesEarlierTypingUndoable) {
  TmyR* editor = Document("");
  TypeText("abc");
  PressKey(VK_F5);
  // Ctrl+Z after Time/Date undoes only the inserted date, and the typed "abc" must remain
  // undoable.
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), "abc");
  EXPECT_TRUE(CanUndo(editor)) << "the typing is still there to undo";
  EXPECT_TRUE(form->mnuUndo->Enabled());
}

TEST_F(EditCommands, WordWrapKeepsTheSelectionAndTheModifiedFlag) {
  TmyR* editor = Document("some words to wrap");
  // Turning wrap on and off must keep "words" (5 to 10) selected and leave Modified false, so Save
  // stays disabled.
  editor->Select(5, 10);
  ASSERT_FALSE(editor->WordWrap());
  form->btnWordWrap->Click();
  EXPECT_TRUE(editor->WordWrap());
  EXPECT_TRUE(form->mnuWordWrap->Checked());
  EXPECT_TRUE(form->btnWordWrap->Down());
  EXPECT_EQ(editor->SelText(), "words");
  EXPECT_FALSE(editor->Modified());
  EXPECT_FALSE(form->btnSave->Enabled());
  Choose(form->mnuWordWrap);
  EXPECT_FALSE(editor->WordWrap());
  EXPECT_FALSE(form->btnWordWrap->Down());
}

TEST_F(EditCommands, AutoIndentTogglesItsButton) {
  Document("");
  // Starts from whatever state the option already has. The menu item and btnIndent must stay in
  // step whichever of them is used.
  const bool was = form->mnuAutoindent->Checked();
  Choose(form->mnuAutoindent);
  EXPECT_EQ(form->mnuAutoindent->Checked(), !was);
  EXPECT_EQ(form->btnIndent->Down(), !was);
  form->btnIndent->Click();
  EXPECT_EQ(form->mnuAutoindent->Checked(), was);
}

TEST_F(EditCommands, PopupDeleteItemsFollowTheEditMenu) {
  Document("x");
  // OnPopup is called by hand so the popup items are brought up to date before they are compared.
  // mnpVib and its separator must show only when mnuVib is enabled.
  form->mnpMain->OnPopup(form->mnpMain.get());
  const std::pair<ui::MenuItem*, ui::MenuItem*> pairs[] = {
      {form->mnpDel, form->mnuDel},
      {form->mnpDelWord, form->mnuDelWord},
      {form->mnpDelLine, form->mnuDelLine},
      {form->mnpDelete2StartLine, form->mnuDelete2StartLine},
      {form->mnpDelete2EndLine, form->mnuDelete2EndLine},
  };
  for (const auto& [popupItem, menuItem] : pairs) {
    EXPECT_EQ(popupItem->Caption(), menuItem->Caption()) << popupItem->Name;
    EXPECT_EQ(popupItem->GetShortCut(), menuItem->GetShortCut()) << popupItem->Name;
  }
  EXPECT_EQ(form->mnpVib->Visible(), form->mnuVib->Enabled());
  EXPECT_EQ(form->sepVib->Visible(), form->mnuVib->Enabled());
}

TEST_F(EditCommands, PopupShortcutsWorkWithTheMainMenuHidden) {
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  Choose(form->mnuShowMenu);
  ASSERT_EQ(GetMenu(form->Handle()), nullptr);
  // With the main menu hidden the shortcuts still act. The caret at 6 lies in "two", so Ctrl+F10
  // removes that line, and the caret then at the start of "three" lets Ctrl+F12 take the rest.
  editor->Select(6, 6);
  PressKey(VK_F10, kCtrl);
  EXPECT_EQ(Text(editor), "one\r\nthree");
  PressKey(VK_F12, kCtrl);
  EXPECT_EQ(Text(editor), "one\r\n") << "Delete to End of Line, not Strip HTML Tags";
  PressKey('A', kCtrl);
  PressKey('X', kCtrl);
  EXPECT_EQ(Text(editor), "");
  EXPECT_EQ(ClipboardText(), "one\r\n");
}

TEST_F(EditCommands, ShortcutsWithoutADocumentDoNothing) {
  ASSERT_EQ(form->pc1->PageCount(), 0);
  SetClipboardText("kept");
  // With no tab open, every shortcut, menu item and direct call must do nothing: no page appears
  // and the clipboard keeps "kept".
  for (const WORD key : {'Z', 'X', 'C', 'A', 'E', 'J'}) PressKey(key, kCtrl);
  for (const WORD key : {VK_DELETE, VK_F10, VK_F11, VK_F12}) PressKey(key, kCtrl);
  PressKey(VK_DELETE);
  PressKey(VK_F5);
  for (ui::MenuItem* item :
       {form->mnuUndo, form->mnuCut, form->mnuCopy, form->mnuDel, form->mnuDelWord,
        form->mnuDelLine, form->mnuDelete2StartLine, form->mnuDelete2EndLine, form->mnuCopyAll, form->mnuCopyPathName,
        form->mnuSelectAll, form->mnuClearAll, form->mnuDupLine, form->mnuTimeDate,
        form->mnuWordWrap})
    item->Click();
  form->InsertLineBreak("<BR>");
  EXPECT_EQ(form->GetWordAt(0, 0), "");
  EXPECT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(ClipboardText(), "kept");
}

}  // namespace
