// The HTML bar's drop-down menus: their captions at each opening and what their
// items insert.
#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"

using testing_support::EditingTest;
using testing_support::Pump;
using ui::PromptKind;

namespace {

// Fixture that opens the bar's drop-down menus the way the program does and answers the number
// prompt of the Custom items.
class HtmlMenus : public EditingTest {
 protected:
  // Opens a document with the text and selection, then updates the caret position that the insert
  // commands read.
  TmyR* Doc(const std::string& text, int selStart, int selEnd) {
    TmyR* editor = Document(text);
    editor->Select(selStart, selEnd);
    form->UpdateCaretPosition();
    return editor;
  }
  // The menu opens (its captions are written, as the drop-down does) and the
  // item is chosen.
  void Pick(ui::PopupMenu* menu, std::vector<int> path) {
    // OnPopup writes the captions first. Each index then steps one level down, so {0, 3} is the
    // fourth item of the first submenu.
    menu->OnPopup(menu);
    ui::MenuItem* item = menu;
    for (int index : path) item = item->Items(index);
    Choose(item);
  }
  // The number prompt, answered with `entry` and OK, or closed when entry is
  // null.
  void Answer(const char* caption, const char* entry) {
    // Expects one modal form prompt, checks its caption and answers it from inside the prompt
    // handler.
    prompts->Expect(PromptKind::Form,
                    [this, caption, entry](ui::PromptRequest& request) -> INT_PTR {
                      auto* prompt = static_cast<ui::Form*>(request.dialog);
                      EXPECT_EQ(prompt->Caption(), caption);
                      // With no entry, WM_CLOSE closes the prompt, and its modal result is what
                      // the prompt returns.
                      if (!entry) {
                        SendMessageA(prompt->Handle(), WM_CLOSE, 0, 0);
                        return prompt->ModalResult;
                      }
                      HWND edit = form->PromptEdit->Handle();
                      // Everything in the edit is selected and deleted before typing, so an
                      // earlier answer cannot stay in front of the new one.
                      SendMessageA(edit, EM_SETSEL, 0, -1);
                      SendMessageA(edit, WM_CHAR, VK_BACK, 1);
                      for (const char* c = entry; *c; ++c)
                        SendMessageA(edit, WM_CHAR, static_cast<BYTE>(*c), 1);
                      HWND ok = GetDlgItem(prompt->Handle(), IDOK);
                      // OK is pressed with the command message a click on that button would send.
                      SendMessageA(prompt->Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(ok));
                      return prompt->ModalResult;
                    });
  }
  static std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
  }
};

// Reads the caption the system menu shows at a position. Separators count as positions.
std::string MenuText(HMENU menu, int position) {
  char text[128] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
  return text;
}

// Timer callback that ends the menu loop a button click has entered.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// One real opening of the List drop-down, ended by EndMenu from a timer: what
// the menu shows.
TEST_F(HtmlMenus, OpeningAListDropDownWritesItsCaptions) {
  Document("");
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  ASSERT_EQ(form->ListsMenu->Items(0)->Caption(), "") << "empty until the first opening";
  RECT r{};
  HWND bar = form->HtmlBar->Handle();
  SendMessageA(bar, TB_GETRECT, form->btnLists->Id(), reinterpret_cast<LPARAM>(&r));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  // The click opens the drop-down modally, so the two sends below return only after the menu
  // closes. This timer runs inside that loop and closes the menu after 200 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 200, CloseMenu);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(bar, WM_LBUTTONUP, 0, at);
  KillTimer(nullptr, timer);
  Pump();
  // The captions are read back from the system menu handles, that is, what the user saw.
  HMENU lists = form->ListsMenu->Handle();
  EXPECT_EQ(MenuText(lists, 0), "&OL (Ordered List)");
  EXPECT_EQ(MenuText(lists, 2), "&DL (Definition List)");
  HMENU ordered = GetSubMenu(lists, 0);
  EXPECT_EQ(MenuText(ordered, 0), "&Custom...");
  // Position 1 of the submenu is a separator, below Custom.
  EXPECT_EQ(GetMenuState(ordered, 1, MF_BYPOSITION) & MF_SEPARATOR,
            static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(MenuText(ordered, 19), "99 (&N) <LI>");
  EXPECT_EQ(MenuText(GetSubMenu(lists, 2), 17), "50 (&L) <DT>");
}

// What a look into an open drop-down menu saw.
struct OpenMenuLook {
  // The bar's tooltip window, and whether a menu and the tip were visible when the look was taken.
  HWND tips = nullptr;
  bool menuShown = false;
  bool tipShown = false;
};
// A global, because the timer callbacks receive no pointer to the test.
OpenMenuLook openMenu;

BOOL CALLBACK FindShownMenu(HWND window, LPARAM found) {
  char name[16] = {};
  GetClassNameA(window, name, sizeof(name));
  // "#32768" is the system class of popup menu windows. Any visible one on this thread counts as
  // the open menu.
  if (strcmp(name, "#32768") == 0 && IsWindowVisible(window))
    *reinterpret_cast<bool*>(found) = true;
  return TRUE;
}

// Looks at the screen while the menu is open, a while after its button's tip would have come,
// then closes the menu.
void CALLBACK LookAndCloseMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // The timer is killed first, so the look runs only once.
  KillTimer(nullptr, timer);
  EnumThreadWindows(GetCurrentThreadId(), FindShownMenu,
                    reinterpret_cast<LPARAM>(&openMenu.menuShown));
  openMenu.tipShown = IsWindowVisible(openMenu.tips) != FALSE;
  EndMenu();
}

// Runs the application's loop for a while.
void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right even when the tick count wraps.
  while (GetTickCount() - start < milliseconds) {
    ui::App().ProcessMessages();
    Sleep(10);
  }
}

struct DropDownCase {
  const char* name;
  // Pointer to the button's field in TForm1, applied to the live form when the test runs.
  ui::ToolButton* TForm1::*button;
  // Lets the test framework print a case by its name.
  friend void PrintTo(const DropDownCase& c, std::ostream* os) { *os << c.name; }
};

class DropDownTip : public HtmlMenus, public testing::WithParamInterface<DropDownCase> {};

// The mouse comes onto a drop-down button of the HTML bar and clicks at once, before the tip's
// pause is over: the menu opens under the button, and the button's tip does not come over it.
// Once the menu has closed, the tips come again.
TEST_P(DropDownTip, StaysAwayWhileTheMenuIsOpenAndComesBackAfter) {
  Document("");
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  // Wide enough for the whole bar in one row.
  form->SetBounds(0, 0, 1000, 500);
  Pump();
  const ui::ToolButton* button = form->*GetParam().button;
  HWND bar = form->HtmlBar->Handle();
  openMenu = {};
  // The tip window the bar itself uses, for the visibility checks.
  openMenu.tips = reinterpret_cast<HWND>(SendMessageA(bar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(openMenu.tips, nullptr);
  RECT r{};
  SendMessageA(bar, TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
  POINT on{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  const LPARAM at = MAKELPARAM(on.x, on.y);
  ClientToScreen(bar, &on);
  // The real cursor is put on the button as well, so the cursor and the mouse messages agree.
  SetCursorPos(on.x, on.y);
  // Resting on the button shows its tip; moving off hides it.
  SendMessageA(bar, WM_MOUSEMOVE, 0, at);
  // Pumping for 400 ms gives the tip time to show while the mouse rests on the button.
  PumpFor(400);
  ASSERT_TRUE(IsWindowVisible(openMenu.tips)) << "no tip for the button to begin with";
  // Moving to (1,1) and back hides the tip and restarts its pause, so the click below comes before
  // it could show.
  SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  SetCursorPos(on.x, on.y);
  SendMessageA(bar, WM_MOUSEMOVE, 0, at);
  // The look is taken 400 ms later, inside the menu loop, which is the same wait after which the
  // tip showed before.
  const UINT_PTR timer = SetTimer(nullptr, 0, 400, LookAndCloseMenu);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(bar, WM_LBUTTONUP, 0, at);
  KillTimer(nullptr, timer);
  Pump();
  EXPECT_TRUE(openMenu.menuShown) << "the menu did not open";
  EXPECT_FALSE(openMenu.tipShown) << "the tip came over the open menu";
  // Once the menu is gone, the same leave-and-return must bring the tip back.
  SendMessageA(bar, WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  SetCursorPos(on.x, on.y);
  SendMessageA(bar, WM_MOUSEMOVE, 0, at);
  PumpFor(400);
  EXPECT_TRUE(IsWindowVisible(openMenu.tips)) << "no tip after the menu closed";
}

INSTANTIATE_TEST_SUITE_P(
    HtmlBar, DropDownTip,
    testing::Values(DropDownCase{"Headings", &TForm1::btnHeadings},
                    DropDownCase{"FontAttributes", &TForm1::btnFntattr},
                    DropDownCase{"SpecialCharacters", &TForm1::btnSchars},
                    DropDownCase{"Lists", &TForm1::btnLists},
                    DropDownCase{"FormElements", &TForm1::btnFormele}),
    CaseName<DropDownCase>);

TEST_F(HtmlMenus, EveryOpeningWritesTheCaptionsAgain) {
  Doc("", 0, 0);
  form->CharsMenu->OnPopup(form->CharsMenu.get());
  // The captions double the ampersand, so the menu shows "&copy;" instead of treating & as an
  // accelerator mark.
  EXPECT_EQ(form->CharsMenu->Count(), 16);
  EXPECT_EQ(form->CharsMenu->Items(0)->Caption(), "&&copy;");
  EXPECT_EQ(form->CharsMenu->Items(15)->Caption(), "&&frac34;");
  EXPECT_EQ(form->CharsMenu->Items(15)->ImageIndex, 54);
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_BITMAP;
  // The item's bitmap is read from the system menu to see that the picture really reaches it.
  ASSERT_TRUE(GetMenuItemInfoA(form->CharsMenu->Handle(), 15, TRUE, &info));
  EXPECT_NE(info.hbmpItem, nullptr) << "the menu shows the picture";
  form->FormElementsMenu->OnPopup(form->FormElementsMenu.get());
  EXPECT_EQ(form->FormElementsMenu->Items(5)->Caption(), "Select (Comb&o Box)");
  EXPECT_EQ(form->FormElementsMenu->Items(5)->Items(19)->Caption(), "50 (&N) <OPTION>");
  form->FontPlusMenu->OnPopup(form->FontPlusMenu.get());
  EXPECT_EQ(form->FontPlusMenu->Items(1)->Items(2)->Caption(), "-&3");
  EXPECT_EQ(form->FontPlusMenu->Items(12)->Caption(), "STRI&KE");
  form->HeadingsMenu->OnPopup(form->HeadingsMenu.get());
  EXPECT_EQ(form->HeadingsMenu->Items(5)->Caption(), "H&6");
  // A changed caption is overwritten by the next opening.
  form->HeadingsMenu->Items(5)->SetCaption("changed");
  form->HeadingsMenu->OnPopup(form->HeadingsMenu.get());
  EXPECT_EQ(form->HeadingsMenu->Items(5)->Caption(), "H&6");
}

TEST_F(HtmlMenus, SecondHeadingWrapsASelectedWordAndUnwrapsItAgain) {
  TmyR* editor = Doc("a word", 2, 6);
  // {1} is the second heading. Choosing it again on the wrapped selection removes the tags.
  Pick(form->HeadingsMenu.get(), {1});
  EXPECT_EQ(Text(editor), "a <H2>word</H2>");
  EXPECT_EQ(editor->SelText(), "<H2>word</H2>");
  Pick(form->HeadingsMenu.get(), {1});
  EXPECT_EQ(Text(editor), "a word");
  EXPECT_EQ(editor->SelText(), "word");
}

TEST_F(HtmlMenus, FontSizeMinusThreeAndPre) {
  TmyR* editor = Doc("", 0, 0);
  // {1, 2} is "-&3". The caret lands between the tags at 16, right after `<FONT size="-3">`.
  Pick(form->FontPlusMenu.get(), {1, 2});
  EXPECT_EQ(Text(editor), "<FONT size=\"-3\"></FONT>");
  EXPECT_EQ(editor->SelStart(), 16);
  Pick(form->FontPlusMenu.get(), {9});
  EXPECT_EQ(Text(editor), "<FONT size=\"-3\"><STRONG></STRONG></FONT>");
  // PRE goes inside the STRONG element, on lines of its own.
  Pick(form->FontPlusMenu.get(), {3});
  EXPECT_EQ(Text(editor), "<FONT size=\"-3\"><STRONG>\r\n<PRE>\r\n\r\n</PRE>\r\n</STRONG></FONT>");
}

TEST_F(HtmlMenus, SpecialCharacterTwiceInsertsTheEntityTwice) {
  TmyR* editor = Doc("", 0, 0);
  Pick(form->CharsMenu.get(), {0});
  EXPECT_EQ(form->CharsMenu->Items(0)->Caption(), "&copy;") << "until the menu opens again";
  // Pick opens the menu again before choosing, so the captions are rewritten and the same entity
  // is inserted a second time.
  Pick(form->CharsMenu.get(), {0});
  EXPECT_EQ(Text(editor), "&copy;&copy;");
  Pick(form->CharsMenu.get(), {14});
  EXPECT_EQ(Text(editor), "&copy;&copy;&frac12;");
}

struct ListCase {
  const char* name;
  std::vector<int> path;  // in the menu
  bool forms;             // the form elements menu, else the lists menu
  const char* text;
  int caret;  // the caret, before and after; with `indent` blanks before it on
              // its line
  const char* expected;
  int expectedCaret;
};

class ListItem : public HtmlMenus, public testing::WithParamInterface<ListCase> {};

TEST_P(ListItem, InsertsItsItemsAndPutsTheCaretInTheFirst) {
  const ListCase& c = GetParam();
  // The selection is collapsed at `caret`.
  TmyR* editor = Doc(c.text, c.caret, c.caret);
  Pick(c.forms ? form->FormElementsMenu.get() : form->ListsMenu.get(), c.path);
  EXPECT_EQ(TheScreen().Cursor(), ui::crDefault) << "the busy cursor goes again";
  EXPECT_EQ(Text(editor), c.expected);
  EXPECT_EQ(editor->SelStart(), c.expectedCaret);
  EXPECT_EQ(editor->SelLength(), 0);
}

// The caret lands after the first item's tag. For FourOrdered that is 13 for `<OL type="1">`, 2
// for CRLF and 8 for `    <LI>`, giving 23. OrderedIndented repeats its two blanks before the
// opening tag and before the item, giving 27.
const ListCase kListCases[] = {
    {"FourOrdered",
     {0, 3},
     false,
     "",
     0,
     "<OL type=\"1\">\r\n    <LI>\r\n    <LI>\r\n    <LI>\r\n    <LI>\r\n</OL>",
     23},
    {"TwoUnordered",
     {1, 2},
     false,
     "",
     0,
     "<UL type=\"square\">\r\n    <LI>\r\n    <LI>\r\n</UL>",
     28},
    {"TwoDefinitions",
     {2, 2},
     false,
     "",
     0,
     "<DL>\r\n  <DT>\r\n    <DD>\r\n    <DD>\r\n  <DT>\r\n    <DD>\r\n    "
     "<DD>\r\n</DL>",
     12},
    {"TwoOptions",
     {5, 2},
     true,
     "",
     0,
     "<SELECT name=\"\">\r\n    <OPTION></OPTION>\r\n    "
     "<OPTION></OPTION>\r\n</SELECT>",
     30},
    {"OrderedIndented",
     {0, 2},
     false,
     "  ",
     2,
     "  <OL type=\"1\">\r\n      <LI>\r\n      <LI>\r\n  </OL>",
     27},
    {"DefinitionsIndented",
     {2, 2},
     false,
     "\t",
     1,
     "\t<DL>\r\n\t  <DT>\r\n\t    <DD>\r\n\t    <DD>\r\n\t  <DT>\r\n\t    "
     "<DD>\r\n\t    <DD>\r\n\t</DL>",
     14},
    {"OptionsIndented",
     {5, 2},
     true,
     "  ",
     2,
     "  <SELECT name=\"\">\r\n      <OPTION></OPTION>\r\n      "
     "<OPTION></OPTION>\r\n  </SELECT>",
     34},
};
INSTANTIATE_TEST_SUITE_P(Lists, ListItem, testing::ValuesIn(kListCases), CaseName<ListCase>);

TEST_F(HtmlMenus, OrderedListAroundASelectionEndsItTenBytesIn) {
  // The selected "x" stays after the opening tag. The caret at 10 sits right after the ten
  // characters `<OL type="`.
  TmyR* editor = Doc("x", 0, 1);
  Pick(form->ListsMenu.get(), {0, 2});
  EXPECT_EQ(Text(editor), "<OL type=\"1\">x\r\n    <LI>\r\n    <LI>\r\n</OL>");
  EXPECT_EQ(editor->SelStart(), 10);
  EXPECT_EQ(editor->SelLength(), 0);
}

TEST_F(HtmlMenus, FormElements) {
  TmyR* editor = Doc("nm", 0, 2);
  Pick(form->FormElementsMenu.get(), {0});
  // The selected text becomes the name attribute.
  EXPECT_EQ(Text(editor), "<INPUT type=\"text\" name=\"nm\" value=\"\">");
  editor->Select(editor->TextLength(), editor->TextLength());
  // {12} adds a submit input at the end.
  Pick(form->FormElementsMenu.get(), {12});
  Pick(form->FormElementsMenu.get(), {4});  // a separator
  EXPECT_EQ(Text(editor), "<INPUT type=\"text\" name=\"nm\" value=\"\"><INPUT type=\"submit\">");
}

TEST_F(HtmlMenus, CustomCountAsksForTheNumber) {
  TmyR* editor = Doc("", 0, 0);
  Answer("Number of DT items", "3");
  Pick(form->ListsMenu.get(), {2, 0});
  // Three DT groups, each with one DT line and two DD lines.
  EXPECT_EQ(Text(editor), "<DL>\r\n" + Repeat("  <DT>\r\n    <DD>\r\n    <DD>\r\n", 3) + "</DL>");
}

// Long texts go in in pieces: none may end between CR and LF or add a line.
TEST_F(HtmlMenus, LongListGoesInWholeWithItsLines) {
  // The caret sits between "a" and "b", so the pieces must join correctly inside existing text.
  TmyR* editor = Doc("ab", 1, 1);
  Answer("Number of OPTIONs", "5000");
  Pick(form->FormElementsMenu.get(), {5, 0});
  const std::string options = Repeat("    <OPTION></OPTION>\r\n", 5000);
  EXPECT_EQ(Text(editor), "a<SELECT name=\"\">\r\n" + options + "</SELECT>b");
  // One opening line, 5000 option lines and a closing line joined with "b": 5001 CRLFs make 5002
  // lines.
  EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0), 5002);
  // 1 for "a", plus 16 for the opening tag, 2 for CRLF and 12 for the first `    <OPTION>`.
  EXPECT_EQ(editor->SelStart(), 31);
}

TEST_F(HtmlMenus, LongLineWithoutLineFeedsGoesInWhole) {
  TmyR* editor = Doc("ab", 1, 1);
  const std::string line = Repeat("0123456789", 5000) + "\r\n" + Repeat("x", 40000);
  form->InsertTemplate(line.c_str());
  EXPECT_EQ(Text(editor), "a" + line + "b");
  // The caret ends after the whole inserted text.
  EXPECT_EQ(editor->SelStart(), 1 + static_cast<int>(line.size()));
}

TEST_F(HtmlMenus, CustomCountCancelledOrZeroInsertsNothing) {
  TmyR* editor = Doc("", 0, 0);
  // A closed prompt inserts nothing, and neither does a count of 0.
  Answer("Number of UL or OL items", nullptr);
  Pick(form->ListsMenu.get(), {0, 0});
  Answer("Number of OPTIONs", "0");
  Pick(form->FormElementsMenu.get(), {5, 0});
  EXPECT_EQ(Text(editor), "");
}

TEST_F(HtmlMenus, EmptyCountAfterAnEarlierOneInsertsNothing) {
  TmyR* editor = Doc("", 0, 0);
  Answer("Number of UL or OL items", "5");
  Pick(form->ListsMenu.get(), {1, 0});
  const std::string five = Text(editor);
  ASSERT_EQ(five, "<UL type=\"square\">\r\n" + Repeat("    <LI>\r\n", 5) + "</UL>");
  Answer("Number of UL or OL items", "");
  // An empty entry fails conversion with this message, and the earlier count of 5 is not used
  // again.
  prompts->ExpectMessage("'' is not a valid integer value.", "Quillory", IDOK);
  Pick(form->ListsMenu.get(), {1, 0});
  EXPECT_EQ(Text(editor), five);
}

TEST_F(HtmlMenus, EightDigitCountIsRefusedForWantOfMemory) {
  TmyR* editor = Doc("", 0, 0);
  for (const std::vector<int>& path : {std::vector<int>{0, 0}, std::vector<int>{2, 0}}) {
    // The UL/OL and DT counts get the same refusal. The caption is chosen by the path's first
    // index.
    Answer(path[0] == 2 ? "Number of DT items" : "Number of UL or OL items", "99999999");
    prompts->ExpectMessage("Error!\n\nNot enough memory!", "Quillory", IDOK);
    Pick(form->ListsMenu.get(), path);
  }
  Answer("Number of OPTIONs", "99999999");
  prompts->ExpectMessage("Error!\n\nNot enough memory!", "Quillory", IDOK);
  Pick(form->FormElementsMenu.get(), {5, 0});
  EXPECT_EQ(Text(editor), "");
  EXPECT_EQ(TheScreen().Cursor(), 0) << "the busy cursor is not left behind";
}

}  // namespace
