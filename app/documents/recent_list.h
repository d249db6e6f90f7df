// The rules of the recent-files list: newest first, always the same length, an empty entry is "",
// entries compared without regard to letter case.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace recent_list {

// The index of the entry equal to fileName (letter case ignored); the highest when several match;
// -1 when none does.
int Find(const std::vector<std::string>& list, const std::string& fileName);
// Removes the entry; the later ones move up and an empty entry fills the end.
void Delete(std::vector<std::string>& list, int index);
// Puts fileName first; an older entry for it goes, else the last entry drops off.
void Insert(std::vector<std::string>& list, const std::string& fileName);
// Moves the entry at index to the front; the entries before it move down by one.
void MoveToTop(std::vector<std::string>& list, int index);
// Empties every entry whose file `exists` denies, then gathers the non-empty entries at the front
// in their order.
void Refresh(std::vector<std::string>& list, const std::function<bool(const std::string&)>& exists);
// True when at least one entry is non-empty.
bool HasEntries(const std::vector<std::string>& list);
// The accelerator that begins the caption of the menu item of entry `index`: "&1  " to "&9  ",
// "&A  " to "&F  ", then "&G  " to "&K  ".
std::string Accelerator(int index);

}  // namespace recent_list
