// VokList: one clip library, a numbered list of clips (a key shown in the Clip Box and a text that
// is inserted), with its title and modified flag, and the clip library file (".ctt") it is kept in.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class VokList {
 public:
  struct Node {
    int32_t Index = 0;
    std::string Key;
    std::string Text;
  };

  // Parts of an item for the case operations.
  static constexpr int32_t kKeyPart = 0;
  static constexpr int32_t kTextPart = 1;
  static constexpr int32_t kBothParts = 2;

  // Modes of ConvertCase.
  static constexpr int32_t kUpperCase = 0;
  static constexpr int32_t kLowerCase = 1;
  static constexpr int32_t kCapitalize = 2;
  static constexpr int32_t kInvertCase = 3;

  static constexpr size_t kTitleLength = 30;

  // An empty list titled "Untitled" and not modified.
  VokList() = default;

  int32_t Count() const { return static_cast<int32_t>(nodes_.size()); }
  const char* Title() const { return title_.c_str(); }
  // True when the list changed since it was constructed or last saved.
  bool Modified() const { return modified_; }

  // Keeps the first 30 bytes of the title, or "Untitled" for null.
  void SetTitle(const char* title);

  // Removes every item; the title stays.
  void Clear();

  // Appends an item; a null key or text is stored as an empty string. False, with nothing changed,
  // when memory runs out.
  bool Add(const char* key, const char* text);

  // Puts a new item before item `index` (0 to Count() - 1); on an empty list it appends whatever
  // the index. False, with nothing changed, for any other index or when memory runs out.
  bool Insert(int32_t index, const char* key, const char* text);

  // Removes item `index`; an index outside 0 to Count() - 1 changes nothing.
  void Delete(int32_t index);

  // The key (wantKey) or the text of item `index`, null outside 0 to Count() - 1. The pointer stays
  // valid until that item is changed or removed or the list is cleared.
  const char* Get(int32_t index, bool wantKey) const;

  // Replaces the key (isKey) or the text of item `index` with a copy of `str`. False, with nothing
  // changed, for a null string, an index outside 0 to Count() - 1 or when memory runs out.
  bool Set(int32_t index, const char* str, bool isKey);

  // The number of item `index` as the clip item editor shows it less one; -1 outside the list.
  int32_t GetIndex(int32_t index) const;

  // The item with that index, or null outside the list.
  const Node* FindNode(int32_t index) const;

  // Converts the ASCII letters of `str` in place (upper, lower, capitalize or invert, by the mode
  // constants); every other byte stays. Marks the list modified, whatever the mode.
  void ConvertCase(char* str, int32_t mode);

  // ConvertCase of the key, the text or both of item `index`, by the part constants; an index or
  // part outside their ranges changes nothing.
  void UpperItem(int32_t index, int32_t part);
  void LowerItem(int32_t index, int32_t part);
  void CapitalizeItem(int32_t index, int32_t part);
  void InvertItem(int32_t index, int32_t part);

  // Writes the clip library file; on success the list is no longer modified. A failed save returns
  // false, leaves the old file whole and the list modified.
  bool SaveToFile(const std::string& fileName);

  // Replaces the items with those of a clip library file (the title only when the file has a
  // "#DESC.=" line). False for a missing, empty or unreadable file and for one that holds neither
  // a "#DESC.=" line nor an item, each of which leaves the list empty, and when memory runs out.
  // Marks the list modified in every case.
  bool LoadFromFile(const std::string& fileName);

  // The bytes SaveToFile writes.
  std::string FileBytes() const;

  // Replaces the items with those read from the bytes of a clip library file, as LoadFromFile does;
  // empty bytes, and bytes without a description line or an item, count as a failed load.
  bool LoadFromBytes(std::string_view data);

 private:
  void ConvertItem(int32_t index, int32_t part, int32_t mode);
  std::unique_ptr<Node> MakeNode(int32_t index, const char* key, const char* text) const;

  // Each node lives on its own, so strings handed out by Get survive changes to other items.
  std::vector<std::unique_ptr<Node>> nodes_;
  std::string title_ = "Untitled";
  bool modified_ = false;
};
