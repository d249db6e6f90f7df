// A block of many lines taken out of a document by the user's keys, and Ctrl+Z of it, again and
// again. The control would put the block back itself line by line, and for each line and each run
// it moves the position of every paragraph after the block (a block of 200 KB a third of the way
// into 2 MB: several times what opening costs, longer each time); a fresh window holding the
// whole text costs a fill. What the user sees must not differ by the road: the text as it was,
// the caret after the block, the block gone again at the next Delete, the tenth time as the
// first, also where the process has no room for a second window beside the first.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/documents/myr.h"
#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "ui/rich_edit.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::TypeText;

namespace {

// 3,000 short lines; the block runs from line 50 (1-based) for 1,000 lines, 1,950 lines after it.
constexpr int kLines = 3000, kFirst = 50, kBlockLines = 1000;

std::string BlockDocument() {
  std::string text;
  for (int line = 1; line <= kLines; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox.\r\n";
  return text;
}

using testing_support::SameText;

struct BlockCase {
  const char* name;
  bool wrap;
  WORD key;           // the key that takes the block out
  bool roomForOne;    // the memory check sees room for one window only
};

const BlockCase kCases[] = {
    {"DeleteWrapped", true, VK_DELETE, false},
    {"DeleteUnwrapped", false, VK_DELETE, false},
    {"BackspaceWrapped", true, VK_BACK, false},
    {"DeleteWithRoomForOneWindow", true, VK_DELETE, true},
};

using testing_support::RoomLimit;

class BlockUndo : public testing_support::EditingTest,
                  public testing::WithParamInterface<BlockCase> {
 protected:
  // Selects lines `first` to `first + count - 1` (1-based) with the keys: Ctrl+Home, Down to the
  // first line, then Shift+Page Down and Shift+Up or Down until the caret stands at the start of
  // the line after the block.
  static void SelectLines(TmyR* editor, int first, int count) {
    PressKey(VK_HOME, kCtrl);
    for (int line = 1; line < first; ++line) PressKey(VK_DOWN);
    const int last = first - 1 + count;  // 0-based: the line after the block
    const auto caretLine = [editor] {
      CHARRANGE range{};
      SendMessageA(editor->Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
      return editor->LineFromChar(range.cpMax);
    };
    for (int guard = 0; caretLine() < last && guard < kLines; ++guard) PressKey(VK_NEXT, kShift);
    for (int guard = 0; caretLine() > last && guard < kLines; ++guard) PressKey(VK_UP, kShift);
    PressKey(VK_HOME, kShift);
  }
};

TEST_P(BlockUndo, DeleteAndCtrlZTenTimesLeaveTheTextAndCaretAsTheyMustBe) {
  const BlockCase& c = GetParam();
  form->OptionFlags.WrapNewDocuments = c.wrap;
  const std::string text = BlockDocument();
  TmyR* editor = Document(text);
  ASSERT_EQ(editor->WordWrap(), c.wrap);
  editor->SetFocus();
  const int start = editor->LineIndex(kFirst - 1);
  const int end = editor->LineIndex(kFirst - 1 + kBlockLines);
  const std::string without = text.substr(0, static_cast<size_t>(start)) +
                              text.substr(static_cast<size_t>(end));
  std::optional<RoomLimit> limit;
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Room for one window beside what the process holds now: each renewal leaves Wine's heap a
    // little larger, which a limit set once would count against the later rounds.
    if (c.roomForOne) {
      limit.reset();
      limit.emplace(ui::ProcessMemory::KeptFree(text.size()) + edit_cost::ControlMemory(text) - 1);
      ASSERT_FALSE(ui::ProcessMemory::CanHoldText(text))
          << "the check must see no room for a second text";
    }
    SelectLines(editor, kFirst, kBlockLines);
    ASSERT_EQ(editor->SelStart(), start);
    ASSERT_EQ(editor->SelLength(), end - start);
    PressKey(c.key);
    EXPECT_TRUE(SameText(Text(editor), without));
    EXPECT_EQ(editor->SelStart(), start);
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_TRUE(editor->Modified());
    EXPECT_TRUE(form->btnUndo->Enabled());

    const HWND deletedIn = editor->Handle();
    PressKey('Z', kCtrl);
    EXPECT_TRUE(SameText(Text(editor), text));
    EXPECT_NE(editor->Handle(), deletedIn)
        << "the control put the block back itself, moving every paragraph after it for each line";
    EXPECT_EQ(editor->SelStart(), end) << "the caret stands after the block";
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_EQ(editor->WordWrap(), c.wrap);
    EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
    EXPECT_EQ(GetFocus(), editor->Handle());
    EXPECT_EQ(form->LastLine, editor->LineFromChar(editor->TextLength()));
  }
  // The keys go on into the document, at the caret after the block.
  TypeText("k");
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, static_cast<size_t>(end)) + "k" +
                                         text.substr(static_cast<size_t>(end))));
}

INSTANTIATE_TEST_SUITE_P(Keys, BlockUndo, testing::ValuesIn(kCases), CaseName<BlockCase>);

// Delete of a few hundred lines near the top of a long text: the walk to them is short, but for
// every run it takes out, the control moves each of the 40,000 paragraphs after them (4 KB at the
// second line of 5 MB: 32 s).
TEST_F(BlockUndo, DeleteOfAFewHundredLinesBeforeManyMoreGoesByAFreshWindow) {
  std::string text;
  for (int line = 1; line <= 40000; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox.\r\n";
  TmyR* editor = Document(text);
  editor->SetFocus();
  SelectLines(editor, 2, 200);
  const int start = editor->LineIndex(1), end = editor->LineIndex(201);
  ASSERT_EQ(editor->SelStart(), start);
  ASSERT_EQ(editor->SelLength(), end - start);
  const HWND before = editor->Handle();
  PressKey(VK_DELETE);
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, static_cast<size_t>(start)) +
                                         text.substr(static_cast<size_t>(end))));
  EXPECT_NE(editor->Handle(), before)
      << "the control took the lines out itself, moving every paragraph after them for each run";
  EXPECT_EQ(editor->SelStart(), start);
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(form->btnUndo->Enabled());

  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_EQ(editor->SelStart(), end);
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  EXPECT_EQ(GetFocus(), editor->Handle());
}

// Ctrl+V of many lines where many more follow: the control would put them in itself, moving each
// paragraph after the place for every line (a deletion of the same lines, what Ctrl+Z does, would
// cost little there, near the top).
TEST_F(BlockUndo, PasteOfManyLinesBeforeManyMoreGoesInAsOneChangeThatCtrlZTakesBack) {
  std::string text;
  for (int line = 1; line <= 2 * kLines; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox.\r\n";
  std::string pasted;
  for (int line = 1; line <= 500; ++line)
    pasted += "Pasted " + std::to_string(line) + ": the lazy dog.\r\n";
  TmyR* editor = Document(text);
  editor->SetFocus();
  testing_support::SetClipboardText(pasted.c_str());
  PressKey(VK_HOME, kCtrl);
  PressKey(VK_DOWN);
  const int at = editor->LineIndex(1);
  ASSERT_EQ(editor->SelStart(), at);
  const HWND before = editor->Handle();
  PressKey('V', kCtrl);
  const std::string expected = text.substr(0, static_cast<size_t>(at)) + pasted +
                               text.substr(static_cast<size_t>(at));
  EXPECT_TRUE(SameText(Text(editor), expected));
  EXPECT_NE(editor->Handle(), before)
      << "the control put the lines in itself, moving every paragraph after them for each line";
  EXPECT_EQ(editor->SelStart(), at + static_cast<int>(pasted.size()));
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_TRUE(editor->Modified());
  EXPECT_TRUE(form->btnUndo->Enabled());
  EXPECT_EQ(GetFocus(), editor->Handle());

  PressKey('Z', kCtrl);
  EXPECT_TRUE(SameText(Text(editor), text));
  EXPECT_EQ(editor->SelStart(), at);
  EXPECT_FALSE(form->btnUndo->Enabled()) << "nothing more to undo";
  TypeText("k");
  EXPECT_TRUE(SameText(Text(editor), text.substr(0, static_cast<size_t>(at)) + "k" +
                                         text.substr(static_cast<size_t>(at))));
}

}  // namespace
