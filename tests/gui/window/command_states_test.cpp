/*
 * Checks how the main window keeps its commands and status-bar panels in step with the open
 * documents, and how it writes its settings. FileSizeText and CaretCodeText are checked directly
 * through parameterized cases; every other test starts the window through MainWindowTest, acts on
 * it with clicks, keys, WM_COMMAND messages or selection changes, calls Pump so the queued
 * refreshes run, then reads menu items, buttons and panels. The settings tests save and read back
 * the file at SettingsPath(false). Message boxes are answered by registering expectations on
 * prompts before the action that raises them, and VerifyAllShown then checks that each was asked.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/status_text.h"
#include "tests/case_name.h"
#include "tests/gui/harness.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::SetClipboardText;
using testing_support::TypeText;
using testing_support::kCtrl;
using testing_support::kShift;

namespace {

// A byte count and the text panel 8 must show for it; PrintTo names the case by the count.
struct SizeCase {
  int size;
  const char* text;
  friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.size; }
};

class FileSizePanel : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizePanel, BytesBelowAKilobyteElseKilobytesWithTwoDecimals) {
  EXPECT_EQ(FileSizeText(GetParam().size), GetParam().text);
}

// 1023 is the last count shown in bytes; 1024 becomes 1.00 KB, 1536000 / 1024 = 1500 gives
// 1,500.00 KB with a thousands separator, and 10 << 20 = 10485760 gives 10,240.00 KB.
INSTANTIATE_TEST_SUITE_P(Sizes, FileSizePanel,
                         testing::Values(SizeCase{0, "0 Byte(s)"}, SizeCase{1023, "1023 Byte(s)"},
                                         SizeCase{1024, "1.00 KB"}, SizeCase{1536000, "1,500.00 KB"},
                                         SizeCase{10 << 20, "10,240.00 KB"}));

// A line, a zero-based column in it and the hex text expected for the byte there.
struct CodeCase {
  const char* line;
  int column;
  const char* code;
  friend void PrintTo(const CodeCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }
};

class CaretCode : public testing::TestWithParam<CodeCase> {};

TEST_P(CaretCode, IsTheByteAtTheCaretInUpperCaseHexadecimal) {
  EXPECT_EQ(CaretCodeText(GetParam().line, GetParam().column), GetParam().code);
}

// The byte above 127 reads E9, the tab is padded to two digits as 09, and a column at the end or
// an empty line yields "", where the caret panel shows the line count instead.
INSTANTIATE_TEST_SUITE_P(Lines, CaretCode,
                         testing::Values(CodeCase{"A", 0, "41"}, CodeCase{"caf\xe9", 3, "E9"},
                                         CodeCase{"\t", 0, "09"}, CodeCase{"ab", 2, ""},
                                         CodeCase{"", 0, ""}));

class CommandStates : public MainWindowTest {};

TEST_F(CommandStates, WithoutDocumentsEditAndSearchAreHiddenAndHtmlOffersOnlyNewWebPage) {
  // No document is open, so the refresh is called directly rather than through opening or closing
  // one.
  form->UpdateCommandStates();
  EXPECT_FALSE(form->mnuEdit->Visible());
  EXPECT_FALSE(form->mnuSearch->Visible());
  int shown = 0;
  // Every visible item of the HTML menu must be New Web Page, and exactly one may be visible.
  for (int i = 0; i < form->Html1->Count(); ++i)
    if (form->Html1->Items(i)->Visible()) {
      ++shown;
      EXPECT_EQ(form->Html1->Items(i), form->mnuNpage);
    }
  EXPECT_EQ(shown, 1);
  // Panel 9 holds the page number, 0 when no page is open, while panels 1 to 8 are blank.
  EXPECT_EQ(form->StatusBar1->PanelText(9), "0");
  for (int panel = 1; panel <= 8; ++panel) EXPECT_EQ(form->StatusBar1->PanelText(panel), "");
  for (ui::MenuItem* item : {form->mnuSave, form->mnuSaveAs, form->mnuClose, form->mnuSaveAll,
                             form->mnuCloseAll})
    EXPECT_FALSE(item->Visible()) << item->Name;
  EXPECT_FALSE(form->btnSave->Enabled());
}

TEST_F(CommandStates, QuickOpenWithoutDocumentsIsEnabledExactlyWhenThereIsARecentFile) {
  form->UpdateCommandStates();
  EXPECT_FALSE(form->btnReload->Enabled());
  // The long part of the hint, after the bar, tells why Quick Open is unavailable while the recent
  // list is empty.
  EXPECT_EQ(form->mnuReload->Hint, "Quick Open|Unavailable - Most-recently-used files list is empty");
  form->InsertMruEntry("C:\\x.txt");
  // The refresh runs again after the insert, so the checks see states recomputed from a non-empty
  // recent list.
  form->UpdateCommandStates();
  EXPECT_TRUE(form->btnReload->Enabled());
  EXPECT_TRUE(form->mnuReload->Enabled());
  EXPECT_EQ(form->mnuReload->Caption(), "&Quick Open");
  EXPECT_EQ(form->btnReload->ImageIndex(), 26);
}

TEST_F(CommandStates, AnEmptyDocumentShowsLineOneColumnOneAndHidesTheTextCommands) {
  form->mnuNewClick(form);
  // Panel 2 is line:column counted from 1, panel 3 shows the line count because the caret stands
  // at the end of the text, and panel 4 the insert mode.
  EXPECT_EQ(form->StatusBar1->PanelText(2), "1:1");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "1");
  EXPECT_EQ(form->StatusBar1->PanelText(4), "INS");
  // With no text, the search and clear commands stay in the menu but are disabled, while the line
  // tools are hidden outright.
  for (ui::MenuItem* item :
       {form->mnuFind, form->mnuReplace, form->mnuFAgain, form->mnuClearAll, form->mnuStripTags})
    EXPECT_FALSE(item->Enabled()) << item->Name;
  for (ui::MenuItem* item : {form->mnuTrim, form->mnuPrefix, form->mnuSuffix, form->mnuSortLines})
    EXPECT_FALSE(item->Visible()) << item->Name;
  EXPECT_TRUE(form->mnuEdit->Visible());
  EXPECT_TRUE(form->mnuSearch->Visible());
}

TEST_F(CommandStates, SaveAllAndCloseAllShowOnlyWithTwoDocuments) {
  form->mnuNewClick(form);
  EXPECT_FALSE(form->mnuSaveAll->Visible());
  EXPECT_FALSE(form->mnuCloseAll->Visible());
  // Only a second document brings the two commands back.
  form->mnuNewClick(form);
  EXPECT_TRUE(form->mnuSaveAll->Visible());
  EXPECT_TRUE(form->mnuCloseAll->Visible());
}

struct BrowserCase {
  const char* name;
  bool enabled;
  friend void PrintTo(const BrowserCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class BrowserButton : public MainWindowTest, public testing::WithParamInterface<BrowserCase> {};

TEST_P(BrowserButton, IsEnabledForWebPagesAndDocumentsWithoutExtension) {
  // An empty name selects an untitled document from New; any other name is opened with one
  // character of text.
  if (std::string(GetParam().name).empty()) form->mnuNewClick(form);
  else OpenNew(GetParam().name, "x");
  EXPECT_EQ(form->mnuVib->Enabled(), GetParam().enabled);
}

// Untitled, extensionless and web-page names enable the browser command, in either letter case as
// PAGE.HTM shows, while a .txt document disables it.
INSTANTIATE_TEST_SUITE_P(Documents, BrowserButton,
                         testing::Values(BrowserCase{"", true}, BrowserCase{"a.txt", false},
                                         BrowserCase{"PAGE.HTM", true}, BrowserCase{"x.shtml", true},
                                         BrowserCase{"README", true}));

TEST_F(CommandStates, CaretPanelsFollowTheSelection) {
  // The editor counts the line break as two characters here: offset 7 is just past "first" and its
  // break, so the caret stands on 'A' at 2:1 with code 41; offset 9 is the third character, E9;
  // offset 10 is the line's end.
  TmyR* editor = OpenNew("c.txt", "first\r\nAb\xe9\r\nlast");
  editor->Select(7, 7);
  Pump();
  EXPECT_EQ(form->StatusBar1->PanelText(2), "2:1");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "41");
  // CaretLine and CaretColumn are zero-based, one less than the panel's 2:1.
  EXPECT_EQ(form->CaretLine, 1);
  EXPECT_EQ(form->CaretColumn, 0);
  editor->Select(9, 9);
  Pump();
  EXPECT_EQ(form->StatusBar1->PanelText(3), "E9");
  editor->Select(10, 10);
  Pump();
  EXPECT_EQ(form->StatusBar1->PanelText(2), "2:4");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "3") << "at a line's end the panel counts lines";
  // LastLine is the zero-based index of the last line, 2 for three lines.
  EXPECT_EQ(form->LastLine, 2);
}

// The caret panels after an edit made with the keys, in a document of three lines: each edit
// changes the number of lines or where the caret stands, so panels that kept an answer from before
// it would show the old one.
struct EditCase {
  const char* name;
  std::function<void()> edit;
  const char* position;  // panel 2
  const char* third;     // panel 3: the lines, or the code of the character at the caret
  // Zero-based index of the last line after the edit.
  int lastLine;
  friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

// Each case starts from the lines one, two and three; e.g. EnterAtTheEnd adds an empty fourth line
// and leaves the caret on it, hence 4:1, four lines in panel 3 and LastLine 3.
const EditCase kEditCases[] = {
    {"EnterAtTheEnd", [] { PressKey(VK_END, kCtrl); TypeText("\r"); }, "4:1", "4", 3},
    {"LetterAtTheEnd", [] { PressKey(VK_END, kCtrl); TypeText("s"); }, "3:7", "3", 2},
    {"DeleteOfTheFirstLine",
     [] {
       // Shift+Down from the start selects "one" with its break, so deleting leaves two lines with
       // the caret on 't' (74) at 1:1.
       PressKey(VK_HOME, kCtrl);
       PressKey(VK_DOWN, kShift);
       PressKey(VK_DELETE);
     },
     "1:1", "74", 1},
    {"BackspaceJoinsTheLastTwoLines",
     [] {
       // Backspace at the start of "three" joins it to "two", leaving the caret at 2:4 in front of
       // 't'.
       PressKey(VK_END, kCtrl);
       PressKey(VK_HOME);
       PressKey(VK_BACK);
     },
     "2:4", "74", 1},
    {"UndoOfEnter",
     [] {
       // Ctrl+Z takes back the Enter, so the caret returns to the end of "three", 3:6, with three
       // lines.
       PressKey(VK_END, kCtrl);
       TypeText("\r");
       PressKey('Z', kCtrl);
     },
     "3:6", "3", 2},
    {"PasteOfTwoLines",
     [] {
       PressKey(VK_END, kCtrl);
       SetClipboardText("x\r\ny\r\n");
       PressKey('V', kCtrl);
     },
     "5:1", "5", 4},
    {"LetterInTheMiddle",
     [] {
       // Typing 'a' at the start of "two" leaves the caret at 2:2, in front of 't'.
       PressKey(VK_HOME, kCtrl);
       PressKey(VK_DOWN);
       TypeText("a");
     },
     "2:2", "74", 2},
    {"EnterBeforeTheLastLine",
     [] {
       PressKey(VK_END, kCtrl);
       PressKey(VK_HOME);
       TypeText("\r");
     },
     "4:1", "74", 3},
};

// Each edit runs once with word wrap on and once with it off.
class CaretPanelsAfterEdits : public MainWindowTest,
                              public testing::WithParamInterface<std::tuple<EditCase, bool>> {};

TEST_P(CaretPanelsAfterEdits, ShowTheCaretAndTheLinesOfTheEditedText) {
  const auto& [c, wrap] = GetParam();
  // The option is set before OpenNew so that the new document takes it, as the assertion after
  // checks.
  form->OptionFlags.WrapNewDocuments = wrap;
  TmyR* editor = OpenNew("three.txt", "one\r\ntwo\r\nthree");
  ASSERT_EQ(editor->WordWrap(), wrap);
  c.edit();
  Pump();
  EXPECT_EQ(form->StatusBar1->PanelText(2), c.position);
  EXPECT_EQ(form->StatusBar1->PanelText(3), c.third);
  EXPECT_EQ(form->LastLine, c.lastLine);
  // CaretLine and CaretColumn must agree with panel 2 once one is added to each.
  EXPECT_EQ(std::to_string(form->CaretLine + 1) + ":" + std::to_string(form->CaretColumn + 1),
            c.position);
}

// Test names join the case name and the wrap mode, e.g. EnterAtTheEnd_Wrapped.
INSTANTIATE_TEST_SUITE_P(
    Keys, CaretPanelsAfterEdits, testing::Combine(testing::ValuesIn(kEditCases), testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<EditCase, bool>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "_Wrapped" : "_Unwrapped");
    });

// With word wrap a long line shows as several rows, and the panels count rows: the caret at the end
// of the text stands on the last row, and a caret where one row ends and the next begins counts on
// the row that the control gives for its position.
TEST_F(CommandStates, WrappedRowsCountAsLinesWhereverTheCaretStands) {
  form->OptionFlags.WrapNewDocuments = true;
  std::string text;
  // Sixty words with no break make one long first line that must wrap, then a short line "end".
  for (int i = 0; i < 60; ++i) text += "word" + std::to_string(i) + " ";
  text += "\r\nend";
  TmyR* editor = OpenNew("wrapped.txt", text);
  HWND h = editor->Handle();
  // With wrap on, EM_GETLINECOUNT counts display rows, not lines split at breaks.
  const int rows = static_cast<int>(SendMessageA(h, EM_GETLINECOUNT, 0, 0));
  ASSERT_GT(rows, 3) << "the line should wrap into several rows";
  const int length = editor->TextLength();
  // Every start of a row, the middle of the second row, and the end of the text.
  std::vector<int> positions{length, 0};
  for (int row = 1; row < rows; ++row)
    positions.push_back(static_cast<int>(SendMessageA(h, EM_LINEINDEX, row, 0)));
  positions.push_back((positions[2] + positions[3]) / 2);
  for (const int position : positions) {
    editor->Select(position, position);
    Pump();
    const int row = static_cast<int>(SendMessageA(h, EM_EXLINEFROMCHAR, 0, position));
    // The expected column is the offset from the start of the row the control reports, shown
    // one-based in the panel.
    const int column = position - static_cast<int>(SendMessageA(h, EM_LINEINDEX, row, 0));
    EXPECT_EQ(form->StatusBar1->PanelText(2), std::to_string(row + 1) + ":" + std::to_string(column + 1))
        << "at " << position;
    EXPECT_EQ(form->LastLine, rows - 1) << "at " << position;
    const std::string next = editor->GetRange(position, position + 1);
    // An empty range means the end of the text and "\r" a line break; there panel 3 shows the row
    // count, elsewhere the code of the next character.
    const bool lineEnds = next.empty() || next == "\r";
    if (lineEnds) EXPECT_EQ(form->StatusBar1->PanelText(3), std::to_string(rows)) << "at " << position;
    else EXPECT_EQ(form->StatusBar1->PanelText(3), CaretCodeText(next, 0)) << "at " << position;
  }
  // Typing at the end keeps the caret on the last row.
  editor->Select(length, length);
  TypeText(" more words to type");
  Pump();
  // The typed words lengthen the last line and may add rows, so the count is read again.
  const int rowsNow = static_cast<int>(SendMessageA(h, EM_GETLINECOUNT, 0, 0));
  EXPECT_EQ(form->LastLine, rowsNow - 1);
  EXPECT_EQ(form->CaretLine, rowsNow - 1);
  EXPECT_EQ(form->StatusBar1->PanelText(3), std::to_string(rowsNow));
}

// Switching pages shows the lines and the caret of the page switched to.
TEST_F(CommandStates, CaretPanelsFollowTheDocumentOfThePageClicked) {
  // The caret goes to the end of each document, so the first shows 2:2 on two lines and the second
  // 4:3, after "44".
  OpenNew("two.txt", "a\r\nb");
  PressKey(VK_END, kCtrl);
  OpenNew("four.txt", "1\r\n2\r\n3\r\n44");
  PressKey(VK_END, kCtrl);
  Pump();
  EXPECT_EQ(form->StatusBar1->PanelText(2), "4:3");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "4");
  // Clicks the middle of a tab with a button-down and button-up, so the page change goes through
  // the tab control's own handling rather than a direct index change.
  const auto clickTab = [this](int index) {
    RECT r{};
    SendMessageA(form->pc1->Handle(), TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(form->pc1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(form->pc1->Handle(), WM_LBUTTONUP, 0, at);
    Pump();
  };
  clickTab(0);
  ASSERT_EQ(form->pc1->ActivePageIndex(), 0);
  EXPECT_EQ(form->StatusBar1->PanelText(2), "2:2");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "2");
  EXPECT_EQ(form->LastLine, 1);
  clickTab(1);
  ASSERT_EQ(form->pc1->ActivePageIndex(), 1);
  EXPECT_EQ(form->StatusBar1->PanelText(2), "4:3");
  EXPECT_EQ(form->StatusBar1->PanelText(3), "4");
  EXPECT_EQ(form->LastLine, 3);
}

TEST_F(CommandStates, StripElementNeedsSevenSelectedCharacters) {
  TmyR* editor = OpenNew("s.htm", "<b>some text</b>");
  // Six characters, "<b>som", fall short; seven enable the command.
  editor->Select(0, 6);
  Pump();
  EXPECT_FALSE(form->mnuStripElement->Enabled());
  editor->Select(0, 7);
  Pump();
  EXPECT_TRUE(form->mnuStripElement->Enabled());
  // The same threshold must hold when the full refresh runs, both after a pumped selection change
  // and right after one that was not pumped.
  form->UpdateCommandStates();
  EXPECT_TRUE(form->mnuStripElement->Enabled());
  editor->Select(0, 6);
  form->UpdateCommandStates();
  EXPECT_FALSE(form->mnuStripElement->Enabled());
}

TEST_F(CommandStates, DocumentPanelsShowTypeSizeAndPageNumber) {
  // 1023 bytes of text is the largest size still shown in bytes.
  OpenNew("plain.txt", std::string(1023, 'x'));
  EXPECT_EQ(form->StatusBar1->PanelText(7), "TXT");
  EXPECT_EQ(form->StatusBar1->PanelText(8), "1023 Byte(s)");
  EXPECT_EQ(form->StatusBar1->PanelText(9), "1");
  form->AddDocumentTab(docs->Write("r.rtf", "{\\rtf1\\ansi x}"), false, -1, true, false);
  // Panels are refreshed for page index 1, the second page, which shows as page number 2.
  form->UpdateDocumentPanels(1);
  EXPECT_EQ(form->StatusBar1->PanelText(7), "RTF");
  EXPECT_EQ(form->StatusBar1->PanelText(9), "2");
}

TEST_F(CommandStates, EditingEnablesSaveAndUndo) {
  TmyR* editor = OpenNew("e.txt", "text");
  EXPECT_FALSE(form->btnSave->Enabled());
  EXPECT_FALSE(form->mnuUndo->Enabled());
  // The edit goes through the selection, and Pump lets the resulting refresh run before Save and
  // Undo are read.
  editor->SetSelText("more ");
  Pump();
  EXPECT_TRUE(form->btnSave->Enabled());
  EXPECT_TRUE(form->mnuUndo->Enabled());
  EXPECT_TRUE(form->btnUndo->Enabled());
}

TEST_F(CommandStates, AutoCopyPutsEveryNonEmptySelectionOnTheClipboard) {
  TmyR* editor = OpenNew("ac.txt", "copy me please");
  // The click turns auto copy on, so the next selection is copied without a copy command.
  form->mnuAC->Click();
  editor->Select(0, 4);
  Pump();
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_TEXT);
  // GetClipboardData returns null when no text is there, and the text then compares as empty.
  const std::string text = data ? static_cast<const char*>(GlobalLock(data)) : "";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(text, "copy");
}

class Settings : public MainWindowTest {};

TEST_F(Settings, SaveSettingsNowLaysOutANewFileInItsSectionOrder) {
  // The save must release the settings object afterwards, so IniFile is null again.
  form->mnuSaveSettingsNowClick(form);
  EXPECT_EQ(form->IniFile, nullptr);
  const std::string text = ReadFile(form->SettingsPath(false));
  std::vector<std::string> sections;
  // Collects each name between '[' and the next ']' in file order to compare with the expected
  // layout.
  for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1))
    sections.push_back(text.substr(at + 1, text.find(']', at) - at - 1));
  EXPECT_EQ(sections, (std::vector<std::string>{"MENU", "GENERAL", "SETTINGS", "POS", "COLORS",
                                                "MAIN FONT", "LBOX FONT", "VIEW", "CLIPS", "MRU",
                                                "CLIPBOX"}));
  ui::IniFile ini(form->SettingsPath(false));
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "StartWith", -1), 5);
  EXPECT_TRUE(ini.ReadBool("SETTINGS", "SaveX", false));
  EXPECT_EQ(ini.ReadString("MAIN FONT", "fntName", ""), "Fixedsys");
  EXPECT_EQ(ini.ReadInteger("MAIN FONT", "fntSize", 0), 10);
  EXPECT_EQ(ini.ReadString("COLORS", "Fclr", ""), "-2147483640");
  EXPECT_TRUE(ini.ReadBool("VIEW", "FPTB", false));
  EXPECT_FALSE(ini.ReadBool("VIEW", "MMenu", true));
  // Recent-file keys 1 to 15 are all written, even on a fresh start, and 16 is not.
  EXPECT_TRUE(ini.ValueExists("MRU", "15"));
  EXPECT_FALSE(ini.ValueExists("MRU", "16"));
}

TEST_F(Settings, StartWithChoicesAreOneRadioGroupAndTheCheckedIndexIsStored) {
  // CheckedOnly checks the given Start With item and clears the others; the saved StartWith is
  // that item's index, 2 here.
  form->CheckedOnly(form->mnuMRUFile);
  EXPECT_TRUE(form->mnuMRUFile->Checked());
  EXPECT_FALSE(form->mnuNoDocument->Checked());
  form->mnuSaveSettingsNowClick(form);
  ui::IniFile ini(form->SettingsPath(false));
  EXPECT_EQ(ini.ReadInteger("SETTINGS", "StartWith", -1), 2);
}

TEST_F(Settings, RecentFilesAreWrittenUpToTheirCountAndLaterKeysStay) {
  ui::IniFile ini(form->SettingsPath(false));
  // A key beyond the fifteen that the save writes is placed first, to show it is left alone.
  ini.WriteString("MRU", "16", "kept from before");
  form->InsertMruEntry("C:\\b.txt");
  form->InsertMruEntry("C:\\a.txt");
  form->mnuSaveSettingsNowClick(form);
  // The entry inserted last comes first, and keys with no entry are written empty, so the "x"
  // default is not returned.
  EXPECT_EQ(ini.ReadString("MRU", "1", ""), "C:\\a.txt");
  EXPECT_EQ(ini.ReadString("MRU", "2", ""), "C:\\b.txt");
  EXPECT_EQ(ini.ReadString("MRU", "3", "x"), "");
  EXPECT_EQ(ini.ReadString("MRU", "16", ""), "kept from before");
}

TEST_F(Settings, WithSaveOnExitOffTheStoredValueIsWrittenBack) {
  form->mnuSaveSettingsonExit->SetChecked(false);
  form->mnuSaveSettingsNowClick(form);
  ui::IniFile ini(form->SettingsPath(false));
  EXPECT_FALSE(ini.ReadBool("SETTINGS", "SaveX", true));
}

TEST_F(Settings, ReadOnlySettingsFileIsReportedBySaveSettingsNowAndLeftAsItWas) {
  const std::string path = form->SettingsPath(false);
  // The file's exact bytes are written first so the check below can show nothing was written over
  // them.
  const std::string before = "[MENU]\r\nSTB=0\r\n[SETTINGS]\r\nSaveX=0\r\n";
  program->Write("quillory.ini", before);
  testing_support::ReadOnlyFile mark(path);
  form->mnuSaveSettingsonExit->SetChecked(false);
  // The expectation is registered before the command is sent, because the message box appears
  // while the command runs.
  prompts->ExpectMessage("Unable to write to " + path + ".", "Quillory", IDOK);
  SendMessageA(form->Handle(), WM_COMMAND, form->mnuSaveSettingsNow->CommandId(), 0);
  Pump();
  prompts->VerifyAllShown();
  EXPECT_EQ(ReadFile(path), before);
  // The read-only mark must survive the refused save.
  EXPECT_TRUE(mark.Marked());
  EXPECT_EQ(form->IniFile, nullptr);
}

TEST_F(Settings, RefusedWriteIsReportedAndTheSettingsObjectIsFreed) {
  // The file is held locked while the save runs, and the settings object must still be released.
  LockedFile lock(form->SettingsPath(false), CREATE_ALWAYS);
  ASSERT_TRUE(lock.Locked());
  prompts->ExpectMessage("Unable to write to " + form->SettingsPath(false) + ".", "Quillory", IDOK);
  ui::Guarded([&] { form->mnuSaveSettingsNowClick(form); });
  EXPECT_EQ(form->IniFile, nullptr);
}

}  // namespace

namespace {

TEST_F(Settings, OptionsMenuOffersSaveSettingsNowOnlyWhileSavingOnExitIsOff) {
  // Opening the Options menu refreshes its items: with saving on exit checked both items are
  // hidden, and once it is cleared Save Settings Now shows.
  form->Options1->Click();
  EXPECT_FALSE(form->mnuSaveSettingsNow->Visible());
  EXPECT_FALSE(form->mnuSaveSettingsonExit->Visible());
  form->mnuSaveSettingsonExit->SetChecked(false);
  form->Options1->Click();
  EXPECT_TRUE(form->mnuSaveSettingsNow->Visible());
}

}  // namespace

namespace {

TEST_F(CommandStates, HintPanelTakesTheWidthTheOtherPanelsLeave) {
  // A known window width makes the panel widths comparable.
  SetWindowPos(form->Handle(), nullptr, 0, 0, 900, 400, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  int others = 0;
  for (int panel = 2; panel <= 9; ++panel) others += form->StatusBar1->PanelWidth(panel);
  // Panel 1 takes whatever panels 2 to 9 leave, while panel 0 stays 20 pixels wide.
  EXPECT_EQ(form->StatusBar1->PanelWidth(1), form->StatusBar1->Width() - others);
  EXPECT_EQ(form->StatusBar1->PanelWidth(0), 20);
}

TEST_F(CommandStates, HintOfAMenuItemGoesToTheHintPanel) {
  ui::App().SetHint(form->mnuSave->Hint);
  // The panel shows the long part of the hint after one leading space, and that part must not be
  // empty.
  EXPECT_EQ(form->StatusBar1->PanelText(1), " " + ui::GetLongHint(form->mnuSave->Hint));
  EXPECT_NE(form->StatusBar1->PanelText(1), " ");
}

}  // namespace

namespace {

// --- the Save button after each answer to a question that saves, reloads or closes ---

enum class Question { Reload, RecentReload, QuickOpenReload, Close, Exit };

// One answer sequence: the question to raise, the buttons chosen in order, and the page and
// modified state expected at the end.
struct SaveButtonCase {
  const char* name;
  Question question;
  std::vector<int> answers;  // one per question asked, in order
  const char* active;        // the file of the page that is active afterwards
  bool modified;             // whether that page's document is modified then
  friend void PrintTo(const SaveButtonCase& c, std::ostream* os) { *os << c.name; }
};

class SaveButton : public MainWindowTest, public testing::WithParamInterface<SaveButtonCase> {
 protected:
  // Sends the item's command as a menu choice would, then pumps so its effects settle.
  void Command(ui::MenuItem* item) {
    SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
    Pump();
  }
  // A named document with typed edits.
  TmyR* Edited(const char* name) {
    // Typing goes to the document just opened, so it becomes modified.
    TmyR* editor = OpenNew(name, std::string("text of ") + name);
    testing_support::TypeText("typed ");
    EXPECT_TRUE(editor->Modified());
    return editor;
  }
};

TEST_P(SaveButton, IsEnabledExactlyWhenTheActiveDocumentIsModifiedAfterEveryAnswer) {
  const SaveButtonCase& c = GetParam();
  std::vector<int> answers = c.answers;
  // Each call takes the next answer, so expectations are registered in the order the questions are
  // asked.
  auto next = [&answers] {
    const int answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
  switch (c.question) {
    case Question::Reload: {
      // The Open dialog chooses the modified document that is open already.
      TmyR* a = Edited("a.txt");
      // The Open dialog is answered with the path of the already open a.txt, which raises the
      // reload question.
      prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {a->FileName});
      prompts->ExpectMessage("Save changes before reloading the current file ?", "Open - Quillory",
                             next());
      PressKey('O', testing_support::kCtrl);
      break;
    }
    case Question::RecentReload: {
      // The recent entry of a modified document while an unmodified one is active.
      Edited("a.txt");
      OpenNew("b.txt", "text of b.txt");
      ASSERT_FALSE(form->btnSave->Enabled());
      prompts->ExpectMessage("Save changes before reloading it ?", "Recent Files - Quillory", next());
      form->File1->Click();
      form->mnuReOpen->Click();
      Command(form->mru[1]);
      break;
    }
    case Question::QuickOpenReload:
      Edited("a.txt");
      prompts->ExpectMessage("Save changes to \"a.txt\"?", "Save - Quillory", next());
      PressKey(VK_F4);
      break;
    case Question::Close:
      // Closing the modified active document leaves a modified one, or an unmodified one.
      Edited("a.txt");
      if (c.modified)
        Edited("b.txt");
      else
        OpenNew("b.txt", "text of b.txt");
      // pc1Change is called by hand after switching the page, so the form takes a.txt as active
      // before Ctrl+F4 closes it.
      form->pc1->SetActivePageIndex(0);
      form->pc1Change(form->pc1);
      prompts->ExpectMessage("Save changes to \"a.txt\"?", "Close - Quillory", next());
      PressKey(VK_F4, testing_support::kCtrl);
      break;
    case Question::Exit: {
      // Two modified documents, then an unmodified active one: the exit asks about the first
      // two, and a Cancel keeps the program running on the page it asked about.
      const std::string a = Edited("a.txt")->FileName, b = Edited("b.txt")->FileName;
      OpenNew("c.txt", "text of c.txt");
      ASSERT_FALSE(form->btnSave->Enabled());
      for (const std::string& path : {a, b}) {
        // Only as many questions are expected as there are answers: ExitCancel stops after the
        // first.
        if (answers.empty()) break;
        prompts->ExpectMessage("Save changes to \"" + path + "\"?", "Exit - Quillory", next());
      }
      Command(form->mnuExit);
      break;
    }
  }
  // After every answer the program must still be running with a page open.
  Pump();
  prompts->VerifyAllShown();
  ASSERT_TRUE(IsWindowVisible(form->Handle()));
  ASSERT_GT(form->pc1->PageCount(), 0);
  TmyR* active = Active();
  EXPECT_EQ(active->FileName, docs->Path() + c.active);
  EXPECT_EQ(active->Modified(), c.modified);
  // The Save button must match the modified state of whatever page is active.
  EXPECT_EQ(form->btnSave->Enabled(), c.modified);
}

// A Yes or No to a reload ends with an unmodified a.txt and Cancel keeps its edits; closing leaves
// b.txt as it was, and an exit cancelled on b.txt leaves b.txt active and modified.
const SaveButtonCase kSaveButtonCases[] = {
    {"ReloadYes", Question::Reload, {IDYES}, "a.txt", false},
    {"ReloadNo", Question::Reload, {IDNO}, "a.txt", false},
    {"RecentReloadYes", Question::RecentReload, {IDYES}, "a.txt", false},
    {"RecentReloadNo", Question::RecentReload, {IDNO}, "a.txt", false},
    {"RecentReloadCancel", Question::RecentReload, {IDCANCEL}, "a.txt", true},
    {"QuickOpenReloadYes", Question::QuickOpenReload, {IDYES}, "a.txt", false},
    {"QuickOpenReloadNo", Question::QuickOpenReload, {IDNO}, "a.txt", false},
    {"QuickOpenReloadCancel", Question::QuickOpenReload, {IDCANCEL}, "a.txt", true},
    {"CloseYesLeavingAModifiedPage", Question::Close, {IDYES}, "b.txt", true},
    {"CloseNoLeavingAModifiedPage", Question::Close, {IDNO}, "b.txt", true},
    {"CloseYesLeavingAnUnmodifiedPage", Question::Close, {IDYES}, "b.txt", false},
    {"CloseNoLeavingAnUnmodifiedPage", Question::Close, {IDNO}, "b.txt", false},
    {"CloseCancel", Question::Close, {IDCANCEL}, "a.txt", true},
    {"ExitCancel", Question::Exit, {IDCANCEL}, "a.txt", true},
    {"ExitYesThenCancel", Question::Exit, {IDYES, IDCANCEL}, "b.txt", true},
    {"ExitNoThenCancel", Question::Exit, {IDNO, IDCANCEL}, "b.txt", true},
};

// CaseName names each test after its case.
INSTANTIATE_TEST_SUITE_P(Answers, SaveButton, testing::ValuesIn(kSaveButtonCases),
                         CaseName<SaveButtonCase>);

}  // namespace
