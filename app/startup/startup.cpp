// Start-up: the settings read into the window, the first blank page, and the documents that the
// command line or the Start with option names.
#include <windows.h>
#include <imm.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>

#include "app/configuration/color_menu.h"
#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/editing/editor_freeze.h"
#include "app/lists/clip_description.h"
#include "app/startup/command_line.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {

// The rectangle moved (and, when larger, shrunk) into the work area of the monitor nearest to it.
RECT FitIntoWorkArea(const RECT& wanted) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoA(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor))
    return wanted;
  const RECT& area = monitor.rcWork;
  const int width = std::min(wanted.right - wanted.left, area.right - area.left);
  const int height = std::min(wanted.bottom - wanted.top, area.bottom - area.top);
  const int left = std::clamp(wanted.left, area.left, area.right - width);
  const int top = std::clamp(wanted.top, area.top, area.bottom - height);
  return RECT{left, top, left + width, top + height};
}

void ReadCheck(const ui::IniFile& ini, const char* section, const char* key, ui::MenuItem* item,
               bool fallback) {
  if (item) item->SetChecked(ini.ReadBool(section, key, fallback));
}

// Adds bold or italic from the settings to a font; a false value leaves the style as it is.
void ReadFont(const ui::IniFile& ini, const char* section, ui::Font& font) {
  if (ini.ReadBool(section, "fntBld", false)) font.Bold = true;
  if (ini.ReadBool(section, "fntItalic", false)) font.Italic = true;
  font.Name = ini.ReadString(section, "fntName", font.Name);
  // A hand-edited size outside what a font can have keeps the held one.
  const int size = ini.ReadInteger(section, "fntSize", font.Size);
  if (size >= 1 && size <= 1638) font.Size = size;
}

}  // namespace

void TForm1::FormCreate(Component*) {
  OptionFlags.ShiftSpaceDown = 0;
  OptionFlags.ConfirmCloseAll = 1;
  ClipList = &ClipListStore;
  UserClipFiles = &UserClipFilesStore;
  HtmlBarClips = &HtmlBarClipsStore;
  // On the header strip of the Clips page, where the quote check boxes stand.
  VersionLabel = Bevel1->Add<ui::Label>();
  VersionLabel->SetCaption("Quillory 1.06 beta");
  VersionLabel->SetBounds((tsClips->Width() - VersionLabel->Width()) / 2, chkQuotes->Top(),
                          VersionLabel->Width(), VersionLabel->Height());
  VersionLabel->SetVisible(chkQuotes->Visible());
  ui::Font pageFont = pc1->GetFont();
  pageFont.Color = ui::clWindow;
  pc1->SetFont(pageFont);
  ui::Font editorFont = lll->GetFont();
  editorFont.Name = "Fixedsys";
  editorFont.Size = 10;
  lll->SetFont(editorFont);
  lll->SetCaption("Quillory 1.0.6.6 beta");
  CenterEmptyAreaLabel();
  BuildRunTimeMenus();
  if (mnuClearAll) mnuClearAll->SetEnabled(false);
  if (mnpClearAll) mnpClearAll->SetEnabled(false);
  MruList = std::make_unique<ui::StringList>();
  PageCounter = 0;
  UntitledCount = 1;
  if (!IniFile) IniFile = std::make_unique<ui::IniFile>(SettingsPath(false));
  ReadSettings(*IniFile);
  ApplyClipBoxColors();
  ComboBox1Click(ComboBox1);
  ListBox1->SetTopIndex(IniFile->ReadInteger("SETTINGS", "TIDX", ListBox1->TopIndex()));
  SetClipRowHeight();
  const int deleteImage = OptionFlags.DeletePermanently ? 28 : 18;
  if (mnuDelf) mnuDelf->ImageIndex = deleteImage;
  if (btnDelf) btnDelf->SetImageIndex(deleteImage);
  App().SetHintPause(100);
  App().OnHint = [this](const std::string& hint) { ShowHint(hint); };
  DragAcceptFiles(Handle(), TRUE);
  OptionFlags.ColorPopupForBackground = 0;
  if (mnuOntop && mnuOntop->Checked()) {
    if (btnOntop) btnOntop->SetDown(true);
    SetTopMost(true);
  }
  MakeFirstBlankPage();
}

void TForm1::ReadSettings(const ui::IniFile& ini) {
  const bool menuHidden = ini.ReadBool("VIEW", "MMenu", false);
  if (mnpHideMenu) mnpHideMenu->SetChecked(menuHidden);
  if (mnuShowMenu) mnuShowMenu->SetChecked(!menuHidden);
  if (mnpHideMenu2) mnpHideMenu2->SetChecked(menuHidden);
  SetMenu(menuHidden ? nullptr : MainMenu1.get());
  const RECT r = BoundsRect();
  const int top = ini.ReadInteger("POS", "Top", r.top);
  const int left = ini.ReadInteger("POS", "Left", r.left);
  const int width = ini.ReadInteger("POS", "Width", r.right - r.left);
  const int height = ini.ReadInteger("POS", "Height", r.bottom - r.top);
  // A hand-edited size that no window can have keeps the design size; the window stays on the
  // work area of the screen nearest to where it was, as the system keeps a window it places.
  RECT wanted = r;
  if (width > 0 && height > 0 && width < 20000 && height < 20000)
    wanted = RECT{left, top, left + width, top + height};
  const RECT placed = FitIntoWorkArea(wanted);
  SetBounds(placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top);
  if (ini.ReadBool("SETTINGS", "wsMax", false)) ShowWindow(Handle(), SW_MAXIMIZE);
  ReadCheck(ini, "MENU", "FindInCB", mnuAllitems, true);
  if (mnuCurrent && mnuAllitems) mnuCurrent->SetChecked(!mnuAllitems->Checked());
  ReadCheck(ini, "MENU", "CaseAll", mnuCaseAll, false);
  // The recent list holds 1 to 20 entries; a count outside that range keeps the default.
  const int count = ini.ReadInteger("GENERAL", "MRUCOUNT", MruCount);
  MruCount = count >= 1 && count <= 20 ? count : 15;
  OptionFlags.WrapNewDocuments = ini.ReadBool("DOCUMENT", "Default Wrap", false);
  ui::Font editorFont = lll->GetFont();
  ReadFont(ini, "MAIN FONT", editorFont);
  lll->SetFont(editorFont);
  ui::Font listFont = ListBox1->GetFont();
  ReadFont(ini, "LBOX FONT", listFont);
  ListBox1->SetFont(listFont);
  OpenDialog1.Filter = ini.ReadString("SETTINGS", "Ofilter", OpenDialog1.Filter);
  SaveDialog1.Filter = ini.ReadString("SETTINGS", "Sfilter", SaveDialog1.Filter);
  FilterComboBox1->SetFilter(OpenDialog1.Filter);
  FileListBox1->SetMask(FilterComboBox1->Mask());
  ReadCheck(ini, "SETTINGS", "SaveX", mnuSaveSettingsonExit, true);
  OptionFlags.OneClickInsert = ini.ReadBool("GENERAL", "One", false);
  ReadCheck(ini, "GENERAL", "One2", mnfOneClick, false);
  OptionFlags.TrimTrailingOnEnter = ini.ReadBool("DOCUMENT", "TrimTrail", false);
  OptionFlags.TrimTrailingOnSave = ini.ReadBool("DOCUMENT", "TrimOnSave", false);
  const int paneWidth = ini.ReadInteger("SETTINGS", "PnlWidth", pc0->Width());
  if (paneWidth >= 0 && paneWidth < 5000) pc0->SetWidth(paneWidth);
  ReadFolderSettings(ini);
  ui::Font textFont = lll->GetFont();
  textFont.Color = ini.ReadInteger("COLORS", "Fclr", textFont.Color);
  lll->SetFont(textFont);
  // "BclrItem" names the background when "Bclr" is missing; the check then follows the
  // background, so a hand-edited item that disagrees with it, or names no colour, checks nothing.
  ui::Font pageFont = pc1->GetFont();
  const int colorItem = ini.ReadInteger("COLORS", "BclrItem", color_menu::kOtherItem);
  if (color_menu::IsColorItem(colorItem))
    pageFont.Color = color_menu::ItemColor(colorItem).value_or(pageFont.Color);
  pageFont.Color = ini.ReadInteger("COLORS", "Bclr", pageFont.Color);
  pc1->SetFont(pageFont);
  SyncColorMenu();
  ReadCheck(ini, "SETTINGS", "NO", mnuNameOnly, false);
  LastFindText = ini.ReadString("SETTINGS", "FTXT", "");
  ReadCheck(ini, "SETTINGS", "ABracket", mnuAutobracket, false);
  ReadCheck(ini, "SETTINGS", "AIndnt", mnuAutoindent, true);
  ReadCheck(ini, "SETTINGS", "TAC", mnuTextatcursor, true);
  OptionFlags.DeletePermanently = ini.ReadBool("GENERAL", "SRBin", false);
  ReadUserClipFiles(ini);
  FillClipLibraryCombo(ComboBox1);
  // An index naming no library selects the first.
  ComboBox1->SetItemIndex(ini.ReadInteger("SETTINGS", "CtxtIdx", 0));
  if (ComboBox1->ItemIndex() < 0) ComboBox1->SetItemIndex(0);
  ReadCheck(ini, "SETTINGS", "ATBR", mnuAutobrk, false);
  ReadCheck(ini, "VIEW", "VMTB", mnuVMainToolbar, true);
  ReadCheck(ini, "VIEW", "VATB", mnuVHtmlBar, false);
  ReadCheck(ini, "VIEW", "WMTB", mnuWrapToolbar, false);
  ReadCheck(ini, "VIEW", "WHTB", mnuWrapHtmlbar, false);
  // The side pane shows page 0 (Clips) or 1 (Folders); -1 and every other value hide it.
  const int paneIndex = ini.ReadInteger("VIEW", "pc0Active", -1);
  if (paneIndex >= 0 && paneIndex < pc0->PageCount() && paneIndex < mnuClipBox->Count()) {
    mnuClipBox->Items(paneIndex)->SetChecked(true);
    pc0->SetActivePageIndex(paneIndex);
    pc0->SetVisible(true);
  } else {
    pc0->SetVisible(false);
  }
  Splitter1->SetBounds(pc0->Width(), 0, Splitter1->Width(), Splitter1->Height());
  Splitter1->SetVisible(pc0->Visible());
  ReadCheck(ini, "VIEW", "VSTB", mnuVStatusbar, true);
  ReadCheck(ini, "VIEW", "FPTB", mnuFp, true);
  ReadCheck(ini, "VIEW", "ATop", mnuOntop, false);
  ReadCheck(ini, "VIEW", "FlatTB", mnuObtns, false);
  ReadCheck(ini, "VIEW", "FlatHB", mnuObtnsh, false);
  ReadCheck(ini, "VIEW", "BTXT", mnuButtonText, false);
  ReadCheck(ini, "VIEW", "HBIG", mnuBigButtonsh, false);
  mnpColorbycode->SetChecked(ini.ReadBool("SETTINGS", "CCode", false));
  HtmlBar->SetAlign(ini.ReadBool("VIEW", "ToolBtm", false) ? ui::Align::Bottom : ui::Align::Top);
  // "StartWith" checks the choice with that index; the separator (4, the default) and values
  // outside the submenu leave No Document checked.
  const int startWith = ini.ReadInteger("SETTINGS", "StartWith", 4);
  if (mnuStartwith && startWith >= 0 && startWith < mnuStartwith->Count() && startWith != 4)
    mnuStartwith->Items(startWith)->SetChecked(true);
  OptionFlags.ConfirmCloseAll = ini.ReadBool("GENERAL", "CCAll", true);
  ReadCheck(ini, "SETTINGS", "SPN", mnuShortPathName, false);
  ReadCheck(ini, "SETTINGS", "snbsp", mnuShiftnbsp, false);
  OptionFlags.BackupBeforeSave = ini.ReadBool("DOCUMENT", "BACKUP", false);
  OptionFlags.WarnOnRtfSave = ini.ReadBool("DOCUMENT", "WarnRtfSave", true);
  pc1->SetTabsAtBottom(ini.ReadBool("DOCUMENT", "TabsAtBottom", false));
  // Only "." and 1 to 19 more characters make a backup extension; anything else keeps ".bak".
  const std::string backupExt = ini.ReadString("DOCUMENT", "BACKUPEXT", ".bak");
  const std::string ext = backupExt.size() >= 2 && backupExt.size() <= 20 && backupExt[0] == '.'
                              ? backupExt
                              : std::string(".bak");
  std::copy(ext.begin(), ext.end(), BackupExt);
  BackupExt[ext.size()] = '\0';
  ReadRecentFiles(ini);
  LoadHtmlBarClips();
  DesignatedBrowser = ini.ReadString("Browsers", "Desig", "");
  const int imeMode = ini.ReadInteger("SETTINGS", "IMM", 0);
  if (imeMode == 1 || imeMode == 2 || imeMode == 64) {
    if (HIMC context = ImmGetContext(App().Handle())) {
      ImmSetConversionStatus(context, static_cast<DWORD>(imeMode), static_cast<DWORD>(imeMode));
      ImmReleaseContext(App().Handle(), context);
    }
    ImeIndicator = 44;
  } else {
    ImeIndicator = 43;
  }
  StatusBar1->Invalidate();
  StatusBar1->SetVisible(mnuVStatusbar && mnuVStatusbar->Checked());
  if (btnIndent) btnIndent->SetDown(mnuAutoindent && mnuAutoindent->Checked());
  if (ui::ToolButton* btnBr = HtmlBar->FindButton("btnBr"))
    btnBr->SetDown(mnuAutobrk && mnuAutobrk->Checked());
  if (btnVHtmlBar) btnVHtmlBar->SetDown(mnuVHtmlBar && mnuVHtmlBar->Checked());
  if (btnClips) btnClips->SetDown(mnuClips && mnuClips->Checked());
  if (btnFolders) btnFolders->SetDown(mnuFolders && mnuFolders->Checked());
}

void TForm1::ReadUserClipFiles(const ui::IniFile& ini) {
  const int count = ini.ReadInteger("CLIPS", "Items", 0);
  // The table keeps at most 50 files; a huge hand-edited count stops where the keys run out.
  for (int i = 0; i < count && UserClipFiles->Count() < UserItems::kCapacity; ++i) {
    const std::string path = ini.ReadString("CLIPS", std::to_string(i), "");
    if (path.empty() && i >= UserItems::kCapacity) break;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) continue;
    char line[41] = "";
    if (std::fgets(line, sizeof(line), file))
      UserClipFiles->Add(GetClipDescription(line, sizeof(line)).c_str(), 0, path.c_str(), 0);
    std::fclose(file);
  }
}

void TForm1::LoadHtmlBarClips() {
  if (HtmlBarClips->LoadFromFile(ProgramFolder() + HtmlBarClipFile)) return;
  ui::CenterMousePointer();
  ui::ShowMessageBox(
      "Failed loading string values for the HTML Bar buttons!\nInitializing the string values.",
      "Quillory", MB_OK | MB_ICONEXCLAMATION);
  ResetHtmlBarClips(HtmlBarClips, true, 0);
}

void TForm1::ReadRecentFiles(const ui::IniFile& ini) {
  MruList->Clear();
  int empty = 0;
  for (int i = 1; i <= MruCount; ++i) {
    const std::string entry = ini.ReadString("MRU", std::to_string(i), "");
    if (entry.empty()) ++empty;
    else MruList->Add(entry);
  }
  for (int i = 0; i < empty; ++i) MruList->Add("");
}

void TForm1::MakeFirstBlankPage() {
  if (pc1->PageCount() > 0) return;
  bool wanted = !App().Params().empty();
  for (ui::MenuItem* item : {mnuMRUFiles, mnuMRUFile, mnuBlankHTMLPage, mnuBlankPage})
    wanted = wanted || (item && item->Checked());
  if (!wanted) return;
  AddDocumentTab("Untitled" + std::to_string(UntitledCount++), true, 0, false, false);
}

void TForm1::FormShow(Component*) {
  ShowHint(App().Hint());
  ApplyBarStyles();
  std::string lastFile;
  if (IniFile) lastFile = IniFile->ReadString("SETTINGS", "LstFile", "");
  OpenDialog1.InitialDir = ExtractFilePath(lastFile);
  const CommandLineFiles commandLine = SplitCommandLine(App().Params());
  if (!commandLine.files.empty()) {
    // Names are made absolute at once, so that a later change of the current folder cannot send
    // a save elsewhere, and against the folder the program started in: the Folders page has
    // already made its own folder current while the settings were read.
    const std::string& started = App().StartFolder();
    if (commandLine.single)
      OpenCommandLineFile(MakeAbsolutePath(commandLine.files.front(), started));
    else
      for (const std::string& file : commandLine.files)
        OpenFile(MakeLongPath(MakeAbsolutePath(file, started)), true);
    IniFile.reset();
  } else if (mnuMRUFile && mnuMRUFile->Checked()) {
    OpenLastFile(lastFile);
    IniFile.reset();
  } else if (mnuMRUFiles && mnuMRUFiles->Checked()) {
    OpenLastFiles();
    IniFile.reset();
  } else if (mnuBlankHTMLPage && mnuBlankHTMLPage->Checked()) {
    FillBlankHtmlPage();
  }
  if (pc1->PageCount() > 0) {
    UpdateDocumentPanels(pc1->ActivePageIndex());
    // The loads above ran with the editor's notifications masked: the panels and commands that
    // follow the caret and the selection learn of the document now, as from a click in it.
    ShowInsertMode();
    EditorSelectionChange(ActiveEditor());
    ActiveEditor()->SetFocus();
  } else {
    UpdateDocumentPanels(-1);
  }
  if (HtmlBarClips->Count() == 0) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "Could not load any HTML element for the HTML Bar!\nLoading default values.", "Quillory",
        MB_OK | MB_ICONEXCLAMATION);
    ResetHtmlBarClips(HtmlBarClips, true, 0);
  }
  UpdateCommandStates();
}

void TForm1::FillBlankHtmlPage() {
  TmyR* editor = CurEditor = EditorOfPage(0);
  if (!editor) return;
  InsertPageOutline(false);
  editor->SetModified(false);
}

void TForm1::OpenCommandLineFile(const std::string& text) {
  TmyR* editor = CurEditor = EditorOfPage(0);
  if (!editor) return;
  const std::string name = MakeLongPath(text);
  const bool isRtf = IsRtfFile(text);
  const bool isBinary = IsBinaryFile(text);
  std::string errorTitle = "Sent to -> Quillory";
  if (isBinary && !isRtf) {
    errorTitle = "Sent to-> Quillory";
    const int answer = ui::ShowMessageBox(
        "It seems to be an executable or a binary file which may well not be viewed properly in "
        "Quillory.\n\nOpen it anyway?",
        "Sent to-> Quillory", MB_YESNO | MB_ICONQUESTION);
    OpenDialog1.FileName.clear();
    if (answer != IDYES) return;
  }
  bool loaded = false;
  {
    EditorFreeze freeze(editor);
    try {
      editor->PlainText = !isRtf;
      editor->LoadFromFile(name);
      editor->IsBinary = isBinary;
      SetWindowTitle(name);
      pc1->ActivePage()->SetCaption(ExtractFileName(name));
      // The load leaves the document unmodified, except for the time stamp of a ".LOG" file:
      // that line is an edit the user has yet to save, and the exit must ask about it.
      AddToRecentDocumentsLater(text);
      InsertMruEntry(name);
      loaded = true;
    } catch (const ui::Error&) {
      editor->PlainText = true;
    }
  }
  if (!loaded) {
    editor->SetModified(false);
    for (ui::MenuItem* item : {mnuUndo, mnpUndo})
      if (item) item->SetEnabled(false);
    if (btnUndo) btnUndo->SetEnabled(false);
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error opening " + name + " !", errorTitle, MB_OK | MB_ICONERROR);
  }
  if (!(isBinary && !isRtf)) OpenDialog1.InitialDir = ExtractFilePath(name);
}

void TForm1::OpenLastFile(const std::string& lastFile) {
  const int caret = IniFile ? IniFile->ReadInteger("SETTINGS", "CaretPos", 0) : 0;
  if (lastFile.empty()) return;
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(BusyCursor);
  TmyR* editor = CurEditor = EditorOfPage(0);
  ui::TabSheet* page = pc1->Pages(0);
  try {
    const bool isRtf = IsRtfFile(lastFile);
    if (isRtf) page->SetImageIndex(31);
    editor->PlainText = !isRtf;
    editor->LoadFromFile(lastFile);
    editor->IsBinary = IsBinaryFile(lastFile);
    // A caret stored past the end of a file that has since shrunk goes to the end.
    editor->SetSelStart(std::clamp(caret, 0, editor->TextLength()));
    page->SetCaption(ExtractFileName(lastFile));
    SetWindowTitle(lastFile);
    if (const int icon = TabIconForFile(lastFile); icon >= 0) page->SetImageIndex(icon);
    pc1->SetVisible(true);
    AddToRecentDocumentsLater(lastFile);
  } catch (const ui::Error&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "The most-recently-used file was not found.\nThe program will start with a blank "
        "document.",
        "Start with the MRU File - Quillory", MB_OK | MB_ICONEXCLAMATION);
    if (IniFile) {
      try {
        IniFile->WriteString("SETTINGS", "LstFile", MruList->Count() > 0 ? (*MruList)[0] : "");
      } catch (const ui::Error&) {
      }
    }
    SetWindowTitle("");
    page->SetCaption("New1");
    page->SetImageIndex(0);
    editor->FileName.clear();
    editor->PlainText = true;
    editor->Clear();
    editor->SetModified(false);
    DeleteMruEntry(0);
  }
  UpdateCaretPosition();
  UpdateSelectionCommands();
}

void TForm1::AddToRecentDocumentsLater(const std::string& path) {
  RecentDocumentsWaiting.push_back(path);
  if (!RecentDocumentsTimer) {
    RecentDocumentsTimer = std::make_unique<ui::Timer>();
    RecentDocumentsTimer->SetEnabled(false);
    RecentDocumentsTimer->SetInterval(1);
    RecentDocumentsTimer->OnTimer = [this](Component*) { AddWaitingRecentDocuments(); };
  }
  // A timer's message comes only when no other message and no painting waits.
  RecentDocumentsTimer->SetEnabled(true);
}

void TForm1::AddWaitingRecentDocuments() {
  if (RecentDocumentsTimer) RecentDocumentsTimer->SetEnabled(false);
  const std::vector<std::string> waiting = std::move(RecentDocumentsWaiting);
  RecentDocumentsWaiting.clear();
  for (const std::string& path : waiting) SHAddToRecentDocs(SHARD_PATHA, path.c_str());
}

void TForm1::OpenLastFiles() {
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(BusyCursor);
  const int files = IniFile->ReadInteger("OPENED MRUs", "Files", 0);
  // A hand-edited count far beyond what a window can hold is cut to what the keys can name.
  for (int i = 0; i < std::min(files, 1000); ++i) {
    const std::string key = std::to_string(i);
    const std::string path = IniFile->ReadString("OPENED MRUs", key, "");
    if (path.empty()) continue;
    try {
      OpenFile(path, true);
      if (TmyR* editor = ActiveEditor()) {
        const int caret = IniFile->ReadInteger("OPENED MRUs", key + "SStart", 0);
        editor->SetSelStart(std::clamp(caret, 0, editor->TextLength()));
      }
    } catch (const ui::Error&) {
    }
  }
  if (pc1->PageCount() > 0) {
    const int active = IniFile->ReadInteger("OPENED MRUs", "ActiveIdx", 0);
    if (active >= 0 && active < pc1->PageCount()) {
      pc1->SetActivePageIndex(active);
      CurEditor = ActiveEditor();
      SetWindowTitle(CurEditor->FileName);
    }
  }
}
