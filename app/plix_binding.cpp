/*
 * Loads the library named by library_name (which SetPlixLibraryName changes) by bare name when a
 * PlixRoutine is built, and frees it when that PlixRoutine is destroyed; the routine is looked up
 * only after a successful load.
 */
#include "plix_binding.h"

#include "prompts.h"

namespace {
std::string library_name = "plix.dll";
}  // namespace

void SetPlixLibraryName(const std::string& name) { library_name = name; }

PlixRoutine::PlixRoutine(const char* name) : library_(LoadLibraryA(library_name.c_str())) {
  if (library_) routine_ = GetProcAddress(library_, name);
}

PlixRoutine::~PlixRoutine() {
  if (library_) FreeLibrary(library_);
}

void ReportMissingPlix(const std::string& title) {
  ui::CenterMousePointer();
  ui::ShowMessageBox("Cannot find \"plix.dll\".", title, MB_OK | MB_ICONERROR);
}
