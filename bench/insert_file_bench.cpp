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

#include "dialogs.h"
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

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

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
  // The program would take the arguments for files to open at start.
  __argc = 1;
  BenchPrompts prompts;
  ui::SetPromptHandler(&prompts);
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(std::string(temp) + "quillory.exe");
  TForm1* form = CreateMainWindow();
  form->Show();
  std::printf("%-8s %-10s %-12s %-8s  (seconds; Insert File includes its 0.3 s \"Finished!\")\n",
              "size", "open", "Insert File", "ratio");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "insert_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = MakeText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto openStart = std::chrono::steady_clock::now();
    form->OpenFile(path, true);
    const double opened = Seconds(openStart);
    bool complete = form->ActiveEditor() && form->ActiveEditor()->TextLength() == static_cast<int>(text.size());
    CloseActive(form);

    form->mnuNewClick(nullptr);
    prompts.File = path;
    const auto insertStart = std::chrono::steady_clock::now();
    form->mnuInsertfClick(form->mnuInsertf);
    const double inserted = Seconds(insertStart);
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
