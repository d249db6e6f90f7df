// The View commands as a user runs them: from their menu items and tool buttons, checked by what
// the window shows afterwards and by what the next start gives back.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::Pump;

namespace {

using ItemField = ui::MenuItem* TMenuItems::*;

// Bottom edge in the parent's client coordinates.
int Bottom(const ui::Control* control) { return control->Top() + control->Height(); }

// SetUp does not call the harness's own SetUp and only makes the folders, so each test writes its
// settings first and then starts the program through Start or StartProgram.
class ViewOptions : public MainWindowTest {
 protected:
  void SetUp() override { MakeFolders(); }
  // Starts with one blank document (or none), so that the pages take the space the bars leave.
  void Start(bool withDocument, const std::vector<std::pair<const char*, bool>>& view = {}) {
    // The settings are written before StartProgram so that startup reads them; without
    // withDocument, StartWith is left as it was.
    ui::IniFile settings = Settings();
    if (withDocument) settings.WriteInteger("SETTINGS", "StartWith", 0);
    for (const auto& [key, value] : view) settings.WriteBool("VIEW", key, value);
    StartProgram();
  }
  // A menu command as the menu sends it when the user picks the item.
  void Choose(ItemField field) {
    // form is a TForm1 pointer, and the TMenuItems member pointer applies to it directly.
    ui::MenuItem* item = form->*field;
    ASSERT_NE(item, nullptr);
    // The item's command id in the low word and zero in the high word and lParam, as the window
    // receives it when the user picks that item; Pump then runs whatever the command posts.
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(item->CommandId(), 0), 0);
    Pump();
  }
  // The View menu drops down.
  void OpenViewMenu() {
    const auto menu = reinterpret_cast<WPARAM>(form->mnuView->Handle());
    // The View menu's handle goes in wParam, as for a menu that is about to drop down.
    SendMessageA(form->Handle(), WM_INITMENUPOPUP, menu, 2);
    Pump();
  }
  void Resize(int width, int height) {
    // The window keeps its left and top edges; only its size changes.
    const RECT r = form->BoundsRect();
    form->SetBounds(r.left, r.top, width, height);
    Pump();
  }
  // One click is a down and an up; twice follows it with WM_LBUTTONDBLCLK and a second up, the
  // order Windows sends for a double click.
  static void Press(const ui::ToolBar* bar, LPARAM point, bool twice) {
    SendMessageA(bar->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(bar->Handle(), WM_LBUTTONUP, 0, point);
    if (twice) {
      SendMessageA(bar->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
      SendMessageA(bar->Handle(), WM_LBUTTONUP, 0, point);
    }
    Pump();
  }
  static LPARAM Middle(const ui::ToolBar* bar, const ui::ToolButton* button) {
    RECT r{};
    // TB_GETRECT takes the button's command id and fills its rectangle in the bar's client
    // coordinates; the middle of that rectangle is returned as a packed point.
    SendMessageA(bar->Handle(), TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
    return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  static void ClickButton(const ui::ToolBar* bar, const ui::ToolButton* button) {
    Press(bar, Middle(bar, button), false);
  }
  static BYTE ButtonState(const ui::ToolBar* bar, const ui::ToolButton* button) {
    // TB_GETSTATE returns the TBSTATE_ flags, which fit in a byte.
    return static_cast<BYTE>(SendMessageA(bar->Handle(), TB_GETSTATE, button->Id(), 0));
  }

  // From the bottom edge up: the status bar, the HTML bar when it stands at the bottom, the Result
  // Box and its splitter, each touching the next, and the document pages filling what is left
  // between them and the bars at the top.
  void ExpectLayout(const std::string& when) {
    SCOPED_TRACE(when);
    std::vector<ui::Control*> bottomUp;
    if (form->StatusBar1->Visible()) bottomUp.push_back(form->StatusBar1);
    const bool htmlAtBottom = form->HtmlBar->GetAlign() == ui::Align::Bottom;
    if (form->HtmlBar->Visible() && htmlAtBottom) bottomUp.push_back(form->HtmlBar);
    // ResultBox stays null until the Result Box is first shown.
    if (form->ResultBox && form->ResultBox->Visible()) {
      bottomUp.push_back(form->ResultBox);
      bottomUp.push_back(form->ResultSplitter);
    }
    // Traced upward: the first control must end at the client bottom, then edge moves to that
    // control's top, so each following control must end exactly where the one below it starts.
    int edge = form->ClientRect().bottom;
    for (const ui::Control* control : bottomUp) {
      EXPECT_TRUE(control->Visible()) << control->Name;
      EXPECT_EQ(Bottom(control), edge) << control->Name;
      edge = control->Top();
    }
    // The top of the free space is 0 when the tool bar is hidden, otherwise the tool bar's bottom,
    // and below the HTML bar when that bar stands at the top.
    int top = 0;
    if (form->ToolBar1->Visible()) top = Bottom(form->ToolBar1);
    if (form->HtmlBar->Visible() && !htmlAtBottom) {
      EXPECT_EQ(form->HtmlBar->Top(), top);
      top = Bottom(form->HtmlBar);
    }
    // Without a document the pages are hidden, and only the bars are checked.
    if (!form->pc1->Visible()) return;
    EXPECT_EQ(form->pc1->Top(), top);
    EXPECT_EQ(Bottom(form->pc1), edge);
    // The pages must also span the full client width.
    EXPECT_EQ(form->pc1->Width(), form->ClientRect().right);
  }
};

struct MenuCase {
  const char* name;
  bool document;
  bool hideToolBar;
  bool showHtmlBar;
  // Whether the HTML bar is stored as shown before startup.
  bool storedHtmlBar;  // "VIEW"/"VATB" at start
  bool toolBarShown;
  bool htmlBarShown;
  // gtest prints the case by name only, which keeps failure messages short.
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }
};

class ViewMenu : public ViewOptions, public testing::WithParamInterface<MenuCase> {};

// Each case sets up its bars, opens the View menu and then checks that items for the tool bar show
// only while the tool bar does and items for the HTML bar only while that bar does; for example,
// ToolBarHidden hides the tool bar and shows the HTML bar, so mnuButtonText and mnuObtns must hide
// while mnuHBtm shows. Wrapable stays visible in every case.
TEST_P(ViewMenu, OffersTheItemsOfTheBarsThatShow) {
  const MenuCase& c = GetParam();
  Start(c.document, {{"VATB", c.storedHtmlBar}});
  if (c.hideToolBar) Choose(&TMenuItems::mnuVMainToolbar);
  if (c.showHtmlBar) Choose(&TMenuItems::mnuVHtmlBar);
  OpenViewMenu();
  EXPECT_EQ(form->ToolBar1->Visible(), c.toolBarShown);
  // The window's own visibility is read, not only the control's Visible flag.
  EXPECT_EQ(IsWindowVisible(form->HtmlBar->Handle()) != 0, c.htmlBarShown);
  EXPECT_TRUE(form->mnuWrapToolbar->Visible()) << "Wrapable stays";
  EXPECT_EQ(form->mnuButtonText->Visible(), c.toolBarShown);
  EXPECT_EQ(form->mnuObtns->Visible(), c.toolBarShown);
  EXPECT_EQ(form->mnuVHtmlBar->Checked(), c.htmlBarShown) << "the check follows the bar";
  for (ui::MenuItem* item : {form->mnuHBtm, form->sepHtm, form->mnuWrapHtmlbar,
                             form->mnuBigButtonsh, form->mnuObtnsh})
    EXPECT_EQ(item->Visible(), c.htmlBarShown) << item->Name;
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ViewMenu,
    testing::Values(MenuCase{"Defaults", true, false, false, false, true, false},
                    MenuCase{"HtmlBarShown", true, false, true, false, true, true},
                    MenuCase{"ToolBarHidden", true, true, true, false, false, true},
                    MenuCase{"StoredHtmlBar", true, false, false, true, true, true},
                    MenuCase{"NoDocumentStoredHtmlBar", false, false, false, true, true, true},
                    MenuCase{"NoDocumentToolBarHidden", false, true, false, false, false, false}),
    CaseName<MenuCase>);

struct SequenceCase {
  const char* name;
  std::vector<ItemField> steps;
  friend void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }
};

class LayoutSequence : public ViewOptions, public testing::WithParamInterface<SequenceCase> {};

TEST_P(LayoutSequence, KeepsTheStatusBarLowestAndThePagesFillingTheRest) {
  Start(true);
  ExpectLayout("at start");
  int step = 0;
  for (ItemField item : GetParam().steps) {
    Choose(item);
    // step is counted up before use, so the first name reads "after step 1".
    const std::string name = "after step " + std::to_string(++step) + " " + (form->*item)->Name;
    ExpectLayout(name);
    // Odd steps grow the window by 37 by 23 and even steps shrink it by 29 by 17, so after steps
    // one and two the width is 8 larger and the height 6 larger than at the start.
    Resize(form->Width() + (step % 2 ? 37 : -29), form->Height() + (step % 2 ? 23 : -17));
    ExpectLayout(name + " and a resize");
  }
}

using M = TMenuItems;
// Some items are chosen twice in a row to switch a bar off and straight back on, so the layout is
// checked both with the bar gone and after it returns.
INSTANTIATE_TEST_SUITE_P(
    Commands, LayoutSequence,
    testing::Values(
        SequenceCase{"BarDownThenResultBox",
                     {&M::mnuVHtmlBar, &M::mnuHBtm, &M::mnuVresult, &M::mnuVStatusbar,
                      &M::mnuVStatusbar, &M::mnuVHtmlBar, &M::mnuVHtmlBar, &M::mnuHBtm,
                      &M::mnuVresult}},
        SequenceCase{"ResultBoxThenBarDown",
                     {&M::mnuVresult, &M::mnuVHtmlBar, &M::mnuHBtm, &M::mnuVStatusbar,
                      &M::mnuVresult, &M::mnuVresult, &M::mnuVStatusbar, &M::mnuHBtm}},
        SequenceCase{"StatusBarOffWhileBarMoves",
                     {&M::mnuVStatusbar, &M::mnuVHtmlBar, &M::mnuHBtm, &M::mnuVStatusbar,
                      &M::mnuWrapHtmlbar, &M::mnuVresult, &M::mnuVMainToolbar, &M::mnuHBtm,
                      &M::mnuVMainToolbar}}),
    CaseName<SequenceCase>);

TEST_F(ViewOptions, DoubleClickOnTheHtmlBarOutsideItsButtonsMovesIt) {
  Start(true);
  Choose(&TMenuItems::mnuVHtmlBar);
  ui::ToolBar* bar = form->HtmlBar;
  int clicks = 0;
  // The bar's own buttons fill a narrow window: only a probe stays, so that the bar has room.
  for (int i = 0; i < bar->ButtonCount(); ++i) bar->Buttons(i)->SetVisible(false);
  ui::ToolButton* button = bar->AddButton("btnProbe", 0, "Probe");
  button->OnClick = [&](ui::Component*) { ++clicks; };
  Pump();
  ASSERT_EQ(form->mnuHBtm->Caption(), "Move to the &Bottom");
  // Four pixels inside the bar's right end and halfway down; TB_HITTEST must return a negative
  // value there, meaning no button is hit.
  const LPARAM empty = MAKELPARAM(bar->Width() - 4, bar->Height() / 2);
  POINT probe{bar->Width() - 4, bar->Height() / 2};
  ASSERT_LT(SendMessageA(bar->Handle(), TB_HITTEST, 0, reinterpret_cast<LPARAM>(&probe)), 0)
      << "the point is outside every button";
  // A double click on empty bar space must move the bar to the bottom and turn mnuHBtm's caption
  // into the opposite command; a second double click moves it back.
  Press(bar, empty, true);
  EXPECT_EQ(bar->GetAlign(), ui::Align::Bottom);
  EXPECT_EQ(form->mnuHBtm->Caption(), "Move to the &Top");
  ExpectLayout("moved down");
  Press(bar, empty, true);
  EXPECT_EQ(bar->GetAlign(), ui::Align::Top);
  EXPECT_EQ(form->mnuHBtm->Caption(), "Move to the &Bottom");

  // A double click on the probe must count as two clicks of it and leave the bar where it is.
  Press(bar, Middle(bar, button), true);
  EXPECT_EQ(clicks, 2) << "a double click on a button is two clicks of it";
  EXPECT_EQ(bar->GetAlign(), ui::Align::Top);
  EXPECT_EQ(form->mnuHBtm->Caption(), "Move to the &Bottom");
}

TEST_F(ViewOptions, WrapableToolBarTakesMoreRowsInANarrowWindowAndOneRowWhenSwitchedOff) {
  Start(true);
  // The clipboard is emptied so that Paste starts disabled; that state must survive the later
  // rebuilds of the bar.
  testing_support::SetClipboardText(nullptr);
  Choose(&TMenuItems::mnuVHtmlBar);
  form->UpdateCommandStates();
  ui::ToolBar* bar = form->ToolBar1;
  ASSERT_FALSE(form->btnPaste->Enabled());
  Resize(200, 300);
  // 26 pixels is the height of a single-row bar at this width.
  EXPECT_EQ(bar->Height(), 26) << "a bar that does not wrap keeps one row";
  Choose(&TMenuItems::mnuWrapToolbar);
  const int rows = static_cast<int>(SendMessageA(bar->Handle(), TB_GETROWS, 0, 0));
  EXPECT_GT(rows, 2);
  // Each wrapped row must add at least 22 pixels, and the HTML bar and the pages must move down
  // below the taller bar.
  EXPECT_GE(bar->Height(), rows * 22);
  EXPECT_EQ(form->HtmlBar->Top(), Bottom(bar));
  EXPECT_EQ(form->pc1->Top(), Bottom(form->HtmlBar)) << "the pages move down";
  // A wider window needs fewer rows; the height follows at once.
  Resize(420, 300);
  const int fewer = static_cast<int>(SendMessageA(bar->Handle(), TB_GETROWS, 0, 0));
  EXPECT_LT(fewer, rows);
  EXPECT_LT(bar->Height(), rows * 22);
  EXPECT_EQ(form->pc1->Top(), Bottom(form->HtmlBar));
  Resize(200, 300);

  // Switching Wrapable off returns the bar to one row and 26 pixels, with button states kept:
  // Paste still disabled, the HTML-bar button still down, and New and Exit not hidden.
  Choose(&TMenuItems::mnuWrapToolbar);
  EXPECT_EQ(SendMessageA(bar->Handle(), TB_GETROWS, 0, 0), 1);
  EXPECT_EQ(bar->Height(), 26);
  EXPECT_EQ(form->pc1->Top(), Bottom(form->HtmlBar));
  EXPECT_FALSE(ButtonState(bar, form->btnPaste) & TBSTATE_ENABLED) << "Paste stays disabled";
  EXPECT_TRUE(ButtonState(bar, form->btnVHtmlBar) & TBSTATE_CHECKED) << "HTML bar stays down";
  EXPECT_FALSE(ButtonState(bar, form->btnNew) & TBSTATE_HIDDEN);
  EXPECT_FALSE(ButtonState(bar, form->btnExit) & TBSTATE_HIDDEN);
}

TEST_F(ViewOptions, WrapableFromTheSettingsWrapsAfterTheCommandStatesAtStart) {
  // A 200-pixel width stored with WMTB on must give a wrapped bar right at startup, with the pages
  // starting below it.
  Settings().WriteInteger("POS", "Width", 200);
  Start(true, {{"WMTB", true}});
  EXPECT_TRUE(form->ToolBar1->Wrapable());
  EXPECT_GT(SendMessageA(form->ToolBar1->Handle(), TB_GETROWS, 0, 0), 2);
  EXPECT_EQ(form->pc1->Top(), Bottom(form->ToolBar1));
}

// The label's place by the two rules, halves truncated toward zero.
struct LabelCase {
  const char* name;
  bool sidePane;
  const char* caption;
  friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }
};

class EmptyAreaLabel : public ViewOptions, public testing::WithParamInterface<LabelCase> {};

TEST_P(EmptyAreaLabel, StandsCentredByThreeHeightsAfterABarCommandAndByOneAfterAResize) {
  const LabelCase& c = GetParam();
  Start(false);
  if (c.sidePane) Choose(&TMenuItems::mnuClips);
  ASSERT_EQ(form->pc0->Visible(), c.sidePane);
  form->lll->SetCaption(c.caption);
  Resize(303, 251);
  const int w = form->Width(), h = form->Height();
  const int l = form->lll->Width(), labelHeight = form->lll->Height();
  const int p = c.sidePane ? form->pc0->Width() : 0;
  // Halves truncate toward zero even for negatives: if w + p - l were -97, half gives -48, where
  // an arithmetic shift would give -49.
  const auto half = [](int v) { return v < 0 ? -(-v / 2) : v / 2; };
  // The captions in the Wider cases are longer than the window, so the left edge can come out
  // negative.
  EXPECT_EQ(form->lll->Left(), half(w + p - l));
  EXPECT_EQ(form->lll->Top(), half(h - labelHeight));
  // After a bar command the label is placed by three label heights, while after a resize only one
  // is used; the horizontal rule is the same for both.
  for (ItemField item : {&TMenuItems::mnuVStatusbar, &TMenuItems::mnuVMainToolbar}) {
    Choose(item);
    EXPECT_EQ(form->lll->Left(), half(w + p - l)) << (form->*item)->Name;
    EXPECT_EQ(form->lll->Top(), half(h - 3 * labelHeight)) << (form->*item)->Name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, EmptyAreaLabel,
    testing::Values(LabelCase{"PaneHidden", false, "Quillory 1.0.6.6 beta"},
                    LabelCase{"PaneShown", true, "Quillory 1.0.6.6 beta"},
                    LabelCase{"WiderThanTheWindow", false,
                              "A caption far wider than the whole window is, odd width!"},
                    LabelCase{"WiderBesideThePane", true,
                              "A caption far wider than the whole window is, odd width!!"}),
    CaseName<LabelCase>);

// True when the window has the WS_EX_TOPMOST extended style.
bool TopMost(HWND window) { return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

TEST_F(ViewOptions, AlwaysOnTopFromTheButtonAndTheMenuKeepButtonItemAndWindowInStep) {
  Start(true);
  // A window of another program, shown after the editor: it comes in front unless the editor
  // stays on top.
  HWND other = CreateWindowExA(0, "STATIC", "another program", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                               nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  // Raises the other window with HWND_TOP and then walks the z-order from the top; whichever of
  // the two windows comes first tells whether the other one got in front.
  auto otherInFront = [&] {
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == other) return true;
      if (w == form->Handle()) return false;
    }
    return false;
  };
  EXPECT_FALSE(TopMost(form->Handle()));
  EXPECT_TRUE(otherInFront());
  const struct {
    bool button;  // the tool button, else the menu item
    bool on;
  } steps[] = {{true, true}, {false, false}, {false, true}, {true, false}, {true, true}};
  for (const auto& step : steps) {
    if (step.button)
      ClickButton(form->ToolBar1, form->btnOntop);
    else
      Choose(&TMenuItems::mnuOntop);
    SCOPED_TRACE(std::string(step.button ? "button" : "menu") + (step.on ? " on" : " off"));
    EXPECT_EQ(form->mnuOntop->Checked(), step.on);
    EXPECT_EQ((ButtonState(form->ToolBar1, form->btnOntop) & TBSTATE_CHECKED) != 0, step.on);
    EXPECT_EQ(TopMost(form->Handle()), step.on);
    EXPECT_EQ(otherInFront(), !step.on);
    // The editor's owner must stay the application window after each change.
    EXPECT_EQ(GetWindow(form->Handle(), GW_OWNER), ui::App().Handle())
        << "the editor stays in the program's task-bar button";
  }
  DestroyWindow(other);
}

TEST_F(ViewOptions, HtmlBarButtonIsDownExactlyWhileTheBarShows) {
  Start(true);
  // Three clicks of the button show, hide and show the bar, with the menu check and the button's
  // pressed state following each time.
  for (bool shown : {true, false, true}) {
    ClickButton(form->ToolBar1, form->btnVHtmlBar);
    EXPECT_EQ(form->mnuVHtmlBar->Checked(), shown);
    EXPECT_EQ(IsWindowVisible(form->HtmlBar->Handle()) != 0, shown);
    EXPECT_EQ((ButtonState(form->ToolBar1, form->btnVHtmlBar) & TBSTATE_CHECKED) != 0, shown);
  }
  // Hiding through the menu must also release the button.
  Choose(&TMenuItems::mnuVHtmlBar);
  EXPECT_FALSE(form->HtmlBar->Visible());
  EXPECT_FALSE(ButtonState(form->ToolBar1, form->btnVHtmlBar) & TBSTATE_CHECKED);
}

// The Result Box is created by the first command, as a child of the main window; later commands
// must only hide and show that same object and window handle.
TEST_F(ViewOptions, ResultBoxIsMadeOnceInTheMainWindowThenOnlyHiddenAndShown) {
  Start(true);
  ASSERT_EQ(form->ResultBox, nullptr);
  Choose(&TMenuItems::mnuVresult);
  ui::ListBox* box = form->ResultBox;
  ASSERT_NE(box, nullptr);
  const HWND window = box->Handle();
  EXPECT_EQ(GetParent(window), form->Handle());
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(IsWindowVisible(form->ResultSplitter->Handle()));
  Choose(&TMenuItems::mnuVresult);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_FALSE(IsWindowVisible(form->ResultSplitter->Handle()));
  Choose(&TMenuItems::mnuVresult);
  EXPECT_EQ(form->ResultBox, box);
  EXPECT_EQ(box->Handle(), window);
  EXPECT_TRUE(IsWindowVisible(window));
  ExpectLayout("shown again");
  // The check follows the box, however it was hidden.
  box->SetVisible(false);
  OpenViewMenu();
  EXPECT_FALSE(form->mnuVresult->Checked());
}

// Backslashes become forward slashes, the form the title uses for paths.
std::string Slashed(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

TEST_F(ViewOptions, ShortNameShortensOnlyADocumentsPathInTheTitle) {
  Start(false);
  // A file named like the untitled tab in the current folder must not lend it its short name.
  const std::string decoy = docs->Write("Untitled1", "decoy");
  char previous[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA(docs->Path().c_str());
  const std::string path = docs->Write("a rather long document name.text", "x");
  ASSERT_NE(MakeShortPath(path), path);
  ASSERT_NE(MakeShortPath("Untitled1"), "Untitled1") << "the decoy has a short name";

  // With no document, the title must stay bare.
  Choose(&TMenuItems::mnuShortPathName);
  EXPECT_EQ(form->Caption(), "Quillory") << "no document";
  form->mnuNewClick(form);
  // Short name has now been toggled an odd number of times, three in all, and the untitled title
  // must still show the tab's own name.
  Choose(&TMenuItems::mnuShortPathName);
  Choose(&TMenuItems::mnuShortPathName);
  EXPECT_EQ(form->Caption(), "Quillory - [Untitled1]");
  form->OpenFile(path, true);
  Pump();
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(MakeShortPath(path)) + "]");
  // mnuFp toggles the full path: first to the short file name alone, later back to the full path.
  Choose(&TMenuItems::mnuFp);
  EXPECT_EQ(form->Caption(), "Quillory - [" + ExtractFileName(MakeShortPath(path)) + "]");
  Choose(&TMenuItems::mnuShortPathName);
  EXPECT_EQ(form->Caption(), "Quillory - [a rather long document name.text]");
  Choose(&TMenuItems::mnuFp);
  EXPECT_EQ(form->Caption(), "Quillory - [" + Slashed(path) + "]");
  // Full Path with an untitled document leaves the title alone.
  form->mnuNewClick(form);
  const std::string untitled = form->Caption();
  Choose(&TMenuItems::mnuFp);
  EXPECT_EQ(form->Caption(), untitled);
  SetCurrentDirectoryA(previous);
}

// Measures text with the list's own font so that the expected extent does not depend on how the
// form computes it.
class ListExtent : public ViewOptions {
 protected:
  // The width of a text in the list's own font, measured apart from the list.
  static int Measured(const ui::ListBox* list, const std::string& text) {
    HDC dc = GetDC(list->Handle());
    // The font comes from WM_GETFONT; the old object is selected back before the DC is released.
    HGDIOBJ old = SelectObject(
        dc, reinterpret_cast<HFONT>(SendMessageA(list->Handle(), WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(list->Handle(), dc);
    return size.cx;
  }
};

TEST_F(ListExtent, BecomesTheWidestRowPlusFourInTheListsFont) {
  Start(false);
  ui::ListBox* list = form->Add<ui::ListBox>();
  ui::Font font = list->GetFont();
  font.Size = 14;
  list->SetFont(font);
  // With no rows, fitting must keep the extent set here rather than reset it.
  list->SetHorizontalExtent(77);
  form->FitListBoxExtent(list);
  EXPECT_EQ(list->HorizontalExtent(), 77) << "an empty list keeps its extent";

  const std::string widest = "WWW the widest row of them all";
  for (const char* row : {"short", "WWW the widest row of them all", "a middling row"})
    list->AddItem(row);
  form->FitListBoxExtent(list);
  // The extent is the widest row's width in pixels plus 4.
  EXPECT_EQ(list->HorizontalExtent(), Measured(list, widest) + 4);
  EXPECT_GT(Measured(list, widest), 150) << "measured in the 14-point font";

  // Index 1 is the widest row, so after deleting it the extent must shrink to fit the middle row.
  list->DeleteItem(1);
  form->FitListBoxExtent(list);
  EXPECT_EQ(list->HorizontalExtent(), Measured(list, "a middling row") + 4) << "a shorter list";

  // A 5000-character row checks that very large widths are used as measured.
  const std::string huge(5000, 'm');
  list->AddItem(huge);
  form->FitListBoxExtent(list);
  EXPECT_EQ(list->HorizontalExtent(), Measured(list, huge) + 4);
}

struct KeyCase {
  const char* name;
  ItemField item;
  const char* key;
  // The value the key must hold in the VIEW section after the item is chosen once and the program
  // closes.
  bool stored;
  friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class ViewKeys : public ViewOptions, public testing::WithParamInterface<KeyCase> {};

TEST_P(ViewKeys, EachCommandIsStoredAtExitAndGivenBackAtTheNextStart) {
  const KeyCase& c = GetParam();
  Start(true);
  // The HTML bar is shown first so that its own items have a visible bar to act on; for
  // mnuVHtmlBar this one pick is the command under test.
  Choose(&TMenuItems::mnuVHtmlBar);
  if (c.item != &TMenuItems::mnuVHtmlBar) Choose(c.item);
  const bool htmlAtBottom = form->HtmlBar->GetAlign() == ui::Align::Bottom;
  const bool checked = (form->*c.item)->Checked();
  // Close must succeed; the settings are read after it, so they hold what the close stored.
  ASSERT_TRUE(form->Close());
  // The default is the opposite of the expected value, so a missing key also fails.
  EXPECT_EQ(Settings().ReadBool("VIEW", c.key, !c.stored), c.stored);
  // The old form is deleted before a second start reads the same settings.
  delete form;
  form = nullptr;
  StartProgram();
  EXPECT_EQ(form->HtmlBar->GetAlign() == ui::Align::Bottom, htmlAtBottom);
  EXPECT_EQ((form->*c.item)->Checked(), checked);
  // Always on top must come back on all three sides: the item, the button and the window style.
  if (c.item == &TMenuItems::mnuOntop) {
    EXPECT_TRUE(ButtonState(form->ToolBar1, form->btnOntop) & TBSTATE_CHECKED);
    EXPECT_TRUE(TopMost(form->Handle()));
  }
  // Whatever case ran, each bar's visibility and wrapping must agree with its menu item after the
  // restart.
  EXPECT_EQ(form->ToolBar1->Visible(), form->mnuVMainToolbar->Checked());
  EXPECT_EQ(form->StatusBar1->Visible(), form->mnuVStatusbar->Checked());
  EXPECT_EQ(form->ToolBar1->Wrapable(), form->mnuWrapToolbar->Checked());
  EXPECT_EQ(form->HtmlBar->Wrapable(), form->mnuWrapHtmlbar->Checked());
  ExpectLayout("after the restart");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ViewKeys,
    testing::Values(KeyCase{"ToolBarHidden", &M::mnuVMainToolbar, "VMTB", false},
                    KeyCase{"ToolBarWrapable", &M::mnuWrapToolbar, "WMTB", true},
                    KeyCase{"ToolBarBig", &M::mnuButtonText, "BTXT", true},
                    KeyCase{"ToolBarOldStyle", &M::mnuObtns, "FlatTB", true},
                    KeyCase{"HtmlBarShown", &M::mnuVHtmlBar, "VATB", true},
                    KeyCase{"HtmlBarAtTheBottom", &M::mnuHBtm, "ToolBtm", true},
                    KeyCase{"HtmlBarWrapable", &M::mnuWrapHtmlbar, "WHTB", true},
                    KeyCase{"HtmlBarBig", &M::mnuBigButtonsh, "HBIG", true},
                    KeyCase{"HtmlBarOldStyle", &M::mnuObtnsh, "FlatHB", true},
                    KeyCase{"StatusBarHidden", &M::mnuVStatusbar, "VSTB", false},
                    KeyCase{"AlwaysOnTop", &M::mnuOntop, "ATop", true},
                    KeyCase{"NoFullPath", &M::mnuFp, "FPTB", false}),
    CaseName<KeyCase>);

struct HandEditedCase {
  const char* name;
  const char* key;
  const char* value;
  friend void PrintTo(const HandEditedCase& c, std::ostream* os) { *os << c.name; }
};

class HandEditedView : public ViewOptions, public testing::WithParamInterface<HandEditedCase> {};

TEST_P(HandEditedView, StartsWithTheStatusBarLowest) {
  const HandEditedCase& c = GetParam();
  // The HTML bar is shown at the bottom, then one VIEW key gets a value written by hand that is
  // not a plain stored bool.
  ui::IniFile settings = Settings();
  settings.WriteInteger("SETTINGS", "StartWith", 0);
  settings.WriteString("VIEW", "VATB", "1");
  settings.WriteString("VIEW", "ToolBtm", "1");
  settings.WriteString("VIEW", c.key, c.value);
  StartProgram();
  ExpectLayout("at start");
  // The layout must hold at startup and still hold after a resize.
  Resize(400, 300);
  ExpectLayout("after a resize");
}

INSTANTIATE_TEST_SUITE_P(
    Values, HandEditedView,
    testing::Values(HandEditedCase{"WordForABool", "WHTB", "yes"},
                    HandEditedCase{"HugeNumber", "VSTB", "99999999999999"},
                    HandEditedCase{"Negative", "WMTB", "-1"},
                    HandEditedCase{"Empty", "ToolBtm", ""}),
    CaseName<HandEditedCase>);

TEST_F(ViewOptions, TinyWindowWithAWrapableHtmlBarAtTheBottomStartsWithTheStatusBarLowest) {
  ui::IniFile settings = Settings();
  // A 150 by 90 window leaves the wrapping HTML bar little room; it must still sit directly above
  // the status bar, which keeps the bottom edge.
  settings.WriteInteger("POS", "Height", 90);
  settings.WriteInteger("POS", "Width", 150);
  Start(true, {{"VATB", true}, {"ToolBtm", true}, {"WHTB", true}});
  EXPECT_TRUE(form->HtmlBar->Wrapable());
  EXPECT_GT(form->HtmlBar->Height(), 0);
  EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom);
  EXPECT_EQ(Bottom(form->HtmlBar), form->StatusBar1->Top());
  Resize(600, 400);
  ExpectLayout("grown");
}

TEST_F(ViewOptions, CommandStatesPutDoubleBesideQuotesAndTheSplitterAtThePanesEdge) {
  Start(true);
  Choose(&TMenuItems::mnuClips);
  // Traced: chkQuotes ends at 9 + 61 = 70, so chkDouble must start 4 pixels later at 74 on the
  // same top; the splitter stands at the pane's right edge, 211, and the pages start right after
  // it.
  form->chkQuotes->SetBounds(9, 27, 61, 17);
  form->pc0->SetWidth(211);
  form->UpdateCommandStates();
  EXPECT_EQ(form->chkDouble->Left(), 9 + 61 + 4);
  EXPECT_EQ(form->chkDouble->Top(), 27);
  EXPECT_EQ(form->Splitter1->Left(), 211);
  EXPECT_EQ(form->pc1->Left(), 211 + form->Splitter1->Width());
}

TEST_F(ViewOptions, CommandsWithoutADocumentChangeOnlyWhatTheyName) {
  // Without a document, each command must change only the part it names.
  Start(false);
  const std::string title = form->Caption();
  const bool htmlShown = form->HtmlBar->Visible();
  Choose(&TMenuItems::mnuVStatusbar);
  EXPECT_FALSE(form->StatusBar1->Visible());
  EXPECT_TRUE(form->ToolBar1->Visible());
  Choose(&TMenuItems::mnuVMainToolbar);
  EXPECT_FALSE(form->ToolBar1->Visible());
  // Moving the HTML bar must not change whether it shows.
  Choose(&TMenuItems::mnuHBtm);
  EXPECT_EQ(form->HtmlBar->Visible(), htmlShown);
  Choose(&TMenuItems::mnuVresult);
  EXPECT_TRUE(form->ResultBox->Visible());
  Choose(&TMenuItems::mnuFp);
  Choose(&TMenuItems::mnuShortPathName);
  // The title must survive both path commands, and the pages must stay hidden and empty.
  EXPECT_EQ(form->Caption(), title);
  EXPECT_FALSE(form->pc1->Visible());
  EXPECT_EQ(form->pc1->PageCount(), 0);
  // Turning the status bar back on must give the full bottom-up layout again.
  Choose(&TMenuItems::mnuVStatusbar);
  ExpectLayout("status bar back");
}

}  // namespace
