// The four functions that common.dll exports; quillory.exe imports them by name.
#pragma once
#include <windows.h>

#ifdef COMMON_BUILDING_DLL
#define COMMON_API extern "C" __declspec(dllexport)
#else
#define COMMON_API extern "C" __declspec(dllimport)
#endif

// Returns `text` with every `from` shown as `to`, in a buffer of the library's that stays valid until
// the next call; `text` itself is never written.
COMMON_API char* __stdcall vokChar2char(const char* text, int from, int to);
// Returns `name` without its extension, in a buffer of the library's valid until the next call.
COMMON_API char* __stdcall vokNoext(const char* name);
// Writes the part of `text` before (selector 1) or after (selector 0) the caret mark "^|" into `out`
// (strlen(text) + 1 bytes); returns the number of bytes written.
COMMON_API int __stdcall vokGetFirstLastEle(const char* text, int selector, char* out);
// Stores the input-method conversion mode of `window`'s input context in *mode; returns whether it
// could be read.
COMMON_API BOOL __stdcall vokGetImeMode(HWND window, int* mode);
