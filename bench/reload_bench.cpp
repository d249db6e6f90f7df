// Times F4 (Reload) of large plain-text files, once and then again at once, against opening the
// same files in a new page, in the same run. Prints one row per file size. Arguments: file sizes in megabytes (default 1, 5 and 20).
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1, 5, 20};
  bench::PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  std::printf("%-8s %-10s %-10s %-8s %-10s %-8s  (seconds)\n", "size", "new page", "F4 reload",
              "ratio", "F4 again", "ratio");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "reload_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = bench::LinesOfText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto openStart = std::chrono::steady_clock::now();
    form->OpenFile(path, true);
    const double opened = bench::Seconds(openStart);
    TmyR* editor = form->ActiveEditor();
    bool complete = editor && editor->TextLength() == static_cast<int>(text.size());
    // Caret and view in the middle, as after some reading.
    if (editor) editor->Select(editor->TextLength() / 2, editor->TextLength() / 2);
    const auto reloadStart = std::chrono::steady_clock::now();
    if (form->InReloadMode()) form->mnuReloadClick(form->mnuReload);
    else complete = false;
    const double reloaded = bench::Seconds(reloadStart);
    complete = complete && form->ActiveEditor() == editor &&
               editor->TextLength() == static_cast<int>(text.size());
    // A second reload in a row fills a fresh window after the first reload's window was destroyed.
    const auto againStart = std::chrono::steady_clock::now();
    if (form->InReloadMode()) form->mnuReloadClick(form->mnuReload);
    else complete = false;
    const double again = bench::Seconds(againStart);
    complete = complete && form->ActiveEditor() == editor &&
               editor->TextLength() == static_cast<int>(text.size());
    std::printf("%-8s %-10.2f %-10.2f %-8.2f %-10.2f %-8.2f%s\n",
                (std::to_string(megabytes) + " MB").c_str(), opened, reloaded, reloaded / opened,
                again, again / opened, complete ? "" : "  (document incomplete)");
    std::fflush(stdout);
    form->pc1->DeletePage(form->pc1->ActivePage());
    form->pc1Change(form->pc1);
    DeleteFileA(path.c_str());
  }
  delete form;
  return 0;
}
