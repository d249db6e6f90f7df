/*
 * Builds the texts that the HTML bar's list entries insert, their byte sizes and the counts read
 * from their captions, and turns an absolute file path into one relative to a document.
 * RelativePath splits both paths with DrivePart and Folders and compares drives and folder names
 * with ASCII case folding. ListTextsSize has to match ListTextsFor byte for byte, because callers
 * test memory with the size before the texts are built.
 */
#include "html/html_text.h"

#include <vector>

namespace html_text {

namespace {

// Folds only A to Z and leaves every other byte unchanged, so comparisons do not depend on the
// locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// "C:" of "C:\a\b", "\\server\share" of "\\server\share\a"; "" for a path
// without a drive.
std::string_view DrivePart(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    size_t end = path.find('\\', 2);
    if (end != std::string_view::npos) end = path.find('\\', end + 1);
    // With no backslash after the share name, the whole path is the drive part.
    return end == std::string_view::npos ? path : path.substr(0, end);
  }
  return {};
}

// The folder names between the drive and the last backslash.
std::vector<std::string_view> Folders(std::string_view path) {
  std::vector<std::string_view> folders;
  // For "C:\a\b\f.txt" the rest after "C:" is "\a\b\f.txt", cut at the last backslash to "\a\b",
  // giving {"a", "b"}; empty pieces from leading or doubled backslashes are skipped.
  std::string_view rest = path.substr(DrivePart(path).size());
  const size_t last = rest.rfind('\\');
  if (last == std::string_view::npos) return folders;
  rest = rest.substr(0, last);
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = rest.find('\\', start);
    if (end == std::string_view::npos) end = rest.size();
    if (end > start) folders.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

constexpr std::string_view kListItem = "    <LI>\r\n";
constexpr std::string_view kDefinition = "  <DT>\r\n    <DD>\r\n    <DD>\r\n";
constexpr std::string_view kOption = "    <OPTION></OPTION>\r\n";

struct ListParts {
  std::string_view opening;  // before the repeated part
  std::string_view repeated;
  std::string_view closing;  // after it
};

ListParts PartsOf(ListKind kind) {
  switch (kind) {
    case ListKind::Ordered:
      return {"<OL type=\"1\">", kListItem, "</OL>"};
    case ListKind::Unordered:
      return {"<UL type=\"square\">", kListItem, "</UL>"};
    case ListKind::Definition:
      return {"<DL>\r\n", kDefinition, "</DL>"};
    case ListKind::Options:
      break;
  }
  // Options, and any value outside the enum, get the SELECT parts.
  return {"<SELECT name=\"\">\r\n", kOption, "</SELECT>"};
}

}  // namespace

int CaptionCount(std::string_view caption) {
  int count = 0;
  for (size_t i = 0; i < 2 && i < caption.size(); ++i) {
    const char c = caption[i];
    // "&Custom..." gives 0, since its 'C' stops the loop after the "&".
    const int digit = c == '&' ? 0 : c - '0';
    if (digit < 0 || digit > 9) break;
    count = count * 10 + digit;
  }
  return count;
}

uint64_t ListTextsSize(ListKind kind, uint64_t count, uint64_t indent) {
  const ListParts parts = PartsOf(kind);
  // The ordered and unordered lists open their items with one line break more.
  const uint64_t extra = kind == ListKind::Ordered || kind == ListKind::Unordered ? 2 : 0;
  // Example: OL with count 2 and indent 4 gives 13 opening + 2 + 2 × 10 + 5 closing + 3 × 4 = 52.
  const uint64_t lineFeeds = (kind == ListKind::Definition ? 3 : 1) * count + 1;
  return parts.opening.size() + extra + count * parts.repeated.size() + parts.closing.size() +
         lineFeeds * indent;
}

ListTexts ListTextsFor(ListKind kind, int count) {
  const ListParts parts = PartsOf(kind);
  ListTexts texts;
  std::string repeated;
  // The extra 2 bytes hold the leading line break of OL and UL.
  repeated.reserve(static_cast<size_t>(count) * parts.repeated.size() + 2);
  if (kind == ListKind::Ordered || kind == ListKind::Unordered) repeated = "\r\n";
  for (int i = 0; i < count; ++i) repeated.append(parts.repeated);
  // Options keep their items in the opening; the other kinds put them in the closing, which goes
  // after the selection.
  if (kind == ListKind::Options) {
    texts.opening.reserve(parts.opening.size() + repeated.size());
    texts.opening.append(parts.opening).append(repeated);
    texts.closing = parts.closing;
  } else {
    texts.opening = parts.opening;
    texts.closing = std::move(repeated);
    texts.closing.append(parts.closing);
  }
  return texts;
}

std::string RelativePath(std::string_view document, std::string_view file) {
  if (document.empty() || !SameIgnoringCase(DrivePart(document), DrivePart(file)))
    return std::string(file);
  const std::vector<std::string_view> from = Folders(document);
  const std::vector<std::string_view> to = Folders(file);
  size_t common = 0;
  // For "C:\site\pages\a.htm" and "C:\site\img\b.png" one folder is common, giving "..\img\b.png".
  while (common < from.size() && common < to.size() && SameIgnoringCase(from[common], to[common]))
    ++common;
  std::string relative;
  for (size_t i = common; i < from.size(); ++i) relative += "..\\";
  for (size_t i = common; i < to.size(); ++i) relative.append(to[i]).append("\\");
  const size_t last = file.rfind('\\');
  relative.append(last == std::string_view::npos ? file : file.substr(last + 1));
  return relative;
}

}  // namespace html_text
