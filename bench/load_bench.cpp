// Times opening large plain-text files in a document of the editor, reopening them while open (a
// reload), replacing the whole text of that document with the same text, and loading the same
// files in the plain EDIT control for comparison. Prints one row per file size.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <cstdlib>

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

double TimeEditControl(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | ES_MULTILINE | WS_VSCROLL, 0, 0,
                              600, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextA(edit, text.c_str());
  const double seconds = Seconds(start);
  const int length = GetWindowTextLengthA(edit);
  DestroyWindow(edit);
  return length == static_cast<int>(text.size()) ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  // Arguments: "--no-wrap", "--document-only" and file sizes in megabytes (default 1, 5 and 20).
  std::vector<int> sizes;
  bool wrapOff = false;
  bool documentOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--no-wrap") wrapOff = true;
    else if (std::string(argv[i]) == "--document-only") documentOnly = true;
    else sizes.push_back(std::atoi(argv[i]));
  }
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
  form->OptionFlags.WrapNewDocuments = !wrapOff;
  std::printf("%-8s %-10s %-10s %-12s %-10s  (seconds)\n", "size", "document", "reload", "whole text",
              "EDIT");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "bench_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = MakeText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double document = Seconds(start);
    TmyR* editor = form->ActiveEditor();
    bool complete = editor && editor->TextLength() == static_cast<int>(text.size());
    // The file is open: opening it again reloads it into the same document.
    const auto reloadStart = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double reload = Seconds(reloadStart);
    complete = complete && form->ActiveEditor() == editor &&
               editor->TextLength() == static_cast<int>(text.size());
    const auto wholeStart = std::chrono::steady_clock::now();
    editor->SetWholeText(text);
    const double whole = Seconds(wholeStart);
    complete = complete && editor->TextLength() == static_cast<int>(text.size());
    const double edit = documentOnly ? 0 : TimeEditControl(path);
    std::printf("%-8s %-10.2f %-10.2f %-12.2f %-10.2f%s\n",
                (std::to_string(megabytes) + " MB").c_str(), document, reload, whole, edit,
                complete ? "" : "  (document incomplete)");
    std::fflush(stdout);
    form->pc1->DeletePage(form->pc1->ActivePage());
    DeleteFileA(path.c_str());
  }
  delete form;
  return 0;
}
