// The bare rich-edit control, without the editor: reads lines that each hold a line break
// (\line) where the font changes, as the control's own writer writes them (the next run's font
// words right after the line break) and with those words before the line break, each form as it
// is and with every line in a group of its own and its paragraph mark in another. Times one
// EM_STREAMIN of each. Arguments: numbers of lines.
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Text(int lines, bool wordsAfter, bool grouped) {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Courier New;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}\r\n";
  for (int line = 0; line < lines; ++line) {
    const std::string n = std::to_string(line);
    std::string body = "\\pard Line " + n + " with \\b bold\\b0 , \\i italic\\i0 , \\cf1 red\\cf0 , \\fs24\\f1 serif\\fs20\\f0  and \\f2 mono";
    body += wordsAfter ? "\\line\r\n\\f0 more words" : "\\f0 \\line more words";
    rtf += grouped ? "{" + body + "}{\\f0 \\par}\r\n" : body + "\\par\r\n";
  }
  return rtf + "}";
}

struct Reading {
  const std::string* text;
  size_t at;
};

DWORD CALLBACK ReadIn(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
  auto* reading = reinterpret_cast<Reading*>(cookie);
  const size_t count = std::min(static_cast<size_t>(size), reading->text->size() - reading->at);
  std::copy_n(reading->text->data() + reading->at, count, buffer);
  reading->at += count;
  *done = static_cast<LONG>(count);
  return 0;
}

double Seconds() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  LoadLibraryA("RICHED32.DLL");
  std::printf("%8s %16s %16s %16s %16s\n", "lines", "words after", "words before", "after, grouped",
              "before, grouped");
  for (int i = 1; i < argc; ++i) {
    const int lines = std::atoi(argv[i]);
    std::printf("%8d", lines);
    for (bool grouped : {false, true}) {
      for (bool wordsAfter : {true, false}) {
        const std::string text = Text(lines, wordsAfter, grouped);
        HWND window = CreateWindowA("RICHEDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 600, 400, nullptr,
                                    nullptr, nullptr, nullptr);
        Reading reading{&text, 0};
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&reading), 0, ReadIn};
        const double start = Seconds();
        SendMessageA(window, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
        std::printf(" %14.2f s", Seconds() - start);
        std::fflush(stdout);
        DestroyWindow(window);
      }
    }
    std::printf("\n");
  }
  return 0;
}
