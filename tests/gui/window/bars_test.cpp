// The tool bars as start-up and the View options leave them, read back from the real controls:
// big buttons and their captions, tips, old-style buttons and the HTML bar's place.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::Pump;

namespace {

using ButtonField = ui::ToolButton* TMenuItems::*;

// What the button shows under its image.
std::string ShownCaption(const ui::ToolBar* bar, const ui::ToolButton* button) {
  // The buffer starts empty, so a button for which the bar copies no text reads back as "", the
  // value expected of small buttons and of btnFolders.
  char text[64] = "";
  // The tool bar finds the button by its command id, the same id the tip lookup below uses.
  SendMessageA(bar->Handle(), TB_GETBUTTONTEXTA, button->Id(), reinterpret_cast<LPARAM>(text));
  return text;
}

// The tip that the bar's tooltip window shows over the button.
std::string TipText(const ui::ToolBar* bar, const ui::ToolButton* button) {
  // The tool bar owns its tooltip control and registers each button with it as a tool keyed by the
  // bar's window and the button's command id, so both go into the TOOLINFO lookup.
  HWND tips = reinterpret_cast<HWND>(SendMessageA(bar->Handle(), TB_GETTOOLTIPS, 0, 0));
  char text[80] = "";
  TOOLINFOA tool{};
  // The first-version size is the smallest cbSize the tooltip control accepts, and it covers every
  // field set here.
  tool.cbSize = TTTOOLINFOA_V1_SIZE;
  tool.hwnd = bar->Handle();
  tool.uId = static_cast<UINT_PTR>(button->Id());
  tool.lpszText = text;
  // The buffer size travels in wParam and the tip is copied into lpszText; a big button is
  // expected to read back as "".
  SendMessageA(tips, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// TB_GETBUTTONSIZE packs the width into the low word and the height into the high word, so small
// buttons, 23 by 22, come back as 0x00160017.
SIZE ButtonSize(const ui::ToolBar* bar) {
  const DWORD size = static_cast<DWORD>(SendMessageA(bar->Handle(), TB_GETBUTTONSIZE, 0, 0));
  return {LOWORD(size), HIWORD(size)};
}

// Flat as the tool bar itself reports its style.
bool HasFlatStyle(const ui::ToolBar* bar) {
  // Only the TBSTYLE_FLAT bit of the returned style is kept, and any nonzero result becomes true.
  return SendMessageA(bar->Handle(), TB_GETSTYLE, 0, 0) & TBSTYLE_FLAT;
}

// Top plus height is the first row below the control, which is why it is compared with the next
// control's Top or the client rect's bottom.
int Bottom(const ui::Control* control) { return control->Top() + control->Height(); }

class Bars : public MainWindowTest {
 protected:
  // SetUp does not start the program: each test first writes its settings through StartWithView,
  // which then calls StartProgram.
  void SetUp() override { MakeFolders(); }
  // Starts with a blank document, so that the document pages take the space the bars leave.
  void StartWithView(const std::vector<std::pair<const char*, bool>>& view) {
    // The settings are written before StartProgram so that start-up reads them; keys not listed in
    // view are not written.
    ui::IniFile settings = Settings();
    settings.WriteInteger("SETTINGS", "StartWith", 0);
    for (const auto& [key, value] : view) settings.WriteBool("VIEW", key, value);
    StartProgram();
  }
  // Checks or clears a View option and applies it to the bars.
  void SetOption(ui::MenuItem* item, bool on) {
    // The check state is changed first and only then is the item handed to ApplyBarVisibility, so
    // the bars are rebuilt from the option's new value.
    item->SetChecked(on);
    form->ApplyBarVisibility(item);
  }
  // Gives the window a new size, keeping its place, and lets the layout follow.
  void Resize(int width, int height) {
    // The window keeps its left and top; Pump then runs the queued messages so the bars and pages
    // are laid out before the checks read them.
    const RECT r = form->BoundsRect();
    form->SetBounds(r.left, r.top, width, height);
    Pump();
  }
};

// Pairs a pointer to a TMenuItems button member with the caption that button must show while
// captions are on; the tests reach the button through form->*button.
struct BigCaption {
  ButtonField button;
  const char* caption;
};

// btnFolders must show nothing even with captions on, and btnReload shows "Quick.." because the
// program starts in quick-open mode, as ReloadButtonIsNamedByTheModeOfQuickOpen checks.
const BigCaption kBigCaptions[] = {
    {&TMenuItems::btnNew, "New"},           {&TMenuItems::btnOpen, "Open"},
    {&TMenuItems::btnSave, "Save"},         {&TMenuItems::btnClose, "Close"},
    {&TMenuItems::btnCopy, "Copy"},         {&TMenuItems::btnPaste, "Paste"},
    {&TMenuItems::btnPasteNew, "Paste N."}, {&TMenuItems::btnCut, "Cut"},
    {&TMenuItems::btnDel, "Delete"},        {&TMenuItems::btnUndo, "Undo"},
    {&TMenuItems::btnFind, "Find"},         {&TMenuItems::btnReplace, "Replace"},
    {&TMenuItems::btnFAgain, "..Again"},    {&TMenuItems::btnIndent, "..Indent"},
    {&TMenuItems::btnWordWrap, "Wrap.."},   {&TMenuItems::btnReverse, "Reverse"},
    {&TMenuItems::btnReload, "Quick.."},    {&TMenuItems::btnSetColors, "Color.."},
    {&TMenuItems::btnClips, "Clip"},        {&TMenuItems::btnVHtmlBar, "HTML.."},
    {&TMenuItems::btnDelf, "Delete.."},     {&TMenuItems::btnOntop, "On Top"},
    {&TMenuItems::btnExit, "Exit"},         {&TMenuItems::btnFolders, ""},
};

TEST_F(Bars, BigButtonsFromTheSettingsShowTheirCaptionsWithoutTipsAndPushThePagesDown) {
  StartWithView({{"BTXT", true}});
  ui::ToolBar* bar = form->ToolBar1;
  for (const BigCaption& row : kBigCaptions) {
    ui::ToolButton* button = form->*(row.button);
    // A null member would crash the dereferences below, so the test stops there and names the row.
    ASSERT_NE(button, nullptr) << row.caption;
    EXPECT_EQ(ShownCaption(bar, button), row.caption) << button->Name;
    EXPECT_EQ(TipText(bar, button), "") << button->Name;
  }
  const SIZE size = ButtonSize(bar);
  // Small buttons measure 23 by 22, so anything larger in both directions means the captions took
  // room.
  EXPECT_GT(size.cx, 23);
  EXPECT_GT(size.cy, 22) << "a row of text under the image";
  // The bar is four pixels taller than its buttons, e.g. 22 + 4 = 26 for small ones, and the pages
  // start right under it.
  EXPECT_EQ(bar->Height(), size.cy + 4);
  EXPECT_EQ(form->pc1->Top(), bar->Height());
}

TEST_F(Bars, SmallButtonsAreImagesWithTipsAndKeepTheCaptionsForTheNextBigOnes) {
  StartWithView({{"BTXT", true}});
  ui::ToolBar* bar = form->ToolBar1;
  SetOption(form->mnuButtonText, false);
  for (const BigCaption& row : kBigCaptions)
    EXPECT_EQ(ShownCaption(bar, form->*(row.button)), "") << (form->*(row.button))->Name;
  // Small buttons carry tips instead: the name followed by the shortcut in brackets.
  EXPECT_EQ(TipText(bar, form->btnNew), "New (Ctrl+N)");
  EXPECT_EQ(TipText(bar, form->btnExit), "Exit (Alt+F4)");
  const SIZE size = ButtonSize(bar);
  EXPECT_EQ(size.cx, 23);
  EXPECT_EQ(size.cy, 22);
  // With no text row the bar drops back to 22 + 4 = 26 and the pages move up to match.
  EXPECT_EQ(bar->Height(), 26);
  EXPECT_EQ(form->pc1->Top(), 26);
  EXPECT_EQ(form->btnNew->Caption(), "New") << "hiding the captions keeps them";

  // Turning captions back on must restore them from the kept captions and grow the buttons again.
  SetOption(form->mnuButtonText, true);
  EXPECT_EQ(ShownCaption(bar, form->btnPasteNew), "Paste N.");
  EXPECT_GT(ButtonSize(bar).cy, 22);
}

TEST_F(Bars, ReloadButtonIsNamedByTheModeOfQuickOpen) {
  StartWithView({{"BTXT", true}});
  ui::ToolBar* bar = form->ToolBar1;
  for (bool reload : {true, false}) {
    // SetOption re-applies the captions after each mode change; the loop ends in quick-open mode,
    // which the document steps below start from.
    form->SetQuickOpenMode(reload);
    SetOption(form->mnuButtonText, true);
    EXPECT_EQ(ShownCaption(bar, form->btnReload), reload ? "Reload" : "Quick..");
  }
  // The command-state refresh keeps the shown caption in step as documents come and go.
  OpenNew("named.txt", "text");
  EXPECT_EQ(ShownCaption(bar, form->btnReload), "Reload");
  form->mnuCloseClick(form);
  EXPECT_EQ(ShownCaption(bar, form->btnReload), "Quick..");
}

TEST_F(Bars, HtmlBarBigButtonsShowTheCaptionsItsButtonsCarry) {
  StartWithView({{"VATB", true}});
  ui::ToolBar* bar = form->HtmlBar;
  // The hint's part before the bar, "Page", is what the tip shows in small mode, as checked below.
  ui::ToolButton* page = bar->AddButton("btnPage", 0, "Page|Insert a page skeleton");
  page->SetCaption("Page");
  EXPECT_EQ(ShownCaption(bar, page), "");
  SetOption(form->mnuBigButtonsh, true);
  EXPECT_EQ(ShownCaption(bar, page), "Page");
  EXPECT_EQ(TipText(bar, page), "");
  // Big buttons on the HTML bar follow the same four-pixel rule as the main bar, and small ones
  // give 26 again.
  EXPECT_EQ(bar->Height(), ButtonSize(bar).cy + 4);
  SetOption(form->mnuBigButtonsh, false);
  EXPECT_EQ(ShownCaption(bar, page), "");
  EXPECT_EQ(TipText(bar, page), "Page");
  EXPECT_EQ(bar->Height(), 26);
}

// One start-up configuration: the VIEW keys to write, and what the bars' styles, the HTML bar's
// visibility and the placement menu item must show afterwards.
struct StyleCase {
  const char* name;
  std::vector<std::pair<const char*, bool>> view;
  bool mainFlat;
  bool htmlFlat;
  bool htmlVisible;
  const char* placeItem;  // the caption of View > HTML Bar's first item
  // Lets gtest print the case by its name instead of its bytes.
  friend void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.name; }
};

class BarStyles : public Bars, public testing::WithParamInterface<StyleCase> {};

TEST_P(BarStyles, FollowTheSettingsAtStart) {
  const StyleCase& c = GetParam();
  StartWithView(c.view);
  EXPECT_EQ(HasFlatStyle(form->ToolBar1), c.mainFlat);
  EXPECT_EQ(HasFlatStyle(form->HtmlBar), c.htmlFlat);
  EXPECT_EQ(form->HtmlBar->Visible(), c.htmlVisible);
  // Both the control's own flag and the real window's visibility are checked.
  EXPECT_EQ(IsWindowVisible(form->HtmlBar->Handle()) != 0, c.htmlVisible);
  EXPECT_EQ(form->mnuHBtm->Caption(), c.placeItem);
  // The layout checks only apply when the HTML bar takes space.
  if (!c.htmlVisible) return;
  // The bars keep their places when the window is resized.
  for (const SIZE size : {SIZE{0, 0}, SIZE{700, 500}, SIZE{500, 200}}) {
    if (size.cx) Resize(size.cx, size.cy);
    // At the bottom the order from the top is pages, HTML bar, status bar; at the top it is main
    // bar, HTML bar, pages, with the status bar lowest in both.
    if (form->HtmlBar->GetAlign() == ui::Align::Bottom) {
      EXPECT_EQ(Bottom(form->HtmlBar), form->StatusBar1->Top()) << "the status bar stays lowest";
      EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom);
      EXPECT_EQ(Bottom(form->pc1), form->HtmlBar->Top());
    } else {
      EXPECT_EQ(form->HtmlBar->Top(), Bottom(form->ToolBar1));
      EXPECT_EQ(form->pc1->Top(), Bottom(form->HtmlBar));
      EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom);
    }
  }
}

// FlatTB and FlatHB turn the old raised buttons on for one bar each, VATB shows the HTML bar and
// ToolBtm moves it down, which turns the placement item into Move to the &Top.
INSTANTIATE_TEST_SUITE_P(
    Settings, BarStyles,
    testing::Values(
        StyleCase{"Defaults", {}, true, true, false, "Move to the &Bottom"},
        StyleCase{"OldMainButtons", {{"FlatTB", true}}, false, true, false, "Move to the &Bottom"},
        StyleCase{"OldHtmlButtons", {{"FlatHB", true}}, true, false, false, "Move to the &Bottom"},
        StyleCase{"HtmlBarAtTheTop", {{"VATB", true}}, true, true, true, "Move to the &Bottom"},
        StyleCase{"HtmlBarAtTheBottom", {{"VATB", true}, {"ToolBtm", true}}, true, true, true,
                  "Move to the &Top"}),
    CaseName<StyleCase>);

// Both bars start flat with an empty view, so a first click must raise the buttons and a second
// must flatten them again.
TEST_F(Bars, OldStyleButtonsItemSwitchesItsBarBetweenFlatAndRaised) {
  StartWithView({});
  const std::pair<ui::MenuItem*, ui::ToolBar*> items[] = {{form->mnuObtns, form->ToolBar1},
                                                          {form->mnuObtnsh, form->HtmlBar}};
  for (const auto& [item, bar] : items) {
    item->Click();
    EXPECT_FALSE(HasFlatStyle(bar)) << item->Name;
    item->Click();
    EXPECT_TRUE(HasFlatStyle(bar)) << item->Name;
  }
  EXPECT_EQ(form->ToolBar1->Height(), 26) << "the style leaves the bar's height alone";
}

TEST_F(Bars, HtmlBarAtTheBottomOfASmallStoredWindowStaysAboveTheStatusBarWhenTheWindowGrows) {
  // The stored height of 90 is written before start, so the window opens small and the bars are
  // laid out in little room before the resize grows it.
  Settings().WriteInteger("POS", "Height", 90);
  StartWithView({{"VATB", true}, {"ToolBtm", true}});
  Resize(600, 500);
  EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom);
  EXPECT_EQ(Bottom(form->HtmlBar), form->StatusBar1->Top());
  EXPECT_GT(form->StatusBar1->Height(), 10);
}

TEST_F(Bars, TipsShowAfterTheMouseRestsATenthOfASecond) {
  StartWithView({});
  for (const ui::ToolBar* bar : {form->ToolBar1, form->HtmlBar}) {
    // TTDT_INITIAL reads the delay before a tip appears, in milliseconds, so 100 is a tenth of a
    // second.
    HWND tips = reinterpret_cast<HWND>(SendMessageA(bar->Handle(), TB_GETTOOLTIPS, 0, 0));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(SendMessageA(tips, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 100) << bar->Name;
  }
}

class WrapableHtmlBar : public Bars, public testing::WithParamInterface<bool> {};

TEST_P(WrapableHtmlBar, AtTheBottomKeepsTheStatusBarBelowIt) {
  const bool wrapable = GetParam();
  StartWithView({{"VATB", true}, {"ToolBtm", true}});
  // The bar moved to the very bottom, under the status bar.
  form->HtmlBar->SetTop(form->ClientRect().bottom);
  ASSERT_EQ(Bottom(form->HtmlBar), form->ClientRect().bottom);
  // The wrap option is set without its click handler and the layout is re-applied through the
  // status-bar item, so the status bar must come back under the HTML bar in both modes.
  form->mnuWrapHtmlbar->SetChecked(wrapable);
  form->ApplyBarVisibility(form->mnuVStatusbar);
  EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom);
  EXPECT_EQ(Bottom(form->HtmlBar), form->StatusBar1->Top());
  Resize(700, 500);
  EXPECT_EQ(Bottom(form->StatusBar1), form->ClientRect().bottom) << "after a resize";
  EXPECT_EQ(Bottom(form->HtmlBar), form->StatusBar1->Top()) << "after a resize";
}

INSTANTIATE_TEST_SUITE_P(Rows, WrapableHtmlBar, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Wrapable" : "OneRow";
                         });

}  // namespace

// The main image list's pictures as the tab control, tool bar and status bar draw them.
class MainImages : public MainWindowTest {
 protected:
  // The colour of pixel (x, y) of image `index` drawn on white.
  COLORREF DrawnOnWhite(int index, int x, int y) {
    // A 16 by 16, 32-bit DIB; the negative height makes it top-down, so (x, y) counts from the
    // top-left corner.
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP canvas = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, canvas);
    RECT all{0, 0, 16, 16};
    // White first, so any pixel the image leaves see-through reads back as white.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    form->imlMain->Draw(dc, 0, 0, index);
    const COLORREF pixel = GetPixel(dc, x, y);
    // The old object goes back into the DC before the canvas is deleted, since GDI does not free a
    // bitmap still selected into a DC.
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    return pixel;
  }
};

TEST_F(MainImages, HoldEveryIndexOfTheCompiledStripAndLetTheBackgroundShowAroundThePicture) {
  ASSERT_EQ(form->imlMain->Count(), 48) << "the strip is compiled into the program";
  // Image 44, the input-method lamp, is a green disc on a see-through square.
  EXPECT_EQ(DrawnOnWhite(44, 0, 0), RGB(255, 255, 255)) << "the corner shows the background";
  const COLORREF centre = DrawnOnWhite(44, 8, 8);
  // Green must exceed both red and blue by more than 40; the pixel is printed in hex on failure.
  EXPECT_GT(GetGValue(centre), GetRValue(centre) + 40) << std::hex << centre;
  EXPECT_GT(GetGValue(centre), GetBValue(centre) + 40) << std::hex << centre;
}

namespace {

// The status bar's panels as the control holds them: panels 2 to 8 centred, 1 and 9 left, 0 and 9
// without the sunken frame.
TEST_F(Bars, StatusPanelsAreAlignedAndFramedAsLaidOut) {
  StartWithView({});
  OpenNew("a.txt", "text");
  HWND bar = form->StatusBar1->Handle();
  // SB_GETPARTS with zero asks only for the count of parts: panel 0 and panels 1 to 9.
  ASSERT_EQ(SendMessageA(bar, SB_GETPARTS, 0, 0), 10);
  // Panel 0 is left out of this loop: it is owner-drawn, and SB_GETTEXTA would return its stored
  // data value instead of text.
  for (int panel = 1; panel < 10; ++panel) {
    char text[256] = "";
    const LRESULT got = SendMessageA(bar, SB_GETTEXTA, panel, reinterpret_cast<LPARAM>(text));
    const bool centred = panel >= 2 && panel <= 8;
    // A leading tab is how a status bar centres a panel's text, so the tab marks the centred
    // panels.
    EXPECT_EQ(text[0] == '\t', centred) << "panel " << panel << ": \"" << text << "\"";
    // The high word of SB_GETTEXTA's result carries the drawing flags; the low word is the text
    // length.
    EXPECT_EQ((HIWORD(got) & SBT_NOBORDERS) != 0, panel == 9) << "panel " << panel;
  }
  EXPECT_EQ(form->StatusBar1->PanelText(7), "TXT") << "the program reads its own text back";
  // SB_GETTEXTLENGTHA gives the same flags for panel 0 without copying its owner-draw data into a
  // buffer.
  const LRESULT first = SendMessageA(bar, SB_GETTEXTLENGTHA, 0, 0);
  EXPECT_TRUE(HIWORD(first) & SBT_NOBORDERS) << "panel 0, the drawn picture";
  EXPECT_TRUE(HIWORD(first) & SBT_OWNERDRAW);
}

}  // namespace
