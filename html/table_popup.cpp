// The table-size and colour-palette popup, and the main window's commands that open it.
#include "html/table_popup.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "html/html_colors.h"
#include "html/table_text.h"
#include "ui/process_memory.h"
#include "ui/prompts.h"

// Holds the popup only while PopupHolder keeps it; null at every other time.
TfrmTblDia* frmTblDia = nullptr;

namespace {
// Height of the palette's title label; the grid and the size label move down by this much, and the
// form grows by it.
constexpr int kPaletteTitleHeight = 22;

// The whole table text, head included: new[] memory, or null when the text is too large.
char* BuildTable(unsigned rows, unsigned columns, bool doubleIndent, size_t& length) {
  // BuildTableRows returns new[] memory, so a unique_ptr<char[]> frees the body on every path,
  // including when the combined buffer cannot be had.
  std::unique_ptr<char[]> body(TForm1::BuildTableRows(rows, columns, doubleIndent));
  if (!body) return nullptr;
  const size_t bodyLength = std::strlen(body.get());
  // The caller reads `length` back; it excludes the terminator, which the buffer allocated below
  // adds.
  length = table_text::kTableHeadLength + bodyLength;
  char* text = new (std::nothrow) char[length + 1];
  if (!text) return nullptr;
  std::memcpy(text, table_text::kTableHead, table_text::kTableHeadLength);
  // Copies bodyLength + 1 bytes so that the body's terminator ends the combined text too.
  std::memcpy(text + table_text::kTableHeadLength, body.get(), bodyLength + 1);
  return text;
}

// Used for every out-of-memory outcome of the table commands, whether the size check refused the
// text or an allocation failed.
void ReportNoMemory() {
  ui::CenterMousePointer();
  ui::ShowMessageBox(kNotEnoughMemory, ui::App().Title(), MB_OK | MB_ICONERROR);
}

// Whether the editor has the memory to take this many more characters.
bool EditorCanTake(TmyR* editor, uint64_t characters) {
  // Far beyond any address space; also keeps the memory estimate from overflowing.
  if (characters > (uint64_t{1} << 40)) return false;
  // Asks for the editor's current length plus the new characters. The 2^40 cap above keeps this
  // sum, and any estimate made from it, from wrapping.
  return ui::ProcessMemory::CanHold(static_cast<uint64_t>(editor->TextLength()) + characters);
}

// The named HTML bar button shown pressed or released, where the bar has it.
void PressBarButton(ui::ToolBar* bar, const char* name, bool down) {
  // A bar without the named button is left alone, so callers need not check first.
  if (ui::ToolButton* button = bar->FindButton(name)) button->SetDown(down);
}

// Shows an HTML bar button pressed while it lives; released on every way out.
class PressedBarButton {
 public:
  // Presses the button at construction; the destructor releases it, whether the command returns
  // early or throws.
  PressedBarButton(ui::ToolBar* bar, const char* name) : bar_(bar), name_(name) {
    PressBarButton(bar_, name_, true);
  }
  ~PressedBarButton() { PressBarButton(bar_, name_, false); }
  PressedBarButton(const PressedBarButton&) = delete;
  PressedBarButton& operator=(const PressedBarButton&) = delete;

 private:
  ui::ToolBar* bar_;
  const char* name_;
};

// Keeps the popup in frmTblDia while it lives; the popup goes with it, however the command ends.
class PopupHolder {
 public:
  // Publishes the popup in the global frmTblDia as soon as it is owned.
  explicit PopupHolder(TfrmTblDia* popup) : popup_(popup) { frmTblDia = popup; }
  // The destructor body runs before the unique_ptr member is destroyed, so frmTblDia is null
  // before the popup is deleted.
  ~PopupHolder() { frmTblDia = nullptr; }
  PopupHolder(const PopupHolder&) = delete;
  PopupHolder& operator=(const PopupHolder&) = delete;
  // Lets callers reach the popup's members while the holder keeps ownership.
  TfrmTblDia* operator->() const { return popup_.get(); }
  TfrmTblDia* get() const { return popup_.get(); }

 private:
  std::unique_ptr<TfrmTblDia> popup_;
};

// Shows the popup modally, then gives the focus back to the document.
void ShowPopup(TfrmTblDia* popup) {
  // Runs until ModalResult is set by Enter, Escape, Cancel or a choice in the grid.
  popup->ShowModal();
  ui::CloseAction action = ui::CloseAction::Free;
  // Called directly so that focus goes back to the active editor. The action it sets is not read
  // afterwards; PopupHolder deletes the popup.
  popup->FormClose(popup, action);
}

// Moves a top-level window; a move that fails changes nothing.
void MoveTo(ui::Form* form, int left, int top) {
  // Only the position changes: size, Z order and activation stay as they are.
  SetWindowPos(form->Handle(), nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ReadWorkArea() {
  // Starts from the whole screen, so the screen size stands if SPI_GETWORKAREA fails and leaves
  // the rectangle untouched.
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}
}  // namespace

// --- the popup ---

TfrmTblDia::TfrmTblDia(TForm1* main) : main_(main) {
  // The window styles are fixed first, before any size or child is set.
  CreateParams();
  // Both modes start from this size; ShowTablePopup and ShowColorPalette then resize the popup and
  // the grid for their own mode.
  SetClientSize(136, 177);
  KeyPreview = true;
  // Each event forwards to the member handler with the same name, capturing this; the popup must
  // outlive its controls' events.
  OnShow = [this](Component* s) { FormShow(s); };
  OnResize = [this](Component* s) { FormResize(s); };
  OnKeyDown = [this](Component* s, WORD& key, unsigned shift) { FormKeyDown(s, key, shift); };
  OnClose = [this](Component* s, ui::CloseAction& action) { FormClose(s, action); };

  l1 = Add<ui::Label>();
  l1->Name = "l1";
  l1->AutoSize = false;
  ui::Font labelFont;
  labelFont.Name = "Arial";
  labelFont.Size = 9;  // 12 pixels at 96 dots per inch
  l1->SetFont(labelFont);
  l1->SetCentered(true);
  // Sits below the grid: the grid is placed at 16 and is 134 high, so it ends at 150 and the label
  // starts at 157.
  l1->SetBounds(22, 157, 89, 15);
  l1->SetCaption("( 1 x 1 ) TABLE");

  btnCancel = Add<ui::SpeedButton>();
  btnCancel->Name = "btnCancel";
  btnCancel->SetCaption("Cancel");
  btnCancel->SetBounds(1, 0, 52, 15);
  btnCancel->OnClick = [this](Component* s) { btnCancelClick(s); };

  // Starts as a 10 by 10 grid of 12-pixel cells, the table mode's starting size; the palette mode
  // resets the counts and cell sizes.
  dg1 = Add<ui::DrawGrid>();
  dg1->Name = "dg1";
  dg1->SetBounds(1, 16, 134, 134);
  dg1->BackColor = 0xFFFFFF;
  dg1->SetColCount(10);
  dg1->SetRowCount(10);
  dg1->SetDefaultColWidth(12);
  dg1->SetDefaultRowHeight(12);
  dg1->SetTabStop(false);
  dg1->OnDrawCell = [this](Component* s, int c, int r, const RECT& rc, unsigned state) {
    dg1DrawCell(s, c, r, rc, state);
  };
  dg1->OnMouseDown = [this](ui::Control* s, ui::MouseButton b, unsigned shift, int x, int y) {
    dg1MouseDown(s, b, shift, x, y);
  };
  dg1->OnMouseMove = [this](ui::Control* s, unsigned shift, int x, int y) {
    dg1MouseMove(s, shift, x, y);
  };
}

void TfrmTblDia::CreateParams() {
  // A dialog frame, no border icons, and then no caption bits: the frame comes from the extended
  // style alone.
  LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  style &= ~(WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  style |= WS_DLGFRAME;
  style &= ~WS_CAPTION;
  SetWindowLongA(Handle(), GWL_STYLE, style);
  const LONG exStyle = GetWindowLongA(Handle(), GWL_EXSTYLE) | WS_EX_DLGMODALFRAME;
  SetWindowLongA(Handle(), GWL_EXSTYLE, exStyle);
  // Windows applies changed frame styles only after a SetWindowPos with SWP_FRAMECHANGED, so
  // without this call the popup keeps its old frame.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Centres horizontally only. For example, a 136-pixel client and an 89-pixel label give left (136
// - 89) / 2 = 23.
void TfrmTblDia::CenterLabel() {
  const RECT client = ClientRect();
  l1->SetBounds((client.right - l1->Width()) / 2, l1->Top(), l1->Width(), l1->Height());
}

// Clips a control to the client's right edge. For example, left 63 with width 300 in a 136-pixel
// client gives 73.
int TfrmTblDia::FittingWidth(int left, int width) const {
  return std::min(width, static_cast<int>(ClientRect().right) - left);
}

// Adds the controls that depend on the mode and the editor. It then puts the pointer on the grid
// and gives the grid the focus; in palette mode the label already shows a colour when the popup
// opens.
void TfrmTblDia::FormShow(Component*) {
  TmyR* editor = main_->ActiveEditor();
  // With no active editor, the palette behaves as for plain text.
  const bool plain = !editor || editor->PlainText;
  if (!TableMode()) {
    TitleLabel = Add<ui::Label>();
    TitleLabel->Name = "TitleLabel";
    TitleLabel->AutoSize = false;
    ui::Font font = TitleLabel->GetFont();
    font.Bold = true;
    // Colours here are 0x00BBGGRR, so 0x00FF00 is green either way round.
    font.Color = plain ? 0xFFFFFF : 0x00FF00;
    TitleLabel->SetFont(font);
    TitleLabel->SetBackColor(0x000000);
    TitleLabel->SetCentered(true);
    // In the grid's place, which moves down under it (a pixel lower, it would hide the grid's top
    // line).
    TitleLabel->SetBounds(dg1->Left(), dg1->Top(), dg1->Width(), kPaletteTitleHeight);
    TitleLabel->SetCaption(plain ? "216 Web-safe color palette" : "RTF font-color selector");
    dg1->SetBounds(dg1->Left(), dg1->Top() + kPaletteTitleHeight, dg1->Width(), dg1->Height());
    l1->SetBounds(l1->Left(), l1->Top() + kPaletteTitleHeight, l1->Width(), l1->Height());
    // The form grows by the title's height so that the grid and the label, both moved down, still
    // fit.
    SetHeight(Height() + kPaletteTitleHeight);
    if (plain) {
      UseNameBox = Add<ui::CheckBox>();
      UseNameBox->Name = "UseNameBox";
      UseNameBox->SetText("Use name if named");
      // Names unless the colour menu asks for values (its "&RGB Value").
      UseNameBox->SetChecked(!main_->mnpColorbycode->Checked());
      // The box starts 10 pixels right of the Cancel button.
      const int left = btnCancel->Left() + btnCancel->Width() + 10;
      UseNameBox->SetBounds(left, btnCancel->Top(), FittingWidth(left, 300), btnCancel->Height());
      UseNameBox->SetTabStop(false);
      UseNameBox->OnClick = [this](Component* s) { UseNameBoxClick(s); };
    }
  } else {
    SingleIndentBox = Add<ui::CheckBox>();
    SingleIndentBox->Name = "SingleIndentBox";
    SingleIndentBox->SetText("Single-indent");
    SingleIndentBox->SetChecked(false);
    // The gap from Cancel equals Cancel's own left margin. For example, left 1 and width 52 give 2
    // * 1 + 52 = 54.
    const int left = 2 * btnCancel->Left() + btnCancel->Width();
    SingleIndentBox->SetBounds(left, btnCancel->Top(), FittingWidth(left, 110),
                               btnCancel->Height());
    SingleIndentBox->Hint =
        "Render single-space indentation rather than the usual double-spaced one|";
    SingleIndentBox->SetShowHint(true);
    SingleIndentBox->SetTabStop(false);
  }
  // Keeps the popup's top edge on the screen.
  if (Top() < 0) MoveTo(this, Left(), 0);

  const RECT grid = dg1->ClientRect();
  // In table mode the pointer goes to (8, 8), inside the first 12-pixel cell, so the table starts
  // at 1 x 1. The palette puts it at the grid's centre.
  POINT pointer = TableMode() ? POINT{8, 8} : POINT{grid.right / 2, grid.bottom / 2};
  ClientToScreen(dg1->Handle(), &pointer);
  SetCursorPos(pointer.x, pointer.y);
  // The grid is what the keys work: it has the focus from the start, as a click on it gives it.
  dg1->SetFocus();
  if (!TableMode()) {
    // The label shows the colour under the pointer from the start, so that Enter never inserts
    // the table caption. Where the pointer could not be moved onto the grid, the cell it was
    // meant to rest on counts.
    int col = 0, row = 0;
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(dg1->Handle(), &at);
    // A pointer that SetCursorPos could not move may lie outside the grid. The centre cell stands
    // in for it then.
    if (!dg1->MouseToCell(at.x, at.y, col, row))
      dg1->MouseToCell(grid.right / 2, grid.bottom / 2, col, row);
    dg1->SetCurrent(col, row);
    ShowCellColor(col, row);
  }
}

void TfrmTblDia::FormResize(Component*) {
  // Wine sends a size message when the popup is first shown, without a change of size; the popup
  // must not slide then.
  const SIZE size{Width(), Height()};
  if (size.cx == last_size_.cx && size.cy == last_size_.cy) return;
  last_size_ = size;
  // Read again on each real resize; dg1MouseMove uses this stored rectangle to decide whether the
  // grid may grow.
  WorkArea = ReadWorkArea();
  int left = Left(), top = Top();
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  // With no grid yet, cells count as zero wide and tall and lines as one pixel wide.
  const int lineWidth = dg1 ? dg1->GridLineWidth() : 1;
  const int cellWidth = dg1 ? dg1->DefaultColWidth() : 0;
  const int cellHeight = dg1 ? dg1->DefaultRowHeight() : 0;
  // Each axis is pulled back by what SlideBack returns against the work area's right or bottom
  // edge; negative positions were already clamped to 0.
  left -= table_text::SlideBack(left, Width(), cellWidth, lineWidth, WorkArea.right);
  top -= table_text::SlideBack(top, Height(), cellHeight, lineWidth, WorkArea.bottom);
  // The window is moved only when a position changed, which also avoids a move that would lead to
  // another resize.
  if (left != Left() || top != Top()) MoveTo(this, left, top);
}

// KeyPreview lets the form see keys before the grid; setting `key` to 0 keeps the grid from also
// acting on them. Enter chooses the current cell as a left click would.
void TfrmTblDia::FormKeyDown(Component*, WORD& key, unsigned) {
  if (key == VK_RETURN) {
    key = 0;
    Choose(ui::MouseButton::Left, dg1->Col(), dg1->Row());
  } else if (key == VK_ESCAPE) {
    key = 0;
    // Setting ModalResult ends ShowModal without choosing anything.
    ModalResult = ui::mrCancel;
  }
}

// Also called by ShowPopup after ShowModal, so the active editor gets the focus back however the
// popup closed.
void TfrmTblDia::FormClose(Component*, ui::CloseAction& action) {
  action = ui::CloseAction::Free;
  if (TmyR* editor = main_->ActiveEditor()) editor->SetFocus();
}

void TfrmTblDia::btnCancelClick(Component*) { ModalResult = ui::mrCancel; }

// Maps client pixels to a cell by dividing by the cell size plus one grid line. With 12-pixel
// cells and 1-pixel lines, x = 40 gives 40 / 13 = column 3. Points past the last cell are clamped
// to it.
void TfrmTblDia::CellAt(int x, int y, int& col, int& row) const {
  const int step = dg1->DefaultColWidth() + dg1->GridLineWidth();
  const int rowStep = dg1->DefaultRowHeight() + dg1->GridLineWidth();
  col = std::clamp(x / step, 0, dg1->ColCount() - 1);
  row = std::clamp(y / rowStep, 0, dg1->RowCount() - 1);
  if (x < 0) col = 0;
  if (y < 0) row = 0;
}

// The palette only tracks the cell under the pointer. The table grid grows by one column or row
// when the pointer reaches the last one, as long as MayGrow allows room in the work area. The
// selection and the size caption then follow the pointer.
void TfrmTblDia::dg1MouseMove(ui::Control*, unsigned, int x, int y) {
  int col = 0, row = 0;
  if (!TableMode()) {
    CellAt(x, y, col, row);
    dg1->SetCurrent(col, row);
    ShowCellColor(col, row);
    return;
  }
  const int lineWidth = dg1->GridLineWidth();
  const int cellWidth = dg1->DefaultColWidth();
  const int cellHeight = dg1->DefaultRowHeight();
  // This is the left edge of the last column, with one-pixel lines assumed. With 10 columns of 12
  // pixels: x >= 13 * 9 = 117.
  if (x >= (cellWidth + 1) * (dg1->ColCount() - 1) &&
      table_text::MayGrow(Left() + Width(), cellWidth, WorkArea.right)) {
    // Redrawing is held off while the count changes and resumed straight after.
    dg1->SetRedraw(false);
    dg1->SetColCount(dg1->ColCount() + 1);
    dg1->SetRedraw(true);
    // Both the grid and the form widen by one cell plus a line (13 pixels here) so that the new
    // column is visible.
    dg1->SetWidth(dg1->Width() + cellWidth + lineWidth);
    SetWidth(Width() + cellWidth + lineWidth);
    CenterLabel();
  }
  if (y >= (cellHeight + 1) * (dg1->RowCount() - 1) &&
      table_text::MayGrow(Top() + Height(), cellHeight, WorkArea.bottom)) {
    dg1->SetRedraw(false);
    dg1->SetRowCount(dg1->RowCount() + 1);
    dg1->SetRedraw(true);
    dg1->SetHeight(dg1->Height() + cellHeight + lineWidth);
    SetHeight(Height() + cellHeight + lineWidth);
    // The size label moves down with the new row so that it stays below the grid.
    l1->SetBounds(l1->Left(), l1->Top() + cellHeight + lineWidth, l1->Width(), l1->Height());
    CenterLabel();
  }
  CellAt(x, y, col, row);
  // The selection runs from the top-left cell to the cell under the pointer. The caption is
  // 1-based, columns first: cell (2, 4) reads "( 3 x 5 ) TABLE".
  dg1->SetSelection({0, 0, col, row});
  l1->SetCaption("( " + std::to_string(col + 1) + " x " + std::to_string(row + 1) + " ) TABLE");
  CenterLabel();
}

void TfrmTblDia::dg1MouseDown(ui::Control*, ui::MouseButton button, unsigned, int x, int y) {
  int col = 0, row = 0;
  CellAt(x, y, col, row);
  Choose(button, col, row);
}

// In table mode the left button inserts and the right button copies, both with the cell's 1-based
// row and column counts, and a middle click is ignored. In palette mode any button but the middle
// one closes the popup. Plain text then gets the caption inserted as typed text; rich text gets
// the caption parsed back to a colour, which is applied to the selection.
void TfrmTblDia::Choose(ui::MouseButton button, int col, int row) {
  if (TableMode()) {
    if (button == ui::MouseButton::Middle) return;
    ModalResult = ui::mrOk;
    // The table button is released now, ahead of PressedBarButton's release when the command ends.
    PressBarButton(main_->HtmlBar, "btnTable", false);
    if (button == ui::MouseButton::Left)
      InsertTable(row + 1, col + 1);
    else
      CopyTable(row + 1, col + 1);
    return;
  }
  if (button != ui::MouseButton::Middle) {
    ModalResult = ui::mrOk;
    TmyR* editor = main_->ActiveEditor();
    const std::string text = l1->Caption();
    if (editor && editor->PlainText) {
      main_->InsertTemplate(text.c_str());
    } else if (editor) {
      // A caption that does not parse as a hex colour leaves the rich text unchanged. The name
      // box, whose names would not parse, exists only for plain text.
      if (const auto color = TForm1::HtmlHexToColor(text)) {
        CHARFORMATA format{};
        format.cbSize = sizeof(format);
        format.dwMask = CFM_COLOR;
        format.crTextColor = static_cast<COLORREF>(*color);
        SendMessageA(editor->Handle(), EM_SETCHARFORMAT, SCF_SELECTION,
                     reinterpret_cast<LPARAM>(&format));
      }
    }
  }
  // Reached for every button in palette mode, including a middle click, which leaves the popup
  // open.
  PressBarButton(main_->HtmlBar, "btnHclr", false);
}

void TfrmTblDia::InsertTable(int rows, int columns) {
  TmyR* editor = main_->ActiveEditor();
  if (!editor) return;
  const int start = editor->SelStart();
  // Measured at the caret before anything is inserted, since FirstCellOffset works from the
  // original start.
  const int indentWidth = main_->LineIndentWidth(start);
  const bool doubleIndent = !SingleIndentBox || !SingleIndentBox->Checked();
  const bool autoIndent = main_->mnuAutoindent && main_->mnuAutoindent->Checked();
  // The control must have the room for the text besides what it holds.
  const uint64_t rowsLength = table_text::TableRowsLength(
      static_cast<unsigned>(rows), static_cast<unsigned>(columns), doubleIndent);
  // UINT64_MAX from TableRowsLength means the size could not be counted. Both that case and a text
  // the process cannot hold stop before any memory is allocated.
  if (rowsLength == UINT64_MAX ||
      !EditorCanTake(editor, table_text::kTableHeadLength + rowsLength)) {
    ReportNoMemory();
    return;
  }
  size_t length = 0;
  std::unique_ptr<char[]> table(BuildTable(static_cast<unsigned>(rows),
                                           static_cast<unsigned>(columns), doubleIndent, length));
  if (!table) {
    ReportNoMemory();
    return;
  }
  if (autoIndent) {
    // IndentTemplate's result is owned here and freed with delete[] after the insert.
    std::unique_ptr<char[]> indented(main_->IndentTemplate(table.get()));
    main_->InsertTemplate(indented.get());
  } else {
    main_->InsertTemplate(table.get());
  }
  // Places the caret inside the first cell, counted from where the table began; the offset depends
  // on the line's indent, autoindent and the indent style.
  const int caret = start + table_text::FirstCellOffset(indentWidth, autoIndent, doubleIndent);
  editor->Select(caret, caret);
}

void TfrmTblDia::CopyTable(int rows, int columns) {
  const bool doubleIndent = !SingleIndentBox || !SingleIndentBox->Checked();
  size_t length = 0;
  std::unique_ptr<char[]> table(BuildTable(static_cast<unsigned>(rows),
                                           static_cast<unsigned>(columns), doubleIndent, length));
  if (!table) {
    ReportNoMemory();
    return;
  }
  // The block is filled before the clipboard is emptied, so that a failure leaves the clipboard
  // as it was.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, length + 1);
  if (!memory) {
    ReportNoMemory();
    return;
  }
  // Copies the terminator too, which CF_TEXT needs.
  std::memcpy(GlobalLock(memory), table.get(), length + 1);
  GlobalUnlock(memory);
  // If another window holds the clipboard, the copy is dropped silently and the block is freed.
  if (GetOpenClipboardWindow() || !OpenClipboard(ui::App().Handle())) {
    GlobalFree(memory);
    return;
  }
  EmptyClipboard();
  // On success the system owns the block; it is freed here only when SetClipboardData fails.
  if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  CloseClipboard();
}

// Paints the label with the cell's colour, with white or black text picked per cell by
// PaletteTextIsWhite. The caption is "#" plus the hex, for example "#FF0000", or the colour's name
// when the name box is ticked and a name exists. For rich text the font takes the cell's own
// colour and the grid's hint reads "RTF".
void TfrmTblDia::ShowCellColor(int col, int row) {
  const int32_t color = html_colors::PaletteColor(col, row);
  ui::Font font = l1->GetFont();
  font.Color = html_colors::PaletteTextIsWhite(col, row) ? 0xFFFFFF : 0x000000;
  std::string text = "#" + TForm1::ColorToHtmlHex(color);
  l1->SetBackColor(color);
  if (UseNameBox && UseNameBox->Checked()) HexToColorName(text);
  TmyR* editor = main_->ActiveEditor();
  if (editor && !editor->PlainText) {
    font.Color = color;
    dg1->Hint = "RTF";
  } else {
    dg1->Hint = text;
  }
  // The font is set only when it differs, so that moving the pointer does not reset an unchanged
  // font.
  if (!(font == l1->GetFont())) l1->SetFont(font);
  l1->SetCaption(text);
}

// Table mode keeps the grid's default drawing. In palette mode each cell is filled with its
// colour, and the focused cell gets a focus rectangle.
void TfrmTblDia::dg1DrawCell(Component*, int col, int row, const RECT& rect, unsigned state) {
  if (TableMode()) return;
  HDC dc = dg1->Canvas();
  ui::FillBackground(dc, rect, html_colors::PaletteColor(col, row));
  if (state & ui::gdFocused) DrawFocusRect(dc, &rect);
}

// A hex text with no known name is returned unchanged.
std::string& TfrmTblDia::HexToColorName(std::string& text) {
  if (const char* name = html_colors::ColorNameOf(text)) text = name;
  return text;
}

// Focus goes back to the grid so that Enter and Escape keep working after the box is clicked.
void TfrmTblDia::UseNameBoxClick(Component*) { dg1->SetFocus(); }

// --- the main window's side ---

std::string TForm1::ColorToHtmlHex(int32_t color) { return html_colors::ColorToHtmlHex(color); }

std::optional<int32_t> TForm1::HtmlHexToColor(const std::string& text) {
  return html_colors::HtmlHexToColor(text);
}

// Returns null when the length cannot fit a size_t with its terminator, or when allocation fails.
// Otherwise the caller owns the new[] buffer.
char* TForm1::BuildTableRows(unsigned rows, unsigned columns, bool doubleIndent) {
  const uint64_t length = table_text::TableRowsLength(rows, columns, doubleIndent);
  if (length >= SIZE_MAX) return nullptr;
  char* text = new (std::nothrow) char[static_cast<size_t>(length) + 1];
  if (!text) return nullptr;
  table_text::WriteTableRows(text, rows, columns, doubleIndent);
  return text;
}

// Returns false when the bar is hidden, the button is missing or TB_GETRECT fails. Otherwise
// `anchor` is the screen point one pixel right of and below the button's bottom-left corner.
bool TForm1::HtmlBarAnchor(const char* buttonName, POINT& anchor) const {
  if (!HtmlBar->Visible()) return false;
  const ui::ToolButton* button = HtmlBar->FindButton(buttonName);
  if (!button) return false;
  RECT r{};
  if (!SendMessageA(HtmlBar->Handle(), TB_GETRECT, static_cast<WPARAM>(button->Id()),
                    reinterpret_cast<LPARAM>(&r)))
    return false;
  anchor = {r.left + 1, r.bottom + 1};
  ClientToScreen(HtmlBar->Handle(), &anchor);
  return true;
}

// With no anchor from the bar, the popup is placed from the document area's top-left corner.
void TForm1::btnTableClick(Component*) {
  if (!ActiveEditor()) return;
  POINT anchor{};
  if (!HtmlBarAnchor("btnTable", anchor)) {
    // The document area's corner, from the window's client area to the screen.
    anchor = {pc1->Left(), pc1->Top()};
    ClientToScreen(Handle(), &anchor);
  }
  ShowTablePopup(anchor, HtmlBar->ButtonHeight());
}

// The button is pressed before the popup exists, and objects are destroyed in reverse order. So
// the popup is deleted and frmTblDia cleared before the button is released.
void TForm1::ShowTablePopup(POINT anchor, int buttonHeight) {
  PressedBarButton pressed(HtmlBar, "btnTable");
  PopupHolder popup(new TfrmTblDia(this));
  popup->btnCancel->Hint = "Cancel table creation and colse the wizard|";
  popup->btnCancel->SetShowHint(true);
  ui::DrawGrid* grid = popup->dg1;
  grid->Options = ui::goVertLine | ui::goHorzLine | ui::goRangeSelect;
  grid->SetBorderSingle(true);
  grid->SetBounds(grid->Left(), grid->Top(), 134, 134);
  grid->SetTabStop(false);
  grid->BackColor = 0xFFFFFF;
  grid->SetColCount(10);
  grid->SetRowCount(10);
  grid->SetDefaultColWidth(12);
  grid->SetDefaultRowHeight(12);
  ui::Label* l1 = popup->l1;
  ui::Font font = l1->GetFont();
  font.Bold = false;
  font.Color = ui::clWindowText;
  l1->SetFont(font);
  l1->AutoSize = true;
  l1->SetBounds(l1->Left(), 157, l1->Width(), 14);
  l1->SetCaption(l1->Caption());
  // Outer size for the 10 by 10 grid; the label is then centred in the resulting client width.
  popup->SetBounds(popup->Left(), popup->Top(), 144, 186);
  const RECT client = popup->ClientRect();
  l1->SetBounds((client.right - l1->Width()) / 2, 157, l1->Width(), l1->Height());

  const RECT work = ReadWorkArea();
  // The place is worked out from the screen width and the work area's bottom, so that the popup
  // stays on the screen below the anchor.
  const table_text::Point place =
      table_text::TablePopupPlace({anchor.x, anchor.y}, popup->Width(), popup->Height(),
                                  TheScreen().Width(), work.bottom, buttonHeight);
  MoveTo(popup.get(), place.x, place.y);
  ShowPopup(popup.get());
}

void TForm1::mnuColorClick(Component*) {
  if (!ActiveEditor()) return;
  POINT anchor{};
  const bool anchored = HtmlBarAnchor("btnHclr", anchor);
  ShowColorPalette(anchored ? &anchor : nullptr, HtmlBar->ButtonHeight());
}

// If the popup cannot be built, the command returns without a message; the pressed button is still
// released. It moves into PopupHolder only after construction succeeds, so frmTblDia never points
// at a half-built popup.
void TForm1::ShowColorPalette(const POINT* anchor, int buttonHeight) {
  OptionFlags.ColorPopupForBackground = 0;
  PressedBarButton pressed(HtmlBar, "btnHclr");
  std::unique_ptr<TfrmTblDia> made;
  try {
    made.reset(new TfrmTblDia(this));
  } catch (const ui::Error&) {
    return;
  }
  PopupHolder popup(made.release());
  TmyR* editor = ActiveEditor();
  const bool plain = !editor || editor->PlainText;
  popup->SetBounds(popup->Left(), popup->Top(), 278, 230);
  popup->btnCancel->Hint = plain ? "Just colse the palette|" : "Close the color palette.";
  popup->btnCancel->SetShowHint(true);
  ui::DrawGrid* grid = popup->dg1;
  grid->Options = ui::goVertLine | ui::goHorzLine;
  grid->SetBorderSingle(false);
  grid->SetBounds(grid->Left(), grid->Top(), 270, 180);
  grid->SetTabStop(false);
  grid->DefaultDrawing = false;
  grid->SetColCount(html_colors::kPaletteColumns);
  grid->SetRowCount(html_colors::kPaletteRows);
  grid->SetDefaultColWidth(14);
  grid->SetDefaultRowHeight(14);
  ui::Label* l1 = popup->l1;
  l1->AutoSize = false;
  ui::Font font = l1->GetFont();
  font.Bold = true;
  l1->SetFont(font);
  const RECT client = popup->ClientRect();
  l1->SetBounds((client.right - l1->Width()) / 2, 200, l1->Width(), 20);

  const RECT work = ReadWorkArea();
  table_text::Point place{};
  // With no anchor, or when PalettePlace finds no place, the palette is centred on the screen.
  if (anchor &&
      table_text::PalettePlace({anchor->x, anchor->y}, popup->Width(), popup->Height(),
                               TheScreen().Width(), work.right, work.bottom, buttonHeight, place)) {
    MoveTo(popup.get(), place.x, place.y);
  } else {
    MoveTo(popup.get(), (TheScreen().Width() - popup->Width()) / 2,
           (TheScreen().Height() - popup->Height()) / 2);
  }
  ShowPopup(popup.get());
}

void TForm1::btnHclrMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned) {
  OptionFlags.ColorPopupForBackground = 0;
  // A right click on the colour button opens the palette through the menu command.
  if (button == ui::MouseButton::Right) mnuColorClick(sender);
}
