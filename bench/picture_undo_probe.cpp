// The bare rich-edit control, without the editor: reads a line with a picture that it draws,
// takes the picture out as an undoable change (EM_REPLACESEL), and takes that change back
// (EM_UNDO). Prints each step; under Wine the process ends in the last one.
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

struct Reading {
  const std::string* text;
  size_t at;
};

DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* reading = reinterpret_cast<Reading*>(cookie);
  const size_t count = std::min(static_cast<size_t>(wanted), reading->text->size() - reading->at);
  std::copy_n(reading->text->data() + reading->at, count, buffer);
  reading->at += count;
  *given = static_cast<LONG>(count);
  return 0;
}

}  // namespace

int main() {
  LoadLibraryA("riched32.dll");
  HWND edit = CreateWindowA("RICHEDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 400, 300, nullptr,
                            nullptr, nullptr, nullptr);
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard ab{\\pict\\wmetafile8\\picw100\\pich100"
      "\\picwgoal100\\pichgoal100 0100090000030c00000000000000050000000b02000000000500"
      "00000c02640064000300000000000000} cd\\par}";
  Reading reading{&rtf, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&reading), 0, Read};
  SendMessageA(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  std::printf("read: %d characters\n", GetWindowTextLengthA(edit));
  SendMessageA(edit, EM_SETSEL, 2, 3);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(""));
  std::printf("picture taken out: %d characters\n", GetWindowTextLengthA(edit));
  std::fflush(stdout);
  SendMessageA(edit, EM_UNDO, 0, 0);
  std::printf("taken back: %d characters\n", GetWindowTextLengthA(edit));
  return 0;
}
