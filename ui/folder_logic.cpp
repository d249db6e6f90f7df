/*
 * Holds the string rules behind the file and folder lists: wildcard masks split at ";", attribute
 * type sets, case-blind sorting, "|" filter texts and folder-tree rows. No function here touches
 * the file system or a window. FolderRows and CurrentFolderRow both count the pieces from
 * PathPieces, so the row index and the rows agree.
 */
#include "ui/folder_logic.h"

#include <algorithm>
#include <cctype>

namespace folder_logic {

namespace {

char Fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Compares folded bytes first, then length, then raw bytes: "abc" < "ABD" at c/d, and "ab" < "abc"
// by length; "A" < "a" is decided only at the last step.
bool CaseBlindLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char x = Fold(a[i]), y = Fold(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The pieces of a path between its backslashes, the drive ("C:") first.
std::vector<std::string> PathPieces(const std::string& folder) {
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : folder) {
    if (c == '\\' || c == '/') {
      if (!piece.empty()) pieces.push_back(piece);
      piece.clear();
    } else {
      piece.push_back(c);
    }
  }
  if (!piece.empty()) pieces.push_back(piece);
  return pieces;
}

}  // namespace

bool TypeSetAccepts(unsigned typeSet, unsigned attributes) {
  // A hidden system file passes when either of its kinds is a member: attributes 0x6 with only
  // kSystemFiles in the set gives true.
  if (attributes & kAttrDirectory) return false;
  const bool hidden = (attributes & kAttrHidden) != 0;
  const bool system = (attributes & kAttrSystem) != 0;
  if (hidden && (typeSet & kHiddenFiles)) return true;
  if (system && (typeSet & kSystemFiles)) return true;
  return !hidden && !system && (typeSet & kNormalFiles);
}

std::vector<std::string> SplitMasks(const std::string& maskText) {
  std::vector<std::string> masks;
  size_t start = 0;
  // The <= lets the piece after the last ";" be read; "*.txt; *.log;;" gives {"*.txt", "*.log"},
  // and an empty text gives none.
  while (start <= maskText.size()) {
    size_t end = maskText.find(';', start);
    if (end == std::string::npos) end = maskText.size();
    std::string mask = Trim(maskText.substr(start, end - start));
    if (!mask.empty()) masks.push_back(std::move(mask));
    start = end + 1;
  }
  return masks;
}

bool MatchesMask(const std::string& name, const std::string& mask) {
  // Handled up front because the loop below would need a literal dot in the name to match "*.*".
  if (mask == "*.*" || mask == "*") return true;
  // Iterative match with one remembered star: linear for the masks people write.
  size_t n = 0, m = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || Fold(mask[m]) == Fold(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      star = m++;
      resume = n;
    } else if (star != std::string::npos) {
      m = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks) {
  return std::any_of(masks.begin(), masks.end(),
                     [&](const std::string& mask) { return MatchesMask(name, mask); });
}

void SortCaseBlind(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), CaseBlindLess);
}

std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& filter) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (filter.empty()) return entries;
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t end = filter.find('|', start);
    // On the last piece, npos as the length takes the rest: "Text|*.txt|All" gives the entries
    // (Text, *.txt) and (All, "").
    parts.push_back(filter.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  for (size_t i = 0; i < parts.size(); i += 2)
    entries.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string());
  return entries;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  const char last = folder.back();
  return last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

std::vector<FolderRow> FolderRows(const std::string& folder, std::vector<std::string> subfolders) {
  std::vector<FolderRow> rows;
  const std::vector<std::string> pieces = PathPieces(folder);
  if (pieces.empty()) return rows;
  // For "C:\Work\src" the rows are ("C:\", 0), ("Work", 1, "C:\Work") and ("src", 2,
  // "C:\Work\src"), followed by the subfolders at depth 3.
  std::string path = pieces[0] + "\\";
  rows.push_back({path, 0, path});
  for (size_t i = 1; i < pieces.size(); ++i) {
    path = JoinPath(path, pieces[i]);
    rows.push_back({pieces[i], static_cast<int>(i), path});
  }
  const int depth = static_cast<int>(pieces.size());
  SortCaseBlind(subfolders);
  for (const std::string& name : subfolders) rows.push_back({name, depth, JoinPath(path, name)});
  return rows;
}

int CurrentFolderRow(const std::string& folder) {
  // Matches FolderRows because both count the same pieces: "C:\Work\src" gives 2, and an empty
  // path gives -1, when FolderRows has no rows at all.
  return static_cast<int>(PathPieces(folder).size()) - 1;
}

}  // namespace folder_logic
