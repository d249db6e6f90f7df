// What the benchmarks that run the main window share: the clock and texts of bench_text.h, a
// prompt answerer that prints what it is asked, and the main window started on a temporary
// program folder.
#pragma once
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "app/window/main_window.h"
#include "bench/bench_text.h"
#include "ui/application.h"
#include "ui/prompts.h"

namespace bench {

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

// A key as the keyboard gives it to the focused editor, run through the application's loop.
inline void Press(HWND target, WORD key, bool ctrl) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  SetKeyboardState(state);
  PostMessageA(target, WM_KEYDOWN, key, 1);
  ui::App().ProcessMessages();
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
}

// A typed character, run through the application's loop.
inline void Type(HWND target, char c) {
  PostMessageA(target, WM_CHAR, static_cast<unsigned char>(c), 1);
  ui::App().ProcessMessages();
}

}  // namespace bench
