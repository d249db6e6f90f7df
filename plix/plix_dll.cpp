// The Windows-only shell of plix.dll: the entry routine. The exports are named in plix.def and the
// version block lives in resources/plix.rc; the routines themselves are in plix_core.
#include <windows.h>

// Called for every attach and detach notification; the routines keep no state, so there is nothing
// to set up or release.
extern "C" BOOL WINAPI DllEntryPoint(HINSTANCE, DWORD, LPVOID) { return TRUE; }

// The C runtime's DLL start-up code initialises itself and then calls DllMain, so DllMain hands
// every notification on to the entry routine.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return DllEntryPoint(instance, reason, reserved);
}
