/*
 * Execute routes the dialog through ShowPrompt. ExecuteForReal runs ChooseColorA, starting from
 * Color and editing CustomColors in place, and writes Color back only after OK.
 */
#include "ui/color_dialog.h"

#include <commdlg.h>

#include "ui/prompts.h"

namespace ui {

bool ColorDialog::Execute() {
  PromptRequest request;
  request.kind = PromptKind::Color;
  request.dialog = this;
  // A nonzero answer from the prompt stands for OK.
  return ShowPrompt(request) != 0;
}

INT_PTR ColorDialog::ExecuteForReal(HWND owner) {
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = owner;
  choose.rgbResult = ColorToRGB(Color);
  choose.lpCustColors = CustomColors.data();
  choose.Flags = CC_RGBINIT | (FullOpen ? CC_FULLOPEN : 0);
  if (!ChooseColorA(&choose)) return 0;
  Color = static_cast<ui::Color>(choose.rgbResult);
  return 1;
}

}  // namespace ui
