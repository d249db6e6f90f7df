// The main window: it holds the documents, the shared option bits and every command of the editor.
#pragma once
#include <windows.h>
#include <shellapi.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/application.h"
#include "ui/check_box.h"
#include "ui/color_dialog.h"
#include "ui/combo_box.h"
#include "ui/dialogs.h"
#include "ui/directory_list_box.h"
#include "ui/drive_combo_box.h"
#include "ui/file_list_box.h"
#include "ui/filter_combo_box.h"
#include "ui/find_dialog.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/menu.h"
#include "ui/page_control.h"
#include "ui/print_dialogs.h"
#include "ui/rich_edit.h"
#include "ui/splitter.h"
#include "ui/status_bar.h"
#include "ui/string_list.h"
#include "ui/timer.h"
#include "ui/tool_bar.h"

#include "app/lists/user_items.h"
#include "app/lists/vok_list.h"
#include "app/window/menu_items.h"

class TmyR;

using ui::App;
using ui::Component;
using ui::TheScreen;

// The option and state bits that every subsystem reads.
struct TOptionFlags {
  unsigned ColorPopupForBackground : 1;
  unsigned NumLockOn : 1;
  unsigned CapsLockOn : 1;
  unsigned ShiftSpaceDown : 1;
  unsigned OneClickInsert : 1;
  unsigned BackupBeforeSave : 1;
  unsigned ConfirmCloseAll : 1;
  unsigned DeletePermanently : 1;
  unsigned TrimTrailingOnEnter : 1;
  unsigned TrimTrailingOnSave : 1;
  unsigned WrapNewDocuments : 1;
  unsigned WarnOnRtfSave : 1;
};

class TForm1 : public ui::Form, public TMenuItems {
 public:
  using Handler = void (TForm1::*)(Component* sender);

  TForm1();
  ~TForm1() override;

  // --- components ---
  ui::ToolBar* ToolBar1 = nullptr;
  ui::ToolBar* HtmlBar = nullptr;
  ui::PageControl* pc0 = nullptr;
  ui::TabSheet* tsClips = nullptr;
  ui::TabSheet* tsFolders = nullptr;
  ui::PageControl* pc1 = nullptr;
  ui::Label* lll = nullptr;
  ui::StatusBar* StatusBar1 = nullptr;
  std::unique_ptr<ui::MainMenu> MainMenu1;
  std::unique_ptr<ui::PopupMenu> mnpMain;
  ui::OpenDialog OpenDialog1;
  ui::SaveDialog SaveDialog1;
  ui::PrintDialog pd1;
  ui::PrinterSetupDialog psd1;
  std::unique_ptr<ui::ImageList> imlMain;
  std::unique_ptr<ui::ImageList> imlHtml;
  std::unique_ptr<ui::ImageList> imlClr;

  // --- fields, in declaration order ---
  uint8_t CaretChar = 0;
  uint8_t CaretLeadByte = 0;
  std::unique_ptr<ui::IniFile> IniFile;
  uint8_t ImeIndicator = 43;
  char BackupExt[23] = ".bak";
  HWND NextClipboardViewer = nullptr;
  std::unique_ptr<ui::StringList> MruList;
  ui::Control* PromptEdit = nullptr;
  ui::Label* PromptModeLabel = nullptr;
  ui::Label* VersionLabel = nullptr;
  ui::Splitter* ResultSplitter = nullptr;
  ui::ListBox* ResultBox = nullptr;
  int32_t PageCounter = 0;
  int32_t UntitledCount = 0;
  int32_t CaretColumn = 0;
  int32_t MruCount = 15;
  int32_t ResultLibrary = 0;
  int32_t CaretLine = 0;
  int32_t LastLine = 0;
  int32_t PromptNumber = 0;
  TOptionFlags OptionFlags{};
  std::string LastFile;
  std::string LastFindText;
  std::unique_ptr<ui::PopupMenu> HeadingsMenu, FontPlusMenu, CharsMenu, ListsMenu, FormElementsMenu;
  std::unique_ptr<ui::PopupMenu> TabMenu;
  std::unique_ptr<ui::PopupMenu> FormMenu;
  ui::MenuItem* mnpHideMenu2 = nullptr;
  int16_t BusyCursor = 6;
  const std::string HtmlBarClipFile = "hbctt.ini";
  const std::string PreviewTempFile = "tp~_~$0.htm";
  int32_t BuiltinClipLast = 6;
  int32_t UserClipBase = 7;
  TmyR* CurEditor = nullptr;
  bool ImageRecognised = false;
  std::string DesignatedBrowser;
  // The clip library shown in the Clip Box, the user's clip files (description and path) and the
  // HTML bar strings (pair t belongs to the button with tag t).
  VokList* ClipList = nullptr;
  VokList ClipListStore;
  UserItems* UserClipFiles = nullptr;
  UserItems* HtmlBarClips = nullptr;
  UserItems UserClipFilesStore;
  UserItems HtmlBarClipsStore;

  // --- Clip Box: the Clips page of the side pane ---
  ui::Panel* Bevel1 = nullptr;
  ui::CheckBox* chkQuotes = nullptr;
  ui::CheckBox* chkDouble = nullptr;
  ui::ComboBox* ComboBox1 = nullptr;
  ui::ListBox* ListBox1 = nullptr;
  ui::Splitter* Splitter1 = nullptr;
  std::unique_ptr<ui::PopupMenu> mnpClipBox;
  // The library shown failed to load (a user library, or a Reload): its file is not written until
  // a load of it succeeds or Reset All rebuilds it, and nothing can be added meanwhile.
  bool ClipLoadFailed = false;
  // Makes the Clips page's controls, its popup menu and the side pane's splitter.
  void BuildClipBox();
  void FillClipLibraryCombo(ui::ComboBox* combo);
  void ComboBox1Click(Component* sender);
  void FillListFromClipTable(ui::ListBox* listBox);
  void SaveClipFile(VokList* list);
  // The file of the library chosen in ComboBox1; the program folder alone with no choice.
  std::string ClipLibraryPath() const;
  std::string ClipLibraryPath(int index) const;
  void UpdateQuoteCheckBoxes();
  void CreateResultBox(ui::Control* parent);
  void FitListBoxExtent(ui::ListBox* listBox);
  // The pane colours: the editor background and text colour.
  void ApplyClipBoxColors();
  // The list's row height follows its font: the character height plus 4.
  void SetClipRowHeight();
  void ListBox1Click(Component* sender);
  void ListBox1DblClick(Component* sender);
  void ListBox1KeyDown(Component* sender, WORD& key, unsigned shift);
  void ListBox1MouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void ListBox1MouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void ListBox1DrawItem(ui::ListBox* sender, int index, const RECT& rect, bool selected, HDC dc);
  void chk2QuotesClick(Component* sender);
  void mnuClipBoxClicks(Component* sender);
  void btnClipsClick(Component* sender);
  void btnFoldersClick(Component* sender);
  void pc0Change(Component* sender);
  void pc0Resize(Component* sender);
  void Splitter1Moved(Component* sender);
  void ResultBoxClick(Component* sender);
  void ResultBoxDblClick(Component* sender);
  // The popup's commands.
  void mnpClipBoxClicks(Component* sender);
  void mnpClipCaseClicks(Component* sender);
  void mnpClipFind(Component* sender);
  void Font1Click(Component* sender);
  // Prepares the popup's items for a point of the list (no row there: `row` -1).
  void PrepareClipPopup(int row);
  // The list font's size in points for the Font Size commands.
  void SetClipListFontSize(int size);

  // --- Folders: the second page of the side pane ---
  ui::DriveComboBox* DriveComboBox1 = nullptr;
  ui::DirectoryListBox* DirectoryListBox1 = nullptr;
  ui::FileListBox* FileListBox1 = nullptr;
  ui::FilterComboBox* FilterComboBox1 = nullptr;
  std::unique_ptr<ui::PopupMenu> mnpFiles;
  // Makes the Folders page's controls and its popup menu.
  void BuildFolders();
  // Start-up: the filter entry, the drive, the folder and the file row from "CLIPBOX".
  void ReadFolderSettings(const ui::IniFile& ini);
  void WriteFolderSettings(ui::IniFile& ini);
  // The open filter as the configuration dialog's Filters page applies it: the open dialog's and
  // the filter combo's, whose chosen entry then sets the file list's mask.
  void ApplyOpenFilter(const std::string& filter);
  // After a file command: the file list reads its folder again, keeping its top row.
  void RefreshFolderFiles();
  void tsFoldersShow(Component* sender);
  void DriveComboBox1Change(Component* sender);
  void DirectoryListBox1Click(Component* sender);
  void DirectoryListBox1MouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift,
                                  int x, int y);
  void FileListBox1Click(Component* sender);
  void FileListBox1DblClick(Component* sender);
  void FileListBox1Enter(Component* sender);
  void FileListBox1KeyDown(Component* sender, WORD& key, unsigned shift);
  void FileListBox1MouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x,
                             int y);
  void FileListBox1MouseMove(ui::Control* sender, unsigned shift, int x, int y);
  void FilterComboBox1Change(Component* sender);
  void mnpFilesPopup(Component* sender);
  void mnfOpenClick(Component* sender);
  void mnfCurrentFileFolderClick(Component* sender);
  void mnfRefreshClick(Component* sender);
  void mnfDeletefClick(Component* sender);
  void mnfRenameClick(Component* sender);
  void FileTypesClick(Component* sender);
  void mnfHideClick(Component* sender);

  // --- start-up ---
  void FormCreate(Component* sender);
  void FormShow(Component* sender);
  void ReadSettings(const ui::IniFile& ini);
  void ReadRecentFiles(const ui::IniFile& ini);
  // The user clip files listed under "CLIPS", each with the description its file begins with.
  void ReadUserClipFiles(const ui::IniFile& ini);
  // The HTML bar strings from the program folder's string file.
  void LoadHtmlBarClips();
  // The menus made at run time: the window's right-click menu, the HTML bar's drop-downs and the
  // document tab menu.
  void BuildRunTimeMenus();
  // Start with Blank HTML Page: the first page holds an empty web page.
  void FillBlankHtmlPage();
  // The label of the empty document area goes to the middle of the window, beside the side pane
  // while it shows: a third of the way down by three label heights, or by one after a resize.
  void CenterEmptyAreaLabel(bool afterResize = false);
  // The untitled page that start-up makes when it will show a document.
  void MakeFirstBlankPage();
  // The one file of the command line, loaded into the first page.
  void OpenCommandLineFile(const std::string& text);
  // Start with MRU File and MRU Files.
  void OpenLastFile(const std::string& lastFile);
  void OpenLastFiles();
  // Adds a file to the shell's recent documents once the window has painted: the shell takes about
  // a tenth of a second for it under Wine, which start-up spends before the document shows.
  void AddToRecentDocumentsLater(const std::string& path);
  // Adds the files still waiting; also when the window goes before its timer came.
  void AddWaitingRecentDocuments();
  std::vector<std::string> RecentDocumentsWaiting;
  std::unique_ptr<ui::Timer> RecentDocumentsTimer;

  // --- shut-down ---
  void FormCloseQuery(Component* sender, bool& canClose);
  void FormClose(Component* sender, ui::CloseAction& action);
  void mnuExitClick(Component* sender);

  // --- window messages of the main window ---
  LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam) override;
  void WMSysCommand(UINT code, LRESULT& result);
  void WMDropFiles(HDROP drop);
  void WMDrawClipboard();
  void WMChangeCBChain(HWND leaving, HWND next);

  // --- documents ---
  void AddDocumentTab(const std::string& name, bool isNew, int imageIndex, bool isRtf,
                      bool isBinary);
  void OpenInBlankTab(const std::string& name);
  void SetWindowTitle(const std::string& name);
  void OpenFile(const std::string& name, bool addToRecent);
  // The editor of the active page, or nullptr without documents.
  TmyR* ActiveEditor() const;
  TmyR* EditorOfPage(int index) const;
  // Deletes a stale preview page in the current document's folder.
  void DeletePreviewPage();

  // --- recent files ---
  static constexpr int kMaxRecentFiles = 20;
  // The recent-file items mru1 .. mru20 of the Recent Files submenu, between N9 and mruSep.
  std::array<ui::MenuItem*, kMaxRecentFiles> mru{};
  int FindMruEntry(const std::string& fileName) const;
  void DeleteMruEntry(int index);
  void InsertMruEntry(const std::string& fileName);
  // Makes the items mru1 .. mru20, hidden, before mruSep.
  void BuildRecentFileItems();
  // After every change to the list: Quick Open's state without documents follows the newest entry.
  void MruListChanged();
  void RebuildRecentFilesMenu();
  void File1Click(Component* sender);
  void mnuReOpenClick(Component* sender);
  void mruClick(Component* sender);
  void mnuRefreshListClick(Component* sender);
  void mnuNameOnlyClick(Component* sender);
  void mnuRFlClick(Component* sender);
  void mnuRemoveAllClick(Component* sender);
  void mnuOpenAllClick(Component* sender);
  void btnReloadMouseMove(Component* sender);
  // Reads the editor's file again under the busy cursor with its events masked and its drawing
  // off, all three restored on every way out; the caret keeps its position and, with
  // `keepScroll`, the first visible line stays first. False when the file could not be read: the
  // text then stays as it was.
  bool ReloadDocument(TmyR* editor, bool keepScroll);

  // --- file operations and the document tab menu ---
  void mnuDelfClick(Component* sender);
  void mnuMRFClick(Component* sender);
  void mnuSaveCopyAsClick(Component* sender);
  void mnuInsertfClick(Component* sender);
  // Opens or activates the counterpart of a source or header file (Ctrl+F6).
  void mnpOSHClick(Component* sender);
  void pc1MouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void TabMenuPopup(Component* sender);
  void TabMenuClick(Component* sender);
  // Quick Open turns into Reload as soon as one page's document has a file name.
  void ApplyReloadButtonRule();
  // Takes a path out of the recent files, when it is there.
  void RemoveMruPath(const std::string& path);

  // --- view in browser ---
  void mnuBDefaultClick(Component* sender);
  void mnuBExternalClick(Component* sender);
  // The right button on the Browser button views the document in the external browser.
  void btnVibMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  // How View in Browser measures a drive's free space (DiskFreeSpaceOfDrive).
  std::function<int64_t(int drive)> DriveFreeSpace;
  // Writes the document to the preview page at `path`, replacing an older one.
  void WritePreviewPage(TmyR* editor, const std::string& path);

  // --- page outline generator ---
  void mnuCustomizedClick(Component* sender);
  void mnuCustomizedpClick(Component* sender);

  // --- configuration dialog ---
  // The page the configuration dialog shows when it opens next (1: HTML).
  int LastConfigPage = 0;
  void mnuConfigClick(Component* sender);
  // BackupExt becomes "." and at most the first 19 characters of the text.
  void SetBackupExtension(const std::string& text);

  // --- command states and status panels ---
  void UpdateCommandStates();
  void UpdateSelectionCommands();
  void UpdateCaretPosition();
  // The caret line's text from the selection start on, up to two bytes and never past the line's
  // end: what the character code in the status bar needs.
  struct CaretText {
    int start = 0;
    std::string text;
  };
  // The same, also reading the caret line's text from the selection start when `caret` is given.
  void UpdateCaretPosition(CaretText* caret);
  void UpdateDocumentPanels(int pageIndex);
  // The Save tool button is enabled exactly when the active page's document is modified.
  void UpdateSaveButton();
  void ShowInsertMode();
  void EditorChange(Component* sender);
  void EditorSelectionChange(Component* sender);
  void EditorKeyDown(Component* sender, WORD& key, unsigned shift);
  // Keys of the whole window, heard before the focused control: Open Source/Header's Ctrl+F6
  // works wherever the focus is (the tab strip after a click on a tab, a side pane's list).
  void FormKeyDown(Component* sender, WORD& key, unsigned shift);
  void EditorKeyPress(Component* sender, char& key);
  void EditorMouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);
  void pc1Change(Component* sender);
  // The buttons and popup items that follow Find, Replace, Trim Now and Clear All.
  void SyncTextCommandFollowers();
  // Panel 1 takes the width that panels 2 to 9 leave.
  void StatusBar1Resize(Component* sender);
  // The application's hint event: the hint panel and the lock-key panels.
  void ShowHint(const std::string& hint);
  // Quick Open shows image 26 and "&Quick Open"; Reload mode image 16 and "&Reload".
  void SetQuickOpenMode(bool reload);
  bool InReloadMode() const;
  // The Quick Open button's caption under its image: the name of its mode.
  const char* ReloadButtonCaption() const;
  void mnuReloadClick(Component* sender);

  // --- opening, saving and closing ---
  void mnuNewClick(Component* sender);
  void mnuOpenClick(Component* sender);
  void mnuSaveClick(Component* sender);
  void mnuSaveAsClick(Component* sender);
  void mnuSaveSelectionAsClick(Component* sender);
  void mnuSaveAllClick(Component* sender);
  void mnuCloseClick(Component* sender);
  void mnuCloseAllClick(Component* sender);
  // The save question for the current document: Yes saves, Cancel aborts the calling command.
  void QuerySaveCurrent();
  // Rules that every command writing a document applies.
  void MakeBackup(TmyR* editor, const std::string& title, const std::string& failure,
                  bool centerPointer);
  bool ConfirmRtfSave(TmyR* editor, const std::string& title);
  void TrimBeforeSave(TmyR* editor);
  void RefuseBinarySave(TmyR* editor, const std::string& title, bool centerPointer);
  // The file name of a page's document, or its caption when it is untitled.
  std::string DocumentName(int pageIndex) const;
  // Status panel 8 from the current editor's file size.
  void ShowFileSize();

  // --- settings ---
  void SaveSettings(ui::IniFile& ini);
  // The program's path with the extension ".ini"; the program entry lower-cases it.
  static std::string SettingsPath(bool lowerCase);
  void mnuSaveSettingsNowClick(Component* sender);
  void CheckedOnly(Component* sender);

  // --- editing ---
  void mnuPasteClick(Component* sender);
  void mnuPasteNewClick(Component* sender);
  void mnuAcapClick(Component* sender);
  void mnuFpClick(Component* sender);
  // The Options menu opens.
  void Options1Click(Component* sender);
  void TtoggleChecks(Component* sender);
  // The View menu opens.
  void View1Click(Component* sender);
  // A right click on the window's own surface opens FormMenu.
  void FormMouseDown(ui::Control* sender, ui::MouseButton button, unsigned shift, int x, int y);

  // --- editing commands, keys and clipboard ---
  void mnuUndoClick(Component* sender);
  void mnuCutClick(Component* sender);
  void mnuCopyClick(Component* sender);
  void mnuDelClick(Component* sender);
  void mnuDelWordClick(Component* sender);
  void mnuDelLineClick(Component* sender);
  void mnuDelete2StartLineClick(Component* sender);
  void mnuDelete2EndLineClick(Component* sender);
  void mnuCopyAllClick(Component* sender);
  void mnuCopyPathNameClick(Component* sender);
  void mnuSelectAllClick(Component* sender);
  void mnuClearAllClick(Component* sender);
  void mnuDupLineClick(Component* sender);
  void mnuTimeDateClick(Component* sender);
  void mnuWordWrapClick(Component* sender);
  void mnuAutoindentClick(Component* sender);
  void mnpMainPopup(Component* sender);
  // The popup's Delete items take the captions, shortcuts and commands of Edit > Delete.
  void FillPopupDeleteItems();
  // Enter's line break, after `prefix` (may be null), with Auto-indent and trim-on-Enter applied.
  void InsertLineBreak(const char* prefix);
  // The word of the control's line `line` around the 0-based column; "" when there is none, the
  // line does not exist or the column lies past the line's end.
  std::string GetWordAt(int column, int line);
  // What Find and Replace propose: the selection, else the word at the caret when Text at Cursor
  // is checked, else the last search text.
  std::string SearchProposal(TmyR* editor);
  // Replaces the selection as one undoable change; a selection of the whole text goes through
  // ReplaceWholeText, and the caret ends after the new text.
  void ReplaceSelectionUndoably(TmyR* editor, const std::string& text);

  // --- line and case transforms ---
  void Trim(Component* sender);
  void CaseClicks(Component* sender);
  void PrefixClick(Component* sender);
  void SuffixClick(Component* sender);
  void mnuSortLinesClick(Component* sender);
  void mnuByteWordCountClick(Component* sender);
  // Cuts the blanks at the end of every line of the editor, under a wait box, keeping the
  // selection and the scroll position; with no blank to cut the document stays as it is.
  void TrimTrailingSpaces(TmyR* editor);
  // Replaces the editor's whole text as one change, at about the cost of loading that text; the
  // undo history goes, and for a plain text Ctrl+Z takes the change back in one step. A rich text takes the format at the caret throughout: the road for the
  // commands that rewrite a document as a whole, not for those that change some of its
  // characters (TmyR::ChangeInPlace).
  void ReplaceWholeText(TmyR* editor, const std::string& text);
  // Replaces a rich text's stretch from `start` to `end` with characters in UTF-16, every one
  // kept, as one change that Ctrl+Z takes back with the old formats. The new text takes the
  // format of the stretch's first character, or with `unify` the format at the selection as it
  // is now (the way ReplaceWholeText unifies a rich text).
  void ReplaceRichStretch(TmyR* editor, int start, int end, std::wstring_view text, bool unify);
  // Prefix or Suffix of a rich text's lines, by its characters in UTF-16.
  void AffixRichLines(TmyR* editor, bool prefix, bool blankLinesToo, const std::string& value,
                      const std::string& title);
  // After a change made with the editor's notifications masked: the last-line panel, Save, Undo
  // and the caret panels catch up.
  void AfterBulkEdit(TmyR* editor);

  // --- strip element and strip tags ---
  void mnuStripTagsClick(Component* sender);
  void mnuStripElementClick(Component* sender);
  // Strip HTML Tags of a rich text's selection or whole text, every character kept.
  void StripRichTags(TmyR* editor, bool selection);

  // --- HTML bar ---
  using MouseHandler = void (TForm1::*)(ui::ToolButton* sender, ui::MouseButton button,
                                        unsigned shift);
  // With `all`: the table becomes the 23 built-in strings. Otherwise pair `index` gets its
  // built-in string back.
  void ResetHtmlBarClips(UserItems* table, bool all, int index);
  // The string of the HTML bar button with this tag, or nullptr when the table holds none for it
  // (a tag outside the table, or an empty string): such a button inserts nothing.
  const char* HtmlBarString(int tag) const;
  // Wraps the selection in `open` and `close`, or unwraps it when it is at least as long as both
  // and begins and ends with them (letters A-Z compared case-blind), leaving the result selected;
  // without a selection inserts both with the caret (and the focus) between them.
  void InsertTagPair(const char* open, const char* close);
  // The button's string unchanged through InsertTemplate (inline insertion).
  void HtmlButtonsClick(Component* sender);
  // The button's string through IndentTemplate first when Auto-indent is on (block insertion).
  void btnCrTagsClick(Component* sender);
  void btnFntClick(Component* sender);
  void btnBoldClick(Component* sender);
  void btnItalicClick(Component* sender);
  void btnULineClick(Component* sender);
  void btnNbspClick(Component* sender);
  void btnAnchorClick(Component* sender);
  void btnBrClick(Component* sender);
  // Links a style sheet chosen in the open dialog, by its path relative to the document.
  void btnCssClick(Component* sender);
  void btnJscriptClick(Component* sender);
  // The right mouse button on the HTML bar's buttons (the other buttons are not acted on).
  void btnBrMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  void btnImageMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  void btnCssMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  void btnJscriptMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  // Options > HTML Auto-break, also the right button on BR.
  void mnuAutobrkClick(Component* sender);

  // --- Html menu insertions and page templates ---
  // The page outline around the selection (or with the caret inside BODY), normal or inverted.
  void mnuNormalClick(Component* sender);
  void mnuInvertedClick(Component* sender);
  // A new untitled document holding the outline, not modified.
  void mnuNormalpClick(Component* sender);
  void mnuInvertedpClick(Component* sender);
  // A new untitled document holding the HTML bar's page string, not modified.
  void mnuNewWebPageClick(Component* sender);
  void mnuInsCssClick(Component* sender);
  void mnuInsImgClick(Component* sender);
  // A chosen file's relative path replaces the selection; started by mnuJavaScript it asks for a
  // script.
  void mnuInsSrcClick(Component* sender);
  void mnuJavaScriptClick(Component* sender);
  // Shared by the outline commands and the blank page of the start options.
  void InsertPageOutline(bool inverted);
  void NewOutlinePage(bool inverted);

  // --- the HTML bar's drop-down menus ---
  // Writes every caption (and CharsMenu's images) of the menu that opens.
  void HtmlMenusPopup(Component* sender);
  void HeadingsClick(Component* sender);
  void FontPlusClick(Component* sender);
  // A special character: the caption without its first character replaces the selection.
  void InsertMenuItemText(Component* sender);
  void ListsClick(Component* sender);
  void FormElementsClick(Component* sender);
  void SelectOptionsClick(Component* sender);

  // --- table-size and colour-palette popup ---
  // Html > Wizards > Table... and the Table button: the table popup under the button (or at the
  // document area's corner while the HTML bar does not show it).
  void btnTableClick(Component* sender);
  // Html > Wizards > Color... (F8) and the colour button's right button: the palette under the
  // colour button, or centred on the screen while the HTML bar does not show it.
  void mnuColorClick(Component* sender);
  // Any mouse button on the colour button puts its popup in HTML mode; the right one opens the
  // palette.
  void btnHclrMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  // The popups opened at an anchor (a screen point just below a button's left edge), beside it
  // where the screen's edges ask; a palette without an anchor opens centred.
  void ShowTablePopup(POINT anchor, int buttonHeight);
  void ShowColorPalette(const POINT* anchor, int buttonHeight);
  // The screen point just below the named HTML bar button's left edge; false while the bar is
  // hidden or has no such button.
  bool HtmlBarAnchor(const char* buttonName, POINT& anchor) const;
  // Six upper-case hexadecimal digits, red, green, blue, of a colour 0x00BBGGRR.
  static std::string ColorToHtmlHex(int32_t color);
  // The colour 0x00BBGGRR of a "#RRGGBB" or "RRGGBB" text; none when it is not hexadecimal.
  static std::optional<int32_t> HtmlHexToColor(const std::string& text);
  // The rows of an empty table and its closing tag, lines indented in steps of two blanks
  // (doubleIndent) or one: new[] memory that the caller frees with delete[], or null when the
  // text is too large for memory.
  static char* BuildTableRows(unsigned rows, unsigned columns, bool doubleIndent);

  // --- colours and fonts ---
  // The colour popup: the editor background, or an HTML colour value for the document.
  std::unique_ptr<ui::PopupMenu> pmClrs;
  ui::MenuItem *mnpNone = nullptr, *System1 = nullptr, *Black1 = nullptr, *White1 = nullptr,
               *Gray1 = nullptr, *Maroon1 = nullptr, *Purple1 = nullptr, *Olive1 = nullptr,
               *Navy1 = nullptr, *Green1 = nullptr, *Teal1 = nullptr, *Silver1 = nullptr,
               *Red1 = nullptr, *Fuchsia1 = nullptr, *Lime1 = nullptr, *Yellow1 = nullptr,
               *Blue1 = nullptr, *Aqua1 = nullptr, *mnpDefault = nullptr,
               *mnpColorbycode = nullptr;
  ui::ColorDialog ColorDialog1;
  ui::FontDialog FontDialog1;
  // How the display's colour depth is measured (bits per pixel times planes); tests replace it.
  std::function<int()> MeasureColorDepth;
  int GetColorDepth() const;
  // Makes the colour popup and gives it to the tool bar's and the HTML bar's colour buttons.
  void BuildColorMenu();
  // The background and the text colour to every editor and pane; the colour popup follows.
  void ApplyEditorBackground(int32_t color);
  // Checks the popup's item that stands for the editor background (font colour of pc1).
  void SyncColorMenu();
  void pmClrsPopup(Component* sender);
  void mnpNoneClick(Component* sender);
  void Colorspm(Component* sender);
  void mnpDefaultClick(Component* sender);
  void mnpColorbycodeClick(Component* sender);
  void mnuReverseClick(Component* sender);
  void mnuSetFontClick(Component* sender);
  void mnuUseDefaultClick(Component* sender);
  void btnSetColorsMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);

  // --- shell ---
  // Fills the 52-byte buffer with the owner name of the Windows installation (empty when it
  // cannot be read) and returns it.
  char* GetRegisteredOwner(char* buffer) const;
  // The file-system path of a shell special folder (a CSIDL), "" when the shell cannot name it.
  std::string GetSpecialFolderPath(int csidl) const;
  // Saves folder + linkName + ".lnk" pointing at target; 1, or the failure's error code.
  int CreateShortcut(const std::string& target, const std::string& linkName,
                     const std::string& folder) const;
  void mnuDesktopClick(Component* sender);
  void mnuStartmenuClick(Component* sender);
  void mnuSendtoClick(Component* sender);
  void mnuPrintClick(Component* sender);
  void mnuPrintSetupClick(Component* sender);
  void mnuTopicsClick(Component* sender);
  // Shows a context of the help file in the program folder (F1 and the outline's Help button).
  void ShowHelpTopic(int context);
  // The shortcut items checked by their files on disk, with the hint for what a click does.
  void RefreshShortcutItems();
  void mnuAboutClick(Component* sender);
  void ASCIITable1Click(Component* sender);

  // --- bars ---
  // Brings the bar or option that the menu item names in line with the item's check.
  void ApplyBarVisibility(Component* sender);
  // The bars as start-up shows them: the HTML bar's place in the View menu and its visibility,
  // both bars' big buttons, and their old-style buttons.
  void ApplyBarStyles();
  // The window ends, bottom up, with the status bar, the HTML bar when it stands at the bottom,
  // and the Result Box under its splitter.
  void StackBottomControls();
  void FormResize(Component* sender);
  void mnuViewbarsClick(Component* sender);
  void mnuVHtmlBarClick(Component* sender);
  void mnuVStatusbarClick(Component* sender);
  void mnuButtonTextClick(Component* sender);
  void mnuBigButtonshClick(Component* sender);
  void mnuWrapToolbarClick(Component* sender);
  void mnuWrapHtmlbarClick(Component* sender);
  void SwitchWrapable(ui::MenuItem* item, ui::ToolBar* bar);
  void mnuHBtmClick(Component* sender);
  void mnuOntopClick(Component* sender);

  // --- text insertion ---
  // Puts the template into the active document. Without the caret mark "^|" it replaces the
  // selection and leaves the caret after it. With the mark, an empty selection gets both parts
  // with the caret (and the focus) between them; a selection is wrapped in the two parts, or
  // unwrapped when it already begins and ends with them, and the result is left selected. Does
  // nothing without a document.
  void InsertTemplate(const char* text);
  // A copy of the template with the caret line's indentation (the blanks and tabs left of the
  // caret) after every line feed. The copy comes from new[]; the caller frees it with delete[].
  char* IndentTemplate(const char* text) const;
  // The number of blanks and tabs that begin the caret line before `position` (the selection
  // start); uses CaretColumn to find where the line begins.
  int LineIndentWidth(int position) const;
  // The wrap or unwrap of a non-empty selection that InsertTemplate and InsertTagPair make, the
  // result left selected.
  void WrapOrUnwrapSelection(TmyR* editor, std::string_view opening, std::string_view closing);

  // --- search, replace and go to ---
  ui::FindReplaceDialog FindDialog1{false, FR_HIDEUPDOWN};
  ui::FindReplaceDialog ReplaceDialog1{true, 0};
  void mnuFindClick(Component* sender);
  void mnuReplaceClick(Component* sender);
  void mnuFAgainClick(Component* sender);
  void mnuLineLocationClick(Component* sender);
  void mnuTopClick(Component* sender);
  void mnuBottomClick(Component* sender);
  // A request of either dialog (FINDMSGSTRING).
  void FindReplaceMessage(const FINDREPLACEA* request);
  // The find step of both dialogs and of Find Again; true when a match was selected.
  bool Find(ui::FindReplaceDialog* dialog);
  void Replace(ui::FindReplaceDialog* dialog);
  void btnFAgainMouseMove(Component* sender);
  // The right button on Find, Find Again or Replace: the caret to the start, middle or end.
  void frbtnsMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned shift);
  // Closing the last document, or opening one dialog, closes the search dialogs.
  void CloseSearchDialogs();
  // The number prompt: in count mode the number lands in PromptNumber (0 unless OK converted
  // one); in go-to-line mode the caret moves to the line, and a number out of range asks again.
  void ShowNumberPrompt(const std::string& caption, bool countMode);
  // OK of the number prompt; true when the prompt is to be asked again.
  bool NumberPromptOkClick(Component* sender, bool countMode);
  void NumberPromptCancelClick(Component* sender);

  // The program folder (the settings, the HTML bar strings and the preview page live there).
  std::string ProgramFolder() const;

 private:
  // Prefix or Suffix, with or without the blank lines.
  void AffixLines(bool prefix, bool blankLinesToo);
  // Ctrl+Shift+L and Ctrl+Shift+U on the selected lines.
  void IndentSelectedLines(TmyR* editor, bool unindent);
  // Runs one of the Delete commands on the active document under a redraw freeze.
  template <typename Change>
  void RunDeleteCommand(Change change);
  void BuildComponents();
  void BuildMenus();
  void BuildToolBar();
  void BuildHtmlBar();
  // The items of the HTML bar's five drop-down menus, with their handlers; captions come at
  // each opening.
  void FillHtmlMenus();
  void BuildImageLists();
  // Block insertion of the string with this tag.
  void InsertBlockString(int tag);
  // Bold, italic or underline of a rich-text selection switched: off when the whole selection
  // has it, else on.
  void ToggleRichTextStyle(DWORD effect);
  // The count of a list or options item: its caption's number, or the number prompt's for
  // "&Custom..."; 0 when nothing is to be inserted.
  int ListItemCount(ui::MenuItem* item, const char* promptCaption);
  // False, after telling the user, when the editor could not take this many more bytes.
  bool RoomForInsertion(uint64_t bytes);
  // The mouse events of the search tool buttons.
  void BindSearchButtons();
  void ReplaceAll(TmyR* editor, ui::FindReplaceDialog* dialog);
  // Where both search dialogs open, on the screen.
  POINT SearchDialogPlace() const;
};

extern TForm1* Form1;

// The free bytes of drive 1 (A) to 26 (Z) for the caller, -1 when the drive cannot be read.
int64_t DiskFreeSpaceOfDrive(int drive);

// Starts the program: the entry routine's work, apart from the message loop.
TForm1* CreateMainWindow();
