// View options: check items and the title bar.
#include "edit/myr.h"
#include "main_window.h"

// Showing the menu unchecks both hide items, and checking either hide item removes the menu,
// checks the other hide item and unchecks Show Menu. The Short Path Name item only rewrites the
// title: empty with no pages, otherwise the active file name, or the page caption for an unnamed
// document.
void TForm1::TtoggleChecks(Component* sender) {
  auto* item = static_cast<ui::MenuItem*>(sender);
  item->SetChecked(!item->Checked());
  if (item == mnuShowMenu) {
    SetMenu(mnuShowMenu->Checked() ? MainMenu1.get() : nullptr);
    mnpHideMenu->SetChecked(!mnuShowMenu->Checked());
    if (mnpHideMenu2) mnpHideMenu2->SetChecked(mnpHideMenu->Checked());
  } else if (item == mnpHideMenu || (item == mnpHideMenu2 && mnpHideMenu2)) {
    SetMenu(item->Checked() ? nullptr : MainMenu1.get());
    ui::MenuItem* other = item == mnpHideMenu ? mnpHideMenu2 : mnpHideMenu;
    if (other) other->SetChecked(item->Checked());
    mnuShowMenu->SetChecked(!item->Checked());
  } else if (item == mnuShortPathName) {
    if (pc1->PageCount() == 0) SetWindowTitle("");
    else if (TmyR* editor = ActiveEditor())
      SetWindowTitle(editor->FileName.empty() ? pc1->ActivePage()->Caption() : editor->FileName);
  }
}

// The check always flips. The title is rewritten only for a named active document, and is left
// alone when there are no pages.
void TForm1::mnuFpClick(Component*) {
  mnuFp->SetChecked(!mnuFp->Checked());
  if (pc1->PageCount() == 0) return;
  if (TmyR* editor = ActiveEditor(); editor && !editor->FileName.empty())
    SetWindowTitle(editor->FileName);
}

void TForm1::Options1Click(Component*) {
  mnuSaveSettingsNow->SetVisible(!mnuSaveSettingsonExit->Checked());
}
