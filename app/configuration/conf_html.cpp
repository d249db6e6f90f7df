// The configuration dialog's HTML page: the browsers of View in Browser and the editor of the HTML
// bar strings.
#include <algorithm>

#include "app/configuration/configuration.h"
#include "app/documents/file_checks.h"
#include "app/documents/paths.h"
#include "app/window/html_bar_buttons.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {

// Every control the page builds gets its own copy of this 8-point font.
ui::Font DialogFont() {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  return font;
}

// Hints show paths this way: C:\Tools\web.exe becomes C:/Tools/web.exe.
std::string WithSlashes(std::string text) {
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// Browser paths are matched regardless of case: "C:\B.EXE" equals "c:\b.exe".
bool SameText(const std::string& a, const std::string& b) {
  return LowerCase(a) == LowerCase(b);
}

// The default value of a key under HKEY_CLASSES_ROOT; false when the key or value is missing.
bool ReadClassesValue(const std::string& keyName, std::string& value) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
    return false;
  // The size passed to the query is one less than the zeroed buffer, so a value that fills it
  // still ends in a zero byte.
  char buffer[2048] = {};
  DWORD size = sizeof(buffer) - 1;
  DWORD type = 0;
  // Only string values count; a key whose default value has another type gives false, like a
  // missing one.
  const bool read = RegQueryValueExA(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(buffer),
                                     &size) == ERROR_SUCCESS &&
                    (type == REG_SZ || type == REG_EXPAND_SZ);
  RegCloseKey(key);
  // On failure the caller's string keeps whatever it held; the callers pass empty strings and test
  // for empty.
  if (read) value = buffer;
  return read;
}

}  // namespace

void TfrmConf::BuildHtmlPage() {
  // Returns the control it is given, so creating and placing fit in one expression.
  const auto place = [this](auto* control, int left, int top, int width, int height) {
    control->SetFont(DialogFont());
    control->SetBounds(left, top, width, height);
    return control;
  };
  // The label's own Width and Height are read back after the caption is set, so its bounds follow
  // the text.
  const auto label = [this](const std::string& caption, int left, int top) {
    ui::Label* made = tbsHtml->Add<ui::Label>();
    made->SetFont(DialogFont());
    made->SetCaption(caption);
    made->SetBounds(left, top, made->Width(), made->Height());
    return made;
  };
  const auto button = [&](const std::string& caption, int left, int top, int width) {
    ui::Button* made = place(tbsHtml->Add<ui::Button>(), left, top, width, 23);
    made->SetCaption(caption);
    return made;
  };
  brDefault = label("Default Browser :", 8, 12);
  edtBmain = place(tbsHtml->Add<ui::Edit>(), 112, 8, 360, 21);
  // The default browser is shown read-only; only Reload changes it, from the registry.
  SendMessageA(edtBmain->Handle(), EM_SETREADONLY, TRUE, 0);
  edtBmain->SetBackColor(ui::clBtnFace);
  edtBmain->SetTabStop(false);
  btnDefaultb = button("&Reload", 478, 7, 75);
  btnDefaultb->Hint = "Reload the default browser|";
  brExternal = label("External Browsers :", 8, 42);
  cbUserb = place(tbsHtml->Add<ui::ComboBox>(), 112, 38, 360, 200);
  cbUserb->SetBackColor(ui::clBtnFace);
  btnRmv = button("&x...", 478, 37, 36);
  btnRmv->Hint = "Remove current item from the list|";
  btnUserb = button("&+...", 517, 37, 36);
  btnUserb->Hint =
      "Open up an open dialog box to add external web browsers for HTML to the list|";

  gbHtmlbar = place(tbsHtml->Add<ui::Bevel>(), 4, 68, 554, 204);
  gbHtmlbar->SetFont(DialogFont());
  gbHtmlbar->SetText("HTML Bar");
  // The strip stands where it is put, in the frame, not at the top of the page as a bar does.
  tbrHbc = tbsHtml->Add<ui::ToolBar>();
  tbrHbc->SetAlign(ui::Align::None);
  place(tbrHbc, 8, 88, 392, 52);
  tbrHbc->SetImages(main_->imlHtml.get());
  size_t count = 0;
  const HtmlBarButtonRow* rows = HtmlBarButtonRows(count);
  for (size_t i = 0; i < count; ++i) {
    const HtmlBarButtonRow& row = rows[i];
    // Only separator rows keep their style; every other row becomes a plain button.
    ui::ToolButton* strip = tbrHbc->AddButton(
        row.name, row.imageIndex, "", row.style == ui::ToolButtonStyle::Separator
                                          ? ui::ToolButtonStyle::Separator
                                          : ui::ToolButtonStyle::Button);
    // The tag is the button's index into the HTML bar string table; FillHtmlPage overwrites it
    // with the main bar's tags.
    strip->Tag = row.tag;
    // Two rows, the first ending after the style sheet button.
    if (std::string(row.name) == "btnCss") strip->SetWrap(true);
    // Separators take the wrap above but no handler, since they have no string.
    if (row.style == ui::ToolButtonStyle::Separator) continue;
    // The buttons that insert no string of the table have nothing to edit.
    if (row.tag < 0 && std::string(row.name) != "btnTable") strip->SetEnabled(false);
    strip->OnClick = [this](ui::Component* s) { tbcClicks(s); };
  }
  // The strip takes the height of both rows and the width of the longer one, the second: its
  // last button would be cut off in a narrower strip.
  tbrHbc->SetAutoSize(true);
  // Turned off right after the one-time sizing, so the bounds set below are not resized again.
  tbrHbc->SetAutoSize(false);
  int stripWidth = 0;
  // TB_GETITEMRECT gives each button's rectangle in the strip. The largest right edge is the
  // width; if the last button of the second row ends at 380, the strip is 380 wide.
  for (int i = 0; i < tbrHbc->ButtonCount(); ++i) {
    RECT r{};
    SendMessageA(tbrHbc->Handle(), TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    stripWidth = std::max(stripWidth, static_cast<int>(r.right));
  }
  // This keeps the height from the autosizing and replaces only the width.
  tbrHbc->SetBounds(8, 88, stripWidth, tbrHbc->Height());
  memHbc = place(tbsHtml->Add<ui::Memo>(), 8, 144, stripWidth, 116);
  memHbc->SetWordWrap(true);
  // The memo stays disabled until a strip button is clicked; tbcClicks enables it.
  memHbc->SetEnabled(false);
  memHbc->SetBackColor(ui::clBtnFace);
  // The hint and the buttons stand right of the strip, inside the frame.
  const int side = 8 + stripWidth + 8;
  // This spans the room up to the frame's right edge less a 4-pixel margin. The frame ends at 4 +
  // 554 = 558; with a strip 380 wide, side is 396 and the width 558 - 4 - 396 = 158.
  const int sideWidth = gbHtmlbar->Left() + gbHtmlbar->Width() - 4 - side;
  lblTbc = label("", side, 88);
  lblTbc->AutoSize = false;
  lblTbc->SetBounds(side, 88, sideWidth, 82);
  lblTbc->SetCaption(
      "Click on a button to modify the element of it. The changes should be applied immediately. "
      "(Apply Now)");
  btnResetCurrent = button("Reset &Current", side, 176, 100);
  btnDefaulth = button("&Reset All", side, 206, 100);
  btnApplyh = button("Apply &Now", side, 236, 100);
  // Nothing is picked or edited yet, so both wait for a strip button.
  btnApplyh->SetEnabled(false);
  btnResetCurrent->SetEnabled(false);

  btnDefaultb->OnClick = [this](ui::Component* s) { btnDefaultbClick(s); };
  btnUserb->OnClick = [this](ui::Component* s) { btnUserbClick(s); };
  btnRmv->OnClick = [this](ui::Component* s) { btnRmvClick(s); };
  cbUserb->OnClick = [this](ui::Component* s) { cbUserbChange(s); };
  memHbc->OnChange = [this](ui::Component* s) { memHbcChange(s); };
  // The memo takes every key, Enter as a line break; Escape still cancels the dialog, as
  // IsDialogMessage would elsewhere.
  memHbc->OnKeyPress = [this](ui::Component*, char& key) {
    if (key != VK_ESCAPE) return;
    // Zeroing the key keeps Escape out of the memo; the modal result then closes the dialog.
    key = 0;
    ModalResult = ui::mrCancel;
  };
  btnApplyh->OnClick = [this](ui::Component* s) { btnApplyhClick(s); };
  btnDefaulth->OnClick = [this](ui::Component* s) { btnDefaulthClick(s); };
  btnResetCurrent->OnClick = [this](ui::Component* s) { btnResetCurrentClick(s); };
  // Moving the mouse over the page refreshes the hints of the two browser fields.
  tbsHtml->OnMouseMove = [this](ui::Control* s, unsigned shift, int x, int y) {
    tbsHtmlMouseMove(s, shift, x, y);
  };
  // Behind the controls standing in it, those made after it too.
  gbHtmlbar->SendToBack();
}

void TfrmConf::FillHtmlPage() {
  ui::Font font = main_->lll->GetFont();
  memHbc->SetFont(font);
  // The page control's font colour holds the document background, which is also what
  // AddDocumentTab paints editors with; a disabled memo looks like the face of a button.
  memHbc->SetBackColor(memHbc->Enabled() ? main_->pc1->GetFont().Color : ui::clBtnFace);
  btnResetCurrent->SetEnabled(memHbc->Enabled());
  // Tags come from the main HTML bar, for as many buttons as both have, so each strip button edits
  // the same table entry as its twin.
  for (int i = 0; i < main_->HtmlBar->ButtonCount() && i < tbrHbc->ButtonCount(); ++i)
    tbrHbc->Buttons(i)->Tag = main_->HtmlBar->Buttons(i)->Tag;
  // The default browser is read again from the registry each time the page is filled.
  btnDefaultbClick(btnDefaultb);
  // Row 0 is always "(none)". Keys 1 to 5 follow, and empty ones are skipped, so keys 1 and 3 give
  // "(none)", key 1, key 3.
  std::vector<std::string> rows{"(none)"};
  for (int n = 1; n <= 5; ++n) {
    const std::string browser = IniFile->ReadString("Browsers", std::to_string(n), "");
    if (!browser.empty()) rows.push_back(browser);
  }
  // The designated browser is matched regardless of case; with no match the selection stays on
  // "(none)".
  int selected = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (SameText(rows[i], main_->DesignatedBrowser)) {
      selected = static_cast<int>(i);
      break;
    }
  SetBrowserRows(rows, selected);
  cbUserbChange(cbUserb);
}

void TfrmConf::SetBrowserRows(const std::vector<std::string>& rows, int selected) {
  cbUserb->Clear();
  for (const std::string& row : rows) cbUserb->AddItem(row);
  // The selection is clamped to the last row. Selecting 3 in a three-row list gives 2; an empty
  // list gives -1, which means no selection.
  cbUserb->SetItemIndex(std::min(selected, cbUserb->Count() - 1));
}

// Each time the page shows, buttons whose tag is negative are disabled. This only disables; it
// never enables a button again.
void TfrmConf::tbsHtmlShow(ui::Component*) {
  for (int i = 0; i < tbrHbc->ButtonCount(); ++i) {
    ui::ToolButton* strip = tbrHbc->Buttons(i);
    if (strip->Style != ui::ToolButtonStyle::Separator && strip->Tag < 0) strip->SetEnabled(false);
  }
}

void TfrmConf::tbsHtmlMouseMove(ui::Control*, unsigned, int x, int y) {
  // The combo is tested first: it lies below the edit, so a point past the combo's top-left corner
  // also passes the edit's test. At x 200, y 50 the combo's hint is set.
  if (x > cbUserb->Left() && y > cbUserb->Top()) {
    const int row = cbUserb->ItemIndex();
    // With no row selected the hint is empty.
    cbUserb->Hint = WithSlashes(row >= 0 ? cbUserb->Items(row) : std::string());
  } else if (x > edtBmain->Left() && y > edtBmain->Top()) {
    edtBmain->Hint = WithSlashes(edtBmain->Text());
  }
}

void TfrmConf::btnDefaultbClick(ui::Component*) {
  std::string type, command;
  ReadClassesValue(".htm", type);
  // The file type named by ".htm" leads to its open command; with no type nothing more is read.
  if (!type.empty()) ReadClassesValue(type + "\\shell\\open\\command", command);
  // A quoted command keeps only the text inside the first quotes, so "\"C:\B\b.exe\" -url \"%1\""
  // gives C:\B\b.exe. An unquoted command stays whole, arguments included.
  if (!command.empty() && command[0] == '"') {
    command.erase(0, 1);
    const size_t quote = command.find('"');
    if (quote != std::string::npos) command.erase(quote);
  }
  edtBmain->SetText(command.empty() ? command : MakeLongPath(command));
}

// Row 0, "(none)", cannot be removed.
void TfrmConf::cbUserbChange(ui::Component*) { btnRmv->SetEnabled(cbUserb->ItemIndex() > 0); }

void TfrmConf::btnUserbClick(ui::Component*) {
  // The dialog's starting folder is put back on every way out of the method, exceptions included.
  struct RestoreFolder {
    ui::OpenDialog& dialog;
    std::string folder;
    ~RestoreFolder() { dialog.InitialDir = folder; }
  } restore{ods, ods.InitialDir};
  ods.Title = "Choose an external browser";
  ods.OkButtonCaption = "&Add";
  ods.Filter = "Executables (*.exe)|*.exe|All Files (*.*)|*.*";
  const int selected = cbUserb->ItemIndex();
  // The file dialog opens in the selected browser's folder, or in its default one when "(none)" is
  // selected.
  ods.InitialDir = selected > 0 ? ExtractFilePath(cbUserb->Items(selected)) : std::string();
  if (ods.Execute() && !ods.FileName.empty()) {
    std::vector<std::string> rows;
    for (int i = 0; i < cbUserb->Count(); ++i)
      if (i == 0 || !SameText(cbUserb->Items(i), ods.FileName)) rows.push_back(cbUserb->Items(i));
    rows.insert(rows.begin() + 1, ods.FileName);
    // "(none)" and at most five browsers.
    if (rows.size() > 6) rows.erase(rows.begin() + 6);
    SetBrowserRows(rows, 1);
  }
  cbUserbChange(cbUserb);
  cbUserb->SetFocus();
}

void TfrmConf::btnRmvClick(ui::Component*) {
  const int row = cbUserb->ItemIndex();
  if (row > 0) {
    std::vector<std::string> rows;
    for (int i = 0; i < cbUserb->Count(); ++i)
      if (i != row) rows.push_back(cbUserb->Items(i));
    // The selection stays at the same index, which is now the next row. Removing row 3 of four
    // clamps it to row 2.
    SetBrowserRows(rows, row);
    cbUserb->SetFocus();
  }
  cbUserbChange(cbUserb);
}

bool TfrmConf::ApplyHtml() {
  const int selected = cbUserb->ItemIndex();
  // With nothing selected, "(none)" is stored as the designated browser.
  const std::string designated = selected >= 0 ? cbUserb->Items(selected) : "(none)";
  main_->DesignatedBrowser = designated;
  // Only listed rows are written; keys beyond them are removed, so that a removed browser stays
  // removed.
  for (int n = 1; n <= 5; ++n) {
    // Combo row n goes to key n, and row 0 is skipped. With three rows, keys 1 and 2 are written
    // and keys 3 to 5 deleted.
    const std::string row = n < cbUserb->Count() ? cbUserb->Items(n) : std::string();
    if (!row.empty()) IniFile->WriteString("Browsers", std::to_string(n), row);
    else IniFile->DeleteKey("Browsers", std::to_string(n));
  }
  IniFile->WriteString("Browsers", "Desig", designated);
  IniFile->WriteString("Browsers", "DBrowser", edtBmain->Text());
  // A pending memo edit goes through Apply Now's checks. A refusal there shows its message, but
  // the page still reports success.
  if (memHbc->Modified()) btnApplyhClick(btnApplyh);
  return true;
}

// tbcClicks keeps at most one button down, so the first one found is the one.
ui::ToolButton* TfrmConf::PressedStripButton() const {
  for (int i = 0; i < tbrHbc->ButtonCount(); ++i)
    if (tbrHbc->Buttons(i)->Down()) return tbrHbc->Buttons(i);
  return nullptr;
}

void TfrmConf::tbcClicks(ui::Component* sender) {
  // A sender that is not a strip button is ignored.
  auto* pressed = dynamic_cast<ui::ToolButton*>(sender);
  if (!pressed) return;
  memHbc->SetEnabled(true);
  memHbc->SetBackColor(main_->pc1->GetFont().Color);
  if (memHbc->Modified()) {
    ui::CenterMousePointer();
    const int answer = ui::ShowMessageBox("Apply the changes to the HTML Bar button item?",
                                          "HTML Button Items - Quillory", MB_YESNOCANCEL);
    // Cancel: the button that was down stays down and the edit stays in the memo.
    if (answer == IDCANCEL) return;
    // This runs before the buttons are released below, so the edit is stored under the button that
    // was down, not the one just clicked.
    if (answer == IDYES) btnApplyhClick(btnApplyh);
  }
  // Only the clicked button stays down.
  for (int i = 0; i < tbrHbc->ButtonCount(); ++i) tbrHbc->Buttons(i)->SetDown(false);
  pressed->SetDown(true);
  // A missing string shows as an empty memo.
  const char* key = main_->HtmlBarClips->Get(pressed->Tag, true);
  memHbc->SetText(key ? key : "");
  // Cleared after loading, so text just shown does not count as an edit.
  memHbc->SetModified(false);
  memHbcChange(memHbc);
  if (memHbc->Enabled() && memHbc->Visible()) memHbc->SetFocus();
}

void TfrmConf::memHbcChange(ui::Component*) {
  btnApplyh->SetEnabled(memHbc->Modified());
  btnResetCurrent->SetEnabled(memHbc->Enabled());
}

void TfrmConf::btnApplyhClick(ui::Component*) {
  const std::string text = memHbc->Text();
  if (text.empty()) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("You must enter some text bofore applying the changes!", "Quillory",
                       MB_OK | MB_ICONERROR);
    return;
  }
  // The string file ends a string at its first "$": the rest would become another pair's text.
  if (text.find('$') != std::string::npos) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("An HTML bar string cannot hold a \"$\".", "Quillory",
                       MB_OK | MB_ICONERROR);
    return;
  }
  ui::ToolButton* pressed = PressedStripButton();
  // With no button down, or one without a table entry, there is nothing to store.
  if (!pressed || pressed->Tag < 0) {
    btnApplyh->SetEnabled(false);
    return;
  }
  UserItems* table = main_->HtmlBarClips;
  const int tag = pressed->Tag;
  // Filler pairs up to the tag, so that its pair is counted and saved at exit.
  while (table->Count() <= tag)
    if (!table->Add(" ", 0, " ", 0)) return;
  // The length is passed along with the text.
  table->SetKey(tag, text.c_str(), static_cast<int32_t>(text.size()));
  memHbc->SetModified(false);
  btnApplyh->SetEnabled(false);
}

void TfrmConf::btnResetCurrentClick(ui::Component*) {
  ui::CenterMousePointer();
  if (ui::ShowMessageBox("The string value for the current HTML button is being replaced by the "
                         "program's default one. Proceed?",
                         "Reset Current - Quillory", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The question comes first; the missing button is reported only after a Yes.
  ui::ToolButton* pressed = PressedStripButton();
  if (!pressed || pressed->Tag < 0) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "You should press one of the buttons above to change the string value attached to it.",
        "Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  UserItems* table = main_->HtmlBarClips;
  const int tag = pressed->Tag;
  while (table->Count() <= tag)
    if (!table->Add(" ", 0, " ", 0)) return;
  main_->ResetHtmlBarClips(table, false, tag);
  // The flag is cleared first, so tbcClicks does not offer to apply the old edit over the reset
  // string, and it then loads the reset text.
  memHbc->SetModified(false);
  tbcClicks(pressed);
}

void TfrmConf::btnDefaulthClick(ui::Component*) {
  ui::CenterMousePointer();
  if (ui::ShowMessageBox("All the HTML button's string values are being replaced by the "
                         "program's default ones. Proceed?",
                         "Reset All - Quillory", MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // The flag is cleared so the reload below asks nothing. With no button down the memo keeps its
  // old text.
  memHbc->SetModified(false);
  main_->ResetHtmlBarClips(main_->HtmlBarClips, true, 0);
  if (ui::ToolButton* pressed = PressedStripButton()) tbcClicks(pressed);
}
