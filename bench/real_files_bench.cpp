// Times opening real files that other software ships, each against opening a copy of it in which
// every tab is a blank, in the same run; and Html > Strip HTML Tags on an HTML file against opening
// that file. Arguments: the files, and "--rounds N" (default 2). Each round opens the file and its
// copy in turn (the copy first in every second round, so that neither is always the one that
// follows a closed document) and, for a file named .htm or .html, strips its tags.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

bool IsHtml(const std::string& path) {
  std::string name = NameOf(path);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto endsWith = [&](const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  return endsWith(".htm") || endsWith(".html");
}

struct Opened {
  double seconds = 0;
  bool whole = false;
};

// Opens the file in a new document and checks that the document shows its bytes exactly.
Opened Open(TForm1* form, const std::string& path, const std::string& bytes) {
  const auto start = std::chrono::steady_clock::now();
  form->OpenFile(path, false);
  Opened opened{bench::Seconds(start), false};
  TmyR* editor = form->ActiveEditor();
  opened.whole = editor && editor->FileName == path &&
                 editor->GetRange(0, editor->TextLength()) == bytes;
  return opened;
}

void Close(TForm1* form) {
  if (TmyR* editor = form->ActiveEditor()) editor->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  int rounds = 2;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--rounds" && i + 1 < argc) rounds = std::atoi(argv[++i]);
    else files.push_back(argv[i]);
  }
  const std::string temp = bench::TempFolder();
  bench::PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(temp);
  form->Show();
  form->OptionFlags.WrapNewDocuments = true;
  std::printf("%-24s %-6s %10s %10s %8s  (seconds; word wrap on)\n", "file", "round", "tabs",
              "blanks", "ratio");
  for (const std::string& file : files) {
    const std::string bytes = ReadAll(file);
    std::string blanks = bytes;
    std::replace(blanks.begin(), blanks.end(), '\t', ' ');
    const std::string copy = temp + "blanks_" + NameOf(file);
    std::ofstream(copy, std::ios::binary).write(blanks.data(), static_cast<std::streamsize>(blanks.size()));
    for (int round = 1; round <= rounds; ++round) {
      Opened original, plain;
      if (round % 2) {
        original = Open(form, file, bytes);
        Close(form);
        plain = Open(form, copy, blanks);
        Close(form);
      } else {
        plain = Open(form, copy, blanks);
        Close(form);
        original = Open(form, file, bytes);
        Close(form);
      }
      std::printf("%-24s %-6d %10.2f %10.2f %7.2fx%s\n", NameOf(file).c_str(), round,
                  original.seconds, plain.seconds, original.seconds / plain.seconds,
                  original.whole && plain.whole ? "" : "  (a document differs from its file)");
      std::fflush(stdout);
      if (!IsHtml(file)) continue;
      const Opened opened = Open(form, file, bytes);
      const auto start = std::chrono::steady_clock::now();
      form->mnuStripTagsClick(form);
      const double strip = bench::Seconds(start);
      TmyR* editor = form->ActiveEditor();
      std::printf("%-24s %-6d %10.2f %10.2f %7.2fx  (open, Strip HTML Tags: %d of %zu bytes left)%s\n",
                  NameOf(file).c_str(), round, opened.seconds, strip, strip / opened.seconds,
                  editor ? editor->TextLength() : -1, bytes.size(),
                  opened.whole ? "" : "  (the document differs from its file)");
      std::fflush(stdout);
      Close(form);
    }
    DeleteFileA(copy.c_str());
  }
  delete form;
  return 0;
}
