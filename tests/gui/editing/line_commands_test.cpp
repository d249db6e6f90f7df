// Trim Now, Convert Case, Prefix, Suffix, Sort Lines, Bytes/Words, trim on save, Strip Element and
// Strip HTML Tags, driven by their shortcuts and menu items in the running window.
#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/documents/myr.h"
#include "app/shell/plix_binding.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"
#include "ui/input_dialog.h"

using testing_support::KeyboardTarget;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::ReadFile;
using testing_support::TypeText;
using testing_support::kCtrl;
using testing_support::kShift;
using ui::PromptKind;

namespace {

// Fixture for the line commands: it opens documents through the form, reads their whole text,
// fires menu commands, and scripts the Prefix/Suffix input dialog that a command shows while its
// key press is being handled.
class LineCommands : public MainWindowTest {
 protected:
  // For rich text, the document opens with a minimal RTF body, and the wanted text then replaces
  // that body through the control, so the lines go in as text and are not parsed as RTF. Clearing
  // the modified flag and telling the form which editor is active lets each test start from an
  // unchanged document.
  TmyR* Document(const std::string& text, bool rtf = false) {
    TmyR* editor = OpenNew(rtf ? "doc.rtf" : "doc.txt", rtf ? "{\\rtf1\\ansi x}" : text);
    if (rtf) {
      editor->Select(0, editor->TextLength());
      editor->SetSelText(text);
    }
    editor->SetModified(false);
    form->EditorChange(editor);
    return editor;
  }
  // The range from 0 to TextLength is the whole text, and the tests spell its line breaks as
  // "\r\n".
  std::string Text(TmyR* editor) const { return editor->GetRange(0, editor->TextLength()); }
  void Choose(ui::MenuItem* item) {
    // A WM_COMMAND carrying the item's command id is what a menu selection sends. Pumping
    // afterwards lets the command's follow-up messages be handled before anything is checked.
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    testing_support::Pump();
  }
  // The input dialog of Prefix or Suffix, answered with a value (or cancelled when null).
  void ExpectInput(const std::string& caption, const std::string& prompt,
                   const std::string& proposed, const char* value) {
    // The handler is queued now and runs later, while the shortcut is processed, so it captures
    // copies of the strings. A null value answers mrCancel without touching the edit box.
    prompts->Expect(PromptKind::Form, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::InputDialog*>(request.dialog);
      EXPECT_EQ(dialog->Caption(), caption);
      EXPECT_EQ(dialog->lblPrompt->Caption(), prompt);
      EXPECT_EQ(dialog->edtValue->Text(), proposed);
      if (!value) return ui::mrCancel;
      dialog->edtValue->SetText(value);
      return ui::mrOk;
    });
  }
};

// Position 9 lies in "two" because "one  \r\n" takes 7 characters. Once its two spaces go, "two"
// starts at 5, which is where the caret must land.
TEST_F(LineCommands, TrimTrailingWithoutSelectionPutsTheCaretAtItsLineAndEnablesSave) {
  TmyR* editor = Document("one  \r\ntwo\t\r\nthree \r\n");
  editor->Select(9, 9);  // in "two"
  PressKey('T', kCtrl);
  EXPECT_EQ(Text(editor), "one\r\ntwo\r\nthree\r\n");
  EXPECT_EQ(editor->SelStart(), 5) << "the start of the caret's line";
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled()) << "Save follows the change";
  EXPECT_EQ(form->StatusBar1->PanelText(3), "4");
}

TEST_F(LineCommands, TrimTrailingOnTheEmptyLastLineLeavesTheCaretThere) {
  TmyR* editor = Document("one  \r\ntwo \r\n");
  const int end = editor->TextLength();
  editor->Select(end, end);
  ASSERT_EQ(form->StatusBar1->PanelText(2), "3:1");
  PressKey('T', kCtrl);
  EXPECT_EQ(Text(editor), "one\r\ntwo\r\n");
  EXPECT_EQ(editor->SelStart(), editor->TextLength()) << "the start of the empty last line";
  EXPECT_EQ(form->StatusBar1->PanelText(2), "3:1");
}

// Positions 8 to 19 cover exactly the two indented lines: "keep  \r\n" ends at 7 and "  keep"
// starts at 19. So the last line keeps its indent.
TEST_F(LineCommands, TrimLeadingOfASelectionSelectsTheTrimmedText) {
  TmyR* editor = Document("keep  \r\n  a\r\n   b\r\n  keep");
  editor->Select(8, 19);  // "  a\r\n   b\r\n"
  PressKey('G', kCtrl);
  EXPECT_EQ(Text(editor), "keep  \r\na\r\nb\r\n  keep");
  EXPECT_EQ(editor->SelStart(), 8);
  EXPECT_EQ(editor->SelText(), "a\r\nb\r\n");
}

// In an RTF document a selection does not narrow the trim. Ctrl+B asks first: No leaves every
// space, and Yes trims both ends of all three lines and puts the caret at 0.
TEST_F(LineCommands, TrimOfRichTextAsksAndTrimsEveryLineOnYes) {
  TmyR* editor = Document("  a  \r\n b \r\nc", true);
  editor->Select(0, 2);
  prompts->ExpectMessage("All lines in the current RTF document will be trimmed. Continue?",
                         "Trim Trailing Spaces - Quillory", IDNO);
  PressKey('B', kCtrl);
  EXPECT_EQ(Text(editor), "  a  \r\n b \r\nc");
  prompts->ExpectMessage("All lines in the current RTF document will be trimmed. Continue?",
                         "Trim Trailing Spaces - Quillory", IDYES);
  PressKey('B', kCtrl);
  EXPECT_EQ(Text(editor), "a\r\nb\r\nc");
  EXPECT_EQ(editor->SelStart(), 0);
}

// Positions 5 to 9 select "this". Capitalization also lowers the rest of each word, so "THIS"
// becomes "This". A bare caret gives Lower Case nothing to work on.
TEST_F(LineCommands, ConvertCaseKeepsTheSelectionAndNeedsPlainTextWithASelection) {
  TmyR* editor = Document("make this Loud");
  editor->Select(5, 9);
  PressKey('U', kCtrl);
  EXPECT_EQ(Text(editor), "make THIS Loud");
  EXPECT_EQ(editor->SelStart(), 5);
  EXPECT_EQ(editor->SelLength(), 4);
  editor->Select(0, editor->TextLength());
  Choose(form->mnuCapitalization);
  EXPECT_EQ(Text(editor), "Make This Loud");
  editor->Select(3, 3);
  PressKey('L', kCtrl);
  EXPECT_EQ(Text(editor), "Make This Loud") << "nothing without a selection";
}

// The selection runs from inside "first line" to position 18, the break after "second". Both lines
// take the prefix, and the result is selected from 0 up to, but not including, that break. The
// answer "> " is used as typed, replacing the proposed ">".
TEST_F(LineCommands, PrefixOfASelectionTakesInWholeLinesAndSelectsThem) {
  TmyR* editor = Document("first line\r\nsecond\r\nthird");
  editor->Select(6, 18);  // from "line" to the end of "second"
  ExpectInput("+Prefix - Quillory", "Input a prefix string or character :", ">", "> ");
  PressKey('P', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "> first line\r\n> second\r\nthird");
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(editor->SelText(), "> first line\r\n> second");
  EXPECT_EQ(KeyboardTarget(), editor->Handle());
}

// The caret at 5 is the start of "b". Without a selection, the suffix goes on every non-empty
// line, and the four characters added before "b" move the caret to 9, still the start of its line.
TEST_F(LineCommands, SuffixMinusOfTheDocumentLeavesEmptyLinesAndTheCaretLine) {
  TmyR* editor = Document("a\r\n\r\nb\r\n");
  editor->Select(5, 5);  // in "b"
  ExpectInput("-Suffix - Quillory", "Input a suffix string or character :", "<BR>", "<BR>");
  Choose(form->mnuBminus);
  EXPECT_EQ(Text(editor), "a<BR>\r\n\r\nb<BR>\r\n");
  EXPECT_EQ(editor->SelStart(), 9);
  EXPECT_TRUE(form->btnSave->Enabled());
}

// An empty document still has one line, and that line takes the suffix, unlike the empty lines
// inside a text.
TEST_F(LineCommands, SuffixOfAnEmptyDocumentIsTheSuffixAlone) {
  form->mnuNewClick(form);
  TmyR* editor = Active();
  ExpectInput("+Suffix - Quillory", "Input a suffix string or character :", "<BR>", "<BR>");
  PressKey('B', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "<BR>");
}

// Typing right after the cancel checks that keystrokes reach the document again, which needs the
// focus handed back to the editor once the dialog closes.
TEST_F(LineCommands, CancelledInputChangesNothingAndTheFocusStaysInTheDocument) {
  TmyR* editor = Document("text");
  ExpectInput("+Prefix - Quillory", "Input a prefix string or character :", ">", nullptr);
  PressKey('P', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "text");
  EXPECT_FALSE(editor->Modified());
  TypeText("x");
  EXPECT_EQ(editor->GetRange(0, 1), "x");
}

// The prefix would give every line the attributes at the cursor, so a rich document is asked about
// first. No leaves the text as it was.
TEST_F(LineCommands, PrefixOfRichTextAsksFirst) {
  TmyR* editor = Document("rich", true);
  prompts->ExpectMessage(
      "All the RTF attributes in the document shall be unified by the one at cursor. Proceed "
      "anyway?",
      "Prefix - Quillory", IDNO);
  PressKey('P', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "rich");
}

// "A" and "a" compare equal, so they keep their order from the text and "b" goes last. The last
// line, which had no line break, gets one.
TEST_F(LineCommands, SortLinesIsCaseBlindKeepsEqualLinesInOrderAndEndsEveryLine) {
  TmyR* editor = Document("b\r\nA\r\na");
  Choose(form->mnuSortLines);
  EXPECT_EQ(Text(editor), "A\r\na\r\nb\r\n");
  EXPECT_TRUE(form->btnSave->Enabled());
}

TEST_F(LineCommands, WithWordWrapALineIsWhatALineBreakEnds) {
  const std::string longLine =
      "zebra words that run on and on across the width of the window many times over, much "
      "wider than any editor shows in one row, so that the control wraps it into several rows";
  TmyR* editor = Document(longLine + "\r\nalpha\r\n");
  editor->SetWordWrap(true);
  editor->SetBounds(0, 0, 200, 200);
  // EM_GETLINECOUNT counts shown rows. More than three rows for two lines and an empty one proves
  // the long line wraps in the 200-pixel window; sorting still moves it as one line.
  ASSERT_GT(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0), 3) << "the line wraps";
  Choose(form->mnuSortLines);
  EXPECT_EQ(Text(editor), "alpha\r\n" + longLine + "\r\n");
  // A selection inside the wrapped line takes in the whole line, not its row.
  editor->Select(7 + 100, 7 + 110);
  // "alpha\r\n" takes 7 characters, so positions 107 to 117 are characters 100 to 110 of the long
  // line, on one of its later rows.
  ExpectInput("+Suffix - Quillory", "Input a suffix string or character :", "<BR>", "|");
  PressKey('B', kCtrl | kShift);
  EXPECT_EQ(Text(editor), "alpha\r\n" + longLine + "|\r\n");
}

// "a b\r\nc\r\n" is 8 bytes, with 3 words, 2 carriage returns and 2 line feeds. The unwrapped line
// count of 3 includes the empty line after the last break. The report for "a b" leaves out the
// line count and comes from mnpByteWordCount.
TEST_F(LineCommands, ByteWordCountReportsTheDocumentOrTheSelection) {
  TmyR* editor = Document("a b\r\nc\r\n");
  prompts->ExpectMessage(
      "Bytes  : 8 \nWords : 3\n\nLines(unwrapped) : 3\n\nCarriage Returns    : 2\nLine Feeds      "
      "      : 2\n\nin the whole document.",
      "Byte/Word Count - Quillory", IDOK);
  Choose(form->mnuByteWordCount);
  editor->Select(0, 3);
  prompts->ExpectMessage(
      "Bytes  : 3 \nWords : 2\n\nCarriage Returns    : 0\nLine Feeds            : 0\n\nin the "
      "selection.",
      "Byte/Word Count - Quillory", IDOK);
  Choose(form->mnpByteWordCount);
}

TEST_F(LineCommands, TrimOnSaveWritesTrimmedLinesAndLeavesAHighByteLine) {
  TmyR* editor = OpenNew("saved.txt", "");
  TypeText("a  ");
  editor->SetSelText("\r\nb\t \x80  \r\nc \r\n");
  // The option is set only after the text is in, so only the save trims. Spaces after the 0x80
  // byte go, while the tab and space before it stay because that byte ends them.
  form->OptionFlags.TrimTrailingOnSave = 1;
  PressKey('S', kCtrl);
  EXPECT_EQ(ReadFile(editor->FileName), "a\r\nb\t \x80\r\nc\r\n");
  EXPECT_FALSE(editor->Modified());
}

TEST_F(LineCommands, ShortcutsWithoutADocumentDoNothing) {
  // With no page open, none of these trim, case, strip, prefix or suffix shortcuts and menu items
  // may open a page.
  ASSERT_EQ(form->pc1->PageCount(), 0);
  for (const WORD key : {'T', 'G', 'B', 'U', 'L', 'K'}) PressKey(key, kCtrl);
  PressKey(VK_F12, kCtrl);
  PressKey('P', kCtrl | kShift);
  PressKey('B', kCtrl | kShift);
  for (ui::MenuItem* item : {form->mnuSortLines, form->mnuByteWordCount, form->mnuCapitalization,
                             form->mnuStripTags, form->mnuStripElement})
    item->Click();
  EXPECT_EQ(form->pc1->PageCount(), 0);
}

TEST_F(LineCommands, UndoAfterARewriteGivesBackTheTextBeforeItOrIsOff) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + "   \r\n";
  TmyR* editor = Document(text);
  PressKey('T', kCtrl);
  ASSERT_NE(Text(editor), text);
  // A rewrite of 3000 lines is accepted either way: a full undo back to the original text, or,
  // when the control reports nothing to undo, a disabled Undo button.
  if (SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0)) {
    SendMessageA(editor->Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text(editor), text);
  } else {
    EXPECT_FALSE(form->btnUndo->Enabled());
  }
}

TEST_F(LineCommands, StripElementKeepsTheContentSelectedOrSaysWhy) {
  TmyR* editor = Document("x <B>bold</B> y");
  // Positions 2 to 13 are "<B>bold</B>", so the pair is stripped and its content stays selected.
  // The whole text "x bold y" then has no pair at its outer sides, so the message shows and
  // nothing changes.
  editor->Select(2, 13);
  PressKey('K', kCtrl);
  EXPECT_EQ(Text(editor), "x bold y");
  EXPECT_EQ(editor->SelText(), "bold");
  editor->Select(0, 8);
  prompts->ExpectMessage(
      "No properly matching pair of HTML elements(<SAME ...>...</SAME>) exist in the outmost sides "
      "of the selection!.\n\nNo element has been stripped off.",
      "Strip Element - Quillory", IDOK);
  PressKey('K', kCtrl);
  EXPECT_EQ(Text(editor), "x bold y");
}

TEST_F(LineCommands, StripTagsOfTheDocumentDecodesAndKeepsTheCaretLine) {
  TmyR* editor = Document("<P>Hello&nbsp;world</P>");
  // Ctrl+F12 in the editor is Delete to End of Line: Strip HTML Tags comes from its menu item.
  Choose(form->mnuStripTags);
  // The paragraph tags become line breaks around the content, "&nbsp;" becomes a plain space, and
  // the caret ends at 0.
  EXPECT_EQ(Text(editor), "\r\nHello world\r\n");
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_TRUE(form->btnSave->Enabled());
}

// One command run while the library is missing. The name labels the case and the title is the
// expected message caption. Key and modifiers press the shortcut, and select selects positions 0
// to 8 first. The item is a TMenuItems member, read off the form with ->*.
struct MissingLibraryCase {
  const char* name;
  const char* title;
  WORD key;
  unsigned modifiers;
  bool select;
  // Chosen from the menu instead of a key when set.
  ui::MenuItem* TMenuItems::*item = nullptr;
};

class WithoutPlix : public LineCommands, public testing::WithParamInterface<MissingLibraryCase> {
 protected:
  // The usual library name goes back before the base teardown, so a failing case cannot leave
  // later tests without the library.
  void TearDown() override {
    SetPlixLibraryName("plix.dll");
    LineCommands::TearDown();
  }
};

TEST_P(WithoutPlix, CommandSaysSoUnderItsTitleAndChangesNothing) {
  TmyR* editor = Document("<B>Some  </B>\r\n  text  ");
  if (GetParam().select) editor->Select(0, 8);
  // The name is broken only after the document is open, so opening is unaffected. The message
  // still names "plix.dll", whatever name was set.
  SetPlixLibraryName("no-such-plix.dll");
  prompts->ExpectMessage("Cannot find \"plix.dll\".", GetParam().title, IDOK);
  if (GetParam().item) Choose(form->*GetParam().item);
  else PressKey(GetParam().key, GetParam().modifiers);
  EXPECT_EQ(Text(editor), "<B>Some  </B>\r\n  text  ");
  EXPECT_FALSE(editor->Modified());
}

// Case conversion does nothing without a selection, so its case selects first. Strip HTML Tags has
// no key here (0) and goes through its menu item.
const MissingLibraryCase kMissing[] = {
    {"Trim", "Trim - Quillory", 'T', kCtrl, false},
    {"ConvertCase", "Case Manipulation - Quillory", 'U', kCtrl, true},
    {"StripTags", "Strip HTML Tags - Quillory", 0, 0, false, &TMenuItems::mnuStripTags},
};
INSTANTIATE_TEST_SUITE_P(Commands, WithoutPlix, testing::ValuesIn(kMissing),
                         CaseName<MissingLibraryCase>);

}  // namespace

// The commands that put in a new whole text keep the lines that were in view (Wine scrolls a line
// by its default font's height, not the document's).
TEST_F(LineCommands, WholeTextCommandsKeepTheFirstLineInView) {
  // Each case pairs a trace name with an action on a fresh 400-line document whose lines end in
  // two spaces. The trim option is switched off again inside its case so it does not carry into
  // the next save.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"suffix of the document",
       [this] {
         ExpectInput("+Suffix - Quillory", "Input a suffix string or character :", "<BR>", "<BR>");
         PressKey('B', kCtrl | kShift);
       }},
      {"trim on save",
       [this] {
         form->OptionFlags.TrimTrailingOnSave = 1;
         PressKey('S', kCtrl);
         form->OptionFlags.TrimTrailingOnSave = 0;
       }},
      {"word wrap off", [this] { Choose(form->mnuWordWrap); }},
  };
  std::string text;
  for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + "  \r\n";
  for (const auto& [name, run] : cases) {
    SCOPED_TRACE(name);
    TmyR* editor = OpenNew(std::string("view ") + name + ".txt", text);
    const auto lineStart = static_cast<int>(SendMessageA(editor->Handle(), EM_LINEINDEX, 250, 0));
    editor->Select(lineStart, lineStart);
    editor->ScrollToLine(200);
    ASSERT_EQ(editor->FirstVisibleLine(), 200);
    run();
    EXPECT_EQ(editor->FirstVisibleLine(), 200);
    // Deleting the page lets the next case open its own document with the form holding one page.
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
}

namespace {

// Lines long enough to wrap into several rows in the editor's window.
std::string WrappingLines(int count, const std::string& end) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += "line " + std::to_string(i);
    for (int word = 0; word < 24; ++word) text += " word" + std::to_string(word);
    text += end;
  }
  return text;
}

POINT ScrollPosition(TmyR* editor) {
  POINT at{};
  // The point starts zeroed, so if EM_GETSCROLLPOS fills nothing, it reads as the top of the
  // document.
  SendMessageA(editor->Handle(), EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&at));
  return at;
}

// The start of every row the control shows.
std::vector<int> RowStarts(TmyR* editor) {
  std::vector<int> starts;
  const auto rows = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
  // LineIndex of each shown row gives the row's first character. Two equal vectors mean the same
  // text broken into the same rows.
  for (int row = 0; row < rows; ++row) starts.push_back(editor->LineIndex(row));
  return starts;
}

}  // namespace

// Trimming on save finds nothing to cut: the save leaves the document as the user left it, with
// what was typed still to be undone and the view not moved, with word wrap on or off.
TEST_F(LineCommands, SaveWithNothingToTrimLeavesTheDocumentAndItsViewAsTheyWere) {
  for (const bool wrap : {true, false}) {
    SCOPED_TRACE(wrap ? "word wrap on" : "word wrap off");
    const std::string text = WrappingLines(300, "\r\n");
    TmyR* editor = OpenNew(wrap ? "wrapped.txt" : "unwrapped.txt", text);
    // The menu item toggles word wrap, so it is chosen only when the document opened with the
    // other setting.
    if (editor->WordWrap() != wrap) Choose(form->mnuWordWrap);
    ASSERT_EQ(editor->WordWrap(), wrap);
    editor->SetFocus();
    const int typedAt = static_cast<int>(text.find("line 150 "));
    editor->Select(typedAt, typedAt);
    // Typing "new " (4 characters) gives an edit to undo and a change to save. It moves the caret
    // to typedAt + 4, where it must stay after the save.
    TypeText("new ");
    // Three notches of the wheel: Wine scrolls by its default font's rows, so the top row of the
    // document's font stands partly above the window.
    for (int notch = 0; notch < 3; ++notch)
      SendMessageA(editor->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    testing_support::Pump();
    const POINT view = ScrollPosition(editor);
    // A positive offset proves the wheel moved the view, so an equal offset after the save means
    // the save did not scroll.
    ASSERT_GT(view.y, 0);
    const HWND window = editor->Handle();
    // The option is on only for this save. The lines have no blanks at their ends, so the file
    // must hold exactly what was typed.
    form->OptionFlags.TrimTrailingOnSave = 1;
    PressKey('S', kCtrl);
    form->OptionFlags.TrimTrailingOnSave = 0;
    const std::string typed = text.substr(0, typedAt) + "new " + text.substr(typedAt);
    EXPECT_EQ(ReadFile(editor->FileName), typed);
    EXPECT_FALSE(editor->Modified());
    EXPECT_EQ(editor->Handle(), window) << "the editor's window was made anew";
    EXPECT_EQ(editor->SelStart(), typedAt + 4);
    EXPECT_EQ(ScrollPosition(editor).y, view.y) << "the view moved";
    EXPECT_TRUE(form->btnUndo->Enabled());
    // Ctrl+Z must take back the typed "new ", so the typing is still the last undoable edit after
    // the save.
    PressKey('Z', kCtrl);
    EXPECT_EQ(Text(editor), text) << "Ctrl+Z takes back what was typed";
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
}

// Trimming on save with word wrap on leaves what the same save leaves with word wrap off and word
// wrap then switched on: the same text and file, selection and rows, whether a few lines are cut
// where they stand or many by a whole new text.
TEST_F(LineCommands, TrimOnSaveWithWordWrapLeavesWhatItLeavesWithoutItAndWordWrapAfter) {
  struct Case {
    const char* name;
    std::string text;
  };
  // "a few lines" ends ten lines in two spaces ahead of 290 clean ones. "every line" ends all 300
  // lines in a space and a tab.
  const Case cases[] = {
      {"a few lines", WrappingLines(10, "  \r\n") + WrappingLines(290, "\r\n")},
      {"every line", WrappingLines(300, " \t\r\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Result {
      std::string text, file;
      int selStart = 0, selLength = 0;
      std::vector<int> rows;
    };
    const auto save = [&](bool wrap) {
      TmyR* editor = OpenNew(std::string(c.name) + (wrap ? " wrapped.txt" : " unwrapped.txt"), c.text);
      if (editor->WordWrap() != wrap) Choose(form->mnuWordWrap);
      EXPECT_EQ(editor->WordWrap(), wrap);
      editor->Select(3000, 3400);
      editor->SetModified(true);
      form->OptionFlags.TrimTrailingOnSave = 1;
      PressKey('S', kCtrl);
      form->OptionFlags.TrimTrailingOnSave = 0;
      // The unwrapped run switches wrap on after its save, so both results are read with wrapped
      // rows.
      if (!wrap) Choose(form->mnuWordWrap);
      Result result{Text(editor), ReadFile(editor->FileName), editor->SelStart(),
                    editor->SelLength(), RowStarts(editor)};
      EXPECT_FALSE(editor->Modified());
      form->pc1->DeletePage(form->pc1->ActivePage());
      return result;
    };
    const Result unwrapped = save(false);
    const Result wrapped = save(true);
    // The file must equal the editor's text after the save, and that text must differ from the
    // original, so a trim did happen.
    EXPECT_EQ(unwrapped.file, unwrapped.text);
    EXPECT_NE(unwrapped.text, c.text);
    EXPECT_EQ(wrapped.text, unwrapped.text);
    EXPECT_EQ(wrapped.file, unwrapped.file);
    EXPECT_EQ(wrapped.selStart, unwrapped.selStart);
    EXPECT_EQ(wrapped.selLength, unwrapped.selLength);
    // More than 600 rows for 300 lines means over two rows a line on average, so equal row starts
    // compare a real wrapped layout.
    EXPECT_GT(wrapped.rows.size(), 600u) << "the lines wrap";
    EXPECT_EQ(wrapped.rows, unwrapped.rows);
  }
}

namespace {

// Declared ahead so that NoChangeCase's run can take the fixture by reference.
class NothingToChange;

// A command run on a document that it finds nothing to change in, and the selection it leaves
// (-1: the end of the text), as it leaves it where it changes the text.
struct NoChangeCase {
  const char* name;
  std::function<void(NothingToChange&)> run;
  // Both default to 0, the start of the first line, where the caret stands after the typing.
  int selStart = 0, selEnd = 0;
};

// The using-declarations and accessors make the fixture's protected helpers, form, active editor
// and prompts reachable from the case lambdas, which are not members.
class NothingToChange : public LineCommands, public testing::WithParamInterface<NoChangeCase> {
 public:
  using LineCommands::Choose;
  using LineCommands::ExpectInput;
  TForm1* Form() const { return form; }
  TmyR* Editor() const { return Active(); }
  testing_support::ScriptedPrompts& Prompts() { return *prompts; }
};

// Sorted lines in capitals without blanks at their ends, markup or entities: more than the
// control deletes quickly, so that a new text would come in a new window.
std::string SettledText() {
  std::string text;
  for (int i = 0; i < 2000; ++i) {
    // Numbers 10000 to 11999 all have five digits. So every line is 36 characters ("LINE " 5,
    // number 5, the rest 24, "\r\n" 2), and text order equals numeric order.
    const std::string n = std::to_string(10000 + i);
    text += "LINE " + n + " SORTED TEXT IN CAPITALS\r\n";
  }
  return text;
}

// The document stays as the user left it: its text, its window, and the edit typed before, which
// Ctrl+Z still takes back. It counts as changed, as after the replacement that the command makes
// where it finds something to change: Save is offered again.
TEST_P(NothingToChange, LeavesTheTextAndTheUndoHistoryAndCountsAsChanged) {
  const std::string text = SettledText();
  TmyR* editor = Document(text);
  editor->SetFocus();
  // The first '\r' ends the first line, so "Z" goes at its end. The line stays in capitals, sorted
  // and without blanks at its end, and becomes 37 characters long.
  const int lineEnd = static_cast<int>(text.find('\r'));
  editor->Select(lineEnd, lineEnd);
  TypeText("Z");
  const std::string typed = text.substr(0, lineEnd) + "Z" + text.substr(lineEnd);
  // Saving after the typing makes the document unchanged while "Z" stays in the undo history. The
  // checks after the command can then tell whether it marked the document changed.
  PressKey('S', kCtrl);
  ASSERT_FALSE(editor->Modified());
  ASSERT_EQ(ReadFile(editor->FileName), typed);
  const HWND window = editor->Handle();
  GetParam().run(*this);
  EXPECT_TRUE(Text(editor) == typed) << "the text changed";
  const auto at = [&](int position) { return position < 0 ? editor->TextLength() : position; };
  EXPECT_EQ(editor->SelStart(), at(GetParam().selStart));
  EXPECT_EQ(editor->SelStart() + editor->SelLength(), at(GetParam().selEnd));
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_EQ(editor->Handle(), window) << "the editor's window was made anew";
  EXPECT_TRUE(form->btnUndo->Enabled());
  editor->SetFocus();
  PressKey('Z', kCtrl);
  EXPECT_TRUE(Text(editor) == text) << "Ctrl+Z does not take back what was typed before";
}

const NoChangeCase kNoChange[] = {
    {"TrimTrailing", [](NothingToChange&) { PressKey('T', kCtrl); }},
    {"TrimLeading", [](NothingToChange&) { PressKey('G', kCtrl); }},
    {"TrimBoth", [](NothingToChange&) { PressKey('B', kCtrl); }},
    {"TrimSelection",
     [](NothingToChange& t) {
       // From the start of the fourth line to the start of the eightieth.
       t.Editor()->Select(37 + 2 * 36, 37 + 78 * 36);
       PressKey('T', kCtrl);
     },
     37 + 2 * 36, 37 + 78 * 36},
    {"UpperCaseOfAll",
     [](NothingToChange& t) {
       // Ctrl+A selects the whole text, which stays selected from 0 to the end after the
       // upper-case command.
       PressKey('A', kCtrl);
       t.Choose(t.Form()->mnuToUpper);
     },
     0, -1},
    {"SortLines", [](NothingToChange& t) { t.Choose(t.Form()->mnuSortLines); }, -1, -1},
    {"StripTags", [](NothingToChange& t) { t.Choose(t.Form()->mnuStripTags); }},
    {"EmptyPrefix",
     [](NothingToChange& t) {
       // An empty prefix adds nothing to any line.
       t.ExpectInput("+Prefix - Quillory", "Input a prefix string or character :", ">", "");
       PressKey('P', kCtrl | kShift);
     }},
    {"ReplaceAllBySameWord",
     [](NothingToChange& t) {
       // With the caret at 0, Replace All runs from the top. "sorted" finds "SORTED" once in each
       // of the 2000 lines regardless of case, and every replacement puts back the same word.
       t.Editor()->Select(0, 0);
       t.Prompts().ExpectMessage("Finished 2000 replacements.", "Replace - Quillory", IDOK);
       PressKey('R', kCtrl);
       HWND dialog = t.Form()->ReplaceDialog1.Handle();
       ASSERT_TRUE(dialog);
       // In the common Replace dialog, edt1 and edt2 are the find and replace fields and psh2 is
       // Replace All. The click is sent as that button's BN_CLICKED notification.
       SetDlgItemTextA(dialog, edt1, "sorted");
       SetDlgItemTextA(dialog, edt2, "SORTED");
       SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh2)));
       testing_support::Pump();
     }},
};
INSTANTIATE_TEST_SUITE_P(Commands, NothingToChange, testing::ValuesIn(kNoChange),
                         CaseName<NoChangeCase>);

}  // namespace
