#include "app/lists/vok_list.h"

#include <algorithm>
#include <new>

#include "app/lists/file_bytes.h"

namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsUpper(c) || IsLower(c); }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes read from a file up to their first NUL, the part a C string of them shows.
std::string_view UpToNul(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

void VokList::SetTitle(const char* title) {
  title_ = std::string_view(title ? title : "Untitled").substr(0, kTitleLength);
  modified_ = true;
}

void VokList::Clear() {
  nodes_.clear();
  modified_ = true;
}

std::unique_ptr<VokList::Node> VokList::MakeNode(int32_t index, const char* key,
                                                 const char* text) const {
  return std::make_unique<Node>(Node{index, key ? key : "", text ? text : ""});
}

bool VokList::Add(const char* key, const char* text) {
  try {
    std::unique_ptr<Node> node = MakeNode(Count(), key, text);
    nodes_.push_back(std::move(node));
  } catch (const std::bad_alloc&) {
    return false;
  }
  modified_ = true;
  return true;
}

bool VokList::Insert(int32_t index, const char* key, const char* text) {
  if (nodes_.empty()) return Add(key, text);
  if (index < 0 || index >= Count()) return false;
  try {
    std::unique_ptr<Node> node = MakeNode(index, key, text);
    nodes_.insert(nodes_.begin() + index, std::move(node));
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (size_t i = static_cast<size_t>(index) + 1; i < nodes_.size(); ++i) ++nodes_[i]->Index;
  modified_ = true;
  return true;
}

void VokList::Delete(int32_t index) {
  if (index < 0 || index >= Count()) return;
  nodes_.erase(nodes_.begin() + index);
  for (size_t i = static_cast<size_t>(index); i < nodes_.size(); ++i) --nodes_[i]->Index;
  modified_ = true;
}

const VokList::Node* VokList::FindNode(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return nodes_[index].get();
}

const char* VokList::Get(int32_t index, bool wantKey) const {
  const Node* node = FindNode(index);
  if (!node) return nullptr;
  return wantKey ? node->Key.c_str() : node->Text.c_str();
}

bool VokList::Set(int32_t index, const char* str, bool isKey) {
  if (!str || !FindNode(index)) return false;
  Node& node = *nodes_[index];
  try {
    (isKey ? node.Key : node.Text) = str;
  } catch (const std::bad_alloc&) {
    return false;
  }
  modified_ = true;
  return true;
}

int32_t VokList::GetIndex(int32_t index) const {
  const Node* node = FindNode(index);
  return node ? node->Index : -1;
}

void VokList::ConvertCase(char* str, int32_t mode) {
  modified_ = true;
  if (!str) return;
  char previous = '\0';
  for (char* p = str; *p; ++p) {
    const char c = *p;
    switch (mode) {
      case kUpperCase:
        *p = ToUpper(c);
        break;
      case kLowerCase:
        *p = ToLower(c);
        break;
      case kCapitalize: {
        // An apostrophe or a hyphen does not start a new word ("O'Neil" stays one name), while a
        // digit does ("2nd" becomes "2Nd").
        const bool startsWord =
            p == str || !(IsLetter(previous) || previous == '\'' || previous == '-');
        *p = startsWord ? ToUpper(c) : ToLower(c);
        break;
      }
      case kInvertCase:
        *p = IsUpper(c) ? ToLower(c) : ToUpper(c);
        break;
      default:
        return;
    }
    previous = c;
  }
}

void VokList::ConvertItem(int32_t index, int32_t part, int32_t mode) {
  if (!FindNode(index) || part < kKeyPart || part > kBothParts) return;
  Node& node = *nodes_[index];
  // The strings are converted in place, so pointers that Get handed out stay valid.
  if (part != kTextPart) ConvertCase(node.Key.data(), mode);
  if (part != kKeyPart) ConvertCase(node.Text.data(), mode);
}

void VokList::UpperItem(int32_t index, int32_t part) { ConvertItem(index, part, kUpperCase); }
void VokList::LowerItem(int32_t index, int32_t part) { ConvertItem(index, part, kLowerCase); }
void VokList::CapitalizeItem(int32_t index, int32_t part) { ConvertItem(index, part, kCapitalize); }
void VokList::InvertItem(int32_t index, int32_t part) { ConvertItem(index, part, kInvertCase); }

std::string VokList::FileBytes() const {
  std::string bytes = "#DESC.=";
  bytes += std::string_view(title_).substr(0, kTitleLength);
  bytes += "\r\n\r\n";
  for (const std::unique_ptr<Node>& node : nodes_) {
    bytes += "#T";
    bytes += std::to_string(node->Index);
    bytes += "`=";
    bytes += node->Key;
    bytes += "\r\n";
    bytes += node->Text;
    bytes += "`\r\n";
  }
  bytes += "#Tend";
  return bytes;
}

bool VokList::SaveToFile(const std::string& fileName) {
  try {
    if (!file_bytes::ReplaceContents(fileName, FileBytes())) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  modified_ = false;
  return true;
}

bool VokList::LoadFromFile(const std::string& fileName) {
  Clear();
  std::optional<std::string> data;
  try {
    data = file_bytes::ReadAll(fileName);
  } catch (const std::bad_alloc&) {
    return false;
  }
  if (!data) return false;
  return LoadFromBytes(*data);
}

bool VokList::LoadFromBytes(std::string_view data) {
  Clear();
  if (data.empty()) return false;
  constexpr std::string_view kDescription = "#DESC.=";
  const size_t n = data.size();
  try {
    if (data.starts_with(kDescription)) {
      const size_t end = std::min(data.find_first_of("\r\n", kDescription.size()), n);
      title_ = UpToNul(data.substr(kDescription.size(), end - kDescription.size()))
                   .substr(0, kTitleLength);
    }
    size_t i = 0;
    while (i < n) {
      // Items are found by their "`=" alone, even inside the description line: the numbers after
      // "#T" are not read, so the items are numbered in the order they stand in the file.
      if (data[i] != '`' || i + 1 >= n || data[i + 1] != '=') {
        ++i;
        continue;
      }
      const size_t keyStart = i + 2;
      const size_t keyEnd = std::min(data.find_first_of("\r\n", keyStart), n);
      // CR LF, a lone LF or a lone CR ends the key line (so does LF LF, which eats an empty line).
      size_t textStart = keyEnd;
      if (textStart < n) ++textStart;
      if (textStart < n && data[textStart] == '\n') ++textStart;
      const size_t textEnd = std::min(data.find('`', textStart), n);
      nodes_.push_back(std::make_unique<Node>(
          Node{Count(), std::string(UpToNul(data.substr(keyStart, keyEnd - keyStart))),
               std::string(UpToNul(data.substr(textStart, textEnd - textStart)))}));
      i = textEnd + 1;
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  // Bytes with neither a description line nor a single item are no clip library (a text file of
  // notes, a damaged file): reading them as an empty library would let the next save replace them.
  return Count() > 0 || data.starts_with(kDescription);
}
