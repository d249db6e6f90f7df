/*
 * Constant tables here hold the rows of the main menu, of the editor, Clip Box and Folders popups,
 * and of the main tool bar, and each table is reached through an accessor that pairs its first row
 * with its row count. Each menu row names a TMenuItems field by member pointer, along with its
 * caption, shortcut, hint, TForm1 handler, start-up flags and radio group. Tool button rows do the
 * same with a picture index and a button style. The constants at the top hold the handlers, radio
 * group numbers, pictures and hints that more than one row uses, so changing one of them changes
 * every row that names it. The tables are plain static data: nothing in this file builds a menu or
 * calls a handler, so the code that reads the tables through the accessors decides how depth,
 * flags and groups take effect.
 */
#include "app/window/menu_tables.h"

namespace {

using M = TMenuItems;
using ui::scCtrl;
using ui::scShift;
using Style = ui::ToolButtonStyle;

// Handlers that several rows share.
constexpr TForm1::Handler kToggle = &TForm1::TtoggleChecks;
// Every row of the Start with radio group points at this one handler, so all five choices run the
// same CheckedOnly code. A new choice added to that group should reuse this constant so that it
// behaves like its neighbours.
constexpr TForm1::Handler kStartWith = &TForm1::CheckedOnly;

// Radio groups.
constexpr int kAutoCopyPasteGroup = 1;
// Clip Box page group: mnuClips and mnuFolders are its only members, and neither passes kChecked,
// so no page starts selected from this table. Group 1 above likewise holds only mnuAC and mnuAP,
// and neither of those starts checked.
constexpr int kClipBoxPageGroup = 2;
// Clip Box search group: mnuAllitems starts as the checked choice through kRadio | kChecked and
// mnuCurrent is the other member. Both send their clicks to the shared toggle handler rather than
// to a handler for the group.
constexpr int kClipFindGroup = 3;
// Start with group of five rows, of which only mnuNoDocument passes kRadio | kChecked. Each group
// value here belongs to one set of rows, and every row without kRadio passes 0, so a new radio set
// needs a number that none of these constants holds.
constexpr int kStartWithGroup = 7;

// Pictures (in imlMain) that a menu item shares with its tool button, as each starts.
constexpr int kPasteImage = 9;
// Each of these indices is named by a menu row and by its tool button (kPasteImage by mnuPaste,
// mnpPaste and btnPaste; kExitImage by mnuExit, mnpExit and btnExit), so editing the constant
// moves the picture on all of them at once. Rows that write a bare number, such as 40 on mnuReOpen
// or 11 on btnFind, are tied to nothing and must be changed one by one.
constexpr int kQuickOpenImage = 26;
// Shared by mnuDelf and btnDelf, both of which run mnuDelfClick.
constexpr int kDeleteToBinImage = 18;
// Shared by mnuReverse and btnReverse, which both call mnuReverseClick but each write their own
// hint string.
constexpr int kReverseImage = 23;
constexpr int kExitImage = 17;

// Hints that a menu item shares with its tool button.
constexpr char kNewHint[] = "New (Ctrl+N)| Create a new file";
// Each hint constant is written as short text, then '|', then long text. The shortcut named in the
// short part, Ctrl+S here, is plain text: nothing ties it to the scCtrl | 'S' value on mnuSave, so
// changing one means editing the other by hand. mnuSave and btnSave both use this hint.
constexpr char kSaveHint[] = "Save (Ctrl+S)|Save current file";
// Used by mnuClose and btnClose. The editor popup's mnpClose row leaves its hint empty, so this
// text shows only on the main menu item and the tool button.
constexpr char kCloseHint[] = "Close File (Ctrl+F4)|Close current file";
// Named by mnuExit and btnExit; mnpExit shares their picture and handler but passes an empty hint.
constexpr char kExitHint[] = "Exit (Alt+F4)|Close the application";
// mnuUndo and btnUndo share this text; mnpUndo repeats the Ctrl+Z shortcut but not the hint.
constexpr char kUndoHint[] = "Undo (Ctrl+Z)|Undo the last action done";
// Used by mnuCut and btnCut, both of which route to mnuCutClick, as does the popup's hintless
// mnpCut.
constexpr char kCutHint[] = "Cut (Ctrl+X)|Cut selected text out to Clipboard";
// Same pairing for copy: mnuCopy, btnCopy and the hintless mnpCopy all reach mnuCopyClick.
constexpr char kCopyHint[] = "Copy (Ctrl+C)|Copy selected text to Clipboard";
// Both rows that use this hint, mnuPaste and btnPaste, start with kDisabled. So do mnpPaste and
// the three Paste New rows, so every paste row in these tables starts disabled.
constexpr char kPasteHint[] =
    "Paste (Ctrl+V)|Paste what is in the Clipboard into current cursor position";
// Shared by mnuPasteNew and btnPasteNew. Unlike Paste, no row binds a shortcut to this command.
constexpr char kPasteNewHint[] = "Paste New|Create a new document and paste into it";
// Used by mnuDel, which sits one level down under the Delete submenu and has the VK_DELETE
// shortcut, and by btnDel on the tool bar.
constexpr char kDeleteHint[] = "Delete (Del)|Delete selected portion";
// Shared by the mnuWordWrap row and btnWordWrap, a Check-style button; both run mnuWordWrapClick.
constexpr char kWordWrapHint[] = "Word Wrap|Set wordwrap on/off";
// mnuAutoindent, which starts with kChecked, and btnIndent, a Check-style button, share this hint
// and the mnuAutoindentClick handler.
constexpr char kIndentHint[] = "Auto-indent|Turn on/off the automatic indentation";
// Used by mnuFind and btnFind. The Ctrl+F key itself is set only by the shortcut field of mnuFind,
// not by this text.
constexpr char kFindHint[] = "(R) Find (Ctrl+F)...|Search current document for the given string";
// mnuFAgain and btnFAgain share it; the VK_F3 on mnuFAgain is the only place F3 is bound in these
// tables.
constexpr char kFindAgainHint[] = "(R) Find Again (F3)|Repeat the last search";
// Shared by mnuReplace and btnReplace; mnpReplace in the editor popup carries the same Ctrl+R
// shortcut with an empty hint.
constexpr char kReplaceHint[] =
    "(R) Replace (Ctrl+R)...|Find given string and replace it with another given";
// Only mnuReload uses this constant. btnReload spells out its own hint naming F4, so editing this
// text changes the menu item alone.
constexpr char kQuickOpenHint[] = "Quick Open|Open the most recently accessed file";

// Rows are listed in display order. Each gives its depth, a member pointer to its TMenuItems field
// (nullptr when the row exists only by name), its name, a caption with & before the access key,
// shortcut, hint, handler, flags, radio group and, on a few rows, a picture index; rows that omit
// that last value get MenuRow's default for it. A row one level deeper than the row above opens
// that row's submenu: mnuReOpen at depth 1 is followed by depth-2 rows up to mnuOpenAll, and N11
// at depth 1 returns to File. Every "-" separator passes a null handler.
const MenuRow kMainMenu[] = {
    // File
    {0, &M::File1, "File1", "&File", 0, "", &TForm1::File1Click, 0, 0},
    {1, &M::mnuNew, "mnuNew", "&New", scCtrl | 'N', kNewHint, &TForm1::mnuNewClick, 0, 0},
    {1, &M::mnuNewWebPage, "mnuNewWebPage", "New &Web Page", scCtrl | 'W', "",
     &TForm1::mnuNewWebPageClick, 0, 0},
    {1, &M::mnuOpen, "mnuOpen", "&Open...", scCtrl | 'O', "", &TForm1::mnuOpenClick, 0, 0},
    {1, &M::mnuReOpen, "mnuReOpen", "&Recent Files", 0, "", &TForm1::mnuReOpenClick, 0, 0, 40},
    {2, &M::mnuRefreshList, "mnuRefreshList", "Refresh &List", 0, "", &TForm1::mnuRefreshListClick, 0, 0},
    {2, &M::N9, "N9", "-", 0, "", nullptr, 0, 0},
    {2, &M::mruSep, "mruSep", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuNameOnly, "mnuNameOnly", "&Name Only", 0, "", &TForm1::mnuNameOnlyClick, 0, 0},
    {2, &M::N8, "N8", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuShortPathName, "mnuShortPathName", "&Short Name", 0,
     "Short Name|Show the recent files by their short names", kToggle, 0, 0},
    {2, &M::mnuRFl, "mnuRFl", "Re&move Current", 0, "", &TForm1::mnuRFlClick, 0, 0},
    {2, &M::mnuRemoveAll, "mnuRemoveAll", "&Remove All", 0, "", &TForm1::mnuRemoveAllClick, 0, 0},
    {2, &M::sepOpenAll, "sepOpenAll", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuOpenAll, "mnuOpenAll", "Open &All Listed", 0, "", &TForm1::mnuOpenAllClick, 0, 0},
    {1, &M::N11, "N11", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuSave, "mnuSave", "&Save", scCtrl | 'S', kSaveHint, &TForm1::mnuSaveClick, 0, 0},
    {1, &M::mnuSaveAs, "mnuSaveAs", "Save &As...", VK_F12, "", &TForm1::mnuSaveAsClick, 0, 0},
    {1, &M::mnuSaveSelectionAs, "mnuSaveSelectionAs", "Save S&election As...", 0, "",
     &TForm1::mnuSaveSelectionAsClick, 0, 0},
    {1, &M::mnuSaveCopyAs, "mnuSaveCopyAs", "Save Cop&y As...", 0, "",
     &TForm1::mnuSaveCopyAsClick, 0, 0},
    {1, &M::mnuSaveAll, "mnuSaveAll", "Save Al&l", 0, "", &TForm1::mnuSaveAllClick, 0, 0},
    {1, &M::N6, "N6", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuClose, "mnuClose", "&Close Current File", scCtrl | VK_F4, kCloseHint,
     &TForm1::mnuCloseClick, 0, 0},
    {1, &M::mnuCloseAll, "mnuCloseAll", "Close All &Files", 0, "", &TForm1::mnuCloseAllClick, 0,
     0},
    {1, &M::N10, "N10", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuInsertf, "mnuInsertf", "&Insert File...", 0, "", &TForm1::mnuInsertfClick, 0, 0,
     38},
    {1, &M::mnuDelf, "mnuDelf", "&Delete File", scCtrl | 'D', "", &TForm1::mnuDelfClick, 0, 0,
     kDeleteToBinImage},
    {1, &M::mnuMRF, "mnuMRF", "&Move / Rename...", scCtrl | 'M', "", &TForm1::mnuMRFClick, 0, 0},
    {1, nullptr, "sepPrint", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuPrint, "mnuPrint", "&Print...", scCtrl | 'P', "", &TForm1::mnuPrintClick, 0, 0},
    {1, &M::mnuPrintSetup, "mnuPrintSetup", "P&rint Setup...", 0, "", &TForm1::mnuPrintSetupClick,
     0, 0},
    {1, nullptr, "sepExit", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuExit, "mnuExit", "E&xit", 0, kExitHint, &TForm1::mnuExitClick, 0, 0, kExitImage},

    // Edit
    {0, &M::mnuEdit, "mnuEdit", "&Edit", 0, "", nullptr, 0, 0},
    {1, &M::mnuUndo, "mnuUndo", "&Undo", scCtrl | 'Z', kUndoHint, &TForm1::mnuUndoClick, 0, 0},
    {1, nullptr, "sepUndo", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuCut, "mnuCut", "Cu&t", scCtrl | 'X', kCutHint, &TForm1::mnuCutClick, 0, 0},
    {1, &M::mnuCopy, "mnuCopy", "&Copy", scCtrl | 'C', kCopyHint, &TForm1::mnuCopyClick, 0, 0},
    {1, &M::mnuPaste, "mnuPaste", "&Paste", scCtrl | 'V', kPasteHint, &TForm1::mnuPasteClick,
     kDisabled, 0, kPasteImage},
    {1, &M::mnuPasteNew, "mnuPasteNew", "Past&e New", 0, kPasteNewHint, &TForm1::mnuPasteNewClick,
     kDisabled, 0},
    {1, &M::mnuDelete, "mnuDelete", "&Delete", 0, "", nullptr, 0, 0},
    {2, &M::mnuDel, "mnuDel", "&Delete", VK_DELETE, kDeleteHint, &TForm1::mnuDelClick, 0, 0},
    {2, &M::mnuDelWord, "mnuDelWord", "Delete &Word", scCtrl | VK_DELETE, "",
     &TForm1::mnuDelWordClick, 0, 0},
    {2, &M::mnuDelLine, "mnuDelLine", "Delete &Line", scCtrl | VK_F10, "",
     &TForm1::mnuDelLineClick, 0, 0},
    {2, &M::mnuDelete2StartLine, "mnuDelete2StartLine", "Delete to &Start of Line",
     scCtrl | VK_F11, "", &TForm1::mnuDelete2StartLineClick, 0, 0},
    {2, &M::mnuDelete2EndLine, "mnuDelete2EndLine", "Delete to &End of Line", scCtrl | VK_F12, "",
     &TForm1::mnuDelete2EndLineClick, 0, 0},
    {1, nullptr, "sepCopyAll", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuCopyAll, "mnuCopyAll", "Cop&y All", 0, "", &TForm1::mnuCopyAllClick, 0, 0},
    {1, &M::mnuCopyPathName, "mnuCopyPathName", "Copy Path/&Name", 0, "",
     &TForm1::mnuCopyPathNameClick, 0, 0},
    {1, &M::mnuSelectAll, "mnuSelectAll", "Select &All", scCtrl | 'A', "",
     &TForm1::mnuSelectAllClick, 0, 0},
    {1, &M::mnuClearAll, "mnuClearAll", "C&lear All", scCtrl | 'E', "",
     &TForm1::mnuClearAllClick, 0, 0},
    {1, nullptr, "sepQuickOpen", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuReload, "mnuReload", "&Quick Open", VK_F4, kQuickOpenHint,
     &TForm1::mnuReloadClick, 0, 0, kQuickOpenImage},
    {1, &M::N1, "N1", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuPrefix, "mnuPrefix", "Pre&fix", 0,
     "Prefix user-input string or character to each line in a selection or in the whole document",
     nullptr, 0, 0},
    {2, &M::mnuPplus, "mnuPplus", "+ &Blank Lines...", scShift | scCtrl | 'P', "",
     &TForm1::PrefixClick, 0, 0},
    {2, &M::mnuPminus, "mnuPminus", "- Blank &Lines...", 0, "", &TForm1::PrefixClick, 0, 0},
    {1, &M::mnuSuffix, "mnuSuffix", "Suffi&x", 0, "", nullptr, 0, 0},
    {2, &M::mnuBplus, "mnuBplus", "+ &Blank Lines...", scShift | scCtrl | 'B', "",
     &TForm1::SuffixClick, 0, 0},
    {2, &M::mnuBminus, "mnuBminus", "- Blank &Lines...", 0, "", &TForm1::SuffixClick, 0, 0},
    {1, &M::mnuTrim, "mnuTrim", "Tri&m Now", 0, "", nullptr, 0, 0},
    {2, &M::mnuTrailing, "mnuTrailing", "&Trailing Spaces", scCtrl | 'T', "", &TForm1::Trim, 0, 0},
    {2, &M::mnuLeading, "mnuLeading", "&Leading Spaces", scCtrl | 'G', "", &TForm1::Trim, 0, 0},
    {2, nullptr, "sepTrimBoth", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuBoth, "mnuBoth", "&Both Sides", scCtrl | 'B', "", &TForm1::Trim, 0, 0},
    {1, &M::mnuChar, "mnuChar", "C&onvert Case", 0, "", nullptr, 0, 0},
    {2, &M::mnuToUpper, "mnuToUpper", "&Upper-case", scCtrl | 'U', "", &TForm1::CaseClicks, 0, 0},
    {2, &M::mnuToLower, "mnuToLower", "&Lower-case", scCtrl | 'L', "", &TForm1::CaseClicks, 0, 0},
    {2, nullptr, "sepCapitalize", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuCapitalization, "mnuCapitalization", "&Capitalize", 0, "",
     &TForm1::CaseClicks, 0, 0},
    {2, &M::mnuInversion, "mnuInversion", "&Invert", 0, "", &TForm1::CaseClicks, 0, 0},
    {1, &M::mnuSortLines, "mnuSortLines", "So&rt Lines", 0, "", &TForm1::mnuSortLinesClick, 0, 0},
    {1, &M::mnuDupLine, "mnuDupLine", "&Duplicate Line", scCtrl | 'J', "",
     &TForm1::mnuDupLineClick, 0, 0},
    {1, nullptr, "sepTimeDate", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuTimeDate, "mnuTimeDate", "T&ime/Date", VK_F5, "", &TForm1::mnuTimeDateClick, 0, 0},
    {1, &M::mnuWordWrap, "mnuWordWrap", "Word &Wrap", 0, kWordWrapHint,
     &TForm1::mnuWordWrapClick, 0, 0},
    {1, &M::mnuReverse, "mnuReverse", "Reverse Colo&rs", 0, "", &TForm1::mnuReverseClick, 0, 0,
     kReverseImage},

    // Search
    {0, &M::mnuSearch, "mnuSearch", "&Search", 0, "", nullptr, 0, 0},
    {1, &M::mnuFind, "mnuFind", "&Find...", scCtrl | 'F', kFindHint, &TForm1::mnuFindClick, 0, 0},
    {1, &M::mnuFAgain, "mnuFAgain", "Find &Again", VK_F3, kFindAgainHint, &TForm1::mnuFAgainClick, 0, 0},
    {1, &M::mnuReplace, "mnuReplace", "&Replace...", scCtrl | 'R', kReplaceHint, &TForm1::mnuReplaceClick, 0, 0},
    {1, nullptr, "sepGoto", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuGoto, "mnuGoto", "&Goto", 0, "", nullptr, 0, 0},
    {2, &M::mnuLineLocation, "mnuLineLocation", "Specified &Line...", 0, "", &TForm1::mnuLineLocationClick, 0, 0},
    {2, &M::mnuTop, "mnuTop", "&Top", 0, "", &TForm1::mnuTopClick, 0, 0},
    {2, &M::mnuBottom, "mnuBottom", "&Bottom", 0, "", &TForm1::mnuBottomClick, 0, 0},

    // View
    {0, &M::mnuView, "mnuView", "&View", 0, "", &TForm1::View1Click, 0, 0},
    {1, &M::mnuToolbar, "mnuToolbar", "&Tool Bar", 0, "", nullptr, 0, 0},
    {2, &M::mnuVMainToolbar, "mnuVMainToolbar", "&Visible", 0, "",
     &TForm1::mnuViewbarsClick, kChecked, 0},
    {2, &M::mnuWrapToolbar, "mnuWrapToolbar", "&Wrapable", 0, "",
     &TForm1::mnuWrapToolbarClick, 0, 0},
    {2, &M::mnuButtonText, "mnuButtonText", "&Big Buttons", 0, "",
     &TForm1::mnuButtonTextClick, 0, 0},
    {2, &M::mnuObtns, "mnuObtns", "&Old Style Buttons", 0, "", kToggle, 0, 0},
    {1, &M::mnuHtmlbar, "mnuHtmlbar", "&HTML Bar", 0, "", nullptr, 0, 0},
    {2, &M::mnuHBtm, "mnuHBtm", "", 0, "", &TForm1::mnuHBtmClick, 0, 0},
    {2, &M::sepHtm, "sepHtm", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuVHtmlBar, "mnuVHtmlBar", "&Visible", 0, "", &TForm1::mnuVHtmlBarClick, 0, 0},
    {2, &M::mnuWrapHtmlbar, "mnuWrapHtmlbar", "&Wrapable", 0, "",
     &TForm1::mnuWrapHtmlbarClick, 0, 0},
    {2, &M::mnuBigButtonsh, "mnuBigButtonsh", "&Big Buttons", 0, "",
     &TForm1::mnuBigButtonshClick, 0, 0},
    {2, &M::mnuObtnsh, "mnuObtnsh", "&Old Style Buttons", 0, "", kToggle, 0, 0},
    {1, &M::mnuVStatusbar, "mnuVStatusbar", "&Status Bar", 0, "",
     &TForm1::mnuVStatusbarClick, kChecked, 0},
    {1, &M::mnuClipBox, "mnuClipBox", "&Clip Box", 0, "", nullptr, 0, 0},
    {2, &M::mnuClips, "mnuClips", "&Clips", 0, "", &TForm1::mnuClipBoxClicks, kRadio,
     kClipBoxPageGroup},
    {2, &M::mnuFolders, "mnuFolders", "&Folders", 0, "", &TForm1::mnuClipBoxClicks, kRadio,
     kClipBoxPageGroup},
    {1, &M::mnuVresult, "mnuVresult", "&Result Box", 0, "", kToggle, 0, 0},
    {1, &M::mnuShowMenu, "mnuShowMenu", "&Main Menu", 0, "", kToggle, kChecked, 0},
    {1, nullptr, "sepByteWordCount", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuByteWordCount, "mnuByteWordCount", "Bytes/&Words...", 0, "",
     &TForm1::mnuByteWordCountClick, 0, 0},
    {1, &M::ASCIITable1, "ASCIITable1", "&ASCII Table...", 0, "", &TForm1::ASCIITable1Click, 0,
     0},

    // Options
    {0, &M::Options1, "Options1", "&Options", 0, "", &TForm1::Options1Click, 0, 0},
    {1, &M::mnuConfig, "mnuConfig", "&Configuration...", 0, "", &TForm1::mnuConfigClick, 0, 0},
    {1, &M::mnuStartwith, "mnuStartwith", "Start &with", 0, "", nullptr, 0, 0},
    {2, &M::mnuBlankPage, "mnuBlankPage", "&Blank Document", 0, "", kStartWith, kRadio,
     kStartWithGroup},
    {2, &M::mnuBlankHTMLPage, "mnuBlankHTMLPage", "Blank &HTML Page", 0, "", kStartWith, kRadio,
     kStartWithGroup},
    {2, &M::mnuMRUFile, "mnuMRUFile", "&MRU File", 0, "", kStartWith, kRadio, kStartWithGroup},
    {2, &M::mnuMRUFiles, "mnuMRUFiles", "MRU &Files", 0, "", kStartWith, kRadio, kStartWithGroup},
    {2, &M::N28, "N28", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuNoDocument, "mnuNoDocument", "&No Document", 0, "", kStartWith, kRadio | kChecked,
     kStartWithGroup},
    {1, &M::mnuShortcuts, "mnuShortcuts", "Shortc&ut on", 0, "", nullptr, 0, 0},
    {2, &M::mnuDesktop, "mnuDesktop", "&Desktop", 0, "Create shortcut on the 'Desktop'",
     &TForm1::mnuDesktopClick, 0, 0},
    {2, &M::mnuStartmenu, "mnuStartmenu", "&Start menu", 0, "Create shortcut in the 'Start' menu",
     &TForm1::mnuStartmenuClick, 0, 0},
    {2, &M::mnuSendto, "mnuSendto", "Send&To folder", 0, "Create Explorer 'Send To' shortcut",
     &TForm1::mnuSendtoClick, 0, 0},
    {1, nullptr, "sepEditing", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuAutoindent, "mnuAutoindent", "Auto-&indent", 0, kIndentHint,
     &TForm1::mnuAutoindentClick, kChecked, 0},
    {1, &M::mnuAutobrk, "mnuAutobrk", "HTML &Auto-break", 0,
     "HTML Auto-break|<BR> is automatically inserted with every return.", &TForm1::mnuAutobrkClick,
     0, 0},
    {1, &M::mnuShiftnbsp, "mnuShiftnbsp", "NBSP by '&Shift + Sp.'", 0,
     "&nbsp; by 'Shift + Space'|Inserts &nbsp; when 'Shift + Space' is pressed", kToggle, 0, 0},
    {1, &M::mnuAutobracket, "mnuAutobracket", "Auto-b&racket", 0, "", kToggle, kHidden, 0},
    {1, &M::mnuTextatcursor, "mnuTextatcursor", "Fin&d Text at Cursor", 0, "", kToggle, kChecked,
     0},
    {1, &M::mnuAutoCopyPaste, "mnuAutoCopyPaste", "Aut&o-copy/-paste", 0, "", nullptr, 0, 0},
    {2, &M::mnuAC, "mnuAC", "Auto-&copy", 0, "Auto-copy|Copy every selection to the Clipboard",
     &TForm1::mnuAcapClick, kRadio, kAutoCopyPasteGroup},
    {2, &M::mnuAP, "mnuAP", "Auto-&paste", 0,
     "Auto-paste|Paste every new Clipboard text into the current document", &TForm1::mnuAcapClick,
     kRadio, kAutoCopyPasteGroup},
    {1, &M::mnuFindinclip, "mnuFindinclip", "Cli&p Box", 0, "", nullptr, 0, 0},
    {2, &M::mnuAllitems, "mnuAllitems", "Find in &All Items", 0, "", kToggle, kRadio | kChecked,
     kClipFindGroup},
    {2, &M::mnuCurrent, "mnuCurrent", "Find from &Current", 0, "", kToggle, kRadio,
     kClipFindGroup},
    {2, nullptr, "sepCaseAll", "-", 0, "", nullptr, 0, 0},
    {2, &M::mnuCaseAll, "mnuCaseAll", "Case C&hange in All Items", 0, "", kToggle, 0, 0},
    {1, nullptr, "sepWindow", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuFp, "mnuFp", "&Full Path on Title Bar", 0,
     "Full Path on Title Bar|Show the full path of the current file on the title bar",
     &TForm1::mnuFpClick, kChecked, 0},
    {1, &M::mnuOntop, "mnuOntop", "Always on &Top", 0, "", &TForm1::mnuOntopClick, 0, 0},
    {1, &M::N25, "N25", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuSfont, "mnuSfont", "Set Fo&nt", 0, "", nullptr, 0, 0},
    {2, &M::mnuSetFont, "mnuSetFont", "Set &Font...", 0, "", &TForm1::mnuSetFontClick, 0, 0},
    {2, &M::mnuUseDefault, "mnuUseDefault", "Use &Default (Fixedsys)", 0, "",
     &TForm1::mnuUseDefaultClick, 0, 0},
    {1, nullptr, "sepSettings", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuSaveSettingsonExit, "mnuSaveSettingsonExit", "Save Settings on &Exit", 0, "",
     nullptr, kHidden | kChecked, 0},
    {1, &M::mnuSaveSettingsNow, "mnuSaveSettingsNow", "Save Settings &Now", 0, "",
     &TForm1::mnuSaveSettingsNowClick, 0, 0},

    // Html
    {0, &M::Html1, "Html1", "H&tml", 0, "", nullptr, 0, 0},
    {1, &M::mnuDTDs, "mnuDTDs", "&DTDs", 0, "", nullptr, kHidden, 0},
    {1, &M::mnuNpage, "mnuNpage", "New Web &Page", 0, "", nullptr, 0, 0},
    {2, &M::mnuNormalp, "mnuNormalp", "&Normal", scShift | scCtrl | 'H', "",
     &TForm1::mnuNormalpClick, 0, 0},
    {2, &M::mnuInvertedp, "mnuInvertedp", "&Inverted", 0, "", &TForm1::mnuInvertedpClick, 0, 0},
    {2, &M::mnuCustomizedp, "mnuCustomizedp", "&Customized...", scShift | scCtrl | 'Q', "",
     &TForm1::mnuCustomizedpClick, 0, 0},
    {1, &M::mnuOutline, "mnuOutline", "New &Outline", 0, "", nullptr, 0, 0},
    {2, &M::mnuNormal, "mnuNormal", "&Normal", scCtrl | 'H', "", &TForm1::mnuNormalClick, 0, 0},
    {2, &M::mnuInverted, "mnuInverted", "&Inverted", 0, "", &TForm1::mnuInvertedClick, 0, 0},
    {2, &M::mnuCustomized, "mnuCustomized", "&Customized...", scCtrl | 'Q', "",
     &TForm1::mnuCustomizedClick, 0, 0},
    {1, nullptr, "sepInsert", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuInsert, "mnuInsert", "&Insert", 0, "", nullptr, 0, 0},
    {2, &M::mnuInsSrc, "mnuInsSrc", "&Location (Src)...", 0, "", &TForm1::mnuInsSrcClick, 0, 0},
    {2, &M::mnuInsImg, "mnuInsImg", "&Image...", 0, "", &TForm1::mnuInsImgClick, 0, 0},
    {2, &M::mnuInsCss, "mnuInsCss", "&Style Sheet...", 0, "", &TForm1::mnuInsCssClick, 0, 0},
    {2, &M::mnuJavaScript, "mnuJavaScript", "&Java Script...", 0, "",
     &TForm1::mnuJavaScriptClick, 0, 0},
    {1, &M::mnuWizards, "mnuWizards", "&Wizards", 0, "", nullptr, 0, 0},
    {2, &M::mnuColor, "mnuColor", "&Color...", VK_F8, "", &TForm1::mnuColorClick, 0, 0},
    {2, &M::mnuTable, "mnuTable", "&Table...", 0, "", &TForm1::btnTableClick, 0, 0},
    {2, &M::mnuAnchor, "mnuAnchor", "&Anchor...", 0, "", nullptr, kHidden, 0},
    {2, &M::mnuFont, "mnuFont", "&Font...", 0, "", nullptr, kHidden, 0},
    {2, &M::mnuForm, "mnuForm", "F&orm...", 0, "", nullptr, kHidden, 0},
    {2, &M::mnuFrameset, "mnuFrameset", "F&rameset...", 0, "", nullptr, kHidden, 0},
    {2, &M::mnuLists, "mnuLists", "&Lists...", 0, "", nullptr, kHidden, 0},
    {2, &M::mnuInput, "mnuInput", "I&NPUT...", 0, "", nullptr, kHidden, 0},
    {1, nullptr, "sepStrip", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuStripElement, "mnuStripElement", "Strip E&lement", scCtrl | 'K', "",
     &TForm1::mnuStripElementClick, 0, 0},
    {1, &M::mnuStripTags, "mnuStripTags", "&Strip HTML Tags", scCtrl | VK_F12, "",
     &TForm1::mnuStripTagsClick, 0, 0},
    {1, nullptr, "sepBrowser", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnuVib, "mnuVib", "&View in Browser", 0, "", nullptr, 0, 0},
    {2, &M::mnuBDefault, "mnuBDefault", "&Default", VK_F9, "", &TForm1::mnuBDefaultClick, 0, 0},
    {2, &M::mnuBExternal, "mnuBExternal", "&External", scCtrl | VK_F9, "", &TForm1::mnuBExternalClick, 0, 0},

    // Help
    {0, &M::Help1, "Help1", "&Help", 0, "", nullptr, 0, 0},
    {1, &M::mnuTopics, "mnuTopics", "&Topics", VK_F1, "", &TForm1::mnuTopicsClick, kHidden, 0, 30},
    {1, &M::mnuUsingHelp, "mnuUsingHelp", "&Using Help...", 0, "", nullptr, kHidden, 0},
    {1, nullptr, "sepHelp", "-", 0, "", nullptr, kHidden, 0},
    {1, &M::mnuAbout, "mnuAbout", "&About...", 0, "", &TForm1::mnuAboutClick, 0, 0},
};

// Depth 0 rows sit directly in the popup, and depth 1 rows form its Delete, Prefix/Suffix, Trim
// and Convert Case submenus. Most command rows name the same TForm1 handler and shortcut as their
// main menu twin; for example, mnpUndo and mnuUndo both use scCtrl | 'Z' and mnuUndoClick, so one
// function serves both menus. mnpHideMenu reaches the shared kToggle handler that many main menu
// and Folders rows also use. sepVib and mnpVib both start hidden.
const MenuRow kEditorPopup[] = {
    {0, &M::mnpHideMenu, "mnpHideMenu", "&Hide Main Menu", 0, "", kToggle, 0, 0},
    {0, nullptr, "sepHideMenu", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpUndo, "mnpUndo", "&Undo", scCtrl | 'Z', "", &TForm1::mnuUndoClick, 0, 0},
    {0, nullptr, "sepPopupUndo", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpCut, "mnpCut", "Cu&t", scCtrl | 'X', "", &TForm1::mnuCutClick, 0, 0},
    {0, &M::mnpCopy, "mnpCopy", "&Copy", scCtrl | 'C', "", &TForm1::mnuCopyClick, 0, 0},
    {0, &M::mnpPaste, "mnpPaste", "&Paste", scCtrl | 'V', "", &TForm1::mnuPasteClick, kDisabled,
     0, kPasteImage},
    {0, &M::mnpPasteNew, "mnpPasteNew", "Paste Ne&w", 0, "", &TForm1::mnuPasteNewClick, kDisabled,
     0},
    // The popup fills in the captions, shortcuts and commands of its Delete items when it opens.
    {0, &M::mnpDelete, "mnpDelete", "&Delete", 0, "", nullptr, 0, 0},
    {1, &M::mnpDel, "mnpDel", "", 0, "", nullptr, 0, 0},
    {1, &M::mnpDelWord, "mnpDelWord", "", 0, "", nullptr, 0, 0},
    {1, &M::mnpDelLine, "mnpDelLine", "", 0, "", nullptr, 0, 0},
    {1, &M::mnpDelete2StartLine, "mnpDelete2StartLine", "", 0, "", nullptr, 0, 0},
    {1, &M::mnpDelete2EndLine, "mnpDelete2EndLine", "", 0, "", nullptr, 0, 0},
    {0, nullptr, "sepPopupCopyAll", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpCopyAll, "mnpCopyAll", "Cop&y All", 0, "", &TForm1::mnuCopyAllClick, 0, 0},
    {0, &M::mnpCopyPathName, "mnpCopyPathName", "Copy Path/&Name", 0, "",
     &TForm1::mnuCopyPathNameClick, 0, 0},
    {0, &M::mnpSelectAll, "mnpSelectAll", "Select &All", scCtrl | 'A', "",
     &TForm1::mnuSelectAllClick, 0, 0},
    {0, &M::mnpClearAll, "mnpClearAll", "Cl&ear All", scCtrl | 'E', "",
     &TForm1::mnuClearAllClick, 0, 0},
    {0, nullptr, "sepPopupLines", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpReplace, "mnpReplace", "&Replace...", scCtrl | 'R', "", &TForm1::mnuReplaceClick, 0, 0},
    {0, &M::mnpFix, "mnpFix", "Pre&fix/Suffix", 0, "", nullptr, 0, 0},
    {1, &M::mnpPplus, "mnpPplus", "Prefix + ...", scShift | scCtrl | 'P', "",
     &TForm1::PrefixClick, 0, 0},
    {1, &M::mnpPminus, "mnpPminus", "Prefix - ...", 0, "", &TForm1::PrefixClick, 0, 0},
    {1, nullptr, "sepPopupSuffix", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnpBplus, "mnpBplus", "Suffix + ...", scShift | scCtrl | 'B', "",
     &TForm1::SuffixClick, 0, 0},
    {1, &M::mnpBminus, "mnpBminus", "Suffix - ...", 0, "", &TForm1::SuffixClick, 0, 0},
    {0, &M::mnpTrim, "mnpTrim", "Tri&m Now", 0, "", nullptr, 0, 0},
    {1, &M::mnpTrailing, "mnpTrailing", "&Trailing Spaces", scCtrl | 'T', "", &TForm1::Trim, 0, 0},
    {1, &M::mnpLeading, "mnpLeading", "&Leading Spaces", scCtrl | 'G', "", &TForm1::Trim, 0, 0},
    {1, nullptr, "sepPopupTrimBoth", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnpBoth, "mnpBoth", "&Both Sides", scCtrl | 'B', "", &TForm1::Trim, 0, 0},
    {0, &M::mnpChar, "mnpChar", "C&onvert Case", 0, "", nullptr, 0, 0},
    {1, &M::mnpToUpper, "mnpToUpper", "&Upper-case", scCtrl | 'U', "", &TForm1::CaseClicks, 0, 0},
    {1, &M::mnpToLower, "mnpToLower", "&Lower-case", scCtrl | 'L', "", &TForm1::CaseClicks, 0, 0},
    {1, &M::mnpCapitalization, "mnpCapitalization", "&Capitalize", 0, "",
     &TForm1::CaseClicks, 0, 0},
    {1, &M::mnpInversion, "mnpInversion", "&Invert", 0, "", &TForm1::CaseClicks, 0, 0},
    {0, &M::mnpStripElement, "mnpStripElement", "Strip E&lement", scCtrl | 'K', "",
     &TForm1::mnuStripElementClick, 0, 0},
    {0, &M::mnpStripTags, "mnpStripTags", "&Strip HTML Tags", scCtrl | VK_F12, "",
     &TForm1::mnuStripTagsClick, 0, 0},
    {0, &M::sepVib, "sepVib", "-", 0, "", nullptr, kHidden, 0},
    {0, &M::mnpVib, "mnpVib", "&View in Browser", VK_F9, "", &TForm1::mnuBDefaultClick, kHidden, 0},
    {0, nullptr, "sepPopupFile", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpByteWordCount, "mnpByteWordCount", "&Byte/Word Count...", 0, "",
     &TForm1::mnuByteWordCountClick, 0, 0},
    {0, &M::mnpSaveSelAs, "mnpSaveSelAs", "Save S&election As...", 0, "",
     &TForm1::mnuSaveSelectionAsClick, 0, 0},
    {0, &M::mnpInsertf, "mnpInsertf", "&Insert File...", 0, "", &TForm1::mnuInsertfClick, 0, 0},
    {0, &M::mnpClose, "mnpClose", "&Close File", scCtrl | VK_F4, "", &TForm1::mnuCloseClick, 0, 0},
    {0, nullptr, "sepPopupExit", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnpExit, "mnpExit", "E&xit", 0, "", &TForm1::mnuExitClick, 0, 0, kExitImage},
};

// Each button row gives a member pointer, name, picture index, hint, style, handler and flags;
// unlike menu rows, it has no depth, caption, shortcut or radio group. Separator rows use
// Style::Separator with picture -1 and no handler. Most buttons call the same handler as a menu
// row, so clicks on btnSave and on mnuSave both land in mnuSaveClick. Buttons for on/off settings
// such as word wrap, the HTML bar or Always on Top use Style::Check. btnSetColors is a DropDown
// with no handler of its own.
const ToolButtonRow kMainToolBar[] = {
    {&M::btnNew, "btnNew", 0, kNewHint, Style::Button, &TForm1::mnuNewClick, 0},
    {&M::btnOpen, "btnOpen", 1, "Open (Ctrl+O)|Open an existing file", Style::DropDown,
     &TForm1::mnuOpenClick, 0},
    {&M::btnClose, "btnClose", 3, kCloseHint, Style::Button, &TForm1::mnuCloseClick, 0},
    {&M::btnSave, "btnSave", 2, kSaveHint, Style::Button, &TForm1::mnuSaveClick, 0},
    {nullptr, "sepTbEdit", -1, "", Style::Separator, nullptr, 0},
    {&M::btnUndo, "btnUndo", 6, kUndoHint, Style::Button, &TForm1::mnuUndoClick, 0},
    {&M::btnCut, "btnCut", 8, kCutHint, Style::Button, &TForm1::mnuCutClick, 0},
    {&M::btnCopy, "btnCopy", 7, kCopyHint, Style::Button, &TForm1::mnuCopyClick, 0},
    {&M::btnPaste, "btnPaste", kPasteImage, kPasteHint, Style::Button, &TForm1::mnuPasteClick,
     kDisabled},
    {&M::btnPasteNew, "btnPasteNew", 0, kPasteNewHint, Style::Button, &TForm1::mnuPasteNewClick,
     kDisabled},
    {&M::btnDel, "btnDel", 10, kDeleteHint, Style::Button, &TForm1::mnuDelClick, 0},
    {nullptr, "sepTbSearch", -1, "", Style::Separator, nullptr, 0},
    {&M::btnFind, "btnFind", 11, kFindHint, Style::Button, &TForm1::mnuFindClick, 0},
    {&M::btnFAgain, "btnFAgain", 13, kFindAgainHint, Style::Button, &TForm1::mnuFAgainClick, 0},
    {&M::btnReplace, "btnReplace", 12, kReplaceHint, Style::Button, &TForm1::mnuReplaceClick, 0},
    {nullptr, "sepTbView", -1, "", Style::Separator, nullptr, 0},
    {&M::btnWordWrap, "btnWordWrap", 15, kWordWrapHint, Style::Check, &TForm1::mnuWordWrapClick, 0},
    {&M::btnIndent, "btnIndent", 14, kIndentHint, Style::Check, &TForm1::mnuAutoindentClick, 0},
    {&M::btnReverse, "btnReverse", kReverseImage,
     "Reverse Colors|Swap the background and the text colors", Style::Button,
     &TForm1::mnuReverseClick, 0},
    {&M::btnSetColors, "btnSetColors", 21, "Back Color..|Set the editor's background color",
     Style::DropDown, nullptr, 0},
    {nullptr, "sepTbPanes", -1, "", Style::Separator, nullptr, 0},
    {&M::btnClips, "btnClips", 24, "Clip Box|Show or hide the Clips page of the Clip Box",
     Style::Check, &TForm1::btnClipsClick, 0},
    {&M::btnFolders, "btnFolders", 45, "Folders|Show or hide the Folders page of the Clip Box",
     Style::Check, &TForm1::btnFoldersClick, 0},
    {&M::btnVHtmlBar, "btnVHtmlBar", 25, "HTML Bar|Show or hide the HTML bar", Style::Check,
     &TForm1::mnuVHtmlBarClick, 0},
    {&M::btnOntop, "btnOntop", 29, "Always on Top|Keep the window on top of all others",
     Style::Check, &TForm1::mnuOntopClick, 0},
    {nullptr, "sepTbFile", -1, "", Style::Separator, nullptr, 0},
    {&M::btnDelf, "btnDelf", kDeleteToBinImage, "Delete File (Ctrl+D)|Delete the current file",
     Style::Button, &TForm1::mnuDelfClick, 0},
    {&M::btnReload, "btnReload", kQuickOpenImage,
     "Quick Open (F4)|Open the most recently accessed file", Style::Button,
     &TForm1::mnuReloadClick, 0},
    {&M::btnExit, "btnExit", kExitImage, kExitHint, Style::Button, &TForm1::mnuExitClick, 0},
};

}  // namespace

// The pointer refers to a static array that lives for the whole program, so callers may keep it.
// sizeof(kMainMenu) is one MenuRow's size times the row count, so the quotient follows any rows
// added or removed without a hand-kept number; with 3 rows of 80 bytes, it would be 240 / 80 = 3.
MenuTable MainMenuRows() { return {kMainMenu, sizeof(kMainMenu) / sizeof(kMainMenu[0])}; }

// These three constants sit outside the unnamed namespace but must still come before
// kClipBoxPopup, which names them, since a variable has to be declared before use. kClipCommand
// alone handles thirteen of that popup's rows, from Insert1 through Maximum1.
constexpr TForm1::Handler kClipCommand = &TForm1::mnpClipBoxClicks;
// Serves the four rows of the Case submenu: Uppercase1, Lowercase1, Capitalize1 and Invert1.
constexpr TForm1::Handler kClipCase = &TForm1::mnpClipCaseClicks;
// Serves the two Find in rows, Headers1 and Bodys1.
constexpr TForm1::Handler kClipFind = &TForm1::mnpClipFind;

// M and the other names declared in the unnamed namespace stay usable here, because an unnamed
// namespace's members are visible in the scope that encloses it. Depth 1 rows form the Case, Find
// in and font size submenus. Font1 has its own Font1Click handler, while each of its size rows
// goes through kClipCommand.
const MenuRow kClipBoxPopup[] = {
    {0, &M::Insert1, "Insert1", "I&nsert", 0, "", kClipCommand, 0, 0},
    {0, nullptr, "N22", "-", 0, "", nullptr, 0, 0},
    {0, &M::Modify1, "Modify1", "&Modify...", 0, "", kClipCommand, 0, 0},
    {0, &M::Add1, "Add1", "A&dd...", 0, "", kClipCommand, 0, 0},
    {0, &M::Insert2, "Insert2", "&Insert...", 0, "", kClipCommand, 0, 0},
    {0, &M::Remove1, "Remove1", "&Remove...", 0, "", kClipCommand, 0, 0},
    {0, nullptr, "N40", "-", 0, "", nullptr, 0, 0},
    {0, &M::CaseAll1, "CaseAll1", "C&ase", 0, "", nullptr, 0, 0},
    {1, &M::Uppercase1, "Uppercase1", "&Upper-case...", 0, "", kClipCase, 0, 0},
    {1, &M::Lowercase1, "Lowercase1", "&Lower-case...", 0, "", kClipCase, 0, 0},
    {1, nullptr, "N42", "-", 0, "", nullptr, 0, 0},
    {1, &M::Capitalize1, "Capitalize1", "&Capitalize...", 0, "", kClipCase, 0, 0},
    {1, &M::Invert1, "Invert1", "&Invert...", 0, "", kClipCase, 0, 0},
    {0, &M::Reload1, "Reload1", "Re&load", 0, "", kClipCommand, 0, 0},
    {0, &M::Clear1, "Clear1", "&Clear All...", 0, "", kClipCommand, 0, 0},
    {0, &M::ResetAll1, "ResetAll1", "Re&set All...", 0, "", kClipCommand, 0, 0},
    {0, nullptr, "N41", "-", 0, "", nullptr, 0, 0},
    {0, &M::Open1, "Open1", "&Open", 0, "", kClipCommand, 0, 0},
    {0, &M::Find1, "Find1", "&Find in", 0, "", nullptr, 0, 0},
    {1, &M::Headers1, "Headers1", "Headers...", 0, "", kClipFind, 0, 0},
    {1, &M::Bodys1, "Bodys1", "Bodys...", 0, "", kClipFind, 0, 0},
    {0, &M::Font1, "Font1", "Fon&t Size", 0, "", &TForm1::Font1Click, 0, 0},
    {1, &M::Bigger1, "Bigger1", "&Bigger", 0, "", kClipCommand, 0, 0},
    {1, &M::Smaller1, "Smaller1", "&Smaller", 0, "", kClipCommand, 0, 0},
    {1, nullptr, "N4", "-", 0, "", nullptr, 0, 0},
    {1, &M::Minimum1, "Minimum1", "&Minimum (8)", 0, "", kClipCommand, 0, 0},
    {1, &M::Maximum1, "Maximum1", "Ma&ximum (13)", 0, "", kClipCommand, 0, 0},
};

// Only depth 0 and depth 1 rows appear, and the depth 1 rows form the submenu under
// mnuPreferences. mnfHidden, mnfSystem and mnfNormal share FileTypesClick, and only mnfNormal
// starts checked. mnfReadOnly, mnfArchive and mnfProperties start hidden with no handler.
const MenuRow kFoldersPopup[] = {
    {0, &M::mnfOpen, "mnfOpen", "&Open", 0, "", &TForm1::mnfOpenClick, 0, 0},
    {0, &M::N43, "N43", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnfCurrentFileFolder, "mnfCurrentFileFolder", "&Current File Folder", 0, "",
     &TForm1::mnfCurrentFileFolderClick, 0, 0},
    {0, &M::mnfRefresh, "mnfRefresh", "Re&fresh", 0, "", &TForm1::mnfRefreshClick, 0, 0},
    {0, &M::mnfRename, "mnfRename", "&Rename...", 0, "", &TForm1::mnfRenameClick, 0, 0},
    {0, &M::mnfProperties, "mnfProperties", "&Properties...", 0, "", nullptr, kHidden, 0},
    {0, &M::N44, "N44", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnfDeletef, "mnfDeletef", "&Delete File(s)...", 0, "", &TForm1::mnfDeletefClick, 0, 0},
    {0, &M::N45, "N45", "-", 0, "", nullptr, 0, 0},
    {0, &M::mnuPreferences, "mnuPreferences", "Pr&eferences", 0, "", nullptr, 0, 0},
    {1, &M::mnfOneClick, "mnfOneClick", "&Enable One-click", 0, "", kToggle, 0, 0},
    {1, nullptr, "N46", "-", 0, "", nullptr, 0, 0},
    {1, &M::mnfReadOnly, "mnfReadOnly", "&Read-only", 0, "", nullptr, kHidden, 0},
    {1, &M::mnfHidden, "mnfHidden", "&Hidden", 0, "", &TForm1::FileTypesClick, 0, 0},
    {1, &M::mnfSystem, "mnfSystem", "&System", 0, "", &TForm1::FileTypesClick, 0, 0},
    {1, &M::mnfArchive, "mnfArchive", "&Archive", 0, "", nullptr, kHidden, 0},
    {1, &M::mnfNormal, "mnfNormal", "&Nomal", 0, "", &TForm1::FileTypesClick, kChecked, 0},
    {0, &M::mnfHide, "mnfHide", "&Hide", 0, "", &TForm1::mnfHideClick, 0, 0},
};

// Same count-by-sizeof form as MainMenuRows; the returned table points at static storage, so it
// stays valid after the call.
MenuTable FoldersPopupRows() {
  return {kFoldersPopup, sizeof(kFoldersPopup) / sizeof(kFoldersPopup[0])};
}

// Gives callers the Clip Box popup rows together with their count, worked out from the array size
// as above.
MenuTable ClipBoxPopupRows() {
  return {kClipBoxPopup, sizeof(kClipBoxPopup) / sizeof(kClipBoxPopup[0])};
}

// Returns the editor popup rows, including the five Delete submenu rows that start with empty
// captions and no handlers.
MenuTable EditorPopupRows() {
  return {kEditorPopup, sizeof(kEditorPopup) / sizeof(kEditorPopup[0])};
}

// Unlike the menu accessors, this one returns the row pointer and writes the count through the
// reference. The count is set before the return, so it is ready as soon as the call ends, and any
// value the caller passed in is overwritten.
const ToolButtonRow* MainToolBarRows(size_t& count) {
  // Total array size over one ToolButtonRow's size, the same method as the menu accessors, so
  // separator rows are counted too.
  count = sizeof(kMainToolBar) / sizeof(kMainToolBar[0]);
  // The array has static storage duration, so the pointer stays valid after the call returns.
  return kMainToolBar;
}
