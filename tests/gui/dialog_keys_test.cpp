// The keyboard of the dialogs, as each dialog's own modal loop takes the keys: where the focus is
// when a dialog opens, Tab and Shift+Tab through its controls in order, Ctrl+Tab and
// Ctrl+Shift+Tab through its pages, and Enter on the focused push button or else the default one.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/shell/ascii_form.h"
#include "html/customize.h"
#include "html/table_popup.h"
#include "panes/edit_item.h"
#include "tests/gui/editing/edit_test_support.h"
#include "ui/input_dialog.h"

namespace {

using testing_support::ControlNames;
using testing_support::DriveModal;
using testing_support::Key;
using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::NameOf;
using testing_support::PressKey;
using testing_support::Pump;
using ui::PromptKind;

using Names = std::vector<std::string>;

const Key kTab{VK_TAB};
const Key kBackTab{VK_TAB, kShift};
const Key kNextPage{VK_TAB, kCtrl};
const Key kPreviousPage{VK_TAB, kCtrl | kShift};
const Key kEnter{VK_RETURN};

class DialogKeys : public testing_support::EditingTest {
 protected:
  // The next form that opens is driven with the keys in its real modal loop; `names` names its
  // controls (made once the form exists); `watch` adds what it sees after each key.
  template <class T>
  void Drive(std::vector<Key> keys, std::function<ControlNames(T&)> names,
             std::function<void(T&)> watch = nullptr) {
    prompts->Expect(PromptKind::Form, [=, this](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<T*>(static_cast<ui::Form*>(request.dialog));
      if (!dialog) {
        ADD_FAILURE() << "another form came: " << request.caption;
        return ui::mrCancel;
      }
      const ControlNames named = names(*dialog);
      result = DriveModal(dialog, keys, [&] {
        focus.push_back(NameOf(named, GetFocus()));
        if (watch) watch(*dialog);
      });
      return result;
    });
  }
  Names focus;
  INT_PTR result = -1;
};

// --- Configuration ---

ControlNames ConfigurationNames(TfrmConf& d) {
  return {{d.pcConf, "pcConf"},       {d.cbMmru, "cbMmru"},
          {d.chkSplash, "chkSplash"}, {d.chkNbin, "chkNbin"},
          {d.chkOneClick, "chkOneClick"}, {d.chkConfirm, "chkConfirm"},
          {d.chkWarnRtf, "chkWarnRtf"},   {d.chkTabsAtBottom, "chkTabsAtBottom"},
          {d.lsbOpn, "lsbOpn"},       {d.lsbSav, "lsbSav"},
          {d.edtDesc, "edtDesc"},     {d.edtExt, "edtExt"},
          {d.lbClips, "lbClips"},     {d.btnNew, "btnNew"},
          {d.edtNew, "edtNew"},       {d.btnOk, "btnOk"},
          {d.btnApply, "btnApply"},   {d.btnCancel, "btnCancel"},
          {d.btnDefaultb, "btnDefaultb"}, {d.btnDefaulth, "btnDefaulth"},
          {d.memCol, "memCol"},       {d.chkDefaultCol, "chkDefaultCol"},
          {d.chkBackup, "chkBackup"}, {d.chkTrimOnSave, "chkTrimOnSave"},
          {d.edtClp, "edtClp"},       {d.btnImport, "btnImport"}};
}

// Each page of the dialog, opened on it: Tab from the tab strip enters the page at its first
// control, and Shift+Tab from the strip goes back over the buttons to the page's last control.
struct PageCase {
  const char* name;
  int page;
  Names focus;
};

class ConfigurationPages : public DialogKeys, public testing::WithParamInterface<PageCase> {};

TEST_P(ConfigurationPages, TabEntersThePageAndShiftTabReachesItsLastControl) {
  form->LastConfigPage = GetParam().page;
  Drive<TfrmConf>({kTab, kBackTab, kBackTab, kBackTab, kBackTab, kBackTab}, ConfigurationNames);
  Choose(form->mnuConfig);
  EXPECT_EQ(focus, GetParam().focus);
}

INSTANTIATE_TEST_SUITE_P(
    Each, ConfigurationPages,
    testing::Values(
        PageCase{"General", 0,
                 {"pcConf", "cbMmru", "pcConf", "btnCancel", "btnApply", "btnOk",
                  "chkTabsAtBottom"}},
        PageCase{"Html", 1,
                 {"pcConf", "btnDefaultb", "pcConf", "btnCancel", "btnApply", "btnOk",
                  "btnDefaulth"}},
        PageCase{"Filters", 2,
                 {"pcConf", "lsbOpn", "pcConf", "btnCancel", "btnApply", "btnOk", "lsbSav"}},
        PageCase{"Colors", 3,
                 {"pcConf", "memCol", "pcConf", "btnCancel", "btnApply", "btnOk",
                  "chkDefaultCol"}},
        PageCase{"Document", 4,
                 {"pcConf", "chkBackup", "pcConf", "btnCancel", "btnApply", "btnOk",
                  "chkTrimOnSave"}},
        // OK and Apply are disabled on this page.
        PageCase{"Clips", 5,
                 {"pcConf", "lbClips", "pcConf", "btnCancel", "btnImport", "edtClp", "edtNew"}}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// On the Filters page the keyboard edits an open filter: from the open list, Tab passes the
// buttons and reaches the description and the extensions of the chosen row, which is an open
// filter still, and only then the save list.
TEST_F(DialogKeys, FiltersTabReachesTheBoxesOfTheOpenRowBeforeTheSaveList) {
  form->LastConfigPage = 2;
  std::vector<std::string> named;
  Drive<TfrmConf>({kTab, Key{VK_DOWN}, kTab, kTab, kTab, kTab, kTab, kTab},
                  [](TfrmConf& d) {
                    ControlNames names = ConfigurationNames(d);
                    names.insert(names.end(), {{d.btnAdd, "btnAdd"},
                                               {d.btnRemove, "btnRemove"},
                                               {d.btnDefault, "btnDefault"}});
                    return names;
                  },
                  [&](TfrmConf& d) { named.push_back(d.lblOS->Caption()); });
  Choose(form->mnuConfig);
  EXPECT_EQ(focus, (Names{"pcConf", "lsbOpn", "lsbOpn", "btnAdd", "btnRemove", "btnDefault",
                          "edtDesc", "edtExt", "lsbSav"}));
  ASSERT_EQ(named.size(), focus.size());
  // Until the save list takes the focus, the buttons and the boxes work on the open list.
  EXPECT_EQ(named[focus.size() - 2], "Open");
  EXPECT_EQ(named.back(), "Save");
}

TEST_F(DialogKeys, ConfigurationOpensOnItsTabsAndTabWalksTheShownPageThenTheButtons) {
  Drive<TfrmConf>({kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kBackTab,
                   kBackTab},
                  ConfigurationNames);
  Choose(form->mnuConfig);
  EXPECT_EQ(focus, (Names{"pcConf", "cbMmru", "chkSplash", "chkNbin", "chkOneClick",
                          "chkConfirm", "chkWarnRtf", "chkTabsAtBottom", "btnOk", "btnApply",
                          "btnCancel", "pcConf", "btnCancel", "btnApply"}));
  EXPECT_EQ(result, ui::mrCancel);
}

TEST_F(DialogKeys, CtrlTabSwitchesTheConfigurationPagesBothWaysAndTakesTheFocusAlong) {
  Names pages;
  Drive<TfrmConf>({kNextPage, kNextPage, kNextPage, kNextPage, kNextPage, kNextPage,
                   kPreviousPage, kTab, kNextPage, kPreviousPage},
                  ConfigurationNames, [&](TfrmConf& d) {
                    pages.push_back(d.pcConf->ActivePage()->Caption() +
                                    (d.btnOk->Enabled() ? "" : " (no OK)"));
                  });
  Choose(form->mnuConfig);
  // The page change runs as a click on a tab does: the Clips page disables OK. On the tab strip
  // the focus stays there; inside a page it goes to the first control of the new page.
  EXPECT_EQ(pages, (Names{"General", "HTML", "Filters", "Colors", "Document", "Clips (no OK)",
                          "General", "Clips (no OK)", "Clips (no OK)", "General", "Clips (no OK)"}));
  EXPECT_EQ(focus, (Names{"pcConf", "pcConf", "pcConf", "pcConf", "pcConf", "pcConf", "pcConf",
                          "pcConf", "lbClips", "cbMmru", "lbClips"}));
  EXPECT_EQ(form->LastConfigPage, 5) << "the page it closed on";
}

TEST_F(DialogKeys, TabTakesInWhatAPageEnablesAndLeavesOutWhatItDisables) {
  form->LastConfigPage = 2;
  Drive<TfrmConf>({kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kNextPage, kNextPage,
                   kNextPage, kBackTab, kBackTab, kBackTab},
                  [](TfrmConf& d) {
                    ControlNames names = ConfigurationNames(d);
                    names.insert(names.end(), {{d.btnAdd, "btnAdd"},
                                               {d.btnRemove, "btnRemove"},
                                               {d.btnDefault, "btnDefault"},
                                               {d.btnImport, "btnImport"}});
                    return names;
                  });
  Choose(form->mnuConfig);
  // Entering a filter list enables Add, Remove and Default; the speed buttons take no focus. On
  // the Clips page OK and Apply are disabled: the focus that OK had goes into the page.
  EXPECT_EQ(focus, (Names{"pcConf", "lsbOpn", "btnAdd", "btnRemove", "btnDefault", "edtDesc",
                          "edtExt", "lsbSav", "btnOk", "btnOk", "btnOk", "lbClips", "pcConf",
                          "btnCancel", "btnImport"}));
}

// Keys typed on the keyboard: pressed and released through the system's input queue, they go to
// whatever window has the focus.
void TypeKey(WORD key) {
  INPUT inputs[2] = {};
  for (int i = 0; i < 2; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    inputs[i].ki.wVk = key;
    inputs[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(2, inputs, sizeof(INPUT));
}

// Steps run one by one from the ticks of a form's real modal loop, each after the loop has taken
// the keys that the step before typed and painted what they changed; the form is cancelled after
// the last.
struct ModalSteps {
  ui::Form* form;
  std::vector<std::function<void()>> steps;
  size_t next = 0;
};
ModalSteps* stepping = nullptr;

void CALLBACK RunNextStep(HWND, UINT, UINT_PTR timer, DWORD) {
  if (!stepping) return;
  if (stepping->next < stepping->steps.size()) {
    stepping->steps[stepping->next++]();
    return;
  }
  KillTimer(nullptr, timer);
  if (stepping->form->ModalResult == ui::mrNone) stepping->form->ModalResult = ui::mrCancel;
}

void RunInModalLoop(ui::Form* form, std::vector<std::function<void()>> steps) {
  ModalSteps run{form, std::move(steps)};
  stepping = &run;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, RunNextStep);
  form->ShowModalForReal();
  KillTimer(nullptr, timer);
  stepping = nullptr;
}

// What the screen shows of a window's client area, pixel by pixel.
std::vector<COLORREF> Pixels(HWND window) {
  RECT area{};
  GetClientRect(window, &area);
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(window);
  for (int y = 0; y < area.bottom; ++y)
    for (int x = 0; x < area.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pixels;
}

// Space on the focused check box ticks it, a second Space clears it, and each time the box keeps
// its dotted focus rectangle: the keyboard user still sees where the focus is.
TEST_F(DialogKeys, SpaceOnAConfigurationCheckBoxTogglesItAndKeepsItsFocusRectangle) {
  std::vector<COLORREF> focused, unfocused;
  prompts->Expect(PromptKind::Form, [&](ui::PromptRequest& request) -> INT_PTR {
    auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
    if (!dialog) {
      ADD_FAILURE() << "another form came: " << request.caption;
      return ui::mrCancel;
    }
    ui::CheckBox* box = dialog->chkNbin;
    const auto look = [&, box](const char* after, bool checked) {
      EXPECT_EQ(GetFocus(), box->Handle()) << after;
      EXPECT_EQ(box->Checked(), checked) << after;
      EXPECT_FALSE(SendMessageA(box->Handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) << after;
      const std::vector<COLORREF> shown = Pixels(box->Handle());
      // Painted whole, the focused box shows its state and the focus rectangle drawn once.
      InvalidateRect(box->Handle(), nullptr, TRUE);
      UpdateWindow(box->Handle());
      focused = Pixels(box->Handle());
      EXPECT_TRUE(shown == focused)
          << "after " << after << " the box differs from a whole painting of it";
    };
    RunInModalLoop(dialog,
                   {// From the tab strip over Maximum Recent Files and Disable Splash Box.
                    [] {
                      for (int i = 0; i < 3; ++i) TypeKey(VK_TAB);
                    },
                    [&] {
                      look("Tab", false);
                      TypeKey(VK_SPACE);
                    },
                    [&] {
                      look("one Space", true);
                      TypeKey(VK_SPACE);
                    },
                    [&] {
                      look("a second Space", false);
                      TypeKey(VK_TAB);
                    },
                    [&, box] {
                      InvalidateRect(box->Handle(), nullptr, TRUE);
                      UpdateWindow(box->Handle());
                      unfocused = Pixels(box->Handle());
                    }});
    return dialog->ModalResult;
  });
  Choose(form->mnuConfig);
  ASSERT_FALSE(focused.empty());
  EXPECT_TRUE(focused != unfocused) << "the focus rectangle is what the focused box has more";
}

// --- the page outline generator ---

ControlNames OutlineNames(TfrmCustomize& d) {
  return {{d.edtTitle, "edtTitle"},     {d.chkBkimg, "chkBkimg"},   {d.chkCtype, "chkCtype"},
          {d.cbCtype, "cbCtype"},       {d.chkAuthor, "chkAuthor"}, {d.edtAuthor, "edtAuthor"},
          {d.chkKey, "chkKey"},         {d.chkDesc, "chkDesc"},     {d.edtBclr, "edtBclr"},
          {d.edtText, "edtText"},       {d.edtLink, "edtLink"},     {d.edtVisited, "edtVisited"},
          {d.edtActive, "edtActive"},   {d.btnPreview, "btnPreview"}, {d.btnReset, "btnReset"},
          {d.btnBuild, "btnBuild"},     {d.btnOK, "btnOK"},         {d.btnCancel, "btnCancel"}};
}

bool DrawnAsDefault(const ui::Control* button) {
  return (GetWindowLongA(button->Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

TEST_F(DialogKeys, OutlineTabWalksItsBoxesAndButtonsInOrderAndRoundAgain) {
  TmyR* editor = Document("");
  std::vector<Key> keys(17, kTab);
  keys.push_back(kBackTab);
  Drive<TfrmCustomize>(keys, OutlineNames);
  Choose(form->mnuCustomized);
  // The disabled edits, the hidden Default Colors button and the disabled Copy and OK are left
  // out.
  EXPECT_EQ(focus, (Names{"edtTitle", "chkBkimg", "chkCtype", "cbCtype", "chkAuthor", "edtAuthor",
                          "chkKey", "chkDesc", "edtBclr", "edtText", "edtLink", "edtVisited",
                          "edtActive", "btnPreview", "btnReset", "btnBuild", "btnCancel",
                          "edtTitle", "btnCancel"}));
  EXPECT_EQ(Text(editor), "");
}

TEST_F(DialogKeys, OutlineEnterCreatesThenPressesTheFocusedOkAndTheOutlineGoesIn) {
  TmyR* editor = Document("");
  Names looks;
  Drive<TfrmCustomize>({kEnter, kEnter}, OutlineNames, [&](TfrmCustomize& d) {
    looks.push_back(std::string(DrawnAsDefault(d.btnBuild) ? "Create" : "") +
                    (DrawnAsDefault(d.btnOK) ? "OK" : ""));
  });
  Choose(form->mnuCustomized);
  // In the title box Enter presses the default button, Create, which puts the focus on OK; Enter
  // there presses OK.
  EXPECT_EQ(focus, (Names{"edtTitle", "btnOK"}));
  EXPECT_EQ(looks, (Names{"Create", "OK"}));
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(Text(editor).rfind("<!DOCTYPE HTML PUBLIC", 0), 0u) << Text(editor);
  EXPECT_NE(Text(editor).find("</BODY>"), std::string::npos);
}

TEST_F(DialogKeys, EnterOnAFocusedButtonPressesThatButtonNotTheDefaultOne) {
  TmyR* editor = Document("");
  Drive<TfrmCustomize>({kBackTab, kEnter}, OutlineNames);
  Choose(form->mnuCustomized);
  EXPECT_EQ(focus, (Names{"edtTitle", "btnCancel"}));
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(Text(editor), "") << "Create was not pressed, nor OK";
}

// --- the clip item editor ---

ControlNames ItemEditorNames(TfrmEditItem& d) {
  return {{d.edtTitle, "edtTitle"}, {d.chkWrap, "chkWrap"},     {d.memBody, "memBody"},
          {d.cbGroup, "cbGroup"},   {d.lbxTitles, "lbxTitles"}, {d.rgCase, "rgCase"},
          {d.btnOk, "btnOk"},       {d.btnCancel, "btnCancel"}, {d.btnChange, "btnChange"},
          {d.btnRemove, "btnRemove"}, {d.btnHelp, "btnHelp"}};
}

TEST_F(DialogKeys, ItemEditorBodyTakesTabAsTextAndCtrlTabMovesOn) {
  std::string typed;
  Drive<TfrmEditItem>(
      {kTab, kTab, kTab, kTab, kNextPage, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kTab, kBackTab},
      ItemEditorNames, [&](TfrmEditItem& d) { typed = d.memBody->Text(); });
  form->Add1->Click();
  Pump();
  // Two tabs typed into the body enable the add buttons.
  EXPECT_EQ(focus, (Names{"edtTitle", "chkWrap", "memBody", "memBody", "memBody", "cbGroup",
                          "lbxTitles", "rgCase", "btnOk", "btnCancel", "btnChange", "btnRemove",
                          "btnHelp", "edtTitle", "btnHelp"}));
  EXPECT_EQ(typed, "\t\t");
  EXPECT_EQ(result, ui::mrCancel);
}

TEST_F(DialogKeys, EnterWhileTheDefaultButtonIsDisabledDoesNothing) {
  const int items = form->ListBox1->Count();
  Drive<TfrmEditItem>({kEnter}, ItemEditorNames, [](TfrmEditItem& d) {
    EXPECT_FALSE(d.btnOk->Enabled()) << "nothing typed yet";
  });
  form->Add1->Click();
  Pump();
  // Pressing the disabled Add would refuse the empty header with a message.
  EXPECT_EQ(focus, (Names{"edtTitle", "edtTitle"}));
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(form->ListBox1->Count(), items);
}

// --- the smaller dialogs ---

TEST_F(DialogKeys, TablePopupGivesItsGridTheFocusAndKeepsItThere) {
  TmyR* editor = Document("");
  Drive<TfrmTblDia>({kTab, kBackTab}, [](TfrmTblDia& d) { return ControlNames{{d.dg1, "dg1"}}; });
  Choose(form->mnuTable);
  EXPECT_EQ(focus, (Names{"dg1", "dg1", "dg1"})) << "the grid is its one control for the keys";
  EXPECT_EQ(Text(editor), "");
}

TEST_F(DialogKeys, AsciiTableOpensOnItsGridAndTabGoesRound) {
  Drive<TfrmAscii>({kTab, kTab, kTab, kTab, kTab, kBackTab}, [](TfrmAscii& d) {
    return ControlNames{{d.cbFonts, "cbFonts"}, {d.cbFSize, "cbFSize"}, {d.sg1, "sg1"},
                        {d.btnInsert, "btnInsert"}, {d.btnClose, "btnClose"}};
  });
  Choose(form->ASCIITable1);
  EXPECT_EQ(focus,
            (Names{"sg1", "btnInsert", "btnClose", "cbFonts", "cbFSize", "sg1", "cbFSize"}));
}

TEST_F(DialogKeys, InputDialogOpensOnItsValueAndEnterOnCancelCancels) {
  TmyR* editor = Document("line");
  editor->Select(0, 0);
  Drive<ui::InputDialog>({kTab, kTab, kTab, kBackTab, kEnter}, [](ui::InputDialog& d) {
    return ControlNames{{d.edtValue, "edtValue"}, {d.btnOk, "btnOk"}, {d.btnCancel, "btnCancel"}};
  });
  PressKey('P', kCtrl | kShift);
  EXPECT_EQ(focus, (Names{"edtValue", "btnOk", "btnCancel", "edtValue", "btnCancel"}));
  EXPECT_EQ(result, ui::mrCancel);
  EXPECT_EQ(Text(editor), "line");
}

TEST_F(DialogKeys, NumberPromptOpensOnItsNumberAndEnterThereIsOk) {
  TmyR* editor = Document("one\r\ntwo\r\nthree");
  // Back in the box by Tab, its text is selected: the typed 3 replaces the 1.
  Drive<ui::Form>({kTab, kTab, kTab, Key{'3'}, kEnter}, [this](ui::Form&) {
    return ControlNames{{form->PromptEdit, "PromptEdit"}};
  });
  Choose(form->mnuLineLocation);
  EXPECT_EQ(focus, (Names{"PromptEdit", "btnOk", "btnCancel", "PromptEdit", "PromptEdit"}));
  EXPECT_EQ(result, ui::mrOk);
  EXPECT_EQ(editor->SelStart(), 10) << "the start of line 3";
}

}  // namespace
