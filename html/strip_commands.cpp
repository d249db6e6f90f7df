// Html > Strip HTML Tags and Strip Element: markup taken out of the selection or the document.
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/editing/editor_freeze.h"
#include "app/editing/line_text.h"
#include "app/shell/plix_binding.h"
#include "app/window/main_window.h"
#include "plix/plix.h"
#include "ui/prompts.h"

namespace {

// The bytes of the system code page and the UTF-16 units they stand for, both ways; a byte that
// begins a character of two bytes stands for none, and no unit is such a byte.
struct CodePageBytes {
  std::vector<int16_t> byteOfUnit = std::vector<int16_t>(0x10000, -1);
  wchar_t unitOfByte[256] = {};
  CodePageBytes() {
    for (int byte = 1; byte < 256; ++byte) {
      const char in = static_cast<char>(byte);
      wchar_t unit = L'?';
      if (!IsDBCSLeadByte(static_cast<BYTE>(byte)) &&
          MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, &in, 1, &unit, 1) == 1) {
        unitOfByte[byte] = unit;
        if (byteOfUnit[unit] < 0) byteOfUnit[unit] = static_cast<int16_t>(byte);
      } else {
        unitOfByte[byte] = L'?';
      }
    }
  }
};

const CodePageBytes& SystemCodePage() {
  static const CodePageBytes table;
  return table;
}

// A rich text's characters through plix's Strip HTML Tags, each character that the code page
// lacks kept (see line_text::ToBytes).
std::wstring StripWideTags(const std::wstring& source, decltype(&vokStripHTMLTags) strip) {
  const CodePageBytes& page = SystemCodePage();
  const line_text::ByteStandIns in = line_text::ToBytes(
      source, [&page](wchar_t unit) { return static_cast<int>(page.byteOfUnit[unit]); });
  std::string target(in.bytes.size() + 1, '\0');
  int32_t length = static_cast<int32_t>(in.bytes.size());
  strip(in.bytes.c_str(), static_cast<uint32_t>(in.bytes.size()), target.data(), &length);
  target.resize(static_cast<size_t>(length));
  return line_text::FromBytes(target, in,
                              [&page](unsigned char byte) { return page.unitOfByte[byte]; });
}

}  // namespace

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
  if (!editor->PlainText) {
    StripRichTags(editor, selection);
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

void TForm1::StripRichTags(TmyR* editor, bool selection) {
  const std::string title = "Strip HTML Tags - Quillory";
  const int start = editor->SelStart();
  const int end = start + editor->SelLength();
  std::wstring source;
  try {
    source = selection ? editor->GetWideRange(start, end)
                       : editor->GetWideRange(0, editor->TextLength());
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
  const size_t line = selection ? 0 : line_text::LineNumber(source, static_cast<size_t>(start));
  {
    EditorFreeze freeze(editor);
    const std::wstring target = StripWideTags(source, strip.As<decltype(&vokStripHTMLTags)>());
    const bool changed = target != source;
    if (!changed) editor->SetModified(true);
    if (selection) {
      if (changed) ReplaceRichStretch(editor, start, end, target, false);
      editor->Select(start, start + static_cast<int>(target.size()));
    } else {
      if (changed) ReplaceRichStretch(editor, 0, static_cast<int>(source.size()), target, true);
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
  const int start = editor->SelStart();
  // A rich text's characters in UTF-16: through the code page, each that it lacks would go back
  // as "?".
  std::optional<std::wstring> wide;
  std::optional<std::string> stripped;
  if (editor->PlainText)
    stripped = line_text::StripOutermostElement(editor->SelText());
  else
    wide = line_text::StripOutermostElement(
        std::wstring_view(editor->GetWideRange(start, start + editor->SelLength())));
  if (!stripped && !wide) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "No properly matching pair of HTML elements(<SAME ...>...</SAME>) exist in the outmost "
        "sides of the selection!.\n\nNo element has been stripped off.",
        "Strip Element - Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  if (wide) {
    editor->ReplaceSelectionWide(*wide);
    editor->Select(start, start + static_cast<int>(wide->size()));
    return;
  }
  editor->SetSelText(*stripped);
  editor->Select(start, start + static_cast<int>(stripped->size()));
}
