/*
 * Drives the configuration dialog the way a user does, opening it from the main window's menu and
 * clicking tabs, rows, grid cells and buttons by window messages. It then checks what each page's
 * Apply, OK and Cancel leave in the main form, its editors and the settings file. The
 * Configuration fixture's Configure queues a form prompt whose handler runs a test's script on the
 * shown dialog and then closes it. A script must therefore queue its expected message boxes and
 * file dialogs before the click that raises them. Derived fixtures prepare the settings, the
 * registry's .htm association or the HTML bar string file before the program starts, and
 * parameterised suites run one check over many inputs.
 */
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/lists/user_items.h"
#include "tests/case_name.h"
#include "tests/expected_filters.h"
#include "tests/gui/harness.h"
#include "tests/gui/layout_check.h"
#include "tests/gui/html_bar_strings.h"

using testing_support::LockedFile;
using testing_support::MainWindowTest;
using testing_support::Pump;

namespace {

// Copies a list box's rows in order, so a whole list can be compared with one expectation.
std::vector<std::string> Rows(const ui::ListBox* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->Count(); ++i) rows.push_back(list->Items(i));
  return rows;
}

// Fixture for the whole dialog; each helper sends the messages a user's mouse or keyboard would
// produce and then pumps, so the dialog's handlers have run before the next check.
class Configuration : public MainWindowTest {
 protected:
  // Options > Configuration as the user opens it; `script` works the shown dialog and closes it
  // with a button (a dialog still open afterwards is closed as by its close box).
  void Configure(std::function<void(TfrmConf&)> script) {
    // Queued before the menu command because the dialog opens modally; the handler receives the
    // form about to be shown, shows it, runs the script and hands back the modal result the dialog
    // ended with.
    prompts->Expect(ui::PromptKind::Form, [script](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog));
      if (!dialog) {
        // Any other form fails the test and is cancelled, so the run goes on.
        ADD_FAILURE() << "another form came: " << request.caption;
        return ui::mrCancel;
      }
      EXPECT_EQ(request.caption, "Configuration - Quillory");
      dialog->Show();
      Pump();
      script(*dialog);
      if (dialog->ModalResult == ui::mrNone) SendMessageA(dialog->Handle(), WM_CLOSE, 0, 0);
      dialog->Hide();
      return dialog->ModalResult;
    });
    // The menu item's own command id, sent as if the user chose Options > Configuration.
    SendMessageA(form->Handle(), WM_COMMAND, form->mnuConfig->CommandId(), 0);
    Pump();
    // Fails the test if any prompt a script queued never appeared.
    prompts->VerifyAllShown();
  }
  // BM_CLICK presses a push button or toggles a check box as a mouse click would, running its
  // click handler.
  static void Click(ui::Control* control) {
    SendMessageA(control->Handle(), BM_CLICK, 0, 0);
    Pump();
  }
  // A click on the tab of a page, as the mouse gives it.
  static void ChoosePage(TfrmConf& dialog, int index) {
    RECT r{};
    HWND tabs = dialog.pcConf->Handle();
    SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    // Centre of the tab, e.g. (340, 12) for a tab from 300 to 380 across and 2 to 22 down.
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(tabs, WM_LBUTTONUP, 0, at);
    Pump();
  }
  // Replaces the text of a box as the user types it over.
  static void TypeOver(ui::Edit* edit, const std::string& text) {
    edit->SetFocus();
    SendMessageA(edit->Handle(), EM_SETSEL, 0, -1);
    // The backspace deletes the selection, so typing starts from an empty box; an empty `text`
    // leaves it empty.
    SendMessageA(edit->Handle(), WM_CHAR, VK_BACK, 1);
    // Each character comes as its own WM_CHAR; the cast through BYTE keeps those above 127 from
    // becoming negative.
    for (char c : text) SendMessageA(edit->Handle(), WM_CHAR, static_cast<BYTE>(c), 1);
    Pump();
  }
  // A click on a row of a list, as the mouse gives it.
  static void ClickRow(ui::ListBox* list, int row) {
    RECT r{};
    SendMessageA(list->Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    // Four pixels in from the row's left edge and halfway down, which is inside the row whatever
    // its width.
    const LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list->Handle(), WM_LBUTTONUP, 0, at);
    Pump();
  }
  // The pointer moved onto a cell of the colour grid and a button pressed there.
  static void ClickCell(TfrmConf& dialog, int col, int row, UINT down) {
    // Rectangle of the cell in the grid's client coordinates.
    const RECT r = dialog.sgCol->CellRect(col, row);
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // The move comes first so the grid knows which cell lies under the pointer when the button
    // goes down.
    SendMessageA(dialog.sgCol->Handle(), WM_MOUSEMOVE, 0, at);
    SendMessageA(dialog.sgCol->Handle(), down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, at);
    // The release message follows its press message by one: WM_LBUTTONDOWN + 1 is WM_LBUTTONUP and
    // WM_RBUTTONDOWN + 1 is WM_RBUTTONUP.
    SendMessageA(dialog.sgCol->Handle(), down + 1, 0, at);
    Pump();
  }
  // Reads the editor's default character format, so the colour found is the one new text takes;
  // cbSize has to be set for the control to fill the structure.
  static COLORREF TextColorOf(TmyR* editor) {
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    return format.crTextColor;
  }
  std::string Key(const char* section, const char* key) const {
    return Settings().ReadString(section, key, "<none>");
  }
};

// --- the dialog ---

TEST_F(Configuration, ReopensOnThePageItClosedOnWhicheverWayItClosed) {
  // Each Configure here ends a different way (Cancel, the close box, then OK); each time the page
  // last shown is recorded in LastConfigPage and opened again next time.
  Configure([](TfrmConf& dialog) {
    EXPECT_EQ(dialog.pcConf->ActivePageIndex(), 0);
    ChoosePage(dialog, 2);
    EXPECT_EQ(dialog.pcConf->ActivePage(), dialog.tbsFilter);
    Click(dialog.btnCancel);
    EXPECT_EQ(dialog.ModalResult, ui::mrCancel);
  });
  EXPECT_EQ(form->LastConfigPage, 2);
  Configure([](TfrmConf& dialog) {
    EXPECT_EQ(dialog.pcConf->ActivePageIndex(), 2);
    ChoosePage(dialog, 4);
    // The close box.
  });
  EXPECT_EQ(form->LastConfigPage, 4);
  Configure([](TfrmConf& dialog) {
    EXPECT_EQ(dialog.pcConf->ActivePageIndex(), 4);
    ChoosePage(dialog, 3);
    Click(dialog.btnOk);
    EXPECT_EQ(dialog.ModalResult, ui::mrOk);
  });
  EXPECT_EQ(form->LastConfigPage, 3);
}

// Page 5 is the Clips page: OK and Apply are disabled, Cancel reads Close with its own hint, and
// Enter does not end the dialog. The General change made before the switch is dropped by the final
// Cancel, so neither the flag nor its key changes.
TEST_F(Configuration, OnTheClipsPageOnlyCloseIsOfferedAndEnterDoesNotApply) {
  Configure([this](TfrmConf& dialog) {
    EXPECT_EQ(dialog.btnCancel->Text(), "Cancel");
    dialog.chkNbin->SetFocus();
    Click(dialog.chkNbin);
    ChoosePage(dialog, 5);
    EXPECT_EQ(dialog.tbsClips->PageIndex(), 5);
    EXPECT_FALSE(dialog.btnOk->Enabled());
    EXPECT_FALSE(dialog.btnApply->Enabled());
    EXPECT_EQ(dialog.btnCancel->Text(), "Close");
    EXPECT_EQ(dialog.btnCancel->Hint, "Close|Just close the configuration.");
    EXPECT_EQ(dialog.lblCtt->Caption(), ".ctt");
    dialog.pcConf->SetFocus();
    // IsDialogMessage turns Enter into the default button's command; with OK disabled on this page
    // the result stays mrNone.
    MSG enter{dialog.pcConf->Handle(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
    IsDialogMessageA(dialog.Handle(), &enter);
    Pump();
    EXPECT_EQ(dialog.ModalResult, ui::mrNone);
    ChoosePage(dialog, 0);
    EXPECT_TRUE(dialog.btnOk->Enabled());
    EXPECT_EQ(dialog.btnCancel->Text(), "Cancel");
    EXPECT_EQ(dialog.btnCancel->Hint,
              "Cancel|Close the configuration discarding the changes made, if not applied.");
    Click(dialog.btnCancel);
  });
  EXPECT_FALSE(form->OptionFlags.DeletePermanently);
  EXPECT_EQ(Key("GENERAL", "SRBin"), "<none>");
}

// A key pressed in the dialog as its modal loop hands it on: to IsDialogMessage first.
void PressInDialog(TfrmConf& dialog, WORD key) {
  for (UINT message : {WM_KEYDOWN, WM_KEYUP}) {
    // A release carries 0xC0000001: the previous-state and transition bits set, as the system sets
    // them for a key going up, plus a repeat count of 1. A press carries only the count.
    MSG msg{GetFocus(), message, key, static_cast<LPARAM>(message == WM_KEYUP ? 0xC0000001u : 1u), 0, {}};
    // What the dialog does not take is translated and dispatched as a modal loop would, so Enter
    // reaching a multi-line memo becomes a WM_CHAR line break.
    if (!IsDialogMessageA(dialog.Handle(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    Pump();
  }
}

// In the HTML string memo Enter adds a line break instead of pressing OK, and Escape still
// cancels, leaving string 1 as it was; on the General page Enter presses OK, which applies the
// pages.
TEST_F(Configuration, EnterInTheStringMemoBreaksTheLineEscapeCancelsAndEnterElsewhereIsOk) {
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    // Pressing Bold on the strip loads its string into the memo and puts the focus there.
    SendMessageA(dialog.tbsHtml->Handle(), WM_COMMAND,
                 MAKEWPARAM(dialog.tbrHbc->FindButton("btnBold")->Id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(dialog.tbrHbc->Handle()));
    Pump();
    ASSERT_TRUE(dialog.memHbc->Focused());
    const std::string before = dialog.memHbc->Text();
    PressInDialog(dialog, VK_RETURN);
    EXPECT_EQ(dialog.ModalResult, ui::mrNone);
    // A line break is the two characters CR and LF.
    EXPECT_EQ(dialog.memHbc->Text().size(), before.size() + 2) << "a line break went in";
    PressInDialog(dialog, VK_ESCAPE);
    EXPECT_EQ(dialog.ModalResult, ui::mrCancel);
  });
  EXPECT_STREQ(form->HtmlBarClips->Get(1, true), kExpectedHtmlBarStrings[1]);
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 0);
    dialog.chkNbin->SetFocus();
    PressInDialog(dialog, VK_RETURN);
    EXPECT_EQ(dialog.ModalResult, ui::mrOk);
  });
  // The count the page showed, 15, is written only because OK applied the General page.
  EXPECT_EQ(Key("GENERAL", "MRUCOUNT"), "15") << "OK applied the pages";
}

// --- General ---

// The program starts with fifteen recent files.
class ConfigurationWithRecent : public Configuration {
 protected:
  // The fifteen files exist in the documents folder under keys "1" to "15", so every entry is a
  // real file when the program loads its recent list.
  void SetUp() override {
    MakeFolders();
    ui::IniFile ini = Settings();
    ini.WriteInteger("GENERAL", "MRUCOUNT", 15);
    for (int i = 1; i <= 15; ++i)
      ini.WriteString("MRU", std::to_string(i), docs->Write("f" + std::to_string(i) + ".txt", "x"));
    StartProgram();
  }
};

TEST_F(ConfigurationWithRecent, LoweringRecentFilesCutsTheListAndRaisingPadsIt) {
  ASSERT_EQ(form->MruList->Count(), 15);
  Configure([](TfrmConf& dialog) {
    // Twenty rows; the tests pick row 4 for a count of 5 and row 19 for a count of 20.
    EXPECT_EQ(dialog.cbMmru->Count(), 20);
    EXPECT_EQ(dialog.cbMmru->Items(dialog.cbMmru->ItemIndex()), "15");
    dialog.cbMmru->SetItemIndex(4);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(Settings().ReadInteger("GENERAL", "MRUCOUNT", 0), 5);
  // Apply cut the list to its first five entries, f1 to f5, and hid the menu items past them.
  EXPECT_EQ(form->MruCount, 5);
  EXPECT_EQ(form->MruList->Count(), 5);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(form->mru[i]->Visible(), i < 5) << i;
  EXPECT_EQ(form->MruList->Items()[4], docs->Path() + "f5.txt");

  Configure([](TfrmConf& dialog) {
    dialog.cbMmru->SetItemIndex(19);
    Click(dialog.btnOk);
  });
  // Raising the count pads the list with empty entries up to 20; their menu items stay hidden as
  // they hold no file.
  EXPECT_EQ(Settings().ReadInteger("GENERAL", "MRUCOUNT", 0), 20);
  ASSERT_EQ(form->MruList->Count(), 20);
  for (int i = 5; i < 20; ++i) EXPECT_EQ(form->MruList->Items()[i], "") << i;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(form->mru[i]->Visible(), i < 5) << i;
}

// Toggles every General box and applies: the General keys are written, while the RTF warning and
// the tab placement wait for the Document page's Apply.
TEST_F(Configuration, GeneralApplyWritesItsKeysAndTheDeleteImageButLeavesRtfWarningAndTabs) {
  Configure([](TfrmConf& dialog) {
    EXPECT_TRUE(dialog.chkConfirm->Checked());
    EXPECT_TRUE(dialog.chkWarnRtf->Checked());
    Click(dialog.chkNbin);
    Click(dialog.chkOneClick);
    Click(dialog.chkConfirm);
    Click(dialog.chkSplash);
    Click(dialog.chkWarnRtf);
    Click(dialog.chkTabsAtBottom);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  EXPECT_TRUE(form->OptionFlags.DeletePermanently);
  EXPECT_TRUE(form->OptionFlags.OneClickInsert);
  EXPECT_FALSE(form->OptionFlags.ConfirmCloseAll);
  // The delete command's image follows Skip Recycle Bin, 28 while it is on and 18 again once it is
  // off, in the menu and on the tool button alike.
  EXPECT_EQ(form->mnuDelf->ImageIndex, 28);
  EXPECT_EQ(form->btnDelf->ImageIndex(), 28);
  EXPECT_EQ(Key("GENERAL", "SRBin"), "1");
  EXPECT_EQ(Key("GENERAL", "One"), "1");
  EXPECT_EQ(Key("GENERAL", "CCAll"), "0");
  EXPECT_EQ(Key("GENERAL", "NoSplash"), "1");
  EXPECT_EQ(Key("GENERAL", "MRUCOUNT"), "15");
  // Those two belong to the Document page's Apply.
  EXPECT_TRUE(form->OptionFlags.WarnOnRtfSave);
  EXPECT_FALSE(GetWindowLongA(form->pc1->Handle(), GWL_STYLE) & TCS_BOTTOM);
  EXPECT_EQ(Key("DOCUMENT", "WarnRtfSave"), "<none>");

  Configure([](TfrmConf& dialog) {
    EXPECT_TRUE(dialog.chkNbin->Checked());
    EXPECT_TRUE(dialog.chkSplash->Checked());
    Click(dialog.chkNbin);
    Click(dialog.btnApply);
  });
  EXPECT_EQ(form->mnuDelf->ImageIndex, 18);
  EXPECT_EQ(form->btnDelf->ImageIndex(), 18);
}

TEST_F(Configuration, ALockedSettingsFileIsReportedOnceByApplyAndByOk) {
  const std::string path = form->SettingsPath(false);
  Configure([&](TfrmConf& dialog) {
    dialog.cbMmru->SetItemIndex(2);
    // The lock is taken after the dialog opened, so only the writes of Apply and OK meet it.
    LockedFile lock(path, OPEN_ALWAYS);
    ASSERT_TRUE(lock.Locked());
    prompts->ExpectMessage("Unable to write to " + path + ".", "Quillory", IDOK);
    Click(dialog.btnApply);
    // Apply reports the failure and keeps the dialog open.
    EXPECT_EQ(dialog.ModalResult, ui::mrNone);
    prompts->ExpectMessage("Unable to write to " + path + ".", "Quillory", IDOK);
    Click(dialog.btnOk);
    // OK reports it once and still closes the dialog.
    EXPECT_EQ(dialog.ModalResult, ui::mrOk);
  });
  // The chosen count, row 2 giving 3, was applied in memory though the file could not be written.
  EXPECT_EQ(form->MruCount, 3);
}

// --- Document ---

TEST_F(Configuration, DocumentApplyStoresTheBackupExtensionAsTheProgramKeepsIt) {
  // Two rounds: the second opens with backup already on and ".bak" stored, and must store it the
  // same way, without a second dot.
  for (int round = 0; round < 2; ++round) {
    Configure([](TfrmConf& dialog) {
      ChoosePage(dialog, 4);
      if (!dialog.chkBackup->Checked()) Click(dialog.chkBackup);
      EXPECT_TRUE(dialog.edtBackup->Enabled());
      // The box shows the extension without its leading dot.
      EXPECT_EQ(dialog.edtBackup->Text(), "bak");
      TypeOver(dialog.edtBackup, "bak");
      Click(dialog.btnApply);
      Click(dialog.btnCancel);
    });
    // Applied with a leading dot added: "bak" becomes ".bak".
    EXPECT_STREQ(form->BackupExt, ".bak");
    EXPECT_EQ(Key("DOCUMENT", "BACKUPEXT"), ".bak");
    EXPECT_EQ(Key("DOCUMENT", "BACKUP"), "1");
    EXPECT_TRUE(form->OptionFlags.BackupBeforeSave);
  }
}

// A stored value of 27 characters comes back as the dot and its first nineteen letters, a to s,
// twenty characters in all, both in memory and in the key.
TEST_F(Configuration, ALongStoredExtensionIsCutToNineteenCharactersInBoth) {
  Settings().WriteString("DOCUMENT", "BACKUPEXT", ".abcdefghijklmnopqrstuvwxyz");
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 4);
    Click(dialog.btnApply);
  });
  EXPECT_STREQ(form->BackupExt, ".abcdefghijklmnopqrs");
  EXPECT_EQ(Key("DOCUMENT", "BACKUPEXT"), ".abcdefghijklmnopqrs");
}

// One test per extension the Document page's Apply must refuse.
class RefusedBackupExtension : public Configuration,
                               public testing::WithParamInterface<const char*> {};

// Changes three boxes and types an invalid extension; the refusal must leave all three unapplied
// and write no Document key, not only the extension.
TEST_P(RefusedBackupExtension, IsRefusedWithNothingOfThePageApplied) {
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 4);
    Click(dialog.chkBackup);
    Click(dialog.chkTrimTrail);
    Click(dialog.chkTabsAtBottom);
    TypeOver(dialog.edtBackup, GetParam());
    prompts->ExpectMessage(
        "The backup extension cannot be empty or hold any of these characters:\n\n"
        "\" \\ / : * ? < > |",
        "Document - Quillory", IDOK);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  EXPECT_STREQ(form->BackupExt, ".bak");
  EXPECT_FALSE(form->OptionFlags.BackupBeforeSave);
  EXPECT_FALSE(form->OptionFlags.TrimTrailingOnEnter);
  EXPECT_FALSE(GetWindowLongA(form->pc1->Handle(), GWL_STYLE) & TCS_BOTTOM);
  EXPECT_EQ(Key("DOCUMENT", "BACKUPEXT"), "<none>");
  EXPECT_EQ(Key("DOCUMENT", "BACKUP"), "<none>");
}

// The empty value, and one value each with a backslash, a relative path, a colon, a double quote
// and a bar.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedBackupExtension,
                         testing::Values("", "a\\b", "..\\x", "a:b", "a\"b", "a|b"));

// With no "Default Wrap" key the box reads unchecked, and OK writes it as "0".
TEST_F(Configuration, WordWrapReadsUncheckedWithoutTheKeyAndOkLeavesNewDocumentsUnwrapped) {
  Configure([](TfrmConf& dialog) {
    EXPECT_FALSE(dialog.chkDefaultWrap->Checked());
    Click(dialog.btnOk);
  });
  EXPECT_FALSE(form->OptionFlags.WrapNewDocuments);
  EXPECT_EQ(Key("DOCUMENT", "Default Wrap"), "0");
}

// The RTF warning and the tab placement sit on the General page but are applied by the Document
// page's Apply, which also writes its own wrap and trim keys.
TEST_F(Configuration, DocumentApplyCarriesTheGeneralPagesRtfWarningAndTabPlace) {
  Configure([](TfrmConf& dialog) {
    Click(dialog.chkWarnRtf);
    Click(dialog.chkTabsAtBottom);
    ChoosePage(dialog, 4);
    Click(dialog.chkDefaultWrap);
    Click(dialog.chkTrimOnSave);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  EXPECT_FALSE(form->OptionFlags.WarnOnRtfSave);
  EXPECT_TRUE(GetWindowLongA(form->pc1->Handle(), GWL_STYLE) & TCS_BOTTOM);
  EXPECT_TRUE(form->OptionFlags.WrapNewDocuments);
  EXPECT_TRUE(form->OptionFlags.TrimTrailingOnSave);
  EXPECT_EQ(Key("DOCUMENT", "WarnRtfSave"), "0");
  EXPECT_EQ(Key("DOCUMENT", "TabsAtBottom"), "1");
  EXPECT_EQ(Key("DOCUMENT", "Default Wrap"), "1");
  EXPECT_EQ(Key("DOCUMENT", "TrimOnSave"), "1");
  // General's own keys were not written.
  EXPECT_EQ(Key("GENERAL", "MRUCOUNT"), "<none>");
}

// --- Filters ---

TEST_F(Configuration, ApplyTakesTheCompleteRowsOnlyAndRefillsTheList) {
  // Apply keeps only rows with both a description and a mask, so the row Add makes, "New Filter"
  // with no mask, is dropped and the list is refilled from what was applied.
  form->OpenDialog1.Filter = "Text Files (*.txt)|*.txt";
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 2);
    // With no row chosen the frame reads "Filters" and Add is disabled.
    EXPECT_EQ(dialog.lblOS->Caption(), "Filters");
    EXPECT_FALSE(dialog.btnAdd->Enabled());
    ClickRow(dialog.lsbOpn, 0);
    EXPECT_EQ(dialog.lblOS->Caption(), "Open");
    // Choosing an Open row names the frame after its list, shows that list's label in bold and
    // loads the row into the two boxes.
    EXPECT_TRUE(dialog.lblOpn->GetFont().Bold);
    EXPECT_EQ(dialog.edtDesc->Text(), "Text Files (*.txt)");
    EXPECT_EQ(dialog.edtExt->Text(), "*.txt");
    Click(dialog.btnAdd);
    EXPECT_EQ(Rows(dialog.lsbOpn), (std::vector<std::string>{"Text Files (*.txt)", "New Filter"}));
    EXPECT_TRUE(dialog.edtDesc->Focused());
    Click(dialog.btnApply);
    EXPECT_EQ(Rows(dialog.lsbOpn), (std::vector<std::string>{"Text Files (*.txt)"}));
    EXPECT_EQ(dialog.lsbOpn->ItemIndex(), 0);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(Key("SETTINGS", "Ofilter"), "Text Files (*.txt)|*.txt");
  EXPECT_EQ(form->OpenDialog1.Filter, "Text Files (*.txt)|*.txt");
  ASSERT_EQ(form->FilterComboBox1->Count(), 1) << "the Folders page's filter box follows";
  EXPECT_EQ(form->FilterComboBox1->Items(0), "Text Files (*.txt)");
  // The Save list is written as well, unchanged.
  EXPECT_EQ(Key("SETTINGS", "Sfilter"), kExpectedSaveFilter);
}

// One edit of row 0 of an Open filter list, and what Apply should make of it.
struct FilterEditCase {
  const char* name;
  const char* filter;
  const char* description;  // typed over row 0's description, or kept when null
  std::string mask;         // typed over row 0's mask, or kept when "-"
  std::optional<std::string> applied;  // the filter applied, nothing when refused
};

class FilterEdit : public Configuration, public testing::WithParamInterface<FilterEditCase> {};

// The filter is put in the main form's open dialog before the configuration opens; a refusal
// message is queued before Apply, and the open dialog then keeps its old filter.
TEST_P(FilterEdit, ApplyKeepsCompleteRowsOrRefusesTheWholePage) {
  const FilterEditCase& c = GetParam();
  form->OpenDialog1.Filter = c.filter;
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, 2);
    ClickRow(dialog.lsbOpn, 0);
    if (c.description) TypeOver(dialog.edtDesc, c.description);
    if (c.mask != "-") TypeOver(dialog.edtExt, c.mask);
    if (!c.applied)
      prompts->ExpectMessage(
          "The Open filters cannot be applied: at least one filter needs both a description and "
          "extension(s), and all of them together at most 2047 characters.",
          "Open Filters - Quillory", IDOK);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(form->OpenDialog1.Filter, c.applied.value_or(c.filter));
  // What was applied reads back whole from the settings file; a refusal writes neither list.
  EXPECT_EQ(Key("SETTINGS", "Ofilter"), c.applied.value_or("<none>"));
  if (!c.applied) {
    EXPECT_EQ(Key("SETTINGS", "Sfilter"), "<none>");
  }
}

// EmptyRowZero empties row 0's description, so only "B|*.b" is complete. TypedBar types bars into
// both fields and they are dropped, "A|x" becoming "Ax" and "*.a|" becoming "*.a". NoneComplete
// empties the only mask. LongestKept gives "A|" plus 2045 mask characters, 2047 in all, which is
// kept. TooLong gives "AB|" plus 2046, 2049 in all, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterEdit,
    testing::Values(FilterEditCase{"EmptyRowZero", "A|*.a|B|*.b", "", "-", "B|*.b"},
                    FilterEditCase{"TypedBar", "A|*.a|B|*.b", "A|x", "*.a|", "Ax|*.a|B|*.b"},
                    FilterEditCase{"NoneComplete", "A|*.a", nullptr, "", std::nullopt},
                    FilterEditCase{"LongestKept", "A|*.a", nullptr, std::string(2045, 'm'),
                                   "A|" + std::string(2045, 'm')},
                    FilterEditCase{"TooLong", "AB|*.a", nullptr, std::string(2046, 'm'),
                                   std::nullopt}),
    CaseName<FilterEditCase>);

// Removing row 1 leaves A chosen; removing A, the only row left, is refused with a message and the
// row stays.
TEST_F(Configuration, TheLastFilterOfAListCannotBeRemoved) {
  form->SaveDialog1.Filter = "A|*.a|B|*.b";
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 2);
    ClickRow(dialog.lsbSav, 1);
    Click(dialog.btnRemove);
    EXPECT_EQ(Rows(dialog.lsbSav), std::vector<std::string>{"A"});
    EXPECT_EQ(dialog.edtDesc->Text(), "A");
    prompts->ExpectMessage("The last filter should not be deleted!", "Delete Save Filter - Quillory",
                           IDOK);
    Click(dialog.btnRemove);
    EXPECT_EQ(Rows(dialog.lsbSav), std::vector<std::string>{"A"});
  });
}

TEST_F(Configuration, RowsMoveWithTheirMasksAndDefaultRestoresTheBuiltInSaveList) {
  form->SaveDialog1.Filter = "A|*.a|B|*.b";
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 2);
    ClickRow(dialog.lsbSav, 1);
    // A press and release at (2, 2) on the first speed button moves the chosen row up: B goes from
    // row 1 to row 0, its mask goes with it, and it stays chosen.
    SendMessageA(dialog.SpeedButton1->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(dialog.SpeedButton1->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    Pump();
    EXPECT_EQ(Rows(dialog.lsbSav), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(dialog.SaveMasks->Items(), (std::vector<std::string>{"*.b", "*.a"}));
    EXPECT_EQ(dialog.lsbSav->ItemIndex(), 0);
    prompts->ExpectMessage("All filters are being replaced by the program's default ones.\n\nProceed?",
                           "Save Filters - Quillory", IDNO);
    // Answering No keeps the rows as they were.
    Click(dialog.btnDefault);
    EXPECT_EQ(Rows(dialog.lsbSav), (std::vector<std::string>{"B", "A"}));
    prompts->ExpectMessage("All filters are being replaced by the program's default ones.\n\nProceed?",
                           "Save Filters - Quillory", IDYES);
    Click(dialog.btnDefault);
    // Yes gives the built-in Save list of thirteen rows and chooses row 0; OK then applies it.
    ASSERT_EQ(dialog.lsbSav->Count(), 13);
    EXPECT_EQ(dialog.lsbSav->Items(5), "Java Scripts (*.js)");
    EXPECT_EQ(dialog.lsbSav->ItemIndex(), 0);
    Click(dialog.btnOk);
  });
  EXPECT_EQ(form->SaveDialog1.Filter, kExpectedSaveFilter);
}

// --- Colors ---

TEST_F(Configuration, GridClicksChangeOnlyTheSampleUntilApply) {
  TmyR* editor = OpenNew("a.txt", "some text");
  const ui::Color background = editor->BackColor();
  const COLORREF text = TextColorOf(editor);
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, 3);
    // Default colours are on as the dialog opens; unchecking them shows the grid.
    EXPECT_TRUE(dialog.chkDefaultCol->Checked());
    Click(dialog.chkDefaultCol);
    EXPECT_TRUE(dialog.sgCol->Visible());
    // A left click on cell (1, 2) sets the sample's text colour and a right click on (3, 1) its
    // background, while the open editor keeps its colours.
    ClickCell(dialog, 1, 2, WM_LBUTTONDOWN);
    EXPECT_EQ(dialog.SampleTextColor(), 0x0000FF);
    EXPECT_EQ(dialog.spTextCol->BackColor(), 0x0000FF);
    ClickCell(dialog, 3, 1, WM_RBUTTONDOWN);
    EXPECT_EQ(dialog.SampleBackColor(), 0xC0C0C0);
    EXPECT_EQ(dialog.spBackCol->BackColor(), 0xC0C0C0);
    EXPECT_EQ(editor->BackColor(), background);
    EXPECT_EQ(TextColorOf(editor), text);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(editor->BackColor(), background);
  // Cancel leaves the Clip Box's label in the window-text colour.
  EXPECT_EQ(form->lll->GetFont().Color, ui::clWindowText);
}

// Apply recolours both editors and the Clip Box's controls without marking the editors modified;
// reopening shows the stored colours with the grid on.
TEST_F(Configuration, ColorsApplyRecoloursEveryEditorAndTheClipBoxLeavingThemUnmodified) {
  TmyR* first = OpenNew("a.txt", "first");
  TmyR* second = OpenNew("b.txt", "second");
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, 3);
    Click(dialog.chkDefaultCol);
    ClickCell(dialog, 1, 2, WM_LBUTTONDOWN);
    ClickCell(dialog, 2, 3, WM_RBUTTONDOWN);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  for (TmyR* editor : {first, second}) {
    EXPECT_EQ(editor->BackColor(), 0xFFFF00);
    EXPECT_EQ(TextColorOf(editor), 0x0000FFu);
    EXPECT_FALSE(editor->Modified());
    // ENM_CHANGE is still in each editor's event mask after the recolouring.
    EXPECT_EQ(SendMessageA(editor->Handle(), EM_GETEVENTMASK, 0, 0) & ENM_CHANGE, ENM_CHANGE);
  }
  EXPECT_EQ(form->lll->GetFont().Color, 0x0000FF);
  EXPECT_EQ(form->pc1->GetFont().Color, 0xFFFF00);
  Configure([](TfrmConf& dialog) {
    EXPECT_FALSE(dialog.chkDefaultCol->Checked());
    EXPECT_EQ(dialog.SampleTextColor(), 0x0000FF);
    EXPECT_EQ(dialog.SampleBackColor(), 0xFFFF00);
    EXPECT_TRUE(dialog.sgCol->Visible());
    EXPECT_TRUE(dialog.btnTextCol->Enabled());
  });
  EXPECT_EQ(form->ListBox1->BackColor, 0xFFFF00);
  EXPECT_EQ(form->ComboBox1->GetFont().Color, 0x0000FF);
}

TEST_F(Configuration, DefaultColorsShowsTheSystemColoursAndGivesTheOthersBack) {
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, 3);
    Click(dialog.chkDefaultCol);
    ClickCell(dialog, 1, 2, WM_LBUTTONDOWN);
    // The colour dialog opens on the sample's background, still the system window colour, and
    // returns 0x123456 as if the user had picked it.
    prompts->Expect(ui::PromptKind::Color, [](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::ColorDialog*>(request.dialog);
      EXPECT_EQ(dialog->Color, ui::clWindow);
      dialog->Color = 0x123456;
      return 1;
    });
    Click(dialog.btnBackCol);
    EXPECT_EQ(dialog.SampleBackColor(), 0x123456);
    // Checking Default Colors shows the system colours, hides the grid and disables the colour
    // buttons; unchecking it brings the chosen colours back.
    Click(dialog.chkDefaultCol);
    EXPECT_EQ(dialog.SampleTextColor(), ui::clWindowText);
    EXPECT_EQ(dialog.SampleBackColor(), ui::clWindow);
    EXPECT_FALSE(dialog.sgCol->Visible());
    EXPECT_FALSE(dialog.btnTextCol->Enabled());
    Click(dialog.chkDefaultCol);
    EXPECT_EQ(dialog.SampleTextColor(), 0x0000FF);
    EXPECT_EQ(dialog.SampleBackColor(), 0x123456);
    EXPECT_TRUE(dialog.sgCol->Visible());
    EXPECT_TRUE(dialog.btnTextCol->Enabled());
    Click(dialog.btnCancel);
  });
}

// --- the layout of every page ---

// The dialog as it opens: its client area, centred on the screen with a close box only, and the
// three buttons in a row below the pages, OK the default and Cancel the Escape key's button.
TEST_F(Configuration, OpensCentredWithItsButtonsInARowBelowThePages) {
  Configure([](TfrmConf& dialog) {
    HWND window = dialog.Handle();
    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    // A client area of 576 by 342 pixels.
    EXPECT_EQ(client.right, 576);
    EXPECT_EQ(client.bottom, 342);
    // Centred within one pixel, since halving an odd size rounds down.
    EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    // Converts a child's screen rectangle into the dialog's client coordinates; MapWindowPoints
    // with a count of 2 maps both corners of a RECT.
    const auto in = [&](HWND child) {
      RECT r{};
      GetWindowRect(child, &r);
      MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
      return r;
    };
    const RECT pages = in(dialog.pcConf->Handle());
    EXPECT_TRUE(pages.left >= 0 && pages.top >= 0 && pages.right <= client.right);
    // The buttons from left to right; -1 marks the one whose control id is not checked.
    const struct {
      ui::Button* button;
      const char* caption;
      int id;
    } buttons[] = {{dialog.btnOk, "&OK", IDOK},
                   {dialog.btnApply, "&Apply", -1},
                   {dialog.btnCancel, "Cancel", IDCANCEL}};
    int right = 0;
    for (const auto& b : buttons) {
      const RECT r = in(b.button->Handle());
      EXPECT_EQ(b.button->Text(), b.caption);
      EXPECT_GE(r.top, pages.bottom) << b.caption << " stands on the pages";
      EXPECT_LE(r.bottom, client.bottom) << b.caption;
      EXPECT_LE(r.right, client.right) << b.caption;
      // Each button starts no further left than the previous one ended, so the three stand in a
      // row in this order.
      EXPECT_GE(r.left, right) << b.caption << " is not right of the one before";
      right = r.right;
      if (b.id != -1) {
        EXPECT_EQ(GetDlgCtrlID(b.button->Handle()), b.id) << b.caption;
      }
    }
    EXPECT_TRUE(GetWindowLongA(dialog.btnOk->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON);
    Click(dialog.btnCancel);
  });
}


// One page of the dialog, by its tab index, with the captions it must show.
struct PageLayoutCase {
  const char* name;
  int page;
  // The captions the page shows, each on one control, whole.
  std::vector<std::string> captions;
  // Those of them in bold type as the dialog opens; the others are plain.
  std::vector<std::string> bold;
};

// Prints a case by its name, so a failing instance names its page.
void PrintTo(const PageLayoutCase& c, std::ostream* os) { *os << c.name; }

class PageLayout : public Configuration, public testing::WithParamInterface<PageLayoutCase> {};

// Every page as the user sees it: its captions whole, each on one control; no control cut by the
// page's edges or covering another (the "HTML Bar" frame holds its controls).
TEST_P(PageLayout, ShowsEveryCaptionWholeAndNoControlOverAnother) {
  const PageLayoutCase& c = GetParam();
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, c.page);
    // The colour grid, its swatches and its caption show while the system colours are off.
    if (c.page == 3 && dialog.chkDefaultCol->Checked()) Click(dialog.chkDefaultCol);
    HWND page = dialog.pcConf->ActivePage()->Handle();
    ASSERT_EQ(dialog.pcConf->ActivePageIndex(), c.page);
    std::vector<HWND> shown;
    // Walks only the page's direct children, in window order, keeping those that are visible.
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      if (IsWindowVisible(child)) shown.push_back(child);
    for (const std::string& caption : c.captions) {
      const auto found = std::find_if(shown.begin(), shown.end(),
                                      [&](HWND w) { return testing_support::TextOf(w) == caption; });
      if (found == shown.end()) {
        ADD_FAILURE() << "no control shows \"" << caption << "\"";
        continue;
      }
      LOGFONTA font{};
      // The font comes from WM_GETFONT; a weight of FW_BOLD or more counts as bold.
      GetObjectA(reinterpret_cast<HFONT>(SendMessageA(*found, WM_GETFONT, 0, 0)), sizeof(font),
                 &font);
      const bool bold = std::find(c.bold.begin(), c.bold.end(), caption) != c.bold.end();
      EXPECT_EQ(font.lfWeight >= FW_BOLD, bold)
          << "\"" << caption << "\" in weight " << font.lfWeight;
    }
    // LayoutFaults lists the page's cut or overlapping controls, one per line; the empty string
    // means none.
    EXPECT_EQ(testing_support::Lines(testing_support::LayoutFaults(dialog.pcConf->ActivePage())),
              "");
    Click(dialog.btnCancel);
  });
}

// Only the Filters frame's caption and the Clips page's "-->" and ".ctt" are bold.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageLayout,
    testing::ValuesIn(std::vector<PageLayoutCase>{
        {"General", 0,
         {"Maximum Recent Files", "Disable Splash Box", "Skip Recycle Bin",
          "One-click for Clip Box", "Confirm Closing All Files", "Warn on RTF save",
          "File Name Tabs at Bottom"},
         {}},
        {"Html", 1,
         {"Default Browser :", "&Reload", "External Browsers :", "&x...", "&+...", "HTML Bar",
          "Click on a button to modify the element of it. The changes should be applied "
          "immediately. (Apply Now)",
          "Reset &Current", "&Reset All", "Apply &Now"},
         {}},
        {"Filters", 2,
         {"Open Filters  :", "Save Filters :", "Filters", "&Add", "&Remove", "&Default...",
          "Description  :", "Extension(s) :"},
         {"Filters"}},
        {"Colors", 3,
         {"Text...", "Background...",
          "Left click for text color and rght click for background color", "Default Colors"},
         {}},
        {"Document", 4,
         {"Save Backup as : *.", "Word Wrap", "Trim Trailing Spaces",
          "Trim Trailing Spaces On Save"},
         {}},
        {"Clips", 5,
         {"Clip file path:", "-->", "&New", "&Create", "&Remove...", "Clip Description :",
          "Clip File Name   :", ".ctt", "The changes made here are applied immediately.",
          "&Import..."},
         {"-->", ".ctt"}},
    }),
    CaseName<PageLayoutCase>);

// The sample shows each of its lines whole, on one line, in the editor's font; the grid shows its
// sixteen cells of 28 pixels whole.
TEST_F(Configuration, TheColourSampleShowsEveryLineAndTheGridEveryCellWhole) {
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 3);
    // The grid shows only while the system colours are off.
    if (dialog.chkDefaultCol->Checked()) Click(dialog.chkDefaultCol);
    RECT grid{};
    GetClientRect(dialog.sgCol->Handle(), &grid);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        // Each of the 4 by 4 cells must be 28 pixels square and lie wholly inside the grid's
        // client area.
        const RECT cell = dialog.sgCol->CellRect(col, row);
        EXPECT_EQ(cell.right - cell.left, 28);
        EXPECT_EQ(cell.bottom - cell.top, 28);
        EXPECT_TRUE(cell.left >= 0 && cell.top >= 0 && cell.right <= grid.right &&
                    cell.bottom <= grid.bottom)
            << "cell " << col << "," << row << " is cut";
      }
    HWND memo = dialog.memCol->Handle();
    // The sample memo holds eleven lines.
    EXPECT_EQ(SendMessageA(memo, EM_GETLINECOUNT, 0, 0), 11);
    RECT shown{};
    SendMessageA(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    const std::string text = dialog.memCol->Text();
    HDC dc = GetDC(memo);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(memo, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    // For each non-empty line, the last character's position plus its width must fit the format
    // rectangle on the right, and the line's top plus the font height must fit it at top and
    // bottom.
    for (int line = 0; line < 11; ++line) {
      const LRESULT start = SendMessageA(memo, EM_LINEINDEX, line, 0);
      // EM_LINELENGTH takes a character index, here the line's first.
      const LRESULT length = SendMessageA(memo, EM_LINELENGTH, start, 0);
      if (length == 0) continue;
      const LRESULT last = SendMessageA(memo, EM_POSFROMCHAR, start + length - 1, 0);
      SIZE glyph{};
      GetTextExtentPoint32A(dc, &text[start + length - 1], 1, &glyph);
      // The position packs x and y as 16-bit values; casting to short keeps a position left of or
      // above the control negative.
      const int x = static_cast<short>(LOWORD(last)), y = static_cast<short>(HIWORD(last));
      EXPECT_LE(x + glyph.cx, shown.right) << "line " << line << " is cut at the right";
      EXPECT_TRUE(y >= shown.top && y + metrics.tmHeight <= shown.bottom)
          << "line " << line << " is out of sight";
    }
    // The memo's font is deselected again before the device context is released.
    SelectObject(dc, old);
    ReleaseDC(memo, dc);
    Click(dialog.btnCancel);
  });
}

// --- HTML: browsers ---

// The registry's ".htm" association for the length of a test: a command, or none at all.
class HtmAssociation {
 public:
  // Saves the current ".htm" value and, given a command, creates the test file type's open
  // command. Either way ".htm" then points at that type, so with no command the association names
  // a type that has no program.
  explicit HtmAssociation(const char* command) {
    had_ = Read(".htm", saved_);
    if (command) {
      HKEY key = nullptr;
      if (RegCreateKeyExA(HKEY_CLASSES_ROOT, (std::string(kType) + "\\shell\\open\\command").c_str(),
                          0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) == ERROR_SUCCESS) {
        RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command),
                       static_cast<DWORD>(strlen(command) + 1));
        RegCloseKey(key);
      }
    }
    Write(".htm", kType);
  }
  // Puts the saved value back, then deletes the type's keys deepest first, since RegDeleteKeyA
  // cannot delete a key that still has subkeys; keys never made are simply not found.
  ~HtmAssociation() {
    if (had_) Write(".htm", saved_);
    for (const char* sub : {"\\shell\\open\\command", "\\shell\\open", "\\shell", ""})
      RegDeleteKeyA(HKEY_CLASSES_ROOT, (std::string(kType) + sub).c_str());
  }
  // Not copyable, so only one object restores the registry.
  HtmAssociation(const HtmAssociation&) = delete;
  HtmAssociation& operator=(const HtmAssociation&) = delete;

 private:
  // The file type the tests create, which the destructor deletes again.
  static constexpr char kType[] = "QuilloryConfTests.Page";
  // Reads a key's default value. The size passed leaves one zeroed byte, so the text ends even
  // when the stored string has no terminator; returns false for an absent key or a failed read.
  static bool Read(const std::string& name, std::string& value) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    char buffer[1024] = {};
    DWORD size = sizeof(buffer) - 1;
    const bool ok =
        RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) ==
        ERROR_SUCCESS;
    RegCloseKey(key);
    value = buffer;
    return ok;
  }
  // Creates the key if needed and sets its default value; the size counts the terminating zero, as
  // REG_SZ data includes it.
  static void Write(const std::string& name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, name.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return;
    RegSetValueExA(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
  }
  // Whether ".htm" had a value to restore.
  bool had_ = false;
  std::string saved_;
};

std::vector<std::string> ComboRows(const ui::ComboBox* box) {
  std::vector<std::string> rows;
  for (int i = 0; i < box->Count(); ++i) rows.push_back(box->Items(i));
  return rows;
}

// A row of the drop-down list chosen as the user chooses it.
void ChooseRow(ui::ComboBox* box, int row) {
  // After the index is set from code, the CBN_SELCHANGE a combo box sends its parent when the user
  // picks a row is sent too, so the page's handler runs.
  box->SetItemIndex(row);
  SendMessageA(GetParent(box->Handle()), WM_COMMAND,
               MAKEWPARAM(GetDlgCtrlID(box->Handle()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box->Handle()));
  Pump();
}

// The HTML page as laid out: the browsers on top, below them the "HTML Bar" frame holding the
// button strip in two rows (the first ending after the style sheet button), the memo and its buttons.
TEST_F(Configuration, TheHtmlPageHasTheButtonStripInTwoRowsInsideItsFrameBelowTheBrowsers) {
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    // Inner lies within outer's left, right and bottom edges and strictly below its top.
    const auto inside = [](const ui::Control* outer, const ui::Control* inner) {
      return inner->Left() >= outer->Left() && inner->Top() > outer->Top() &&
             inner->Left() + inner->Width() <= outer->Left() + outer->Width() &&
             inner->Top() + inner->Height() <= outer->Top() + outer->Height();
    };
    EXPECT_EQ(dialog.gbHtmlbar->Text(), "HTML Bar");
    EXPECT_TRUE(IsWindowVisible(dialog.gbHtmlbar->Handle()));
    // The strip starts at least 21 pixels below the top of the browser list.
    EXPECT_GE(dialog.tbrHbc->Top(), dialog.cbUserb->Top() + 21) << "below the browsers";
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             dialog.tbrHbc, dialog.memHbc, dialog.btnResetCurrent, dialog.btnDefaulth,
             dialog.btnApplyh})
      EXPECT_TRUE(inside(dialog.gbHtmlbar, c)) << c->Name;
    HWND strip = dialog.tbrHbc->Handle();
    // TB_GETRECT gives a button's rectangle in the strip's client coordinates, looked up by its
    // command id.
    const auto rect = [&](const char* name) {
      RECT r{};
      SendMessageA(strip, TB_GETRECT, dialog.tbrHbc->FindButton(name)->Id(),
                   reinterpret_cast<LPARAM>(&r));
      return r;
    };
    // The style sheet button shares the first row's top with the new-page button; the rule button
    // starts a lower row, which the Php button ends.
    EXPECT_EQ(rect("btnNpage").top, rect("btnCss").top) << "one row up to the style sheet";
    EXPECT_GT(rect("btnHr").top, rect("btnCss").top) << "the rule starts the second row";
    EXPECT_EQ(rect("btnHr").top, rect("btnPhp").top);
    EXPECT_LE(rect("btnPhp").bottom, dialog.tbrHbc->Height()) << "both rows show";
    for (const char* last : {"btnCss", "btnPhp"})
      EXPECT_LE(rect(last).right, dialog.tbrHbc->Width()) << last << " ends its row whole";
    Click(dialog.btnCancel);
  });
}

TEST_F(Configuration, TheDesignatedBrowserIsFoundWhateverItsLetterCase) {
  Settings().WriteString("Browsers", "1", "C:\\Apps\\Viewer.exe");
  Settings().WriteString("Browsers", "2", "C:\\Apps\\Other.exe");
  // Differs from the stored path only in letter case, yet row 2 is chosen.
  form->DesignatedBrowser = "c:\\apps\\OTHER.EXE";
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    EXPECT_EQ(ComboRows(dialog.cbUserb),
              (std::vector<std::string>{"(none)", "C:\\Apps\\Viewer.exe", "C:\\Apps\\Other.exe"}));
    EXPECT_EQ(dialog.cbUserb->ItemIndex(), 2);
    EXPECT_TRUE(dialog.btnRmv->Enabled());
    // Row 0, "(none)", cannot be removed.
    ChooseRow(dialog.cbUserb, 0);
    EXPECT_FALSE(dialog.btnRmv->Enabled());
    // The hint follows the pointer over the list with forward slashes.
    ChooseRow(dialog.cbUserb, 1);
    // A pointer move over the list's area sets its hint to the chosen row's path, written with
    // forward slashes.
    SendMessageA(dialog.tbsHtml->Handle(), WM_MOUSEMOVE, 0,
                 MAKELPARAM(dialog.cbUserb->Left() + 4, dialog.cbUserb->Top() + 30));
    EXPECT_EQ(dialog.cbUserb->Hint, "C:/Apps/Viewer.exe");
    ChooseRow(dialog.cbUserb, 0);
    Click(dialog.btnApply);
    Click(dialog.btnCancel);
  });
  // Applying "(none)" stores it as the designated browser, and only the listed rows get keys.
  EXPECT_EQ(form->DesignatedBrowser, "(none)");
  EXPECT_EQ(Key("Browsers", "Desig"), "(none)");
  EXPECT_EQ(Key("Browsers", "1"), "C:\\Apps\\Viewer.exe");
  for (const char* unused : {"3", "4", "5"})
    EXPECT_EQ(Key("Browsers", unused), "<none>") << "no key is written for a row that is not there";
}

TEST_F(Configuration, AddingMovesAListedBrowserFirstAndASixthDropsTheLast) {
  for (int n = 1; n <= 5; ++n)
    Settings().WriteString("Browsers", std::to_string(n), "C:\\B" + std::to_string(n) + "\\b.exe");
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    // Row 2, C:\B2\b.exe, is chosen so that the open dialog starts in its folder.
    ChooseRow(dialog.cbUserb, 2);
    ui::OpenDialog seen;
    // `seen` records how the dialog was set up; the answer names B4's browser in other letter
    // case.
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {"c:\\b4\\B.EXE"}, &seen);
    Click(dialog.btnUserb);
    EXPECT_EQ(seen.Title, "Choose an external browser");
    EXPECT_EQ(seen.OkButtonCaption, "&Add");
    EXPECT_EQ(seen.Options, ui::ofHideReadOnly | ui::ofFileMustExist | ui::ofEnableSizing)
        << "one browser, which must exist";
    EXPECT_EQ(seen.Filter, "Executables (*.exe)|*.exe|All Files (*.*)|*.*");
    EXPECT_EQ(seen.InitialDir, "C:\\B2\\");
    // The browser already listed moves first, in the letter case just chosen, instead of being
    // added twice.
    EXPECT_EQ(ComboRows(dialog.cbUserb),
              (std::vector<std::string>{"(none)", "c:\\b4\\B.EXE", "C:\\B1\\b.exe", "C:\\B2\\b.exe",
                                        "C:\\B3\\b.exe", "C:\\B5\\b.exe"}));
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {"C:\\New\\n.exe"});
    Click(dialog.btnUserb);
    // A sixth browser goes first and the last row, B5's, drops off; the new one is chosen.
    EXPECT_EQ(ComboRows(dialog.cbUserb),
              (std::vector<std::string>{"(none)", "C:\\New\\n.exe", "c:\\b4\\B.EXE",
                                        "C:\\B1\\b.exe", "C:\\B2\\b.exe", "C:\\B3\\b.exe"}));
    EXPECT_EQ(dialog.cbUserb->ItemIndex(), 1);
    // After the add, the dialog's folder is the stored one, or the program's folder when none is
    // stored.
    EXPECT_EQ(dialog.ods.InitialDir, dialog.IniFile->ReadString("CONFIG", "odsDir",
                                                                ExtractFilePath(App().ExeName())));
    // Removing the last row selects the one before it.
    ChooseRow(dialog.cbUserb, 5);
    Click(dialog.btnRmv);
    EXPECT_EQ(dialog.cbUserb->Count(), 5);
    EXPECT_EQ(dialog.cbUserb->ItemIndex(), 4);
    Click(dialog.btnOk);
  });
  // OK makes the chosen row, B2's, the designated browser and stores the four rows under keys "1"
  // to "4".
  EXPECT_EQ(form->DesignatedBrowser, "C:\\B2\\b.exe");
  EXPECT_EQ(Key("Browsers", "1"), "C:\\New\\n.exe");
  EXPECT_EQ(Key("Browsers", "4"), "C:\\B2\\b.exe");
  EXPECT_EQ(Key("Browsers", "5"), "<none>") << "a removed browser stays removed";
  EXPECT_EQ(Key("Browsers", "Desig"), "C:\\B2\\b.exe");
}

// What the real open dialog showed on its confirm button, read while it was open.
std::string seenOkCaption;

// Timer callback that waits for the real open dialog, found by the standard dialog class "#32770"
// and its title. Once found, it stops its timer so it runs once, reads the OK button's caption and
// posts Cancel so the dialog's modal call returns.
void CALLBACK ReadAndCancelOpenDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA("#32770", "Choose an external browser");
  if (!dialog) return;
  KillTimer(nullptr, timer);
  char text[64] = {};
  GetDlgItemTextA(dialog, IDOK, text, sizeof(text));
  seenOkCaption = text;
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(Configuration, TheRealOpenDialogShowsTheAddCaptionOnItsConfirmButton) {
  ui::OpenDialog ods;
  ods.Title = "Choose an external browser";
  ods.OkButtonCaption = "&Add";
  ods.Filter = "Executables (*.exe)|*.exe|All Files (*.*)|*.*";
  ods.InitialDir = program->Path();
  seenOkCaption.clear();
  // A thread timer without a window; its callback runs every 100 ms from the open dialog's own
  // message loop while ExecuteForReal waits.
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, ReadAndCancelOpenDialog);
  // Cancel makes the dialog return 0.
  EXPECT_EQ(ods.ExecuteForReal(form->Handle()), 0);
  // Stops the timer also when the dialog never appeared.
  KillTimer(nullptr, timer);
  EXPECT_EQ(seenOkCaption, "&Add");
}

// One ".htm" association and what Reload should show for it.
struct ReloadCase {
  const char* name;
  const char* command;  // nullptr: the file type has no command
  const char* shown;
};

class ReloadDefaultBrowser : public Configuration,
                             public testing::WithParamInterface<ReloadCase> {};

// The association is set for this test only and restored when `association` goes out of scope.
TEST_P(ReloadDefaultBrowser, ShowsTheProgramOfTheHtmAssociation) {
  HtmAssociation association(GetParam().command);
  Configure([](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    Click(dialog.btnDefaultb);
    EXPECT_EQ(dialog.edtBmain->Text(), GetParam().shown);
    Click(dialog.btnCancel);
  });
}

// A quoted program path is shown without its quotes and arguments; an unquoted command is shown
// whole, "%1" included; with no command the box is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReloadDefaultBrowser,
    testing::Values(ReloadCase{"Quoted", "\"C:\\Web Tools\\view.exe\" \"%1\"", "C:\\Web Tools\\view.exe"},
                    ReloadCase{"Unquoted", "C:\\Tools\\view.exe %1", "C:\\Tools\\view.exe %1"},
                    ReloadCase{"NoCommand", nullptr, ""}),
    CaseName<ReloadCase>);

// --- HTML: the bar's strings ---

class HtmlStrings : public Configuration {
 protected:
  // Returns null, after failing the expectation, when no strip button has that name.
  static ui::ToolButton* Strip(TfrmConf& dialog, const char* name) {
    ui::ToolButton* button = dialog.tbrHbc->FindButton(name);
    EXPECT_TRUE(button) << name;
    return button;
  }
  // A click on a strip button, as the tool bar reports it.
  static void Press(TfrmConf& dialog, const char* name) {
    // Sends the page the WM_COMMAND a tool button click produces, with the button's id and the
    // strip as sender.
    ui::ToolButton* button = Strip(dialog, name);
    SendMessageA(dialog.tbsHtml->Handle(), WM_COMMAND, MAKEWPARAM(button->Id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(dialog.tbrHbc->Handle()));
    Pump();
  }
  std::string StringOf(int tag) const {
    const char* key = form->HtmlBarClips->Get(tag, true);
    return key ? key : "<none>";
  }
  // Queues the Reset Current confirmation with the given answer.
  void ExpectResetCurrent(int answer) {
    prompts->ExpectMessage(
        "The string value for the current HTML button is being replaced by the program's default "
        "one. Proceed?",
        "Reset Current - Quillory", answer);
  }
};

// The strip copies the main HTML bar's buttons in order, and a button whose tag has no string is
// disabled. The memo stays disabled until a button is pressed, which loads its string and leaves
// Apply Now disabled until the text changes.
TEST_F(HtmlStrings, TheStripFollowsTheBarsTagsAndDisablesButtonsWithoutAString) {
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    ASSERT_EQ(dialog.tbrHbc->ButtonCount(), form->HtmlBar->ButtonCount());
    for (int i = 0; i < dialog.tbrHbc->ButtonCount(); ++i)
      EXPECT_EQ(dialog.tbrHbc->Buttons(i)->Name, form->HtmlBar->Buttons(i)->Name);
    EXPECT_EQ(Strip(dialog, "btnNpage")->Tag, 22);
    EXPECT_EQ(Strip(dialog, "btnImage")->Tag, 20);
    EXPECT_EQ(Strip(dialog, "btnPhp")->Tag, 19);
    for (const char* name : {"btnVib", "btnTable", "btnHclr", "btnSchars"})
      EXPECT_FALSE(Strip(dialog, name)->Enabled()) << name;
    EXPECT_TRUE(Strip(dialog, "btnBold")->Enabled());
    EXPECT_FALSE(dialog.memHbc->Enabled());
    Press(dialog, "btnBold");
    EXPECT_TRUE(dialog.memHbc->Enabled());
    EXPECT_TRUE(Strip(dialog, "btnBold")->Down());
    EXPECT_EQ(dialog.memHbc->Text(), kExpectedHtmlBarStrings[1]);
    EXPECT_FALSE(dialog.btnApplyh->Enabled());
  });
}

// One answer to the question asked when another button is pressed after an edit, with the expected
// result.
struct SwitchCase {
  const char* name;
  int answer;
  const char* boldString;  // nullptr: the default
  const char* down;
  const char* memo;  // nullptr: Italic's string
};

class SwitchingButtons : public HtmlStrings, public testing::WithParamInterface<SwitchCase> {};

// Yes applies the edit to Bold and moves on to Italic, No drops it and moves on, and Cancel keeps
// Bold pressed with the edit still in the memo.
TEST_P(SwitchingButtons, AnEditedStringIsOfferedBeforeAnotherButtonIsChosen) {
  const SwitchCase& c = GetParam();
  Configure([&](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    Press(dialog, "btnBold");
    TypeOver(dialog.memHbc, "<STRONG>^|</STRONG>");
    EXPECT_TRUE(dialog.btnApplyh->Enabled());
    prompts->ExpectMessage("Apply the changes to the HTML Bar button item?",
                           "HTML Button Items - Quillory", c.answer);
    Press(dialog, "btnItalic");
    EXPECT_TRUE(Strip(dialog, c.down)->Down());
    EXPECT_EQ(dialog.memHbc->Text(), c.memo ? c.memo : kExpectedHtmlBarStrings[2]);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(StringOf(1), c.boldString ? c.boldString : kExpectedHtmlBarStrings[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SwitchingButtons,
    testing::Values(SwitchCase{"Yes", IDYES, "<STRONG>^|</STRONG>", "btnItalic", nullptr},
                    SwitchCase{"No", IDNO, nullptr, "btnItalic", nullptr},
                    SwitchCase{"Cancel", IDCANCEL, nullptr, "btnBold", "<STRONG>^|</STRONG>"}),
    CaseName<SwitchCase>);

// Apply Now refuses an empty text and one holding "$", then applies a valid one and disables
// itself; the later Cancel does not undo it.
TEST_F(HtmlStrings, ApplyNowRefusesAnEmptyStringAndADollarSign) {
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    Press(dialog, "btnBold");
    TypeOver(dialog.memHbc, "");
    prompts->ExpectMessage("You must enter some text bofore applying the changes!", "Quillory",
                           IDOK);
    Click(dialog.btnApplyh);
    TypeOver(dialog.memHbc, "<B>$</B>");
    prompts->ExpectMessage("An HTML bar string cannot hold a \"$\".", "Quillory", IDOK);
    Click(dialog.btnApplyh);
    TypeOver(dialog.memHbc, "<B>^|</B>!");
    Click(dialog.btnApplyh);
    EXPECT_FALSE(dialog.btnApplyh->Enabled());
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(StringOf(1), "<B>^|</B>!") << "Apply Now is not undone by Cancel";
}

TEST_F(HtmlStrings, ResetAllGivesTheDefaultsBackEvenAfterCancel) {
  // A custom string for tag 3, shown when Underline is pressed.
  form->HtmlBarClips->SetKey(3, "<U>x</U>", 8);
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    Press(dialog, "btnULine");
    prompts->ExpectMessage(
        "All the HTML button's string values are being replaced by the program's default ones. "
        "Proceed?",
        "Reset All - Quillory", IDNO);
    Click(dialog.btnDefaulth);
    EXPECT_EQ(dialog.memHbc->Text(), "<U>x</U>");
    prompts->ExpectMessage(
        "All the HTML button's string values are being replaced by the program's default ones. "
        "Proceed?",
        "Reset All - Quillory", IDYES);
    // Yes restores every default at once, and Cancel does not undo it; all 23 strings are held
    // afterwards.
    Click(dialog.btnDefaulth);
    EXPECT_EQ(dialog.memHbc->Text(), kExpectedHtmlBarStrings[3]);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(form->HtmlBarClips->Count(), 23);
  EXPECT_EQ(StringOf(3), kExpectedHtmlBarStrings[3]);
}

// The program starts with a string file of `pairs` default pairs (tags 0 to pairs - 1).
class ShortHtmlBarStrings : public HtmlStrings, public testing::WithParamInterface<int> {
 protected:
  // Writes the string file with the defaults for tags 0 to GetParam() - 1 before the program
  // starts.
  void SetUp() override {
    MakeFolders();
    UserItems strings;
    for (int tag = 0; tag < GetParam(); ++tag) strings.Add(kExpectedHtmlBarStrings[tag], 0, "", 0);
    ASSERT_TRUE(strings.SaveToFile(program->Path() + "hbctt.ini", "HTML Bar Clips"));
    StartProgram();
  }
  // The string file as the exit writes it.
  UserItems Saved() {
    // Closing the main form writes the string file, which is then read back.
    EXPECT_TRUE(form->Close());
    UserItems saved;
    EXPECT_TRUE(saved.LoadFromFile(program->Path() + "hbctt.ini"));
    return saved;
  }
};

TEST_P(ShortHtmlBarStrings, ResetCurrentOnTheNewPageButtonAddsFillersAndItsDefault) {
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    // With no button pressed, Reset Current asks first, then says that a button must be chosen.
    ExpectResetCurrent(IDYES);
    prompts->ExpectMessage(
        "You should press one of the buttons above to change the string value attached to it.",
        "Quillory", IDOK);
    Click(dialog.btnResetCurrent);
    Press(dialog, "btnNpage");
    // The new-page button, tag 22, has no string in the short file.
    EXPECT_EQ(dialog.memHbc->Text(), "");
    ExpectResetCurrent(IDYES);
    Click(dialog.btnResetCurrent);
    EXPECT_EQ(dialog.memHbc->Text(), kExpectedHtmlBarStrings[22]);
    Click(dialog.btnCancel);
  });
  const UserItems saved = Saved();
  ASSERT_EQ(saved.Count(), 23);
  EXPECT_STREQ(saved.Get(22, true), kExpectedHtmlBarStrings[22]);
  // Tags between the file's last and 22 are filled with a single space, e.g. 10 to 21 for a file
  // of ten; a file of twenty-two needs none.
  for (int tag = GetParam(); tag < 22; ++tag) EXPECT_STREQ(saved.Get(tag, true), " ") << tag;
  EXPECT_STREQ(saved.Get(0, true), kExpectedHtmlBarStrings[0]);
}

// A string applied for tag 22 is counted, so 23 pairs are held and saved, and the file's last
// original tag keeps its default.
TEST_P(ShortHtmlBarStrings, ApplyNowOnTheNewPageButtonIsCountedAndSaved) {
  Configure([this](TfrmConf& dialog) {
    ChoosePage(dialog, 1);
    Press(dialog, "btnNpage");
    TypeOver(dialog.memHbc, "<HTML>^|</HTML>");
    Click(dialog.btnApplyh);
    Click(dialog.btnCancel);
  });
  EXPECT_EQ(form->HtmlBarClips->Count(), 23);
  const UserItems saved = Saved();
  ASSERT_EQ(saved.Count(), 23);
  EXPECT_STREQ(saved.Get(22, true), "<HTML>^|</HTML>");
  EXPECT_STREQ(saved.Get(GetParam() - 1, true), kExpectedHtmlBarStrings[GetParam() - 1]);
}

// Twenty-two pairs lack only the new-page tag; ten leave a gap before it.
INSTANTIATE_TEST_SUITE_P(Pairs, ShortHtmlBarStrings, testing::Values(22, 10));

}  // namespace
