// A large selection taken out by the user's keys and commands: the control would delete it run by
// run, walking its paragraphs from the first one each time (a minute for a megabyte), so the
// editor puts the text around it into a fresh window instead. What the user sees must not differ:
// the new text in its place with the caret after it, Save and Undo offered, the keys going on into
// the document, a rich text keeping the formats around the selection, and Ctrl+Z bringing the old
// selection back whole in one step.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "ui/rich_edit.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/rtf_content.h"

using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::ReadRtf;
using testing_support::SetClipboardText;
using testing_support::TypeText;

namespace {

// About 60 KB of short lines: enough for the control's own deletion to cost more than a fresh
// window, little enough for a quick test.
constexpr int kLines = 1000;

std::string Line(int line) { return "Line " + std::to_string(line) + ": the quick brown fox.\r\n"; }

std::string PlainDocument() {
  std::string text;
  for (int line = 0; line < kLines; ++line) text += Line(line);
  return text;
}

// The same lines with "quick" in bold.
std::string RtfDocument() {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n";
  for (int line = 0; line < kLines; ++line)
    rtf += "Line " + std::to_string(line) + ": the \\b quick\\b0  brown fox.\\par\r\n";
  return rtf + "}";
}

using testing_support::SameText;

struct RoadCase {
  const char* name;
  std::function<void()> keys;
  std::string inserted;
  bool copies;  // the selection ends on the clipboard
};

const RoadCase kRoads[] = {
    {"Delete", [] { PressKey(VK_DELETE); }, "", false},
    {"Backspace", [] { PressKey(VK_BACK); }, "", false},
    {"CtrlX", [] { PressKey('X', kCtrl); }, "", true},
    {"ShiftDelete", [] { PressKey(VK_DELETE, kShift); }, "", true},
    {"TypedWord", [] { TypeText("qrs"); }, "qrs", false},
    {"Enter", [] { TypeText("\r"); }, "\r\n", false},
    {"CtrlV", [] { PressKey('V', kCtrl); }, "pasted", false},
};

class LargeSelection : public testing_support::EditingTest,
                       public testing::WithParamInterface<RoadCase> {
 protected:
  // Selects from the start of line 2 to the start of the last line, as a user drags over them.
  static void SelectMiddle(TmyR* editor) {
    const int lines = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
    editor->Select(editor->LineIndex(1), editor->LineIndex(lines - 2));
  }
  // Ctrl+S, with the warning that an RTF file gets before it is written answered Yes.
  void SaveRtf(TmyR* editor) {
    prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDYES);
    PressKey('S', kCtrl);
    EXPECT_FALSE(editor->Modified());
  }
};

TEST_P(LargeSelection, OfPlainTextGivesWayToTheNewTextAndCtrlZBringsItBackInOneStep) {
  const RoadCase& c = GetParam();
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  SetClipboardText("pasted");
  SelectMiddle(editor);
  const int start = editor->SelStart(), end = start + editor->SelLength();
  const HWND before = editor->Handle();
  c.keys();
  const std::string expected = text.substr(0, start) + c.inserted + text.substr(end);
  EXPECT_TRUE(SameText(Text(editor), expected));
  EXPECT_NE(editor->Handle(), before) << "the control took the selection out itself";
  EXPECT_EQ(editor->SelStart(), start + static_cast<int>(c.inserted.size()));
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_TRUE(form->btnUndo->Enabled());
  EXPECT_EQ(ClipboardText(), c.copies ? text.substr(start, end - start) : "pasted");
  EXPECT_EQ(GetFocus(), editor->Handle());
  // The last line that the status bar counts from is the one left.
  EXPECT_EQ(form->LastLine, editor->LineFromChar(editor->TextLength()));

  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_EQ(editor->SelStart(), end);
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  // Keys still go into the document.
  TypeText("k");
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, end) + "k" + text.substr(end)));
}

TEST_P(LargeSelection, OfRichTextKeepsTheFormatsAroundItThroughASaveAndUndo) {
  const RoadCase& c = GetParam();
  TmyR* editor = OpenNew("bold.rtf", RtfDocument());
  ASSERT_FALSE(editor->PlainText);
  editor->SetFocus();
  const std::string text = Text(editor);
  ASSERT_TRUE(SameText(text, PlainDocument().substr(0, text.size())));
  SetClipboardText("pasted");
  SelectMiddle(editor);
  const int start = editor->SelStart(), end = start + editor->SelLength();
  const HWND before = editor->Handle();
  c.keys();
  EXPECT_NE(editor->Handle(), before) << "the control took the selection out itself";
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, start) + c.inserted + text.substr(end)));
  SaveRtf(editor);
  const testing_support::RtfContent saved = ReadRtf(ReadFile(editor->FileName));
  EXPECT_EQ(saved.boldWords, (std::vector<std::string>{"quick", "quick", "quick"}))
      << "the first line's and the last two lines' bold words stay bold; the new text is not";

  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  SaveRtf(editor);
  EXPECT_EQ(ReadRtf(ReadFile(editor->FileName)).boldWords,
            std::vector<std::string>(kLines, "quick"));
}

INSTANTIATE_TEST_SUITE_P(Roads, LargeSelection, testing::ValuesIn(kRoads), CaseName<RoadCase>);

class LargeSelectionTyping : public testing_support::EditingTest {};

TEST_F(LargeSelectionTyping, UndoAfterMovingOnTakesBackTheLaterTypingFirst) {
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  editor->Select(editor->LineIndex(1), editor->LineIndex(kLines - 1));
  const int start = editor->SelStart(), end = start + editor->SelLength();
  TypeText("ab");
  // Typed elsewhere: a step of its own, taken back first.
  editor->Select(0, 0);
  TypeText("X");
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, start) + "ab" + text.substr(end)));
  EXPECT_TRUE(form->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
}

TEST_F(LargeSelectionTyping, AnEditThatCannotBeUndoneLeavesNothingToUndo) {
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  editor->Select(editor->LineIndex(1), editor->LineIndex(kLines - 1));
  PressKey(VK_DELETE);
  const std::string deleted = Text(editor);
  // A template goes in without an undo step: the deletion before it cannot be undone either.
  editor->Select(0, 0);
  form->InsertTemplate("<B>^|</B>");
  EXPECT_FALSE(form->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), "<B></B>" + deleted));
}

}  // namespace

namespace {

// Undo is offered exactly when Ctrl+Z takes something back: after Upper-case of the whole text
// (a whole new text in a fresh window) and after Upper-case of a large part of it, Ctrl+Z takes
// the change back.
struct UndoOfferCase {
  const char* name;
  bool whole;
};

class UndoOffer : public testing_support::EditingTest,
                  public testing::WithParamInterface<UndoOfferCase> {};

TEST_P(UndoOffer, FollowsWhatCtrlZDoesAfterALargeUpperCase) {
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  TypeText("x");
  ASSERT_TRUE(form->btnUndo->Enabled());
  const std::string typed = Text(editor);
  const int start = GetParam().whole ? 0 : editor->LineIndex(1);
  editor->Select(start, editor->TextLength());
  PressKey('U', kCtrl);
  const std::string upper = Text(editor);
  ASSERT_NE(upper, typed);
  const bool offered = form->btnUndo->Enabled();
  EXPECT_EQ(form->mnuUndo->Enabled(), offered);
  EXPECT_TRUE(offered);
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), offered ? typed : upper));
}

const UndoOfferCase kUndoOffers[] = {{"WholeText", true}, {"LargePart", false}};
INSTANTIATE_TEST_SUITE_P(UpperCase, UndoOffer, testing::ValuesIn(kUndoOffers),
                         CaseName<UndoOfferCase>);

}  // namespace

namespace {

// A document that the process has no room to hold twice: the whole text taken out by the user's
// keys and commands goes as one change, kept as bytes, and Ctrl+Z brings it back whole into the
// window that is left. The room is lowered through the editor's own memory check, so that a small
// document stands for one near the largest the editor opens.
struct WholeTextCase {
  const char* name;
  std::function<void(TForm1*)> keys;
  std::string inserted;
};

const WholeTextCase kWholeTextRoads[] = {
    {"CtrlADelete",
     [](TForm1*) {
       PressKey('A', kCtrl);
       PressKey(VK_DELETE);
     },
     ""},
    {"ClearAll", [](TForm1*) { PressKey('E', kCtrl); }, ""},
    {"ClearAllFromTheMenu", [](TForm1* form) { form->mnuClearAll->Click(); }, ""},
    {"CtrlATypedCharacter",
     [](TForm1*) {
       PressKey('A', kCtrl);
       TypeText("q");
     },
     "q"},
    {"CtrlACut",
     [](TForm1*) {
       PressKey('A', kCtrl);
       PressKey('X', kCtrl);
     },
     ""},
};

using testing_support::RoomLimit;

class NoRoomForTwoWindows : public testing_support::EditingTest,
                            public testing::WithParamInterface<WholeTextCase> {
 protected:
  // Room for the document's margin and all but a byte of a second control for its text.
  static unsigned long long RoomForOne(const std::string& text) {
    return ui::ProcessMemory::KeptFree(text.size()) + edit_cost::ControlMemory(text) - 1;
  }
};

TEST_P(NoRoomForTwoWindows, TheWholeTextGoesAsOneChangeAndCtrlZBringsItBack) {
  const WholeTextCase& c = GetParam();
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  const RoomLimit limit(RoomForOne(text));
  ASSERT_FALSE(ui::ProcessMemory::CanHoldText(text)) << "the check must see no room for a second text";
  c.keys(form);
  EXPECT_EQ(Text(editor), c.inserted);
  EXPECT_EQ(editor->SelStart(), static_cast<int>(c.inserted.size()));
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnUndo->Enabled());

  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_EQ(editor->SelStart(), static_cast<int>(text.size()));
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(editor->Modified());
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(form->LastLine, editor->LineFromChar(editor->TextLength()));
}

INSTANTIATE_TEST_SUITE_P(Roads, NoRoomForTwoWindows, testing::ValuesIn(kWholeTextRoads),
                         CaseName<WholeTextCase>);

using NoRoomForTheText = testing_support::EditingTest;

// Where the process has no room left even for the text it held (other documents took it
// meanwhile), Ctrl+Z says so instead of running the control out of memory, and the text stays
// kept: once there is room again, Ctrl+Z brings it back.
TEST_F(NoRoomForTheText, CtrlZSaysSoAndKeepsTheChangeForLater) {
  const std::string text = PlainDocument();
  TmyR* editor = Document(text);
  editor->SetFocus();
  PressKey('A', kCtrl);
  PressKey(VK_DELETE);
  ASSERT_EQ(Text(editor), "");
  {
    const RoomLimit limit(1);
    prompts->ExpectMessage("Not enough memory to undo: close other documents and try again.",
                           "Quillory", IDOK);
    PressKey('Z', kCtrl);
    EXPECT_EQ(Text(editor), "");
    EXPECT_TRUE(form->btnUndo->Enabled()) << "the change is still there to undo";
  }
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_FALSE(form->btnUndo->Enabled());
}

}  // namespace

namespace {

// A long text pasted where the control would take it out again slowly: its own Ctrl+Z deletes the
// pasted stretch run by run (512 KB of short lines: 15 s). The paste goes in as one change that
// Ctrl+Z takes back at the cost of a fill, by every road a paste takes.
// A menu command, as a click on it sends it.
void ChooseIn(TForm1* form, ui::MenuItem* item) {
  SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
  Pump();
}

struct PasteCase {
  const char* name;
  bool intoNewDocument;
  std::function<void(TForm1*)> paste;
};

class LongPaste : public testing_support::EditingTest,
                  public testing::WithParamInterface<PasteCase> {};

TEST_P(LongPaste, GoesInAsOneChangeThatCtrlZTakesBack) {
  const PasteCase& c = GetParam();
  const std::string pasted = PlainDocument();
  const std::string text = c.intoNewDocument ? "" : "first line\r\nsecond line\r\n";
  TmyR* editor = c.intoNewDocument ? nullptr : Document(text);
  if (editor) {
    editor->SetFocus();
    editor->Select(12, 12);
  }
  SetClipboardText(pasted.c_str());
  c.paste(form);
  if (!editor) editor = Active();
  ASSERT_NE(editor, nullptr);
  const int at = c.intoNewDocument ? 0 : 12;
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, at) + pasted + text.substr(at)));
  EXPECT_EQ(editor->SelStart(), at + static_cast<int>(pasted.size()));
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnUndo->Enabled());
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(form->LastLine, editor->LineFromChar(editor->TextLength()));

  const HWND pastedInto = editor->Handle();
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_NE(editor->Handle(), pastedInto) << "the control took the pasted text out itself";
  EXPECT_EQ(editor->SelStart(), at);
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  // Keys still go into the document (at its end: Shift+Insert switched overwriting on too).
  PressKey(VK_END, kCtrl);
  TypeText("k");
  EXPECT_TRUE(SameText(Text(editor), text + "k"));
}

const PasteCase kPasteCases[] = {
    {"CtrlV", false, [](TForm1*) { PressKey('V', kCtrl); }},
    {"ShiftInsert", false, [](TForm1*) { PressKey(VK_INSERT, kShift); }},
    {"EditPaste", false, [](TForm1* form) { ChooseIn(form, form->mnuPaste); }},
    {"PasteToNew", true, [](TForm1* form) { ChooseIn(form, form->mnuPasteNew); }},
};
INSTANTIATE_TEST_SUITE_P(Roads, LongPaste, testing::ValuesIn(kPasteCases), CaseName<PasteCase>);

}  // namespace

namespace {

// The commands that rewrite a whole plain text put it into a fresh window; Ctrl+Z takes each back
// in one step, as the control's own replacement of all of its text is taken back.
struct RewriteCase {
  const char* name;
  std::function<void(testing_support::EditingTest&, TForm1*)> command;
};

class WholeTextRewrite : public testing_support::EditingTest,
                         public testing::WithParamInterface<RewriteCase> {};

TEST_P(WholeTextRewrite, CtrlZBringsBackTheTextBeforeIt) {
  std::string text;
  for (int line = kLines; line > 0; --line)
    text += "  <b>Line " + std::to_string(line) + "</b>: the quick brown fox.  \r\n";
  TmyR* editor = Document(text);
  editor->SetFocus();
  editor->Select(40, 40);
  GetParam().command(*this, form);
  ASSERT_NE(Text(editor), text) << "the command changed nothing";
  EXPECT_TRUE(form->btnUndo->Enabled());
  const HWND rewritten = editor->Handle();
  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_NE(editor->Handle(), rewritten) << "the control took the new text out itself";
  EXPECT_TRUE(editor->Modified());
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  EXPECT_EQ(GetFocus(), editor->Handle());
  EXPECT_EQ(form->LastLine, editor->LineFromChar(editor->TextLength()));
  // The keys go on into the document.
  PressKey(VK_END, kCtrl);
  TypeText("k");
  EXPECT_TRUE(SameText(Text(editor), text + "k"));
}

const RewriteCase kRewrites[] = {
    {"SortLines", [](testing_support::EditingTest&, TForm1* form) { ChooseIn(form, form->mnuSortLines); }},
    {"ReplaceAll",
     [](testing_support::EditingTest& t, TForm1*) {
       PressKey(VK_HOME, kCtrl);
       t.ReplaceAll("fox", "wolf", kLines);
     }},
    {"TrimBoth", [](testing_support::EditingTest&, TForm1*) { PressKey('B', kCtrl); }},
    {"StripHtmlTags",
     [](testing_support::EditingTest&, TForm1* form) { ChooseIn(form, form->mnuStripTags); }},
    {"UpperCase",
     [](testing_support::EditingTest&, TForm1* form) {
       PressKey('A', kCtrl);
       ChooseIn(form, form->mnuToUpper);
     }},
};
INSTANTIATE_TEST_SUITE_P(Commands, WholeTextRewrite, testing::ValuesIn(kRewrites),
                         CaseName<RewriteCase>);

}  // namespace
