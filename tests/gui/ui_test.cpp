/*
 * Exercises the ui library's menus, error display, settings file, fonts and controls by driving
 * real Win32 windows with sent messages, simulated keys and pixel reads. Most tests build a menu
 * or form and hook lambdas that count calls or record state. They then send messages or keys and
 * assert on those counts, on control state or on screen pixels. The Controls fixture gives each of
 * its tests a visible 300 by 300 form, and the focus tests add hidden forms beside it.
 * Parameterised suites cover integer parsing of settings values and the ways a hidden form can be
 * activated before it shows.
 */
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/gui/harness.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/draw_grid.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/ini_file.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/radio_group.h"
#include "ui/rich_edit.h"
#include "ui/speed_button.h"

using testing_support::LockedFile;
using testing_support::ReadFile;
using testing_support::ScriptedPrompts;
using testing_support::TempFolder;

namespace {

// IsShortCut runs the Help submenu's OnClick before it matches items, so the hidden Topics item's
// command still runs on F1 although the Win32 menu holds no items.
TEST(Menus, ShortcutOfAHiddenItemStillRunsItsCommand) {
  ui::MainMenu menu;
  ui::MenuItem* help = menu.Add("Help1", "&Help");
  ui::MenuItem* topics = help->Add("mnuTopics", "&Topics");
  topics->SetShortCut(VK_F1);
  topics->SetVisible(false);
  int opened = 0, ran = 0;
  help->OnClick = [&](ui::Component*) { ++opened; };
  topics->OnClick = [&](ui::Component* sender) {
    EXPECT_EQ(sender, topics);
    ++ran;
  };
  EXPECT_TRUE(menu.IsShortCut(VK_F1));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(opened, 1) << "the submenu's opening handler brings its items up to date first";
  EXPECT_EQ(GetMenuItemCount(help->Handle()), 0) << "a hidden item is not in the Win32 menu";
  EXPECT_FALSE(menu.IsShortCut(ui::scCtrl | 'Q'));
}

// Disabling the item makes IsShortCut return false and skip the handler, so the key is not taken.
TEST(Menus, DisabledItemIgnoresItsShortcut) {
  ui::MainMenu menu;
  ui::MenuItem* edit = menu.Add("mnuEdit", "&Edit");
  ui::MenuItem* paste = edit->Add("mnuPaste", "&Paste");
  paste->SetShortCut(ui::scCtrl | 'V');
  int ran = 0;
  paste->OnClick = [&](ui::Component*) { ++ran; };
  paste->SetEnabled(false);
  EXPECT_FALSE(menu.IsShortCut(ui::scCtrl | 'V'));
  EXPECT_EQ(ran, 0);
}

// An item with no OnClick is not treated as a match, so Ctrl+C stays with whatever control has the
// focus.
TEST(Menus, ShortcutOfAnItemWithoutACommandIsLeftToTheFocusedControl) {
  ui::MainMenu menu;
  ui::MenuItem* edit = menu.Add("mnuEdit", "&Edit");
  ui::MenuItem* copy = edit->Add("mnuCopy", "&Copy");
  copy->SetShortCut(ui::scCtrl | 'C');
  EXPECT_FALSE(menu.IsShortCut(ui::scCtrl | 'C'));
}

// a and b are radio items of group 1, so checking b unchecks a; other is outside the group and
// stays checked. The separator counts as a Win32 item (4 in all), hiding a leaves 3, and b's tick
// reaches the Win32 menu under its CommandId.
TEST(Menus, RadioItemsOfOneGroupUncheckEachOtherAndHiddenItemsLeaveTheMenu) {
  ui::PopupMenu menu;
  ui::MenuItem* a = menu.Add("a", "A");
  ui::MenuItem* sep = menu.Add("sep", "-");
  ui::MenuItem* b = menu.Add("b", "B");
  ui::MenuItem* other = menu.Add("c", "C");
  for (ui::MenuItem* item : {a, b}) {
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
  }
  other->SetChecked(true);
  a->SetChecked(true);
  b->SetChecked(true);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(other->Checked());
  EXPECT_TRUE(sep->IsSeparator());
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), 4);
  a->SetVisible(false);
  EXPECT_EQ(GetMenuItemCount(menu.Handle()), 3);
  EXPECT_EQ(GetMenuState(menu.Handle(), b->CommandId(), MF_BYCOMMAND) & MF_CHECKED,
            static_cast<UINT>(MF_CHECKED));
}

// Modifiers come first in the order Shift, Ctrl, and VK_DELETE is named Del.
TEST(Menus, ShortcutTextsNameTheKeys) {
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | 'N'), "Ctrl+N");
  EXPECT_EQ(ui::ShortCutToText(VK_F12), "F12");
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | VK_F4), "Ctrl+F4");
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | VK_DELETE), "Ctrl+Del");
  EXPECT_EQ(ui::ShortCutToText(ui::scShift | ui::scCtrl | VK_F10), "Shift+Ctrl+F10");
}

// Guarded catches the ui::Error, shows its text with a full stop added in a box titled with the
// application's title, and returns, so the next line still runs.
TEST(ExceptionDisplay, ShowsTheMessageInTheApplicationsTitleAndKeepsGoing) {
  ScriptedPrompts prompts;
  ui::App().SetTitle("Quillory");
  prompts.ExpectMessage("Unable to write to X:\\nowhere.ini.", "Quillory", IDOK);
  bool after = false;
  ui::Guarded([] { throw ui::Error("Unable to write to X:\\nowhere.ini"); });
  after = true;
  EXPECT_TRUE(after);
  prompts.VerifyAllShown();
}

// ui::Abort is caught without any prompt.
TEST(ExceptionDisplay, SilentAbortShowsNothing) {
  ScriptedPrompts prompts;
  ui::Guarded([] { throw ui::Abort(); });
  EXPECT_TRUE(prompts.Shown().empty());
}

// The handler throws while the application window handles WM_COMMAND; the message is shown there,
// and SendMessageA returns normally.
TEST(ExceptionDisplay, ExceptionInAMenuCommandDoesNotCrossTheWindowProcedure) {
  ScriptedPrompts prompts;
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::PopupMenu menu;
  ui::MenuItem* item = menu.Add("x", "X");
  item->OnClick = [](ui::Component*) { throw ui::Error("Broken command"); };
  prompts.ExpectMessage("Broken command.", "Quillory", IDOK);
  SendMessageA(ui::App().Handle(), WM_COMMAND, item->CommandId(), 0);
  prompts.VerifyAllShown();
}

// One settings value: text is the raw value, valid says whether parsing succeeds, and value is the
// expected result when it does.
struct IntegerCase {
  const char* text;
  bool valid;
  int value;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const IntegerCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class IniInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(IniInteger, ReadsDecimalAndHexadecimalAndRejectsTheRest) {
  const auto value = ui::ParseIniInteger(GetParam().text);
  ASSERT_EQ(value.has_value(), GetParam().valid) << GetParam().text;
  if (value) {
    EXPECT_EQ(*value, GetParam().value);
  }
}

// Hex takes a 0x, 0X or $ prefix. Decimal above 2147483647 is rejected, while hex 0x80000005 wraps
// to the signed -2147483643, and a leading + is accepted. Empty text, trailing letters and a bare
// prefix are rejected. Cases are named Case0 to Case14 by index.
INSTANTIATE_TEST_SUITE_P(
    Texts, IniInteger,
    testing::Values(IntegerCase{"15", true, 15}, IntegerCase{"-1", true, -1},
                    IntegerCase{"0x1F", true, 31}, IntegerCase{"0X1f", true, 31},
                    IntegerCase{"$ff", true, 255}, IntegerCase{"-2147483643", true, -2147483643},
                    IntegerCase{"2147483647", true, 2147483647},
                    IntegerCase{"2147483648", false, 0}, IntegerCase{"0x80000005", true, -2147483643},
                    IntegerCase{"yes", false, 0}, IntegerCase{"", false, 0},
                    IntegerCase{"12a", false, 0}, IntegerCase{"0x", false, 0},
                    IntegerCase{"$", false, 0}, IntegerCase{"+7", true, 7}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return "Case" + std::to_string(info.index); });

// Missing keys give the defaults passed in. ReadFile sees each write at once, with booleans
// written as 1 and the colour value as a signed decimal. A second IniFile reads them with
// differently cased section and key names. Values written through other are read at once through
// ini. "2" and "-1" read as true, and "yes" reads as false here.
TEST(SettingsFile, WritesReachTheFileAtOnceAndReadsApplyTheValueRules) {
  TempFolder folder;
  const std::string path = folder.Path() + "quillory.ini";
  ui::IniFile ini(path);
  EXPECT_EQ(ini.ReadInteger("GENERAL", "MRUCOUNT", 15), 15);
  EXPECT_TRUE(ini.ReadBool("GENERAL", "CCAll", true));
  ini.WriteBool("SETTINGS", "SaveX", true);
  ini.WriteInteger("COLORS", "Bclr", static_cast<int>(0x80000005u));
  ini.WriteString("SETTINGS", "FTXT", "find me");
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("[SETTINGS]"), std::string::npos);
  EXPECT_NE(text.find("SaveX=1"), std::string::npos);
  EXPECT_NE(text.find("Bclr=-2147483643"), std::string::npos);
  ui::IniFile other(path);
  EXPECT_EQ(other.ReadString("settings", "ftxt", ""), "find me");
  EXPECT_EQ(other.ReadInteger("COLORS", "Bclr", 0), static_cast<int>(0x80000005u));
  other.WriteString("GENERAL", "One", "2");
  other.WriteString("GENERAL", "SRBin", "-1");
  other.WriteString("GENERAL", "CCAll", "yes");
  EXPECT_TRUE(ini.ReadBool("GENERAL", "One", false));
  EXPECT_TRUE(ini.ReadBool("GENERAL", "SRBin", false));
  EXPECT_FALSE(ini.ReadBool("GENERAL", "CCAll", false));
  EXPECT_TRUE(ini.ValueExists("GENERAL", "One"));
  EXPECT_FALSE(ini.ValueExists("GENERAL", "Nothing"));
}

// 3000 characters are written, but a read returns only the first 2047.
TEST(SettingsFile, LongStringsAreReadBackUpTo2047Characters) {
  TempFolder folder;
  ui::IniFile ini(folder.Path() + "q.ini");
  ini.WriteString("S", "K", std::string(3000, 'x'));
  EXPECT_EQ(ini.ReadString("S", "K", "").size(), 2047u);
}

// LockedFile creates the file and holds it so the write is refused. The message carries no full
// stop, since the display adds one, as the ExceptionDisplay test shows.
TEST(SettingsFile, RefusedWriteRaisesUnableToWrite) {
  TempFolder folder;
  const std::string path = folder.Path() + "locked.ini";
  LockedFile lock(path, CREATE_ALWAYS);
  ASSERT_TRUE(lock.Locked());
  ui::IniFile ini(path);
  try {
    ini.WriteString("S", "K", "v");
    ADD_FAILURE() << "the write was not refused";
  } catch (const ui::Error& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
  }
}

// The set-up copies Wine's own fonts into the prefix; without them these faces come out as another.
TEST(Fonts, WindowsBitmapFacesAreInstalled) {
  // GetTextFaceA reports the face the font mapper actually chose, which differs from the request
  // when the face is missing; the objects are released before the comparison so a failure leaks
  // nothing.
  for (const char* face : {"Fixedsys", "MS Sans Serif", "Courier"}) {
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    char chosen[LF_FACESIZE] = "";
    GetTextFaceA(dc, sizeof(chosen), chosen);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    EXPECT_STREQ(chosen, face);
  }
}

// A form with one control of each kind that the palette uses.
class Controls : public testing::Test {
 protected:
  // The form is shown first, so the controls each test adds live in a visible window.
  void SetUp() override {
    form = std::make_unique<ui::Form>();
    form->SetBounds(50, 50, 300, 300);
    form->Show();
  }
  // Packs client coordinates into lParam the way mouse messages carry them.
  static void Send(ui::Control* control, UINT message, int x, int y) {
    SendMessageA(control->Handle(), message, 0, MAKELPARAM(x, y));
  }
  std::unique_ptr<ui::Form> form;
};

// SetChecked called from code raises no OnClick; BM_CLICK acts as the user's click and ticks the
// box before the handler runs.
TEST_F(Controls, CheckBoxRaisesOnClickForTheUserOnlyAndTellsItsState) {
  auto* box = form->Add<ui::CheckBox>();
  box->SetBounds(0, 0, 100, 20);
  int clicks = 0;
  box->OnClick = [&](ui::Component* sender) {
    EXPECT_EQ(sender, box);
    EXPECT_TRUE(box->Checked()) << "the box is ticked before the handler runs";
    ++clicks;
  };
  box->SetChecked(true);
  box->SetChecked(false);
  EXPECT_EQ(clicks, 0);
  SendMessageA(box->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box->Checked());
}

// Down and up at (5,5), inside the 50 by 15 button, make one click. Pressing there and releasing
// at x = 80, past its right edge, makes none. The button never takes the keyboard focus.
TEST_F(Controls, SpeedButtonClicksWhenTheButtonIsLetGoOverItAndTakesNoFocus) {
  auto* button = form->Add<ui::SpeedButton>();
  button->SetBounds(0, 0, 50, 15);
  int clicks = 0;
  button->OnClick = [&](ui::Component*) { ++clicks; };
  Send(button, WM_LBUTTONDOWN, 5, 5);
  Send(button, WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(clicks, 1);
  Send(button, WM_LBUTTONDOWN, 5, 5);
  Send(button, WM_MOUSEMOVE, 80, 5);
  Send(button, WM_LBUTTONUP, 80, 5);
  EXPECT_EQ(clicks, 1) << "let go elsewhere";
  EXPECT_NE(GetFocus(), button->Handle());
}

// With column width 12, row height 10 and a 1-pixel grid line, cells repeat every 13 pixels across
// and 11 down. (12,10) is the line after cell (0,0), (13,11) starts cell (1,1), and the four
// columns end at 4 × 13 = 52. CellRect(2,1) therefore starts at (26,11).
TEST_F(Controls, DrawGridFindsCellsAcrossItsLinesAndPaintsTheOwnersCells) {
  auto* grid = form->Add<ui::DrawGrid>();
  grid->SetBounds(0, 0, 150, 150);
  grid->SetColCount(4);
  grid->SetRowCount(3);
  grid->SetDefaultColWidth(12);
  grid->SetDefaultRowHeight(10);
  int col = -1, row = -1;
  EXPECT_TRUE(grid->MouseToCell(12, 10, col, row));
  EXPECT_EQ(col, 0) << "the line after a cell belongs to it";
  EXPECT_EQ(row, 0);
  EXPECT_TRUE(grid->MouseToCell(13, 11, col, row));
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  EXPECT_FALSE(grid->MouseToCell(52, 5, col, row)) << "past the fourth column";
  const RECT cell = grid->CellRect(2, 1);
  EXPECT_EQ(cell.left, 26);
  EXPECT_EQ(cell.top, 11);
  EXPECT_EQ(cell.right - cell.left, 12);

  int moves = 0, downs = 0;
  // (30,15) lies in column 2 (x 26 to 37) and row 1 (y 11 to 21); OnMouseDown already sees that
  // cell as current.
  grid->OnMouseMove = [&](ui::Control*, unsigned, int x, int y) {
    ++moves;
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 15);
  };
  grid->OnMouseDown = [&](ui::Control*, ui::MouseButton button, unsigned, int, int) {
    ++downs;
    EXPECT_EQ(button, ui::MouseButton::Left);
    EXPECT_EQ(grid->Col(), 2) << "the clicked cell is current first";
    EXPECT_EQ(grid->Row(), 1);
  };
  Send(grid, WM_MOUSEMOVE, 30, 15);
  Send(grid, WM_LBUTTONDOWN, 30, 15);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(downs, 1);

  // The selection's far corner, (3,2), becomes the current cell.
  grid->SetSelection({0, 0, 3, 2});
  EXPECT_EQ(grid->Col(), 3);
  EXPECT_EQ(grid->Row(), 2);
  grid->DefaultDrawing = false;
  // With DefaultDrawing off, only this handler paints. Red is 10 × column, green is 10 × row, and
  // blue is 200 for the focused cell. Pixel (28,13) is in cell (2,1), giving RGB(20,10,0), and
  // (41,24) is in the current cell (3,2), giving RGB(30,20,200).
  grid->OnDrawCell = [&](ui::Component*, int c, int r, const RECT& rect, unsigned state) {
    ui::FillBackground(grid->Canvas(), rect, RGB(10 * c, 10 * r, state & ui::gdFocused ? 200 : 0));
  };
  grid->Invalidate();
  UpdateWindow(grid->Handle());
  HDC dc = GetDC(grid->Handle());
  EXPECT_EQ(GetPixel(dc, 28, 13), RGB(20, 10, 0));
  EXPECT_EQ(GetPixel(dc, 3 * 13 + 2, 2 * 11 + 2), RGB(30, 20, 200)) << "the current cell";
  ReleaseDC(grid->Handle(), dc);
}

// AutoSize is off so the caption cannot resize the label. A centred "Wg" in a 100-pixel label puts
// no yellow pixel in columns 0 to 29.
TEST_F(Controls, LabelPaintsItsCaptionInItsColoursCentred) {
  auto* label = form->Add<ui::Label>();
  label->AutoSize = false;
  label->SetBounds(0, 0, 100, 30);
  label->SetCentered(true);
  label->SetBackColor(RGB(0, 0, 0x80));
  ui::Font font = label->GetFont();
  font.Color = RGB(0xFF, 0xFF, 0);
  label->SetFont(font);
  label->SetCaption("Wg");
  UpdateWindow(label->Handle());
  HDC dc = GetDC(label->Handle());
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0x80)) << "the background";
  bool textInTheMiddle = false, textAtTheLeft = false;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x)
      if (GetPixel(dc, x, y) == RGB(0xFF, 0xFF, 0)) (x < 30 ? textAtTheLeft : textInTheMiddle) = true;
  EXPECT_TRUE(textInTheMiddle);
  EXPECT_FALSE(textAtTheLeft);
  ReleaseDC(label->Handle(), dc);
  EXPECT_EQ(label->Width(), 100) << "no automatic size";
}

// A form fills its controls before it shows: focusing one of them then neither activates the
// hidden form nor moves the keyboard away from the window the user sees; the control takes the
// focus when its form shows.
TEST_F(Controls, ControlFocusedWhileItsFormIsHiddenTakesTheFocusWhenTheFormShows) {
  // The hidden form's SetFocus leaves the visible form active and its edit focused, and records
  // the request that Show carries out.
  auto* seen = form->Add<ui::Edit>();
  seen->SetBounds(0, 0, 100, 20);
  seen->SetFocus();
  ASSERT_EQ(GetFocus(), seen->Handle());
  ui::Form hidden;
  hidden.SetBounds(80, 80, 200, 100);
  auto* edit = hidden.Add<ui::Edit>();
  edit->SetBounds(0, 0, 100, 20);
  edit->SetFocus();
  EXPECT_EQ(GetActiveWindow(), form->Handle());
  EXPECT_EQ(GetFocus(), seen->Handle());
  hidden.Show();
  EXPECT_EQ(GetFocus(), edit->Handle());
}

// The form a control was focused in can be activated before it shows: the message box that it
// owns ends, or the program activates it. The request stands until the form shows.
void CALLBACK CloseActiveBox(HWND, UINT, UINT_PTR timer, DWORD) {
  // Runs on each tick of the 50 ms timer until the active window has the system dialog class
  // "#32770" that message boxes use. It then stops the timer and posts IDOK to close the box.
  char name[16] = {};
  HWND box = GetActiveWindow();
  GetClassNameA(box, name, sizeof(name));
  if (std::string(name) != "#32770") return;
  KillTimer(nullptr, timer);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

struct HiddenActivation {
  const char* name;
  void (*activate)(HWND hidden);
};

// SetActiveWindow activates the hidden form directly. A modal box owned by the hidden form
// activates it as its owner when the timer closes it.
const HiddenActivation kHiddenActivations[] = {
    {"SetActiveWindow", [](HWND hidden) { SetActiveWindow(hidden); }},
    {"MessageBoxItOwns",
     [](HWND hidden) {
       SetTimer(nullptr, 0, 50, CloseActiveBox);
       MessageBoxA(hidden, "closes itself", "Test", MB_OK);
     }},
};

// Each activation, in a form without and with dialog keys.
class FocusAskedWhileHidden
    : public testing::TestWithParam<std::tuple<HiddenActivation, bool>> {};

// firstStop comes first in tab order, so a form that fell back to its first control would focus it
// instead of asked. Typing "x" shows the keyboard really reaches asked.
TEST_P(FocusAskedWhileHidden, OutlivesAnActivationBeforeTheFormShows) {
  const auto& [activation, dialogKeys] = GetParam();
  ui::Form hidden;
  hidden.DialogKeys = dialogKeys;
  hidden.SetBounds(80, 80, 300, 200);
  auto* firstStop = hidden.Add<ui::Edit>();
  firstStop->SetBounds(0, 0, 100, 20);
  auto* asked = hidden.Add<ui::Edit>();
  asked->SetBounds(0, 30, 100, 20);
  asked->SetFocus();
  activation.activate(hidden.Handle());
  testing_support::Pump();
  hidden.Show();
  testing_support::Pump();
  EXPECT_EQ(GetFocus(), asked->Handle());
  testing_support::TypeText("x");
  EXPECT_EQ(asked->Text(), "x");
}

// Combine gives four cases, named for example SetActiveWindow and SetActiveWindowDialogKeys.
INSTANTIATE_TEST_SUITE_P(
    Roads, FocusAskedWhileHidden,
    testing::Combine(testing::ValuesIn(kHiddenActivations), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<HiddenActivation, bool>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "DialogKeys" : "");
    });

// The control asked for keeps the focus it was promised when it takes a fresh window before the
// form shows (a large text replaced as a whole); one that goes before is no longer asked for.
TEST_F(Controls, FocusAskedForWhileHiddenFollowsTheControlNotItsFirstWindow) {
  // 40000 characters make SetWholeText recreate the window, as the assert checks. The pending
  // focus goes to the new handle because it is held per object. In the second part, gone is
  // removed after being asked for, and the form still shows and becomes active.
  ui::Form hidden;
  hidden.SetBounds(80, 80, 300, 200);
  auto* firstStop = hidden.Add<ui::Edit>();
  firstStop->SetBounds(0, 0, 100, 20);
  auto* editor = hidden.Add<ui::RichEdit>();
  editor->SetBounds(0, 30, 200, 100);
  editor->SetWholeText(std::string(40000, 'a'));
  editor->SetFocus();
  const HWND first = editor->Handle();
  editor->SetWholeText(std::string(40000, 'b'));
  ASSERT_NE(editor->Handle(), first) << "a text this long is replaced in a fresh window";
  hidden.Show();
  EXPECT_EQ(GetFocus(), editor->Handle());

  ui::Form other;
  other.SetBounds(90, 90, 200, 100);
  auto* gone = other.Add<ui::Edit>();
  gone->SetBounds(0, 0, 100, 20);
  gone->SetFocus();
  other.Remove(gone);
  other.Show();
  EXPECT_EQ(GetActiveWindow(), other.Handle());
}

// Forwards every message unchanged, so it only puts another procedure in front of the control's
// own.
LRESULT CALLBACK PassOn(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                        DWORD_PTR) {
  return DefSubclassProc(window, message, wparam, lparam);
}

// A standard control's messages reach its object in the program's own code page, and still do
// behind a procedure put in front of the control's own later (as the system's tool tips do).
TEST_F(Controls, StandardControlHearsItsMessagesInTheProgramsCodePageAlsoBehindAnotherProcedure) {
  // The euro arrives as UTF-16 through SendMessageW but reaches OnKeyPress as its byte in the ANSI
  // code page. The 'x' still arrives after the subclass is installed, FromHandle still finds the
  // object, and the window text holds both bytes.
  auto* edit = form->Add<ui::Edit>();
  edit->SetBounds(0, 0, 100, 20);
  std::vector<char> heard;
  edit->OnKeyPress = [&](ui::Component*, char& key) { heard.push_back(key); };
  char euro = 0;
  // Requires the ANSI code page to hold the euro as one byte; otherwise there is no single char to
  // expect.
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\u20AC", 1, &euro, 1, nullptr, nullptr), 1);
  SendMessageW(edit->Handle(), WM_CHAR, 0x20AC, 0);
  ASSERT_TRUE(SetWindowSubclass(edit->Handle(), PassOn, 7, 0));
  SendMessageA(edit->Handle(), WM_CHAR, 'x', 0);
  const std::vector<char> expected{euro, 'x'};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(ui::Control::FromHandle(edit->Handle()), edit);
  char text[8] = {};
  GetWindowTextA(edit->Handle(), text, sizeof(text));
  EXPECT_EQ(std::string(text), std::string(expected.begin(), expected.end()));
  RemoveWindowSubclass(edit->Handle(), PassOn, 7);
}

// KeyPreview off: the form's OnKeyDown never runs. KeyPreview on: it sees Space first, and setting
// the key to 0 takes it away from the box, which stays unticked.
TEST_F(Controls, KeyPreviewHearsKeysBeforeTheFocusedControlAndCanTakeThem) {
  auto* box = form->Add<ui::CheckBox>();
  box->SetBounds(0, 0, 100, 20);
  box->SetFocus();
  std::vector<WORD> heard;
  form->OnKeyDown = [&](ui::Component*, WORD& key, unsigned) {
    heard.push_back(key);
    if (key == VK_SPACE) key = 0;
  };
  // Space ticks a check box when it is let go after it reached the box pressed.
  const auto pressSpace = [&] {
    testing_support::PressKey(VK_SPACE);
    // 0xC0000001 is a release with repeat count 1 and the previous-state and transition bits set,
    // as a real key-up carries.
    SendMessageA(box->Handle(), WM_KEYUP, VK_SPACE, 0xC0000001);
    testing_support::Pump();
  };
  pressSpace();
  EXPECT_TRUE(heard.empty()) << "only while KeyPreview is on";
  EXPECT_TRUE(box->Checked());
  box->SetChecked(false);
  form->KeyPreview = true;
  pressSpace();
  EXPECT_EQ(heard, std::vector<WORD>{VK_SPACE});
  EXPECT_FALSE(box->Checked()) << "the key the form took never reached the box";
}

// A push button with a picture draws the picture left of its caption, and stays a push button:
// Space and Enter click it, and the focus draws it as the button Enter presses.
TEST_F(Controls, ButtonWithAPictureShowsItBesideItsCaptionAndClicksAsAPushButton) {
  ui::ImageList pictures(16, 16);
  HDC screen = GetDC(nullptr);
  void* bits = nullptr;
  HBITMAP strip = ui::CreateTopDownBitmap(screen, 16, 16, &bits);
  ReleaseDC(nullptr, screen);
  ASSERT_NE(strip, nullptr);
  // A top-down 32-bit bitmap, so the 256 pixels are filled row after row from the top.
  std::fill_n(static_cast<DWORD*>(bits), 16 * 16, 0xFFFF0000u);  // opaque red
  pictures.AddStrip(strip);
  DeleteObject(strip);
  auto* other = form->Add<ui::Edit>();
  other->SetBounds(0, 40, 100, 20);
  auto* button = form->Add<ui::Button>();
  button->SetBounds(0, 0, 110, 25);
  button->SetCaption("&Remove");
  button->SetGlyph(&pictures, 0);
  int clicks = 0;
  button->OnClick = [&](ui::Component*) { ++clicks; };
  // Lists each column with at least one pixel of the colour, left to right; the 16-pixel picture
  // should give 16.
  const auto columnsOf = [&](COLORREF colour) {
    UpdateWindow(button->Handle());
    HDC dc = GetDC(button->Handle());
    std::vector<int> columns;
    for (int x = 0; x < 110; ++x)
      for (int y = 0; y < 25; ++y)
        if (GetPixel(dc, x, y) == colour) {
          columns.push_back(x);
          break;
        }
    ReleaseDC(button->Handle(), dc);
    return columns;
  };
  const std::vector<int> red = columnsOf(RGB(255, 0, 0));
  const std::vector<int> text = columnsOf(GetSysColor(COLOR_BTNTEXT));
  ASSERT_EQ(red.size(), 16u) << "the whole picture";
  ASSERT_FALSE(text.empty()) << "the caption";
  EXPECT_LT(red.back(), text.front()) << "the picture stands left of the caption";
  // Centred together: the gap before the picture's first column matches the gap after the
  // caption's last (column 109), within 2 pixels.
  EXPECT_NEAR(red.front(), 109 - text.back(), 2) << "picture and caption are centred together";

  button->SetFocus();
  testing_support::PressKey(VK_SPACE);
  SendMessageA(button->Handle(), WM_KEYUP, VK_SPACE, 0xC0000001);
  testing_support::Pump();
  EXPECT_EQ(clicks, 1) << "Space";
  // The button is owner-drawn, yet WM_GETDLGCODE reports it as the default push button while
  // focused, which is why Enter clicked it. Once the focus moves away it reports itself as a plain
  // push button.
  EXPECT_EQ(GetWindowLongA(button->Handle(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW)
      << "the default look leaves the button drawing itself";
  EXPECT_TRUE(SendMessageA(button->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
  testing_support::PressKey(VK_RETURN);
  testing_support::Pump();
  EXPECT_EQ(clicks, 2) << "Enter";
  other->SetFocus();
  EXPECT_TRUE(SendMessageA(button->Handle(), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);

  button->SetEnabled(false);
  // A disabled button draws its picture greyed, so no pure red remains.
  EXPECT_TRUE(columnsOf(RGB(255, 0, 0)).empty()) << "a disabled button greys its picture";
}

// Tab in a form of our own, as its modal loop takes the key: a group of radio buttons is one stop,
// at its checked button both ways round; a disabled button is passed over.
TEST(DialogKeyboard, TabStopsOnceAtTheCheckedRadioButtonAndPassesDisabledButtons) {
  // Tab order is edit, the group with Two checked, off (disabled, never sized) and ok. The
  // callback records focus before the first key and after each key, giving seven entries. Tab
  // passes edit, Two and ok, skipping off, then wraps to edit; Shift+Tab goes back through ok and
  // Two to edit.
  ui::Form form;
  form.SetBounds(10, 10, 300, 200);
  auto* edit = form.Add<ui::Edit>();
  edit->Name = "edit";
  edit->SetBounds(8, 8, 100, 21);
  auto* group =
      form.Add<ui::RadioGroup>("Group", std::vector<std::string>{"One", "Two", "Three"});
  group->SetBounds(8, 36, 120, 90);
  group->SetItemIndex(1);
  auto* off = form.Add<ui::Button>();
  off->Name = "off";
  off->SetEnabled(false);
  auto* ok = form.Add<ui::Button>();
  ok->Name = "ok";
  ok->SetBounds(140, 8, 75, 25);
  const testing_support::Key tab{VK_TAB}, back{VK_TAB, testing_support::kShift};
  std::vector<std::string> focus;
  testing_support::DriveModal(&form, {tab, tab, tab, back, back, back},
                              [&] { focus.push_back(testing_support::NameOf({}, GetFocus())); });
  EXPECT_EQ(focus, (std::vector<std::string>{"edit", "[Button Two]", "ok", "edit", "ok",
                                             "[Button Two]", "edit"}));
  EXPECT_EQ(group->ItemIndex(), 1) << "passing through chose nothing";
}

}  // namespace

namespace {

// The arrows move within a group of radio buttons and choose the button they reach, as in a
// dialog; Tab then leaves the group from there.
TEST(DialogKeyboard, ArrowsChooseWithinARadioGroup) {
  // Down goes from One to Two and then Three, Up returns to Two, and Tab leaves for ok. Each arrow
  // changes the choice (0, 1, 2, 1, 1), so OnClick runs three times, and Tab leaves the choice as
  // it is.
  ui::Form form;
  form.SetBounds(10, 10, 300, 200);
  auto* group =
      form.Add<ui::RadioGroup>("Group", std::vector<std::string>{"One", "Two", "Three"});
  group->SetBounds(8, 8, 120, 90);
  group->SetItemIndex(0);
  int clicks = 0;
  group->OnClick = [&](ui::Component*) { ++clicks; };
  auto* ok = form.Add<ui::Button>();
  ok->Name = "ok";
  ok->SetBounds(140, 8, 75, 25);
  std::vector<std::string> focus;
  std::vector<int> chosen;
  testing_support::DriveModal(&form, {{VK_DOWN}, {VK_DOWN}, {VK_UP}, {VK_TAB}}, [&] {
    focus.push_back(testing_support::NameOf({}, GetFocus()));
    chosen.push_back(group->ItemIndex());
  });
  EXPECT_EQ(focus, (std::vector<std::string>{"[Button One]", "[Button Two]", "[Button Three]",
                                             "[Button Two]", "ok"}));
  EXPECT_EQ(chosen, (std::vector<int>{0, 1, 2, 1, 1}));
  EXPECT_EQ(clicks, 3);
}

}  // namespace
