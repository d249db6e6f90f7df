// What the benchmarks that run the main window share: the clock and texts of bench_text.h, a
// prompt answerer that prints what it is asked, and the main window started on a temporary
// program folder.
#pragma once
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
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

// A key as the keyboard gives it to the focused window, with Ctrl and Shift as asked, run through
// the application's loop.
inline void Press(HWND target, WORD key, bool ctrl, bool shift = false) {
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_CONTROL] = ctrl ? 0x80 : 0;
  state[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(state);
  PostMessageA(target, WM_KEYDOWN, key, 1);
  ui::App().ProcessMessages();
  state[VK_CONTROL] = state[VK_SHIFT] = 0;
  SetKeyboardState(state);
}

// A typed character, run through the application's loop.
inline void Type(HWND target, char c) {
  PostMessageA(target, WM_CHAR, static_cast<unsigned char>(c), 1);
  ui::App().ProcessMessages();
}

// The seconds that a step takes.
inline double Time(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return Seconds(start);
}

// A menu command as a click on its item gives it, run through the application's loop.
inline void Choose(TForm1* form, ui::MenuItem* item) {
  SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
  ui::App().ProcessMessages();
}

// The times `what` stands in `text`, none overlapping.
inline size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++n;
  return n;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The control's rows (display rows with word wrap).
inline int Rows(HWND editor) {
  return static_cast<int>(SendMessageA(editor, EM_GETLINECOUNT, 0, 0));
}

}  // namespace bench
