// The rules of the drive, folder and file lists that need no window: which names a file list shows
// and in what order, the masks of a filter entry, the rows of the folder tree, file paths.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace folder_logic {

// Members of the file list's file-type set (values, not attribute bits).
constexpr unsigned kHiddenFiles = 2;
constexpr unsigned kSystemFiles = 4;
constexpr unsigned kNormalFiles = 64;
// Attribute bits of a directory entry, as the system reports them.
constexpr unsigned kAttrHidden = 0x2;
constexpr unsigned kAttrSystem = 0x4;
constexpr unsigned kAttrDirectory = 0x10;

// Whether a file with these attributes belongs in a list of that file-type set: a hidden file when
// hidden files are members, a system file when system files are, and a normal file (neither hidden
// nor system) when normal files are. Folders never do.
bool TypeSetAccepts(unsigned typeSet, unsigned attributes);

// The masks of a mask text: split at ";", blanks trimmed, empty pieces dropped.
std::vector<std::string> SplitMasks(const std::string& maskText);

// Whether a name matches a mask of "*" and "?", letter case ignored. "*.*" matches every name, with
// a dot or without.
bool MatchesMask(const std::string& name, const std::string& mask);
bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks);

// Orders names letter case ignored (ties in byte order, so the order is the same every time).
void SortCaseBlind(std::vector<std::string>& names);

// The (description, mask) entries of a filter text "desc|mask|desc|mask"; a description without a
// mask gets an empty one.
std::vector<std::pair<std::string, std::string>> FilterEntries(const std::string& filter);

// The full path of a listed name: the folder, one backslash, the name.
std::string JoinPath(const std::string& folder, const std::string& name);

// One row of the folder tree: its text, its depth and the folder it opens.
struct FolderRow {
  std::string text;
  int depth = 0;
  std::string path;
};
// The rows of the tree for a folder: the root ("C:\"), each folder of the path down to the folder
// itself, then the folder's subfolders (sorted as names are), one level deeper.
std::vector<FolderRow> FolderRows(const std::string& folder, std::vector<std::string> subfolders);
// The index of the folder's own row among FolderRows: the last row of its path.
int CurrentFolderRow(const std::string& folder);

}  // namespace folder_logic
