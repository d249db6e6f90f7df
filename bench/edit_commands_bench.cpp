// Times the deletions of a whole large document that the keyboard and the Edit menu make (Ctrl+A
// then Delete, Backspace, Cut or a typed character; Clear All; Ctrl+A then a paste of the text cut
// before, which replaces it with itself), each against opening the same file
// as a new document in the same run. The keys go through the application's loop as the user's do.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

// Every question gets OK or Yes.
class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Message) return (request.flags & MB_YESNO) ? IDYES : IDOK;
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
  // The size in kilobytes: 5 MB unless told otherwise.
  const long kilobytes = argc > 1 ? std::atol(argv[1]) : 5 * 1024;
  const bool wrap = !(argc > 2 && std::string(argv[2]) == "--no-wrap");
  form->OptionFlags.WrapNewDocuments = wrap;
  const std::string path = std::string(temp) + "bench_edit.txt";
  const std::string text = bench::MixedLines(static_cast<size_t>(kilobytes) << 10);
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

  struct Command {
    const char* name;
    std::function<void(TmyR*)> run;
  };
  const auto selectAll = [](TmyR* editor) { bench::Press(editor->Handle(), 'A', true); };
  const std::vector<Command> commands = {
      {"Ctrl+A, Delete",
       [&](TmyR* editor) {
         selectAll(editor);
         bench::Press(editor->Handle(), VK_DELETE, false);
       }},
      {"Ctrl+A, Backspace",
       [&](TmyR* editor) {
         selectAll(editor);
         bench::Press(editor->Handle(), VK_BACK, false);
       }},
      {"Ctrl+A, Ctrl+X",
       [&](TmyR* editor) {
         selectAll(editor);
         bench::Press(editor->Handle(), 'X', true);
       }},
      {"Ctrl+A, typed character",
       [&](TmyR* editor) {
         selectAll(editor);
         bench::Type(editor->Handle(), 'q');
       }},
      {"Clear All (Ctrl+E)", [&](TmyR* editor) { bench::Press(editor->Handle(), 'E', true); }},
      {"Ctrl+A, Ctrl+V of the cut",
       [&](TmyR* editor) {
         selectAll(editor);
         bench::Press(editor->Handle(), 'V', true);
       }},
  };
  // An empty page stays open throughout, so that the page control keeps its place and every
  // document wraps at the same width.
  form->mnuNewClick(form);
  std::printf("%ld KB plain text, word wrap %s; each command on a freshly opened document\n",
              kilobytes, wrap ? "on" : "off");
  std::printf("%-26s %10s %12s %8s %8s %s\n", "command", "open (s)", "command (s)", "ratio",
              "rows", "left");
  for (const Command& command : commands) {
    auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double open = bench::Seconds(start);
    TmyR* editor = form->ActiveEditor();
    editor->SetFocus();
    // Word wrap makes the rows of the control: their number tells the width it wrapped at.
    const auto rows = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
    start = std::chrono::steady_clock::now();
    command.run(editor);
    const double seconds = bench::Seconds(start);
    std::printf("%-26s %10.2f %12.2f %7.2fx %8d %d bytes\n", command.name, open, seconds,
                seconds / open, rows, editor->TextLength());
    std::fflush(stdout);
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
  DeleteFileA(path.c_str());
  delete form;
  return 0;
}
