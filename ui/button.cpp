/*
 * A push button that passes BN_CLICKED to OnClick and its modal result to the parent form, and
 * that moves the default-button look between push buttons as the focus passes, as a dialog does.
 * SetGlyph turns the button to owner drawing; from then on HandleDrawItem paints the face, picture
 * and caption, and WndProc keeps the default look in drawn_default_, because the window style no
 * longer shows it.
 */
#include "ui/button.h"

#include "ui/form.h"
#include "ui/image_list.h"

namespace ui {

Button::Button(Control* parent) : Control(parent) {
  CreateHandle("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0);
}

void Button::SetModalResult(int result) {
  ModalResult = result;
  // Only these two results become the window id; any other result leaves the id the button was
  // made with.
  if (result == IDOK || result == IDCANCEL) SetWindowLongPtrA(Handle(), GWLP_ID, result);
}

namespace {
// A null control, or one without a handle yet, is passed over, so callers may hand in
// FormDefault() as it comes.
void DrawAsDefault(Control* button, bool isDefault) {
  if (button && button->Handle())
    SendMessageA(button->Handle(), BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}
}  // namespace

void Button::SetDefault(bool isDefault) {
  default_ = isDefault;
  DrawAsDefault(this, isDefault);
}

Control* Button::FormDefault() const {
  const Form* form = ParentForm();
  return form ? form->DefaultButton() : nullptr;
}

void Button::SetGlyph(const ImageList* images, int index) {
  if (!images) return;
  const LONG style = GetWindowLongA(Handle(), GWL_STYLE);
  // Read only on the first glyph: once the style is BS_OWNERDRAW its type bits no longer show the
  // default look, so a second call would read it as not default.
  if (!images_) drawn_default_ = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  images_ = images;
  glyph_ = index;
  SetWindowLongA(Handle(), GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
  Invalidate();
}

bool Button::HandleDrawItem(DRAWITEMSTRUCT* item) {
  if (!images_) return false;
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  const bool enabled = (item->itemState & ODS_DISABLED) == 0;
  // The default look is a one-pixel frame, with the face drawn inside it.
  if (drawn_default_) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  RECT face = r;
  if (pressed) OffsetRect(&face, 1, 1);
  HGDIOBJ oldFont = FontHandle() ? SelectObject(dc, FontHandle()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  const std::string caption = Text();
  // The access key is underlined only while the keyboard is in use, as on other push buttons.
  const UINT prefix = (item->itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;
  // Inside the raised edge and a pixel more.
  InflateRect(&face, -3, -3);
  PictureAndCaption placed = PlacePictureAndCaption(dc, face, *images_, caption);
  images_->Draw(dc, placed.picture.x, placed.picture.y, glyph_, enabled);
  if (enabled) {
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &placed.caption,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | prefix);
  } else {
    // Embossed, as a disabled push button shows its caption.
    const RECT& at = placed.caption;
    // Centred by hand, e.g. a caption box 20 high with text 14 high starts 3 pixels down; the zero
    // sizes let DrawStateA measure the text.
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.c_str()),
               static_cast<WPARAM>(caption.size()), at.left,
               at.top + (at.bottom - at.top - placed.textHeight) / 2, 0, 0,
               DST_PREFIXTEXT | DSS_DISABLED);
  }
  if (oldFont) SelectObject(dc, oldFont);
  if ((item->itemState & ODS_FOCUS) && !(item->itemState & ODS_NOFOCUSRECT)) {
    InflateRect(&r, -3, -3);
    DrawFocusRect(dc, &r);
  }
  return true;
}

LRESULT Button::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  if (images_) {
    switch (message) {
      // The default look comes as a change of style, which would end the self-drawing.
      case BM_SETSTYLE:
        // Kept here and not passed on: the control would put the push-button type back in place of
        // BS_OWNERDRAW. A nonzero lparam asks for a redraw.
        drawn_default_ = (wparam & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (lparam) Invalidate();
        return 0;
      case WM_GETDLGCODE:
        // Tells IsDialogMessage the button is a push button, and whether Enter presses it, which
        // the owner-draw style does not say.
        return DLGC_BUTTON | (drawn_default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
  }
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      Control* fallback = FormDefault();
      if (fallback != this) DrawAsDefault(fallback, false);
      DrawAsDefault(this, true);
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = Control::WndProc(message, wparam, lparam);
      // The default button takes the look back; a push button that gets the focus next takes it
      // from it again.
      if (!default_) DrawAsDefault(this, false);
      DrawAsDefault(FormDefault(), true);
      return result;
    }
  }
  return Control::WndProc(message, wparam, lparam);
}

bool Button::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code != BN_CLICKED) return false;
  if (OnClick) OnClick(this);
  if (ModalResult != 0) {
    // Set after OnClick has run; a button on no form gives its result to no one.
    if (Form* form = ParentForm()) form->ModalResult = ModalResult;
  }
  result = 0;
  return true;
}

}  // namespace ui
