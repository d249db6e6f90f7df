/*
 * Rebuilds file names from the command-line arguments. The arguments are joined with nothing
 * between them. A drive prefix such as "X:\" found after the first character marks where another
 * name begins. Text with no such later prefix is returned whole, as one name.
 */
#include "app/startup/command_line.h"

#include <cctype>

namespace {
bool IsDriveStart(const std::string& text, size_t k) {
  return k + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[k])) &&
         text[k + 1] == ':' && text[k + 2] == '\\';
}
}  // namespace

CommandLineFiles SplitCommandLine(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) joined += argument;
  CommandLineFiles result;
  if (joined.empty()) return result;
  bool furtherDrive = false;
  for (size_t k = 1; k < joined.size() && !furtherDrive; ++k) furtherDrive = IsDriveStart(joined, k);
  if (!furtherDrive) {
    result.files.push_back(joined);
    return result;
  }
  result.single = false;
  // A drive path among the second to fifth characters stays with the name before it.
  size_t start = 0;
  // Starting at 5 keeps a prefix at positions 1 to 4 inside the first name. For example,
  // "a.txtD:\b" splits at 5 into "a.txt" and "D:\b".
  for (size_t k = 5; k < joined.size(); ++k) {
    if (IsDriveStart(joined, k)) {
      result.files.push_back(joined.substr(start, k - start));
      start = k;
    }
  }
  result.files.push_back(joined.substr(start));
  return result;
}
