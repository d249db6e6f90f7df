/*
 * Tests for inserting templates into the active editor and for indenting templates. A template's
 * "^|" mark stands for the selection: the template either wraps the selection, or unwraps it when
 * its two parts already enclose it. The tests check the resulting text, selection and focus, that
 * the current editor follows the active page, and that the insertion cannot be undone. They also
 * check that rich formatting inside the selection is dropped. IndentTemplate is checked to copy
 * the blanks left of the caret after each line feed while leaving the document untouched.
 */
#include <richedit.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;

namespace {

// Reads the whole text by asking for the range from 0 to the text length.
std::string AllText(const TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }

// A new untitled document holding the text, with the given selection.
TmyR* NewDocument(TForm1* form, const std::string& text, int selStart, int selEnd) {
  form->AddDocumentTab("Untitled1", true, 0, false, false);
  TmyR* editor = form->ActiveEditor();
  editor->SetSelText(text);
  editor->Select(selStart, selEnd);
  return editor;
}

// The selection before insertion, and the template whose "^|" marks where that selection goes.
// Then the full text, selection start and selection length expected after insertion, and whether
// the editor should end up focused.
struct InsertCase {
  const char* name;
  std::string text;
  int selStart, selEnd;
  const char* templ;
  std::string expected;
  int expectedSelStart, expectedSelLength;
  bool takesFocus;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const InsertCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class InsertTemplate : public MainWindowTest, public testing::WithParamInterface<InsertCase> {};

TEST_P(InsertTemplate, LeavesTheTextAndSelectionTheTemplateAsks) {
  const InsertCase& c = GetParam();
  TmyR* editor = NewDocument(form, c.text, c.selStart, c.selEnd);
  ::SetFocus(form->Handle());
  ASSERT_FALSE(editor->Focused());
  form->InsertTemplate(c.templ);
  EXPECT_EQ(AllText(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.expectedSelStart);
  EXPECT_EQ(editor->SelLength(), c.expectedSelLength);
  EXPECT_EQ(editor->Focused(), c.takesFocus);
  EXPECT_EQ(form->CurEditor, editor);
}

// Worked example: "say hello now" with 4..9 selected becomes "say <B>hello</B> now", selected from
// 4 for 3+5+4 = 12. Unwrapping matches the parts regardless of case, so "<b>hello</B>" (12 long)
// loses its tags and leaves 5 selected. In the line-break case, inserting at caret 1 puts the
// caret at 1+3+2 = 6, because "\r\n" counts two positions. Focus is expected only where a caret
// lands between two template parts.
INSTANTIATE_TEST_SUITE_P(
    Templates, InsertTemplate,
    testing::Values(
        InsertCase{"BoldWithoutSelectionPutsTheCaretBetweenTheTags", "ab", 1, 1, "<B>^|</B>",
                   "a<B></B>b", 4, 0, true},
        InsertCase{"BoldAroundFiveLettersSelectsAllTwelve", "say hello now", 4, 9, "<B>^|</B>",
                   "say <B>hello</B> now", 4, 12, false},
        InsertCase{"LowerCaseTagsAreTakenOffLeavingTheLettersSelected", "say <b>hello</B> now", 4,
                   16, "<B>^|</B>", "say hello now", 4, 5, false},
        InsertCase{"OnlyOneLayerOfTagsIsTakenOff", "<B><B>x</B></B>", 0, 15, "<B>^|</B>",
                   "<B>x</B>", 0, 8, false},
        InsertCase{"OpeningTagWithoutClosingIsWrappedAgain", "<B>hello", 0, 8, "<B>^|</B>",
                   "<B><B>hello</B>", 0, 15, false},
        InsertCase{"SelectionShorterThanBothPartsIsWrapped", "a'b", 1, 2, "'^|'", "a'''b", 1, 3,
                   false},
        InsertCase{"TagsAloneUnwrapToNothing", "x<B></B>y", 1, 8, "<B>^|</B>", "xy", 1, 0, false},
        InsertCase{"EmptyOpeningUnwrapsByTheClosingPart", "link</a>", 0, 8, "^|</A>", "link", 0, 4,
                   false},
        InsertCase{"EmptyOpeningWrapsWithoutTheClosingPart", "link", 0, 4, "^|</A>", "link</A>", 0,
                   8, false},
        InsertCase{"LineBreaksInTheTemplateCountTwoPositions", "x\r\ny", 1, 1, "<P>\r\n^|\r\n</P>",
                   "x<P>\r\n\r\n</P>\r\ny", 6, 0, true},
        InsertCase{"MultiLineSelectionIsWrappedAndSelected", "a\r\nb", 0, 4, "<P>^|</P>",
                   "<P>a\r\nb</P>", 0, 11, false},
        InsertCase{"WithoutMarkTheSelectionIsReplacedAndTheCaretFollows", "a b", 1, 2, "&nbsp;",
                   "a&nbsp;b", 7, 0, false},
        InsertCase{"CaretAndBarApartAreNoMark", "ab", 1, 1, "x^y|z", "ax^y|zb", 6, 0, false},
        InsertCase{"BarBeforeCaretIsNoMark", "", 0, 0, "|^", "|^", 2, 0, false},
        InsertCase{"EmptyTemplateDeletesTheSelection", "abc", 1, 2, "", "ac", 1, 0, false}),
    CaseName<InsertCase>);

// The insertion goes to the active page even when CurEditor points elsewhere, and CurEditor is
// then reset to the active page's editor.
TEST_F(MainWindowTest, InsertTemplateWritesIntoTheActivePageAndMakesItsEditorCurrent) {
  TmyR* first = NewDocument(form, "one", 3, 3);
  TmyR* second = NewDocument(form, "two", 3, 3);
  ASSERT_EQ(Active(), second);
  form->CurEditor = first;
  form->InsertTemplate("<I>^|</I>");
  EXPECT_EQ(AllText(first), "one");
  EXPECT_EQ(AllText(second), "two<I></I>");
  EXPECT_EQ(form->CurEditor, second);
}

TEST_F(MainWindowTest, InsertTemplateCannotBeUndone) {
  TmyR* editor = NewDocument(form, "abc", 1, 2);
  // The typed text makes something undoable first, so the check after insertion shows the undo
  // history was cleared.
  ASSERT_NE(SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0), 0);
  form->InsertTemplate("<B>^|</B>");
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_CANUNDO, 0, 0), 0);
}

// Whether the range holds one weight throughout, and whether that weight is bold.
struct Weight {
  bool uniform;
  bool bold;
};

// Changes the editor's selection as a side effect, so callers must select again before inserting.
Weight WeightOf(TmyR* editor, int start, int end) {
  editor->Select(start, end);
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
  return {(format.dwMask & CFM_BOLD) != 0, (format.dwEffects & CFE_BOLD) != 0};
}

TEST_F(MainWindowTest, RichTextSelectionIsReplacedByPlainTextWithoutItsInnerFormatting) {
  // The RTF gives "abcd" with only "bc" bold, so the range is mixed before wrapping. After
  // wrapping, all 11 characters share one non-bold weight; unwrapping the same 11 gives back
  // "abcd", still uniform.
  form->AddDocumentTab(docs->Write("rich.rtf", "{\\rtf1\\ansi a{\\b bc}d}"), false, -1, true,
                       false);
  TmyR* editor = Active();
  ASSERT_EQ(AllText(editor), "abcd");
  ASSERT_FALSE(WeightOf(editor, 0, 4).uniform);
  editor->Select(0, 4);
  form->InsertTemplate("<B>^|</B>");
  EXPECT_EQ(AllText(editor), "<B>abcd</B>");
  EXPECT_EQ(editor->SelStart(), 0);
  EXPECT_EQ(editor->SelLength(), 11);
  const Weight wrapped = WeightOf(editor, 0, 11);
  EXPECT_TRUE(wrapped.uniform);
  EXPECT_FALSE(wrapped.bold);

  editor->Select(0, 11);
  form->InsertTemplate("<B>^|</B>");
  EXPECT_EQ(AllText(editor), "abcd");
  EXPECT_EQ(editor->SelLength(), 4);
  EXPECT_TRUE(WeightOf(editor, 0, 4).uniform);
}

// The caret position, the template, the expected indented copy, and the indent width expected at
// the caret.
struct IndentCase {
  const char* name;
  std::string text;
  int caret;
  const char* templ;
  std::string expected;
  int expectedWidth;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const IndentCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class IndentTemplate : public MainWindowTest, public testing::WithParamInterface<IndentCase> {};

TEST_P(IndentTemplate, IndentsEveryLineFeedByTheBlanksLeftOfTheCaret) {
  const IndentCase& c = GetParam();
  TmyR* editor = NewDocument(form, c.text, c.caret, c.caret);
  // The caret update keeps this on every selection change.
  form->CaretColumn = c.caret - editor->LineIndex(editor->LineFromChar(c.caret));
  // IndentTemplate returns an allocated array; the test owns it and frees it with delete[].
  const std::unique_ptr<char[]> result(form->IndentTemplate(c.templ));
  EXPECT_EQ(std::string(result.get()), c.expected);
  EXPECT_EQ(form->LineIndentWidth(editor->SelStart()), c.expectedWidth);
  // Only a new string is built; the document text must stay as it was.
  EXPECT_EQ(AllText(editor), c.text);
}

// Holds four line breaks, so a one-tab indent adds four tabs, the last one after the final break.
const char kParagraph[] = "\r\n<P>\r\n^|\r\n</P>\r\n";

// Example: in "first\r\n \t se" the caret at 12 is column 12-7 = 5, and the three blanks " \t "
// before it are copied after each line break.
INSTANTIATE_TEST_SUITE_P(
    CaretLines, IndentTemplate,
    testing::Values(IndentCase{"ColumnZeroCopiesUnchangedThoughTheLineIsIndented", "x\r\n\t\tfoo",
                               3, kParagraph, kParagraph, 0},
                    IndentCase{"OneTabGoesAfterEachOfTheFourLineBreaks", "\tabc", 4, kParagraph,
                               "\r\n\t<P>\r\n\t^|\r\n\t</P>\r\n\t", 1},
                    IndentCase{"CaretInsideFourBlanksTakesOnlyTheTwoBeforeIt", "    x", 2, "a\r\nb",
                               "a\r\n  b", 2},
                    IndentCase{"MixedBlanksOnALaterLine", "first\r\n \t se", 12,
                               "<UL>\r\n^|\r\n</UL>", "<UL>\r\n \t ^|\r\n \t </UL>", 3},
                    IndentCase{"TemplateWithoutLineFeedIsCopied", "\tabc", 4, "<B>^|</B>",
                               "<B>^|</B>", 1},
                    IndentCase{"UnindentedLineGivesNoIndent", "abc", 3, kParagraph, kParagraph, 0}),
    CaseName<IndentCase>);

}  // namespace
