// The keys of the document editor, pressed as the keyboard presses them: Enter with Auto-indent,
// trim-on-Enter and Auto-break, block indent and unindent, Insert, the lock keys, the Alt keys,
// Auto-bracket and the non-breaking space; and the word at a column.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <string>

#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::EditingTest;
using testing_support::PressKey;
using testing_support::TypeText;
using testing_support::kAlt;
using testing_support::kCtrl;
using testing_support::kShift;

namespace {

struct EnterCase {
  const char* name;
  std::string text;
  int selStart, selEnd;
  bool autoIndent, trimOnEnter, autoBreak, binary;
  std::string expected;
  int caret;
};

class EnterKey : public EditingTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKey, BreaksTheLineOnceWithTheOptionsApplied) {
  const EnterCase& c = GetParam();
  TmyR* editor = Document(c.text);
  // The options are set after Document, so they do not depend on what EditorChange left behind;
  // only IsBinary belongs to the editor, and the rest belong to the form.
  editor->IsBinary = c.binary;
  form->mnuAutoindent->SetChecked(c.autoIndent);
  form->mnuAutobrk->SetChecked(c.autoBreak);
  form->OptionFlags.TrimTrailingOnEnter = c.trimOnEnter;
  editor->Select(c.selStart, c.selEnd);
  PressKey(VK_RETURN);
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.caret);
  EXPECT_EQ(editor->SelLength(), 0);
  // Undo is checked only when Enter changed the text. In the binary case nothing changes, so
  // nothing would be there to undo.
  if (c.expected != c.text) {
    PressKey('Z', kCtrl);
    EXPECT_EQ(Text(editor), c.text) << "one Undo takes the line break back";
  }
}

// Caret values are counted in bytes with CR LF as two. For TwoTabsGoToTheNewLine, "\t\tx" (3) plus
// CR LF (2) plus the copied two tabs gives 7. For TrimKeepsTheBlanksOfASelection, the selected
// "next" is replaced, the blanks before it stay, and the caret lands at 7 + 2 = 9.
const EnterCase kEnter[] = {
    {"TwoTabsGoToTheNewLine", "\t\tx", 3, 3, true, false, false, false, "\t\tx\r\n\t\t", 7},
    {"CaretBetweenTheTabsCopiesOne", "\t\tx", 1, 1, true, false, false, false, "\t\r\n\t\tx", 4},
    {"NoIndentWithAutoIndentOff", "\t\tx", 3, 3, false, false, false, false, "\t\tx\r\n", 5},
    {"IndentStopsAtAHighByte", " \xA0 x", 4, 4, true, false, false, false, " \xA0 x\r\n ", 7},
    {"TrimCutsTheBlanksBeforeTheCaret", "word   ", 7, 7, true, true, false, false, "word\r\n", 6},
    {"TrimKeepsTheBlanksOfASelection", "word   next", 7, 11, true, true, false, false,
     "word   \r\n", 9},
    {"TrimAndIndentTogether", "  ab  ", 6, 6, true, true, false, false, "  ab\r\n  ", 8},
    {"AutoBreakPutsBrFirst", "ab", 2, 2, true, false, true, false, "ab<BR>\r\n", 8},
    {"BinaryDocumentGetsNothing", "ab", 1, 1, true, false, false, true, "ab", 1},
    {"EndOfALineBeforeAnother", "a\r\nb", 1, 1, true, false, false, false, "a\r\n\r\nb", 3},
};
INSTANTIATE_TEST_SUITE_P(Lines, EnterKey, testing::ValuesIn(kEnter), CaseName<EnterCase>);

class EditorKeys : public EditingTest {};

TEST_F(EditorKeys, RepeatedIndentAndUnindentKeepTheSelectionOnTheSameText) {
  TmyR* editor = Document("a\r\n b\r\n\tc\r\nd");
  // In "a\r\n b\r\n\tc\r\nd" the offsets are a=0, b=4, c=8 and d=11. The selection after indenting
  // starts past the space put before "a", so the space is not part of it.
  editor->Select(0, 11);  // "a" to the start of "d": the last line is left out
  PressKey('L', kCtrl | kShift);
  EXPECT_EQ(Text(editor), " a\r\n  b\r\n \tc\r\nd");
  EXPECT_EQ(editor->SelText(), "a\r\n  b\r\n \tc\r\n");
  PressKey('L', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "  a\r\n   b\r\n  \tc\r\nd");
  EXPECT_EQ(editor->SelText(), "a\r\n   b\r\n  \tc\r\n");
  // Two presses remove the two added blanks and a third removes the original space and tab. The
  // fourth finds only letters at line starts and changes nothing. That is why one Undo brings back
  // the state after the second unindent, not the final text.
  for (int i = 0; i < 4; ++i) PressKey('U', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(editor->SelText(), "a\r\nb\r\nc\r\n");
  EXPECT_TRUE(editor->Modified());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), "a\r\n b\r\n\tc\r\nd") << "Undo takes back one unindent";
}

// An unindent that finds nothing to remove must not even set the modified flag.
TEST_F(EditorKeys, UnindentLeavesALineThatStartsWithALetter) {
  TmyR* editor = Document("ab\r\ncd");
  editor->Select(0, 6);
  PressKey('U', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "ab\r\ncd");
  EXPECT_FALSE(editor->Modified());
}

// mnuWordWrapClick toggles the wrap, turning it on here. Answering No leaves the wrap on and the
// lines alone. Answering Yes turns the wrap off and clears the menu check, but the press that
// asked still does not indent.
TEST_F(EditorKeys, IndentWithWordWrapAsksAndSwitchesItOffOnYes) {
  TmyR* editor = Document("one\r\ntwo");
  form->mnuWordWrapClick(form->mnuWordWrap);
  ASSERT_TRUE(editor->WordWrap());
  editor->Select(0, 8);
  prompts->ExpectMessage("Needs word-wrap off.\n\nSet it off now?", "Line-indent - Quillory", IDNO);
  PressKey('L', kCtrl | kShift);
  EXPECT_TRUE(editor->WordWrap());
  prompts->ExpectMessage("Needs word-wrap off.\n\nSet it off now?", "Line-unindent - Quillory",
                         IDYES);
  PressKey('U', kCtrl | kShift);
  EXPECT_FALSE(editor->WordWrap());
  EXPECT_FALSE(form->mnuWordWrap->Checked());
  EXPECT_EQ(Text(editor), "one\r\ntwo") << "the lines wait for the next press";
  PressKey('L', kCtrl | kShift);
  EXPECT_EQ(Text(editor), " one\r\n two");
}

// Overwrite replaces "b" with "X", but "Y" and "Z" go in before CR LF, because a line break is
// never overwritten. Offset 6 is the "c" after "aXYZ\r\n".
TEST_F(EditorKeys, InsertKeyOverwritesTheNextCharacterButNoLineBreak) {
  TmyR* editor = Document("ab\r\ncd");
  editor->Select(1, 1);
  PressKey(VK_INSERT);
  EXPECT_EQ(form->StatusBar1->PanelText(4), "OVR");
  TypeText("XYZ");
  EXPECT_EQ(Text(editor), "aXYZ\r\ncd");
  PressKey(VK_INSERT);
  EXPECT_EQ(form->StatusBar1->PanelText(4), "INS");
  editor->Select(6, 6);
  TypeText("Q");
  EXPECT_EQ(Text(editor), "aXYZ\r\nQcd");
}

TEST_F(EditorKeys, LockKeysShowTheirPanels) {
  Document("x");
  // Each expectation is worked out from the flag read just before the press, so the test holds
  // whatever state the lock keys start in.
  const bool num = form->OptionFlags.NumLockOn;
  PressKey(VK_NUMLOCK);
  EXPECT_EQ(form->StatusBar1->PanelText(5), num ? "" : "NUM");
  const bool caps = form->OptionFlags.CapsLockOn;
  PressKey(VK_CAPITAL);
  EXPECT_EQ(form->StatusBar1->PanelText(6), caps ? "" : "CAP");
  PressKey(VK_CAPITAL);
  EXPECT_EQ(form->StatusBar1->PanelText(6), caps ? "CAP" : "");
}

// Counts the keyboard menu requests that the editor passes on (they beep or open the menu), and
// eats them so that the test neither beeps nor waits in a menu.
LRESULT CALLBACK CountKeyMenu(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                              UINT_PTR, DWORD_PTR count) {
  // The low four bits of a WM_SYSCOMMAND wParam are used by the system, so they are masked off
  // before comparing with SC_KEYMENU. Returning 0 swallows the request, and the count is reached
  // through the subclass's reference data.
  if (message == WM_SYSCOMMAND && (wparam & 0xFFF0) == SC_KEYMENU) {
    ++*reinterpret_cast<int*>(count);
    return 0;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

// "one\r\ntwo\r\nthree" is 3+2+3+2+5 = 15 bytes long, so 15 is the end of the text where Alt+Z is
// expected to put the caret.
TEST_F(EditorKeys, AltKeysMoveTheCaretWithoutReachingTheMenu) {
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  int keyMenus = 0;
  SetWindowSubclass(editor->Handle(), CountKeyMenu, 1, reinterpret_cast<DWORD_PTR>(&keyMenus));
  editor->Select(6, 6);
  PressKey('Z', kAlt);
  EXPECT_EQ(editor->SelStart(), 15);
  PressKey('A', kAlt);
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(Text(editor), "one\r\ntwo\r\nthree") << "no letter typed";
  EXPECT_EQ(keyMenus, 0);
  PressKey('Q', kAlt);  // not one of the editor's: it goes on to the menu
  EXPECT_EQ(keyMenus, 1);
  // The subclass holds a pointer to the local keyMenus, so it must be removed before the test
  // returns.
  RemoveWindowSubclass(editor->Handle(), CountKeyMenu, 1);
}

TEST_F(EditorKeys, AltKeysWithoutTextAreEatenAndDoNothing) {
  TmyR* editor = Document("");
  int keyMenus = 0;
  SetWindowSubclass(editor->Handle(), CountKeyMenu, 1, reinterpret_cast<DWORD_PTR>(&keyMenus));
  for (const WORD key : {'A', 'Z', 'G'}) PressKey(key, kAlt);
  RemoveWindowSubclass(editor->Handle(), CountKeyMenu, 1);
  EXPECT_EQ(keyMenus, 0);
  EXPECT_EQ(Text(editor), "");
}

// After Shift+Space, only the next opening character goes unpaired. The plain space that follows
// lets "<" get its ">" again.
TEST_F(EditorKeys, AutoBracketClosesThePairUnlessShiftSpaceCameBefore) {
  TmyR* editor = Document("");
  form->mnuAutobracket->SetChecked(true);
  TypeText("f(");
  EXPECT_EQ(Text(editor), "f()");
  EXPECT_EQ(editor->SelStart(), 2);
  TypeText("\"");
  EXPECT_EQ(Text(editor), "f(\"\")");
  PressKey(VK_SPACE, kShift);
  TypeText("[");
  EXPECT_EQ(Text(editor), "f(\" [\")") << "no bracket pair after Shift+Space";
  PressKey(VK_SPACE);
  TypeText("<");
  EXPECT_EQ(Text(editor), "f(\" [ <>\")");
}

TEST_F(EditorKeys, ShiftSpaceTypesANonBreakingSpaceWhenChecked) {
  TmyR* editor = Document("");
  form->mnuShiftnbsp->SetChecked(true);
  TypeText("a");
  PressKey(VK_SPACE, kShift);
  TypeText("b");
  PressKey(VK_SPACE);
  EXPECT_EQ(Text(editor), "a&nbsp;b ");
  PressKey('Z', kCtrl);
  // Only a change is checked, not which step the Undo took back.
  EXPECT_NE(Text(editor), "a&nbsp;b ") << "typing stays undoable";
  form->mnuShiftnbsp->SetChecked(false);
  editor->Select(0, editor->TextLength());
  // Selecting everything before typing makes "c" replace the whole text, so the check sees only
  // what Shift+Space adds with the option unchecked.
  TypeText("c");
  PressKey(VK_SPACE, kShift);
  EXPECT_EQ(Text(editor), "c ");
}

TEST_F(EditorKeys, InputMethodKeysReadTheConversionModeAgain) {
  Document("x");
  // Without an input method the mode reads as 0: each input-method key shows image 43 again, and
  // the keys around them leave the indicator alone.
  for (const WORD key : {0x15, 0x16, 0x17, 0x18, 0x19, 0x1C, 0x1D, 0x1E, 0x1F}) {
    // The indicator is reset to 44 before every press, so each key's own effect shows, or its lack
    // of one.
    form->ImeIndicator = 44;
    PressKey(key);
    EXPECT_EQ(form->ImeIndicator, 43) << "key " << key;
  }
  for (const WORD key : {0x1A, 0x1B}) {
    form->ImeIndicator = 44;
    PressKey(key);
    EXPECT_EQ(form->ImeIndicator, 44) << "key " << key;
  }
}

TEST_F(EditorKeys, RightClickGivesThePagesTheEditorPopupAgain) {
  TmyR* editor = Document("x");
  // Popup is cleared first, so only the right press can be what sets it again.
  form->pc1->Popup = nullptr;
  SendMessageA(editor->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  SendMessageA(editor->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(form->pc1->Popup, nullptr);
  // Only the press: the release would open the popup and wait in its menu loop.
  SendMessageA(editor->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
  EXPECT_EQ(form->pc1->Popup, form->mnpMain.get());
  // ReleaseCapture ends any mouse capture that the unreleased press may have left.
  ReleaseCapture();
}

struct WordAtCase {
  const char* name;
  int column, line;
  std::string word;
};

class WordAt : public EditingTest, public testing::WithParamInterface<WordAtCase> {};

TEST_P(WordAt, ReadsTheWordOfTheControlsLine) {
  Document("alpha beta\r\nx\x80y \xFFz\r\n");
  EXPECT_EQ(form->GetWordAt(GetParam().column, GetParam().line), GetParam().word);
}

const WordAtCase kWordAt[] = {
    {"ColumnZero", 0, 0, "alpha"},
    {"LineEnd", 10, 0, "beta"},
    {"LengthPlusOneIsPastTheLine", 11, 0, ""},
    {"ByteEightyEndsAWord", 1, 1, "x"},
    {"ByteFfEndsAWord", 6, 1, "z"},
    {"EmptyLastLine", 0, 2, ""},
    {"NoSuchLine", 0, 3, ""},
    {"NegativeLine", 0, -1, ""},
};
INSTANTIATE_TEST_SUITE_P(Columns, WordAt, testing::ValuesIn(kWordAt), CaseName<WordAtCase>);

}  // namespace

namespace {

// Block indent and unindent of texts with every kind of line break that the control knows: CR LF,
// CR CR LF (one break), a lone CR and a lone LF.
struct BlockCase {
  const char* name;
  std::string text;
  int selStart, selEnd;
  bool unindent;
  std::string expected;
  int expectedStart, expectedEnd;
};

class BlockIndent : public EditingTest, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlockIndent, ChangesEveryLineThatTheControlCountsOnceAndUndoTakesItBack) {
  const BlockCase& c = GetParam();
  TmyR* editor = Document(c.text);
  // With word wrap on, the indent keys ask first, as IndentWithWordWrapAsksAndSwitchesItOffOnYes
  // shows, so the wrap must be off for the key to act at once.
  ASSERT_FALSE(editor->WordWrap());
  editor->Select(c.selStart, c.selEnd);
  PressKey(c.unindent ? 'U' : 'L', kCtrl | kShift);
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.expectedStart);
  // The end of the selection is its start plus its length, since only these two are read.
  EXPECT_EQ(editor->SelStart() + editor->SelLength(), c.expectedEnd);
  if (c.expected != c.text) {
    PressKey('Z', kCtrl);
    EXPECT_EQ(Text(editor), c.text);
  }
}

// kBreaks has 31 bytes and 16 lines as the control counts them, including empty lines such as the
// one between a lone CR and a CR CR LF. kIndentedBreaks is the same text with a blank or tab
// before each of its 8 non-empty lines, which gives 39 bytes.
const std::string kBreaks = "A\r\r\r\nB\r\r\n\nC\r\n\nD\r\r\rE\n\r\nF\r\r\r\r\nG\rx";
const std::string kIndentedBreaks =
    " A\r\r\r\n\tB\r\r\n\n C\r\n\n D\r\r\r E\n\r\n F\r\r\r\r\n G\r x";

// IndentAll adds 16 spaces, so 31 + 16 = 47. IndentFromBToE indents the 8 lines from B (5) to E's
// LF (19), which moves the end to 27. IndentEndingInABreak ends between the CRs of B's CR CR LF;
// that end is taken as the break's start, 6, and lands at 9 after three spaces. A selection that
// ends at a line's start leaves that line alone.
const BlockCase kBlocks[] = {
    {"IndentAll", kBreaks, 0, 31, false,
     " A\r \r\r\n B\r\r\n \n C\r\n \n D\r \r \r E\n \r\n F\r \r \r\r\n G\r x", 1, 47},
    {"UnindentAll", kIndentedBreaks, 0, 39, true,
     kBreaks, 0, 31},
    {"IndentFromBToE", kBreaks, 5, 19, false,
     "A\r\r\r\n B\r\r\n \n C\r\n \n D\r \r \r E\n\r\nF\r\r\r\r\nG\rx", 6, 27},
    {"UnindentFromBToE", kIndentedBreaks, 7, 24, true,
     " A\r\r\r\nB\r\r\n\nC\r\n\nD\r\r\rE\n\r\n F\r\r\r\r\n G\r x", 6, 20},
    {"IndentEndingAtALineStart", kBreaks, 6, 10, false,
     "A\r\r\r\n B\r\r\n \nC\r\n\nD\r\r\rE\n\r\nF\r\r\r\r\nG\rx", 7, 12},
    {"IndentEndingInABreak", kBreaks, 0, 7, false,
     " A\r \r\r\n B\r\r\n\nC\r\n\nD\r\r\rE\n\r\nF\r\r\r\r\nG\rx", 1, 9},
    {"IndentToALoneCrAtTheEnd", "a\r\nx\r", 0, 5, false,
     " a\r\n x\r", 1, 7},
    {"IndentToALoneLfAtTheEnd", "a\r\nx\n", 0, 5, false,
     " a\r\n x\n", 1, 7},
    {"IndentToCrLfAtTheEnd", "a\r\nx\r\n", 0, 6, false,
     " a\r\n x\r\n", 1, 8},
    {"IndentOneLineInTheMiddle", kBreaks, 23, 24, false,
     "A\r\r\r\nB\r\r\n\nC\r\n\nD\r\r\rE\n\r\n F\r\r\r\r\nG\rx", 24, 25},
};
INSTANTIATE_TEST_SUITE_P(Breaks, BlockIndent, testing::ValuesIn(kBlocks), CaseName<BlockCase>);

}  // namespace
