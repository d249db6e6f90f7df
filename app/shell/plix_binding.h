// The helper library plix.dll, loaded from the program folder by its full path for one command and
// freed when the command ends, on every way out.
#pragma once
#include <windows.h>

#include <string>

class PlixRoutine {
 public:
  // Loads the library and looks the routine up by its exported name.
  explicit PlixRoutine(const char* name);
  ~PlixRoutine();
  PlixRoutine(const PlixRoutine&) = delete;
  PlixRoutine& operator=(const PlixRoutine&) = delete;

  // False when the library or the routine is missing: a library without the routine counts as
  // missing.
  explicit operator bool() const { return routine_ != nullptr; }
  // True when the library itself was found, whether or not it exports the routine.
  bool Loaded() const { return library_ != nullptr; }
  template <class Routine>
  Routine As() const {
    return reinterpret_cast<Routine>(reinterpret_cast<void*>(routine_));
  }

 private:
  HMODULE library_ = nullptr;
  FARPROC routine_ = nullptr;
};

// The file the commands load from the program folder, "plix.dll"; tests name a missing one to see
// what a user without the library sees.
void SetPlixLibraryName(const std::string& name);

// "Cannot find "plix.dll"." under the command's title, the mouse pointer first in the centre.
void ReportMissingPlix(const std::string& title);
