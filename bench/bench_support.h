// What the editor's benchmarks share: a clock, the plain text they load, a prompt answerer that
// prints what it is asked, and the main window started on a temporary program folder.
#pragma once
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "application.h"
#include "main_window.h"
#include "prompts.h"

namespace bench {

inline double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Numbered lines of about 60 bytes, CR LF ended, cut to the given size.
inline std::string LinesOfText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog.\r\n";
  text.resize(bytes);
  return text;
}

// Lines of mixed case and unordered numbers, CR LF ended, cut to the given size.
inline std::string MixedLines(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string((line * 7919) % 100003) +
            ": The quick brown Fox jumps over the lazy dog, and more words follow.\r\n";
  text.resize(bytes);
  return text;
}

inline std::string TempFolder() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  return temp;
}

// A message during a run is printed and answered, so the benchmark never waits for a person.
class PrintedPrompts : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
    return request.kind == ui::PromptKind::Message ? IDOK : 0;
  }
};

// The main window of a program living in the given folder; the benchmark's own arguments are not
// files for it to open.
inline TForm1* StartMainWindow(const std::string& folder) {
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(folder + "quillory.exe");
  ui::App().SetParams({});
  // The program loads its helper library from its own folder: the one built beside the benchmark.
  char exe[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string built = exe;
  built = built.substr(0, built.find_last_of('\\') + 1) + "plix.dll";
  CopyFileA(built.c_str(), (folder + "plix.dll").c_str(), FALSE);
  return CreateMainWindow();
}

}  // namespace bench
