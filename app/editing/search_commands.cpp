// The Search menu: Find, Find Again and Replace through the modeless find and
// replace dialogs, Go to Line with its number prompt, Top and Bottom, and the
// right button on the search tool buttons.
#include <richedit.h>

#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/editing/search_text.h"
#include "app/window/main_window.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "ui/prompts.h"

namespace {

constexpr int kEndOfText = 0x7FFFFFF0;
// Replace All changes the matched stretch of a plain text in place, as one
// undoable step, up to this many characters; a longer stretch is rebuilt in
// memory and put in as a whole new text, because the control deletes in
// quadratic time.
constexpr int kLargestInPlaceStretch = 4096;

// The rich-edit find, forward only: Wine's control finds nothing backwards.
int FindInEditor(TmyR* editor, const std::string& what, int from, int to, DWORD flags) {
  FINDTEXTA find{{from, to}, what.c_str()};
  return static_cast<int>(SendMessageA(editor->Handle(), EM_FINDTEXT, flags | FR_DOWN,
                                       reinterpret_cast<LPARAM>(&find)));
}

DWORD SearchFlags(const ui::FindReplaceDialog& dialog) {
  return (dialog.MatchCase() ? FR_MATCHCASE : 0) | (dialog.WholeWord() ? FR_WHOLEWORD : 0);
}

// What Replace All sets aside while it works, given back on every way out: the
// editor's notifications, its selection and the mouse pointer.
class ReplaceAllQuiet {
 public:
  explicit ReplaceAllQuiet(TmyR* editor) : editor_(editor), mask_(editor->SetEventMask(0)) {
    editor_->HideSelection(true);
    ShowCursor(FALSE);
  }
  ~ReplaceAllQuiet() {
    editor_->HideSelection(false);
    editor_->Invalidate(true);
    editor_->SetEventMask(mask_);
    ShowCursor(TRUE);
  }
  ReplaceAllQuiet(const ReplaceAllQuiet&) = delete;
  ReplaceAllQuiet& operator=(const ReplaceAllQuiet&) = delete;

 private:
  TmyR* editor_;
  DWORD mask_;
};

}  // namespace

void TForm1::BindSearchButtons() {
  for (ui::ToolButton* button : {btnFind, btnFAgain, btnReplace})
    button->OnMouseDown = [this](ui::ToolButton* sender, ui::MouseButton mouse, unsigned shift) {
      frbtnsMouseDown(sender, mouse, shift);
    };
  btnFAgain->OnMouseMove = [this](Component* sender) { btnFAgainMouseMove(sender); };
}

POINT TForm1::SearchDialogPlace() const {
  const RECT window = BoundsRect();
  int buttons = 0;
  for (const ui::ToolButton* button : {btnNew, btnOpen, btnClose, btnSave}) {
    RECT r{};
    SendMessageA(ToolBar1->Handle(), TB_GETRECT, button->Id(), reinterpret_cast<LPARAM>(&r));
    buttons += r.right - r.left;
  }
  return {window.left + buttons + 10, window.top + ToolBar1->Top() + ToolBar1->Height() + 46};
}

void TForm1::CloseSearchDialogs() {
  FindDialog1.CloseDialog();
  ReplaceDialog1.CloseDialog();
}

std::string TForm1::SearchProposal(TmyR* editor) {
  if (editor->SelLength() > 0) return editor->SelText();
  if (!mnuTextatcursor->Checked()) return LastFindText;
  UpdateCaretPosition();
  return GetWordAt(CaretColumn, CaretLine);
}

void TForm1::mnuFindClick(Component*) {
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor) return;
  ReplaceDialog1.CloseDialog();
  FindDialog1.Execute(Handle(), SearchProposal(editor), SearchDialogPlace());
}

void TForm1::mnuReplaceClick(Component*) {
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor) return;
  FindDialog1.CloseDialog();
  ReplaceDialog1.Execute(Handle(), SearchProposal(editor), SearchDialogPlace());
}

void TForm1::FindReplaceMessage(const FINDREPLACEA* request) {
  ui::FindReplaceDialog* dialog = request == FindDialog1.Request()      ? &FindDialog1
                                  : request == ReplaceDialog1.Request() ? &ReplaceDialog1
                                                                        : nullptr;
  if (!dialog) return;
  const DWORD flags = dialog->Flags();
  if (flags & FR_DIALOGTERM)
    dialog->Terminated();
  else if (flags & (FR_REPLACE | FR_REPLACEALL))
    Replace(dialog);
  else if (flags & FR_FINDNEXT)
    Find(dialog);
}

bool TForm1::Find(ui::FindReplaceDialog* dialog) {
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor || editor->TextLength() == 0) return false;
  const std::string what = dialog->SearchText();
  if (what.empty()) return false;
  const int start = editor->SelStart();
  const int end = start + editor->SelLength();
  int from = start;
  if (end > start) {
    // Past the first character of the selection, so that the match shown is not
    // found again; a double-byte character and a CR LF pair are one character.
    const std::string first = editor->GetRange(start, start + 2);
    const auto byte = static_cast<unsigned char>(first[0]);
    from += (IsDBCSLeadByte(byte) || first == "\r\n") ? 2 : 1;
  }
  const int found = FindInEditor(editor, what, from, editor->TextLength(), SearchFlags(*dialog));
  LastFindText = what;
  if (found >= 0) {
    editor->Select(found, found + static_cast<int>(what.size()));
    FindDialog1.CloseDialog();
    editor->SetFocus();
    return true;
  }
  ui::CenterMousePointer();
  ui::ShowMessageBox("Could not find\n\n\"" + what + "\"\n\n any more.", "Find - Quillory",
                     MB_OK | MB_ICONEXCLAMATION);
  // The selection stays exactly as it was: a position moved back could split a
  // CR LF pair or a double-byte character, or select text that the next Replace
  // would overwrite.
  if (end > start) editor->Select(start, end);
  return false;
}

void TForm1::Replace(ui::FindReplaceDialog* dialog) {
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor) return;
  const bool all = (dialog->Flags() & FR_REPLACEALL) != 0;
  if (all && search_text::IsLineEnd(dialog->SearchText())) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("'Replace All' cannot replace the line-end character.",
                       "Replace All - Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (editor->SelLength() == 0) {
    // The first press finds; it replaces nothing.
    Find(dialog);
  } else if (!all) {
    editor->SetSelText(dialog->ReplacementText());
    Find(dialog);
  }
  if (all) ReplaceAll(editor, dialog);
  UpdateSelectionCommands();
  btnSave->SetEnabled(editor->Modified());
  editor->SetFocus();
}

void TForm1::ReplaceAll(TmyR* editor, ui::FindReplaceDialog* dialog) {
  const std::string what = dialog->SearchText();
  const std::string with = dialog->ReplacementText();
  int count = 0;
  {
    ReplaceAllQuiet quiet(editor);
    const int length = editor->TextLength();
    const DWORD flags = SearchFlags(*dialog);
    // Every match from the caret on, each search starting behind the last
    // match, so that a replacement that holds the search text is not searched
    // again.
    // The matches are found in a copy of the text, by the control's rules: the control's own
    // find walks the text from its start at every call, which makes thousands of matches slow.
    // A rich text keeps the characters that the code page lacks, which the code page's reading
    // gives as look-alikes ("a" for a Greek alpha) or "?": a match never takes one in.
    const ui::RichEdit::HeldText held =
        editor->PlainText ? ui::RichEdit::HeldText{editor->GetRange(0, length), {}} : editor->TextAsHeld();
    const std::string& text = held.text;
    unsigned char fold[256];
    bool wordByte[256];
    for (int c = 0; c < 256; ++c) {
      char one[2] = {static_cast<char>(c), 0};
      if (!(flags & FR_MATCHCASE) && c != 0) CharUpperBuffA(one, 1);
      fold[c] = static_cast<unsigned char>(one[0]);
      wordByte[c] = c != 0 && IsCharAlphaNumericA(static_cast<char>(c));
    }
    std::vector<size_t> positions =
        search_text::FindAll(text, what, static_cast<size_t>(editor->SelStart()), fold,
                             (flags & FR_WHOLEWORD) ? wordByte : nullptr);
    if (!held.lacking.empty())
      std::erase_if(positions, [&](size_t at) { return held.Lacks(at, what.size()); });
    count = static_cast<int>(positions.size());
    if (count > 0) {
      const int first = static_cast<int>(positions.front());
      const int last = static_cast<int>(positions.back() + what.size());
      if (!editor->PlainText) {
        // A rich text keeps the formats of everything but the matches: each match alone is
        // replaced, from the last to the first.
        editor->ChangeInPlace(search_text::MatchChanges(text, positions, what.size(), with));
      } else if (last - first <= kLargestInPlaceStretch) {
        const std::string stretch = text.substr(static_cast<size_t>(first),
                                                static_cast<size_t>(last - first));
        std::vector<size_t> inStretch = positions;
        for (size_t& position : inStretch) position -= static_cast<size_t>(first);
        const std::string replaced = search_text::ReplaceAt(stretch, inStretch, what.size(), with);
        // Matches replaced by the same characters leave the text and its undo history as they
        // are; the document counts as changed, as after any replacement.
        if (replaced != stretch) {
          editor->Select(first, last);
          editor->SetSelText(replaced);
        } else {
          editor->SetModified(true);
        }
      } else {
        const std::string replaced = search_text::ReplaceAt(text, positions, what.size(), with);
        if (replaced != text) ReplaceWholeText(editor, replaced);
        else editor->SetModified(true);
      }
      SendMessageA(editor->Handle(), EM_SCROLLCARET, 0, 0);
    }
  }
  ReplaceDialog1.CloseDialog();
  // The report shows over the new text: the editor and what the dialog uncovered are painted
  // before it is asked.
  PaintNow();
  if (count > 0) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Finished " + std::to_string(count) + " replacements.", "Replace - Quillory",
                       MB_OK);
  }
  editor->Select(0, 0);
  AfterBulkEdit(editor);
}

void TForm1::mnuFAgainClick(Component* sender) {
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor || editor->TextLength() == 0) return;
  FindDialog1.SetSearchText(editor->SelLength() > 0 ? editor->SelText() : LastFindText);
  if (!FindDialog1.SearchText().empty())
    Find(&FindDialog1);
  else
    mnuFindClick(sender);
}

void TForm1::btnFAgainMouseMove(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  const char* format = "(R) Find Again (F3) - \"%s\"|Repeat the last search";
  std::string text;
  if (editor->SelLength() > 0) {
    FindDialog1.SetSearchText(editor->SelText());
    text = FindDialog1.SearchText();
  } else if (LastFindText.empty()) {
    format =
        "(R) Find Again (F3) - [Unavailable]|Currently there no is string "
        "to search for.";
  } else {
    text = LastFindText;
  }
  std::string hint = format;
  if (const size_t at = hint.find("%s"); at != std::string::npos) hint.replace(at, 2, text);
  btnFAgain->Hint = hint;
  App().SetHint(hint);
}

void TForm1::frbtnsMouseDown(ui::ToolButton* sender, ui::MouseButton button, unsigned) {
  if (button != ui::MouseButton::Right) return;
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor) return;
  const int length = editor->TextLength();
  if (sender->Name == "btnFind")
    editor->Select(0, 0);
  else if (sender->Name == "btnFAgain")
    editor->Select(length / 2, length / 2);
  else if (sender->Name == "btnReplace")
    editor->Select(length, length);
}

void TForm1::mnuTopClick(Component*) {
  if (TmyR* editor = CurEditor = ActiveEditor()) editor->Select(0, 0);
}

void TForm1::mnuBottomClick(Component*) {
  if (TmyR* editor = CurEditor = ActiveEditor()) editor->Select(kEndOfText, kEndOfText);
}

void TForm1::mnuLineLocationClick(Component*) {
  if (!ActiveEditor()) return;
  ui::CenterMousePointer();
  ShowNumberPrompt("Goto Line", false);
}

void TForm1::ShowNumberPrompt(const std::string& caption, bool countMode) {
  PromptNumber = 0;
  for (bool again = true; again;) {
    ui::Form prompt;
    SetWindowLongA(prompt.Handle(), GWL_STYLE,
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
    SetWindowLongA(prompt.Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
    // Owned by the main window.
    SetWindowLongPtrA(prompt.Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Handle()));
    SetWindowPos(prompt.Handle(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    prompt.Name = "NumberPrompt";
    prompt.SetCaption(caption);
    constexpr int kWidth = 300;
    constexpr int kHeight = kWidth / 2;
    prompt.SetBounds((TheScreen().Width() - kWidth) / 2, (TheScreen().Height() - kHeight) / 2,
                     kWidth, kHeight);
    ui::Label* mode = prompt.Add<ui::Label>();
    mode->SetEnabled(countMode);
    ui::Edit* edit = prompt.Add<ui::Edit>(ES_NUMBER);
    edit->Name = "PromptEdit";
    constexpr int kEditWidth = 161;
    constexpr int kEditHeight = 21;
    constexpr int kButtonWidth = 75;
    constexpr int kButtonHeight = 25;
    const int left = (prompt.ClientRect().right - kEditWidth) / 2;
    edit->SetBounds(left, 32, kEditWidth, kEditHeight);
    edit->SetMaxLength(8);
    edit->SetText("1");
    const int buttonTop = 32 + kEditHeight + kButtonHeight;
    ui::Button* ok = prompt.Add<ui::Button>();
    ok->Name = "btnOk";
    ok->SetCaption("&OK");
    ok->SetModalResult(ui::mrOk);
    ok->SetDefault(true);
    ok->SetBounds(left, buttonTop, kButtonWidth, kButtonHeight);
    ui::Button* cancel = prompt.Add<ui::Button>();
    cancel->Name = "btnCancel";
    cancel->SetCaption("&Cancel");
    cancel->SetModalResult(ui::mrCancel);
    cancel->SetBounds(left + kButtonWidth + 5, buttonTop, kButtonWidth, kButtonHeight);
    prompt.OnShow = [edit](Component*) {
      edit->SelectAll();
      edit->SetFocus();
    };
    PromptEdit = edit;
    PromptModeLabel = mode;
    struct Forget {
      TForm1* form;
      ~Forget() {
        form->PromptEdit = nullptr;
        form->PromptModeLabel = nullptr;
      }
    } forget{this};
    const int result = prompt.ShowModal();
    if (result != ui::mrOk) {
      NumberPromptCancelClick(cancel);
      return;
    }
    // The answer is read while the prompt still exists, and acted on once it
    // has closed.
    again = NumberPromptOkClick(ok, countMode);
  }
}

bool TForm1::NumberPromptOkClick(Component*, bool countMode) {
  const std::string entry = PromptEdit->Text();
  TmyR* editor = CurEditor = ActiveEditor();
  if (!editor) return false;
  const auto number = search_text::ParseNumber(entry);
  if (!number) {
    App().ShowException(ui::Error("'" + entry + "' is not a valid integer value"));
    return false;
  }
  if (countMode) {
    PromptNumber = *number;
    return false;
  }
  const int lines = editor->LineFromChar(kEndOfText) + 1;
  if (*number >= 1 && *number <= lines) {
    const int start = editor->LineIndex(*number - 1);
    editor->Select(start, start);
    editor->SetFocus();
    return false;
  }
  ui::CenterMousePointer();
  ui::ShowMessageBox("Please enter a number between 1 and " + std::to_string(lines) + ".",
                     "Quillory", MB_OK | MB_ICONEXCLAMATION);
  return true;
}

void TForm1::NumberPromptCancelClick(Component*) { PromptNumber = 0; }
