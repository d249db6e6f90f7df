// An ordered list of strings.
#pragma once
#include <string>
#include <vector>

namespace ui {

class StringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const { return items_.at(static_cast<size_t>(index)); }
  std::string& operator[](int index) { return items_.at(static_cast<size_t>(index)); }
  int Add(const std::string& item);
  void Insert(int index, const std::string& item);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // The first index of an item equal to `item` without regard to letter case, or -1.
  int IndexOf(const std::string& item) const;
  // The items joined, each followed by CR LF.
  std::string Text() const;
  const std::vector<std::string>& Items() const { return items_; }
  std::vector<std::string>& Items() { return items_; }

 private:
  std::vector<std::string> items_;
};

// Compares two texts without regard to ASCII letter case.
bool SameText(const std::string& a, const std::string& b);

}  // namespace ui
