// Inserting templates into the current document: the caret mark, wrapping and unwrapping the
// selection, and indenting a template to the caret line.
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "app/documents/myr.h"
#include "app/editing/template_text.h"
#include "app/window/main_window.h"
#include "common/common.h"

namespace {
// Replaces the selection without an undo step; the caret ends after the new text.
void ReplaceSelection(TmyR* editor, const char* text) { editor->SetSelTextNoUndo(text); }
}  // namespace

void TForm1::InsertTemplate(const char* text) {
  const size_t n = std::strlen(text);
  if (!template_text::HasCaretMark(std::string_view(text, n))) {
    CurEditor = ActiveEditor();
    if (!CurEditor) return;
    ReplaceSelection(CurEditor, text);
    return;
  }

  // Both parts fit in the template's own length; without the memory nothing is inserted.
  std::unique_ptr<char[]> opening(new (std::nothrow) char[n + 1]);
  std::unique_ptr<char[]> closing(new (std::nothrow) char[n + 1]);
  if (!opening || !closing) return;
  vokGetFirstLastEle(text, 1, opening.get());
  vokGetFirstLastEle(text, 0, closing.get());
  CurEditor = ActiveEditor();
  if (!CurEditor) return;

  if (CurEditor->SelLength() == 0) {
    const std::string both = std::string(opening.get()) + closing.get();
    ReplaceSelection(CurEditor, both.c_str());
    CurEditor->SetSelStart(CurEditor->SelStart() - static_cast<int>(std::strlen(closing.get())));
    CurEditor->SetFocus();
    return;
  }
  WrapOrUnwrapSelection(CurEditor, opening.get(), closing.get());
}

namespace {
// Selects the range; false when the control selects another (an end between CR and LF).
bool Selects(TmyR* editor, int start, int end) {
  editor->Select(start, end);
  return editor->SelStart() == start && editor->SelLength() == end - start;
}
}  // namespace

void TForm1::WrapOrUnwrapSelection(TmyR* editor, std::string_view opening,
                                   std::string_view closing) {
  const int start = editor->SelStart();
  const int end = start + editor->SelLength();
  const auto open = static_cast<int>(opening.size());
  const auto close = static_cast<int>(closing.size());
  const bool unwrap =
      end - start >= open + close &&
      template_text::EqualIgnoringAsciiCase(editor->GetRange(start, start + open), opening) &&
      template_text::EqualIgnoringAsciiCase(editor->GetRange(end - close, end), closing);
  // In plain text only the two ends change: the control deletes in quadratic time, so a large
  // selection replaced whole would take most of a minute a megabyte. Rich text gets the selection
  // back as plain text, without its formatting.
  if (editor->PlainText) {
    if (unwrap && Selects(editor, end - close, end)) {
      ReplaceSelection(editor, "");
      editor->Select(start, start + open);
      ReplaceSelection(editor, "");
      editor->Select(start, end - open - close);
      return;
    }
    if (!unwrap && Selects(editor, end, end)) {
      ReplaceSelection(editor, std::string(closing).c_str());
      editor->Select(start, start);
      ReplaceSelection(editor, std::string(opening).c_str());
      editor->Select(start, end + open + close);
      return;
    }
    editor->Select(start, end);
  }
  const std::string replacement = template_text::WrapOrUnwrap(
      editor->GetRange(editor->SelStart(), editor->SelStart() + editor->SelLength()), opening,
      closing);
  ReplaceSelection(editor, replacement.c_str());
  const int after = editor->SelStart();
  editor->Select(after - static_cast<int>(replacement.size()), after);
}

char* TForm1::IndentTemplate(const char* text) const {
  const std::string_view source(text);
  std::string indent;
  if (CaretColumn >= 1 && source.find('\n') != std::string_view::npos) {
    if (TmyR* editor = ActiveEditor()) {
      const int caret = editor->SelStart();
      const std::string before = editor->GetRange(std::max(caret - CaretColumn, 0), caret);
      indent = before.substr(0, template_text::LeadingBlanks(before));
    }
  }
  const std::string indented = template_text::IndentAfterLineFeeds(source, indent);
  char* result = new char[indented.size() + 1];
  std::memcpy(result, indented.c_str(), indented.size() + 1);
  return result;
}

int TForm1::LineIndentWidth(int position) const {
  TmyR* editor = ActiveEditor();
  if (!editor || CaretColumn < 1) return 0;
  return static_cast<int>(template_text::LeadingBlanks(
      editor->GetRange(std::max(position - CaretColumn, 0), position)));
}
