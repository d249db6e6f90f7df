// Colours and fonts: the colour popup in its two modes, the default scheme, Reverse Colors and the
// two font commands. The editor background lives in pc1's font colour, the text colour and the
// editor font in lll's font; every editor and pane follows them.
#include <richedit.h>

#include "app/configuration/color_menu.h"
#include "app/documents/myr.h"
#include "app/editing/editor_freeze.h"
#include "app/window/images.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {

using color_menu::Mode;

// The popup's items by index; separators have none.
ui::MenuItem* TForm1::*const kColorItems[color_menu::kItemCount] = {
    &TForm1::mnpNone,  nullptr,          &TForm1::System1,  &TForm1::Black1,  &TForm1::White1,
    &TForm1::Gray1,    &TForm1::Maroon1, &TForm1::Purple1,  &TForm1::Olive1,  &TForm1::Navy1,
    &TForm1::Green1,   &TForm1::Teal1,   &TForm1::Silver1,  &TForm1::Red1,    &TForm1::Fuchsia1,
    &TForm1::Lime1,    &TForm1::Yellow1, &TForm1::Blue1,    &TForm1::Aqua1,   nullptr,
    &TForm1::mnpDefault, nullptr,        &TForm1::mnpColorbycode,
};
// Every radio item shares this group, so checking one unchecks the rest.
constexpr int kColorGroup = 1;

// Skips SetFont when the colour already matches, so an unchanged control is not touched.
void SetTextColor(ui::Control* control, int32_t color) {
  ui::Font font = control->GetFont();
  if (font.Color == color) return;
  font.Color = color;
  control->SetFont(font);
}

// Background and text are compared separately, so only the part that differs is written.
void SetColors(TmyR* editor, int32_t background, int32_t text) {
  if (editor->BackColor() != background) editor->SetBackColor(background);
  SetTextColor(editor, text);
}

// The scheme to the stored colours, the panes and every editor: the current one first, each
// under its own redraw freeze; then the popup's check follows the background.
void PaintScheme(TForm1& form, int32_t background, int32_t text) {
  // The active editor is painted first, under its own freeze, before the panes and the other
  // pages.
  TmyR* current = form.ActiveEditor();
  if (current) {
    EditorFreeze freeze(current);
    SetColors(current, background, text);
  }
  // pc1's font colour holds the scheme's background and lll's font colour holds its text.
  // SyncColorMenu, ApplyEditorBackground and the font commands read them back from there.
  SetTextColor(form.pc1, background);
  SetTextColor(form.lll, text);
  form.ApplyClipBoxColors();
  for (int i = 0; i < form.pc1->PageCount(); ++i) {
    TmyR* editor = form.EditorOfPage(i);
    // The current editor was already painted above; pages without an editor are skipped.
    if (!editor || editor == current) continue;
    EditorFreeze freeze(editor);
    SetColors(editor, background, text);
  }
  // The check is derived from the background just stored in pc1.
  form.SyncColorMenu();
}

// The character format of a rich-text editor's selection as a font, and back.
ui::Font SelectionFont(TmyR* editor) {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  // With SCF_SELECTION, only attributes shared by the whole selection come back flagged in dwMask.
  // Unflagged ones keep the editor font's value.
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
  ui::Font font = editor->GetFont();
  if (format.dwMask & CFM_FACE) font.Name = format.szFaceName;
  // yHeight is in twips, so dividing by 20 gives points: 240 becomes 12.
  if (format.dwMask & CFM_SIZE) font.Size = static_cast<int>(format.yHeight / 20);
  if (format.dwMask & CFM_COLOR) font.Color = ui::FormatColor(format);
  if (format.dwMask & CFM_CHARSET) font.Charset = format.bCharSet;
  // Effects are read from dwEffects regardless of the mask bits.
  font.Bold = (format.dwEffects & CFE_BOLD) != 0;
  font.Italic = (format.dwEffects & CFE_ITALIC) != 0;
  font.Underline = (format.dwEffects & CFE_UNDERLINE) != 0;
  font.StrikeOut = (format.dwEffects & CFE_STRIKEOUT) != 0;
  return font;
}

void SetSelectionFont(TmyR* editor, const ui::Font& font) {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  // Every attribute is flagged, so the whole selection takes the dialog's font, effects included.
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                  CFM_STRIKEOUT | CFM_CHARSET;
  // lstrcpynA copies at most LF_FACESIZE characters, including the terminator, so a long name is
  // cut to fit.
  lstrcpynA(format.szFaceName, font.Name.c_str(), LF_FACESIZE);
  format.yHeight = font.Size * 20;
  format.bCharSet = font.Charset;
  format.dwEffects = (font.Bold ? CFE_BOLD : 0) | (font.Italic ? CFE_ITALIC : 0) |
                     (font.Underline ? CFE_UNDERLINE : 0) | (font.StrikeOut ? CFE_STRIKEOUT : 0);
  ui::SetFormatColor(format, font.Color);
  SendMessageA(editor->Handle(), EM_SETCHARFORMAT, SCF_SELECTION,
               reinterpret_cast<LPARAM>(&format));
}

}  // namespace

int TForm1::GetColorDepth() const {
  // A MeasureColorDepth hook, when set, replaces the device query. Otherwise depth is bits per
  // pixel times planes, for example 32 × 1 = 32.
  if (MeasureColorDepth) return MeasureColorDepth();
  HDC dc = GetDC(Handle());
  const int depth = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
  ReleaseDC(Handle(), dc);
  return depth;
}

void TForm1::BuildColorMenu() {
  pmClrs = std::make_unique<ui::PopupMenu>();
  pmClrs->Name = "pmClrs";
  pmClrs->Owner = Handle();
  pmClrs->SetImages(imlClr.get());
  // Items are added in table order, so each item's MenuIndex equals its table index. Colorspm and
  // pmClrsPopup rely on this.
  for (int i = 0; i < color_menu::kItemCount; ++i) {
    const color_menu::Item& row = color_menu::ItemAt(i);
    ui::MenuItem* item = pmClrs->Add(row.name, row.background);
    // The table of member pointers stores each created item in its TForm1 field. Separators have
    // no field.
    if (kColorItems[i]) this->*kColorItems[i] = item;
    if (color_menu::IsColorItem(i)) {
      item->SetRadioItem(true);
      item->SetGroupIndex(kColorGroup);
      // Other opens a colour dialog. System and the basic colours go to Colorspm.
      if (i == color_menu::kOtherItem) item->OnClick = [this](Component* s) { mnpNoneClick(s); };
      else item->OnClick = [this](Component* s) { Colorspm(s); };
    }
    if (i >= color_menu::kFirstBasicItem && i <= color_menu::kLastBasicItem)
      item->ImageIndex = i - color_menu::kFirstBasicItem;
  }
  // pmClrsPopup rewrites captions on every opening, so this caption holds only until the first
  // one.
  mnpNone->SetCaption("Ot&her...");
  mnpDefault->ImageIndex = kDefaultSchemeImage;
  mnpDefault->Hint = "Set background and font colors to the quillory's default ones";
  mnpDefault->OnClick = [this](Component* s) { mnpDefaultClick(s); };
  mnpColorbycode->Hint = "Convert listed color names to corresponding RGB values";
  mnpColorbycode->OnClick = [this](Component* s) { mnpColorbycodeClick(s); };
  // RGB Value and the last separator start hidden. VisibleIn sets them again each time the popup
  // opens.
  mnpColorbycode->SetVisible(false);
  pmClrs->Items(21)->SetVisible(false);
  // Raised at every opening, by the tool button's arrow as much as by Popup.
  pmClrs->OnClick = [this](Component* s) { pmClrsPopup(s); };

  btnSetColors->DropdownMenu = pmClrs.get();
  btnSetColors->OnMouseDown = [this](ui::ToolButton* s, ui::MouseButton b, unsigned shift) {
    btnSetColorsMouseDown(s, b, shift);
  };
  if (ui::ToolButton* htmlColor = HtmlBar->FindButton("btnHclr")) {
    htmlColor->DropdownMenu = pmClrs.get();
    // A handler already set on the HTML button is kept.
    if (!htmlColor->OnMouseDown)
      htmlColor->OnMouseDown = [this](ui::ToolButton* s, ui::MouseButton b, unsigned shift) {
        btnHclrMouseDown(s, b, shift);
      };
  }
}

void TForm1::btnSetColorsMouseDown(ui::ToolButton*, ui::MouseButton, unsigned) {
  // Only this button's mouse-down sets the flag, so the popup opens in background mode after it.
  OptionFlags.ColorPopupForBackground = 1;
}

void TForm1::SyncColorMenu() {
  // ItemForColor gives the popup index: a basic colour, System, or Other for anything else.
  pmClrs->Items(color_menu::ItemForColor(pc1->GetFont().Color))->SetChecked(true);
}

void TForm1::pmClrsPopup(Component*) {
  const Mode mode = OptionFlags.ColorPopupForBackground ? Mode::Background
                    : mnpColorbycode->Checked()         ? Mode::HtmlCodes
                                                        : Mode::HtmlNames;
  // HTML mode unchecks items 0 to 21, because checks mean nothing there. RGB Value at 22 keeps its
  // check, which chooses HtmlCodes.
  if (mode != Mode::Background)
    for (int i = 0; i < color_menu::kByCodeItem; ++i) pmClrs->Items(i)->SetChecked(false);
  for (int i = 0; i < color_menu::kItemCount; ++i) {
    ui::MenuItem* item = pmClrs->Items(i);
    const bool visible = color_menu::VisibleIn(i, mode);
    if (visible && !color_menu::IsSeparator(i)) item->SetCaption(color_menu::Caption(i, mode));
    item->SetVisible(visible);
  }
  // Back in background mode, the check is restored from the stored background.
  if (mode == Mode::Background) SyncColorMenu();
}

void TForm1::ApplyEditorBackground(int32_t color) {
  if (!ActiveEditor()) return;
  // The text colour stays the one stored in lll.
  PaintScheme(*this, color, lll->GetFont().Color);
}

void TForm1::Colorspm(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  const int index = item->MenuIndex();
  TmyR* editor = ActiveEditor();
  if (OptionFlags.ColorPopupForBackground) {
    // Without documents the scheme stays, and so does the check that shows it.
    if (!editor) {
      SyncColorMenu();
      return;
    }
    // System is the window's pair of colours, the text colour included.
    if (index == color_menu::kSystemItem) SetTextColor(lll, color_menu::kWindowTextColor);
    ApplyEditorBackground(*color_menu::ItemColor(index));
  } else if (editor) {
    // In HTML mode the item's caption, minus its '&', replaces the selection: a colour name or
    // "#RRGGBB".
    ReplaceSelectionUndoably(editor, color_menu::InsertedText(item->Caption()));
  }
}

void TForm1::mnpNoneClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  if (OptionFlags.ColorPopupForBackground) {
    ColorDialog1.Color = editor->BackColor();
    // The dialog opens fully only on displays of 9 or more bits per pixel.
    ColorDialog1.FullOpen = GetColorDepth() >= 9;
    if (ColorDialog1.Execute())
      PaintScheme(*this, ColorDialog1.Color, lll->GetFont().Color);
    return;
  }
  ColorDialog1.FullOpen = true;
  const std::string selection = editor->SelText();
  const color_menu::Preset preset = color_menu::MorePreset(selection);
  // A six-character selection that is not hex stops here with a message; the dialog does not open.
  if (preset.kind == color_menu::Preset::NotHexadecimal) {
    ui::CenterMousePointer();
    ui::ShowMessageBox("\"" + selection +
                           "\" is no colour value: six characters are read as RRGGBB, each a "
                           "hexadecimal digit (0-9, A-F).",
                       "Quillory", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // With no preset, the dialog starts from whatever colour it last held.
  if (preset.kind == color_menu::Preset::Color) ColorDialog1.Color = preset.color;
  if (ColorDialog1.Execute())
    ReplaceSelectionUndoably(editor, color_menu::HtmlCode(ColorDialog1.Color));
}

void TForm1::mnpDefaultClick(Component*) {
  if (!ActiveEditor()) return;
  // The default pair's text colour depends on the display depth, as DefaultTextColor describes.
  PaintScheme(*this, color_menu::kDefaultBackground, color_menu::DefaultTextColor(GetColorDepth()));
}

void TForm1::mnpColorbycodeClick(Component*) {
  mnpColorbycode->SetChecked(!mnpColorbycode->Checked());
}

void TForm1::mnuReverseClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  mnuReverse->SetChecked(!mnuReverse->Checked());
  // Swaps the pair: the editor's text colour becomes the background and its background becomes the
  // text.
  PaintScheme(*this, editor->GetFont().Color, editor->BackColor());
  editor->SetFocus();
}

void TForm1::mnuSetFontClick(Component*) {
  TmyR* editor = ActiveEditor();
  if (!editor) return;
  FontDialog1.Options = ui::fdAnsiOnly | ui::fdForceFontExist | ui::fdNoVectorFonts;
  // Plain-text documents take the font in every editor and in lll. Rich text instead formats only
  // the selection.
  if (editor->PlainText) {
    FontDialog1.Font = editor->GetFont();
    if (!FontDialog1.Execute()) return;
    ui::Font chosen = FontDialog1.Font;
    // The dialog offers no effects here: the text colour stays the scheme's.
    chosen.Color = lll->GetFont().Color;
    chosen.Underline = chosen.StrikeOut = false;
    ui::CursorRestorer cursor;
    TheScreen().SetCursor(ui::crHourGlass);
    EditorFreeze freeze(editor);
    // Rich-text pages take it as their default format; the text they hold keeps its own.
    for (int i = 0; i < pc1->PageCount(); ++i)
      if (TmyR* each = EditorOfPage(i)) each->SetFont(chosen);
    lll->SetFont(chosen);
    return;
  }
  FontDialog1.Options |= ui::fdEffects;
  FontDialog1.Font = SelectionFont(editor);
  if (FontDialog1.Execute()) {
    ui::CursorRestorer cursor;
    TheScreen().SetCursor(ui::crHourGlass);
    EditorFreeze freeze(editor);
    SetSelectionFont(editor, FontDialog1.Font);
  }
  // Save follows the editor's modified state after the format change.
  btnSave->SetEnabled(editor->Modified());
}

void TForm1::mnuUseDefaultClick(Component*) {
  TmyR* editor = ActiveEditor();
  // Only plain-text documents have a default font to restore.
  if (!editor || !editor->PlainText) return;
  ui::Font font = lll->GetFont();
  font.Name = "Fixedsys";
  font.Size = 10;
  font.Bold = font.Italic = font.Underline = font.StrikeOut = false;
  ui::CursorRestorer cursor;
  TheScreen().SetCursor(ui::crHourGlass);
  {
    EditorFreeze freeze(editor);
    editor->SetFont(font);
    lll->SetFont(font);
  }
  for (int i = 0; i < pc1->PageCount(); ++i) {
    TmyR* each = EditorOfPage(i);
    // Rich-text pages and the already-updated current editor are skipped.
    if (!each || each == editor || !each->PlainText) continue;
    EditorFreeze freeze(each);
    each->SetFont(font);
  }
}
