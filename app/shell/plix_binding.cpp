#include "app/shell/plix_binding.h"

#include "app/documents/file_checks.h"
#include "ui/application.h"
#include "ui/prompts.h"

namespace {
std::string library_name = "plix.dll";
}  // namespace

void SetPlixLibraryName(const std::string& name) { library_name = name; }

// By full path: a bare name would also find a plix.dll in the current folder, which may be any
// folder the user opened a document from.
PlixRoutine::PlixRoutine(const char* name)
    : library_(LoadLibraryA((ExtractFilePath(ui::App().ExeName()) + library_name).c_str())) {
  if (library_) routine_ = GetProcAddress(library_, name);
}

PlixRoutine::~PlixRoutine() {
  if (library_) FreeLibrary(library_);
}

void ReportMissingPlix(const std::string& title) {
  ui::CenterMousePointer();
  ui::ShowMessageBox("Cannot find \"plix.dll\".", title, MB_OK | MB_ICONERROR);
}
