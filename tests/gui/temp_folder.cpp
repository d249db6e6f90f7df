/*
 * Creates and removes uniquely named scratch folders, reads and checks files, and fills a program
 * folder with the HTML bar strings file and the seven clip libraries. The libraries are either
 * copied from the build folder or generated from their defaults. A TempFolder takes its name from
 * the process id and a counter shared by every instance, retrying until it creates a new
 * directory, and deletes the whole tree when destroyed. kBuiltinClipFiles ties each library
 * position to its file name for both the copy and the generate path.
 */
#include "tests/gui/temp_folder.h"

#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <sstream>

#include "app/lists/clip_defaults.h"
#include "app/lists/user_items.h"
#include "app/lists/vok_list.h"
#include "html/html_bar_defaults.h"

namespace testing_support {

TempFolder::TempFolder() {
  char base[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, base);
  // Shared by every TempFolder in the process, so successive folders are named qtest<pid>_0,
  // qtest<pid>_1 and so on; a name whose directory cannot be created, such as one already present,
  // is skipped and the next number is tried.
  static int counter = 0;
  for (;;) {
    path_ = std::string(base) + "qtest" + std::to_string(GetCurrentProcessId()) + "_" +
            std::to_string(counter++) + "\\";
    if (CreateDirectoryA(path_.c_str(), nullptr)) break;
  }
}

TempFolder::~TempFolder() {
  // SHFileOperationA wants the folder without its trailing backslash, and pFrom must end in two
  // NULs because it is a list of paths.
  std::string from = path_.substr(0, path_.size() - 1);
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  // No confirmation, error box or progress window can appear, so a test never stops on a dialog
  // while cleaning up.
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationA(&op);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = path_ + name;
  // Binary mode writes the bytes exactly, with no newline translation.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string BuildFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const std::string folder(path);
  // The +1 keeps the trailing backslash; if the path had no backslash, npos + 1 wraps to 0 and the
  // result is empty.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

const char* const kBuiltinClipFiles[7] = {"htm40.ctt", "hattr40.ctt", "csss.ctt", "css1.ctt",
                                          "css2.ctt",  "fonts.ctt",   "chars.ctt"};

bool CopyBuiltClipLibraries(const std::string& folder) {
  // FALSE lets the copy overwrite an existing file; the loop stops at the first failure, and files
  // already copied stay.
  for (const char* file : kBuiltinClipFiles)
    if (!CopyFileA((BuildFolder() + file).c_str(), (folder + file).c_str(), FALSE)) return false;
  return true;
}

void WriteHtmlBarStrings(const std::string& folder) {
  UserItems strings;
  for (const char* text : kHtmlBarDefaults) strings.Add(text, 0, "", 0);
  strings.SaveToFile(folder + "hbctt.ini", "HTML Bar Clips");
}

void WriteBuiltinClipLibraries(const std::string& folder) {
  // Index i matches kBuiltinClipFiles[i]; for example, i = 3 writes css1.ctt from
  // InitCssItems(list, false) and i = 4 writes css2.ctt with true.
  for (int i = 0; i < 7; ++i) {
    VokList list;
    switch (i) {
      case 0: clip_defaults::InitHtmlElements(list); break;
      case 1: clip_defaults::InitHtmlAttributes(list); break;
      case 2: clip_defaults::InitHtmlSelectors(list); break;
      case 3: clip_defaults::InitCssItems(list, false); break;
      case 4: clip_defaults::InitCssItems(list, true); break;
      case 5: clip_defaults::InitFontNames(list, {"Arial", "Courier New", "Tahoma"}); break;
      default: clip_defaults::InitSpecialChars(list); break;
    }
    list.SaveToFile(folder + kBuiltinClipFiles[i]);
  }
}

}  // namespace testing_support
