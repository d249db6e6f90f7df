/*
 * Lists one drive's folder chain and the current folder's subfolders, drawing each row itself.
 * SetDirectory is the way in: it makes the folder the process's current one, reads back the
 * system's spelling, rebuilds the rows with Update, then hands the folder to FileList. The rows
 * come from folder_logic::FolderRows, and their path and depth serve OpenRow, RowPath and the
 * drawing. A double click opens a row before the base list box handles the command.
 */
#include "ui/directory_list_box.h"

#include <windows.h>

#include <cctype>

#include "ui/file_list_box.h"

namespace ui {

namespace {

// Pixels that each level of depth moves a row's text to the right.
constexpr int kIndentStep = 8;

}  // namespace

DirectoryListBox::DirectoryListBox(Control* parent) : ListBox(parent, true) {}

bool DirectoryListBox::SetDirectory(const std::string& folder) {
  // An empty name, or a folder the system refuses, returns before any state changes.
  if (folder.empty() || !SetCurrentDirectoryA(folder.c_str())) return false;
  char current[MAX_PATH] = "";
  const DWORD length = GetCurrentDirectoryA(sizeof(current), current);
  // If the current folder cannot be read or does not fit in MAX_PATH, the given text is kept as it
  // was passed.
  directory_ = length > 0 && length < sizeof(current) ? std::string(current, length) : folder;
  Update();
  // The rows are rebuilt before the file list follows the new folder.
  if (FileList) FileList->SetDirectory(directory_);
  return true;
}

char DirectoryListBox::Drive() const {
  return directory_.empty()
             ? '\0'
             : static_cast<char>(std::toupper(static_cast<unsigned char>(directory_[0])));
}

bool DirectoryListBox::SetDrive(char letter) {
  // Choosing the drive that is already listed reopens the current folder rather than the root: 'c'
  // while in "C:\Work" stays in "C:\Work". The ':' test keeps a path without a drive letter out of
  // this case.
  if (directory_.size() > 1 && directory_[1] == ':' &&
      std::toupper(static_cast<unsigned char>(letter)) == Drive())
    return SetDirectory(directory_);
  // Any other letter opens its root: 'd' becomes "d:\".
  return SetDirectory(std::string(1, letter) + ":\\");
}

bool DirectoryListBox::OpenRow(int index) {
  const std::string path = RowPath(index);
  // An index outside the rows gives "" and false, leaving the folder unchanged.
  return !path.empty() && SetDirectory(path);
}

void DirectoryListBox::Update() {
  std::vector<std::string> subfolders;
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA(folder_logic::JoinPath(directory_, "*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::string name = entry.cFileName;
      // Every entry is read, but only directories other than "." and ".." are kept.
      if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != "." && name != "..")
        subfolders.push_back(name);
    } while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  // When the search fails, subfolders is empty and the rows still show the chain down to the
  // folder.
  rows_ = folder_logic::FolderRows(directory_, std::move(subfolders));
  // The list reads each row's text from rows_ by index.
  SetItems(static_cast<int>(rows_.size()),
           [this](int i) { return rows_[static_cast<size_t>(i)].text.c_str(); });
  // Selects the row of the current folder itself.
  ListBox::SetItemIndex(folder_logic::CurrentFolderRow(directory_));
}

std::string DirectoryListBox::RowPath(int index) const {
  return index >= 0 && index < static_cast<int>(rows_.size())
             ? rows_[static_cast<size_t>(index)].path
             : std::string();
}

int DirectoryListBox::RowDepth(int index) const {
  return index >= 0 && index < static_cast<int>(rows_.size())
             ? rows_[static_cast<size_t>(index)].depth
             : 0;
}

bool DirectoryListBox::HandleCommand(WORD code, WORD id, LRESULT& result) {
  // A double click opens the folder before anyone else hears of it.
  if (code == LBN_DBLCLK) OpenRow(ListBox::ItemIndex());
  return ListBox::HandleCommand(code, id, result);
}

bool DirectoryListBox::HandleDrawItem(DRAWITEMSTRUCT* item) {
  const int index = static_cast<int>(item->itemID);
  // An itemID outside the rows, as in an empty list, draws nothing but still counts as handled.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return true;
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  HDC dc = item->hDC;
  // SaveDC and RestoreDC undo the font, colours and background mode set below.
  const int saved = SaveDC(dc);
  SelectObject(dc, FontHandle());
  FillBackground(dc, item->rcItem,
                 selected ? static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT) : BackColor);
  SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ColorToRGB(font_.Color));
  SetBkMode(dc, TRANSPARENT);
  const std::string& text = rows_[static_cast<size_t>(index)].text;
  // A row at depth 2 starts its text 2 + 2 * 8 = 18 pixels from the item's left.
  TextOutA(dc, item->rcItem.left + 2 + RowDepth(index) * kIndentStep, item->rcItem.top,
           text.c_str(), static_cast<int>(text.size()));
  RestoreDC(dc, saved);
  return true;
}

}  // namespace ui
