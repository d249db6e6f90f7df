/*
 * Checks the main window's menus and tool bar against fixed expectations, on the form that the
 * MainWindowTest harness creates. Tables of member pointers into TMenuItems pick each item or
 * button off the form and give its expected name, parent, caption, shortcut, image or style.
 * CollectItems flattens whole menu trees so that the checks on shortcuts and names reach every
 * level. Later tests click items, press keys and send mouse messages to see that checks, the menu
 * bar and popups stay in step. The last tests compare the Win32 menus built from the item tree
 * with the tree itself, including where separators fall.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "tests/gui/harness.h"
#include "ui/menu.h"
#include "ui/tool_bar.h"

using testing_support::MainWindowTest;

namespace {

using MainMenus = MainWindowTest;
using MenuField = ui::MenuItem* TMenuItems::*;
using ButtonField = ui::ToolButton* TMenuItems::*;

// Appends every descendant of root depth-first, each item just before its own children; root
// itself is never added, and an item whose Count() is zero adds nothing.
void CollectItems(ui::MenuItem* root, std::vector<ui::MenuItem*>& items) {
  for (int i = 0; i < root->Count(); ++i) {
    items.push_back(root->Items(i));
    CollectItems(root->Items(i), items);
  }
}

// Only the direct children, by Name and in index order, so that a submenu's order can be compared
// with one vector.
std::vector<std::string> ChildNames(const ui::MenuItem* menu) {
  std::vector<std::string> names;
  for (int i = 0; i < menu->Count(); ++i) names.push_back(menu->Items(i)->Name);
  return names;
}

// One row of an item table: field picks the item off the form, and the remaining members are the
// values it must have.
struct ItemCase {
  MenuField field;
  const char* name;
  const char* parent;  // name of the submenu that holds the item; "" for the menu itself
  const char* caption;
  const char* keys;  // shortcut text; "" for none
};

// The ASSERTs return from this helper only, so a missing item fails its own case and the caller's
// loop goes on with the next row; SCOPED_TRACE tags every failure with the row's name.
void ExpectItem(TForm1& form, const ItemCase& c) {
  SCOPED_TRACE(c.name);
  // The form is viewed as TMenuItems so that a member pointer of that type can be applied to it.
  ui::MenuItem* item = static_cast<TMenuItems&>(form).*c.field;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Name, c.name);
  // The parent must exist before its Name is read on the next line.
  ASSERT_NE(item->Parent(), nullptr);
  EXPECT_EQ(item->Parent()->Name, c.parent);
  EXPECT_EQ(item->Caption(), c.caption);
  // Shortcuts are compared as display text, so a row with "" expects an item whose shortcut
  // converts to empty text.
  EXPECT_EQ(ui::ShortCutToText(item->GetShortCut()), c.keys);
}

// Main-menu samples. mnuDelete2EndLine and mnuStripTags both carry Ctrl+F12, the one sharing that
// NoTwoItemsShareAShortcut allows.
const ItemCase kMainMenuItems[] = {
    {&TMenuItems::mnuNew, "mnuNew", "File1", "&New", "Ctrl+N"},
    {&TMenuItems::mnuNewWebPage, "mnuNewWebPage", "File1", "New &Web Page", "Ctrl+W"},
    {&TMenuItems::mnuOpen, "mnuOpen", "File1", "&Open...", "Ctrl+O"},
    {&TMenuItems::mnuSaveAs, "mnuSaveAs", "File1", "Save &As...", "F12"},
    {&TMenuItems::mnuSaveSelectionAs, "mnuSaveSelectionAs", "File1", "Save S&election As...", ""},
    {&TMenuItems::mnuClose, "mnuClose", "File1", "&Close Current File", "Ctrl+F4"},
    {&TMenuItems::mnuCloseAll, "mnuCloseAll", "File1", "Close All &Files", ""},
    {&TMenuItems::mnuDelf, "mnuDelf", "File1", "&Delete File", "Ctrl+D"},
    {&TMenuItems::mnuMRF, "mnuMRF", "File1", "&Move / Rename...", "Ctrl+M"},
    {&TMenuItems::mnuPrint, "mnuPrint", "File1", "&Print...", "Ctrl+P"},
    {&TMenuItems::mnuExit, "mnuExit", "File1", "E&xit", ""},
    {&TMenuItems::mnuRFl, "mnuRFl", "mnuReOpen", "Re&move Current", ""},
    {&TMenuItems::mnuOpenAll, "mnuOpenAll", "mnuReOpen", "Open &All Listed", ""},
    {&TMenuItems::mnuUndo, "mnuUndo", "mnuEdit", "&Undo", "Ctrl+Z"},
    {&TMenuItems::mnuCut, "mnuCut", "mnuEdit", "Cu&t", "Ctrl+X"},
    {&TMenuItems::mnuDel, "mnuDel", "mnuDelete", "&Delete", "Del"},
    {&TMenuItems::mnuDelWord, "mnuDelWord", "mnuDelete", "Delete &Word", "Ctrl+Del"},
    {&TMenuItems::mnuDelete2EndLine, "mnuDelete2EndLine", "mnuDelete", "Delete to &End of Line",
     "Ctrl+F12"},
    {&TMenuItems::mnuClearAll, "mnuClearAll", "mnuEdit", "C&lear All", "Ctrl+E"},
    {&TMenuItems::mnuReload, "mnuReload", "mnuEdit", "&Quick Open", "F4"},
    {&TMenuItems::mnuPplus, "mnuPplus", "mnuPrefix", "+ &Blank Lines...", "Shift+Ctrl+P"},
    {&TMenuItems::mnuBminus, "mnuBminus", "mnuSuffix", "- Blank &Lines...", ""},
    {&TMenuItems::mnuBoth, "mnuBoth", "mnuTrim", "&Both Sides", "Ctrl+B"},
    {&TMenuItems::mnuToLower, "mnuToLower", "mnuChar", "&Lower-case", "Ctrl+L"},
    {&TMenuItems::mnuDupLine, "mnuDupLine", "mnuEdit", "&Duplicate Line", "Ctrl+J"},
    {&TMenuItems::mnuTimeDate, "mnuTimeDate", "mnuEdit", "T&ime/Date", "F5"},
    {&TMenuItems::mnuReverse, "mnuReverse", "mnuEdit", "Reverse Colo&rs", ""},
    {&TMenuItems::mnuFAgain, "mnuFAgain", "mnuSearch", "Find &Again", "F3"},
    {&TMenuItems::mnuReplace, "mnuReplace", "mnuSearch", "&Replace...", "Ctrl+R"},
    {&TMenuItems::mnuLineLocation, "mnuLineLocation", "mnuGoto", "Specified &Line...", ""},
    {&TMenuItems::mnuWrapToolbar, "mnuWrapToolbar", "mnuToolbar", "&Wrapable", ""},
    {&TMenuItems::mnuObtnsh, "mnuObtnsh", "mnuHtmlbar", "&Old Style Buttons", ""},
    {&TMenuItems::mnuFolders, "mnuFolders", "mnuClipBox", "&Folders", ""},
    {&TMenuItems::mnuByteWordCount, "mnuByteWordCount", "mnuView", "Bytes/&Words...", ""},
    {&TMenuItems::ASCIITable1, "ASCIITable1", "mnuView", "&ASCII Table...", ""},
    {&TMenuItems::mnuConfig, "mnuConfig", "Options1", "&Configuration...", ""},
    {&TMenuItems::mnuSendto, "mnuSendto", "mnuShortcuts", "Send&To folder", ""},
    {&TMenuItems::mnuShiftnbsp, "mnuShiftnbsp", "Options1", "NBSP by '&Shift + Sp.'", ""},
    {&TMenuItems::mnuCaseAll, "mnuCaseAll", "mnuFindinclip", "Case C&hange in All Items", ""},
    {&TMenuItems::mnuUseDefault, "mnuUseDefault", "mnuSfont", "Use &Default (Fixedsys)", ""},
    {&TMenuItems::mnuSaveSettingsNow, "mnuSaveSettingsNow", "Options1", "Save Settings &Now", ""},
    {&TMenuItems::mnuNormalp, "mnuNormalp", "mnuNpage", "&Normal", "Shift+Ctrl+H"},
    {&TMenuItems::mnuCustomized, "mnuCustomized", "mnuOutline", "&Customized...", "Ctrl+Q"},
    {&TMenuItems::mnuInsSrc, "mnuInsSrc", "mnuInsert", "&Location (Src)...", ""},
    {&TMenuItems::mnuColor, "mnuColor", "mnuWizards", "&Color...", "F8"},
    {&TMenuItems::mnuStripElement, "mnuStripElement", "Html1", "Strip E&lement", "Ctrl+K"},
    {&TMenuItems::mnuStripTags, "mnuStripTags", "Html1", "&Strip HTML Tags", "Ctrl+F12"},
    {&TMenuItems::mnuBExternal, "mnuBExternal", "mnuVib", "&External", "Ctrl+F9"},
    {&TMenuItems::mnuTopics, "mnuTopics", "Help1", "&Topics", "F1"},
    {&TMenuItems::mnuAbout, "mnuAbout", "Help1", "&About...", ""},
};

// Editor popup samples, most held directly by mnpMain; mnpDelete2EndLine is not listed here but
// shares Ctrl+F12 with mnpStripTags in the same way.
const ItemCase kEditorPopupItems[] = {
    {&TMenuItems::mnpHideMenu, "mnpHideMenu", "mnpMain", "&Hide Main Menu", ""},
    {&TMenuItems::mnpUndo, "mnpUndo", "mnpMain", "&Undo", "Ctrl+Z"},
    {&TMenuItems::mnpPasteNew, "mnpPasteNew", "mnpMain", "Paste Ne&w", ""},
    {&TMenuItems::mnpClearAll, "mnpClearAll", "mnpMain", "Cl&ear All", "Ctrl+E"},
    {&TMenuItems::mnpBplus, "mnpBplus", "mnpFix", "Suffix + ...", "Shift+Ctrl+B"},
    {&TMenuItems::mnpLeading, "mnpLeading", "mnpTrim", "&Leading Spaces", "Ctrl+G"},
    {&TMenuItems::mnpToUpper, "mnpToUpper", "mnpChar", "&Upper-case", "Ctrl+U"},
    {&TMenuItems::mnpStripTags, "mnpStripTags", "mnpMain", "&Strip HTML Tags", "Ctrl+F12"},
    {&TMenuItems::mnpVib, "mnpVib", "mnpMain", "&View in Browser", "F9"},
    {&TMenuItems::mnpByteWordCount, "mnpByteWordCount", "mnpMain", "&Byte/Word Count...", ""},
    {&TMenuItems::mnpSaveSelAs, "mnpSaveSelAs", "mnpMain", "Save S&election As...", ""},
    {&TMenuItems::mnpClose, "mnpClose", "mnpMain", "&Close File", "Ctrl+F4"},
    {&TMenuItems::mnpExit, "mnpExit", "mnpMain", "E&xit", ""},
};

TEST_F(MainMenus, SampleItemsHaveTheirCaptionShortcutAndPlace) {
  for (const ItemCase& c : kMainMenuItems) ExpectItem(*form, c);
}

TEST_F(MainMenus, SampleEditorPopupItemsHaveTheirCaptionShortcutAndPlace) {
  for (const ItemCase& c : kEditorPopupItems) ExpectItem(*form, c);
  ASSERT_GT(form->mnpMain->Count(), 0);
  // mnpHideMenu must be at index 0 of the popup's item list; the ASSERT above keeps the index in
  // range.
  EXPECT_EQ(form->mnpMain->Items()->Items(0), form->mnpHideMenu) << "Hide Main Menu comes first";
}

// Captions keep their '&' accelerator marks, so the accelerator letters are checked along with the
// order.
TEST_F(MainMenus, TopLevelMenusInOrder) {
  std::vector<std::string> captions;
  for (int i = 0; i < form->MainMenu1->Count(); ++i)
    captions.push_back(form->MainMenu1->Items()->Items(i)->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"&File", "&Edit", "&Search", "&View", "&Options",
                                                "H&tml", "&Help"}));
}

// One submenu and the exact Names of its direct children, in order.
struct OrderCase {
  MenuField menu;
  std::vector<std::string> children;
};

TEST_F(MainMenus, SubmenusWhoseOrderMattersHoldTheirItemsInOrder) {
  // Start with is stored by item index; the Recent Files rebuild, the Delete popup and the Html
  // menu (its first item is skipped when the commands are shown) rely on these positions too.
  const OrderCase cases[] = {
      {&TMenuItems::mnuReOpen,
       {"mnuRefreshList", "N9", "mru1", "mru2", "mru3", "mru4", "mru5", "mru6", "mru7", "mru8",
        "mru9", "mru10", "mru11", "mru12", "mru13", "mru14", "mru15", "mru16", "mru17", "mru18",
        "mru19", "mru20", "mruSep", "mnuNameOnly", "N8", "mnuShortPathName", "mnuRFl",
        "mnuRemoveAll", "sepOpenAll", "mnuOpenAll"}},
      {&TMenuItems::mnuStartwith,
       {"mnuBlankPage", "mnuBlankHTMLPage", "mnuMRUFile", "mnuMRUFiles", "N28", "mnuNoDocument"}},
      {&TMenuItems::mnuDelete,
       {"mnuDel", "mnuDelWord", "mnuDelLine", "mnuDelete2StartLine", "mnuDelete2EndLine"}},
      {&TMenuItems::mnpDelete,
       {"mnpDel", "mnpDelWord", "mnpDelLine", "mnpDelete2StartLine", "mnpDelete2EndLine"}},
      {&TMenuItems::mnuClipBox, {"mnuClips", "mnuFolders"}},
      {&TMenuItems::mnuGoto, {"mnuLineLocation", "mnuTop", "mnuBottom"}},
  };
  for (const OrderCase& c : cases) {
    // Same member-pointer access as ExpectItem; a null submenu stops the test before ChildNames
    // would dereference it.
    ui::MenuItem* menu = static_cast<TMenuItems&>(*form).*c.menu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ChildNames(menu), c.children) << menu->Name;
  }
  // Html1 must start with mnuDTDs, and that item must be hidden.
  ASSERT_GT(form->Html1->Count(), 0);
  EXPECT_EQ(form->Html1->Items(0), form->mnuDTDs);
  EXPECT_FALSE(form->mnuDTDs->Visible());
  // Help1 must end with mnuAbout, and every item before it must be hidden; the loop stops one
  // short of the last index, so a Help1 holding only mnuAbout checks nothing more.
  ASSERT_GT(form->Help1->Count(), 0);
  EXPECT_EQ(form->Help1->Items(form->Help1->Count() - 1), form->mnuAbout);
  for (int i = 0; i + 1 < form->Help1->Count(); ++i)
    EXPECT_FALSE(form->Help1->Items(i)->Visible()) << form->Help1->Items(i)->Name;
}

// The document is made modified by typing, so closing it asks about saving; one Yes to the message
// and one file dialog answered with nothing are set up as expectations.
TEST_F(MainMenus, AKeyOfBothTheEditorPopupAndTheMainMenuRunsItsCommandOnceEvenWhenItEndsSilently) {
  form->mnuNewClick(form);
  form->ActiveEditor()->SetFocus();
  testing_support::TypeText("x");
  // The prompt text quotes the active page's caption, so it is read before the key press.
  const std::string caption = form->pc1->ActivePage()->Caption();
  prompts->ExpectMessage("Save changes to \"" + caption + "\"?", "Close - Quillory", IDYES);
  prompts->ExpectFileDialog(ui::PromptKind::SaveFile, {});
  // Ctrl+F4 is the popup's Close File and the File menu's Close Current File; the cancelled Save
  // As ends the command with a silent abort.
  testing_support::PressKey(VK_F4, testing_support::kCtrl);
  // The page is still there: the cancelled Save As aborted the close, so the document stays open.
  EXPECT_EQ(form->pc1->PageCount(), 1);
}

// Checked separately for each tree, the main menu first and then the popup, which is the order of
// the shared array that menuIndex walks.
TEST_F(MainMenus, NoTwoItemsShareAShortcutButDeleteToEndOfLineAndStripTags) {
  const std::set<std::string> shared[] = {{"mnuDelete2EndLine", "mnuStripTags"},
                                          {"mnpDelete2EndLine", "mnpStripTags"}};
  int menuIndex = 0;
  for (ui::Menu* menu : {static_cast<ui::Menu*>(form->MainMenu1.get()),
                         static_cast<ui::Menu*>(form->mnpMain.get())}) {
    std::vector<ui::MenuItem*> items;
    CollectItems(menu, items);
    std::map<ui::ShortCut, std::set<std::string>> byKey;
    for (ui::MenuItem* item : items)
      if (item->GetShortCut() != 0) byKey[item->GetShortCut()].insert(item->Name);
    for (const auto& [key, names] : byKey) {
      // Keys held by a single item are what the test wants and need nothing more.
      if (names.size() == 1) continue;
      // Any key held by more than one item must be Ctrl+F12 and its holders exactly that menu's
      // pair; in the main menu these are mnuDelete2EndLine and mnuStripTags.
      EXPECT_EQ(key, ui::scCtrl | VK_F12) << ui::ShortCutToText(key) << " is shared";
      EXPECT_EQ(names, shared[menuIndex]);
    }
    ++menuIndex;
  }
}

// Names are counted across both menu trees and every tool-bar button together, so a menu item and
// a button with the same name also fail, as does an empty name.
TEST_F(MainMenus, EveryItemAndButtonHasANameOfItsOwn) {
  std::vector<ui::MenuItem*> items;
  CollectItems(form->MainMenu1.get(), items);
  CollectItems(form->mnpMain.get(), items);
  std::map<std::string, int> seen;
  for (ui::MenuItem* item : items) ++seen[item->Name];
  for (int i = 0; i < form->ToolBar1->ButtonCount(); ++i) ++seen[form->ToolBar1->Buttons(i)->Name];
  for (const auto& [name, times] : seen) {
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(times, 1) << name;
  }
}

struct StateCase {
  MenuField field;
  bool checked;
  bool visible;
};

// Each row gives the Checked and Visible values the item must have right after the harness starts
// the program.
TEST_F(MainMenus, ChecksAndHiddenItemsAsAFreshStartShowsThem) {
  const StateCase cases[] = {
      {&TMenuItems::mnuNoDocument, true, true},
      {&TMenuItems::mnuMRUFile, false, true},
      {&TMenuItems::mnuVMainToolbar, true, true},
      {&TMenuItems::mnuVHtmlBar, false, false},  // hidden while no document is open
      {&TMenuItems::mnuVStatusbar, true, true},
      {&TMenuItems::mnuShowMenu, true, true},
      {&TMenuItems::mnuAutoindent, true, true},
      {&TMenuItems::mnuTextatcursor, true, true},
      {&TMenuItems::mnuAllitems, true, true},
      {&TMenuItems::mnuCurrent, false, true},
      {&TMenuItems::mnuAutobracket, false, false},
      {&TMenuItems::mnuSaveSettingsonExit, true, false},
      {&TMenuItems::mnuTopics, false, false},
      {&TMenuItems::mnpVib, false, false},
  };
  for (const StateCase& c : cases) {
    ui::MenuItem* item = static_cast<TMenuItems&>(*form).*c.field;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Checked(), c.checked) << item->Name;
    EXPECT_EQ(item->Visible(), c.visible) << item->Name;
  }
  // The five Start-with choices must be radio items in the same group as mnuNoDocument, so that
  // checking one clears the others; N28, which stands among them in mnuStartwith, must not be a
  // radio item.
  for (ui::MenuItem* choice : {form->mnuBlankPage, form->mnuBlankHTMLPage, form->mnuMRUFile,
                               form->mnuMRUFiles, form->mnuNoDocument}) {
    EXPECT_TRUE(choice->RadioItem()) << choice->Name;
    EXPECT_EQ(choice->GroupIndex(), form->mnuNoDocument->GroupIndex()) << choice->Name;
  }
  EXPECT_FALSE(form->N28->RadioItem());
}

// Each of these items toggles its own check on every click.
TEST_F(MainMenus, PlainCheckItemsFlipTheirCheckWhenClicked) {
  for (ui::MenuItem* item : {form->mnuObtns, form->mnuObtnsh, form->mnuTextatcursor,
                             form->mnuShiftnbsp, form->mnuCaseAll, form->mnpHideMenu}) {
    const bool before = item->Checked();
    item->Click();
    EXPECT_NE(item->Checked(), before) << item->Name;
  }
  // mnuCurrent and mnuAllitems behave as a pair: clicking mnuCurrent checks it and clears
  // mnuAllitems, which starts checked.
  form->mnuCurrent->Click();
  EXPECT_TRUE(form->mnuCurrent->Checked());
  EXPECT_FALSE(form->mnuAllitems->Checked());
}

TEST_F(MainMenus, HideMainMenuItemsAndViewMainMenuKeepTheMenuBarInStep) {
  // Each click names the item and whether the menu bar shows afterwards.
  struct Step {
    ui::MenuItem* TForm1::*item;
    bool menuShown;
  };
  // Traced from the shown start: mnpHideMenu2 hides the bar, clicked again shows it, mnpHideMenu
  // hides it, mnuShowMenu shows it and then hides it, and mnpHideMenu shows it again; each item
  // therefore toggles from whatever state the others left behind.
  const Step steps[] = {{&TForm1::mnpHideMenu2, false}, {&TForm1::mnpHideMenu2, true},
                        {&TForm1::mnpHideMenu, false},  {&TForm1::mnuShowMenu, true},
                        {&TForm1::mnuShowMenu, false},  {&TForm1::mnpHideMenu, true}};
  for (const Step& step : steps) {
    (form->*step.item)->Click();
    // A non-null GetMenu means the menu bar is attached to the window; the three checks must agree
    // with it after every step.
    EXPECT_EQ(GetMenu(form->Handle()) != nullptr, step.menuShown) << (form->*step.item)->Name;
    EXPECT_EQ(form->mnuShowMenu->Checked(), step.menuShown);
    EXPECT_EQ(form->mnpHideMenu->Checked(), !step.menuShown);
    EXPECT_EQ(form->mnpHideMenu2->Checked(), !step.menuShown);
  }
}

TEST_F(MainMenus, RightClickOnTheWindowSurfaceOpensTheWindowMenu) {
  // A right button press at client point (5,5) must make FormMenu the form's Popup, and a left
  // press at the same point must clear it.
  SendMessageA(form->Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(form->Popup, form->FormMenu.get());
  SendMessageA(form->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(form->Popup, nullptr);
}

struct ButtonCase {
  ButtonField field;
  const char* name;
  int image;
  ui::ToolButtonStyle style;
};

TEST_F(MainMenus, ToolButtonsHaveTheirImageAndStyle) {
  using Style = ui::ToolButtonStyle;
  const ButtonCase cases[] = {
      {&TMenuItems::btnOpen, "btnOpen", 1, Style::DropDown},
      {&TMenuItems::btnPaste, "btnPaste", 9, Style::Button},
      {&TMenuItems::btnWordWrap, "btnWordWrap", 15, Style::Check},
      {&TMenuItems::btnIndent, "btnIndent", 14, Style::Check},
      {&TMenuItems::btnSetColors, "btnSetColors", 21, Style::DropDown},
      {&TMenuItems::btnClips, "btnClips", 24, Style::Check},
      {&TMenuItems::btnFolders, "btnFolders", 45, Style::Check},
      {&TMenuItems::btnVHtmlBar, "btnVHtmlBar", 25, Style::Check},
      {&TMenuItems::btnOntop, "btnOntop", 29, Style::Check},
      {&TMenuItems::btnDelf, "btnDelf", 18, Style::Button},
      {&TMenuItems::btnReload, "btnReload", 26, Style::Button},
      {&TMenuItems::btnExit, "btnExit", 17, Style::Button},
  };
  // Each hint must contain a '|' character; the image index and button style are checked as well.
  for (const ButtonCase& c : cases) {
    ui::ToolButton* button = static_cast<TMenuItems&>(*form).*c.field;
    ASSERT_NE(button, nullptr) << c.name;
    EXPECT_EQ(button->Name, c.name);
    EXPECT_EQ(button->ImageIndex(), c.image) << c.name;
    EXPECT_EQ(button->Style, c.style) << c.name;
    EXPECT_NE(button->Hint.find('|'), std::string::npos) << c.name;
  }
}

TEST_F(MainMenus, ToolBarStartsWithNewOpenCloseSaveAndEndsWithReloadAndExit) {
  ui::ToolBar& bar = *form->ToolBar1;
  // At least six buttons, so the first four and the last two positions never overlap.
  ASSERT_GE(bar.ButtonCount(), 6);
  EXPECT_EQ(bar.Buttons(0), form->btnNew);
  EXPECT_EQ(bar.Buttons(1), form->btnOpen);
  EXPECT_EQ(bar.Buttons(2), form->btnClose);
  EXPECT_EQ(bar.Buttons(3), form->btnSave);
  EXPECT_EQ(bar.Buttons(bar.ButtonCount() - 2), form->btnReload);
  EXPECT_EQ(bar.Buttons(bar.ButtonCount() - 1), form->btnExit);
}

}  // namespace

namespace {

// Walks a submenu and checks that the Win32 menu shows each visible item as its caption and
// shortcut text, in order.
void ExpectWin32MenuMatches(const ui::MenuItem* parent) {
  // Position counts only visible items, since hidden ones have no entry in the Win32 menu;
  // separators are not compared by text but still take a position.
  HMENU menu = parent->Handle();
  int position = 0;
  for (int i = 0; i < parent->Count(); ++i) {
    const ui::MenuItem* item = parent->Items(i);
    if (!item->Visible()) continue;
    if (!item->IsSeparator()) {
      char text[256] = {};
      GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
      std::string expected = item->Caption();
      const std::string keys = ui::ShortCutToText(item->GetShortCut());
      // Win32 menu text puts the shortcut after a tab, for example "&New\tCtrl+N".
      if (!keys.empty()) expected += "\t" + keys;
      EXPECT_EQ(text, expected) << item->Name;
    }
    // An item with a handle of its own is a submenu, so its Win32 menu is checked the same way.
    if (item->Handle()) ExpectWin32MenuMatches(item);
    ++position;
  }
  // The Win32 menu must hold exactly as many entries as there are visible items, so no hidden or
  // stray entries either.
  EXPECT_EQ(GetMenuItemCount(menu), position) << parent->Name;
}

using Win32Menus = testing_support::MainWindowTest;

// A document is opened first, so the items that depend on one are in their document state when
// compared.
TEST_F(Win32Menus, ShowEveryVisibleItemWithItsCaptionAndShortcut) {
  form->mnuNewClick(form);
  ExpectWin32MenuMatches(form->MainMenu1.get());
  ExpectWin32MenuMatches(form->mnpMain.get());
}

}  // namespace

namespace {

// The separators a submenu shows as Win32 draws it, with the captions around them: one at either
// end, or two in a row, is a line with nothing to set apart.
void ExpectSeparatorsBetweenItems(const ui::MenuItem* parent, const std::string& state) {
  HMENU menu = parent->Handle();
  const int count = GetMenuItemCount(menu);
  // Starting as if a separator came before the first entry makes a separator at position 0 fail
  // the same check as two in a row.
  bool lastWasSeparator = true;  // the top edge counts as one
  std::string above = "the top";
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    // TRUE asks for the item by position, matching the index i.
    GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
    const bool separator = (info.fType & MFT_SEPARATOR) != 0;
    EXPECT_FALSE(separator && lastWasSeparator)
        << parent->Name << " " << state << ": a line below " << above << " sets nothing apart";
    if (!separator) {
      char text[256] = {};
      GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof(text), MF_BYPOSITION);
      // The last caption seen is kept so that a failure can say which item the stray line follows.
      above = std::string("\"") + text + "\"";
    }
    lastWasSeparator = separator;
  }
  // A line as the last entry fails as well; an empty menu passes.
  EXPECT_FALSE(count > 0 && lastWasSeparator) << parent->Name << " " << state << " ends in a line";
  // Only visible submenus that have a handle are walked, because only those appear in the Win32
  // menu.
  for (int i = 0; i < parent->Count(); ++i)
    if (parent->Items(i)->Visible() && parent->Items(i)->Handle())
      ExpectSeparatorsBetweenItems(parent->Items(i), state);
}

using MenuLines = testing_support::MainWindowTest;

// Each top-level menu is clicked before its separators are read, once without a document and once
// with one, because items may be shown or hidden depending on that state.
TEST_F(MenuLines, EveryMenuAsItOpensHasLinesOnlyBetweenItems) {
  const auto openEach = [&](const std::string& state) {
    ui::MainMenu& menu = *form->MainMenu1;
    for (int i = 0; i < menu.Count(); ++i) {
      if (!menu.Items(i)->Visible()) continue;
      menu.Items(i)->Click();
      ExpectSeparatorsBetweenItems(menu.Items(i), state);
    }
  };
  openEach("without a document");
  form->mnuNewClick(form);
  openEach("with a document");
  // The editor popup is checked after its OnPopup handler runs, with a document open.
  form->mnpMain->OnPopup(form->mnpMain.get());
  ExpectSeparatorsBetweenItems(form->mnpMain.get(), "on a document");
}

}  // namespace
