/*
 * Builds an HTML page outline from a title, META entries, a background image and five page
 * colours, then puts it into the active document. The constructor lays out every control in fixed
 * pixel places and wires all events. FormShow centres the dialog, checks for the web control,
 * fills the lists, resets and previews. Preview writes the outline around a sample table to a
 * temporary page and shows it in the browser control. Create writes the outline into a plain-text
 * editor over the same area, and OK splits that text at the caret and inserts the two halves as a
 * tag pair. OutlineEditor, PreviewFile, DocumentEditor and HexKeyPressed are shared between these
 * steps, and closing or destroying the dialog removes the editor and the page.
 */
#include "html/customize.h"

#include <cstdio>
#include <cstring>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/window/main_window.h"
#include "html/html_text.h"
#include "html/outline_text.h"
#include "ui/file_io.h"
#include "ui/prompts.h"

// Set only while mnuCustomizedClick runs the dialog; the holder there clears it again.
TfrmCustomize* frmCustomize = nullptr;

namespace {

// Six hex digits, RRGGBB; this is the colour boxes' maximum length and the caret limit in
// edtTextKeyPress.
constexpr int kColorLength = 6;
// The id that DM_GETDEFID names, so that Enter presses Create.
constexpr int kBuildButtonId = 100;
// The main image list's picture of Help > Topics, which the Help button shows too.
constexpr int kHelpImage = 30;

// Item 0 is the one selected at show and on reset.
const char* const kContentTypes[] = {
    "text/html; charset=ISO-8859-1",   "text/html; charset=ISO-8859-2",
    "text/html; charset=ISO-8859-3",   "text/html; charset=ISO-8859-4",
    "text/html; charset=ISO-8859-5",   "text/html; charset=ISO-8859-6",
    "text/html; charset=ISO-8859-7",   "text/html; charset=ISO-8859-8",
    "text/html; charset=ISO-8859-9",   "text/html; charset=ISO-8859-10",
    "text/html; charset=ISO-8859-11",  "text/html; charset=ISO-8859-15",
    "text/html; charset=ISO-2022-KR",  "text/html; charset=ISO-2022-JP",
    "text/html; charset=ISO-2022-JP-2", "text/html; charset=KS_C_5601-1987",
    "text/html; charset=EUC-KR",       "text/html; charset=EUC-JP",
    "text/html; charset=EUC-TW",       "text/html; charset=UTF-7",
    "text/html; charset=UTF-8",        "text/html; charset=KOI8-R",
    "text/html; charset=Shift_JIS",    "text/html; charset=GB2312",
    "text/html; charset=Big5",         "text/html; charset=US-ASCII",
    "text/html; charset=windows-1250", "text/html; charset=windows-1251",
    "text/html; charset=windows-1253",
};

// Description and pattern alternate, split by "|"; the first pair is the filter shown first.
constexpr char kImageFilter[] =
    "Images ( *.gif,*.jpg,*.jpeg,*.png,*.bmp )|*.gif; *.jpg; *.jpeg; *.png; *.bmp|BMP Only ( "
    "*.bmp )|*.bmp|JPEG Only ( *.jpg; *.jpeg )|*.jpg;*.jpeg|GIF Only ( *.gif )|*.gif|PNG Only ( "
    "*.png )|*.png|All Files (*.*)|*.*";

// Only bold and underline are set, so everything else is the font's default; underline marks the
// link colour labels.
ui::Font DialogFont(bool bold = false, bool underline = false) {
  ui::Font font;
  font.Bold = bold;
  font.Underline = underline;
  return font;
}

// GetSystemDirectoryA returns 0 on failure and the needed size when the buffer is too small; both
// cases give an empty string.
std::string DefaultSystemFolder() {
  char folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

// The pointer is centred before the box opens so that it sits over the message.
void ShowStop(const std::string& text) {
  ui::CenterMousePointer();
  ui::ShowMessageBox(text, "Quillory", MB_OK | MB_ICONSTOP);
}

// The full path that GetFullPathNameA makes of a path; the path itself when it cannot.
std::string FullPath(const std::string& path) {
  // As with the system folder, a length of MAX_PATH or more means the buffer was too small, and
  // the path is then kept as given.
  char full[MAX_PATH] = {};
  const DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
  return length > 0 && length < MAX_PATH ? std::string(full, length) : path;
}

}  // namespace

TfrmCustomize::TfrmCustomize(TForm1* main) : main_(main) {
  Name = "frmCustomize";
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  // SetWindowLong alone does not redraw the frame; SWP_FRAMECHANGED with no move or size applies
  // the new styles.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetFont(DialogFont());
  SetClientSize(523, 418);
  // SystemFolder holds a function that FormShow calls to find Shdocvw.dll, so it must be set
  // before the dialog shows.
  SystemFolder = DefaultSystemFolder;

  const auto place = [](ui::Control* control, int left, int top, int width, int height) {
    control->SetFont(DialogFont());
    control->SetBounds(left, top, width, height);
  };
  // The label's bounds use its own width and height, which are only right after the font and
  // caption are set.
  const auto label = [&](const std::string& caption, int left, int top, ui::Font font) {
    ui::Label* made = Add<ui::Label>();
    made->SetFont(font);
    made->SetCaption(caption);
    made->SetBounds(left, top, made->Width(), made->Height());
    return made;
  };
  const auto check = [&](const std::string& caption, int left, int top) {
    ui::CheckBox* made = Add<ui::CheckBox>();
    made->SetText(caption);
    place(made, left, top, 100, 17);
    return made;
  };
  const auto edit = [&](int left, int top, int width, DWORD style = 0) {
    ui::Edit* made = Add<ui::Edit>(style);
    place(made, left, top, width, 21);
    return made;
  };

  lblTitle = label("Web Page Title      :", 8, 12, DialogFont(true));
  edtTitle = edit(130, 8, 384);
  chkBkimg = check("Back Image", 8, 38);
  edtImg = edit(130, 36, 344);
  Button1 = Add<ui::Button>();
  Button1->SetCaption("...");
  place(Button1, 482, 36, 32, 21);

  Bevel2 = Add<ui::Bevel>();
  Bevel2->SetBounds(8, 72, 507, 108);
  Label2 = label("META Tags", 16, 64, DialogFont(true));
  chkCtype = check("Content Type", 16, 84);
  cbCtype = Add<ui::ComboBox>(true);
  place(cbCtype, 130, 82, 376, 200);
  chkAuthor = check("Author", 16, 108);
  edtAuthor = edit(130, 106, 376);
  chkKey = check("Keywords", 16, 132);
  edtKey = edit(130, 130, 376);
  chkDesc = check("Description", 16, 156);
  edtDesc = edit(130, 154, 376);

  Bevel1 = Add<ui::Bevel>();
  Bevel1->SetBounds(8, 192, 507, 86);
  Label1 = label("Web Page Colors", 16, 184, DialogFont(true));
  // Each row is a label 4 px lower than the box, a 65 px square at left+82, and a 69 px edit after
  // a 12 px gap. At left 16 the square spans 98 to 163 and the edit starts at 175; FormShow puts a
  // "#" at 166, inside that gap.
  const auto colorRow = [&](const std::string& caption, bool underline, int left, int top,
                            ui::Label*& name, ui::Shape*& square, ui::Edit*& box) {
    name = label(caption, left, top + 4, DialogFont(false, underline));
    square = Add<ui::Shape>();
    square->SetBounds(left + 82, top, 65, 22);
    box = edit(left + 82 + 65 + 12, top, 69, ES_UPPERCASE);
    ui::Font lime = DialogFont();
    lime.Color = 0x00FF00;
    box->SetFont(lime);
    box->SetBackColor(0x000000);
  };
  colorRow("Background", false, 16, 202, lblBclr, spBclr, edtBclr);
  colorRow("Text Color", false, 264, 202, lblText, spText, edtText);
  // The three link rows have underlined labels.
  colorRow("Link Color", true, 16, 226, lblLink, spLink, edtLink);
  colorRow("Visited Link :", true, 264, 226, lblVisited, spVisited, edtVisited);
  colorRow("Active Link :", true, 16, 250, lblActive, spActive, edtActive);
  btnDefault = Add<ui::Button>();
  btnDefault->SetCaption("&Default Colors");
  place(btnDefault, 264, 250, 120, 24);

  SpeedButton1 = Add<ui::SpeedButton>();
  SpeedButton1->SetCaption("&Help");
  SpeedButton1->SetGlyph(main_->imlMain.get(), kHelpImage);
  place(SpeedButton1, 8, 386, 60, 25);
  const auto button = [&](const std::string& caption, int left) {
    ui::Button* made = Add<ui::Button>();
    made->SetCaption(caption);
    place(made, left, 386, 70, 25);
    return made;
  };
  btnCopy2 = button("Cop&y", 76);
  btnCopy2->SetEnabled(false);
  btnPreview = button("&Preview", 150);
  btnReset = button("&Reset", 224);
  btnBuild = button("&Create", 298);
  btnBuild->SetFont(DialogFont(true));
  // This gives the button the id that DM_GETDEFID reports, so Enter is sent as a click of Create.
  SetWindowLongPtrA(btnBuild->Handle(), GWLP_ID, kBuildButtonId);
  btnBuild->SetDefault(true);
  btnOK = button("&OK", 372);
  btnOK->SetModalResult(ui::mrOk);
  btnCancel = button("C&ancel", 446);
  btnCancel->SetModalResult(ui::mrCancel);

  // These match the check boxes' first states: content type and author on, back image, keywords
  // and description off.
  edtImg->SetEnabled(false);
  Button1->SetEnabled(false);
  chkCtype->SetChecked(true);
  chkAuthor->SetChecked(true);
  edtKey->SetEnabled(false);
  edtDesc->SetEnabled(false);

  OnShow = [this](ui::Component* s) { FormShow(s); };
  OnClose = [this](ui::Component* s, ui::CloseAction& a) { FormClose(s, a); };
  btnReset->OnClick = [this](ui::Component* s) { btnResetClick(s); };
  btnBuild->OnClick = [this](ui::Component* s) { btnBuildClick(s); };
  btnPreview->OnClick = [this](ui::Component* s) { btnPreviewClick(s); };
  btnCopy2->OnClick = [this](ui::Component* s) { btnCopy2Click(s); };
  btnOK->OnClick = [this](ui::Component* s) { btnOKClick(s); };
  btnDefault->OnClick = [this](ui::Component* s) { btnDefaultClick(s); };
  Button1->OnClick = [this](ui::Component* s) { Button1Click(s); };
  SpeedButton1->OnClick = [this](ui::Component* s) { SpeedButton1Click(s); };
  // The five boxes share one handler, which picks the control to switch from the sender.
  for (ui::CheckBox* box : {chkBkimg, chkCtype, chkAuthor, chkKey, chkDesc})
    box->OnClick = [this](ui::Component* s) { chkbksClick(s); };
  for (ui::Shape* square : {spBclr, spText, spLink, spVisited, spActive})
    square->OnMouseDown = [this](ui::Control* s, ui::MouseButton b, unsigned sh, int x, int y) {
      spsMouseDown(s, b, sh, x, y);
    };
  // HexKeyPressed is set by OnKeyDown and read by OnKeyPress for the same keystroke, so both
  // handlers must stay on each colour box.
  for (ui::Edit* box : {edtBclr, edtText, edtLink, edtVisited, edtActive}) {
    box->OnKeyDown = [this](ui::Component* s, WORD& k, unsigned sh) { edtTextKeyDown(s, k, sh); };
    box->OnKeyPress = [this](ui::Component* s, char& k) { edtTextKeyPress(s, k); };
    box->OnChange = [this](ui::Component* s) { edtTextChange(s); };
  }
}

// DestroyOutlineEditor returns on null and DeletePreviewFile checks that the file exists, so
// running them again after OnClose does nothing more.
TfrmCustomize::~TfrmCustomize() {
  // However the dialog ends, the outline editor and the preview page go with it.
  ui::CloseAction action = ui::CloseAction::Free;
  FormClose(this, action);
}

// GetWindowRect gives screen coordinates, which SetCursorPos takes, so the pointer lands on the
// control's centre.
void TfrmCustomize::PointAt(ui::Control* control) {
  RECT r{};
  GetWindowRect(control->Handle(), &r);
  SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The background has no entry, so its label is never recoloured; null for any other control.
ui::Label* TfrmCustomize::LabelOf(ui::Control* c) const {
  if (c == spText || c == edtText) return lblText;
  if (c == spLink || c == edtLink) return lblLink;
  if (c == spVisited || c == edtVisited) return lblVisited;
  if (c == spActive || c == edtActive) return lblActive;
  return nullptr;
}

// The five colour edits map one to one to the five squares; null for any other control.
ui::Shape* TfrmCustomize::ShapeOf(ui::Control* box) const {
  if (box == edtBclr) return spBclr;
  if (box == edtText) return spText;
  if (box == edtLink) return spLink;
  if (box == edtVisited) return spVisited;
  if (box == edtActive) return spActive;
  return nullptr;
}

// The inverse of ShapeOf, again null for any other control.
ui::Edit* TfrmCustomize::EditOf(ui::Control* square) const {
  if (square == spBclr) return edtBclr;
  if (square == spText) return edtText;
  if (square == spLink) return edtLink;
  if (square == spVisited) return edtVisited;
  if (square == spActive) return edtActive;
  return nullptr;
}

// The first query only gets the size and type. The buffer is one byte longer, so even a value
// stored without a terminator ends in a zero. When the key or value is missing, the author box
// keeps its text.
void TfrmCustomize::ReadAuthor() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", 0,
                    KEY_READ, &key) != ERROR_SUCCESS)
    return;
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(key, "RegisteredOwner", nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string owner(size + 1, '\0');
    DWORD got = size;
    if (RegQueryValueExA(key, "RegisteredOwner", nullptr, &type,
                         reinterpret_cast<BYTE*>(owner.data()), &got) == ERROR_SUCCESS) {
      // strnlen cuts at the first zero within the bytes read, dropping the stored terminator.
      owner.resize(strnlen(owner.c_str(), got));
      edtAuthor->SetText(owner);
    }
  }
  RegCloseKey(key);
}

void TfrmCustomize::FormShow(ui::Component*) {
  // Defaults to the whole screen in case SPI_GETWORKAREA fails. On a 1280×1024 work area the
  // 523×418 client gives left 378 and top 303.
  RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  const RECT client = ClientRect();
  SetWindowPos(Handle(), nullptr, (work.right - (client.right - client.left)) / 2,
               (work.bottom - (client.bottom - client.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  // The editor of the document in front when the dialog opens; it is null when there is none, and
  // every later use checks it.
  OutlineEditor = nullptr;
  DocumentEditor = main_->ActiveEditor();

  // A "#" label is placed 3 px right of each square, in the gap before its edit box.
  for (ui::Shape* square : {spBclr, spText, spLink, spVisited, spActive}) {
    ui::Label* hash = Add<ui::Label>();
    hash->SetFont(DialogFont());
    hash->SetCaption("#");
    const RECT r = square->BoundsRect();
    hash->SetBounds(r.right + 3, r.top + 3, hash->Width(), hash->Height());
  }
  // The section titles overlap the bevels' top edges (Label2 at 64, Bevel2 at 72), so the bevels
  // go behind them.
  Bevel1->SendToBack();
  Bevel2->SendToBack();

  const std::string library = SystemFolder() + "\\Shdocvw.dll";
  // Without the library the dialog gets the cancel result right away, so the wizard ends with only
  // the message shown.
  HasWebControl = FileExists(library);
  if (!HasWebControl) {
    ShowStop("Cannot find \"" + FullPath(library) + "\"\nThe wizard quits.");
    ModalResult = ui::mrCancel;
  } else {
    // If the browser control cannot be made, wb1 stays null. Every later use checks it, so Preview
    // still writes the page but shows nothing.
    try {
      wb1 = Add<ui::WebBrowser>();
      wb1->Name = "wb1";
      wb1->SetBounds(kViewArea.left, kViewArea.top, kViewArea.right - kViewArea.left,
                     kViewArea.bottom - kViewArea.top);
    } catch (const ui::Error&) {
      wb1 = nullptr;
    }
  }

  // Cleared first, so showing again does not add the types twice.
  cbCtype->Clear();
  for (const char* type : kContentTypes) cbCtype->AddItem(type);
  cbCtype->SetItemIndex(0);
  ReadAuthor();
  for (ui::Edit* box : {edtBclr, edtText, edtLink, edtVisited, edtActive})
    box->SetMaxLength(kColorLength);

  spBclr->Hint = "Background Color|Choose background color for the page";
  spText->Hint = "Text Color|Choose text color for the page";
  spLink->Hint = "Link Color|Choose link color for the page";
  spVisited->Hint = "Visited Link Color|Choose link color for the page";
  spActive->Hint = "Active Link Color|Choose active link color on the page";
  chkBkimg->Hint = "Background Image|Choose a background image for the page";
  btnDefault->Hint = "Set the color values to those default|";
  btnReset->Hint = "Initialize all the page settings|";
  btnPreview->Hint = "Get a simulated view as in the browser|";
  btnBuild->Hint = "Create the web page outline|";
  btnCopy2->Hint = "Copy the created outline to the clipboard|";
  btnOK->Hint = "Close the generator and apply the generated outline|";
  btnCancel->Hint = "Cancel the outline creation and close the generator|";
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           spBclr, spText, spLink, spVisited, spActive, chkBkimg, btnDefault, btnReset, btnPreview,
           btnBuild, btnCopy2, btnOK, btnCancel})
    control->SetShowHint(true);

  // Reset fills every field, including the author and the default colours, which the first preview
  // needs.
  btnResetClick(btnReset);
  btnPreviewClick(btnPreview);
}

void TfrmCustomize::FormClose(ui::Component*, ui::CloseAction&) {
  DestroyOutlineEditor();
  DeletePreviewFile();
}

void TfrmCustomize::DestroyOutlineEditor() {
  if (!OutlineEditor) return;
  // The member is cleared before Remove, so it never names a removed control.
  ui::RichEdit* editor = OutlineEditor;
  OutlineEditor = nullptr;
  Remove(editor);
}

void TfrmCustomize::DeletePreviewFile() {
  // PreviewFile stays empty until the first preview; a failed delete is ignored.
  if (!PreviewFile.empty() && FileExists(PreviewFile)) DeleteFileA(PreviewFile.c_str());
}

void TfrmCustomize::FormMouseMove(ui::Component*) {
  // A drag anywhere on the dialog's face moves it as a drag of its caption would.
  ReleaseCapture();
  // The capture is released first, so the window that holds the mouse does not keep the button
  // messages; then Windows runs its own move loop as for a caption press.
  SendMessageA(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

LRESULT TfrmCustomize::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case DM_GETDEFID:
      // The dialog manager then takes Enter as a click of control 100, which the constructor gave
      // to btnBuild.
      return MAKELRESULT(kBuildButtonId, DC_HASDEFID);
    case WM_MOUSEMOVE:
      // The section titles are static text, which passes the mouse on to the dialog.
      if (wparam & MK_LBUTTON) {
        FormMouseMove(this);
        return 0;
      }
      break;
  }
  return ui::Form::WndProc(message, wparam, lparam);
}

void TfrmCustomize::SetDefaultColors() {
  edtBclr->SetText("FFFFFF");
  edtText->SetText("000000");
  edtLink->SetText("0000FF");
  edtActive->SetText("FF0000");
  edtVisited->SetText("800080");
}

// The check states are set first, and chkbksClick then applies each box's enabled state and
// colour. Each box that is on takes focus in turn, and the focus ends on the title.
void TfrmCustomize::btnResetClick(ui::Component*) {
  chkCtype->SetChecked(true);
  chkAuthor->SetChecked(true);
  chkBkimg->SetChecked(false);
  chkKey->SetChecked(false);
  chkDesc->SetChecked(false);
  for (ui::CheckBox* box : {chkCtype, chkAuthor, chkBkimg, chkKey, chkDesc}) chkbksClick(box);
  // OK and Copy stay off until Create has built an outline.
  btnOK->SetEnabled(false);
  btnCopy2->SetEnabled(false);
  ReadAuthor();
  edtImg->SetText("");
  edtKey->SetText("");
  edtDesc->SetText("");
  SetDefaultColors();
  edtTitle->SetText("Untitled");
  cbCtype->SetEnabled(true);
  cbCtype->SetItemIndex(0);
  // Reset clears the editor, and the preview that follows removes it.
  if (OutlineEditor) OutlineEditor->Clear();
  btnPreviewClick(btnPreview);
  edtTitle->SetFocus();
}

void TfrmCustomize::btnDefaultClick(ui::Component*) {
  SetDefaultColors();
  btnPreviewClick(btnPreview);
  edtBclr->SetFocus();
}

void TfrmCustomize::chkbksClick(ui::Component* sender) {
  ui::Control* box = nullptr;
  if (sender == chkAuthor) box = edtAuthor;
  else if (sender == chkBkimg) box = edtImg;
  else if (sender == chkDesc) box = edtDesc;
  else if (sender == chkKey) box = edtKey;
  else if (sender == chkCtype) box = cbCtype;
  if (!box) return;
  // The sender is always one of the five check boxes here, as the mapping above shows.
  const bool on = static_cast<ui::CheckBox*>(sender)->Checked();
  box->SetEnabled(on);
  // The window colour marks a usable box, and the button face colour marks one that is switched
  // off.
  const ui::Color color = on ? ui::clWindow : ui::clBtnFace;
  if (box == cbCtype)
    cbCtype->SetBackColor(color);
  else
    static_cast<ui::Edit*>(box)->SetBackColor(color);
  if (sender == chkBkimg) {
    Button1->SetEnabled(on);
    // Moves the pointer onto "..." so that the next click opens the image dialog.
    if (on) PointAt(Button1);
  }
  if (on) box->SetFocus();
}

void TfrmCustomize::Button1Click(ui::Component*) {
  // Made for each use and reset at the end, so the member holds a dialog only while it is open.
  BackImageDialog = std::make_unique<ui::OpenDialog>();
  BackImageDialog->Filter = kImageFilter;
  // The background takes one image, which must exist.
  BackImageDialog->Options = ui::ofHideReadOnly | ui::ofFileMustExist | ui::ofEnableSizing;
  // Without a document editor the path is empty, and so is the starting folder.
  const std::string document = DocumentEditor ? DocumentEditor->FileName : std::string();
  BackImageDialog->InitialDir = ExtractFilePath(document);
  if (BackImageDialog->Execute()) {
    // Whatever RelativePath gives, each "\" becomes "/" as HTML paths use, so img\bg.gif becomes
    // img/bg.gif.
    std::string path = html_text::RelativePath(document, BackImageDialog->FileName);
    for (char& c : path)
      if (c == '\\') c = '/';
    edtImg->SetText(path);
    btnPreviewClick(btnPreview);
  }
  BackImageDialog.reset();
}

void TfrmCustomize::spsMouseDown(ui::Control* sender, ui::MouseButton button, unsigned, int,
                                 int) {
  if (button != ui::MouseButton::Left) return;
  auto* square = static_cast<ui::Shape*>(sender);
  ShapeColorDialog = std::make_unique<ui::ColorDialog>();
  ShapeColorDialog->FullOpen = true;
  ShapeColorDialog->Color = square->BrushColor();
  if (ShapeColorDialog->Execute()) {
    // The mask keeps only the three colour bytes of the COLORREF.
    const COLORREF color = ui::ColorToRGB(ShapeColorDialog->Color) & 0xFFFFFF;
    square->SetBrushColor(static_cast<ui::Color>(color));
    ui::Edit* box = EditOf(square);
    // Setting the text runs edtTextChange, which colours the square and the label again from that
    // text.
    box->SetText(outline::TextOfColor(color));
    // The background square has no label, so only the other four rows move the focus to their box.
    if (ui::Label* name = LabelOf(square)) {
      ui::Font font = name->GetFont();
      font.Color = static_cast<ui::Color>(color);
      name->SetFont(font);
      box->SetFocus();
    }
  }
  ShapeColorDialog.reset();
}

void TfrmCustomize::edtTextKeyDown(ui::Component*, WORD& key, unsigned) {
  // Delete is swallowed, so digits can only be typed over and the box keeps its length.
  if (key == VK_DELETE) {
    key = 0;
    HexKeyPressed = false;
    return;
  }
  HexKeyPressed = outline::IsHexKeyCode(key);
}

void TfrmCustomize::edtTextKeyPress(ui::Component* sender, char& key) {
  auto* box = static_cast<ui::Edit*>(sender);
  // Selecting one character at the caret makes the typed digit replace it instead of being
  // inserted.
  box->SetSel(box->SelStart(), 1);
  // The key-code test alone lets Shift+3 through as "#": a printable character must be a digit.
  const bool printable = static_cast<unsigned char>(key) >= 0x20;
  // Control characters pass when the key-code test passed; anything KeyDown did not see as a hex
  // key is refused.
  if (!HexKeyPressed || (printable && !outline::IsHexDigit(key))) {
    key = 0;
    return;
  }
  // At the end of the box the caret jumps back to the start and the key is dropped: after a sixth
  // digit, the next key only moves the caret to position 0.
  if (box->SelStart() >= kColorLength) {
    box->SetSel(0, 0);
    key = 0;
  }
}

void TfrmCustomize::edtTextChange(ui::Component* sender) {
  auto* box = static_cast<ui::Edit*>(sender);
  const std::string text = box->Text();
  // The handler relies on NormalColorText giving back normal text unchanged; otherwise each
  // SetText would start it again.
  const std::string normal = outline::NormalColorText(text);
  if (normal != text) {
    box->SetText(normal);
    return;  // the change that this makes runs the rest
  }
  const auto color = static_cast<ui::Color>(outline::ColorOfText(normal));
  if (ui::Shape* square = ShapeOf(box)) square->SetBrushColor(color);
  if (ui::Label* name = LabelOf(box)) {
    ui::Font font = name->GetFont();
    font.Color = color;
    name->SetFont(font);
  }
  // Default Colors shows only while any colour differs from the defaults.
  btnDefault->SetVisible(!outline::AreDefaultColors(edtBclr->Text(), edtText->Text(),
                                                   edtLink->Text(), edtVisited->Text(),
                                                   edtActive->Text()));
}

// Fields whose box is unchecked keep the Settings defaults. The preview page lives in the program
// folder, not the document's folder, so for viewing the image is turned into a full path that
// still finds it.
std::string TfrmCustomize::BuildOutline(const std::string& body, bool forView) const {
  outline::Settings s;
  s.title = edtTitle->Text();
  if (chkCtype->Checked()) s.contentType = cbCtype->Text();
  if (chkAuthor->Checked()) s.author = edtAuthor->Text();
  if (chkKey->Checked()) s.keywords = edtKey->Text();
  if (chkDesc->Checked()) s.description = edtDesc->Text();
  if (chkBkimg->Checked()) {
    std::string image = edtImg->Text();
    if (forView && !image.empty()) {
      const std::string folder =
          DocumentEditor ? ExtractFilePath(DocumentEditor->FileName) : std::string();
      std::string resolved = outline::ViewImagePath(image, folder);
      if (resolved.empty()) {
        // An untitled document has no folder: the name is looked for in the current folder.
        const size_t slash = image.find_last_of("/\\");
        resolved = image.substr(slash == std::string::npos ? 0 : slash + 1);
      }
      // For a bare name, FullPath resolves it against the current folder.
      image = FullPath(resolved);
    }
    s.backImage = image;
  }
  s.background = edtBclr->Text();
  s.text = edtText->Text();
  s.link = edtLink->Text();
  s.activeLink = edtActive->Text();
  s.visitedLink = edtVisited->Text();
  return outline::Build(s, body);
}

void TfrmCustomize::btnPreviewClick(ui::Component*) {
  btnOK->SetEnabled(false);
  btnCopy2->SetEnabled(false);
  if (wb1) wb1->SetVisible(true);
  // The sample table shows the text and the three link colours on the page.
  const std::string page = BuildOutline(
      outline::SampleTable(edtText->Text(), edtLink->Text(), edtActive->Text(),
                           edtVisited->Text()),
      true);
  PreviewFile = main_->ProgramFolder() + main_->PreviewTempFile;
  // A read-only page is not written over (Wine would let root do it).
  FILE* file = ui::MarkedReadOnly(PreviewFile) ? nullptr : std::fopen(PreviewFile.c_str(), "wb");
  if (!file) {
    ShowStop("Failed in creating a tmporary file.");
    return;
  }
  // Both the write and the close are checked, since a failed close can lose buffered bytes.
  const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  if (std::fclose(file) != 0 || !written) {
    ShowStop("Failed in creating a tmporary file.");
    return;
  }
  // The page is opened only after it is complete and closed.
  if (wb1) wb1->Navigate(PreviewFile);
  // Removing the outline editor uncovers the browser and drops any outline typed there, which is
  // why OK and Copy were switched off above.
  DestroyOutlineEditor();
  PointAt(btnBuild);
  edtTitle->SetFocus();
}

// On failure OutlineEditor stays null and false is returned. The editor covers the same area as
// the browser, and HWND_TOP puts it above it.
bool TfrmCustomize::CreateOutlineEditor() {
  try {
    // Enter is a line break here: without ES_WANTRETURN it would press Create, which rebuilds
    // the outline over what the user typed.
    OutlineEditor = Add<ui::RichEdit>(static_cast<DWORD>(WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                                                         ES_AUTOVSCROLL | ES_WANTRETURN |
                                                         ES_NOHIDESEL));
  } catch (const ui::Error&) {
    OutlineEditor = nullptr;
    return false;
  }
  OutlineEditor->Name = "OutlineEditor";
  OutlineEditor->PlainText = true;
  OutlineEditor->SetBounds(kViewArea.left, kViewArea.top, kViewArea.right - kViewArea.left,
                           kViewArea.bottom - kViewArea.top);
  // Word wrap at the window's width.
  SendMessageA(OutlineEditor->Handle(), EM_SETTARGETDEVICE, 0, 0);
  if (DocumentEditor) {
    // It takes the document's font and background so the outline looks as it will in the document.
    OutlineEditor->SetFont(DocumentEditor->GetFont());
    OutlineEditor->SetBackColor(DocumentEditor->BackColor());
  }
  SetWindowPos(OutlineEditor->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  return true;
}

void TfrmCustomize::btnBuildClick(ui::Component*) {
  // An existing editor is reused; when none can be made, OK and Copy stay off.
  if (!OutlineEditor && !CreateOutlineEditor()) {
    btnOK->SetEnabled(false);
    btnCopy2->SetEnabled(false);
    return;
  }
  btnOK->SetEnabled(true);
  btnCopy2->SetEnabled(true);
  if (wb1) wb1->SetVisible(false);
  // With an empty body only the outline's frame is written.
  const std::string text = BuildOutline({}, false);
  OutlineEditor->Clear();
  // The outline goes in without an undo entry, and the editor is then marked as unchanged.
  OutlineEditor->SetSelTextNoUndo(text);
  OutlineEditor->SetModified(false);
  const int length = OutlineEditor->TextLength();
  // The caret is put 20 characters before the end. btnOKClick passes SelStart to SplitPoint, so
  // this is where the split is sought unless the user moves the caret.
  OutlineEditor->Select(length - 20, length - 20);
  btnOK->SetFocus();
  PointAt(btnOK);
}

void TfrmCustomize::btnCopy2Click(ui::Component*) {
  if (!OutlineEditor) return;
  const int length = OutlineEditor->TextLength();
  OutlineEditor->Select(0, length);
  SendMessageA(OutlineEditor->Handle(), WM_COPY, 0, 0);
  OutlineEditor->Select(0, 0);
  PointAt(btnCancel);
  OutlineEditor->SetFocus();
}

void TfrmCustomize::btnOKClick(ui::Component*) {
  // Nothing happens without a document editor or an open page.
  if (!DocumentEditor || main_->pc1->PageCount() == 0) return;
  // A newly made editor is empty, so this path ends at the empty-text check below.
  if (!OutlineEditor && !CreateOutlineEditor()) return;
  const std::string text = OutlineEditor->GetRange(0, OutlineEditor->TextLength());
  if (text.empty()) return;
  const size_t split =
      outline::SplitPoint(text, static_cast<size_t>(OutlineEditor->SelStart()));
  std::string first = text.substr(0, split);
  std::string second = text.substr(split);
  if (main_->mnuAutoindent->Checked()) {
    // The buffers IndentTemplate returns are taken over here and freed when these pointers go out
    // of scope.
    std::unique_ptr<char[]> indentedFirst(main_->IndentTemplate(first.c_str()));
    std::unique_ptr<char[]> indentedSecond(main_->IndentTemplate(second.c_str()));
    first = indentedFirst.get();
    second = indentedSecond.get();
  }
  main_->InsertTagPair(first.c_str(), second.c_str());
}

void TfrmCustomize::SpeedButton1Click(ui::Component*) {
  main_->ShowHelpTopic(103);
}

// --- the commands of the main window ---

void TForm1::mnuCustomizedClick(Component* sender) {
  // Without a document there is nothing to insert into (the shortcut works while the menu is
  // hidden).
  if (pc1->PageCount() == 0) return;
  // If ShowModal throws, ~Holder first clears the global and then its member destroys the dialog.
  // In the normal path the reset below destroys the dialog first.
  struct Holder {
    std::unique_ptr<TfrmCustomize> dialog;
    ~Holder() { frmCustomize = nullptr; }
  } holder{std::make_unique<TfrmCustomize>(this)};
  frmCustomize = holder.dialog.get();
  // The New Web Page command passes mnuCustomizedp as the sender; every other sender gets the
  // outline caption.
  frmCustomize->SetCaption(sender == mnuCustomizedp ? "New Web Page" : "New Page Outline");
  frmCustomize->ShowModal();
  holder.dialog.reset();
  // The focus goes back to the document in front once the dialog is gone.
  if (TmyR* editor = ActiveEditor()) editor->SetFocus();
}

void TForm1::mnuCustomizedpClick(Component*) {
  DeletePreviewPage();
  // A new document comes first, so there is a page and an active editor for the dialog to insert
  // into.
  mnuNewClick(mnuNew);
  mnuCustomizedClick(mnuCustomizedp);
  UpdateCommandStates();
}
