/*
 * Pure helpers for decisions about documents: they sniff a file's first bytes for an RTF signature
 * or a NUL byte, split Windows-style paths, and choose a tab icon, a backup name or a dialog
 * filter entry from a file's extension. The path helpers all treat '\\', '/' and ':' as
 * separators. TabIconForFile and FilterIndexForFile lowercase the result of ExtractFileExt before
 * comparing, because the tables and IsHtmlExtension match exactly. FilterIndexForFile uses
 * AllFilesFilterIndex for its fallback, and nothing keeps state between calls apart from constant
 * tables.
 */
#include "app/documents/file_checks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <fstream>

bool IsRtfFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  char head[5] = {};
  // A file shorter than five bytes makes the read fail, so it counts as not RTF.
  if (!file.read(head, sizeof(head))) return false;
  return std::memcmp(head, "{\\rtf", 5) == 0;
}

bool IsBinaryFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // The fill ensures a short file is judged on its own bytes only.
  std::array<char, 8192> buffer;
  buffer.fill('z');
  file.read(buffer.data(), buffer.size());
  // gcount holds how many bytes the last read delivered, up to 8192, and only those bytes are
  // searched, so an empty file is never binary.
  const auto read = static_cast<size_t>(file.gcount());
  return std::find(buffer.begin(), buffer.begin() + read, '\0') != buffer.begin() + read;
}

std::string LowerCase(std::string text) {
  // The cast to unsigned char keeps bytes above 127 out of the negative range, which std::tolower
  // does not accept.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string ExtractFileName(const std::string& path) {
  // The colon counts as a separator, so "C:b.txt" gives "b.txt", and a path ending in a separator
  // gives "".
  const size_t cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string ExtractFilePath(const std::string& path) {
  const size_t cut = path.find_last_of("\\:/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ExtractFileExt(const std::string& path) {
  // Searching for dots and separators together means a dot only counts when no separator follows
  // it: "a.tar.gz" gives ".gz", "C:\a.dir\b" stops at the backslash and gives "", and "name."
  // gives ".".
  const size_t dot = path.find_last_of(".\\:/");
  return dot == std::string::npos || path[dot] != '.' ? std::string() : path.substr(dot);
}

// The comparison is exact, so callers must pass an extension that is already lowercase.
bool IsHtmlExtension(const std::string& lowerExt) {
  static const char* const kHtml[] = {".htm", ".html", ".dhtm", ".dhtml", ".shtm", ".shtml"};
  return std::any_of(std::begin(kHtml), std::end(kHtml),
                     [&](const char* ext) { return lowerExt == ext; });
}

int TabIconForFile(const std::string& name) {
  struct Row {
    const char* ext;
    int icon;
  };
  static const Row kIcons[] = {
      {".rtf", 31}, {".c", 34},   {".cpp", 34},  {".cxx", 34},  {".h", 35},   {".hpp", 35},
      {".css", 36}, {".js", 37},  {".java", 37}, {".txt", 5},   {".vbs", 5},  {".php", 5},
      {".php3", 5}, {".php4", 5}, {".pl", 5},    {".pm", 5},    {".cgi", 5},  {".ini", 5},
      {".pas", 41}, {".dpr", 41}, {".dpk", 41},  {".inc", 41},
  };
  // For example, "Main.CPP" becomes ".cpp" and gets 34, while a name with no extension matches no
  // row and gets -1.
  const std::string ext = LowerCase(ExtractFileExt(name));
  // HTML extensions are tested first and get 33; the table holds none of them.
  if (IsHtmlExtension(ext)) return 33;
  for (const Row& row : kIcons)
    if (ext == row.ext) return row.icon;
  return -1;
}

// The test is case-sensitive, and a line shorter than four characters never matches; ".LOGS" does
// match.
bool IsLogFirstLine(const std::string& firstLine) { return firstLine.compare(0, 4, ".LOG") == 0; }

std::string BackupFileName(const std::string& fileName, const std::string& backupExt) {
  const std::string ext = ExtractFileExt(fileName);
  // With ".bak", "notes.txt" gives "notes.bak", "README" gives "README.bak" and "notes.bak" gives
  // "notes.bak.bak"; the extension test is case-sensitive.
  if (ext.empty() || ext == backupExt) return fileName + backupExt;
  return fileName.substr(0, fileName.size() - ext.size()) + backupExt;
}

int AllFilesFilterIndex(const std::string& filter) {
  int entries = 0;
  size_t pos = 0;
  while (pos < filter.size()) {
    // bar ends an entry's description and next ends its masks, so each pass consumes one pair.
    // "Text|*.txt|All|*.*" gives 2, and a filter with no '|' gives 0.
    const size_t bar = filter.find('|', pos);
    if (bar == std::string::npos) break;
    ++entries;
    const size_t next = filter.find('|', bar + 1);
    const std::string masks =
        filter.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
    if (masks.compare(0, 3, "*.*") == 0) return entries;
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return entries;
}

int FilterIndexForFile(const std::string& fileName, const std::string& filter,
                       bool noAllFilesFallback) {
  const std::string ext = LowerCase(ExtractFileExt(fileName));
  const int fallback = noAllFilesFallback ? 1 : AllFilesFilterIndex(filter);
  if (ext.empty() || filter.empty()) return fallback;
  // When the filter has fewer than two bars there is no masks part to search, so the first entry
  // is used.
  if (std::count(filter.begin(), filter.end(), '|') < 2 || ext == ".") return 1;
  const std::string lower = LowerCase(filter);
  // Entry i is the text between every second "|": its description, a "|" and its masks.
  int entry = 0;
  size_t pos = 0;
  while (pos <= lower.size()) {
    const size_t bar = lower.find('|', pos);
    if (bar == std::string::npos) break;
    ++entry;
    size_t end = lower.find('|', bar + 1);
    if (end == std::string::npos) end = lower.size();
    const std::string masks = lower.substr(bar + 1, end - bar - 1);
    // A hit counts only when a mask ends right after it. For "x.h" in the built-in filters, ".h"
    // inside "*.htm" is followed by 't' and is skipped, while "*.h;" in the header entry matches
    // and gives 4.
    for (size_t hit = masks.find(ext); hit != std::string::npos; hit = masks.find(ext, hit + 1)) {
      const size_t after = hit + ext.size();
      if (after == masks.size() || masks[after] == ';' || masks[after] == ' ' ||
          masks[after] == '\t')
        return entry;
    }
    pos = end + 1;
  }
  return fallback;
}
