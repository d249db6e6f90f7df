// The configuration dialog: its pages, General, Filters, Colors and Document.
#include <algorithm>
#include <stdexcept>

#include "app/configuration/configuration.h"
#include "app/configuration/filter_list.h"
#include "app/documents/file_checks.h"
#include "app/documents/file_filters.h"
#include "app/editing/editor_freeze.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {

ui::Font DialogFont() {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  return font;
}

// The 16 basic colours of the grid, by row and column.
constexpr ui::Color kGridColors[4][4] = {
    {0x000000, 0x000080, 0x008000, 0x008080},
    {0x800000, 0x800080, 0x808000, 0xC0C0C0},
    {0x808080, 0x0000FF, 0x00FF00, 0x00FFFF},
    {0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF},
};

constexpr char kSampleLine[] = "Quillory the text/HTML editor for Windows";

// The sample colours in effect when "Default Colors" was last checked; they outlive the dialog.
ui::Color SavedSampleText = ui::clWindowText;
ui::Color SavedSampleBack = ui::clWindow;

template <class T>
T* Place(ui::Control* parent, int left, int top, int width, int height) {
  T* made = parent->Add<T>();
  made->SetFont(DialogFont());
  made->SetBounds(left, top, width, height);
  return made;
}

ui::Label* MakeLabel(ui::Control* parent, const std::string& caption, int left, int top) {
  ui::Label* made = parent->Add<ui::Label>();
  made->SetFont(DialogFont());
  made->SetCaption(caption);
  made->SetBounds(left, top, made->Width(), made->Height());
  return made;
}

ui::CheckBox* MakeCheck(ui::Control* parent, const std::string& caption, int left, int top,
                        int width = 220) {
  ui::CheckBox* made = Place<ui::CheckBox>(parent, left, top, width, 17);
  made->SetText(caption);
  return made;
}

// The main image list's pictures on the Filters page's buttons: a page with a plus, and Delete.
constexpr int kAddImage = 38;
constexpr int kRemoveImage = 10;

ui::Button* MakeButton(ui::Control* parent, const std::string& caption, int left, int top,
                       int width = 75) {
  ui::Button* made = Place<ui::Button>(parent, left, top, width, 25);
  made->SetCaption(caption);
  return made;
}

ui::SpeedButton* MakeSpeed(ui::Control* parent, const std::string& glyph, int left, int top) {
  ui::SpeedButton* made = Place<ui::SpeedButton>(parent, left, top, 23, 22);
  made->SetCaption(glyph);
  return made;
}

void SetBold(ui::Label* label, bool bold) {
  ui::Font font = label->GetFont();
  font.Bold = bold;
  label->SetFont(font);
}

}  // namespace

TfrmConf::TfrmConf(TForm1* main) : main_(main) {
  Name = "frmConf";
  // Rewrites the window styles so the form gets a modal dialog frame with a caption and a system
  // menu. WS_EX_CONTROLPARENT lets Tab move into the controls on the pages. The SetWindowPos call
  // below has SWP_FRAMECHANGED so that Windows redraws the frame with these styles.
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetFont(DialogFont());
  SetCaption("Configuration - Quillory");
  SetClientSize(576, 342);

  pcConf = Place<ui::PageControl>(this, 4, 4, 568, 298);
  // Pages are created in a fixed order, so their indexes are General 0, HTML 1, Filters 2, Colors
  // 3, Document 4 and Clips 5. ApplyPage and the loop in btnOkClick depend on those numbers.
  const auto page = [this](const std::string& caption) {
    ui::TabSheet* sheet = pcConf->NewPage();
    sheet->SetCaption(caption);
    return sheet;
  };
  tbsGeneral = page("General");
  tbsHtml = page("HTML");
  tbsFilter = page("Filters");
  tbsColors = page("Colors");
  tbsDoc = page("Document");
  tbsClips = page("Clips");

  btnOk = MakeButton(this, "&OK", 334, 310);
  // The Enter key presses it through IsDialogMessage, which finds it by this id.
  SetWindowLongPtrA(btnOk->Handle(), GWLP_ID, IDOK);
  btnOk->SetDefault(true);
  btnApply = MakeButton(this, "&Apply", 414, 310);
  btnCancel = MakeButton(this, "Cancel", 494, 310);
  // Cancel closes the dialog through its modal result and applies nothing. Settings only take
  // effect through OK or Apply.
  btnCancel->SetModalResult(ui::mrCancel);

  // General
  lblMmru = MakeLabel(tbsGeneral, "Maximum Recent Files", 16, 18);
  // Filled with the numbers 1 to 20 each time the dialog is shown (FormShow).
  cbMmru = Place<ui::ComboBox>(tbsGeneral, 140, 14, 50, 300);
  chkSplash = MakeCheck(tbsGeneral, "Disable Splash Box", 16, 50);
  chkNbin = MakeCheck(tbsGeneral, "Skip Recycle Bin", 16, 74);
  chkOneClick = MakeCheck(tbsGeneral, "One-click for Clip Box", 16, 98);
  chkConfirm = MakeCheck(tbsGeneral, "Confirm Closing All Files", 16, 122);
  chkWarnRtf = MakeCheck(tbsGeneral, "Warn on RTF save", 16, 146);
  chkTabsAtBottom = MakeCheck(tbsGeneral, "File Name Tabs at Bottom", 16, 170);
  chkFontAll = MakeCheck(tbsGeneral, "Font for All", 280, 50);
  chkColorAll = MakeCheck(tbsGeneral, "Color for All", 280, 74);
  chkFontAll->SetVisible(false);
  chkColorAll->SetVisible(false);

  // Filters
  lblOpn = MakeLabel(tbsFilter, "Open Filters  :", 8, 8);
  lsbOpn = Place<ui::ListBox>(tbsFilter, 8, 24, 220, 160);
  lblOS = MakeLabel(tbsFilter, "Filters", 256, 24);
  // While it reads "Filters", neither list has been entered, and NamedList and NamedMasks return
  // null. The editing handlers then do nothing. EnterList replaces it with "Open" or "Save".
  SetBold(lblOS, true);
  btnAddOpen = MakeSpeed(tbsFilter, "<", 234, 48);
  btnAdd = MakeButton(tbsFilter, "&Add", 258, 46, 54);
  btnAddSave = MakeSpeed(tbsFilter, ">", 312, 48);
  btnRemove = MakeButton(tbsFilter, "&Remove", 240, 76, 90);
  SpeedButton1 = MakeSpeed(tbsFilter, "^", 258, 106);
  SpeedButton2 = MakeSpeed(tbsFilter, "v", 289, 106);
  btnDefault = MakeButton(tbsFilter, "&Default...", 250, 160, 70);
  btnAdd->SetGlyph(main_->imlMain.get(), kAddImage);
  btnRemove->SetGlyph(main_->imlMain.get(), kRemoveImage);
  // Add, Remove and Default stay disabled until one of the two lists gains focus (EnterList).
  btnAdd->SetEnabled(false);
  btnRemove->SetEnabled(false);
  btnDefault->SetEnabled(false);
  lblDesc = MakeLabel(tbsFilter, "Description  :", 8, 200);
  edtDesc = Place<ui::Edit>(tbsFilter, 90, 196, 466, 21);
  lblExt = MakeLabel(tbsFilter, "Extension(s) :", 8, 230);
  edtExt = Place<ui::Edit>(tbsFilter, 90, 226, 466, 21);
  // The save list comes last, so that Tab goes from the open list over the buttons and the two
  // boxes that edit its row before it reaches the save list: entering a list makes the buttons
  // and the boxes work on that list.
  lblSav = MakeLabel(tbsFilter, "Save Filters :", 336, 8);
  lsbSav = Place<ui::ListBox>(tbsFilter, 336, 24, 220, 160);

  // Colors
  // Wide enough for a sample line in the editor's own Fixedsys; a larger editor font wraps the
  // lines instead of cutting them off at the right.
  memCol = Place<ui::Memo>(tbsColors, 8, 8, 392, 200);
  memCol->SetWordWrap(true);
  // Read-only, so the sample text cannot be edited. Only its font and colours matter.
  SendMessageA(memCol->Handle(), EM_SETREADONLY, TRUE, 0);
  const std::string line = kSampleLine;
  memCol->SetText(line + "\r\n\r\n" + line + "\r\n" + line + "\r\n\r\n" + line + "\r\n\r\n" + line +
                  "\r\n" + line + "\r\n\r\nThe editor - Quillory the text/HTML editor.");
  btnTextCol = MakeButton(tbsColors, "Text...", 408, 8, 90);
  btnTextCol->Hint = "Click to change the text color|";
  spTextCol = Place<ui::Label>(tbsColors, 506, 10, 40, 21);
  btnBackCol = MakeButton(tbsColors, "Background...", 408, 40, 90);
  btnBackCol->Hint = "Click to change the background color|";
  spBackCol = Place<ui::Label>(tbsColors, 506, 42, 40, 21);
  // The swatches are labels whose background colour shows the chosen text and background colours
  // (SetSampleColors).
  for (ui::Label* swatch : {spTextCol, spBackCol}) {
    swatch->AutoSize = false;
    // An outline, so that a swatch in the page's own colour (white, silver) still shows.
    SetWindowLongA(swatch->Handle(), GWL_STYLE,
                   GetWindowLongA(swatch->Handle(), GWL_STYLE) | WS_BORDER);
    SetWindowPos(swatch->Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Sets the size again to 40 by 21 after the frame change, with AutoSize off so the size holds.
    swatch->SetBounds(swatch->Left(), swatch->Top(), 40, 21);
  }
  // Each cell takes its 28 pixels and the grid line after it; a single line round the grid keeps
  // the edge of the white cell.
  constexpr int kGridSide = 4 * (28 + 1) + 2;
  // The grid side comes to 4 * (28 + 1) + 2 = 118 pixels.
  sgCol = Place<ui::DrawGrid>(tbsColors, 408, 76, kGridSide, kGridSide);
  sgCol->SetBorderSingle(true);
  sgCol->Options = 0;
  // With default drawing off, every cell is painted by sgColDrawCell from kGridColors.
  sgCol->DefaultDrawing = false;
  // Four by four, matching kGridColors, which is indexed [row][col].
  sgCol->SetColCount(4);
  sgCol->SetRowCount(4);
  sgCol->SetDefaultColWidth(28);
  sgCol->SetDefaultRowHeight(28);
  lblCols = MakeLabel(tbsColors, "Left click for text color and rght click for background color",
                      8, 216);
  chkDefaultCol = MakeCheck(tbsColors, "Default Colors", 8, 240);
  chkDefaultCol->Hint = "Use default system colors|";

  // Document
  chkBackup = MakeCheck(tbsDoc, "Save Backup as : *.", 16, 18, 116);
  edtBackup = Place<ui::Edit>(tbsDoc, 134, 16, 80, 21);
  // Shown without the leading dot. FormShow loads the stored value and drops its first character.
  edtBackup->SetText("bak");
  edtBackup->SetMaxLength(19);
  edtBackup->Hint = "Do not include '.'|";
  chkDefaultWrap = MakeCheck(tbsDoc, "Word Wrap", 16, 50);
  // FormShow overwrites this from the settings file, where a missing key gives unchecked.
  chkDefaultWrap->SetChecked(true);
  chkTrimTrail = MakeCheck(tbsDoc, "Trim Trailing Spaces", 16, 74);
  chkTrimOnSave = MakeCheck(tbsDoc, "Trim Trailing Spaces On Save", 16, 98);
  lblDext = MakeLabel(tbsDoc, "Default Extension :", 16, 130);
  cbDext = Place<ui::ComboBox>(tbsDoc, 130, 126, 80, 200);
  lblDext->SetVisible(false);
  cbDext->SetVisible(false);
  // Called directly, before the events are wired, so the backup box starts enabled or greyed to
  // match the check box.
  chkBackupClick(chkBackup);

  BuildHtmlPage();

  // Clips
  lblCtt = MakeLabel(tbsClips, "", 16, 18);
  BuildClipsPage();

  // Adding a browser and importing a clip file each take one file that exists.
  ods.Options = ui::ofHideReadOnly | ui::ofFileMustExist | ui::ofEnableSizing;

  // Centred on the screen.
  const RECT r = BoundsRect();
  // Centres the window on the screen. For example, a 1920-pixel-wide screen and a 600-pixel-wide
  // window put the left edge at (1920 - 600) / 2 = 660.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
            r.bottom - r.top);

  // Events are wired only after every control exists, since the handlers reach controls on all
  // pages.
  OnShow = [this](ui::Component* s) { FormShow(s); };
  OnClose = [this](ui::Component* s, ui::CloseAction& a) { FormClose(s, a); };
  pcConf->OnChange = [this](ui::Component* s) { pcConfChange(s); };
  btnOk->OnClick = [this](ui::Component* s) { btnOkClick(s); };
  btnApply->OnClick = [this](ui::Component* s) { btnApplyClick(s); };
  lsbOpn->OnEnter = [this](ui::Component* s) { lsbOpnEnter(s); };
  lsbSav->OnEnter = [this](ui::Component* s) { lsbSavEnter(s); };
  lsbOpn->OnClick = [this](ui::Component* s) { lsbOpnClick(s); };
  lsbSav->OnClick = [this](ui::Component* s) { lsbSavClick(s); };
  edtDesc->OnExit = [this](ui::Component* s) { edtsExit(s); };
  edtExt->OnExit = [this](ui::Component* s) { edtsExit(s); };
  btnAdd->OnClick = [this](ui::Component* s) { btnAddClick(s); };
  btnAddOpen->OnClick = [this](ui::Component* s) { btnAddOpenClick(s); };
  btnAddSave->OnClick = [this](ui::Component* s) { btnAddSaveClick(s); };
  btnRemove->OnClick = [this](ui::Component* s) { btnRemoveClick(s); };
  SpeedButton1->OnClick = [this](ui::Component* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](ui::Component* s) { SpeedButton2Click(s); };
  btnDefault->OnClick = [this](ui::Component* s) { btnDefaultClick(s); };
  btnTextCol->OnClick = [this](ui::Component* s) { btnTextColClick(s); };
  btnBackCol->OnClick = [this](ui::Component* s) { btnBackColClick(s); };
  sgCol->OnDrawCell = [this](ui::Component* s, int c, int r, const RECT& rc, unsigned st) {
    sgColDrawCell(s, c, r, rc, st);
  };
  sgCol->OnMouseDown = [this](ui::Control* s, ui::MouseButton b, unsigned sh, int x, int y) {
    sgColMouseDown(s, b, sh, x, y);
  };
  sgCol->OnMouseMove = [this](ui::Control* s, unsigned sh, int x, int y) {
    sgColMouseMove(s, sh, x, y);
  };
  chkDefaultCol->OnClick = [this](ui::Component* s) { chkDefaultColClick(s); };
  chkBackup->OnClick = [this](ui::Component* s) { chkBackupClick(s); };
}

TfrmConf::~TfrmConf() = default;

// Creates the mask lists and the settings file again on each showing; FormClose frees them. The
// filter handlers therefore rely on the dialog having been shown. The masks must exist before
// SplitFilter fills them below.
void TfrmConf::FormShow(ui::Component*) {
  OpenMasks = std::make_unique<ui::StringList>();
  SaveMasks = std::make_unique<ui::StringList>();
  IniFile = std::make_unique<ui::IniFile>(TForm1::SettingsPath(false));
  lblCtt->SetCaption(".ctt");
  cbMmru->Clear();
  for (int i = 1; i <= 20; ++i) cbMmru->AddItem(std::to_string(i));
  // Maps the count 1 to 20 to item index 0 to 19. For example, MruCount 6 selects index 5, which
  // shows "6".
  cbMmru->SetItemIndex(main_->MruCount - 1);
  chkOneClick->SetChecked(IniFile->ReadBool("GENERAL", "One", false));
  chkConfirm->SetChecked(IniFile->ReadBool("GENERAL", "CCAll", true));
  chkNbin->SetChecked(IniFile->ReadBool("GENERAL", "SRBin", false));
  chkSplash->SetChecked(IniFile->ReadBool("GENERAL", "NoSplash", false));

  // Row i of each list box is a filter description, and item i of the matching mask list holds its
  // extension masks.
  SplitFilter(main_->OpenDialog1.Filter, *OpenMasks, lsbOpn);
  SplitFilter(main_->SaveDialog1.Filter, *SaveMasks, lsbSav);
  main_->FitListBoxExtent(lsbOpn);
  main_->FitListBoxExtent(lsbSav);
  UpdateFilterEdits();

  ui::Font sample = main_->lll->GetFont();
  memCol->SetFont(sample);
  // The text colour comes from the font of lll and the background from the font colour of pc1.
  // ApplyColors stores them back in the same two places.
  SetSampleColors(sample.Color, main_->pc1->GetFont().Color);
  const bool systemColors =
      SampleBackColor() == ui::clWindow && SampleTextColor() == ui::clWindowText;
  chkDefaultCol->SetChecked(systemColors);
  if (systemColors) {
    // Because the box is checked, chkDefaultColClick records the current colours (here the system
    // ones) as the saved sample colours. It then hides the grid, swatches and buttons.
    chkDefaultColClick(chkDefaultCol);
  } else {
    // The grid, swatches and colour buttons are shown explicitly, because an earlier showing with
    // default colours hid them.
    btnBackCol->SetEnabled(true);
    btnTextCol->SetEnabled(true);
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{sgCol, spBackCol, spTextCol, lblCols})
      control->SetVisible(true);
  }

  // A file without "Default Wrap" has new documents unwrapped, as start-up reads it.
  chkDefaultWrap->SetChecked(IniFile->ReadBool("DOCUMENT", "Default Wrap", false));
  // The check box's current state is the fallback, so a missing key keeps what the box already
  // shows.
  chkBackup->SetChecked(IniFile->ReadBool("DOCUMENT", "BACKUP", chkBackup->Checked()));
  chkTrimTrail->SetChecked(IniFile->ReadBool("DOCUMENT", "TrimTrail", chkTrimTrail->Checked()));
  chkTrimOnSave->SetChecked(
      IniFile->ReadBool("DOCUMENT", "TrimOnSave", chkTrimOnSave->Checked()));
  chkWarnRtf->SetChecked(IniFile->ReadBool("DOCUMENT", "WarnRtfSave", true));
  chkTabsAtBottom->SetChecked(IniFile->ReadBool("DOCUMENT", "TabsAtBottom", false));
  const std::string backupExt = IniFile->ReadString("DOCUMENT", "BACKUPEXT", ".bak");
  // The value is stored with its dot, so the first character is dropped for the edit box. For
  // example, ".bak" becomes "bak", and an empty value stays empty.
  edtBackup->SetText(backupExt.empty() ? std::string() : backupExt.substr(1));
  // Brings the backup box's enabled state and colour in line with the check state just loaded.
  chkBackupClick(chkBackup);

  FillHtmlPage();

  ods.InitialDir = IniFile->ReadString("CONFIG", "odsDir", ExtractFilePath(App().ExeName()));
  UpdateCloseButton();
  // Refreshes the HTML or Clips page if the dialog opens on one of them.
  PageShown();
}

void TfrmConf::PageShown() {
  if (pcConf->ActivePage() == tbsHtml) tbsHtmlShow(tbsHtml);
  if (pcConf->ActivePage() == tbsClips) tbsClipsShow(tbsClips);
}

// Frees the per-showing lists and settings file; FormShow creates them again.
void TfrmConf::FormClose(ui::Component*, ui::CloseAction&) {
  OpenMasks.reset();
  SaveMasks.reset();
  IniFile.reset();
}

void TfrmConf::pcConfChange(ui::Component*) {
  UpdateCloseButton();
  PageShown();
}

void TfrmConf::UpdateCloseButton() {
  // The Clips page has nothing to apply. OK and Apply are disabled there, and Cancel becomes
  // Close.
  const bool clips = pcConf->ActivePage() == tbsClips;
  btnOk->SetEnabled(!clips);
  btnApply->SetEnabled(!clips);
  btnCancel->SetCaption(clips ? "Close" : "Cancel");
  btnCancel->Hint = clips ? "Close|Just close the configuration."
                          : "Cancel|Close the configuration discarding the changes made, if not "
                            "applied.";
}

void TfrmConf::btnApplyClick(ui::Component*) {
  // A description or mask still being typed counts as entered.
  if (edtDesc->Focused() || edtExt->Focused()) edtsExit(edtDesc);
  // Apply works on the active page only.
  ApplyPage(pcConf->ActivePageIndex());
}

void TfrmConf::btnOkClick(ui::Component*) {
  // Enter reaches the OK id even while the button is disabled (on the Clips page).
  if (!btnOk->Enabled()) return;
  if (edtDesc->Focused() || edtExt->Focused()) edtsExit(edtDesc);
  bool reported = false;
  // Pages are applied in index order. A page that refuses stops the loop, but the pages before it
  // are already applied and written.
  for (int index = 0; index <= 5; ++index) {
    try {
      if (!ApplyPage(index)) {
        // A page that refused its contents is shown for mending; the dialog stays open.
        pcConf->SetActivePageIndex(index);
        UpdateCloseButton();
        return;
      }
    } catch (const std::exception& error) {
      // A settings file that cannot be written says so once; the other pages still apply.
      if (!reported) App().ShowException(error);
      reported = true;
    }
  }
  // Reached only when no page refused. An exception on a page does not stop the dialog from
  // closing.
  ModalResult = ui::mrOk;
}

// Indexes follow the page creation order. Clips (5) and any other index have nothing to apply and
// count as accepted.
bool TfrmConf::ApplyPage(int index) {
  switch (index) {
    case 0:
      ApplyGeneral();
      return true;
    case 1:
      return ApplyHtml();
    case 2:
      return ApplyFilters();
    case 3:
      ApplyColors();
      return true;
    case 4:
      return ApplyDocument();
    default:
      return true;
  }
}

void TfrmConf::ApplyGeneral() {
  // The count is the item index plus one, so index 9 gives 10 recent files.
  const int n = cbMmru->ItemIndex() + 1;
  std::vector<std::string>& entries = main_->MruList->Items();
  // The list holds exactly what the menu can show: Open All Listed opens no hidden entry.
  if (n < main_->MruCount && static_cast<int>(entries.size()) > n)
    entries.resize(static_cast<size_t>(n));
  if (n > main_->MruCount && static_cast<int>(entries.size()) < n)
    entries.resize(static_cast<size_t>(n));
  main_->MruCount = n;
  main_->RebuildRecentFilesMenu();
  main_->MruListChanged();
  main_->OptionFlags.OneClickInsert = chkOneClick->Checked();
  main_->OptionFlags.ConfirmCloseAll = chkConfirm->Checked();
  main_->OptionFlags.DeletePermanently = chkNbin->Checked();
  // mnuDelf and btnDelf take image 28 when chkNbin is checked, otherwise 18. Either may be absent,
  // hence the null checks.
  const int image = chkNbin->Checked() ? 28 : 18;
  if (main_->mnuDelf) main_->mnuDelf->ImageIndex = image;
  if (main_->btnDelf) main_->btnDelf->SetImageIndex(image);
  // The settings are written after the in-memory changes. A failed write is caught and reported by
  // btnOkClick.
  IniFile->WriteInteger("GENERAL", "MRUCOUNT", n);
  IniFile->WriteBool("GENERAL", "One", chkOneClick->Checked());
  IniFile->WriteBool("GENERAL", "CCAll", chkConfirm->Checked());
  IniFile->WriteBool("GENERAL", "SRBin", chkNbin->Checked());
  IniFile->WriteBool("GENERAL", "NoSplash", chkSplash->Checked());
  main_->ListBox1->Invalidate();
}

bool TfrmConf::ApplyFilters() {
  struct Side {
    ui::ListBox* list;
    ui::StringList* masks;
    const char* name;
    std::string filter;
  };
  // Both sides are joined before anything is applied. If the Save side fails, the valid Open side
  // is not applied or written either.
  Side sides[2] = {{lsbOpn, OpenMasks.get(), "Open", {}}, {lsbSav, SaveMasks.get(), "Save", {}}};
  for (Side& side : sides) {
    std::vector<std::string> rows;
    for (int i = 0; i < side.list->Count(); ++i) rows.push_back(side.list->Items(i));
    // Join returns no value when no row has both a description and masks, or when the joined
    // filter passes 2047 characters, as the message below tells the user.
    const std::optional<std::string> filter = filter_list::Join(rows, side.masks->Items());
    if (!filter) {
      ui::CenterMousePointer();
      ui::ShowMessageBox(
          std::string("The ") + side.name +
              " filters cannot be applied: at least one filter needs both a description and "
              "extension(s), and all of them together at most 2047 characters.",
          std::string(side.name) + " Filters - Quillory", MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    side.filter = *filter;
  }
  // The open filter reaches the open dialog and the Folders page's filter box.
  main_->ApplyOpenFilter(sides[0].filter);
  main_->SaveDialog1.Filter = sides[1].filter;
  IniFile->WriteString("SETTINGS", "Ofilter", sides[0].filter);
  IniFile->WriteString("SETTINGS", "Sfilter", sides[1].filter);
  for (Side& side : sides) {
    const int selected = side.list->ItemIndex();
    // The lists are split again from the joined filters and the selection is clamped. For example,
    // row 7 in five rows becomes 4, no selection (-1) becomes 0, and an empty list gets -1.
    SplitFilter(side.filter, *side.masks, side.list);
    side.list->SetItemIndex(std::min(std::max(selected, 0), side.list->Count() - 1));
  }
  return true;
}

void TfrmConf::ApplyColors() {
  const ui::Color text = SampleTextColor();
  const ui::Color background = SampleBackColor();
  // What did not change is left alone: a new font of the page control measures its tabs again
  // and may resize every document's window, which lays out all of a wrapped text again.
  ui::Font editorFont = main_->lll->GetFont();
  editorFont.Color = text;
  if (!(editorFont == main_->lll->GetFont())) main_->lll->SetFont(editorFont);
  ui::Font pageFont = main_->pc1->GetFont();
  pageFont.Color = background;
  if (!(pageFont == main_->pc1->GetFont())) main_->pc1->SetFont(pageFont);
  main_->ApplyClipBoxColors();
  main_->ComboBox1->Invalidate();
  main_->ListBox1->Invalidate();
  const int count = main_->pc1->PageCount();
  // With no documents open, only the clip box, combo box and list box are refreshed.
  if (count == 0) return;
  const int active = main_->pc1->ActivePageIndex();
  // An editor whose colours are these already is not touched (a new colour is a layout of the
  // whole text: minutes for a few large documents).
  const auto recolour = [&](TmyR* editor) {
    if (!editor || (editor->BackColor() == background && editor->GetFont().Color == text)) return;
    // The editor stays frozen while both colours change, as long as this object lives.
    EditorFreeze freeze(editor);
    editor->SetBackColor(background);
    editor->SetFontColor(text);
  };
  // The active document is recoloured first, so the visible editor shows the new colours before
  // the others are done.
  recolour(main_->EditorOfPage(active));
  for (int i = 0; i < count; ++i)
    if (i != active) recolour(main_->EditorOfPage(i));
}

bool TfrmConf::ApplyDocument() {
  const std::string extension = edtBackup->Text();
  // The extension is checked before anything is applied, so a rejected extension leaves every
  // document setting unchanged.
  if (!filter_list::AcceptableBackupExtension(extension)) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "The backup extension cannot be empty or hold any of these characters:\n\n"
        "\" \\ / : * ? < > |",
        "Document - Quillory", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  main_->OptionFlags.WrapNewDocuments = chkDefaultWrap->Checked();
  main_->OptionFlags.BackupBeforeSave = chkBackup->Checked();
  main_->SetBackupExtension(extension);
  main_->OptionFlags.TrimTrailingOnEnter = chkTrimTrail->Checked();
  main_->OptionFlags.TrimTrailingOnSave = chkTrimOnSave->Checked();
  main_->OptionFlags.WarnOnRtfSave = chkWarnRtf->Checked();
  main_->pc1->SetTabsAtBottom(chkTabsAtBottom->Checked());
  IniFile->WriteBool("DOCUMENT", "Default Wrap", chkDefaultWrap->Checked());
  // Writes the value as SetBackupExtension stored it in BackupExt. FormShow drops its first
  // character when loading it.
  IniFile->WriteString("DOCUMENT", "BACKUPEXT", main_->BackupExt);
  IniFile->WriteBool("DOCUMENT", "BACKUP", chkBackup->Checked());
  IniFile->WriteBool("DOCUMENT", "TrimTrail", chkTrimTrail->Checked());
  IniFile->WriteBool("DOCUMENT", "TrimOnSave", chkTrimOnSave->Checked());
  IniFile->WriteBool("DOCUMENT", "WarnRtfSave", chkWarnRtf->Checked());
  IniFile->WriteBool("DOCUMENT", "TabsAtBottom", chkTabsAtBottom->Checked());
  return true;
}

void TfrmConf::SplitFilter(const std::string& filter, ui::StringList& masks,
                           ui::ListBox* listBox) {
  // Replaces the list's rows and the mask items wholesale, keeping them parallel.
  const filter_list::Rows rows = filter_list::Split(filter);
  listBox->Clear();
  for (const std::string& row : rows.Descriptions) listBox->AddItem(row);
  masks.Items() = rows.Masks;
}

// --- Filters ---

ui::ListBox* TfrmConf::NamedList() const {
  // The bold label's caption picks the list the buttons and edit boxes work on. Any caption other
  // than "Open" or "Save" gives null.
  const std::string named = lblOS->Caption();
  return named == "Open" ? lsbOpn : named == "Save" ? lsbSav : nullptr;
}

ui::StringList* TfrmConf::NamedMasks() const {
  const std::string named = lblOS->Caption();
  return named == "Open" ? OpenMasks.get() : named == "Save" ? SaveMasks.get() : nullptr;
}

// Makes the entered list the one named by lblOS, bolds its heading and enables Add, Remove and
// Default. If it has a selection, that row is shown in the boxes.
void TfrmConf::EnterList(bool open) {
  lblOS->SetCaption(open ? "Open" : "Save");
  SetBold(lblOpn, open);
  SetBold(lblSav, !open);
  btnDefault->SetEnabled(true);
  btnAdd->SetEnabled(true);
  btnRemove->SetEnabled(true);
  ui::ListBox* list = open ? lsbOpn : lsbSav;
  if (list->ItemIndex() >= 0) ShowRow(list, open ? *OpenMasks : *SaveMasks);
}

void TfrmConf::lsbOpnEnter(ui::Component*) { EnterList(true); }
void TfrmConf::lsbSavEnter(ui::Component*) { EnterList(false); }
void TfrmConf::lsbOpnClick(ui::Component*) { ShowRow(lsbOpn, *OpenMasks); }
void TfrmConf::lsbSavClick(ui::Component*) { ShowRow(lsbSav, *SaveMasks); }

void TfrmConf::ShowRow(ui::ListBox* list, ui::StringList& masks) {
  const int row = list->ItemIndex();
  // With no selection, the boxes keep their text.
  if (row < 0) return;
  edtDesc->SetText(list->Items(row));
  std::vector<std::string>& items = masks.Items();
  // Pads missing masks with empty strings so the row has one. For example, row 3 with 2 masks
  // grows the list to 4 items.
  if (row >= static_cast<int>(items.size())) {
    items.resize(static_cast<size_t>(row));
    items.push_back("");
  }
  edtExt->SetText(items[static_cast<size_t>(row)]);
}

void TfrmConf::edtsExit(ui::Component*) {
  // Writes both boxes back to the selected row of the named list. Nothing happens when no list is
  // named or nothing is selected.
  ui::ListBox* list = NamedList();
  ui::StringList* masks = NamedMasks();
  if (!list || !masks) return;
  const int row = list->ItemIndex();
  if (row < 0) return;
  if (list->Items(row) != edtDesc->Text()) list->SetItem(row, edtDesc->Text());
  std::vector<std::string>& items = masks->Items();
  // Grows the mask list to row + 1 items, so an out-of-range row gets a slot.
  if (row >= static_cast<int>(items.size())) items.resize(static_cast<size_t>(row) + 1);
  items[static_cast<size_t>(row)] = edtExt->Text();
}

void TfrmConf::AddFilter(ui::ListBox* list, ui::StringList& masks) {
  list->AddItem("New Filter");
  // Sets the masks to one fewer than the rows, then adds an empty one, so both end equal. For
  // example, 4 rows after the add give 3 masks plus "" = 4.
  masks.Items().resize(static_cast<size_t>(list->Count() - 1));
  masks.Items().push_back("");
  list->SetItemIndex(list->Count() - 1);
  // Focusing the list makes it the one the buttons and boxes work on, before focus moves to the
  // description box for typing.
  list->SetFocus();
  ShowRow(list, masks);
  UpdateFilterEdits();
  edtDesc->SetFocus();
}

void TfrmConf::btnAddOpenClick(ui::Component*) { AddFilter(lsbOpn, *OpenMasks); }
void TfrmConf::btnAddSaveClick(ui::Component*) { AddFilter(lsbSav, *SaveMasks); }

void TfrmConf::btnAddClick(ui::Component* sender) {
  if (lblOS->Caption() == "Open") btnAddOpenClick(sender);
  if (lblOS->Caption() == "Save") btnAddSaveClick(sender);
}

void TfrmConf::btnRemoveClick(ui::Component*) {
  ui::ListBox* list = NamedList();
  ui::StringList* masks = NamedMasks();
  if (!list || !masks) return;
  const int row = list->ItemIndex();
  if (row >= 0) {
    // The count of masks, not of rows, decides. With fewer than two, removing is refused.
    if (masks->Count() < 2) {
      ui::CenterMousePointer();
      ui::ShowMessageBox("The last filter should not be deleted!",
                         "Delete " + lblOS->Caption() + " Filter - Quillory",
                         MB_OK | MB_ICONEXCLAMATION);
    } else {
      list->DeleteItem(row);
      std::vector<std::string>& items = masks->Items();
      if (row < static_cast<int>(items.size()))
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(row));
      // Keeps the same position, or the new last row when the last one was removed. For example,
      // removing row 4 of 5 selects row 3.
      list->SetItemIndex(std::min(row, list->Count() - 1));
      ShowRow(list, *masks);
    }
  }
  UpdateFilterEdits();
}

void TfrmConf::MoveRow(int by) {
  ui::ListBox* list = NamedList();
  ui::StringList* masks = NamedMasks();
  if (!list || !masks) return;
  const int row = list->ItemIndex();
  const int to = row + by;
  // Does nothing with no selection or when the move would pass either end.
  if (row < 0 || to < 0 || to >= list->Count()) return;
  std::vector<std::string>& items = masks->Items();
  if (static_cast<int>(items.size()) <= std::max(row, to))
    items.resize(static_cast<size_t>(std::max(row, to)) + 1);
  const std::string moved = list->Items(row);
  list->DeleteItem(row);
  list->InsertItem(to, moved);
  // Moves are only one step (-1 or +1), so swapping the two masks matches moving the row.
  std::swap(items[static_cast<size_t>(row)], items[static_cast<size_t>(to)]);
  list->SetItemIndex(to);
}

void TfrmConf::SpeedButton1Click(ui::Component*) { MoveRow(-1); }
void TfrmConf::SpeedButton2Click(ui::Component*) { MoveRow(1); }

void TfrmConf::btnDefaultClick(ui::Component*) {
  ui::ListBox* list = NamedList();
  ui::StringList* masks = NamedMasks();
  if (!list || !masks) return;
  ui::CenterMousePointer();
  if (ui::ShowMessageBox("All filters are being replaced by the program's default ones.\n\nProceed?",
                         lblOS->Caption() + " Filters - Quillory",
                         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) {
    SplitFilter(list == lsbOpn ? kBuiltInOpenFilter : kBuiltInSaveFilter, *masks, list);
    main_->FitListBoxExtent(list);
  }
  // Runs whether or not the user agreed, so "No" still selects the first row.
  list->SetItemIndex(0);
  list->SetFocus();
  ShowRow(list, *masks);
  UpdateFilterEdits();
}

void TfrmConf::UpdateFilterEdits() {
  // The boxes stay usable while either list has rows; otherwise they are emptied and greyed.
  const bool any = lsbOpn->Count() > 0 || lsbSav->Count() > 0;
  for (ui::Edit* edit : {edtDesc, edtExt}) {
    if (!any) edit->SetText("");
    edit->SetEnabled(any);
    edit->SetBackColor(any ? ui::clWindow : ui::clBtnFace);
  }
}

// --- Colors ---

ui::Color TfrmConf::SampleTextColor() const { return memCol->GetFont().Color; }
// The memo holds the sample colours; the swatches only mirror them.
ui::Color TfrmConf::SampleBackColor() const { return memCol->BackColor; }

// Keeps the memo and both swatches in step, so that SampleTextColor and SampleBackColor return
// what the swatches show.
void TfrmConf::SetSampleColors(ui::Color text, ui::Color background) {
  ui::Font font = memCol->GetFont();
  font.Color = text;
  memCol->SetFont(font);
  memCol->SetBackColor(background);
  spTextCol->SetBackColor(text);
  spBackCol->SetBackColor(background);
  memCol->Invalidate();
}

void TfrmConf::btnTextColClick(ui::Component*) {
  // Opens the colour dialog fully at the current text colour. If it is cancelled, nothing changes.
  cd1.FullOpen = true;
  cd1.Color = SampleTextColor();
  if (cd1.Execute()) SetSampleColors(cd1.Color, SampleBackColor());
}

void TfrmConf::btnBackColClick(ui::Component*) {
  cd1.FullOpen = true;
  cd1.Color = SampleBackColor();
  if (cd1.Execute()) SetSampleColors(SampleTextColor(), cd1.Color);
}

void TfrmConf::sgColDrawCell(ui::Component*, int col, int row, const RECT& rect, unsigned) {
  HDC dc = sgCol->Canvas();
  ui::FillBackground(dc, rect, kGridColors[row][col]);
  // The current cell gets a focus rectangle drawn 2 pixels inside its edges.
  if (col == sgCol->Col() && row == sgCol->Row()) {
    RECT focus = rect;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
}

void TfrmConf::sgColMouseMove(ui::Control*, unsigned, int x, int y) {
  int col = 0, row = 0;
  // The current cell moves only when the pointer enters another cell, so ordinary movement inside
  // a cell does not reselect it.
  if (sgCol->MouseToCell(x, y, col, row) && (col != sgCol->Col() || row != sgCol->Row()))
    sgCol->SetCurrent(col, row);
}

void TfrmConf::sgColMouseDown(ui::Control*, ui::MouseButton button, unsigned, int x, int y) {
  // Selects the cell under the pointer first, so a click picks that cell's colour even without any
  // earlier movement.
  sgColMouseMove(sgCol, 0, x, y);
  const ui::Color chosen = kGridColors[sgCol->Row()][sgCol->Col()];
  // Left sets the text colour and right sets the background; any other button only selects the
  // cell.
  if (button == ui::MouseButton::Left) SetSampleColors(chosen, SampleBackColor());
  if (button == ui::MouseButton::Right) SetSampleColors(SampleTextColor(), chosen);
}

void TfrmConf::chkDefaultColClick(ui::Component*) {
  const bool useDefault = chkDefaultCol->Checked();
  if (useDefault) {
    // Remembers the sample colours before switching to the system ones, and unchecking restores
    // them. The saved values live at namespace scope, so they carry over to the next showing of
    // the dialog.
    SavedSampleText = SampleTextColor();
    SavedSampleBack = SampleBackColor();
    SetSampleColors(ui::clWindowText, ui::clWindow);
  } else {
    SetSampleColors(SavedSampleText, SavedSampleBack);
  }
  btnBackCol->SetEnabled(!useDefault);
  btnTextCol->SetEnabled(!useDefault);
  for (ui::Control* control : std::initializer_list<ui::Control*>{sgCol, spBackCol, spTextCol, lblCols})
    control->SetVisible(!useDefault);
}

// --- Document ---

void TfrmConf::chkBackupClick(ui::Component*) {
  // Also called from the constructor and FormShow, so the box matches the check even without a
  // click.
  const bool on = chkBackup->Checked();
  edtBackup->SetEnabled(on);
  edtBackup->SetBackColor(on ? ui::clWindow : ui::clBtnFace);
}
