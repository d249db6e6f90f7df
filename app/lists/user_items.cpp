#include "app/lists/user_items.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "app/lists/file_bytes.h"

namespace {

// The string a C caller means by a pointer and an optional length: at most `length` bytes, fewer
// when a NUL comes first; the whole string when `length` is 0 or less; empty for null.
std::string_view MeasuredOrCut(const char* s, int32_t length) {
  if (!s) return {};
  if (length <= 0) return s;
  const void* nul = std::memchr(s, '\0', static_cast<size_t>(length));
  return {s, nul ? static_cast<size_t>(static_cast<const char*>(nul) - s)
                 : static_cast<size_t>(length)};
}

// Bytes read from a file up to their first NUL, the part a C string of them shows.
std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

bool UserItems::AddPair(std::string_view key, std::string_view text) {
  if (count_ >= kCapacity) return false;
  Pair pair{std::string(key), std::string(text)};
  // Replacing the slot also frees a key that SetKey left there while it was uncounted.
  pairs_[count_] = std::move(pair);
  ++count_;
  return true;
}

bool UserItems::Add(const char* key, int32_t keyLength, const char* text, int32_t textLength) {
  try {
    return AddPair(MeasuredOrCut(key, keyLength), MeasuredOrCut(text, textLength));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void UserItems::Delete(int32_t index) {
  if (index < 0 || index >= count_) return;
  std::move(pairs_.begin() + index + 1, pairs_.begin() + count_, pairs_.begin() + index);
  pairs_[count_ - 1] = Pair{};
  --count_;
}

void UserItems::Clear() {
  pairs_.fill(Pair{});
  count_ = 0;
}

const char* UserItems::Get(int32_t index, bool wantKey) const {
  if (index < 0 || index >= kCapacity) return nullptr;
  const std::optional<std::string>& value = wantKey ? pairs_[index].Key : pairs_[index].Text;
  return value ? value->c_str() : nullptr;
}

void UserItems::SetKey(int32_t index, const char* data, int32_t length) {
  if (index < 0 || index >= kCapacity) return;
  // Unlike Add, a length of 0 here means an empty key, not a measured one.
  const std::string_view key = length > 0 ? MeasuredOrCut(data, length) : std::string_view();
  try {
    pairs_[index].Key = std::string(key);
  } catch (const std::bad_alloc&) {
    // The old key stays; the table is unchanged.
  }
}

bool UserItems::Insert(int32_t index, const char* key, const char* text) {
  if (index < 0) return false;
  try {
    if (!AddPair(MeasuredOrCut(key, 0), MeasuredOrCut(text, 0))) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (index < count_ - 1)
    std::rotate(pairs_.begin() + index, pairs_.begin() + count_ - 1, pairs_.begin() + count_);
  return true;
}

std::string UserItems::FileBytes(const char* description) const {
  std::string bytes = "#DESC.=";
  bytes += std::string_view(description ? description : "").substr(0, 30);
  bytes += "\r\n\r\n";
  for (int32_t i = 0; i < count_; ++i) {
    bytes += "#T";
    bytes += std::to_string(i);
    bytes += "$=";
    bytes += *pairs_[i].Key;
    bytes += "$\r\n";
    bytes += *pairs_[i].Text;
    bytes += "$\r\n";
  }
  bytes += "#Tend";
  return bytes;
}

bool UserItems::SaveToFile(const std::string& fileName, const char* description) const {
  try {
    return file_bytes::ReplaceContents(fileName, FileBytes(description));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool UserItems::LoadFromFile(const std::string& fileName) {
  Clear();
  std::optional<std::string> data;
  try {
    data = file_bytes::ReadAll(fileName);
  } catch (const std::bad_alloc&) {
    return false;
  }
  // A file that is missing, empty or unreadable is an empty table, not a failure.
  if (!data) return true;
  return LoadFromBytes(*data);
}

bool UserItems::LoadFromBytes(std::string_view data) {
  Clear();
  const size_t n = data.size();
  try {
    size_t p = 0;
    while (p + 1 < n && count_ < kCapacity) {
      if (data[p] != '$' || data[p + 1] != '=') {
        ++p;
        continue;
      }
      const size_t keyStart = p + 2;
      const size_t keyEnd = std::min(data.find('$', keyStart), n);
      size_t textStart = std::min(keyEnd + 1, n);
      // The text starts after at most two line-end bytes, in any order (CR LF, LF, LF CR, ...).
      for (int skipped = 0; skipped < 2 && textStart < n; ++skipped) {
        if (data[textStart] != '\r' && data[textStart] != '\n') break;
        ++textStart;
      }
      // A text ends at its "$", or one byte before a "#" that is not its first byte: a text whose
      // "$" went missing still stops ahead of the next "#T" line. Existing files are read this way,
      // so the rule stays even though it also drops the byte in front of the "#".
      size_t textEnd = textStart;
      while (textEnd < n && data[textEnd] != '$' && !(textEnd + 1 < n && data[textEnd + 1] == '#'))
        ++textEnd;
      AddPair(UpToNul(data.substr(keyStart, keyEnd - keyStart)),
              UpToNul(data.substr(textStart, textEnd - textStart)));
      p = textEnd + 1;
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}
