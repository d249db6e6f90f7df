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

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

double TimeEditControl(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_OVERLAPPEDWINDOW | ES_MULTILINE | WS_VSCROLL, 0, 0,
                              600, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
  SetWindowTextA(edit, text.c_str());
  const double seconds = bench::Seconds(start);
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
  bench::PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  form->OptionFlags.WrapNewDocuments = !wrapOff;
  std::printf("%-8s %-10s %-10s %-12s %-10s  (seconds)\n", "size", "document", "reload", "whole text",
              "EDIT");
  for (int megabytes : sizes) {
    const std::string path = std::string(temp) + "bench_" + std::to_string(megabytes) + "mb.txt";
    const std::string text = bench::LinesOfText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    const auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double document = bench::Seconds(start);
    TmyR* editor = form->ActiveEditor();
    bool complete = editor && editor->TextLength() == static_cast<int>(text.size());
    // The file is open: opening it again reloads it into the same document.
    const auto reloadStart = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double reload = bench::Seconds(reloadStart);
    complete = complete && form->ActiveEditor() == editor &&
               editor->TextLength() == static_cast<int>(text.size());
    const auto wholeStart = std::chrono::steady_clock::now();
    editor->SetWholeText(text);
    const double whole = bench::Seconds(wholeStart);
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
