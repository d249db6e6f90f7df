/*
 * Keeps a recent-files list whose length never changes, because Delete and Insert each remove one
 * entry for every one they add.
 */
#include "recent_list.h"

#include "string_list.h"

namespace recent_list {

int Find(const std::vector<std::string>& list, const std::string& fileName) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (ui::SameText(list[static_cast<size_t>(i)], fileName)) return i;
  return -1;
}

void Delete(std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  list.erase(list.begin() + index);
  // Appending "" restores the length: deleting index 0 from ["a","b","c"] gives ["b","c",""].
  list.push_back(std::string());
}

void Insert(std::vector<std::string>& list, const std::string& fileName) {
  // An empty list has no last entry to drop, so it stays empty.
  if (list.empty()) return;
  const int old = Find(list, fileName);
  if (old >= 0) list.erase(list.begin() + old);
  else list.pop_back();
  list.insert(list.begin(), fileName);
}

}  // namespace recent_list
