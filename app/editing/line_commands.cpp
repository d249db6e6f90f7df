// The commands that rewrite many lines at once: Trim Now, Convert Case, Prefix, Suffix, Sort
// Lines, Bytes/Words, and trimming before a save.
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/documents/myr.h"
#include "app/editing/editor_freeze.h"
#include "app/editing/line_sort.h"
#include "app/editing/line_text.h"
#include "app/shell/plix_binding.h"
#include "app/window/main_window.h"
#include "plix/plix.h"
#include "ui/input_dialog.h"
#include "ui/process_memory.h"
#include "ui/progress_bar.h"
#include "ui/prompts.h"
#include "ui/wait_box.h"

namespace {

enum class TrimSide { Trailing, Leading, Both };

// The whole text of an editor.
std::string WholeText(TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }

// The whole text for Trim to look for blanks in. A rich text keeps the characters that the code
// page lacks, which its reading gives as look-alikes (a blank for an em space): each stands here
// as "?", no blank. A plain text is put back whole from this reading anyway.
std::string TextToTrim(TmyR* editor) {
  if (editor->PlainText) return WholeText(editor);
  ui::RichEdit::HeldText held = editor->TextAsHeld();
  for (const size_t at : held.lacking) held.text[at] = '?';
  return std::move(held.text);
}

// The progress bar in the status bar for one long prefix or suffix run.
class StatusProgress {
 public:
  StatusProgress(ui::StatusBar* bar, size_t total) {
    if (total <= line_text::kProgressThreshold) return;
    bar_ = bar->Add<ui::ProgressBar>();
    const int height = GetSystemMetrics(SM_CYVSCROLL) + 1;
    bar_->SetBounds(20, (bar->Height() - height) / 2 + 1, bar->PanelWidth(1) - 2, height);
    bar_->SetRange(0, static_cast<int>(std::min<size_t>(total, INT32_MAX)));
    bar->Invalidate(true);
    bar->PaintNow();
    owner_ = bar;
  }
  ~StatusProgress() {
    if (owner_) owner_->Remove(bar_);
  }
  StatusProgress(const StatusProgress&) = delete;
  StatusProgress& operator=(const StatusProgress&) = delete;

  line_text::Progress Report() {
    if (!bar_) return nullptr;
    return [this](size_t done, size_t) {
      bar_->SetPosition(static_cast<int>(std::min<size_t>(done, INT32_MAX)));
      bar_->PaintNow();
    };
  }

 private:
  ui::StatusBar* owner_ = nullptr;
  ui::ProgressBar* bar_ = nullptr;
};

}  // namespace

void TForm1::ReplaceWholeText(TmyR* editor, const std::string& text) {
  if (editor->PlainText) {
    editor->SetWholeText(text, true);
    return;
  }
  // A rich text put in anew takes one format throughout, the one at the caret: the commands that
  // rewrite a rich text as a whole say so before they start.
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, TRUE, reinterpret_cast<LPARAM>(&format));
  editor->SetWholeText(text);
  SendMessageA(editor->Handle(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

void TForm1::ReplaceRichStretch(TmyR* editor, int start, int end, std::wstring_view text,
                                bool unify) {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  if (unify)
    SendMessageA(editor->Handle(), EM_GETCHARFORMAT, TRUE, reinterpret_cast<LPARAM>(&format));
  editor->Select(start, end);
  editor->ReplaceSelectionWide(text, unify ? &format : nullptr);
}

void TForm1::AfterBulkEdit(TmyR* editor) {
  LastLine = editor->LineFromChar(0x7FFFFFF0);
  StatusBar1->SetPanelText(3, std::to_string(LastLine + 1));
  // The notifications were masked during the change: Save and Undo learn of it now.
  EditorChange(editor);
  UpdateCaretPosition();
  UpdateSelectionCommands();
}

void TForm1::Trim(Component* sender) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  TrimSide side = TrimSide::Trailing;
  if (sender == mnuLeading || sender == mnpLeading) side = TrimSide::Leading;
  if (sender == mnuBoth || sender == mnpBoth) side = TrimSide::Both;
  const bool selection = editor->SelLength() > 0;
  const int start = editor->SelStart();
  if (!editor->PlainText) {
    ui::CenterMousePointer();
    const bool yes =
        ui::ShowMessageBox("All lines in the current RTF document will be trimmed. Continue?",
                           "Trim Trailing Spaces - Quillory", MB_YESNO | MB_ICONQUESTION) == IDYES;
    std::string text = TextToTrim(editor);
    const size_t line = selection ? 0 : line_text::LineNumber(text, static_cast<size_t>(start));
    if (yes) {
      // Only the blanks go, each run where it stands: the rest of every line keeps its format.
      const std::vector<edit_text::TextChange> cuts =
          line_text::LineBlankCuts(text, side != TrimSide::Trailing, side != TrimSide::Leading);
      // Nothing to cut leaves the text and its undo history as they are; the document counts as
      // changed all the same, as after every line put back by itself.
      if (!cuts.empty()) {
        EditorFreeze freeze(editor);
        // A rewrite of all lines is not undone piece by piece.
        editor->ChangeInPlace(cuts, false);
        // The text as it is now, without a second reading.
        for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) text.erase(cut->start, cut->length);
      } else {
        editor->SetModified(true);
      }
    }
    const auto at = selection ? start : static_cast<int>(line_text::StartOfLine(text, line));
    editor->Select(at, at);
    AfterBulkEdit(editor);
    return;
  }
  std::string source;
  std::string target;
  try {
    source = selection ? editor->SelText() : WholeText(editor);
    target.assign(source.size() + 1, '\0');
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error!\n\nNot Enough Memory!", "Trim - Quillory", MB_OK | MB_ICONERROR);
    return;
  }
  const char* name = side == TrimSide::Leading ? "vokTrimLeadText"
                     : side == TrimSide::Both  ? "vokTrimBothText"
                                               : "vokTrimTrailText";
  PlixRoutine routine(name);
  if (!routine) {
    ReportMissingPlix("Trim - Quillory");
    return;
  }
  // The caret's line, counted in the text just read rather than in a second reading.
  const size_t line = selection ? 0 : line_text::LineNumber(source, static_cast<size_t>(start));
  int32_t trimmedLength = static_cast<int32_t>(source.size());
  const bool trimmed = routine.As<decltype(&vokTrimTrailText)>()(
      source.c_str(), static_cast<uint32_t>(source.size()), target.data(), &trimmedLength);
  if (trimmed) target.resize(static_cast<size_t>(trimmedLength));
  // A text with nothing to trim stays as it is, with its undo history; it counts as changed, as
  // after any replacement, and the caret goes where the trim puts it.
  if (trimmed && target != source) {
    EditorFreeze freeze(editor);
    if (selection) editor->SetSelText(target);
    else ReplaceWholeText(editor, target);
  } else if (trimmed) {
    editor->SetModified(true);
  }
  if (selection) {
    editor->Select(start, start + trimmedLength);
  } else {
    const auto at = static_cast<int>(line_text::StartOfLine(trimmed ? target : source, line));
    editor->Select(at, at);
  }
  AfterBulkEdit(editor);
}

void TForm1::CaseClicks(Component* sender) {
  TmyR* editor = ActiveEditor();
  // Offered only for a selection in a plain-text document; a shortcut must not reach further.
  if (!editor || !editor->PlainText || editor->SelLength() == 0) return;
  const char* name = "vokInvertCase";
  if (sender == mnuToUpper || sender == mnpToUpper) name = "vokUpperCase";
  else if (sender == mnuToLower || sender == mnpToLower) name = "vokLowerCase";
  else if (sender == mnuCapitalization || sender == mnpCapitalization) name = "vokCapitalize";
  PlixRoutine routine(name);
  if (!routine) {
    ReportMissingPlix("Case Manipulation - Quillory");
    return;
  }
  CurEditor = editor;
  std::string buffer;
  std::string original;
  try {
    buffer = editor->SelText();
    original = buffer;
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error!\n\nNot Enough Memory!", "Case Manipulation - Quillory",
                       MB_OK | MB_ICONERROR);
    return;
  }
  const int start = editor->SelStart();
  const int length = static_cast<int>(buffer.size());
  {
    EditorFreeze freeze(editor);
    routine.As<decltype(&vokUpperCase)>()(buffer.data(), static_cast<uint32_t>(buffer.size()));
    // A selection already in that case stays as it is, with the undo history; it counts as
    // changed, as after any replacement.
    if (buffer != original) {
      if (length == editor->TextLength()) ReplaceWholeText(editor, buffer);
      else editor->SetSelText(buffer);
    } else {
      editor->SetModified(true);
    }
    editor->Select(start, start + length);
  }
  AfterBulkEdit(editor);
}

void TForm1::PrefixClick(Component* sender) {
  const bool plus = sender == mnuPplus || sender == mnpPplus;
  AffixLines(true, plus);
}

void TForm1::SuffixClick(Component* sender) {
  const bool plus = sender == mnuBplus || sender == mnpBplus;
  AffixLines(false, plus);
}

void TForm1::AffixLines(bool prefix, bool blankLinesToo) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  const std::string title = prefix ? "Prefix - Quillory" : "Suffix - Quillory";
  ui::CenterMousePointer();
  if (!editor->PlainText) {
    const std::string where = editor->SelLength() > 0 ? "selection" : "document";
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("All the RTF attributes in the " + where +
                               " shall be unified by the one at cursor. Proceed anyway?",
                           title, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
  }
  std::string value = prefix ? ">" : "<BR>";
  ui::CenterMousePointer();
  if (!ui::InputQuery(std::string(blankLinesToo ? "+" : "-") + title,
                      prefix ? "Input a prefix string or character :"
                             : "Input a suffix string or character :",
                      value)) {
    editor->SetFocus();
    return;
  }
  if (!editor->PlainText) {
    AffixRichLines(editor, prefix, blankLinesToo, value, title);
    editor->SetFocus();
    return;
  }
  const int selStart = editor->SelStart();
  const int selLength = editor->SelLength();
  {
    RedrawOff redraw(editor);
    std::string text;
    int from = 0, to = 0;
    const int firstVisible = editor->FirstVisibleLine();
    size_t line = 0;
    try {
      if (selLength > 0) {
        // The selection grows to whole lines: back to the start of its first line for a prefix,
        // on to the end of its last line for a suffix.
        const std::string all = WholeText(editor);
        from = selStart;
        to = selStart + selLength;
        if (prefix) from = static_cast<int>(line_text::LineStart(all, static_cast<size_t>(from)));
        else to = static_cast<int>(line_text::LineEnd(all, static_cast<size_t>(to)));
        text = all.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
      } else {
        text = WholeText(editor);
        line = line_text::LineNumber(text, static_cast<size_t>(selStart));
      }
    } catch (const std::bad_alloc&) {
      ui::ShowMessageBox("Error!\n\nNot enough Memory!", title, MB_OK | MB_ICONERROR);
      editor->SetFocus();
      return;
    }
    StatusProgress progress(StatusBar1, text.size());
    std::optional<std::string> result =
        prefix ? line_text::PrefixLines(text, value, blankLinesToo, 0x7FFFFFF0, progress.Report())
               : line_text::SuffixLines(text, value, blankLinesToo, 0x7FFFFFF0, progress.Report());
    const int others = editor->TextLength() - static_cast<int>(text.size());
    if (!result || !ui::ProcessMemory::CanHold(result->size() + static_cast<uint64_t>(others))) {
      ui::ShowMessageBox(prefix ? "Error prefixing!" : "Error suffixing!", title,
                         MB_OK | MB_ICONERROR);
      editor->SetFocus();
      return;
    }
    // An empty prefix or suffix changes nothing: the text stays, with its undo history, and only
    // the selection goes where the command puts it; it counts as changed, as after any
    // replacement.
    const bool changed = *result != text;
    if (!changed) {
      // No replacement tells Save of it: it learns it here.
      editor->SetModified(true);
      EditorChange(editor);
    }
    if (selLength > 0) {
      editor->Select(from, to);
      if (changed) {
        if (from == 0 && to == editor->TextLength()) ReplaceWholeText(editor, *result);
        else editor->SetSelText(*result);
      }
      const int begin = prefix ? from : selStart;
      editor->Select(begin, begin + static_cast<int>(result->size()));
    } else {
      if (changed) ReplaceWholeText(editor, *result);
      const auto start = static_cast<int>(line_text::StartOfLine(*result, line));
      editor->Select(start, start);
      editor->ScrollToLine(firstVisible);
    }
  }
  editor->SetFocus();
}

void TForm1::AffixRichLines(TmyR* editor, bool prefix, bool blankLinesToo,
                            const std::string& value, const std::string& title) {
  const int selStart = editor->SelStart();
  const int selLength = editor->SelLength();
  RedrawOff redraw(editor);
  std::wstring text;
  int from = 0, to = 0;
  const int firstVisible = editor->FirstVisibleLine();
  size_t line = 0;
  try {
    // The characters as the control holds them: read through the code page, every one that the
    // code page lacks would go back as "?".
    text = editor->GetWideRange(0, editor->TextLength());
    if (selLength > 0) {
      from = selStart;
      to = selStart + selLength;
      if (prefix) from = static_cast<int>(line_text::LineStart(text, static_cast<size_t>(from)));
      else to = static_cast<int>(line_text::LineEnd(text, static_cast<size_t>(to)));
      text = text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
    } else {
      to = static_cast<int>(text.size());
      line = line_text::LineNumber(text, static_cast<size_t>(selStart));
    }
  } catch (const std::bad_alloc&) {
    ui::ShowMessageBox("Error!\n\nNot enough Memory!", title, MB_OK | MB_ICONERROR);
    return;
  }
  std::wstring affix(value.size(), L'\0');
  affix.resize(static_cast<size_t>(std::max(
      0, MultiByteToWideChar(CP_ACP, 0, value.data(), static_cast<int>(value.size()), affix.data(),
                             static_cast<int>(affix.size())))));
  StatusProgress progress(StatusBar1, text.size());
  const std::optional<std::wstring> result =
      prefix ? line_text::PrefixLines(text, affix, blankLinesToo, 0x7FFFFFF0, progress.Report())
             : line_text::SuffixLines(text, affix, blankLinesToo, 0x7FFFFFF0, progress.Report());
  const int others = editor->TextLength() - static_cast<int>(text.size());
  if (!result || !ui::ProcessMemory::CanHold(result->size() + static_cast<uint64_t>(others))) {
    ui::ShowMessageBox(prefix ? "Error prefixing!" : "Error suffixing!", title,
                       MB_OK | MB_ICONERROR);
    return;
  }
  const bool changed = *result != text;
  if (!changed) {
    editor->SetModified(true);
    EditorChange(editor);
  }
  if (selLength > 0) {
    editor->Select(from, to);
    // A selection of all of the text takes one format throughout, as the whole text does.
    if (changed)
      ReplaceRichStretch(editor, from, to, *result, from == 0 && to == editor->TextLength());
    const int begin = prefix ? from : selStart;
    editor->Select(begin, begin + static_cast<int>(result->size()));
  } else {
    if (changed) ReplaceRichStretch(editor, 0, to, *result, true);
    const auto start = static_cast<int>(line_text::StartOfLine(*result, line));
    editor->Select(start, start);
    editor->ScrollToLine(firstVisible);
  }
}

void TForm1::mnuSortLinesClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  std::unique_ptr<ui::WaitBox> box = ui::ShowWaitBox("Sorting all lines...");
  if (!box) return;
  CurEditor = editor;
  {
    EditorFreeze freeze(editor);
    const std::string text = WholeText(editor);
    const std::string sorted = SortedLines(text);
    // Lines already in order stay as they are, with the undo history; they count as changed, as
    // after a new text, and the caret goes to the end.
    if (sorted != text) {
      ReplaceWholeText(editor, sorted);
    } else {
      editor->SetModified(true);
      editor->Select(editor->TextLength(), editor->TextLength());
    }
  }
  AfterBulkEdit(editor);
  UpdateCommandStates();
}

void TForm1::mnuByteWordCountClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  const bool selection = editor->SelLength() > 0;
  std::string text;
  try {
    text = selection ? editor->SelText() : WholeText(editor);
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error!\n\nNot enough memory!", "Word Count - Quillory",
                       MB_OK | MB_ICONERROR);
    return;
  }
  const std::string report =
      line_text::ByteWordReport(line_text::CountBytesAndWords(text), selection);
  ui::CenterMousePointer();
  ui::ShowMessageBox(report, "Byte/Word Count - Quillory", MB_OK);
}

void TForm1::TrimBeforeSave(TmyR* editor) {
  if (OptionFlags.TrimTrailingOnSave) TrimTrailingSpaces(editor);
}

void TForm1::TrimTrailingSpaces(TmyR* editor) {
  std::unique_ptr<ui::WaitBox> box = ui::ShowWaitBox("Preparing for trimming...");
  if (!box) return;
  const std::string text = TextToTrim(editor);
  // Only the lines that end in a blank change; the rest of the text stays as it is. A line is
  // what a line break ends, whatever word wrap shows: the cuts come from the text itself, so word
  // wrap stays as it is (switched off and on again, the control would lay out all of its text
  // twice, which takes minutes for a few megabytes under Wine).
  std::vector<std::pair<size_t, size_t>> cuts;  // where a line's blanks begin, and how many
  std::string trimmed;
  size_t copied = 0;
  for (const std::string_view line : line_text::SplitLines(text)) {
    size_t end = line.size();
    while (end > 0 && static_cast<unsigned char>(line[end - 1]) < 0x80 &&
           line_text::IsTrailingBlank(static_cast<unsigned char>(line[end - 1])))
      --end;
    if (end == line.size()) continue;
    if (cuts.empty()) trimmed.reserve(text.size());
    const size_t at = static_cast<size_t>(line.data() - text.data());
    cuts.emplace_back(at + end, line.size() - end);
    trimmed.append(text, copied, at + end - copied);
    copied = at + line.size();
  }
  // Nothing to trim leaves the document as it is: its text, its undo history, its modified flag,
  // its selection and what is in view.
  if (!cuts.empty()) {
    const int firstVisible = editor->FirstVisibleLine();
    const int selStart = editor->SelStart();
    const int selLength = editor->SelLength();
    EditorFreeze freeze(editor);
    box->SetCaption("Now, trimming trailing spaces...");
    trimmed.append(text, copied, std::string::npos);
    // A few lines of a plain text, and every line of a rich text (whose other characters keep
    // their formats), are cut where they stand; many lines of a plain text at once by taking
    // the whole new text.
    if (cuts.size() <= 64 || !editor->PlainText) {
      std::vector<edit_text::TextChange> changes;
      changes.reserve(cuts.size());
      for (const auto& [at, count] : cuts) changes.push_back({at, count, {}});
      editor->ChangeInPlace(changes, false);
    } else {
      ReplaceWholeText(editor, trimmed);
    }
    box->SetCaption("Finishing...");
    box->SetCaption("All Done!");
    const int length = editor->TextLength();
    const int start = std::min(selStart, length);
    editor->Select(start, std::min(start + selLength, length));
    editor->ScrollToLine(firstVisible);
  }
  box.reset();
  AfterBulkEdit(editor);
  UpdateCommandStates();
  editor->SetFocus();
}
