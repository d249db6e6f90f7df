// Times starting the editor with a rich text on its command line whose formats are written
// inline, as word processors write them: lines of six words, each in its own face (of three),
// size, weight and colour (`\plain\f1\fs22\b\cf2 word`). From starting quillory.exe until its
// window names the file and its editor holds the whole text, seen from outside, against the
// same characters and formats with each word in a group of its own (`{\f1\fs22\b\cf2 word}`), a
// form that the control reads in linear time, started the same way in the same run; each start
// a fresh process, the two taking turns at going first.
// Arguments: the number of rounds (default 1), then sizes: a number of lines, or a size with
// "MB" (default 2500 5000 10000 5MB); "--extras": in every fifth line, in both texts, fields, a
// line break, a picture, the end of a page, a mark of the layout and a joiner (kSixWordExtras).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/started_program.h"
#include "tests/six_word_lines.h"
#include "ui/rtf_formats.h"

namespace {

using testing_support::SixWordLines;


}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  std::string extras;
  if (std::erase(arguments, "--extras") > 0) extras = testing_support::kSixWordExtras;
  const int rounds = !arguments.empty() ? std::max(1, std::atoi(arguments[0].c_str())) : 1;
  std::vector<std::string> sizes(arguments.begin() + std::min<size_t>(arguments.size(), 1),
                                 arguments.end());
  if (sizes.empty()) sizes = {"2500", "5000", "10000", "5MB"};
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "quillory_rtf_open_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "quillory.ini").c_str());
  const std::string built = bench::OwnFolder();
  for (const char* file : {"quillory.exe", "common.dll", "plix.dll"})
    if (!CopyFileA((built + file).c_str(), (folder + file).c_str(), FALSE)) {
      std::printf("cannot copy %s\n", file);
      return 1;
    }
  if (!bench::FirstStart(folder)) {
    std::printf("the first start did not end\n");
    return 1;
  }
  std::printf("%-8s %-9s %-6s %-10s %-10s %-8s (seconds)\n", "lines", "size", "round", "inline",
              "grouped", "ratio");
  for (const std::string& size : sizes) {
    // A line is about 170 bytes.
    const int lines =
        size.ends_with("MB") ? std::atoi(size.c_str()) * (1 << 20) / 171 : std::atoi(size.c_str());
    struct File {
      std::string name, rtf;
      size_t length = 0;
    } files[2];
    for (int grouped = 0; grouped < 2; ++grouped) {
      File& file = files[grouped];
      file.name = (grouped ? "grouped_" : "inline_") + std::to_string(lines) + ".rtf";
      file.rtf = SixWordLines(lines, grouped != 0, "\\plain", extras);
      // What the window holds: the text without the mark of its last paragraph.
      file.length = rtf_formats::ReadWithLineBreaksAndPictures(file.rtf)->Length() - 2;
      std::ofstream(folder + file.name, std::ios::binary)
          .write(file.rtf.data(), static_cast<std::streamsize>(file.rtf.size()));
    }
    for (int round = 1; round <= rounds; ++round) {
      double seconds[2] = {};
      for (int turn = 0; turn < 2; ++turn) {
        const int which = (turn + round + 1) % 2;
        const File& file = files[which];
        seconds[which] =
            bench::TimeStart("\"" + folder + "quillory.exe\" \"" + folder + file.name + "\"",
                             folder, file.name, file.length, 900);
      }
      std::printf("%-8d %-9s %-6d %-10.2f %-10.2f %.2fx\n", lines,
                  (std::to_string(files[0].rtf.size() >> 10) + " KB").c_str(), round, seconds[0],
                  seconds[1], seconds[0] > 0 && seconds[1] > 0 ? seconds[0] / seconds[1] : -1);
      std::fflush(stdout);
    }
    for (const File& file : files) DeleteFileA((folder + file.name).c_str());
  }
  return 0;
}
