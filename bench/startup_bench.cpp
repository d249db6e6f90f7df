// Times starting the editor with a large file on its command line as a user meets it: from
// starting quillory.exe until its window is titled with the file and its editor holds all of the
// file's text, seen from outside. The yardstick in the same run is edit_load_reference.exe, a
// program that starts and loads the same file into a plain EDIT control, timed the same way; and,
// to show what the editor's own control costs, the same program with the bare rich-edit control
// filled as the editor fills it. Each
// start is a fresh process, in a program folder with the settings that a first start leaves.
// Arguments: the number of rounds (default 3), then file sizes in megabytes (default 5 and 20).
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_text.h"
#include "bench/started_program.h"

namespace {

using bench::FirstStart;
using bench::LinesOfText;
using bench::OwnFolder;
using bench::TimeStart;

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {5, 20};
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "quillory_startup_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "quillory.ini").c_str());
  const std::string built = OwnFolder();
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
    if (!CopyFileA((built + file).c_str(), (folder + file).c_str(), FALSE)) {
      std::printf("cannot copy %s\n", file);
      return 1;
    }
  if (!FirstStart(folder)) {
    std::printf("the first start did not end\n");
    return 1;
  }
  std::printf("%-6s %-6s %-10s %-10s %-10s %-8s %-8s (seconds)\n", "size", "round", "editor", "EDIT",
              "rich edit", "ratio", "to rich");
  for (int megabytes : sizes) {
    const std::string name = "startup_" + std::to_string(megabytes) + "mb.txt";
    const std::string path = folder + name;
    const std::string text = LinesOfText(static_cast<size_t>(megabytes) << 20);
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
      // The two take turns at going first, so that neither always meets a warmer machine.
      double editor = 0, edit = 0, rich = 0;
      const auto runEditor = [&] {
        editor = TimeStart("\"" + folder + "quillory.exe\" \"" + path + "\"", folder, name,
                           text.size());
      };
      const auto runEdit = [&] {
        edit = TimeStart("\"" + built + "edit_load_reference.exe\" \"" + path + "\"", folder, name,
                         text.size());
      };
      const auto runRich = [&] {
        rich = TimeStart("\"" + built + "edit_load_reference.exe\" --richedit \"" + path + "\"", folder,
                         name, text.size());
      };
      if (round % 2) {
        runEditor();
        runEdit();
        runRich();
      } else {
        runRich();
        runEdit();
        runEditor();
      }
      const double ratio = editor > 0 && edit > 0 ? editor / edit : -1;
      if (ratio > 0) ratios.push_back(ratio);
      std::printf("%-6s %-6d %-10.2f %-10.2f %-10.2f %-8.2f %.2fx\n",
                  (std::to_string(megabytes) + " MB").c_str(), round, editor, edit, rich, ratio,
                  editor > 0 && rich > 0 ? editor / rich : -1);
      std::fflush(stdout);
    }
    if (!ratios.empty())
      std::printf("%d MB: %.2fx - %.2fx\n", megabytes, *std::min_element(ratios.begin(), ratios.end()),
                  *std::max_element(ratios.begin(), ratios.end()));
    DeleteFileA(path.c_str());
  }
  return 0;
}
