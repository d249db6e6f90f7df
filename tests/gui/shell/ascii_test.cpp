/*
 * Tests for the View > ASCII Table window, opened through the main window's command and a scripted
 * prompt that shows the table and runs its real modal loop. The AsciiTable fixture resets the
 * table's font name and size globals around each test and puts back the screen-font source
 * afterwards. Without this, a size or fake font list from one test would carry into the next. The
 * parameterised suites vary three things: the way a cell is inserted, the size texts that are
 * refused, and font lists that leave nothing to choose.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/shell/ascii_form.h"
#include "tests/gui/harness.h"
#include "tests/gui/layout_check.h"

using testing_support::MainWindowTest;
using ui::PromptKind;

namespace {

class AsciiTable : public MainWindowTest {
 protected:
  // AsciiFontName and AsciiFontSize outlast a single table, as the size test shows across two
  // openings, so they are reset before the main window comes up.
  void SetUp() override {
    AsciiFontName.clear();
    AsciiFontSize = 8;
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // Several tests replace ScreenFonts with a fake list; restoring it here keeps later tests on
    // the real fonts.
    TfrmAscii::ScreenFonts = real_fonts_;
    AsciiFontName.clear();
    AsciiFontSize = 8;
  }
  // Opens View > ASCII Table; `act` works with the shown table, then Escape closes it in the
  // table's own modal loop. Returns the modal result.
  int Open(const std::function<void(TfrmAscii*)>& act) {
    // Stays -1 if the prompt never runs; the callback returns 0 early when the dialog is not a
    // TfrmAscii.
    int result = -1;
    prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
      auto* table = dynamic_cast<TfrmAscii*>(static_cast<ui::Form*>(request.dialog));
      EXPECT_NE(table, nullptr);
      if (!table) return 0;
      // The table is shown before `act` runs, so checks such as IsWindowVisible see it as a user
      // would.
      table->Show();
      act(table);
      // Escape is posted rather than sent, so it waits in the queue until the modal loop below
      // reads it and closes the table.
      PostMessageA(table->sg1->Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
      // The loop's answer is both recorded for the caller and handed back as the prompt's result
      // to the command that asked for it.
      const INT_PTR answer = table->ShowModalForReal();
      result = static_cast<int>(answer);
      return answer;
    });
    SendMessageA(form->Handle(), WM_COMMAND, form->ASCIITable1->CommandId(), 0);
    testing_support::Pump();
    return result;
  }
  // A document "xyz" with "y" selected.
  TmyR* DocumentWithSelection() {
    TmyR* editor = OpenNew("a.txt", "xyz");
    editor->Select(1, 2);
    return editor;
  }
  static std::string Text(TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }
  // Chooses the size box's row with this text, as a click in its list does.
  static void ChooseSize(TfrmAscii* table, int index) {
    // CB_SETCURSEL sends no notification by itself, so CBN_SELCHANGE is sent to the table by hand,
    // as the combo box does after a click.
    SendMessageA(table->cbFSize->Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(table->Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(table->cbFSize->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(table->cbFSize->Handle()));
  }
  // Types a text into the size box's edit in one go, as a paste does.
  static void TypeSize(TfrmAscii* table, const char* text) {
    // The edit of a drop-down combo box is its first child window.
    HWND edit = GetWindow(table->cbFSize->Handle(), GW_CHILD);
    // Selecting all first means the replacement leaves only the given text in the box.
    SendMessageA(edit, EM_SETSEL, 0, -1);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
  }

 private:
  // Copied when the fixture is built, before any test body swaps ScreenFonts, so TearDown can put
  // the real source back.
  std::function<std::vector<std::string>()> real_fonts_ = TfrmAscii::ScreenFonts;
};

TEST_F(AsciiTable, ShowsEveryCodeInItsFontWithTheSizeBoxAtEight) {
  const int result = Open([](TfrmAscii* table) {
    EXPECT_EQ(table->Caption(), "ASCII Table - Quillory");
    RECT client{};
    GetClientRect(table->Handle(), &client);
    EXPECT_EQ(client.right, 439);
    EXPECT_EQ(client.bottom, 244);
    ui::StringGrid* grid = table->sg1;
    // One header row plus one row per code 0 to 255; code N sits on row N+1, so row 66 holds 65
    // ("A") and row 256 holds FF.
    EXPECT_EQ(grid->RowCount(), 257);
    EXPECT_EQ(grid->ColCount(), 5);
    EXPECT_EQ(grid->DefaultRowHeight(), 16) << "size 8 plus 8";
    EXPECT_EQ(grid->Cells(2, 0), "HEX");
    EXPECT_EQ(grid->Cells(0, 1), std::string(1, '\0')) << "code 0 holds one NUL";
    EXPECT_EQ(grid->Cells(4, 28), "^esc");
    EXPECT_EQ(grid->Cells(2, 256), "FF");
    EXPECT_EQ(table->cbFSize->Text(), "8");
    EXPECT_EQ(table->cbFSize->Count(), 17);
    // The table's font is "Ms Sans Serif", which names the installed "MS Sans Serif".
    ASSERT_GE(table->cbFonts->ItemIndex(), 0);
    EXPECT_EQ(table->cbFonts->Items(table->cbFonts->ItemIndex()), "MS Sans Serif");
    for (int i = 0; i < table->cbFonts->Count(); ++i)
      EXPECT_NE(table->cbFonts->Items(i)[0], '@') << table->cbFonts->Items(i);
  });
  EXPECT_EQ(result, ui::mrOk) << "Escape closes with OK";
}

TEST_F(AsciiTable, StandsAsItsLayoutSaysWithEachControlWholeAndApart) {
  Open([](TfrmAscii* table) {
    using testing_support::Place;
    EXPECT_EQ(testing_support::PlaceFaults({
                  Place{table->cbFonts, 16, 17, 257, -1},
                  Place{table->cbFSize, 278, 17, 59, -1},
                  Place{table->sg1, 16, 48, 321, 177},
                  Place{table->btnInsert, 348, 17, 75, 25},
                  Place{table->btnClose, 348, 48, 75, 25},
              }),
              "");
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(table)), "");
  });
}

struct InsertWay {
  const char* name;
  std::function<void(TfrmAscii*)> press;
  friend void PrintTo(const InsertWay& way, std::ostream* os) { *os << way.name; }
};

class AsciiInsert : public AsciiTable, public testing::WithParamInterface<InsertWay> {};

TEST_P(AsciiInsert, PutsTheCurrentCellOverTheSelectionAndTheTableStays) {
  TmyR* editor = DocumentWithSelection();
  Open([&](TfrmAscii* table) {
    // The cell's text "41" is inserted, not the character: "y" in "xyz" becomes "41", and the
    // caret lands at 1 + 2 = 3.
    table->sg1->SetCurrent(2, 66);  // HEX of "A"
    GetParam().press(table);
    ui::App().ProcessMessages();
    EXPECT_EQ(Text(editor), "x41z");
    EXPECT_EQ(editor->SelStart(), 3) << "the caret after the inserted text";
    EXPECT_EQ(editor->SelLength(), 0);
    EXPECT_TRUE(IsWindowVisible(table->Handle()));
  });
  EXPECT_TRUE(editor->Modified());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, AsciiInsert,
    testing::Values(
        InsertWay{"InsertButton",
                  [](TfrmAscii* table) {
                    SendMessageA(table->btnInsert->Handle(), BM_CLICK, 0, 0);
                  }},
        InsertWay{"DoubleClick",
                  [](TfrmAscii* table) {
                    SendMessageA(table->sg1->Handle(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(130, 20));
                  }},
        InsertWay{"EnterInTheGrid",
                  [](TfrmAscii* table) {
                    // Through the table's dialog keys, which leave Enter to the grid.
                    MSG msg{table->sg1->Handle(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
                    // When the table's dialog handling leaves Enter alone, IsDialogMessageA
                    // returns FALSE and the key is dispatched straight to the grid.
                    if (!IsDialogMessageA(table->Handle(), &msg)) DispatchMessageA(&msg);
                  }}),
    [](const testing::TestParamInfo<InsertWay>& info) { return std::string(info.param.name); });

TEST_F(AsciiTable, TheNulCellRemovesTheSelectionAndInsertsNothing) {
  TmyR* editor = DocumentWithSelection();
  Open([](TfrmAscii* table) {
    // Cell (0,1) holds code 0's single NUL; inserting it removes the selected "y" and adds
    // nothing, leaving "xz".
    table->sg1->SetCurrent(0, 1);
    SendMessageA(table->btnInsert->Handle(), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(Text(editor), "xz");
}

TEST_F(AsciiTable, InsertWithoutADocumentDoesNothing) {
  Open([](TfrmAscii* table) {
    table->sg1->SetCurrent(0, 66);
    SendMessageA(table->btnInsert->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowVisible(table->Handle()));
  });
  // With no document open, Insert opens no page, so the page count stays 0.
  EXPECT_EQ(form->pc1->PageCount(), 0);
}

TEST_F(AsciiTable, AChosenSizeLastsForTheRunWhileTheSizeBoxStartsAtEight) {
  Open([](TfrmAscii* table) {
    // Row 4 of the size box is "12"; the row height follows size plus 8, giving 20.
    ChooseSize(table, 4);  // "12"
    EXPECT_EQ(table->sg1->GetFont().Size, 12);
    EXPECT_EQ(table->sg1->DefaultRowHeight(), 20);
  });
  EXPECT_EQ(AsciiFontSize, 12);
  Open([](TfrmAscii* table) {
    EXPECT_EQ(table->sg1->GetFont().Size, 12);
    EXPECT_EQ(table->sg1->DefaultRowHeight(), 20);
    // The grid keeps 12 from AsciiFontSize, yet the size box starts again at "8".
    EXPECT_EQ(table->cbFSize->Text(), "8");
  });
}

class AsciiBadSize : public AsciiTable, public testing::WithParamInterface<const char*> {};

TEST_P(AsciiBadSize, IsReportedAndTheGridKeepsItsSize) {
  const std::string text = GetParam();
  Open([&](TfrmAscii* table) {
    // A valid size is set first, so the test can show that the bad text leaves 10 and a row height
    // of 18 in place.
    ChooseSize(table, 2);  // "10"
    // The message is scripted before TypeSize because the report comes up while the text is being
    // typed.
    prompts->ExpectMessage("'" + text + "' is not a valid integer value.", "Quillory", IDOK);
    TypeSize(table, text.c_str());
    EXPECT_EQ(table->sg1->GetFont().Size, 10);
    EXPECT_EQ(table->sg1->DefaultRowHeight(), 18);
  });
  EXPECT_EQ(AsciiFontSize, 10);
}

INSTANTIATE_TEST_SUITE_P(Texts, AsciiBadSize,
                         testing::Values("abc", "0", "-5", "2147483647"));

TEST_F(AsciiTable, FontListLeavesOutVerticalFacesAndDefaultAndMatchesNamesCaseBlind) {
  // "@Gothic" and "Default" must be dropped, and "ZETA" folds into "Zeta". The rest sorts
  // case-blind to Arial, ms sans serif, Zeta. Index 1 is the table's own font matched without
  // regard to case.
  TfrmAscii::ScreenFonts = [] {
    return std::vector<std::string>{"Zeta", "@Gothic", "ms sans serif", "Default", "Arial",
                                    "ZETA"};
  };
  Open([](TfrmAscii* table) {
    std::vector<std::string> listed;
    for (int i = 0; i < table->cbFonts->Count(); ++i) listed.push_back(table->cbFonts->Items(i));
    EXPECT_EQ(listed, (std::vector<std::string>{"Arial", "ms sans serif", "Zeta"}));
    EXPECT_EQ(table->cbFonts->ItemIndex(), 1);
    EXPECT_TRUE(table->cbFonts->Enabled());
    // Choosing a font gives it to the grid.
    SendMessageA(table->cbFonts->Handle(), CB_SETCURSEL, 0, 0);
    SendMessageA(table->Handle(), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(table->cbFonts->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(table->cbFonts->Handle()));
    EXPECT_EQ(table->sg1->GetFont().Name, "Arial");
  });
  // The chosen font name outlasts the table in AsciiFontName.
  EXPECT_EQ(AsciiFontName, "Arial");
}

struct NoFonts {
  const char* name;
  std::function<std::vector<std::string>()> fonts;
  friend void PrintTo(const NoFonts& list, std::ostream* os) { *os << list.name; }
};

class AsciiNoFonts : public AsciiTable, public testing::WithParamInterface<NoFonts> {};

TEST_P(AsciiNoFonts, DisableBothBoxes) {
  TfrmAscii::ScreenFonts = GetParam().fonts;
  Open([](TfrmAscii* table) {
    EXPECT_FALSE(table->cbFonts->Enabled());
    EXPECT_FALSE(table->cbFSize->Enabled());
    // Both boxes take the button-face colour along with being disabled.
    EXPECT_EQ(table->cbFonts->BackColor, ui::clBtnFace);
    EXPECT_EQ(table->cbFSize->BackColor, ui::clBtnFace);
    EXPECT_EQ(table->sg1->Cells(1, 66), "65") << "the table itself is there";
  });
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AsciiNoFonts,
    testing::Values(NoFonts{"Empty", [] { return std::vector<std::string>{}; }},
                    NoFonts{"OnlyVertical", [] { return std::vector<std::string>{"@Mincho"}; }},
                    NoFonts{"Failing",
                            []() -> std::vector<std::string> { throw ui::Error("no fonts"); }}),
    [](const testing::TestParamInfo<NoFonts>& info) { return std::string(info.param.name); });

}  // namespace
