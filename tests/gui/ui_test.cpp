#include <gtest/gtest.h>

#include <ostream>

#include "application.h"
#include "harness.h"
#include "ini_file.h"
#include "menu.h"

using testing_support::LockedFile;
using testing_support::ReadFile;
using testing_support::ScriptedPrompts;
using testing_support::TempFolder;

namespace {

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

TEST(Menus, ShortcutOfAnItemWithoutACommandIsLeftToTheFocusedControl) {
  ui::MainMenu menu;
  ui::MenuItem* edit = menu.Add("mnuEdit", "&Edit");
  ui::MenuItem* copy = edit->Add("mnuCopy", "&Copy");
  copy->SetShortCut(ui::scCtrl | 'C');
  EXPECT_FALSE(menu.IsShortCut(ui::scCtrl | 'C'));
}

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

TEST(Menus, ShortcutTextsNameTheKeys) {
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | 'N'), "Ctrl+N");
  EXPECT_EQ(ui::ShortCutToText(VK_F12), "F12");
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | VK_F4), "Ctrl+F4");
  EXPECT_EQ(ui::ShortCutToText(ui::scCtrl | VK_DELETE), "Ctrl+Del");
  EXPECT_EQ(ui::ShortCutToText(ui::scShift | ui::scCtrl | VK_F10), "Shift+Ctrl+F10");
}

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

TEST(ExceptionDisplay, SilentAbortShowsNothing) {
  ScriptedPrompts prompts;
  ui::Guarded([] { throw ui::Abort(); });
  EXPECT_TRUE(prompts.Shown().empty());
}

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

TEST(SettingsFile, LongStringsAreReadBackUpTo2047Characters) {
  TempFolder folder;
  ui::IniFile ini(folder.Path() + "q.ini");
  ini.WriteString("S", "K", std::string(3000, 'x'));
  EXPECT_EQ(ini.ReadString("S", "K", "").size(), 2047u);
}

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

}  // namespace
