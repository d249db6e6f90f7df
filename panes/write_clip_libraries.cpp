// Writes the seven built-in clip libraries into a folder, as the editor writes each one when it
// rebuilds it from its defaults: the build runs it to put them beside the program. Run under Wine
// in the prefix the editor runs in, so that Font Names lists that prefix's screen fonts.
//   write_clip_libraries.exe FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "app/lists/vok_list.h"
#include "panes/clip_logic.h"
#include "panes/screen_fonts.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_clip_libraries FOLDER\n");
    return 2;
  }
  std::string folder = argv[1];
  if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
  const std::vector<std::string> fonts = InstalledFontNames();
  int failed = 0;
  for (int index = 0; index < clip_logic::kBuiltinCount; ++index) {
    const std::string path = folder + clip_logic::Builtin(index).fileName;
    VokList list;
    clip_logic::BuildDefaults(index, list, fonts);
    if (!list.SaveToFile(path)) {
      std::fprintf(stderr, "write_clip_libraries: cannot write %s\n", path.c_str());
      failed = 1;
    }
  }
  return failed;
}
