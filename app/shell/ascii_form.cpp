/*
 * Builds the ASCII table dialog in code, fills its grid with ascii_table's texts each time it is
 * shown, and lets the user change the grid's font face and size. The chosen cell's text goes into
 * the main window's active editor. The font list comes from ScreenFonts, which by default
 * enumerates the screen's fonts. previous_font_ holds the last font entry that was accepted, so a
 * failed choice is undone. TForm1::ASCIITable1Click opens the dialog modally and carries the
 * grid's font name and size across openings in AsciiFontName and AsciiFontSize.
 */
#include "app/shell/ascii_form.h"

#include <algorithm>
#include <set>

#include "app/documents/myr.h"
#include "app/shell/ascii_table.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

std::string AsciiFontName;
// This is the size the grid gets on first opening, before any dialog has closed and stored the
// user's choice.
int AsciiFontSize = 8;

namespace {
int CALLBACK AddFontName(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM names) {
  reinterpret_cast<std::vector<std::string>*>(names)->push_back(font->lfFaceName);
  // Returning nonzero lets the enumeration go on to the next font.
  return 1;
}

std::vector<std::string> EnumerateScreenFonts() {
  std::vector<std::string> names;
  HDC screen = GetDC(nullptr);
  LOGFONTA all{};
  // DEFAULT_CHARSET with an empty face name lists every face for each of its character sets, so a
  // name can come back several times; FormShow's set keeps one copy.
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(screen, &all, AddFontName, reinterpret_cast<LPARAM>(&names), 0);
  ReleaseDC(nullptr, screen);
  return names;
}

// Case-blind order, as the font list sorts and looks names up.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    // Names that differ only in letter case count as one entry in the set.
    return lstrcmpiA(a.c_str(), b.c_str()) < 0;
  }
};

ui::Font DialogFont(int size) {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = size;
  return font;
}
}  // namespace

std::function<std::vector<std::string>()> TfrmAscii::ScreenFonts = EnumerateScreenFonts;

TfrmAscii::TfrmAscii() {
  Name = "frmAscii";
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  // SWP_FRAMECHANGED makes the styles set just above take effect on the frame.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetCaption("ASCII Table - Quillory");
  SetFont(DialogFont(8));
  SetClientSize(439, 244);
  const RECT r = BoundsRect();
  // Centres using the outer bounds after the client size is set; for example, a 1024-pixel-wide
  // screen and a 450-pixel-wide window give a left edge of 287.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
            r.bottom - r.top);

  cbFonts = Add<ui::ComboBox>(false, true);
  cbFonts->Name = "cbFonts";
  cbFonts->SetFont(DialogFont(10));
  cbFonts->SetBounds(16, 17, 257, 300);
  cbFonts->Hint = "Font|";

  cbFSize = Add<ui::ComboBox>(true, false);
  cbFSize->Name = "cbFSize";
  cbFSize->SetFont(DialogFont(10));
  cbFSize->SetBounds(278, 17, 59, 300);
  cbFSize->Hint = "Font Size|";
  // Adds 17 entries, "8" through "24"; entry 0 is "8".
  for (int size = 8; size <= 24; ++size) cbFSize->AddItem(std::to_string(size));

  sg1 = Add<ui::StringGrid>();
  sg1->Name = "sg1";
  sg1->SetBounds(16, 48, 321, 177);
  sg1->SetColCount(ascii_table::kColumns);
  // The extra row holds the headers, so codes 0 to 255 go in rows 1 to 256.
  sg1->SetRowCount(ascii_table::kCodes + 1);
  sg1->SetFixedRows(1);
  sg1->SetDefaultColWidth(60);
  sg1->SetDefaultRowHeight(16);
  sg1->DataLines = false;
  sg1->RangeSelect = true;

  btnInsert = Add<ui::Button>();
  btnInsert->Name = "btnInsert";
  btnInsert->SetCaption("&Insert");
  btnInsert->SetBounds(348, 17, 75, 25);

  btnClose = Add<ui::Button>();
  btnClose->Name = "btnClose";
  btnClose->SetCaption("&Close");
  btnClose->SetBounds(348, 48, 75, 25);
  btnClose->SetModalResult(ui::mrOk);
  // Escape presses the button that the dialog manager finds by the cancel id.
  SetWindowLongPtrA(btnClose->Handle(), GWLP_ID, IDCANCEL);

  OnShow = [this](Component* s) { FormShow(s); };
  cbFonts->OnClick = [this](Component* s) { cbFontsClick(s); };
  cbFSize->OnChange = [this](Component* s) { cbFSizeChange(s); };
  btnInsert->OnClick = [this](Component* s) { btnInsertClick(s); };
  sg1->OnDblClick = [this](Component* s) { sg1DblClick(s); };
  sg1->OnKeyDown = [this](Component* s, WORD& key, unsigned shift) { sg1KeyDown(s, key, shift); };
}

void TfrmAscii::FormShow(Component*) {
  for (int column = 0; column < ascii_table::kColumns; ++column) {
    sg1->SetCells(column, 0, ascii_table::Header(column));
    for (int code = 0; code < ascii_table::kCodes; ++code)
      sg1->SetCells(column, code + 1, ascii_table::Cell(column, code));
  }
  std::set<std::string, NoCase> fonts;
  bool listed = false;
  try {
    for (const std::string& name : ScreenFonts())
      if (!name.empty() && name[0] != '@') fonts.insert(name);
    listed = !fonts.empty();
  } catch (const std::exception&) {
    listed = false;
  }
  if (listed) {
    fonts.erase("Default");
    cbFonts->Clear();
    for (const std::string& name : fonts) cbFonts->AddItem(name);
    int chosen = -1;
    // The last case-blind match wins; when the grid's face is not listed, chosen stays -1 and no
    // entry is selected.
    for (int i = 0; i < cbFonts->Count(); ++i)
      if (lstrcmpiA(cbFonts->Items(i).c_str(), sg1->GetFont().Name.c_str()) == 0) chosen = i;
    cbFonts->SetItemIndex(chosen);
    previous_font_ = chosen;
    cbFSize->SetItemIndex(0);
  } else {
    for (ui::ComboBox* box : {cbFonts, cbFSize}) {
      box->SetEnabled(false);
      box->SetBackColor(ui::clBtnFace);
    }
  }
  sg1->SetFocus();
}

void TfrmAscii::cbFontsClick(Component*) {
  const int index = cbFonts->ItemIndex();
  try {
    // Every failure throws into the catch, which puts the box back on the previous accepted entry.
    if (index < 0) throw ui::Error("No font chosen");
    ui::Font font = sg1->GetFont();
    font.Name = cbFonts->Items(index);
    // The font is made and deleted only to check that the face can be made before the grid takes
    // it.
    HFONT probe = font.Create();
    if (!probe) throw ui::Error("The font cannot be made");
    DeleteObject(probe);
    sg1->SetFont(font);
    previous_font_ = index;
  } catch (const std::exception&) {
    cbFonts->SetItemIndex(previous_font_);
  }
}

void TfrmAscii::cbFSizeChange(Component*) {
  const std::string text = cbFSize->Text();
  int size = 0;
  // Text that does not parse throws out of the handler and leaves the grid as it was.
  if (!ascii_table::ParseFontSize(text, size))
    throw ui::Error("'" + text + "' is not a valid integer value");
  ui::Font font = sg1->GetFont();
  font.Size = size;
  sg1->SetFont(font);
  // Each row is 8 pixels taller than the size, so size 12 gives rows of 20.
  sg1->SetDefaultRowHeight(size + 8);
}

void TfrmAscii::btnInsertClick(Component*) {
  const std::string& text = sg1->Cells(sg1->Col(), sg1->Row());
  // The current cell's text is inserted whatever its column: on the DEC column of code 65 this is
  // "65".
  if (text.empty() || Form1->pc1->PageCount() == 0) return;
  TmyR* editor = Form1->ActiveEditor();
  if (!editor) return;
  // The cell of code 0 holds a NUL, which ends the text: the selection goes, nothing comes.
  editor->SetSelText(text.c_str());
}

void TfrmAscii::sg1DblClick(Component* sender) { btnInsertClick(sender); }

void TfrmAscii::sg1KeyDown(Component* sender, WORD& key, unsigned) {
  if (key == VK_RETURN) btnInsertClick(sender);
}

void TForm1::ASCIITable1Click(Component*) {
  // An empty name, as on the first opening, is replaced by a default face.
  if (AsciiFontName.empty()) AsciiFontName = "Ms Sans Serif";
  auto dialog = std::make_unique<TfrmAscii>();
  ui::CenterMousePointer();
  ui::Font font = dialog->sg1->GetFont();
  font.Name = AsciiFontName;
  font.Size = AsciiFontSize;
  dialog->sg1->SetFont(font);
  dialog->sg1->SetDefaultRowHeight(AsciiFontSize + 8);
  dialog->ShowModal();
  // Both values are read back after the modal dialog closes, so the next opening starts from the
  // user's last choice.
  AsciiFontName = dialog->sg1->GetFont().Name;
  AsciiFontSize = dialog->sg1->GetFont().Size;
}
