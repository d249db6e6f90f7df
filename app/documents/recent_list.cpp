/*
 * Keeps the recent-files list as a vector of names with empty strings as unused slots. Insert and
 * Delete each trade one entry for another, so the length never changes, and Delete and Refresh
 * move the empty slots to the end. Find's case-insensitive match is what lets Insert drop an older
 * copy of a name.
 */
#include "app/documents/recent_list.h"

#include <algorithm>
#include <cstdio>

#include "ui/string_list.h"

namespace recent_list {

int Find(const std::vector<std::string>& list, const std::string& fileName) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (ui::SameText(list[static_cast<size_t>(i)], fileName)) return i;
  return -1;
}

void Delete(std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return;
  list.erase(list.begin() + index);
  list.push_back(std::string());
}

void Insert(std::vector<std::string>& list, const std::string& fileName) {
  // An empty list takes nothing, since it has no slot to give up.
  if (list.empty()) return;
  const int old = Find(list, fileName);
  if (old >= 0) list.erase(list.begin() + old);
  else list.pop_back();
  list.insert(list.begin(), fileName);
}

void MoveToTop(std::vector<std::string>& list, int index) {
  if (index <= 0 || index >= static_cast<int>(list.size())) return;
  // Example: index 2 in [A, B, C, D] rotates the first three into [C, A, B, D].
  std::rotate(list.begin(), list.begin() + index, list.begin() + index + 1);
}

void Refresh(std::vector<std::string>& list, const std::function<bool(const std::string&)>& exists) {
  for (std::string& entry : list)
    if (!entry.empty() && !exists(entry)) entry.clear();
  std::stable_partition(list.begin(), list.end(), [](const std::string& e) { return !e.empty(); });
}

bool HasEntries(const std::vector<std::string>& list) {
  return std::any_of(list.begin(), list.end(), [](const std::string& e) { return !e.empty(); });
}

std::string Accelerator(int index) {
  char text[8] = {};
  if (index < 15) std::snprintf(text, sizeof(text), "&%X  ", static_cast<unsigned>(index + 1));
  else std::snprintf(text, sizeof(text), "&%c  ", static_cast<char>('G' + index - 15));
  return text;
}

}  // namespace recent_list
