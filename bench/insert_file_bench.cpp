// Times Insert File of large plain-text files into an empty document against opening the same
// files, in the same run. Prints one row per file size. Arguments: file sizes in megabytes
// (default 1, 5 and 20).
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
#include "ui/dialogs.h"
#include "ui/prompts.h"

namespace {

// The open dialog picks the file of the moment; any message is printed and answered, so the
// benchmark never waits for a person.
class BenchPrompts : public ui::PromptHandler {
 public:
  std::string File;
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::OpenFile) {
      auto* dialog = static_cast<ui::FileDialog*>(request.dialog);
      dialog->FileName = File;
      dialog->Files = {File};
      return 1;
    }
    std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
    return request.kind == ui::PromptKind::Message ? IDOK : 0;
  }
};


void CloseActive(TForm1* form) {
  form->pc1->DeletePage(form->pc1->ActivePage());
  form->pc1Change(form->pc1);
}

}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1, 5, 20};
  BenchPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  std::printf("%-8s %-10s %-12s %-8s  (seconds; Insert File includes its 0.3 s \"Finished!\")\n",
              "size", "open", "Insert File", "ratio");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "insert_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = bench::LinesOfText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto openStart = std::chrono::steady_clock::now();
    form->OpenFile(path, true);
    const double opened = bench::Seconds(openStart);
    bool complete = form->ActiveEditor() && form->ActiveEditor()->TextLength() == static_cast<int>(text.size());
    CloseActive(form);

    form->mnuNewClick(nullptr);
    prompts.File = path;
    const auto insertStart = std::chrono::steady_clock::now();
    form->mnuInsertfClick(form->mnuInsertf);
    const double inserted = bench::Seconds(insertStart);
    TmyR* editor = form->ActiveEditor();
    complete = complete && editor && editor->TextLength() == static_cast<int>(text.size()) &&
               editor->SelLength() == static_cast<int>(text.size());
    std::printf("%-8s %-10.2f %-12.2f %-8.2f%s\n", (std::to_string(megabytes) + " MB").c_str(),
                opened, inserted, inserted / opened, complete ? "" : "  (document incomplete)");
    std::fflush(stdout);
    CloseActive(form);
    DeleteFileA(path.c_str());
  }
  delete form;
  return 0;
}
