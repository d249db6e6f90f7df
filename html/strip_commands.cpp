// Html > Strip HTML Tags and Strip Element: markup taken out of the selection or the document.
#include <cstdint>
#include <new>
#include <string>

#include "app/documents/myr.h"
#include "app/editing/editor_freeze.h"
#include "app/editing/line_text.h"
#include "app/shell/plix_binding.h"
#include "app/window/main_window.h"
#include "plix/plix.h"
#include "ui/prompts.h"

void TForm1::mnuStripTagsClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  CurEditor = editor;
  const std::string title = "Strip HTML Tags - Quillory";
  const bool selection = editor->SelLength() > 0;
  if (!editor->PlainText) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox(std::string("All the RTF attributes in the ") +
                               (selection ? "selection" : "document") +
                               " shall be unified by the one at cursor. Proceed anyway?",
                           title, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return;
  }
  const int start = editor->SelStart();
  std::string source;
  std::string target;
  try {
    source = selection ? editor->SelText() : editor->GetRange(0, editor->TextLength());
    target.assign(source.size() + 1, '\0');
  } catch (const std::bad_alloc&) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("Error!\n\nNot enough memory!", title, MB_OK | MB_ICONERROR);
    return;
  }
  PlixRoutine strip("vokStripHTMLTags");
  if (!strip) {
    ReportMissingPlix(title);
    return;
  }
  // The caret's line, counted in the text just read rather than in a second reading.
  const size_t line = selection ? 0 : line_text::LineNumber(source, static_cast<size_t>(start));
  {
    EditorFreeze freeze(editor);
    int32_t length = static_cast<int32_t>(source.size());
    strip.As<decltype(&vokStripHTMLTags)>()(source.c_str(), static_cast<uint32_t>(source.size()),
                                            target.data(), &length);
    target.resize(static_cast<size_t>(length));
    // A text without markup stays as it is, with its undo history; it counts as changed, as after
    // any replacement, and the caret goes where the command puts it.
    const bool changed = target != source;
    if (!changed) editor->SetModified(true);
    if (selection) {
      if (changed) editor->SetSelText(target);
      editor->Select(start, start + length);
    } else {
      if (changed) ReplaceWholeText(editor, target);
      const auto at = static_cast<int>(line_text::StartOfLine(target, line));
      editor->Select(at, at);
    }
  }
  AfterBulkEdit(editor);
}

void TForm1::mnuStripElementClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor || editor->SelLength() == 0) return;
  CurEditor = editor;
  const std::optional<std::string> stripped = line_text::StripOutermostElement(editor->SelText());
  if (!stripped) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "No properly matching pair of HTML elements(<SAME ...>...</SAME>) exist in the outmost "
        "sides of the selection!.\n\nNo element has been stripped off.",
        "Strip Element - Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  const int start = editor->SelStart();
  editor->SetSelText(*stripped);
  editor->Select(start, start + static_cast<int>(stripped->size()));
}
