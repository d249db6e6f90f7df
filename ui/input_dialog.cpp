/*
 * Builds a fixed-size modal form with a prompt label, a text box holding the proposed value, and
 * OK and Cancel buttons whose modal results end ShowModal. InputQuery runs the form and copies the
 * text back only after OK.
 */
#include "ui/input_dialog.h"

namespace ui {

InputDialog::InputDialog(const std::string& caption, const std::string& prompt,
                         const std::string& value) {
  // The styles are replaced and then the frame is redrawn through SWP_FRAMECHANGED, so the window
  // takes a dialog frame with no sizing border.
  SetWindowLongA(Handle(), GWL_STYLE, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN);
  SetWindowLongA(Handle(), GWL_EXSTYLE, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT);
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  SetCaption(caption);
  Font font = GetFont();
  font.Name = "MS Sans Serif";
  font.Size = 8;
  SetFont(font);
  SetClientSize(272, 92);
  lblPrompt = Add<Label>();
  lblPrompt->SetFont(font);
  lblPrompt->SetCaption(prompt);
  lblPrompt->SetBounds(8, 8, lblPrompt->Width(), lblPrompt->Height());
  edtValue = Add<Edit>();
  edtValue->SetFont(font);
  edtValue->SetBounds(8, 28, 256, 21);
  edtValue->SetText(value);
  btnOk = Add<Button>();
  btnOk->SetFont(font);
  btnOk->SetCaption("OK");
  btnOk->SetModalResult(mrOk);
  btnOk->SetDefault(true);
  btnOk->SetBounds(108, 60, 75, 25);
  btnCancel = Add<Button>();
  btnCancel->SetFont(font);
  btnCancel->SetCaption("Cancel");
  btnCancel->SetModalResult(mrCancel);
  btnCancel->SetBounds(189, 60, 75, 25);
  // Centred on the screen, as the framework's input box.
  const RECT r = BoundsRect();
  // Centring uses the outer rectangle, frame included, so it must come after the client size and
  // the style changes.
  SetBounds((GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2, r.right - r.left,
            r.bottom - r.top);
  // The proposed value starts selected, so typing replaces it.
  OnShow = [this](Component*) {
    edtValue->SelectAll();
    edtValue->SetFocus();
  };
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  InputDialog dialog(caption, prompt, value);
  if (dialog.ShowModal() != mrOk) return false;
  // The dialog and its controls still exist after ShowModal returns, so the text is read here,
  // before the dialog goes out of scope.
  value = dialog.edtValue->Text();
  return true;
}

}  // namespace ui
