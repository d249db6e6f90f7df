/*
 * Builds and runs the Clip Box item editor in one of three modes, Modify, Add or Insert, working
 * directly on the main window's ClipList and ListBox1. The constructor lays out the controls and
 * wires their handlers, and FormShow then fills the header and body from the selected clip in
 * Modify mode and lists the library's headers. OK stores and closes the dialog, the Change button
 * stores and keeps it open, and Remove deletes the chosen item. Choosing another header, choosing
 * another library or closing first offers to store pending Modify edits. Two fields are shared
 * between handlers: EditedItem, the row the pending edits belong to, and TitleFocused, the box
 * that a case conversion applies to.
 */
#include "panes/edit_item.h"

#include <algorithm>

#include "app/window/main_window.h"
#include "panes/clip_logic.h"
#include "ui/prompts.h"

namespace {

// The main image list's Delete picture.
constexpr int kDeleteImage = 10;

// The fixed font each control gets in the constructor; FormShow later keeps its size but takes the
// name and colour of main_->lll's font.
ui::Font DialogFont() {
  ui::Font font;
  font.Name = "MS Sans Serif";
  font.Size = 8;
  return font;
}

}  // namespace

// mode_ selects a row of the caption and hint tables, so EditItemMode's values must be 0, 1 and 2
// in the order Modify, Add, Insert.
TfrmEditItem::TfrmEditItem(TForm1* main, EditItemMode mode) : main_(main), mode_(mode) {
  Name = "frmEditItem";
  // Gives the window the styles of a modal dialog; SWP_FRAMECHANGED applies the new frame without
  // moving, sizing or activating the window.
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetFont(DialogFont());
  SetClientSize(575, 406);
  // place gives a control the dialog font and its bounds; label lets the label size itself and
  // then only sets its position.
  const auto place = [](ui::Control* control, int left, int top, int width, int height) {
    control->SetFont(DialogFont());
    control->SetBounds(left, top, width, height);
  };
  const auto label = [&](const std::string& caption, int left, int top) {
    ui::Label* made = Add<ui::Label>();
    made->SetFont(DialogFont());
    made->SetCaption(caption);
    made->SetBounds(left, top, made->Width(), made->Height());
    return made;
  };
  // Two columns: the header and body boxes on the left, the library and its headers on the right,
  // wide enough for the name of each built-in library in the editor's font (Fixedsys: 8 pixels a
  // character) and for the picture and caption of Remove Now on a button of half its width.
  constexpr int kLeftWidth = 353;
  // Worked numbers: kRightLeft = 8 + 353 + 8 = 369 and kRightWidth = 575 - 8 - 369 = 198, so there
  // is an 8-pixel gap at each edge and between the columns.
  constexpr int kRightLeft = 8 + kLeftWidth + 8;
  constexpr int kRightWidth = 575 - 8 - kRightLeft;
  constexpr int kBoxesBottom = 300;
  // The case choice below them: its five rows take 15 pixels each under its caption.
  constexpr int kLowTop = kBoxesBottom + 6;
  // The lower row spans 306 to 402, 96 pixels, which leaves 4 pixels under it in the 406-pixel
  // client area.
  constexpr int kLowBottom = 402;
  lblTitle = label("HEADER :", 8, 8);
  Label1 = label("0 bytes", 270, 8);
  edtTitle = Add<ui::Edit>();
  place(edtTitle, 8, 24, kLeftWidth, 21);
  lblBody = label("BODY :", 8, 52);
  Label2 = label("0 bytes", 200, 52);
  chkWrap = Add<ui::CheckBox>();
  chkWrap->SetText("Wrap Lines");
  // The check box is right-aligned with the body box: its left edge is 8 + 353 - 88 = 273.
  place(chkWrap, 8 + kLeftWidth - 88, 50, 88, 17);
  memBody = Add<ui::Memo>();
  memBody->WantTabs = true;
  place(memBody, 8, 68, kLeftWidth, kBoxesBottom - 68);
  cbGroup = Add<ui::ComboBox>();
  place(cbGroup, kRightLeft, 24, kRightWidth, 200);
  lbxTitles = Add<ui::ListBox>();
  place(lbxTitles, kRightLeft, 52, kRightWidth, kBoxesBottom - 52);
  rgCase = Add<ui::RadioGroup>(
      "Case Conversion",
      std::vector<std::string>{"None", "Upper-case", "Lower-case", "Capitalize", "Invert"});
  place(rgCase, 8, kLowTop, 200, kLowBottom - kLowTop);
  rgCase->SetItemIndex(0);
  // The item's number stands on a white block between the case choice and the buttons.
  constexpr int kIndexLeft = 216;
  // kIndexWidth = 369 - 8 - 216 = 145, so the block ends 8 pixels before the right column; the
  // caption takes its top 18 pixels and the number the remaining 78.
  constexpr int kIndexWidth = kRightLeft - 8 - kIndexLeft;
  lblIndexCaption = Add<ui::Label>();
  lblIndexCaption->AutoSize = false;
  lblIndexCaption->SetFont(DialogFont());
  lblIndexCaption->SetBackColor(0xFFFFFF);
  lblIndexCaption->SetCentered(true);
  lblIndexCaption->SetBounds(kIndexLeft, kLowTop, kIndexWidth, 18);
  lblIndexCaption->SetCaption("Item Index");
  lblIndex = Add<ui::Label>();
  lblIndex->AutoSize = false;
  ui::Font indexFont = DialogFont();
  indexFont.Size = 18;  // 24 pixels
  indexFont.Color = 0x808080;
  lblIndex->SetFont(indexFont);
  lblIndex->SetBackColor(0xFFFFFF);
  lblIndex->SetCentered(true);
  lblIndex->SetBounds(kIndexLeft, kLowTop + 18, kIndexWidth, kLowBottom - kLowTop - 18);
  lblIndex->SetCaption("?");
  // Three rows of two buttons under the list, as high as the case choice.
  constexpr int kButtonWidth = (kRightWidth - 7) / 2;
  constexpr int kButtonHeight = 24;
  constexpr int kButtonStep = (kLowBottom - kLowTop - kButtonHeight) / 2;
  const auto button = [&](const std::string& caption, int column, int row) {
    ui::Button* made = Add<ui::Button>();
    made->SetCaption(caption);
    // Column 1 starts at 369 + (198 - 95) = 472 and ends at 567, flush with the right column's
    // edge.
    place(made, kRightLeft + column * (kRightWidth - kButtonWidth), kLowTop + row * kButtonStep,
          kButtonWidth, kButtonHeight);
    return made;
  };
  btnOk = button("&OK", 0, 0);
  // The Enter key presses it; it closes the dialog itself once what it stores is accepted.
  SetWindowLongPtrA(btnOk->Handle(), GWLP_ID, IDOK);
  btnOk->SetDefault(true);
  // OK starts disabled; edtTitleChange and memBodyChange turn it on once a box is edited.
  btnOk->SetEnabled(false);
  btnCancel = button("Close", 1, 0);
  // Close only sets mrCancel, and FormCloseQuery can still keep the dialog open.
  btnCancel->SetModalResult(ui::mrCancel);
  btnCancel->Hint = "Just close the dialog box|";
  btnChange = button("?", 0, 1);
  btnRemove = button("&Remove Now", 1, 1);
  btnRemove->SetGlyph(main_->imlMain.get(), kDeleteImage);
  btnHelp = button("&Help", 1, 2);
  SetCaption("Edit Items");

  // One row per mode, indexed by mode_: the window caption, the OK caption and the Change caption.
  static const char* const kCaptions[3][3] = {
      {"Modify Item", "&OK", "C&hange Now"},
      {"Add Item", "&Add", "&Add Now"},
      {"Insert Item", "&Insert", "&Insert Now"},
  };
  const auto& captions = kCaptions[static_cast<int>(mode)];
  SetCaption(captions[0]);
  btnOk->SetCaption(captions[1]);
  btnChange->SetCaption(captions[2]);

  OnShow = [this](ui::Component* s) { FormShow(s); };
  OnCloseQuery = [this](ui::Component* s, bool& canClose) { FormCloseQuery(s, canClose); };
  chkWrap->OnClick = [this](ui::Component* s) { chkWrapClick(s); };
  btnOk->OnClick = [this](ui::Component* s) { btnOkClick(s); };
  btnChange->OnClick = [this](ui::Component* s) { btnChangeClick(s); };
  btnRemove->OnClick = [this](ui::Component* s) { btnRemoveClick(s); };
  rgCase->OnClick = [this](ui::Component* s) { rgCaseClick(s); };
  lbxTitles->OnClick = [this](ui::Component* s) { lbxTitlesClick(s); };
  lbxTitles->OnDblClick = [this](ui::Component* s) { lbxTitlesDblClick(s); };
  cbGroup->OnClick = [this](ui::Component* s) { cbGroupChange(s); };
  edtTitle->OnChange = [this](ui::Component* s) { edtTitleChange(s); };
  memBody->OnChange = [this](ui::Component* s) { memBodyChange(s); };
  edtTitle->OnEnter = [this](ui::Component* s) { edtTitleEnter(s); };
  memBody->OnEnter = [this](ui::Component* s) { memBodyEnter(s); };
  edtTitle->OnKeyPress = [this](ui::Component* s, char& key) { edtTitleKeyPress(s, key); };
  memBody->OnKeyPress = [this](ui::Component* s, char& key) { edtTitleKeyPress(s, key); };
  btnOk->OnMouseDown = nullptr;
  // The hints depend only on mode_, so they are set once here by calling the mouse-move handlers
  // directly.
  btnOkMouseMove(btnOk);
  btnChangeMouseMove(btnChange);

  // Centred on the screen.
  const RECT r = BoundsRect();
  // Centres the window using its outer bounds, which are read after the client size has been set.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
            r.bottom - r.top);
}

// Reports whether either box was edited since the last MarkUnchanged; the apply-changes prompts
// depend on it.
bool TfrmEditItem::BoxesChanged() const { return edtTitle->Modified() || memBody->Modified(); }

void TfrmEditItem::MarkUnchanged() {
  edtTitle->SetModified(false);
  memBody->SetModified(false);
}

void TfrmEditItem::ShowLength(ui::Label* label, const std::string& text) {
  label->SetCaption(std::to_string(text.size()) + " bytes");
}

void TfrmEditItem::SetBodyText(const std::string& text) {
  memBody->SetText(text);
  // A multi-line box reports no change for text set from code: its length is shown here.
  ShowLength(Label2, text);
}

void TfrmEditItem::FocusHeaderOrBody() {
  if (edtTitle->Enabled())
    edtTitle->SetFocus();
  else
    memBody->SetFocus();
}

void TfrmEditItem::Warn(const std::string& text, const std::string& caption) {
  ui::CenterMousePointer();
  ui::ShowMessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Turns wrapping on and gives the boxes lll's font name and colour and the Clip Box's background.
// The shown number is GetIndex(row) + 1, or Count + 1 in Add mode: with 12 items, Add shows 13.
void TfrmEditItem::FormShow(ui::Component*) {
  chkWrap->SetChecked(true);
  chkWrapClick(chkWrap);
  const ui::Font editorFont = main_->lll->GetFont();
  const ui::Color background = main_->ListBox1->BackColor;
  for (ui::Control* box :
       std::initializer_list<ui::Control*>{edtTitle, memBody, lbxTitles, cbGroup}) {
    ui::Font font = box->GetFont();
    font.Name = editorFont.Name;
    font.Color = editorFont.Color;
    box->SetFont(font);
  }
  edtTitle->SetBackColor(background);
  memBody->SetBackColor(background);
  lbxTitles->SetBackColor(background);
  cbGroup->SetBackColor(background);
  VokList& list = *main_->ClipList;
  const int row = main_->ListBox1->ItemIndex();
  if (mode_ == EditItemMode::Modify && row >= 0 && row < list.Count()) {
    edtTitle->SetText(list.Get(row, true));
    SetBodyText(list.Get(row, false));
  }
  // The wrap option is available only when the body box can be edited.
  chkWrap->SetEnabled(memBody->Enabled());
  ShowLength(Label1, edtTitle->Text());
  ShowLength(Label2, memBody->Text());
  lblIndex->SetCaption(
      std::to_string(mode_ == EditItemMode::Add ? list.Count() + 1 : list.GetIndex(row) + 1));
  main_->FillListFromClipTable(lbxTitles);
  lbxTitles->SetItemIndex(row);
  main_->FillClipLibraryCombo(cbGroup);
  cbGroup->SetItemIndex(main_->ComboBox1->ItemIndex());
  // The flags are cleared after the boxes are filled, so the loaded text is not taken for a user
  // edit, and both store buttons stay off until the next change.
  MarkUnchanged();
  btnChange->SetEnabled(false);
  btnOk->SetEnabled(false);
  btnRemove->SetEnabled(lbxTitles->Count() > 0);
}

// Any header edit records the chosen row as EditedItem, the row a later prompt stores into; OK and
// Change can be used only while the header is not empty.
void TfrmEditItem::edtTitleChange(ui::Component*) {
  EditedItem = lbxTitles->ItemIndex();
  const std::string header = edtTitle->Text();
  ShowLength(Label1, header);
  btnOk->SetEnabled(!header.empty());
  btnChange->SetEnabled(!header.empty());
}

// A body edit enables OK and Change even when the header is empty; btnOkClick and btnChangeClick
// then refuse the empty header themselves.
void TfrmEditItem::memBodyChange(ui::Component*) {
  EditedItem = lbxTitles->ItemIndex();
  ShowLength(Label2, memBody->Text());
  btnOk->SetEnabled(true);
  btnChange->SetEnabled(true);
}

// TitleFocused tells rgCaseClick whether to convert the header or the body.
void TfrmEditItem::edtTitleEnter(ui::Component*) { TitleFocused = true; }

void TfrmEditItem::memBodyEnter(ui::Component*) { TitleFocused = false; }

// Serves both the header box and the body box.
void TfrmEditItem::edtTitleKeyPress(ui::Component*, char& key) {
  // The library file cannot hold a backtick.
  if (key == '`') key = '\'';
}

void TfrmEditItem::chkWrapClick(ui::Component*) { memBody->SetWordWrap(chkWrap->Checked()); }

void TfrmEditItem::lbxTitlesDblClick(ui::Component*) { FocusHeaderOrBody(); }

// Picks the OK hint for mode_ from a table in Modify, Add, Insert order.
void TfrmEditItem::btnOkMouseMove(ui::Component*) {
  static const char* const kHints[3] = {
      "Apply the modification and close the item modifier|",
      "Add the current header and body as an item to the current section and close the item "
      "modifier|",
      "Insert the current header and body as an item to the current section and close the item "
      "modifier|",
  };
  btnOk->Hint = kHints[static_cast<int>(mode_)];
}

void TfrmEditItem::btnChangeMouseMove(ui::Component*) {
  static const char* const kHints[3] = {
      "Apply the changes without closing the item modifier|",
      "Add the current header and body as an item to the current section without closing the "
      "item modifier|",
      "Inset the current header and body as an item to the current section without closing the "
      "item modifier|",
  };
  btnChange->Hint = kHints[static_cast<int>(mode_)];
}

// Writes only the boxes edited since the last store into item, clearing each box's flag as it
// goes, with backticks swapped for apostrophes. A header change also renames the row in both
// lists. An item outside the list is ignored.
void TfrmEditItem::StoreChanges(int item) {
  VokList& list = *main_->ClipList;
  if (item < 0 || item >= list.Count()) return;
  if (memBody->Modified()) {
    list.Set(item, clip_logic::WithoutBackticks(memBody->Text()).c_str(), false);
    memBody->SetModified(false);
  }
  if (edtTitle->Modified()) {
    const std::string header = clip_logic::WithoutBackticks(edtTitle->Text());
    list.Set(item, header.c_str(), true);
    lbxTitles->SetItem(item, header);
    main_->ListBox1->SetItem(item, header);
    edtTitle->SetModified(false);
  }
}

// A header is required. In Add and Insert, a header that FindExact already finds in lbxTitles is
// refused. Modify overwrites both parts of ListBox1's selected row, Insert places the new item at
// that row, and Add, or Insert with no valid row, appends it.
void TfrmEditItem::btnOkClick(ui::Component*) {
  const std::string header = clip_logic::WithoutBackticks(edtTitle->Text());
  const std::string body = clip_logic::WithoutBackticks(memBody->Text());
  if (header.empty()) {
    Warn("For practicality, The header should contain some text.", "Modify Item - Quillory");
    FocusHeaderOrBody();
    return;
  }
  if (mode_ != EditItemMode::Modify && lbxTitles->FindExact(header) >= 0) {
    ui::ShowMessageBox(
        "The header of the item being added is alreay in the clip box. So, the item was not "
        "added or inserted.",
        ui::App().Title(), MB_OK);
    edtTitle->SetFocus();
    return;
  }
  VokList& list = *main_->ClipList;
  // The main list's selection decides the row; lbxTitlesClick keeps it in step with lbxTitles.
  const int row = main_->ListBox1->ItemIndex();
  if (mode_ == EditItemMode::Modify) {
    if (row >= 0 && row < list.Count()) {
      list.Set(row, header.c_str(), true);
      list.Set(row, body.c_str(), false);
      main_->ListBox1->SetItem(row, header);
    }
    MarkUnchanged();
  } else if (mode_ == EditItemMode::Insert && row >= 0 && row < list.Count()) {
    list.Insert(row, header.c_str(), body.c_str());
  } else {
    list.Add(header.c_str(), body.c_str());
  }
  main_->FitListBoxExtent(main_->ListBox1);
  // Setting ModalResult ends the modal loop with mrOk, and FormCloseQuery lets the dialog go
  // without asking: it asks only in Modify mode, where the flags were just cleared.
  ModalResult = ui::mrOk;
}

// Works like OK but keeps the dialog open and uses lbxTitles' row. After any outcome, including a
// refused duplicate, the flags and buttons are reset and the library file is saved.
void TfrmEditItem::btnChangeClick(ui::Component*) {
  const std::string header = clip_logic::WithoutBackticks(edtTitle->Text());
  const std::string body = clip_logic::WithoutBackticks(memBody->Text());
  if (header.empty()) {
    Warn("For practicality, the header should have some text.", "Modify Item - Quillory");
    FocusHeaderOrBody();
    return;
  }
  VokList& list = *main_->ClipList;
  ui::ListBox* clipRows = main_->ListBox1;
  const int row = lbxTitles->ItemIndex();
  if (mode_ == EditItemMode::Modify) {
    if (row >= 0 && row < list.Count()) {
      list.Set(row, header.c_str(), true);
      list.Set(row, body.c_str(), false);
      lbxTitles->SetItem(row, header);
      clipRows->SetItem(row, header);
    }
  } else if (lbxTitles->FindExact(header) >= 0) {
    ui::ShowMessageBox(
        "The header being added is alreay in the clip box. So, the item was not added.",
        ui::App().Title(), MB_OK);
    edtTitle->SetFocus();
  } else if (mode_ == EditItemMode::Add || row < 0 || row >= list.Count()) {
    list.Add(header.c_str(), body.c_str());
    const int added = lbxTitles->AddItem(header);
    lbxTitles->SetItemIndex(added);
    clipRows->AddItem(header);
    clipRows->SetItemIndex(added);
    edtTitle->SetText("");
    SetBodyText("");
    lblIndex->SetCaption(std::to_string(added + 1));
  } else {
    // Insert puts the item at row in ClipList and in both lists, so the selected row now holds the
    // new item.
    list.Insert(row, header.c_str(), body.c_str());
    lbxTitles->InsertItem(row, header);
    clipRows->InsertItem(row, header);
    lbxTitles->SetItemIndex(row);
    clipRows->SetItemIndex(row);
    edtTitle->SetText("");
    SetBodyText("");
  }
  MarkUnchanged();
  btnChange->SetEnabled(false);
  btnOk->SetEnabled(false);
  main_->SaveClipFile(main_->ClipList);
  if (edtTitle->Enabled()) edtTitle->SetFocus();
}

// Deletes the chosen row from lbxTitles, ListBox1 and ClipList at the same index and saves the
// file.
void TfrmEditItem::btnRemoveClick(ui::Component*) {
  VokList& list = *main_->ClipList;
  int row = lbxTitles->ItemIndex();
  if (row >= 0 && row < list.Count()) {
    lbxTitles->DeleteItem(row);
    main_->ListBox1->DeleteItem(row);
    list.Delete(row);
    main_->SaveClipFile(main_->ClipList);
  }
  // The boxes are cleared and marked unchanged before lbxTitlesClick, so it asks nothing about
  // them and only loads the new row.
  edtTitle->SetText("");
  SetBodyText("");
  MarkUnchanged();
  // Keeps the selection inside the shortened list: removing row 4 of 5 selects row 3, and removing
  // the only row leaves -1.
  if (row >= lbxTitles->Count()) row = lbxTitles->Count() - 1;
  lbxTitles->SetItemIndex(row);
  main_->ListBox1->SetItemIndex(row);
  lbxTitlesClick(lbxTitles);
  btnRemove->SetEnabled(lbxTitles->Count() > 0);
  if (edtTitle->Enabled()) edtTitle->SetFocus();
}

// In Modify mode, pending edits are offered for EditedItem, the row they were made on, not the
// newly chosen one. An empty header refuses them and puts the selection back. The boxes are then
// refilled from the chosen row, and ListBox1 follows the selection.
void TfrmEditItem::lbxTitlesClick(ui::Component*) {
  const int row = lbxTitles->ItemIndex();
  VokList& list = *main_->ClipList;
  if (mode_ == EditItemMode::Modify && row >= 0 && BoxesChanged()) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("Apply the changes now?", "Modify Item - Quillory",
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
      if (edtTitle->Text().empty()) {
        Warn("No!\n\nFor practicality, the header part should have some text.",
             "Modify Item - Quillory");
        lbxTitles->SetItemIndex(EditedItem);
        return;
      }
      StoreChanges(EditedItem);
    }
  }
  edtTitle->SetText("");
  SetBodyText("");
  if (row >= 0) {
    lblIndex->SetCaption(std::to_string(list.GetIndex(row) + 1));
    if (mode_ == EditItemMode::Modify && row < list.Count()) {
      edtTitle->SetText(list.Get(row, true));
      SetBodyText(list.Get(row, false));
    }
  }
  MarkUnchanged();
  main_->ListBox1->SetItemIndex(row);
  btnChange->SetEnabled(false);
  if (mode_ == EditItemMode::Modify) btnOk->SetEnabled(false);
}

void TfrmEditItem::cbGroupChange(ui::Component*) {
  // Changes made here belong to the library shown so far: asked about and written to its file
  // before the other library is loaded over them.
  const int previous = main_->ComboBox1->ItemIndex();
  if (mode_ == EditItemMode::Modify && EditedItem >= 0 && BoxesChanged()) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("Apply the changes now?", "Modify Item - Quillory",
                           MB_YESNO | MB_ICONQUESTION) == IDYES) {
      if (edtTitle->Text().empty())
        Warn("No!\n\nFor practicality, the header part should have some text.",
             "Modify Item - Quillory");
      else
        StoreChanges(EditedItem);
    }
  }
  MarkUnchanged();
  // The file path comes from previous, the library still held in ClipList, and a library that
  // failed to load is not written. ComboBox1Click then loads the chosen library in the main
  // window.
  if (main_->ClipList->Modified() && !main_->ClipLoadFailed)
    main_->ClipList->SaveToFile(main_->ClipLibraryPath(previous));
  main_->ComboBox1->SetItemIndex(cbGroup->ItemIndex());
  main_->ComboBox1Click(cbGroup);
  main_->UpdateQuoteCheckBoxes();
  main_->FillListFromClipTable(lbxTitles);
  if (lbxTitles->Count() > 0) lbxTitles->SetItemIndex(0);
  btnRemove->SetEnabled(lbxTitles->Count() > 0);
  // MarkUnchanged above keeps lbxTitlesClick from asking again, so it only loads the first item.
  EditedItem = lbxTitles->ItemIndex();
  lbxTitlesClick(lbxTitles);
  // Nothing is added to a library that failed to load: its file could not take it.
  const bool open = mode_ == EditItemMode::Modify || !main_->ClipLoadFailed;
  edtTitle->SetEnabled(open);
  memBody->SetEnabled(open);
  chkWrap->SetEnabled(open);
}

// Applies the case choice once and then resets it to None, so the group works as one-shot buttons.
// Choices 1 to 4 map to ConvertCase modes 0 to 3. If both boxes are empty, nothing is converted.
void TfrmEditItem::rgCaseClick(ui::Component*) {
  const int choice = rgCase->ItemIndex();
  const std::string header = edtTitle->Text();
  const std::string body = memBody->Text();
  if (choice <= 0 || (header.empty() && body.empty())) {
    rgCase->SetItemIndex(0);
    return;
  }
  VokList scratch;
  const auto converted = [&](std::string text) {
    // The copy is converted through its buffer and then returned.
    scratch.ConvertCase(text.data(), choice - 1);
    return text;
  };
  if (TitleFocused) {
    edtTitle->SetText(converted(header));
    // The header is marked modified so the conversion is offered for storing like a typed edit.
    edtTitle->SetModified(true);
  } else {
    // The body's selection is converted, or the whole body when nothing is selected. The old
    // selection is restored afterwards, with redrawing suspended meanwhile.
    const int start = memBody->SelStart(), length = memBody->SelLength();
    memBody->SetRedraw(false);
    if (length == 0) memBody->SelectAll();
    memBody->ReplaceSel(converted(memBody->SelText()));
    memBody->SetSel(start, length);
    memBody->SetRedraw(true);
    memBody->Invalidate();
    memBody->SetFocus();
  }
  rgCase->SetItemIndex(0);
  if (TitleFocused) FocusHeaderOrBody();
}

// Acts only in Modify mode with a header chosen and edited boxes. Cancel keeps the dialog open.
// Yes stores into the chosen row, unless the header is empty, which also keeps it open. No closes
// without storing.
void TfrmEditItem::FormCloseQuery(ui::Component*, bool& canClose) {
  if (mode_ != EditItemMode::Modify || lbxTitles->ItemIndex() < 0 || !BoxesChanged()) return;
  ui::CenterMousePointer();
  const int answer = ui::ShowMessageBox("Apply the changes?", "Close Item Modifier- Quillory",
                                        MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) {
    canClose = false;
  } else if (answer == IDYES) {
    if (edtTitle->Text().empty()) {
      Warn("For practicality, The header should contain some text.",
           "Close Item Modifier - Quillory");
      FocusHeaderOrBody();
      canClose = false;
      return;
    }
    StoreChanges(lbxTitles->ItemIndex());
  }
}
