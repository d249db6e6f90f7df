// Times the whole-document line commands on a large plain-text document, each against opening the
// same file as a new document in the same run; and the sort step alone on a million lines.
// Arguments: the size in MB, then "long" for lines that word wrap breaks into rows.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/editing/line_sort.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/input_dialog.h"
#include "ui/prompts.h"

namespace {

// Lines with trailing blanks, mixed case and a little markup, so that every command has work;
// `sentences` of them to a line (with more than one, word wrap breaks each line into rows).
std::string MakeText(size_t bytes, int sentences) {
  std::string text;
  text.reserve(bytes + 100);
  for (size_t line = 0; text.size() < bytes; ++line)
    text += "Line " + std::to_string((line * 7919) % 100003) +
            ": The <B>quick</B> brown Fox jumps over the lazy dog &amp; more.  " +
            (line % static_cast<size_t>(sentences) == static_cast<size_t>(sentences) - 1 ? "\r\n" : "");
  text.resize(bytes);
  return text;
}

// Every question is answered as the user who wants the command done would: Yes, OK, the proposed
// prefix or suffix.
class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Form) return ui::mrOk;
    if (request.kind == ui::PromptKind::Message) {
      std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
      return (request.flags & MB_YESNO) ? IDYES : IDOK;
    }
    return 0;
  }
};


}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  const int megabytes = argc > 1 ? std::atoi(argv[1]) : 5;
  // "long": lines of six sentences, which word wrap breaks into rows.
  const int sentences = argc > 2 && std::string(argv[2]) == "long" ? 6 : 1;
  const std::string path = std::string(temp) + "bench_lines.txt";
  const std::string text = MakeText(static_cast<size_t>(megabytes) << 20, sentences);
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

  struct Command {
    const char* name;
    std::function<void(TmyR*)> run;
  };
  const std::vector<Command> commands = {
      {"Trim (trailing)", [&](TmyR*) { form->Trim(form->mnuTrailing); }},
      {"Convert Case (upper, all)",
       [&](TmyR* editor) {
         editor->Select(0, editor->TextLength());
         form->CaseClicks(form->mnuToUpper);
       }},
      {"Prefix +", [&](TmyR*) { form->PrefixClick(form->mnuPplus); }},
      {"Suffix +", [&](TmyR*) { form->SuffixClick(form->mnuBplus); }},
      {"Strip HTML Tags", [&](TmyR*) { form->mnuStripTagsClick(form); }},
      {"Sort Lines", [&](TmyR*) { form->mnuSortLinesClick(form); }},
      {"Trim on save", [&](TmyR* editor) { form->TrimTrailingSpaces(editor); }},
  };
  std::printf("%d MB plain text, word wrap on; each command on a freshly opened document\n",
              megabytes);
  std::printf("%-28s %10s %10s %8s\n", "command", "open (s)", "command (s)", "ratio");
  for (const Command& command : commands) {
    auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double open = bench::Seconds(start);
    TmyR* editor = form->ActiveEditor();
    start = std::chrono::steady_clock::now();
    command.run(editor);
    const double seconds = bench::Seconds(start);
    std::printf("%-28s %10.2f %10.2f %7.2fx\n", command.name, open, seconds, seconds / open);
    std::fflush(stdout);
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
  DeleteFileA(path.c_str());

  // The sort step alone, on a million short lines written for `sort -f` to sort as well.
  std::string lines;
  for (int i = 0; i < 1000000; ++i)
    lines += (i % 3 ? "line " : "Line ") + std::to_string((i * 7919LL) % 1000003) + "\n";
  std::ofstream(std::string(temp) + "bench_sort.txt", std::ios::binary) << lines;
  const auto start = std::chrono::steady_clock::now();
  const std::string sorted = SortedLines(lines);
  std::printf("sort step, 1M lines: %.2f s (%zu bytes)\n", bench::Seconds(start), sorted.size());
  delete form;
  return 0;
}
