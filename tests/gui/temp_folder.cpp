#include "temp_folder.h"

#include <windows.h>
#include <shellapi.h>

#include <fstream>

#include "html_bar_defaults.h"
#include "user_items.h"

namespace testing_support {

TempFolder::TempFolder() {
  char base[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, base);
  static int counter = 0;
  for (;;) {
    path_ = std::string(base) + "qtest" + std::to_string(GetCurrentProcessId()) + "_" +
            std::to_string(counter++) + "\\";
    if (CreateDirectoryA(path_.c_str(), nullptr)) break;
  }
}

TempFolder::~TempFolder() {
  std::string from = path_.substr(0, path_.size() - 1);
  from.push_back('\0');
  from.push_back('\0');
  SHFILEOPSTRUCTA op{};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
  SHFileOperationA(&op);
}

std::string TempFolder::Write(const std::string& name, const std::string& bytes) const {
  const std::string path = path_ + name;
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

void WriteHtmlBarStrings(const std::string& folder) {
  UserItems strings;
  for (const char* text : kHtmlBarDefaults) strings.Add(text, 0, "", 0);
  strings.SaveToFile(folder + "hbctt.ini", "HTML Bar Clips");
}

}  // namespace testing_support
