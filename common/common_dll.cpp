#define COMMON_BUILDING_DLL
#include "common/common.h"

#include <imm.h>

#include <string>

#include "common/common_text.h"

namespace {
// Each function keeps its own result so that a title and a caption made one after the other do not
// overwrite each other.
std::string char2char_result;
std::string noext_result;
}  // namespace

char* __stdcall vokChar2char(const char* text, int from, int to) {
  char2char_result = common_text::ReplaceChar(text, static_cast<char>(from), static_cast<char>(to));
  return char2char_result.data();
}

char* __stdcall vokNoext(const char* name) {
  noext_result = common_text::WithoutExtension(name);
  return noext_result.data();
}

int __stdcall vokGetFirstLastEle(const char* text, int selector, char* out) {
  return common_text::CaretMarkPart(text, selector, out);
}

BOOL __stdcall vokGetImeMode(HWND window, int* mode) {
  if (!mode) return FALSE;
  HIMC context = ImmGetContext(window);
  if (!context) return FALSE;
  DWORD conversion = 0, sentence = 0;
  const BOOL ok = ImmGetConversionStatus(context, &conversion, &sentence);
  if (ok) *mode = static_cast<int>(conversion);
  ImmReleaseContext(window, context);
  return ok;
}
