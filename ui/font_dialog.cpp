/*
 * Execute sends the request through ShowPrompt, which may end in ExecuteForReal. That copies Font
 * into a LOGFONTA and a CHOOSEFONTA, runs the system dialog, and copies the choice back into Font
 * only on OK.
 */
#include "ui/font_dialog.h"

#include <commdlg.h>

#include "ui/prompts.h"

namespace ui {

bool FontDialog::Execute() {
  PromptRequest request;
  request.kind = PromptKind::Font;
  request.dialog = this;
  return ShowPrompt(request) != 0;
}

INT_PTR FontDialog::ExecuteForReal(HWND owner) {
  LOGFONTA logFont{};
  HDC screen = GetDC(nullptr);
  // A negative height asks for the character height in pixels: 10 points at 96 dpi gives
  // -MulDiv(10, 96, 72) = -13.
  logFont.lfHeight = -MulDiv(Font.Size, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  logFont.lfWeight = Font.Bold ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = Font.Italic;
  logFont.lfUnderline = Font.Underline;
  logFont.lfStrikeOut = Font.StrikeOut;
  logFont.lfCharSet = Font.Charset;
  lstrcpynA(logFont.lfFaceName, Font.Name.c_str(), LF_FACESIZE);
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = owner;
  choose.lpLogFont = &logFont;
  choose.rgbColors = ColorToRGB(Font.Color);
  choose.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
  if (Options & fdAnsiOnly) choose.Flags |= CF_SCRIPTSONLY;
  if (Options & fdForceFontExist) choose.Flags |= CF_FORCEFONTEXIST;
  if (Options & fdNoVectorFonts) choose.Flags |= CF_NOVECTORFONTS;
  if (Options & fdEffects) choose.Flags |= CF_EFFECTS;
  if (!ChooseFontA(&choose)) return 0;
  Font.Name = logFont.lfFaceName;
  // iPointSize is in tenths and the division truncates, so 10.5 points (105) becomes 10.
  Font.Size = choose.iPointSize / 10;
  Font.Bold = logFont.lfWeight >= FW_BOLD;
  Font.Italic = logFont.lfItalic != 0;
  Font.Charset = logFont.lfCharSet;
  // The effects are read back only when the dialog was asked to show them.
  if (Options & fdEffects) {
    Font.Underline = logFont.lfUnderline != 0;
    Font.StrikeOut = logFont.lfStrikeOut != 0;
    Font.Color = static_cast<Color>(choose.rgbColors);
  }
  return 1;
}

}  // namespace ui
