// The commands of the Clip Box's popup menu: insert, the item editor's three modes, remove, case
// changes, reload, clear, reset, open, the searches with their Result Box, and the list font.
#include <algorithm>
#include <memory>
#include <string>

#include "app/window/main_window.h"
#include "panes/clip_logic.h"
#include "panes/edit_item.h"
#include "panes/screen_fonts.h"
#include "ui/input_dialog.h"
#include "ui/prompts.h"

namespace {

// The limits of the Clip Box list's font size: Font1Click disables Smaller and Minimum at 8 and
// Bigger and Maximum at 13, and Minimum and Maximum jump straight to these sizes.
constexpr int kMinListFontSize = 8;
constexpr int kMaxListFontSize = 13;

// Centres the mouse pointer before showing the box and returns the button pressed, for the caller
// to compare with IDYES.
int AskYesNo(const std::string& text, const std::string& caption, UINT icon) {
  ui::CenterMousePointer();
  return ui::ShowMessageBox(text, caption, MB_YESNO | icon);
}

}  // namespace

// Handles the Clip Box popup items, told apart by sender. The list's top row and selection are
// read first, so the commands that refill the list can restore the view. Any change a branch
// leaves in ClipList is saved once at the end.
void TForm1::mnpClipBoxClicks(Component* sender) {
  const int top = ListBox1->TopIndex();
  const int row = ListBox1->ItemIndex();
  const bool hasRow = row >= 0 && row < ClipList->Count();
  // The popup may have been prepared for another point of the page: these need a chosen clip.
  if ((sender == Insert1 || sender == Modify1 || sender == Insert2 || sender == Remove1) && !hasRow)
    return;
  if (sender == Insert1) {
    ListBox1DblClick(ListBox1);
  } else if (sender == Modify1 || sender == Add1 || sender == Insert2) {
    // A library whose file failed to load takes no new items, so Add does nothing then.
    if (sender == Add1 && ClipLoadFailed) return;
    const EditItemMode mode = sender == Modify1 ? EditItemMode::Modify
                              : sender == Add1  ? EditItemMode::Add
                                                : EditItemMode::Insert;
    // The editor is destroyed when this block closes, before the list below is refilled from the
    // clip table it may have changed.
    int result = ui::mrNone;
    {
      TfrmEditItem editor(this, mode);
      result = editor.ShowModal();
    }
    // On OK, the new item is the last row and is selected. Otherwise the earlier view is restored,
    // since Add Now may still have appended items.
    if (sender == Add1) {
      FillListFromClipTable(ListBox1);
      if (result == ui::mrOk) {
        ListBox1->SetItemIndex(ListBox1->Count() - 1);
      } else {
        ListBox1->SetTopIndex(top);
        ListBox1->SetItemIndex(row);
      }
    } else if (sender == Insert2) {
      FillListFromClipTable(ListBox1);
      if (ListBox1->Count() > 0) {
        ListBox1->SetTopIndex(top);
        ListBox1->SetItemIndex(row);
      }
    }
  } else if (sender == Remove1) {
    if (AskYesNo("The selected item is being removed from the list!\nProceed?",
                 "Remove Item - Quillory", MB_ICONEXCLAMATION) == IDYES) {
      // The screen row and the clip item are deleted at the same index, which keeps ListBox1 in
      // step with ClipList.
      ListBox1->DeleteItem(row);
      ClipList->Delete(row);
    }
    if (ListBox1->Count() > 0) {
      ListBox1->SetTopIndex(top);
      // After the last row is removed, the selection moves up: with 5 rows and row 4 removed,
      // Count becomes 4 and the selection is min(4, 3) = 3.
      ListBox1->SetItemIndex(std::min(row, ListBox1->Count() - 1));
    }
    FitListBoxExtent(ListBox1);
  } else if (sender == ResetAll1) {
    // Only a built-in library has defaults to go back to; a user library is left alone.
    const int library = ComboBox1->ItemIndex();
    if (library < 0 || library > BuiltinClipLast) return;
    if (AskYesNo("All the current items and their strings will be set to those default losing "
                 "all your customized values!\n\nProceed anyway?",
                 "Reset All - Quillory", MB_ICONEXCLAMATION) == IDYES) {
      ClipList->Clear();
      clip_logic::BuildDefaults(library, *ClipList, InstalledFontNames());
      // The defaults are complete again, so the failed-load flag is dropped, which lets Add work
      // with this library, and the file is written at once.
      ClipLoadFailed = false;
      SaveClipFile(ClipList);
      FillListFromClipTable(ListBox1);
    }
    FitListBoxExtent(ListBox1);
  } else if (sender == Reload1) {
    // The flag records whether the file was read, and Add stays blocked while it is set.
    ClipLoadFailed = !ClipList->LoadFromFile(ClipLibraryPath());
    FillListFromClipTable(ListBox1);
    if (ListBox1->Count() > 0) {
      ListBox1->SetTopIndex(top);
      ListBox1->SetItemIndex(row);
    }
    FitListBoxExtent(ListBox1);
  } else if (sender == Clear1) {
    if (AskYesNo("All the current items are being removed!\n\nProceed anyway?",
                 "Clear All - Quillory", MB_ICONEXCLAMATION) == IDYES) {
      ClipList->Clear();
      // Clearing needs the title set again: a built-in library gets its caption, and a user
      // library gets its UserClipFiles entry at library minus UserClipBase. Saving is left to the
      // Modified check at the end.
      const int library = ComboBox1->ItemIndex();
      if (library >= 0 && library <= BuiltinClipLast)
        ClipList->SetTitle(clip_logic::Builtin(library).caption);
      else if (library > BuiltinClipLast)
        ClipList->SetTitle(UserClipFiles->Get(library - UserClipBase, true));
      FillListFromClipTable(ListBox1);
    }
    FitListBoxExtent(ListBox1);
  } else if (sender == Open1) {
    OpenFile(ClipLibraryPath(), false);
  } else if (sender == Bigger1) {
    // Steps one point from the current size; Font1Click has already disabled these items at the
    // limits.
    SetClipListFontSize(ListBox1->GetFont().Size + 1);
  } else if (sender == Smaller1) {
    SetClipListFontSize(ListBox1->GetFont().Size - 1);
  } else if (sender == Minimum1) {
    SetClipListFontSize(kMinListFontSize);
  } else if (sender == Maximum1) {
    SetClipListFontSize(kMaxListFontSize);
  }
  if (ClipList->Modified()) SaveClipFile(ClipList);
}

// Applies a point size to the Clip Box list, then recomputes its row height and horizontal extent,
// which both depend on the font.
void TForm1::SetClipListFontSize(int size) {
  ui::Font font = ListBox1->GetFont();
  font.Size = size;
  ListBox1->SetFont(font);
  SetClipRowHeight();
  FitListBoxExtent(ListBox1);
}

// Prepares the Font submenu: the captions show the size each step would give, so at size 10 they
// read "Bigger (11)" and "Smaller (9)".
void TForm1::Font1Click(Component*) {
  const int size = ListBox1->GetFont().Size;
  Bigger1->SetCaption("Bigger (" + std::to_string(size + 1) + ")");
  Smaller1->SetCaption("Smaller (" + std::to_string(size - 1) + ")");
  Smaller1->SetEnabled(size > kMinListFontSize);
  Bigger1->SetEnabled(size < kMaxListFontSize);
  Minimum1->SetEnabled(Smaller1->Enabled());
  Maximum1->SetEnabled(Bigger1->Enabled());
}

// Converts the chosen clip, or every clip when mnuCaseAll is checked, in both header and body. Any
// sender other than the first three inverts the case.
void TForm1::mnpClipCaseClicks(Component* sender) {
  const int row = ListBox1->ItemIndex();
  if (row < 0 || row >= ClipList->Count()) return;
  const int top = ListBox1->TopIndex();
  const bool all = mnuCaseAll->Checked();
  std::string question = all ? "All the current clip items and their header and body are being "
                             : "The current clip item and its header and body are being ";
  int mode = VokList::kUpperCase;
  if (sender == Uppercase1) {
    question += "upper-cased. Continue?";
  } else if (sender == Lowercase1) {
    question += "lower-cased. Continue?";
    mode = VokList::kLowerCase;
  } else if (sender == Capitalize1) {
    question += "capitalized. Continue?";
    mode = VokList::kCapitalize;
  } else {
    question += "inverted. Continue?";
    mode = VokList::kInvertCase;
  }
  if (AskYesNo(question, "Quillory", MB_ICONQUESTION) == IDYES) {
    // The loop covers items 0 to Count - 1 for all clips, or just the chosen row.
    const int first = all ? 0 : row, last = all ? ClipList->Count() - 1 : row;
    for (int i = first; i <= last; ++i) {
      switch (mode) {
        case VokList::kUpperCase:
          ClipList->UpperItem(i, VokList::kBothParts);
          break;
        case VokList::kLowerCase:
          ClipList->LowerItem(i, VokList::kBothParts);
          break;
        case VokList::kCapitalize:
          ClipList->CapitalizeItem(i, VokList::kBothParts);
          break;
        default:
          ClipList->InvertItem(i, VokList::kBothParts);
          break;
      }
    }
    // Saves without checking Modified, unlike the popup handler.
    SaveClipFile(ClipList);
    FillListFromClipTable(ListBox1);
  }
  // The view is restored even when the question is declined.
  ListBox1->SetTopIndex(top);
  ListBox1->SetItemIndex(row);
}

// Searches headers, or bodies for Bodys1. From row 0, every match goes into the Result Box. With
// mnuCurrent checked and a row above 0 chosen, only the first match at or after that row is
// selected, and a body match is then opened in the editor in Modify mode.
void TForm1::mnpClipFind(Component* sender) {
  // Keeps the library that was shown when the search ran.
  ResultLibrary = ComboBox1->ItemIndex();
  const bool bodies = sender == Bodys1;
  const int row = ListBox1->ItemIndex();
  // start includes the chosen row itself, so a match on that row is found again; with row 0
  // chosen, start is 0 and the whole list is searched.
  const int start = mnuCurrent->Checked() && row > 0 ? row : 0;
  // The chosen row's header prefills the query.
  std::string text = ListBox1->Count() > 0 && row >= 0 ? ListBox1->Items(row) : std::string();
  ui::CenterMousePointer();
  if (!ui::InputQuery(
          bodies ? "Find in Clip Box(Bodys) - Quillory" : "Find in Clip Box(Header) - Quillory",
          "Text to search for :", text))
    return;
  const std::vector<int> found = clip_logic::Search(*ClipList, text, bodies, start);
  if (found.empty()) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "\"" + text +
            (bodies ? "\" was not found in item bodys." : "\" was not found in item headers."),
        App().Title(), MB_OK);
    return;
  }
  if (start > 0) {
    ListBox1->SetItemIndex(found.front());
    if (bodies) mnpClipBoxClicks(Modify1);
    return;
  }
  // The last match is selected in ListBox1. The Result Box is created on first use, or shown again
  // with its splitter, and then stacked with the other bottom controls.
  ListBox1->SetItemIndex(found.back());
  if (!ResultBox) {
    CreateResultBox(this);
  } else {
    ResultBox->SetVisible(true);
    ResultSplitter->SetVisible(true);
  }
  StackBottomControls();
  // The Result Box rows are the matching items' headers, fetched by index from found; the last row
  // is scrolled to and selected.
  ResultBox->SetItems(static_cast<int>(found.size()),
                      [&](int i) { return ClipList->Get(found[static_cast<size_t>(i)], true); });
  FitListBoxExtent(ResultBox);
  const int last = ResultBox->Count() - 1;
  ResultBox->SetTopIndex(last);
  ResultBox->SetItemIndex(last);
}
