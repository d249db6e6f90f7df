// The rules of the recent-files list: newest first, always the same length, an empty entry is "",
// entries compared without regard to letter case.
#pragma once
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

}  // namespace recent_list
