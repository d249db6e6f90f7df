// The Clips page of the side pane: the library chooser, the clip list and how a clip goes into the
// document; showing, switching and sizing the side pane; the Result Box of clip searches.
#include <algorithm>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "app/window/menu_tables.h"
#include "panes/clip_logic.h"
#include "panes/screen_fonts.h"
#include "ui/prompts.h"

namespace {

// Splitter1Moved widens the side pane back to this when it is dragged narrower.
constexpr int kMinPaneWidth = 150;
// The floor that a drag of ResultSplitter leaves the Result Box.
constexpr int kMinResultHeight = 40;
// The chooser's height with its list dropped down.
constexpr int kChooserHeight = 200;

}  // namespace

// Makes the Clips page's controls and wires their handlers; the chooser's font is set before its
// bounds are read, because quotesTop and the list's row height both depend on the fonts.
void TForm1::BuildClipBox() {
  Bevel1 = tsClips->Add<ui::Panel>();
  Bevel1->Name = "Bevel1";
  Bevel1->SetBounds(0, 0, 145, 44);
  // The chooser and the quote boxes stand on the header strip; the chooser follows the strip's
  // width, anchored while the strip still has the width it is laid out for.
  ComboBox1 = Bevel1->Add<ui::ComboBox>();
  ComboBox1->Name = "ComboBox1";
  ui::Font comboFont = ComboBox1->GetFont();
  comboFont.Name = "MS Sans Serif";
  comboFont.Size = 10;
  ComboBox1->SetFont(comboFont);
  ComboBox1->SetBounds(2, 1, 141, kChooserHeight);
  ComboBox1->SetAnchors(ui::akLeft | ui::akTop | ui::akRight);
  Bevel1->SetAlign(ui::Align::Top);
  ComboBox1->OnClick = [this](Component* sender) { ComboBox1Click(sender); };
  // The quote check boxes and the version label stand just under the chooser, whose height its
  // font makes.
  const int quotesTop = ComboBox1->Top() + ComboBox1->Height() + 1;
  chkQuotes = Bevel1->Add<ui::CheckBox>();
  chkQuotes->Name = "chkQuotes";
  chkQuotes->SetText("Quotes");
  chkQuotes->Hint = "Single Quotes|Put a font name in single quotes";
  chkQuotes->SetBounds(4, quotesTop, 64, 17);
  chkQuotes->SetVisible(false);
  chkQuotes->OnClick = [this](Component* sender) { chk2QuotesClick(sender); };
  chkDouble = Bevel1->Add<ui::CheckBox>();
  chkDouble->Name = "chkDouble";
  chkDouble->SetText("Double");
  chkDouble->Hint = "Double Quotes|Put a font name in double quotes";
  chkDouble->SetBounds(72, quotesTop, 64, 17);
  chkDouble->SetVisible(false);
  chkDouble->OnClick = [this](Component* sender) { chk2QuotesClick(sender); };

  ListBox1 = tsClips->Add<ui::ListBox>(true);
  ListBox1->Name = "ListBox1";
  ui::Font listFont = ListBox1->GetFont();
  listFont.Name = "MS Sans Serif";
  listFont.Size = 8;
  ListBox1->SetFont(listFont);
  ListBox1->SetAlign(ui::Align::Client);
  ListBox1->OnClick = [this](Component* sender) { ListBox1Click(sender); };
  ListBox1->OnDblClick = [this](Component* sender) { ListBox1DblClick(sender); };
  ListBox1->OnKeyDown = [this](Component* sender, WORD& key, unsigned shift) {
    ListBox1KeyDown(sender, key, shift);
  };
  ListBox1->OnMouseDown = [this](ui::Control* sender, ui::MouseButton button, unsigned shift, int x,
                                 int y) { ListBox1MouseDown(sender, button, shift, x, y); };
  ListBox1->OnMouseMove = [this](ui::Control* sender, unsigned shift, int x, int y) {
    ListBox1MouseMove(sender, shift, x, y);
  };
  ListBox1->OnDrawItem = [this](ui::ListBox* sender, int index, const RECT& rect, bool selected,
                                HDC dc) { ListBox1DrawItem(sender, index, rect, selected, dc); };
  // Runs after the list's font is set, since the row height is worked out from that font's size.
  SetClipRowHeight();

  // One popup menu serves the page, the list and the header strip; a right click on the list has
  // already prepared it for the row under the pointer in ListBox1MouseDown.
  mnpClipBox = std::make_unique<ui::PopupMenu>();
  mnpClipBox->Name = "mnpClipBox";
  mnpClipBox->Owner = Handle();
  BuildMenu(*this, *mnpClipBox, ClipBoxPopupRows());
  // A right click elsewhere on the page finds no row under the pointer.
  mnpClipBox->OnPopup = [this](Component*) {
    if (mnpClipBox->PopupComponent != ListBox1) PrepareClipPopup(-1);
  };
  tsClips->Popup = mnpClipBox.get();
  ListBox1->Popup = mnpClipBox.get();
  Bevel1->Popup = mnpClipBox.get();

  // Hidden until mnuClipBoxClicks shows the side pane and places the splitter at the pane's right
  // edge.
  Splitter1 = Add<ui::Splitter>();
  Splitter1->Name = "Splitter1";
  Splitter1->SetBounds(153, 0, 3, 100);
  Splitter1->SetAlign(ui::Align::Left);
  Splitter1->SetVisible(false);
  Splitter1->OnMoved = [this](Component* sender) { Splitter1Moved(sender); };
  pc0->OnChange = [this](Component* sender) { pc0Change(sender); };
}

// Built-in libraries come first, then user files in their stored order, which is the order
// ClipLibraryPath maps indexes back through; a missing description still adds an empty item so
// later positions stay aligned.
void TForm1::FillClipLibraryCombo(ui::ComboBox* combo) {
  combo->Clear();
  for (int i = 0; i < clip_logic::kBuiltinCount; ++i)
    combo->AddItem(clip_logic::Builtin(i).caption);
  for (int i = 0; i < UserClipFiles->Count(); ++i) {
    const char* description = UserClipFiles->Get(i, true);
    combo->AddItem(description ? description : "");
  }
  combo->SetItemIndex(0);
}

// Indexes up to BuiltinClipLast name a built-in file in the program folder, higher ones a user
// file counted from UserClipBase, and a negative index gives the program folder alone. A user
// entry with no path gives an empty string, which SaveClipFile refuses.
std::string TForm1::ClipLibraryPath(int index) const {
  if (index >= 0 && index <= BuiltinClipLast)
    return ProgramFolder() + clip_logic::Builtin(index).fileName;
  if (index > BuiltinClipLast) {
    const char* path = UserClipFiles->Get(index - UserClipBase, false);
    return path ? path : "";
  }
  return ProgramFolder();
}

std::string TForm1::ClipLibraryPath() const { return ClipLibraryPath(ComboBox1->ItemIndex()); }

// A built-in library that fails to load is rebuilt from defaults and written back, so its file
// exists again afterwards; a user library that loads is rewritten as loaded.
void TForm1::ComboBox1Click(Component* sender) {
  auto* combo = static_cast<ui::ComboBox*>(sender);
  if (combo == ComboBox1) UpdateQuoteCheckBoxes();
  const int index = combo->ItemIndex();
  if (index >= 0) {
    const std::string path = ClipLibraryPath(index);
    if (index <= BuiltinClipLast) {
      if (!ClipList->LoadFromFile(path)) {
        ui::CenterMousePointer();
        ui::ShowMessageBox(clip_logic::Builtin(index).loadFailure, "Quillory",
                           MB_OK | MB_ICONERROR);
        clip_logic::BuildDefaults(index, *ClipList, InstalledFontNames());
      }
      ClipLoadFailed = false;
      ClipList->SaveToFile(path);
    } else if (ClipList->LoadFromFile(path)) {
      ClipLoadFailed = false;
      ClipList->SaveToFile(path);
    } else {
      // The user's file is left as it is: the empty list is never written over it.
      ClipLoadFailed = true;
      ui::CenterMousePointer();
      ui::ShowMessageBox(
          "Could load user clip items.\n\nMaybe something is wrong with \"" + path + "\".",
          "Load Clips - Quillory", MB_OK | MB_ICONERROR);
    }
    // The list is refilled from the loaded table only when an item is chosen, but its scroll
    // extent is refitted in every case.
    FillListFromClipTable(ListBox1);
  }
  FitListBoxExtent(ListBox1);
}

void TForm1::FillListFromClipTable(ui::ListBox* listBox) {
  // Keys hold no line breaks, so row r always shows item r; an empty key is an empty row.
  listBox->SetItems(ClipList->Count(), [this](int i) { return ClipList->Get(i, true); });
}

// With no chooser item selected nothing is saved, even though the path is computed first.
void TForm1::SaveClipFile(VokList* list) {
  const std::string path = ClipLibraryPath();
  if (ComboBox1->ItemIndex() < 0) return;
  if (path.empty()) {
    ui::ShowMessageBox("Error!\n\nCannot create a valid clip file.", App().Title(), MB_OK);
    return;
  }
  // A list that failed to load holds nothing of its file: writing it would lose the file.
  if (list == ClipList && ClipLoadFailed) return;
  list->SaveToFile(path);
}

// The version label and the quote boxes share the space under the chooser; only the Font Names
// library shows the boxes.
void TForm1::UpdateQuoteCheckBoxes() {
  const bool fontNames = ComboBox1->ItemIndex() == clip_logic::kFontNamesIndex;
  if (VersionLabel) VersionLabel->SetVisible(!fontNames);
  chkQuotes->SetVisible(fontNames);
  chkDouble->SetVisible(fontNames);
}

// The background comes from pc1's font colour and the text from lll's; the loop skips panes that
// do not exist yet, such as a Result Box before CreateResultBox.
void TForm1::ApplyClipBoxColors() {
  const ui::Color background = pc1->GetFont().Color;
  const ui::Color text = lll->GetFont().Color;
  for (ui::Control* pane :
       std::initializer_list<ui::Control*>{ComboBox1, ListBox1, ResultBox, DriveComboBox1,
                                           DirectoryListBox1, FileListBox1, FilterComboBox1}) {
    if (!pane) continue;
    ui::Font font = pane->GetFont();
    font.Color = text;
    pane->SetFont(font);
  }
  ComboBox1->SetBackColor(background);
  ListBox1->SetBackColor(background);
  if (ResultBox) ResultBox->SetBackColor(background);
  DriveComboBox1->SetBackColor(background);
  DirectoryListBox1->SetBackColor(background);
  FileListBox1->SetBackColor(background);
  FilterComboBox1->SetBackColor(background);
}

// Turns the font's point size into screen pixels and adds 4: size 8 at 96 dots per inch gives
// MulDiv(8, 96, 72) = 11, so rows are 15 pixels high.
void TForm1::SetClipRowHeight() {
  HDC screen = GetDC(nullptr);
  const int height = MulDiv(ListBox1->GetFont().Size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  ListBox1->SetItemHeight(height + 4);
}

void TForm1::ListBox1Click(Component* sender) {
  // In one-click mode a single click inserts the clip just as a double click does.
  if (OptionFlags.OneClickInsert) ListBox1DblClick(sender);
}

// The clip goes into the active editor as a template, passed through IndentTemplate first when
// Auto-indent is checked; a row with no snippet inserts nothing, and focus returns to the editor.
void TForm1::ListBox1DblClick(Component*) {
  if (pc1->PageCount() == 0) {
    // A new web page (Html > New Web Page > Normal) takes the clip.
    mnuNormalpClick(mnuNormalp);
    if (pc1->PageCount() == 0) return;
  }
  const int row = ListBox1->ItemIndex();
  if (row < 0 || row >= ClipList->Count()) return;
  const std::optional<std::string> snippet =
      clip_logic::Snippet(ClipList->Get(row, true), ClipList->Get(row, false),
                          ComboBox1->ItemIndex() == clip_logic::kFontNamesIndex,
                          chkQuotes->Checked(), chkDouble->Checked());
  if (!snippet) return;
  if (mnuAutoindent && mnuAutoindent->Checked()) {
    // IndentTemplate's buffer is owned here and freed on leaving; a null result inserts nothing.
    std::unique_ptr<char[]> indented(IndentTemplate(snippet->c_str()));
    if (indented) InsertTemplate(indented.get());
  } else {
    InsertTemplate(snippet->c_str());
  }
  if (TmyR* editor = ActiveEditor()) editor->SetFocus();
}

void TForm1::ListBox1KeyDown(Component* sender, WORD& key, unsigned) {
  if (key == VK_RETURN) ListBox1DblClick(sender);
}

// A row's text becomes the hint only when it is wider than the list's client area; the trailing
// bar makes the whole text the short hint with an empty long part, as in the quote boxes' hints.
void TForm1::ListBox1MouseMove(ui::Control*, unsigned, int x, int y) {
  const int row = ListBox1->ItemAtPos(x, y);
  // One-click mode selects what the pointer rests on, without inserting it.
  if (OptionFlags.OneClickInsert && row != ListBox1->ItemIndex()) ListBox1->SetItemIndex(row);
  std::string hint;
  if (row >= 0) {
    const std::string text = ListBox1->Items(row);
    if (ListBox1->TextWidth(text) > ListBox1->ClientRect().right) hint = text + "|";
  }
  ListBox1->Hint = hint;
}

void TForm1::ListBox1DrawItem(ui::ListBox* sender, int index, const RECT& rect, bool selected,
                              HDC dc) {
  // The selected row's fill differs between one-click mode and double-click mode; the text is
  // drawn at the row's top-left with the device context's current font and colour.
  ui::Color fill = sender->BackColor;
  if (selected) fill = OptionFlags.OneClickInsert ? 255 : 0xFF0000;
  ui::FillBackground(dc, rect, fill);
  const std::string text = sender->Items(index);
  TextOutA(dc, rect.left, rect.top, text.c_str(), static_cast<int>(text.size()));
}

// A row of -1 means no row is under the pointer, which disables every row command; resetting is
// offered only for built-in libraries, whose indexes lie below UserClipBase.
void TForm1::PrepareClipPopup(int row) {
  const bool hasRows = ListBox1->Count() > 0;
  for (ui::MenuItem* item : {Modify1, Insert2, Remove1, Clear1}) item->SetEnabled(hasRows);
  for (ui::MenuItem* item : {CaseAll1, Find1}) item->SetVisible(hasRows);
  if (row >= 0) {
    ListBox1->SetItemIndex(row);
    Insert1->SetEnabled(true);
  } else {
    for (ui::MenuItem* item : {Insert1, Modify1, Insert2, Remove1}) item->SetEnabled(false);
  }
  ResetAll1->SetEnabled(ComboBox1->ItemIndex() >= 0 && ComboBox1->ItemIndex() < UserClipBase);
  // Nothing can be added to a list that stands for a file it failed to read.
  Add1->SetEnabled(!ClipLoadFailed);
}

void TForm1::ListBox1MouseDown(ui::Control*, ui::MouseButton button, unsigned, int x, int y) {
  // Only a right click prepares the popup, choosing the row under the pointer first.
  if (button != ui::MouseButton::Right) return;
  PrepareClipPopup(ListBox1->ItemAtPos(x, y));
}

void TForm1::chk2QuotesClick(Component* sender) {
  // The two quote boxes exclude each other, though both may be left unchecked.
  if (sender == chkQuotes && chkQuotes->Checked() && chkDouble->Checked())
    chkDouble->SetChecked(false);
  else if (sender == chkDouble && chkDouble->Checked() && chkQuotes->Checked())
    chkQuotes->SetChecked(false);
}

// Shared by the Clips and Folders items: checking one shows its page, while unchecking hides the
// pane only when neither item is checked. Painting is suspended during the switch and the whole
// window, children included, is then redrawn once.
void TForm1::mnuClipBoxClicks(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  item->SetChecked(!item->Checked());
  Invalidate();
  SetRedraw(false);
  if (item->Checked()) {
    pc0->SetActivePage(item == mnuClips ? tsClips : tsFolders);
    pc0->SetVisible(true);
  } else {
    pc0->SetVisible(mnuClips->Checked() || mnuFolders->Checked());
  }
  SetRedraw(true);
  RedrawWindow(Handle(), nullptr, nullptr,
               RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  if (pc0->Visible()) {
    // A change of height makes the pane lay its page out again.
    pc0->SetHeight(pc0->Height() - 1);
    pc0->SetHeight(pc0->Height() + 1);
  }
  btnClips->SetDown(pc0->ActivePage() == tsClips && pc0->Visible());
  btnFolders->SetDown(pc0->ActivePage() == tsFolders && pc0->Visible());
  ToolBar1->Invalidate();
  Splitter1->SetBounds(pc0->Width(), Splitter1->Top(), Splitter1->Width(), Splitter1->Height());
  Splitter1->SetVisible(pc0->Visible());
  Realign();
  if (TmyR* editor = ActiveEditor()) editor->SetFocus();
  // Recentres the empty-area label for the pane's new visibility and width.
  pc0Resize(pc0);
}

void TForm1::btnClipsClick(Component*) {
  mnuClipBoxClicks(mnuClips);
  // Keeps the toolbar button in step with the menu item that was just toggled.
  btnClips->SetDown(mnuClips->Checked());
}

void TForm1::btnFoldersClick(Component*) {
  mnuClipBoxClicks(mnuFolders);
  btnFolders->SetDown(mnuFolders->Checked());
}

void TForm1::pc0Change(Component*) {
  const int page = pc0->ActivePageIndex();
  // Page i checks item i of the side-pane menu, so the pages and the menu's items must stay in the
  // same order.
  if (page >= 0 && page < mnuClipBox->Count()) mnuClipBox->Items(page)->SetChecked(true);
  btnClips->SetDown(mnuClips->Checked());
  btnFolders->SetDown(mnuFolders->Checked());
}

void TForm1::pc0Resize(Component*) { CenterEmptyAreaLabel(); }

// Serves both splitters. A drag of ResultSplitter enforces the box's minimum height and keeps the
// splitter just above the box; a drag of Splitter1 resizes the chooser to the list's width less 3,
// enforces the pane's minimum width and moves the splitter to the pane's edge.
void TForm1::Splitter1Moved(Component* sender) {
  if (sender == ResultSplitter && ResultSplitter) {
    if (ResultBox->Height() < kMinResultHeight) ResultBox->SetHeight(kMinResultHeight);
    ResultSplitter->SetTop(ResultBox->Top() - ResultSplitter->Height());
    return;
  }
  ComboBox1->SetBounds(ComboBox1->Left(), ComboBox1->Top(), ListBox1->Width() - 3, kChooserHeight);
  if (pc0->Width() < kMinPaneWidth) pc0->SetWidth(kMinPaneWidth);
  Splitter1->SetBounds(pc0->Width(), Splitter1->Top(), Splitter1->Width(), Splitter1->Height());
  Realign();
  // The pane's new width moves the middle of the empty work area.
  pc0Resize(pc0);
}

// Each control is made once however often this runs; the box is a third of pc1's height, aligned
// to the bottom, and the splitter starts 2 pixels above it.
void TForm1::CreateResultBox(ui::Control* parent) {
  if (!ResultBox) {
    ResultBox = parent->Add<ui::ListBox>();
    ResultBox->Name = "ResultBox";
    ResultBox->SetVisible(false);
    ResultBox->SetBounds(0, 0, 100, pc1->Height() / 3);
    ResultBox->SetAlign(ui::Align::Bottom);
    ResultBox->SetBackColor(pc1->GetFont().Color);
    ui::Font font = ResultBox->GetFont();
    font.Color = lll->GetFont().Color;
    ResultBox->SetFont(font);
    ResultBox->OnClick = [this](Component* sender) { ResultBoxClick(sender); };
    ResultBox->OnDblClick = [this](Component* sender) { ResultBoxDblClick(sender); };
    ResultBox->SetVisible(true);
  }
  if (!ResultSplitter) {
    ResultSplitter = parent->Add<ui::Splitter>();
    ResultSplitter->Name = "ResultSplitter";
    ResultSplitter->SetVisible(false);
    ResultSplitter->SetBounds(0, ResultBox->Top() - 2, 100, 2);
    ResultSplitter->SetAlign(ui::Align::Bottom);
    ResultSplitter->OnMoved = [this](Component* sender) { Splitter1Moved(sender); };
    ResultSplitter->SetVisible(true);
  }
}

// Switches the chooser to the library that the results came from, loading it when needed, then
// selects the list row whose text matches the result exactly, if there is one.
void TForm1::ResultBoxClick(Component*) {
  if (ComboBox1->ItemIndex() != ResultLibrary) {
    ComboBox1->SetItemIndex(ResultLibrary);
    ComboBox1Click(ComboBox1);
  }
  const int row = ResultBox->ItemIndex();
  if (row < 0) return;
  const int found = ListBox1->FindExact(ResultBox->Items(row));
  if (found >= 0) ListBox1->SetItemIndex(found);
}

void TForm1::ResultBoxDblClick(Component*) {
  // Opens the Modify command on the selected clip row through the popup menu's handler, and only
  // when a row is selected.
  if (ListBox1->ItemIndex() >= 0) mnpClipBoxClicks(Modify1);
}
