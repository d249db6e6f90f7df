// Times F4 (Reload) of large plain-text files against opening the same files in a new page, in the
// same run. Prints one row per file size. Arguments: file sizes in megabytes (default 1, 5 and 20).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "edit/myr.h"
#include "main_window.h"
#include "prompts.h"

namespace {

std::string MakeText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string(line) + ": the quick brown fox jumps over the lazy dog.\r\n";
  text.resize(bytes);
  return text;
}

// A message during a run is printed and answered, so the benchmark never waits for a person.
class PrintedPrompts : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
    return request.kind == ui::PromptKind::Message ? IDOK : 0;
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1, 5, 20};
  // The program would take the arguments for files to open at start.
  __argc = 1;
  PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(std::string(temp) + "quillory.exe");
  TForm1* form = CreateMainWindow();
  form->Show();
  std::printf("%-8s %-10s %-10s %-8s  (seconds)\n", "size", "new page", "F4 reload", "ratio");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "reload_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = MakeText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto openStart = std::chrono::steady_clock::now();
    form->OpenFile(path, true);
    const double opened = Seconds(openStart);
    TmyR* editor = form->ActiveEditor();
    bool complete = editor && editor->TextLength() == static_cast<int>(text.size());
    // Caret and view in the middle, as after some reading.
    if (editor) editor->Select(editor->TextLength() / 2, editor->TextLength() / 2);
    const auto reloadStart = std::chrono::steady_clock::now();
    if (form->InReloadMode()) form->mnuReloadClick(form->mnuReload);
    else complete = false;
    const double reloaded = Seconds(reloadStart);
    complete = complete && form->ActiveEditor() == editor &&
               editor->TextLength() == static_cast<int>(text.size());
    std::printf("%-8s %-10.2f %-10.2f %-8.2f%s\n", (std::to_string(megabytes) + " MB").c_str(),
                opened, reloaded, reloaded / opened, complete ? "" : "  (document incomplete)");
    std::fflush(stdout);
    form->pc1->DeletePage(form->pc1->ActivePage());
    form->pc1Change(form->pc1);
    DeleteFileA(path.c_str());
  }
  delete form;
  return 0;
}
