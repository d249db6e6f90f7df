/*
 * Tests the popup that serves both as the HTML table-size picker and as the colour palette. Each
 * test queues a script with ExpectPopup (or a raw prompt hook), and the prompt layer runs it while
 * the popup is on screen. The test then opens the popup through a menu command, F8, a toolbar
 * button or ShowTablePopup, and checks the document text, caret, clipboard or formatting left
 * behind. Pointer moves and clicks are sent as mouse messages at grid cell centres. The expected
 * table text is built from kHead and Rows, and caret offsets are counted in their characters.
 */
#include "html/table_popup.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <richedit.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/layout_check.h"

using testing_support::PressKey;
using testing_support::Pump;
using ui::PromptKind;

namespace {

// The text that a control's tip shows.
std::string TipText(ui::Control* control) {
  // Controls without a tooltip window report "(no tip)". Otherwise the tooltip is asked for the
  // tool registered on the top-level window with the control's handle as its id, and the text is
  // copied into a 256-byte buffer.
  if (!control->HintTip()) return "(no tip)";
  char text[256] = {};
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = GetAncestor(control->Handle(), GA_ROOT);
  tool.uId = reinterpret_cast<UINT_PTR>(control->Handle());
  tool.lpszText = text;
  SendMessageA(control->HintTip(), TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// 48 characters including the CRLF; every caret offset below starts its count with these 48.
constexpr char kHead[] = "<TABLE border=\"1\" align=\"center\" width=\"100%\">\r\n";

class TablePopup : public testing_support::EditingTest {
 protected:
  // The popup as the program shows it: the script works on it while it is open; the command
  // gets the result it closed with (Cancel while the script leaves it open).
  void ExpectPopup(std::function<void(TfrmTblDia*)> script) {
    // The hook checks that the dialog passed in is the global frmTblDia, then shows and pumps it
    // so the window exists before the script runs. After the script, a ModalResult still at mrNone
    // is reported as mrCancel, which is what the command receives when the script never closed the
    // popup.
    prompts->Expect(PromptKind::Form, [script](ui::PromptRequest& request) -> INT_PTR {
      auto* popup = static_cast<TfrmTblDia*>(request.dialog);
      EXPECT_EQ(popup, frmTblDia);
      popup->Show();
      Pump();
      script(popup);
      Pump();
      const int result = popup->ModalResult == ui::mrNone ? ui::mrCancel : popup->ModalResult;
      popup->Hide();
      return result;
    });
  }
  // The middle of a cell of the grid, in the grid's client pixels.
  static POINT CellMiddle(TfrmTblDia* popup, int col, int row) {
    // Integer halves of the cell rectangle, in the grid's client coordinates as WM_MOUSEMOVE
    // expects.
    const RECT cell = popup->dg1->CellRect(col, row);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  }
  static void MoveOver(TfrmTblDia* popup, int col, int row) {
    const POINT at = CellMiddle(popup, col, row);
    // SendMessageA is synchronous, so the grid has finished reacting (selection, caption, growth)
    // when this returns.
    SendMessageA(popup->dg1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
  }
  static void Click(TfrmTblDia* popup, int col, int row, UINT down = WM_LBUTTONDOWN) {
    // Moving first lets the hover selection match the clicked cell before the button message
    // arrives, as a real pointer would.
    MoveOver(popup, col, row);
    const POINT at = CellMiddle(popup, col, row);
    SendMessageA(popup->dg1->Handle(), down, 0, MAKELPARAM(at.x, at.y));
  }
  void SetAutoIndent(bool on) { form->mnuAutoindent->SetChecked(on); }
  // The main window where its document area lies well inside the screen.
  void PlaceMainWindow() {
    // Fixed position and size keep the document area well inside the screen, so the popup's
    // placement is not shifted by screen edges.
    SetWindowPos(form->Handle(), nullptr, 40, 30, 600, 450, SWP_NOZORDER);
    Pump();
  }
};

// Each row is an 8-character <TR> line, 15 characters per <TD></TD> line and a 9-character </TR>
// line, and the text ends with </TABLE> and CRLF. For example, Rows(1, 1) is 8 + 15 + 9 + 10 = 42
// characters.
std::string Rows(int rows, int columns) {
  std::string text;
  for (int r = 0; r < rows; ++r) {
    text += "  <TR>\r\n";
    for (int c = 0; c < columns; ++c) text += "    <TD></TD>\r\n";
    text += "  </TR>\r\n";
  }
  return text + "</TABLE>\r\n";
}

TEST_F(TablePopup, OpensAsATenByTenGridAtTheDocumentAreasCornerOnTheScreen) {
  Document("");
  PlaceMainWindow();
  POINT corner{form->pc1->Left(), form->pc1->Top()};
  ClientToScreen(form->Handle(), &corner);
  // If the client-to-screen conversion left the point unchanged, the test could not tell screen
  // placement from client offsets, so this must differ.
  ASSERT_NE(corner.x, form->pc1->Left()) << "the window's offsets are not screen points";
  ExpectPopup([&](TfrmTblDia* popup) {
    EXPECT_TRUE(popup->TableMode());
    EXPECT_EQ(popup->Left(), corner.x);
    EXPECT_EQ(popup->Top(), corner.y);
    EXPECT_EQ(popup->Width(), 144);
    EXPECT_EQ(popup->Height(), 186);
    EXPECT_EQ(GetWindowLongA(popup->Handle(), GWL_STYLE) & WS_CAPTION, 0) << "no title bar";
    EXPECT_EQ(popup->dg1->ColCount(), 10);
    EXPECT_EQ(popup->dg1->RowCount(), 10);
    EXPECT_EQ(popup->dg1->Width(), 134);
    EXPECT_EQ(popup->l1->Caption(), "( 1 x 1 ) TABLE");
    // The Hint ends in '|', and the tip shows only the text before it.
    EXPECT_EQ(popup->btnCancel->Hint, "Cancel table creation and colse the wizard|");
    EXPECT_EQ(TipText(popup->btnCancel), "Cancel table creation and colse the wizard");
    EXPECT_EQ(TipText(popup->dg1), "(no tip)");
    ASSERT_NE(popup->SingleIndentBox, nullptr);
    EXPECT_EQ(popup->SingleIndentBox->Text(), "Single-indent");
    EXPECT_FALSE(popup->SingleIndentBox->Checked());
    EXPECT_EQ(popup->SingleIndentBox->Hint,
              "Render single-space indentation rather than the usual double-spaced one|");
    EXPECT_EQ(TipText(popup->SingleIndentBox),
              "Render single-space indentation rather than the usual double-spaced one");
    EXPECT_EQ(popup->SingleIndentBox->Left(), 54);
    EXPECT_EQ(popup->UseNameBox, nullptr);
  });
  Choose(form->mnuTable);
  // After the command returns, the global popup pointer is cleared.
  EXPECT_EQ(frmTblDia, nullptr);
}

// The caret sits between 'a' and 'b'. Hovering column 2, row 1 selects the block from (0,0) to
// (2,1), which the caption reports as 3 columns by 2 rows.
TEST_F(TablePopup, ThirdColumnOfTheSecondRowInsertsTwoRowsOfThreeCellsWithTheCaretInTheFirst) {
  SetAutoIndent(false);
  TmyR* editor = Document("ab");
  editor->Select(1, 1);
  ExpectPopup([&](TfrmTblDia* popup) {
    MoveOver(popup, 2, 1);
    EXPECT_EQ(popup->l1->Caption(), "( 3 x 2 ) TABLE") << "columns first";
    const ui::GridRect block = popup->dg1->Selection();
    EXPECT_EQ(block.Left, 0);
    EXPECT_EQ(block.Top, 0);
    EXPECT_EQ(block.Right, 2);
    EXPECT_EQ(block.Bottom, 1);
    Click(popup, 2, 1);
    EXPECT_EQ(popup->ModalResult, ui::mrOk);
  });
  Choose(form->mnuTable);
  const std::string table = kHead + Rows(2, 3);
  EXPECT_EQ(Text(editor), "a" + table + "b");
  // The caret is placed after the first <TD>: 1 for 'a', 48 for the head, 8 for "  <TR>\r\n" and 8
  // for "    <TD>" give 65. The 9 characters around it are then exactly "<TD></TD>".
  EXPECT_EQ(editor->SelStart(), 1 + 48 + 8 + 8);
  EXPECT_EQ(editor->SelLength(), 0);
  EXPECT_EQ(editor->GetRange(editor->SelStart() - 4, editor->SelStart() + 5), "<TD></TD>");
  EXPECT_FALSE(CanUndo(editor)) << "replaced without an undo step";
  EXPECT_EQ(GetFocus(), editor->Handle());
}

// With no pointer move the selection stays at 1 x 1, and Enter accepts it. The caret lands at 48 +
// 8 + 8 = 64.
TEST_F(TablePopup, EnterAtOnceInsertsOneRowWithOneCell) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  ExpectPopup([](TfrmTblDia*) { PressKey(VK_RETURN); });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), kHead + Rows(1, 1));
  EXPECT_EQ(editor->SelStart(), 48 + 8 + 8);
}

// The messages are posted before ShowModalForReal, so the popup's own modal loop handles them.
// Cell (1,2) gives 2 columns and 3 rows, and the main window must be enabled again afterwards.
TEST_F(TablePopup, InItsModalLoopAClickInsertsAndClosesIt) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  prompts->Expect(PromptKind::Form, [](ui::PromptRequest& request) -> INT_PTR {
    auto* popup = static_cast<TfrmTblDia*>(request.dialog);
    const POINT at = CellMiddle(popup, 1, 2);
    PostMessageA(popup->dg1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    PostMessageA(popup->dg1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    return popup->ShowModalForReal();
  });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), kHead + Rows(3, 2));
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
  EXPECT_EQ(GetFocus(), editor->Handle());
}

// With single indent, rows use one space and cells two. The caret lands at 48 + 7 (" <TR>\r\n") +
// 6 ("  <TD>") = 61.
TEST_F(TablePopup, SingleIndentMakesAOneCellTableOfFiveLines) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  ExpectPopup([](TfrmTblDia* popup) {
    SendMessageA(popup->SingleIndentBox->Handle(), BM_CLICK, 0, 0);
    Click(popup, 0, 0);
  });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), std::string(kHead) + " <TR>\r\n  <TD></TD>\r\n </TR>\r\n</TABLE>\r\n");
  EXPECT_EQ(editor->SelStart(), 48 + 7 + 6);
}

// The caret sits after the two leading spaces, so every inserted line after a break gets those 2
// spaces too. The caret lands at 2 + 48 + (2 + 8) + (2 + 8) = 70, just before "</TD>".
TEST_F(TablePopup, AutoIndentIndentsEveryLineAfterABreakAndTheCaretStillFollowsTheFirstCell) {
  SetAutoIndent(true);
  TmyR* editor = Document("  tail");
  editor->Select(2, 2);
  form->UpdateCaretPosition();
  ExpectPopup([](TfrmTblDia* popup) { Click(popup, 0, 0); });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), std::string("  ") + kHead +
                              "    <TR>\r\n      <TD></TD>\r\n    </TR>\r\n  </TABLE>\r\n  tail");
  EXPECT_EQ(editor->SelStart(), 2 + 48 + 2 + 8 + 2 + 8);
  EXPECT_EQ(editor->GetRange(editor->SelStart(), editor->SelStart() + 5), "</TD>");
}

// The right button copies the table text to the clipboard and leaves the document untouched.
// Pasting afterwards shows the clipboard holds plain text that inserts as the same table.
TEST_F(TablePopup, RightClickCopiesTheTableWithItsHeadAndLeavesTheDocument) {
  TmyR* editor = Document("keep");
  testing_support::SetClipboardText("old");
  ExpectPopup([](TfrmTblDia* popup) { Click(popup, 1, 0, WM_RBUTTONDOWN); });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), "keep");
  EXPECT_FALSE(editor->Modified());
  EXPECT_EQ(ClipboardText(), kHead + Rows(1, 2));
  editor->Select(4, 4);
  Choose(form->mnuPaste);
  EXPECT_EQ(Text(editor), "keep" + (kHead + Rows(1, 2)));
}

// While another window has the clipboard open, the copy cannot open it, so the earlier "old" text
// survives.
TEST_F(TablePopup, RightClickWhileAnotherWindowHoldsTheClipboardCopiesNothing) {
  Document("keep");
  testing_support::SetClipboardText("old");
  HWND other = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
  ExpectPopup([&](TfrmTblDia* popup) {
    ASSERT_TRUE(OpenClipboard(other));
    Click(popup, 1, 0, WM_RBUTTONDOWN);
    CloseClipboard();
  });
  Choose(form->mnuTable);
  EXPECT_EQ(ClipboardText(), "old");
  DestroyWindow(other);
}

// Escape and the Cancel button, sent as a down/up pair, both end with mrCancel, so the document
// stays "x" and unmodified.
TEST_F(TablePopup, EscapeAndCancelInsertNothing) {
  TmyR* editor = Document("x");
  ExpectPopup([](TfrmTblDia* popup) {
    MoveOver(popup, 4, 4);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(popup->ModalResult, ui::mrCancel);
  });
  Choose(form->mnuTable);
  ExpectPopup([](TfrmTblDia* popup) {
    SendMessageA(popup->btnCancel->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    SendMessageA(popup->btnCancel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(popup->ModalResult, ui::mrCancel);
  });
  Choose(form->mnuTable);
  EXPECT_EQ(Text(editor), "x");
  EXPECT_FALSE(editor->Modified());
}

// Each move onto the last column adds one column and 13 pixels of width. 400 moves are enough to
// reach the work area's limits. After that, a further move adds nothing, and the popup has slid
// back to within 12 pixels of the work area's right and bottom edges.
TEST_F(TablePopup, GrowsACellPerMoveAndSlidesBackUntilItStopsAtTheWorkArea) {
  SetAutoIndent(false);
  TmyR* editor = Document("");
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  ExpectPopup([&](TfrmTblDia* popup) {
    ui::DrawGrid* grid = popup->dg1;
    MoveOver(popup, 9, 0);
    EXPECT_EQ(grid->ColCount(), 11) << "one column per move into the last column";
    EXPECT_EQ(grid->RowCount(), 10);
    EXPECT_EQ(popup->Width(), 144 + 13);
    EXPECT_EQ(popup->l1->Caption(), "( 10 x 1 ) TABLE");
    for (int move = 0; move < 400; ++move)
      MoveOver(popup, grid->ColCount() - 1, grid->RowCount() - 1);
    const int columns = grid->ColCount(), rows = grid->RowCount();
    MoveOver(popup, columns - 1, rows - 1);
    EXPECT_EQ(grid->ColCount(), columns) << "no more growth";
    EXPECT_EQ(grid->RowCount(), rows);
    EXPECT_LT(popup->Left(), 13) << "slid back as far as it could";
    EXPECT_LT(popup->Top(), 13);
    EXPECT_GE(popup->Left(), 0);
    EXPECT_GE(popup->Top(), 0);
    EXPECT_LE(popup->Left() + popup->Width(), work.right);
    EXPECT_GE(popup->Left() + popup->Width() + 12, work.right);
    EXPECT_LE(popup->Top() + popup->Height(), work.bottom);
    EXPECT_GE(popup->Top() + popup->Height() + 12, work.bottom);
    EXPECT_EQ(grid->Width(), 134 + 13 * (columns - 10));
    EXPECT_EQ(popup->l1->Caption(),
              "( " + std::to_string(columns) + " x " + std::to_string(rows) + " ) TABLE");
    Click(popup, columns - 1, rows - 1);
  });
  // The anchor lies 200 by 250 pixels inside the work area's bottom-right corner, so growth soon
  // reaches the edge.
  form->ShowTablePopup({work.right - 200, work.bottom - 250}, 22);
  const std::string text = Text(editor);
  EXPECT_EQ(text.substr(0, 48), kHead);
  // The last cell of the fully grown grid gives a table far longer than 5000 characters.
  EXPECT_GT(text.size(), 5000u);
}

// An anchor 10 pixels from the right and bottom edges makes the popup open to its left by its
// width of 144. It also opens above it by its height of 186 plus the 22 passed to ShowTablePopup.
TEST_F(TablePopup, OpensLeftOfAndAboveAnAnchorAtTheScreensEdges) {
  Document("");
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  ExpectPopup([&](TfrmTblDia* popup) {
    EXPECT_EQ(popup->Left(), screenWidth - 10 - 144);
    EXPECT_EQ(popup->Top(), work.bottom - 10 - 186 - 22);
  });
  form->ShowTablePopup({screenWidth - 10, work.bottom - 10}, 22);
}

// The script throws while the popup is open. The command shows the error text with a full stop
// added, releases the toolbar button and still clears frmTblDia.
TEST_F(TablePopup, TheTableButtonIsPressedWhileOpenAndReleasedWhenAnErrorPasses) {
  Document("");
  form->mnuVHtmlBar->SetChecked(true);
  form->HtmlBar->SetVisible(true);
  ui::ToolButton* button = form->HtmlBar->FindButton("btnTable");
  ASSERT_NE(button, nullptr);
  Pump();
  RECT r{};
  SendMessageA(form->HtmlBar->Handle(), TB_GETRECT, static_cast<WPARAM>(button->Id()),
               reinterpret_cast<LPARAM>(&r));
  POINT below{r.left + 1, r.bottom + 1};
  ClientToScreen(form->HtmlBar->Handle(), &below);
  ExpectPopup([&](TfrmTblDia* popup) {
    EXPECT_TRUE(button->Down());
    EXPECT_EQ(popup->Left(), below.x) << "just below the button's left edge";
    EXPECT_EQ(popup->Top(), below.y);
    throw ui::Error("Broken");
  });
  prompts->ExpectMessage("Broken.", "Quillory", IDOK);
  Choose(form->mnuTable);
  EXPECT_FALSE(button->Down());
  EXPECT_EQ(frmTblDia, nullptr);
}

// Without an active document, the table button, the colour command and F8 all return without
// creating a popup.
TEST_F(TablePopup, NothingOpensWithoutADocument) {
  ASSERT_EQ(Active(), nullptr);
  form->btnTableClick(form->mnuTable);
  form->mnuColorClick(form->mnuColor);
  PressKey(VK_F8);
  EXPECT_EQ(frmTblDia, nullptr);
}

TEST_F(TablePopup, TableRowsTooLargeForMemoryAreRefused) {
  // Sizes whose text could not fit in memory give nullptr. Otherwise the caller owns the returned
  // char array, here through unique_ptr<char[]>.
  EXPECT_EQ(TForm1::BuildTableRows(0xFFFFFFFFu, 0xFFFFFFFFu, true), nullptr);
  std::unique_ptr<char[]> rows(TForm1::BuildTableRows(2, 3, true));
  EXPECT_EQ(std::string(rows.get()), Rows(2, 3));
}

// --- the colour palette ---

class ColorPalette : public TablePopup {};

// 18 columns by 12 rows give the 216 cells of the title. The popup is centred horizontally and
// starts on the centre cell (9,6), which Enter inserts as text with the caret after its 7
// characters.
TEST_F(ColorPalette, F8OpensTheWebSafePaletteCentredWithTheCentreCellShownAndEnterInsertsIt) {
  TmyR* editor = Document("");
  ExpectPopup([](TfrmTblDia* popup) {
    EXPECT_FALSE(popup->TableMode());
    EXPECT_EQ(popup->Width(), 278);
    EXPECT_EQ(popup->Height(), 252);
    EXPECT_EQ(popup->Left(), (GetSystemMetrics(SM_CXSCREEN) - 278) / 2);
    EXPECT_EQ(popup->dg1->ColCount(), 18);
    EXPECT_EQ(popup->dg1->RowCount(), 12);
    EXPECT_EQ(popup->dg1->Top(), 16 + 22);
    ASSERT_NE(popup->TitleLabel, nullptr);
    EXPECT_EQ(popup->TitleLabel->Caption(), "216 Web-safe color palette");
    EXPECT_EQ(popup->TitleLabel->GetFont().Color, 0xFFFFFF);
    EXPECT_EQ(popup->TitleLabel->BackColor(), 0x000000);
    EXPECT_EQ(popup->btnCancel->Hint, "Just colse the palette|");
    EXPECT_EQ(TipText(popup->btnCancel), "Just colse the palette");
    ASSERT_NE(popup->UseNameBox, nullptr);
    EXPECT_EQ(popup->UseNameBox->Text(), "Use name if named");
    EXPECT_TRUE(popup->UseNameBox->Checked());
    EXPECT_EQ(popup->SingleIndentBox, nullptr);
    EXPECT_EQ(popup->dg1->Col(), 9);
    EXPECT_EQ(popup->dg1->Row(), 6);
    EXPECT_EQ(popup->l1->Caption(), "#66CC66");
    PressKey(VK_RETURN);
  });
  PressKey(VK_F8);
  EXPECT_EQ(Text(editor), "#66CC66");
  EXPECT_EQ(editor->SelStart(), 7);
  EXPECT_FALSE(form->OptionFlags.ColorPopupForBackground);
}

// The pointer move at client point (3,3) lands in cell (0,0). The posted Enter then inserts that
// cell's name, "white", from inside the real modal loop.
TEST_F(ColorPalette, InItsModalLoopEnterInsertsTheColourUnderThePointer) {
  TmyR* editor = Document("");
  prompts->Expect(PromptKind::Form, [](ui::PromptRequest& request) -> INT_PTR {
    auto* popup = static_cast<TfrmTblDia*>(request.dialog);
    PostMessageA(popup->dg1->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    PostMessageA(popup->Handle(), WM_KEYDOWN, VK_RETURN, 1);
    return popup->ShowModalForReal();
  });
  PressKey(VK_F8);
  EXPECT_EQ(Text(editor), "white");
  EXPECT_EQ(GetFocus(), editor->Handle());
}

// color is the label's expected background as a Windows COLORREF, stored blue-green-red, so
// "#FF0000" pairs with 0x0000FF. whiteText says the label text must be white to stay readable on
// that swatch.
struct CellCase {
  const char* name;
  int col, row;
  bool useName;
  const char* text;
  int32_t color;
  bool whiteText;
  friend void PrintTo(const CellCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class PaletteCells : public ColorPalette, public testing::WithParamInterface<CellCase> {};

TEST_P(PaletteCells, ShowTheirColourAndAClickInsertsItsText) {
  const CellCase& c = GetParam();
  // The caret sits between the brackets, so the inserted text must appear exactly inside them.
  TmyR* editor = Document("[]");
  editor->Select(1, 1);
  ExpectPopup([&](TfrmTblDia* popup) {
    popup->UseNameBox->SetChecked(c.useName);
    MoveOver(popup, c.col, c.row);
    EXPECT_EQ(popup->l1->Caption(), c.text);
    EXPECT_EQ(popup->dg1->Col(), c.col);
    EXPECT_EQ(popup->dg1->Row(), c.row);
    EXPECT_EQ(popup->l1->GetFont().Color, c.whiteText ? 0xFFFFFF : 0x000000);
    EXPECT_EQ(popup->l1->BackColor(), c.color) << "the label shows the cell's colour";
    EXPECT_EQ(popup->dg1->Hint, c.text);
    // The grid's hint also appears in status panel 1 after a leading space.
    EXPECT_EQ(form->StatusBar1->PanelText(1), std::string(" ") + c.text) << "the hint";
    Click(popup, c.col, c.row);
  });
  PressKey(VK_F8);
  EXPECT_EQ(Text(editor), std::string("[") + c.text + "]");
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PaletteCells,
    testing::Values(CellCase{"TopLeftIsWhite", 0, 0, true, "white", 0xFFFFFF, false},
                    CellCase{"TopLeftAsValue", 0, 0, false, "#FFFFFF", 0xFFFFFF, false},
                    CellCase{"PureGreenHasNoName", 5, 10, true, "#00FF00", 0x00FF00, false},
                    CellCase{"LastCellIsBlack", 17, 11, true, "black", 0x000000, true},
                    CellCase{"RedEndsTheSecondRow", 17, 1, true, "red", 0x0000FF, true},
                    CellCase{"RedAsValue", 17, 1, false, "#FF0000", 0x0000FF, true},
                    CellCase{"DarkRightOfAnEvenRow", 12, 2, true, "#CC99FF", 0xFF99CC, true},
                    CellCase{"LeftOfTheDarkRight", 11, 2, true, "#CCCC00", 0x00CCCC, false},
                    CellCase{"EndOfTheFirstRow", 17, 0, true, "#FF9900", 0x0099FF, false}),
    CaseName<CellCase>);

// With the colour menu set to values, the name box starts unchecked. Clicking it sends the focus
// back to the grid, and a right-button click inserts the name just as the left one would.
TEST_F(ColorPalette, NamesStartOffWhileTheColourMenuAsksForValuesAndTheBoxHandsTheFocusBack) {
  TmyR* editor = Document("");
  form->mnpColorbycode->SetChecked(true);
  ExpectPopup([](TfrmTblDia* popup) {
    ASSERT_NE(popup->UseNameBox, nullptr);
    EXPECT_FALSE(popup->UseNameBox->Checked());
    SendMessageA(popup->UseNameBox->Handle(), BM_CLICK, 0, 0);
    EXPECT_TRUE(popup->UseNameBox->Checked());
    EXPECT_EQ(GetFocus(), popup->dg1->Handle());
    MoveOver(popup, 12, 1);
    EXPECT_EQ(popup->l1->Caption(), "magenta");
    Click(popup, 12, 1, WM_RBUTTONDOWN);
  });
  PressKey(VK_F8);
  EXPECT_EQ(Text(editor), "magenta") << "the right button inserts too";
}

// The middle button leaves ModalResult at mrNone and does not close the popup, so Cancel is still
// needed and nothing is inserted.
TEST_F(ColorPalette, EscapeCancelAndTheMiddleButtonInsertNothing) {
  TmyR* editor = Document("x");
  ExpectPopup([](TfrmTblDia* popup) {
    PressKey(VK_ESCAPE);
    EXPECT_EQ(popup->ModalResult, ui::mrCancel);
  });
  PressKey(VK_F8);
  ExpectPopup([](TfrmTblDia* popup) {
    Click(popup, 3, 3, WM_MBUTTONDOWN);
    EXPECT_EQ(popup->ModalResult, ui::mrNone);
    SendMessageA(popup->btnCancel->Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    SendMessageA(popup->btnCancel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(popup->ModalResult, ui::mrCancel);
  });
  Choose(form->mnuColor);
  EXPECT_EQ(Text(editor), "x");
}

// In a rich-text document the click does not insert text. It colours characters 1..2 red and
// leaves character 0 in its old colour.
TEST_F(ColorPalette, InARichTextDocumentAClickColoursTheSelection) {
  form->AddDocumentTab(docs->Write("rich.rtf", "{\\rtf1\\ansi\\plain abc}"), false, -1, true,
                       false);
  TmyR* editor = Active();
  ASSERT_FALSE(editor->PlainText);
  editor->Select(1, 2);
  ExpectPopup([](TfrmTblDia* popup) {
    ASSERT_NE(popup->TitleLabel, nullptr);
    EXPECT_EQ(popup->TitleLabel->Caption(), "RTF font-color selector");
    EXPECT_EQ(popup->TitleLabel->GetFont().Color, 0x00FF00);
    EXPECT_EQ(popup->UseNameBox, nullptr);
    EXPECT_EQ(popup->btnCancel->Hint, "Close the color palette.");
    MoveOver(popup, 17, 1);
    EXPECT_EQ(popup->l1->Caption(), "#FF0000");
    // In this mode the label text takes the swatch colour itself (0x0000FF is red as a COLORREF)
    // instead of switching between black and white.
    EXPECT_EQ(popup->l1->GetFont().Color, 0x0000FF) << "a plain swatch";
    EXPECT_EQ(popup->dg1->Hint, "RTF");
    Click(popup, 17, 1);
  });
  PressKey(VK_F8);
  EXPECT_EQ(Text(editor), "abc");
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  editor->Select(1, 2);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.crTextColor, RGB(0xFF, 0, 0));
  EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
  editor->Select(0, 1);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
  EXPECT_NE(format.crTextColor, RGB(0xFF, 0, 0)) << "only the selection";
}

TEST_F(ColorPalette, TheColourButtonsRightButtonOpensItUnderTheButtonAndEveryButtonMeansHtmlMode) {
  TmyR* editor = Document("");
  form->mnuVHtmlBar->SetChecked(true);
  form->HtmlBar->SetVisible(true);
  ui::ToolButton* button = form->HtmlBar->FindButton("btnHclr");
  ASSERT_NE(button, nullptr);
  Pump();
  RECT r{};
  SendMessageA(form->HtmlBar->Handle(), TB_GETRECT, static_cast<WPARAM>(button->Id()),
               reinterpret_cast<LPARAM>(&r));
  POINT below{r.left + 1, r.bottom + 1};
  ClientToScreen(form->HtmlBar->Handle(), &below);
  // The direct left-button call clears the background flag. Setting it again checks that opening
  // from the button clears it too.
  form->OptionFlags.ColorPopupForBackground = 1;
  form->btnHclrMouseDown(button, ui::MouseButton::Left, 0);
  EXPECT_FALSE(form->OptionFlags.ColorPopupForBackground);
  form->OptionFlags.ColorPopupForBackground = 1;
  ExpectPopup([&](TfrmTblDia* popup) {
    EXPECT_TRUE(button->Down());
    EXPECT_FALSE(form->OptionFlags.ColorPopupForBackground);
    EXPECT_EQ(popup->Left(), below.x);
    EXPECT_EQ(popup->Top(), below.y);
    Click(popup, 0, 0);
    // Clicking a cell releases the toolbar button before the popup closes.
    EXPECT_FALSE(button->Down()) << "released by the click";
  });
  // The right button on the bar's own button.
  const LPARAM middle = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // A right click on the bar's colour button opens the popup just below the button. The script's
  // click on cell (0,0) inserts "white".
  SendMessageA(form->HtmlBar->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, middle);
  SendMessageA(form->HtmlBar->Handle(), WM_RBUTTONUP, 0, middle);
  Pump();
  EXPECT_EQ(Text(editor), "white");
  EXPECT_FALSE(button->Down());
}

TEST_F(ColorPalette, EveryPaintedCellHasTheColourItReports) {
  Document("");
  ExpectPopup([](TfrmTblDia* popup) {
    UpdateWindow(popup->dg1->Handle());
    HDC dc = GetDC(popup->dg1->Handle());
    for (int row = 0; row < 12; ++row)
      for (int col = 0; col < 18; ++col) {
        const RECT cell = popup->dg1->CellRect(col, row);
        MoveOver(popup, col, row);
        // The hint is parsed back into a colour, so each cell is checked against the value it
        // reports, not against a table kept in the test.
        const auto reported = TForm1::HtmlHexToColor(popup->dg1->Hint);
        ASSERT_TRUE(reported.has_value()) << popup->dg1->Hint;
        UpdateWindow(popup->dg1->Handle());
        // Inside the focus rectangle.
        EXPECT_EQ(GetPixel(dc, cell.left + 5, cell.top + 5), static_cast<COLORREF>(*reported))
            << "column " << col << ", row " << row;
      }
    ReleaseDC(popup->dg1->Handle(), dc);
  });
  // This runs before F8, which is when the queued script executes, so the hints are hex values
  // that HtmlHexToColor can parse.
  form->mnpColorbycode->SetChecked(true);  // values, not names
  PressKey(VK_F8);
}

}  // namespace

namespace {

// The popup in each of its three faces (the table, the palette of a plain-text document with its
// name box, the palette of a rich-text one) shows every control whole inside it and apart, also
// after the table grew by a column and a row.
struct PopupFace {
  const char* name;
  bool rich;
  // A pointer to a member of TMenuItems, applied to the form with ->* to choose the command that
  // opens this face.
  ui::MenuItem* TMenuItems::*command;
};

class PopupFaces : public TablePopup, public testing::WithParamInterface<PopupFace> {};

TEST_P(PopupFaces, ShowEachControlWholeAndApart) {
  const PopupFace& face = GetParam();
  if (face.rich)
    form->AddDocumentTab(docs->Write("rich.rtf", "{\\rtf1\\ansi\\plain abc}"), false, -1, true,
                         false);
  else
    Document("");
  ExpectPopup([&](TfrmTblDia* popup) {
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(popup)), "") << "at first";
    // Only the table face grows. Hovering (9,9) adds one column and one row, giving 11 x 11, and
    // the layout is checked again at that size.
    if (face.command == &TMenuItems::mnuTable) {
      MoveOver(popup, 9, 9);
      EXPECT_EQ(popup->dg1->ColCount(), 11);
      EXPECT_EQ(popup->dg1->RowCount(), 11);
      EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(popup)), "") << "grown";
    }
  });
  Choose(form->*face.command);
}

// The rich face opens the colour command on an RTF document, which gives the palette without the
// name box.
INSTANTIATE_TEST_SUITE_P(Faces, PopupFaces,
                         testing::Values(PopupFace{"Table", false, &TMenuItems::mnuTable},
                                         PopupFace{"PlainPalette", false, &TMenuItems::mnuColor},
                                         PopupFace{"RichPalette", true, &TMenuItems::mnuColor}),
                         CaseName<PopupFace>);

}  // namespace
