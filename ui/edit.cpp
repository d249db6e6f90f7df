#include "edit.h"

namespace ui {

Edit::Edit(Control* parent, DWORD style) : Control(parent) {
  CreateHandle("EDIT", ES_AUTOHSCROLL | WS_TABSTOP | style, WS_EX_CLIENTEDGE);
}

void Edit::SetMaxLength(int length) { SendMessageA(Handle(), EM_LIMITTEXT, length, 0); }

void Edit::SelectAll() { SendMessageA(Handle(), EM_SETSEL, 0, -1); }

bool Edit::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code != EN_CHANGE) return false;
  if (OnChange) OnChange(this);
  result = 0;
  return true;
}

}  // namespace ui
