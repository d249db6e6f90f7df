// The HTML bar: its string table, its buttons' commands and the tag-pair
// insertion that the bar, its menus and the Html menu share.
#include <richedit.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "app/documents/file_checks.h"
#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "app/editing/template_text.h"
#include "app/window/main_window.h"
#include "common/common.h"
#include "html/html_bar_defaults.h"
#include "html/html_text.h"
#include "ui/prompts.h"

namespace {

// Replaces the selection without an undo step, as every insertion of templates
// does; the caret ends after the new text.
void ReplaceSelection(TmyR* editor, const char* text) { editor->SetSelTextNoUndo(text); }

// A null item counts as unchecked, so a menu item that was never made turns the option off rather
// than being dereferenced.
bool Checked(const ui::MenuItem* item) { return item && item->Checked(); }

// A null sender yields -1, which HtmlBarString rejects, so the handler then inserts nothing.
int TagOf(const Component* sender) { return sender ? sender->Tag : -1; }

}  // namespace

// With `all`, the table is emptied and refilled with the 23 defaults in tag order, so entry i is
// again the string of the button with tag i. Otherwise only entry `index` gets its default back,
// with the string's length passed alongside. An index outside 0-22 changes nothing.
void TForm1::ResetHtmlBarClips(UserItems* table, bool all, int index) {
  if (all) {
    table->Clear();
    for (const char* text : kHtmlBarDefaults) table->Add(text, 0, "", 0);
  } else if (index >= 0 && index < kHtmlBarStringCount) {
    const char* text = kHtmlBarDefaults[index];
    table->SetKey(index, text, static_cast<int32_t>(std::char_traits<char>::length(text)));
  }
}

// Null when there is no table, when the tag is outside the table's current count, or when the
// entry is empty. Every caller then inserts nothing, so an emptied string leaves its button
// without effect.
const char* TForm1::HtmlBarString(int tag) const {
  if (!HtmlBarClips || tag < 0 || tag >= HtmlBarClips->Count()) return nullptr;
  const char* text = HtmlBarClips->Get(tag, true);
  return text && *text ? text : nullptr;
}

// Also leaves CurEditor set to the active editor. With a selection, WrapOrUnwrapSelection decides
// what happens to it.
void TForm1::InsertTagPair(const char* open, const char* close) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  if (CurEditor->SelLength() == 0) {
    const std::string both = std::string(open) + close;
    ReplaceSelection(CurEditor, both.c_str());
    // The caret ends after the inserted text, so stepping back by the closing tag's length puts it
    // between the pair. For "<B>" and "</B>" at position 10, the caret is at 17 after insertion
    // and ends at 13, right after "<B>".
    CurEditor->SetSelStart(CurEditor->SelStart() - static_cast<int>(std::strlen(close)));
    CurEditor->SetFocus();
    return;
  }
  WrapOrUnwrapSelection(CurEditor, open, close);
}

// Auto-indent sends an indented copy of the string to InsertTemplate, and that copy is released
// once it has been inserted.
void TForm1::InsertBlockString(int tag) {
  const char* text = HtmlBarString(tag);
  if (!text) return;
  if (Checked(mnuAutoindent)) {
    const std::unique_ptr<char[]> indented(IndentTemplate(text));
    InsertTemplate(indented.get());
  } else {
    InsertTemplate(text);
  }
}

// Inserts the string as stored, without auto-indent, unlike InsertBlockString.
void TForm1::HtmlButtonsClick(Component* sender) {
  if (const char* text = HtmlBarString(TagOf(sender))) InsertTemplate(text);
}

void TForm1::btnCrTagsClick(Component* sender) { InsertBlockString(TagOf(sender)); }

// Takes the tag from the button, not from the sender, so the same string is used whichever control
// calls this handler.
void TForm1::btnNbspClick(Component*) { InsertBlockString(TagOf(btnNbsp)); }

void TForm1::btnAnchorClick(Component*) { InsertBlockString(TagOf(btnAnchor)); }

// Expects CurEditor to be set; each caller checks it first. A mixed selection has the mask bit
// clear and so counts as unset. For example, a half-bold selection becomes bold throughout, and a
// wholly bold one loses bold.
void TForm1::ToggleRichTextStyle(DWORD effect) {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  SendMessageA(CurEditor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
  // The mask bit says the whole selection agrees on the style.
  const DWORD mask = effect == CFE_BOLD     ? CFM_BOLD
                     : effect == CFE_ITALIC ? CFM_ITALIC
                                            : CFM_UNDERLINE;
  // Any effect other than bold or italic is checked against the underline mask.
  const bool set = (format.dwMask & mask) && (format.dwEffects & effect);
  format.dwMask = mask;
  // Only the one mask bit is sent, so the selection's other character attributes stay as they are.
  format.dwEffects = set ? 0 : effect;
  SendMessageA(CurEditor->Handle(), EM_SETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
}

// In a rich-text editor the font command of the menu runs instead of a FONT tag being inserted.
void TForm1::btnFntClick(Component*) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  if (!CurEditor->PlainText) {
    if (mnuSetFont) mnuSetFont->Click();
    return;
  }
  InsertBlockString(TagOf(btnFnt));
}

// Plain text gets the tag string of the clicked button. Rich text gets its bold formatting toggled
// instead. The italic and underline handlers follow the same pattern.
void TForm1::btnBoldClick(Component* sender) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  if (CurEditor->PlainText)
    InsertBlockString(TagOf(sender));
  else
    ToggleRichTextStyle(CFE_BOLD);
}

void TForm1::btnItalicClick(Component* sender) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  if (CurEditor->PlainText)
    InsertBlockString(TagOf(sender));
  else
    ToggleRichTextStyle(CFE_ITALIC);
}

void TForm1::btnULineClick(Component* sender) {
  CurEditor = ActiveEditor();
  if (!CurEditor) return;
  if (CurEditor->PlainText)
    InsertBlockString(TagOf(sender));
  else
    ToggleRichTextStyle(CFE_UNDERLINE);
}

// The fixed "<BR>", whatever string 5 holds.
void TForm1::btnBrClick(Component*) { InsertLineBreak("<BR>"); }

void TForm1::mnuAutobrkClick(Component*) {
  if (!mnuAutobrk) return;
  // The button's down state mirrors the menu check, so the bar shows whether automatic breaks are
  // on.
  mnuAutobrk->SetChecked(!mnuAutobrk->Checked());
  if (btnBr) btnBr->SetDown(mnuAutobrk->Checked());
}

// Only the right button is handled here; it toggles automatic breaks like the menu item does.
void TForm1::btnBrMouseDown(ui::ToolButton*, ui::MouseButton button, unsigned) {
  if (button == ui::MouseButton::Right) mnuAutobrkClick(mnuAutobrk);
}

// The right button inserts the image string directly.
void TForm1::btnImageMouseDown(ui::ToolButton*, ui::MouseButton button, unsigned) {
  if (button == ui::MouseButton::Right) InsertBlockString(TagOf(btnImage));
}

void TForm1::btnCssMouseDown(ui::ToolButton*, ui::MouseButton button, unsigned) {
  if (button == ui::MouseButton::Right) InsertBlockString(TagOf(btnCss));
}

// The button passes itself on, so the dialog asks for a source, not a script.
void TForm1::btnJscriptClick(Component* sender) { mnuJavaScriptClick(sender); }

// The script string is split into two parts by vokGetFirstLastEle, called once with 1 and once
// with 0. The two parts then go to InsertTagPair, so a selection is wrapped between them. Each
// buffer has room for the whole string and its terminator. A failed allocation or a missing string
// makes this do nothing.
void TForm1::btnJscriptMouseDown(ui::ToolButton*, ui::MouseButton button, unsigned) {
  if (button != ui::MouseButton::Right) return;
  const char* text = HtmlBarString(TagOf(btnJscript));
  if (!text) return;
  const size_t size = std::strlen(text) + 1;
  std::unique_ptr<char[]> first(new (std::nothrow) char[size]);
  std::unique_ptr<char[]> second(new (std::nothrow) char[size]);
  if (!first || !second) return;
  vokGetFirstLastEle(text, 1, first.get());
  vokGetFirstLastEle(text, 0, second.get());
  if (Checked(mnuAutoindent)) {
    // reset swaps each buffer for its indented copy and frees the unindented one.
    first.reset(IndentTemplate(first.get()));
    second.reset(IndentTemplate(second.get()));
  }
  InsertTagPair(first.get(), second.get());
}

// The shared dialog's filename and title are left changed, and its filter is restored by the
// keeper's destructor on every return.
void TForm1::btnCssClick(Component*) {
  if (!ActiveEditor()) return;
  // The dialog is the File menu's: only its filter is put back, on every way
  // out.
  struct FilterKeeper {
    ui::FileDialog& dialog;
    std::string filter;
    ~FilterKeeper() { dialog.Filter = filter; }
  } keeper{OpenDialog1, OpenDialog1.Filter};
  OpenDialog1.Filter = "CSS Files (*.css)|*.css|All Files (*.*)|*.*";
  OpenDialog1.FileName.clear();
  OpenDialog1.Title = "Insert CSS";
  if (!OpenDialog1.Execute()) return;
  const std::string chosen = OpenDialog1.FileName;
  // A file that looks binary is refused unless it is RTF, and control then passes to the Insert
  // CSS menu item.
  if (IsBinaryFile(chosen) && !IsRtfFile(chosen)) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(
        "It could not be identified as a style sheet.\n\nPlease "
        "choose another.",
        "Insert Style Sheet - Quillory", MB_OK | MB_ICONEXCLAMATION);
    if (mnuInsCss) mnuInsCss->Click();
    return;
  }
  CurEditor = ActiveEditor();
  const std::string relative = html_text::RelativePath(CurEditor->FileName, chosen);
  const std::string link = "<LINK href=\"" + relative + "\" rel=\"stylesheet\" type=\"text/css\">";
  // Backslashes in the whole link become forward slashes.
  const std::string text = vokChar2char(link.c_str(), '\\', '/');
  ReplaceSelection(CurEditor, text.c_str());
  // The caret stands after the link, so SelStart minus its size is where the link starts. The 12
  // characters of `<LINK href="` then lead to the path, which gets selected. For a 70-character
  // link ending at 170, the path starts at 112.
  const int start = CurEditor->SelStart() - static_cast<int>(text.size()) + 12;
  CurEditor->Select(start, start + static_cast<int>(relative.size()));
}
