// Times the roads that take a whole large document out and bring it back, in the process of the
// editor itself, on a file given by name (a document near the largest the editor opens): Ctrl+A
// then Delete, Ctrl+Z, Clear All (Ctrl+E), Ctrl+Z, each against opening the file in the same run,
// with the memory the process has committed and the address space it has left after each step.
// Every step is checked: the text gone, the text back whole.
//   large_document_bench.exe FILE [--wrap] [STEP ...]
// Steps: delete undo clear undo type cut (default: delete undo clear undo).
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    std::printf("  (asked: %s: %s)\n", request.caption.c_str(), request.text.c_str());
    if (request.kind == ui::PromptKind::Message) return (request.flags & MB_YESNO) ? IDYES : IDOK;
    return 0;
  }
};

// The process's committed memory and its free address space, in MB.
std::string Memory() {
  unsigned long long committed = 0, free = 0, largest = 0;
  MEMORY_BASIC_INFORMATION info;
  const char* at = nullptr;
  while (VirtualQuery(at, &info, sizeof info) == sizeof info) {
    if (info.State == MEM_COMMIT) committed += info.RegionSize;
    if (info.State == MEM_FREE) {
      free += info.RegionSize;
      largest = std::max<unsigned long long>(largest, info.RegionSize);
    }
    const char* next = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
    if (next <= at) break;
    at = next;
  }
  char text[128];
  std::snprintf(text, sizeof text, "committed %llu MB, free %llu MB (largest %llu MB)",
                committed >> 20, free >> 20, largest >> 20);
  return text;
}

double Time(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return bench::Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc < 2) return 2;
  const std::string path = argv[1];
  bool wrap = false;
  std::vector<std::string> steps;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--wrap") wrap = true;
    else steps.push_back(argv[i]);
  }
  if (steps.empty()) steps = {"delete", "undo", "clear", "undo"};
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  form->OptionFlags.WrapNewDocuments = wrap;
  std::ifstream in(path, std::ios::binary);
  const std::string file{std::istreambuf_iterator<char>(in), {}};
  std::printf("start: %s\n", Memory().c_str());
  const double open = Time([&] { form->OpenFile(path, true); });
  TmyR* editor = form->ActiveEditor();
  if (!editor) {
    std::printf("refused after %.2f s: %s\n", open, Memory().c_str());
    delete form;
    return 1;
  }
  const int length = editor->TextLength();
  std::printf("open %.2f s, %d characters, %s: %s\n", open, length, wrap ? "wrap" : "no wrap",
              Memory().c_str());
  if (length == 0) return 1;
  if (editor->GetRange(0, length) != file) std::printf("the text opened is not the file's\n");
  editor->SetFocus();
  for (const std::string& step : steps) {
    std::function<void()> run;
    bool emptied = true;
    if (step == "delete")
      run = [&] {
        bench::Press(editor->Handle(), 'A', true);
        bench::Press(editor->Handle(), VK_DELETE, false);
      };
    else if (step == "clear") run = [&] { bench::Press(editor->Handle(), 'E', true); };
    else if (step == "cut")
      run = [&] {
        bench::Press(editor->Handle(), 'A', true);
        bench::Press(editor->Handle(), 'X', true);
      };
    else if (step == "type")
      run = [&] {
        bench::Press(editor->Handle(), 'A', true);
        bench::Type(editor->Handle(), 'q');
      };
    else if (step == "undo") {
      run = [&] { bench::Press(editor->Handle(), 'Z', true); };
      emptied = false;
    } else {
      std::printf("no step %s\n", step.c_str());
      continue;
    }
    const double seconds = Time(run);
    const int now = editor->TextLength();
    // Checked against the file itself where the text comes back.
    const bool right = emptied ? now <= 1 : editor->GetRange(0, now) == file;
    std::printf("%-7s %7.2f s %5.2fx  %d characters%s; %s\n", step.c_str(), seconds, seconds / open,
                now, right ? "" : " (WRONG)", Memory().c_str());
  }
  editor->SetModified(false);
  delete form;
  return 0;
}
