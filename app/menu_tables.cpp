/*
 * Holds the rows from which the main menu, the editor's popup menu and the main tool bar are
 * built, and hands each table out with its row count. A row's hint text uses the form
 * "Short|Long". Rows with an empty hint and a null handler, such as every row with first value 0
 * in the main menu, carry nothing to run.
 */
#include "menu_tables.h"

namespace {

using ui::scCtrl;

// The rows appear in menu order. Both Paste rows start with kDisabled. The two kRadio rows share
// the handler mnuAcapClick and the same last value, 1.
const MenuRow kMainMenu[] = {
    {0, &TMenuItems::File1, "File1", "&File", 0, "", nullptr, 0, 0},
    {1, &TMenuItems::mnuReOpen, "mnuReOpen", "&Recent Files", 0, "", nullptr, 0, 0},
    {2, &TMenuItems::mnuShortPathName, "mnuShortPathName", "&Short Name", 0,
     "Short Name|Show the recent files by their short names", &TForm1::TtoggleChecks, 0, 0},
    {0, &TMenuItems::mnuEdit, "mnuEdit", "&Edit", 0, "", nullptr, 0, 0},
    {1, &TMenuItems::mnuPaste, "mnuPaste", "&Paste", scCtrl | 'V',
     "Paste (Ctrl+V)|Paste what is in the Clipboard into current cursor position",
     &TForm1::mnuPasteClick, kDisabled, 0},
    {1, &TMenuItems::mnuPasteNew, "mnuPasteNew", "Past&e New", 0,
     "Paste New|Create a new document and paste into it", &TForm1::mnuPasteNewClick, kDisabled, 0},
    {0, &TMenuItems::mnuSearch, "mnuSearch", "&Search", 0, "", nullptr, 0, 0},
    {0, &TMenuItems::mnuView, "mnuView", "&View", 0, "", nullptr, 0, 0},
    {0, &TMenuItems::Options1, "Options1", "&Options", 0, "", nullptr, 0, 0},
    {1, &TMenuItems::mnuFp, "mnuFp", "&Full Path on Title Bar", 0,
     "Full Path on Title Bar|Show the full path of the current file on the title bar",
     &TForm1::mnuFpClick, kChecked, 0},
    {1, &TMenuItems::mnuAutoCopyPaste, "mnuAutoCopyPaste", "Aut&o-copy/-paste", 0, "", nullptr, 0, 0},
    {2, &TMenuItems::mnuAC, "mnuAC", "Auto-&copy", 0,
     "Auto-copy|Copy every selection to the Clipboard", &TForm1::mnuAcapClick, kRadio, 1},
    {2, &TMenuItems::mnuAP, "mnuAP", "Auto-&paste", 0,
     "Auto-paste|Paste every new Clipboard text into the current document", &TForm1::mnuAcapClick,
     kRadio, 1},
    {0, &TMenuItems::Html1, "Html1", "H&tml", 0, "", nullptr, 0, 0},
    {0, &TMenuItems::Help1, "Help1", "&Help", 0, "", nullptr, 0, 0},
};

// The popup reuses the main menu's Paste and Paste New handlers and shortcut, and also starts both
// rows disabled.
const MenuRow kEditorPopup[] = {
    {0, &TMenuItems::mnpPaste, "mnpPaste", "&Paste", scCtrl | 'V', "", &TForm1::mnuPasteClick,
     kDisabled, 0},
    {0, &TMenuItems::mnpPasteNew, "mnpPasteNew", "Paste Ne&w", 0, "", &TForm1::mnuPasteNewClick,
     kDisabled, 0},
};


// The buttons call the same handlers as the Paste menu rows and start disabled like them.
const ToolButtonRow kMainToolBar[] = {
    {&TMenuItems::btnPasteNew, "btnPasteNew", 0, "Paste New|Create a new document and paste into it",
     ui::ToolButtonStyle::Button, &TForm1::mnuPasteNewClick, kDisabled},
    {&TMenuItems::btnPaste, "btnPaste", 9,
     "Paste (Ctrl+V)|Paste what is in the Clipboard into current cursor position",
     ui::ToolButtonStyle::Button, &TForm1::mnuPasteClick, kDisabled},
};

}  // namespace

// The count comes from the array's size, so a row added to an array is counted without further
// edits; kEditorPopup, for example, gives 2.
MenuTable MainMenuRows() { return {kMainMenu, sizeof(kMainMenu) / sizeof(kMainMenu[0])}; }

MenuTable EditorPopupRows() {
  return {kEditorPopup, sizeof(kEditorPopup) / sizeof(kEditorPopup[0])};
}

// Unlike the menu tables, the count is passed back through the out parameter; for the rows shown
// it is 2.
const ToolButtonRow* MainToolBarRows(size_t& count) {
  count = sizeof(kMainToolBar) / sizeof(kMainToolBar[0]);
  return kMainToolBar;
}
