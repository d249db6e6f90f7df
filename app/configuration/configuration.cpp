// Options > Configuration.
#include <memory>

#include "app/configuration/configuration.h"
#include "app/window/main_window.h"

void TForm1::mnuConfigClick(Component* sender) {
  auto dialog = std::make_unique<TfrmConf>(this);
  // View in Browser asks for the dialog when it finds no usable browser: it opens on its HTML page.
  if (sender == mnuBExternal || sender == mnuBDefault) LastConfigPage = 1;
  if (LastConfigPage >= 0 && LastConfigPage < dialog->pcConf->PageCount())
    dialog->pcConf->SetActivePageIndex(LastConfigPage);
  struct RememberPage {
    TForm1* main;
    TfrmConf* dialog;
    ~RememberPage() {
      main->LastConfigPage = dialog->pcConf->ActivePageIndex();
      ui::CloseAction action = ui::CloseAction::Free;
      dialog->FormClose(dialog, action);
    }
  } remember{this, dialog.get()};
  dialog->ShowModal();
}

void TForm1::SetBackupExtension(const std::string& text) {
  const std::string extension = "." + text.substr(0, 19);
  std::copy(extension.begin(), extension.end(), BackupExt);
  BackupExt[extension.size()] = '\0';
}
