/*
 * Tests the colour popup menu in its two modes: background mode, which paints every document and
 * is stored in the COLORS settings, and HTML mode, which inserts a colour name or code into the
 * document. The popup is opened with real mouse messages or Popup calls, a timer ends the menu
 * loop, and the chosen item is then sent as its WM_COMMAND. Restart closes and starts the program
 * again, so the stored BclrItem and Bclr values and the checked item they lead to can be checked.
 * Further tests cover Reverse, Set Font, Use Default, the item images, and the system's own colour
 * and font dialogs answered by a timer.
 */
#include <gtest/gtest.h>

#include <richedit.h>

#include <ostream>
#include <string>

#include "app/configuration/color_menu.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::MainWindowTest;
using testing_support::Pump;

namespace {

// COLORREF values use 0x00BBGGRR order, so kRed has only its low byte set and kNavy only its blue
// byte at 0x80.
constexpr int32_t kNavy = 0x800000;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kTeal = 0x808000;

// Timer callback that ends the menu loop the popup is running, so the blocking send or Popup call
// returns.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// Reads a caption by position into a zeroed 128-byte buffer, so a failed read gives an empty
// string.
std::string MenuText(HMENU menu, int position) {
  char text[128] = {};
  GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
  return text;
}

class Colors : public MainWindowTest {
 protected:
  // A press on the Back Color button's arrow, as the mouse gives it: the popup opens for real
  // and a timer closes it again.
  void DropColorsFromToolBar() {
    HWND bar = form->ToolBar1->Handle();
    RECT r{};
    SendMessageA(bar, TB_GETRECT, form->btnSetColors->Id(), reinterpret_cast<LPARAM>(&r));
    const LPARAM arrow = MAKELPARAM(r.right - 4, (r.top + r.bottom) / 2);
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseMenu);
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, arrow);
    SendMessageA(bar, WM_LBUTTONUP, 0, arrow);
    KillTimer(nullptr, timer);
    Pump();
  }
  // The HTML colour button's press puts the popup in HTML mode; it then opens.
  void DropColorsInHtmlMode() {
    form->btnHclrMouseDown(nullptr, ui::MouseButton::Left, 0);
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseMenu);
    form->pmClrs->Popup(100, 100);
    KillTimer(nullptr, timer);
    Pump();
  }
  // What the menu sends for a chosen item.
  void Choose(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  void ChooseBackground(ui::MenuItem* item) {
    DropColorsFromToolBar();
    Choose(item);
  }
  void ChooseHtml(ui::MenuItem* item) {
    DropColorsInHtmlMode();
    Choose(item);
  }
  // Scans items 0 to 21 and fails the test if two are checked. Returns -1 when none is checked.
  int CheckedItem() const {
    int checked = -1;
    for (int i = 0; i < 22; ++i)
      if (form->pmClrs->Items(i)->Checked()) {
        EXPECT_EQ(checked, -1) << "two checked items";
        checked = i;
      }
    return checked;
  }
  // The Close must succeed so the settings are written. form is nulled so nothing uses the deleted
  // form before StartProgram replaces it.
  void Restart() {
    ASSERT_TRUE(form->Close());
    delete form;
    form = nullptr;
    StartProgram();
  }
  // Wraps the body in a minimal RTF header, opens it as a new tab and returns the active editor.
  TmyR* Rtf(const std::string& name, const std::string& body) {
    form->AddDocumentTab(docs->Write(name, "{\\rtf1\\ansi " + body + "}"), false, -1, true, false);
    Pump();
    return Active();
  }
  int32_t TextColor(TmyR* editor) const { return editor->GetFont().Color; }
};

// The rich text document keeps its bold run, and every page keeps its text colour and stays
// unmodified. Item 9 (Navy) is checked, and Bclr is stored as "8388608", which is kNavy, 0x800000,
// in decimal.
TEST_F(Colors, NavyFromTheToolBarPaintsEveryDocumentKeepsTheTextAndComesBackAfterARestart) {
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  TmyR* c = Rtf("c.rtf", "{\\b c}");
  const int32_t text = TextColor(a);
  ChooseBackground(form->Navy1);
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  c->Select(0, 1);
  SendMessageA(c->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwEffects & CFE_BOLD) << "the rich text keeps its formats";
  for (TmyR* editor : {a, b, c}) {
    EXPECT_EQ(editor->BackColor(), kNavy);
    EXPECT_EQ(TextColor(editor), text);
    EXPECT_FALSE(editor->Modified());
  }
  EXPECT_EQ(form->pc1->GetFont().Color, kNavy);
  EXPECT_EQ(CheckedItem(), 9);
  EXPECT_EQ(form->ComboBox1->BackColor, kNavy);
  EXPECT_EQ(form->ListBox1->BackColor, kNavy);
  EXPECT_EQ(form->ListBox1->GetFont().Color, text);
  Restart();
  ui::IniFile ini = Settings();
  EXPECT_EQ(ini.ReadString("COLORS", "BclrItem", ""), "9");
  EXPECT_EQ(ini.ReadString("COLORS", "Bclr", ""), "8388608");
  EXPECT_EQ(form->pc1->GetFont().Color, kNavy);
  EXPECT_TRUE(form->Navy1->Checked());
  EXPECT_EQ(OpenNew("d.txt", "d")->BackColor(), kNavy);
}

// In background mode the menu has 21 entries, and System at position 2 starts checked.
TEST_F(Colors, TheBackgroundPopupShowsItsCaptionsAndTheCheckOfTheBackground) {
  OpenNew("a.txt", "a");
  DropColorsFromToolBar();
  EXPECT_TRUE(form->OptionFlags.ColorPopupForBackground);
  HMENU menu = form->pmClrs->Handle();
  EXPECT_EQ(GetMenuItemCount(menu), 21) << "all but the RGB Value item and its separator";
  EXPECT_EQ(MenuText(menu, 0), "Other(&H)...");
  EXPECT_EQ(MenuText(menu, 2), "&System (bg/fg)");
  EXPECT_EQ(MenuText(menu, 13), "&Red");
  EXPECT_EQ(MenuText(menu, 20), "Quill&ory (Bg/Fg)");
  EXPECT_TRUE(GetMenuState(menu, 2, MF_BYPOSITION) & MF_CHECKED) << "the window colour";
}

// A click on the button's face, 6 pixels from its left edge, also sets background mode, even
// though the flag was cleared beforehand.
TEST_F(Colors, AClickOnTheBackColorButtonItselfDropsTheMenuInBackgroundMode) {
  OpenNew("a.txt", "a");
  form->OptionFlags.ColorPopupForBackground = 0;
  HWND bar = form->ToolBar1->Handle();
  RECT r{};
  SendMessageA(bar, TB_GETRECT, form->btnSetColors->Id(), reinterpret_cast<LPARAM>(&r));
  const LPARAM middle = MAKELPARAM(r.left + 6, (r.top + r.bottom) / 2);
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseMenu);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SendMessageA(bar, WM_LBUTTONUP, 0, middle);
  KillTimer(nullptr, timer);
  Pump();
  EXPECT_TRUE(form->OptionFlags.ColorPopupForBackground);
  EXPECT_EQ(MenuText(form->pmClrs->Handle(), 0), "Other(&H)...");
}

// In HTML mode there are 20 entries, so Red sits at 12 instead of 13 and nothing is checked. After
// RGB Value is chosen, the captions become codes and item 19 is checked. A later tool bar press
// switches back to the background captions and the System check.
TEST_F(Colors, TheHtmlPopupShowsNamesOrCodesAndNoCheck) {
  OpenNew("a.txt", "a");
  DropColorsInHtmlMode();
  HMENU menu = form->pmClrs->Handle();
  EXPECT_FALSE(form->OptionFlags.ColorPopupForBackground);
  EXPECT_EQ(GetMenuItemCount(menu), 20) << "no System, separator or default scheme";
  EXPECT_EQ(MenuText(menu, 0), "More(&H)...");
  EXPECT_EQ(MenuText(menu, 2), "blac&k");
  EXPECT_EQ(MenuText(menu, 12), "&red");
  EXPECT_EQ(MenuText(menu, 19), "&RGB Value");
  EXPECT_EQ(CheckedItem(), -1);
  Choose(form->mnpColorbycode);
  DropColorsInHtmlMode();
  EXPECT_EQ(MenuText(menu, 12), "#FF0000");
  EXPECT_TRUE(GetMenuState(menu, 19, MF_BYPOSITION) & MF_CHECKED);
  // Each press sets the mode first: the tool bar's arrow gives the background captions again.
  DropColorsFromToolBar();
  EXPECT_EQ(MenuText(menu, 13), "&Red");
  EXPECT_EQ(CheckedItem(), 2);
}

// System resets the text colour as well, undoing the earlier Reverse for a, and it also applies to
// b, which was opened afterwards.
TEST_F(Colors, SystemGivesEveryDocumentTheWindowColoursTextIncluded) {
  TmyR* a = OpenNew("a.txt", "a");
  ChooseBackground(form->Red1);
  Choose(form->mnuReverse);
  TmyR* b = OpenNew("b.txt", "b");
  ChooseBackground(form->System1);
  for (TmyR* editor : {a, b}) {
    EXPECT_EQ(editor->BackColor(), ui::clWindow);
    EXPECT_EQ(TextColor(editor), ui::clWindowText);
  }
  EXPECT_EQ(CheckedItem(), 2);
  Restart();
  EXPECT_EQ(Settings().ReadString("COLORS", "Bclr", ""), "-2147483643");
  EXPECT_EQ(Settings().ReadString("COLORS", "Fclr", ""), "-2147483640");
}

// The selected X is replaced by "red". With RGB Value on, the code is inserted at the caret after
// "red". The background is not changed, the modified page triggers the save prompt, and the code
// setting survives the restart.
TEST_F(Colors, HtmlRedInsertsTheNameOrWithRgbValueTheCode) {
  TmyR* editor = OpenNew("a.htm", "<p>X</p>");
  editor->Select(3, 4);
  ChooseHtml(form->Red1);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "<p>red</p>");
  EXPECT_TRUE(editor->Modified());
  form->mnpColorbycode->Click();
  ChooseHtml(form->Red1);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "<p>red#FF0000</p>");
  EXPECT_EQ(editor->BackColor(), ui::clWindow) << "HTML mode leaves the scheme";
  prompts->ExpectMessage("Save changes to \"" + editor->FileName + "\"?", "Exit - Quillory", IDNO);
  Restart();
  EXPECT_TRUE(form->mnpColorbycode->Checked()) << "\"CCode\"";
}

// A selection that presets the colour dialog to teal, in one of four spellings.
struct PresetCase {
  const char* name;
  const char* selection;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class MoreSelections : public Colors, public testing::WithParamInterface<PresetCase> {};

// The "c=" prefix makes the selection start at index 2. The dialog must open fully expanded and
// preset to kTeal, and the colour it returns replaces the selection as "#FF0000".
TEST_P(MoreSelections, TheSelectionPresetsTheDialogAndTheChosenColourReplacesIt) {
  TmyR* editor = OpenNew("a.htm", std::string("c=") + GetParam().selection + ";");
  editor->Select(2, 2 + static_cast<int>(strlen(GetParam().selection)));
  prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::ColorDialog*>(request.dialog);
    EXPECT_EQ(dialog->Color, kTeal);
    EXPECT_TRUE(dialog->FullOpen);
    dialog->Color = kRed;
    return 1;
  });
  ChooseHtml(form->mnpNone);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "c=#FF0000;");
}

INSTANTIATE_TEST_SUITE_P(Selections, MoreSelections,
                         testing::Values(PresetCase{"Name", "teal"}, PresetCase{"Capitals", "TEAL"},
                                         PresetCase{"HashCode", "#008080"},
                                         PresetCase{"BareCode", "008080"}),
                         CaseName<PresetCase>);

// "button" is six characters long but not hexadecimal, so a message explains the RRGGBB rule and
// the document is left unmodified.
TEST_F(Colors, MoreOnSixCharactersThatAreNoCodeSaysSoAndInsertsNothing) {
  TmyR* editor = OpenNew("a.htm", "<input type=button>");
  editor->Select(12, 18);
  ASSERT_EQ(editor->SelText(), "button");
  prompts->ExpectMessage(
      "\"button\" is no colour value: six characters are read as RRGGBB, each a hexadecimal "
      "digit (0-9, A-F).",
      "Quillory", IDOK);
  ChooseHtml(form->mnpNone);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "<input type=button>");
  EXPECT_FALSE(editor->Modified());
}

// "abc" does not preset the dialog, which keeps its last colour. Cancel (0) inserts nothing.
TEST_F(Colors, MoreWithoutAPresetKeepsTheDialogsLastColourAndCancelInsertsNothing) {
  TmyR* editor = OpenNew("a.htm", "abc");
  editor->Select(0, 3);
  form->ColorDialog1.Color = 0x123456;
  prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
    EXPECT_EQ(static_cast<ui::ColorDialog*>(request.dialog)->Color, 0x123456);
    return 0;
  });
  ChooseHtml(form->mnpNone);
  EXPECT_EQ(editor->GetRange(0, 3), "abc");
  EXPECT_FALSE(editor->Modified());
}

// Reverse swaps the background and text colours. The check moves to item 0 because the text colour
// is not a basic colour. A second Reverse from the button swaps them back and checks Navy (9)
// again.
TEST_F(Colors, ReverseTwiceGivesTheSchemeBackAndTogglesItsCheck) {
  TmyR* a = OpenNew("a.txt", "a");
  TmyR* b = OpenNew("b.txt", "b");
  ChooseBackground(form->Navy1);
  const int32_t text = TextColor(b);
  Choose(form->mnuReverse);
  EXPECT_TRUE(form->mnuReverse->Checked());
  for (TmyR* editor : {a, b}) {
    EXPECT_EQ(editor->BackColor(), text);
    EXPECT_EQ(TextColor(editor), kNavy);
  }
  EXPECT_EQ(form->lll->GetFont().Color, kNavy);
  EXPECT_EQ(CheckedItem(), 0) << "the text colour is no basic colour";
  form->btnReverse->Click();
  EXPECT_FALSE(form->mnuReverse->Checked());
  for (TmyR* editor : {a, b}) {
    EXPECT_EQ(editor->BackColor(), kNavy);
    EXPECT_EQ(TextColor(editor), text);
  }
  EXPECT_EQ(CheckedItem(), 9);
}

// Other opens the dialog on the current background. A colour picked there that equals a basic
// colour (teal) checks that basic colour's item, 11.
TEST_F(Colors, OtherPaintsTheChosenColourAndChecksItsItem) {
  TmyR* editor = OpenNew("a.txt", "a");
  prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::ColorDialog*>(request.dialog);
    EXPECT_EQ(dialog->Color, ui::clWindow);
    EXPECT_TRUE(dialog->FullOpen);
    dialog->Color = 0x123456;
    return 1;
  });
  ChooseBackground(form->mnpNone);
  EXPECT_EQ(editor->BackColor(), 0x123456);
  EXPECT_EQ(CheckedItem(), 0);
  prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
    static_cast<ui::ColorDialog*>(request.dialog)->Color = kTeal;
    return 1;
  });
  ChooseBackground(form->mnpNone);
  EXPECT_EQ(CheckedItem(), 11) << "a basic colour picked in the dialog checks its item";
}

// The default scheme paints 0x5F0000 with 0xFFC8CF text. With an 8-bit depth the text becomes
// white, and the Other dialog opens without full expansion.
TEST_F(Colors, TheDefaultSchemeHasWhiteTextOnADisplayOfEightBits) {
  TmyR* editor = OpenNew("a.txt", "a");
  ChooseBackground(form->mnpDefault);
  EXPECT_EQ(editor->BackColor(), 0x5F0000);
  EXPECT_EQ(TextColor(editor), 0xFFC8CF);
  EXPECT_EQ(CheckedItem(), 0);
  ChooseBackground(form->System1);
  form->MeasureColorDepth = [] { return 8; };
  ChooseBackground(form->mnpDefault);
  EXPECT_EQ(TextColor(editor), 0xFFFFFF);
  EXPECT_EQ(form->lll->GetFont().Color, 0xFFFFFF);
  prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
    EXPECT_FALSE(static_cast<ui::ColorDialog*>(request.dialog)->FullOpen);
    return 0;
  });
  ChooseBackground(form->mnpNone);
  EXPECT_EQ(editor->BackColor(), 0x5F0000) << "Cancel changes nothing";
}

// The depth is bits per pixel times planes, both read from the window's device context.
TEST_F(Colors, ColourDepthIsMeasuredOnTheWindow) {
  HDC dc = GetDC(form->Handle());
  EXPECT_EQ(form->GetColorDepth(), GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
  ReleaseDC(form->Handle(), dc);
}

// The check follows the background: a basic colour checked earlier does not win over the default
// scheme at the next start, nor in the next new document.
TEST_F(Colors, RedThenTheDefaultSchemeStaysTheDefaultAfterARestartWithoutDocuments) {
  OpenNew("a.txt", "a");
  ChooseBackground(form->Red1);
  ChooseBackground(form->mnpDefault);
  EXPECT_EQ(CheckedItem(), 0);
  Restart();
  EXPECT_EQ(Settings().ReadString("COLORS", "BclrItem", ""), "0");
  EXPECT_EQ(Settings().ReadInteger("COLORS", "Bclr", 0), 0x5F0000);
  ASSERT_EQ(form->pc1->PageCount(), 0);
  EXPECT_EQ(CheckedItem(), 0);
  testing_support::PressKey('N', testing_support::kCtrl);
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active()->BackColor(), 0x5F0000);
  EXPECT_EQ(TextColor(Active()), 0xFFC8CF);
}

// The HTML choice inserts "navy" but does not alter the stored background, which stays teal, item
// 11.
TEST_F(Colors, AfterTheHtmlPopupTheExitStillWritesBothColourKeys) {
  TmyR* editor = OpenNew("a.htm", "x");
  ChooseBackground(form->Teal1);
  editor->Select(0, 1);
  ChooseHtml(form->Navy1);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "navy");
  prompts->ExpectMessage("Save changes to \"" + editor->FileName + "\"?", "Exit - Quillory", IDNO);
  Restart();
  EXPECT_EQ(Settings().ReadString("COLORS", "BclrItem", ""), "11");
  EXPECT_EQ(Settings().ReadInteger("COLORS", "Bclr", 0), kTeal);
}

// With no document open, Close stores System (2). A Bclr written before the start decides the
// check (9), and Reverse with no document leaves its check off.
TEST_F(Colors, WithoutDocumentsTheCheckFollowsTheStoredBackgroundAndExitWritesIt) {
  ASSERT_EQ(form->pc1->PageCount(), 0);
  ASSERT_TRUE(form->Close());
  delete form;
  form = nullptr;
  EXPECT_EQ(Settings().ReadString("COLORS", "BclrItem", ""), "2");
  Settings().WriteInteger("COLORS", "Bclr", kNavy);
  StartProgram();
  EXPECT_EQ(CheckedItem(), 9);
  Choose(form->mnuReverse);  // no document: nothing to reverse
  EXPECT_FALSE(form->mnuReverse->Checked());
  Restart();
  EXPECT_EQ(Settings().ReadString("COLORS", "BclrItem", ""), "9");
  EXPECT_EQ(Settings().ReadInteger("COLORS", "Bclr", 0), kNavy);
}

// One stored pair of COLORS values and the background and check expected after the start.
struct StoredCase {
  const char* name;
  const char* item;   // "BclrItem" as written in the file
  const char* color;  // "Bclr", or nullptr when missing
  int32_t background;
  int checked;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredColors : public Colors, public testing::WithParamInterface<StoredCase> {
 protected:
  // Writes only the folders, so each case can store its own settings before it starts the program
  // itself.
  void SetUp() override { MakeFolders(); }
};

// Bclr, when present, decides the background and the check. A BclrItem that is not a colour item
// (separator, default scheme, RGB Value, out of range, or not a number) falls back to the window
// colour and System. Item 22 must not turn on RGB Value.
TEST_P(StoredColors, TheBackgroundDecidesTheCheckAndOnlyColourItemsAreRead) {
  const StoredCase& c = GetParam();
  Settings().WriteString("COLORS", "BclrItem", c.item);
  if (c.color) Settings().WriteString("COLORS", "Bclr", c.color);
  Settings().WriteInteger("SETTINGS", "StartWith", 0);
  StartProgram();
  EXPECT_EQ(form->pc1->GetFont().Color, c.background);
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active()->BackColor(), c.background);
  EXPECT_EQ(CheckedItem(), c.checked);
  EXPECT_FALSE(form->mnpColorbycode->Checked()) << "item 22 is no colour";
  EXPECT_TRUE(form->pmClrs->Items(1)->IsSeparator());
}

// "255" is kRed (0xFF) and checks Red, 13. "1193046" is 0x123456, which is no basic colour, so
// item 0 is checked.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredColors,
    testing::Values(StoredCase{"NavyWithoutBclr", "9", nullptr, kNavy, 9},
                    StoredCase{"SystemWithoutBclr", "2", nullptr, ui::clWindow, 2},
                    StoredCase{"BclrWinsOverTheItem", "9", "255", kRed, 13},
                    StoredCase{"OtherWithItsColour", "0", "1193046", 0x123456, 0},
                    StoredCase{"Separator", "1", nullptr, ui::clWindow, 2},
                    StoredCase{"DefaultSchemeItem", "20", nullptr, ui::clWindow, 2},
                    StoredCase{"RgbValueItem", "22", nullptr, ui::clWindow, 2},
                    StoredCase{"Negative", "-3", nullptr, ui::clWindow, 2},
                    StoredCase{"PastTheEnd", "99", nullptr, ui::clWindow, 2},
                    StoredCase{"NoNumber", "navy", nullptr, ui::clWindow, 2}),
    CaseName<StoredCase>);

// The dialog opens on Fixedsys with the listed options. Every page, rich text included, takes the
// new font while keeping its text colour and its modified state, and the rich text keeps its bold
// run.
TEST_F(Colors, SetFontGivesEveryPageTheFontAndNoPageTurnsModified) {
  TmyR* rtf = Rtf("r.rtf", "{\\b bold} plain");
  TmyR* plain = OpenNew("p.txt", "text");
  TmyR* changed = OpenNew("m.txt", "mod");
  changed->SetSelText("x");
  ASSERT_TRUE(changed->Modified());
  const int32_t text = form->lll->GetFont().Color;
  prompts->Expect(ui::PromptKind::Font, [](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::FontDialog*>(request.dialog);
    EXPECT_EQ(dialog->Options, ui::fdAnsiOnly | ui::fdForceFontExist | ui::fdNoVectorFonts);
    EXPECT_EQ(dialog->Font.Name, "Fixedsys");
    dialog->Font.Name = "Courier New";
    dialog->Font.Size = 14;
    dialog->Font.Italic = true;
    return 1;
  });
  Choose(form->mnuSetFont);
  for (TmyR* editor : {rtf, plain, changed}) {
    EXPECT_EQ(editor->GetFont().Name, "Courier New");
    EXPECT_EQ(editor->GetFont().Size, 14);
    EXPECT_EQ(editor->GetFont().Color, text);
  }
  EXPECT_EQ(form->lll->GetFont().Name, "Courier New");
  EXPECT_TRUE(form->lll->GetFont().Italic);
  EXPECT_FALSE(rtf->Modified());
  EXPECT_FALSE(plain->Modified());
  EXPECT_TRUE(changed->Modified());
  // The rich text keeps its own formatting.
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  rtf->Select(0, 1);
  SendMessageA(rtf->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  prompts->ExpectMessage("Save changes to \"" + changed->FileName + "\"?", "Exit - Quillory", IDNO);
  Restart();
  EXPECT_EQ(Settings().ReadString("MAIN FONT", "fntName", ""), "Courier New");
}

// With a rich text page current, the font dialog offers effects and formats only the selection
// (characters 0 to 3). "two" stays without underline, and the editor font lll stays Fixedsys. Save
// is enabled exactly when the page is modified, and this holds after Cancel too.
TEST_F(Colors, SetFontOnRichTextFormatsTheSelectionWithEffectsAndSaveFollowsModified) {
  TmyR* rtf = Rtf("r.rtf", "one two");
  rtf->Select(0, 3);
  prompts->Expect(ui::PromptKind::Font, [](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::FontDialog*>(request.dialog);
    EXPECT_TRUE(dialog->Options & ui::fdEffects);
    dialog->Font.Name = "Courier New";
    dialog->Font.Underline = true;
    dialog->Font.Color = kRed;
    return 1;
  });
  Choose(form->mnuSetFont);
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  rtf->Select(1, 2);
  SendMessageA(rtf->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_STREQ(format.szFaceName, "Courier New");
  EXPECT_TRUE(format.dwEffects & CFE_UNDERLINE);
  EXPECT_EQ(format.crTextColor, static_cast<COLORREF>(kRed));
  rtf->Select(5, 6);
  SendMessageA(rtf->Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_FALSE(format.dwEffects & CFE_UNDERLINE);
  EXPECT_EQ(form->lll->GetFont().Name, "Fixedsys") << "the editor font stays";
  EXPECT_EQ(form->btnSave->Enabled(), rtf->Modified());
  prompts->Expect(ui::PromptKind::Font, [](ui::PromptRequest&) -> INT_PTR { return 0; });
  rtf->SetModified(false);
  form->btnSave->SetEnabled(true);
  Choose(form->mnuSetFont);
  EXPECT_FALSE(form->btnSave->Enabled()) << "also after Cancel";
}

// Use Default does nothing while a rich text page is current. With a plain page current, it resets
// every plain page to Fixedsys 10 without bold, leaves rich text pages alone, and keeps each
// page's modified state.
TEST_F(Colors, UseDefaultResetsThePlainPagesOnlyAndKeepsTheirModifiedState) {
  prompts->Expect(ui::PromptKind::Font, [](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = static_cast<ui::FontDialog*>(request.dialog);
    dialog->Font.Name = "Courier New";
    dialog->Font.Size = 14;
    dialog->Font.Bold = true;
    return 1;
  });
  TmyR* plain = OpenNew("p.txt", "text");
  Choose(form->mnuSetFont);
  TmyR* rtf = Rtf("r.rtf", "rich");
  TmyR* changed = OpenNew("m.txt", "mod");
  changed->SetSelText("x");
  // With rich text current nothing changes.
  form->pc1->SetActivePage(form->pc1->Pages(1));
  Pump();
  Choose(form->mnuUseDefault);
  EXPECT_EQ(form->lll->GetFont().Name, "Courier New");
  EXPECT_EQ(plain->GetFont().Name, "Courier New");
  form->pc1->SetActivePage(form->pc1->Pages(0));
  Pump();
  Choose(form->mnuUseDefault);
  for (TmyR* editor : {plain, changed}) {
    EXPECT_EQ(editor->GetFont().Name, "Fixedsys");
    EXPECT_EQ(editor->GetFont().Size, 10);
    EXPECT_FALSE(editor->GetFont().Bold);
  }
  EXPECT_EQ(form->lll->GetFont().Name, "Fixedsys");
  EXPECT_EQ(rtf->GetFont().Name, "Courier New") << "rich-text pages are left alone";
  EXPECT_FALSE(plain->Modified());
  EXPECT_FALSE(rtf->Modified());
  EXPECT_TRUE(changed->Modified());
}

TEST_F(Colors, ThePressOnTheHtmlColourButtonsArrowDropsTheMenuInHtmlMode) {
  TmyR* editor = OpenNew("a.htm", "");
  form->mnuVHtmlBar->SetChecked(true);
  form->UpdateCommandStates();
  // The HTML colour button is added and the menu rebuilt when the bar lacks it, so that its
  // drop-down menu is pmClrs.
  if (!form->HtmlBar->FindButton("btnHclr")) {
    form->HtmlBar->AddButton("btnHclr", 22, "HColor", ui::ToolButtonStyle::DropDown);
    form->BuildColorMenu();
  }
  ui::ToolButton* button = form->HtmlBar->FindButton("btnHclr");
  ASSERT_EQ(button->DropdownMenu, form->pmClrs.get());
  Pump();
  // The flag is set to background first, so only the press itself can explain the switch to HTML
  // mode.
  form->OptionFlags.ColorPopupForBackground = 1;
  HWND bar = form->HtmlBar->Handle();
  RECT r{};
  SendMessageA(bar, TB_GETRECT, static_cast<WPARAM>(button->Id()), reinterpret_cast<LPARAM>(&r));
  const LPARAM arrow = MAKELPARAM(r.right - 4, (r.top + r.bottom) / 2);
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, CloseMenu);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, arrow);
  SendMessageA(bar, WM_LBUTTONUP, 0, arrow);
  KillTimer(nullptr, timer);
  Pump();
  EXPECT_FALSE(form->OptionFlags.ColorPopupForBackground);
  EXPECT_EQ(MenuText(form->pmClrs->Handle(), 0), "More(&H)...");
  Choose(form->Lime1);
  EXPECT_EQ(editor->GetRange(0, editor->TextLength()), "lime");
}

TEST_F(Colors, TheColourItemsShowSquaresOfTheirColours) {
  // 37 images, with the default scheme's at index 36.
  ASSERT_EQ(form->imlClr->Count(), 37);
  ASSERT_EQ(form->mnpDefault->ImageIndex, 36);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (ui::MenuItem* item : {form->Red1, form->Navy1, form->Yellow1}) {
    form->imlClr->Draw(dc, 0, 0, item->ImageIndex);
    // The centre pixel of each colour item's square must equal the colour that
    // color_menu::ItemColor gives for that item's menu index.
    EXPECT_EQ(GetPixel(dc, 8, 8), static_cast<COLORREF>(*color_menu::ItemColor(item->MenuIndex())))
        << item->Name;
  }
  // The default scheme's image shows the background at (4, 4) and the text colour at (12, 12).
  form->imlClr->Draw(dc, 0, 0, form->mnpDefault->ImageIndex);
  EXPECT_EQ(GetPixel(dc, 4, 4), static_cast<COLORREF>(0x5F0000));
  EXPECT_EQ(GetPixel(dc, 12, 12), static_cast<COLORREF>(0xFFC8CF));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

// The system's dialogs themselves, answered with OK by a timer: what they give back.
HWND dialogShown = nullptr;
// Posts OK to the active dialog, so the real dialog closes as if accepted without any change.
void CALLBACK PressOk(HWND, UINT, UINT_PTR, DWORD) {
  dialogShown = GetActiveWindow();
  if (dialogShown) PostMessageA(dialogShown, WM_COMMAND, IDOK, 0);
}

TEST_F(Colors, TheRealColourDialogGivesBackTheColourItOpenedWith) {
  ui::ColorDialog dialog;
  dialog.Color = 0x123456;
  dialog.FullOpen = true;
  dialogShown = nullptr;
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, PressOk);
  EXPECT_EQ(dialog.ExecuteForReal(form->Handle()), 1);
  KillTimer(nullptr, timer);
  // The active window differs from the form, which shows the system dialog really opened.
  EXPECT_NE(dialogShown, form->Handle());
  EXPECT_EQ(dialog.Color, 0x123456);
}

TEST_F(Colors, TheRealFontDialogGivesBackTheFontItOpenedWith) {
  ui::FontDialog dialog;
  dialog.Font.Name = "DejaVu Sans";
  dialog.Font.Size = 14;
  dialog.Font.Bold = true;
  dialog.Font.Color = kRed;
  dialog.Options = ui::fdForceFontExist | ui::fdNoVectorFonts | ui::fdEffects;
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, PressOk);
  EXPECT_EQ(dialog.ExecuteForReal(form->Handle()), 1);
  KillTimer(nullptr, timer);
  EXPECT_EQ(dialog.Font.Name, "DejaVu Sans");
  EXPECT_EQ(dialog.Font.Size, 14);
  EXPECT_TRUE(dialog.Font.Bold);
  EXPECT_FALSE(dialog.Font.Italic);
  EXPECT_EQ(dialog.Font.Color, kRed);
}

}  // namespace
