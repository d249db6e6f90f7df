// UserItems: a table of at most 50 string pairs (a key and a text) and its pair file, which holds
// the HTML bar strings ("hbctt.ini") and, in memory only, the user's clip files.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class UserItems {
 public:
  static constexpr int kCapacity = 50;

  UserItems() = default;

  // The number of pairs in use; they fill slots 0 to Count() - 1.
  int32_t Count() const { return count_; }

  // Appends a pair at slot Count(). A length of 0 means the string is measured; a non-zero length
  // takes at most that many bytes. A null key or text is stored as an empty string. False, with
  // nothing changed, when the table is full or memory runs out.
  bool Add(const char* key, int32_t keyLength, const char* text, int32_t textLength);

  // Removes the pair at `index` (0 to Count() - 1) and moves the pairs behind it down one slot.
  void Delete(int32_t index);

  // Removes every pair and every key that SetKey left beyond Count().
  void Clear();

  // The key (wantKey) or the text of slot `index`, or null when the slot holds none or lies outside
  // 0 to 49. The pointer is valid until the table changes.
  const char* Get(int32_t index, bool wantKey) const;

  // Replaces the key of slot `index` (0 to 49) with the first `length` bytes of `data` (fewer when
  // a NUL comes first). The text and Count() stay as they are, also for a slot at or beyond
  // Count(): such a key can be read back with Get but is not counted, moved or saved.
  void SetKey(int32_t index, const char* data, int32_t length);

  // Puts a new pair at slot `index` and moves the pairs from there up one slot; an index beyond
  // Count() appends. False, with nothing changed, when the table is full, the index is negative or
  // memory runs out.
  bool Insert(int32_t index, const char* key, const char* text);

  // Writes the pair file; the old file survives a failure, which returns false.
  bool SaveToFile(const std::string& fileName, const char* description) const;

  // Replaces the pairs with those of a pair file. A missing, empty or unreadable file leaves the
  // table empty and still counts as success; false only when memory runs out while reading.
  bool LoadFromFile(const std::string& fileName);

  // The bytes SaveToFile writes.
  std::string FileBytes(const char* description) const;

  // Replaces the pairs with those read from the bytes of a pair file, as LoadFromFile does.
  bool LoadFromBytes(std::string_view data);

 private:
  struct Pair {
    std::optional<std::string> Key;
    std::optional<std::string> Text;
  };

  bool AddPair(std::string_view key, std::string_view text);

  int32_t count_ = 0;
  std::array<Pair, kCapacity> pairs_;
};
