/*
 * Holds strings in a vector behind an int index, with search that ignores ASCII letter case and
 * joining into CR LF text.
 */
#include "ui/string_list.h"

#include <cctype>

namespace ui {

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int StringList::Add(const std::string& item) {
  items_.push_back(item);
  return Count() - 1;
}

void StringList::Insert(int index, const std::string& item) {
  items_.insert(items_.begin() + index, item);
}

void StringList::Delete(int index) { items_.erase(items_.begin() + index); }

int StringList::IndexOf(const std::string& item) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<size_t>(i)], item)) return i;
  return -1;
}

std::string StringList::Text() const {
  std::string text;
  // An empty list gives an empty text.
  for (const std::string& item : items_) text += item + "\r\n";
  return text;
}

}  // namespace ui
