// Texts of the HTML bar's drop-down menus and the relative path of a linked
// file, apart from any window.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace html_text {

// The number of items that a numbered list caption stands for, read from its
// first two characters, a leading "&" counting as "0": "&6 <LI>" gives 6, "35
// (&F) <LI>" gives 35.
int CaptionCount(std::string_view caption);

enum class ListKind { Ordered, Unordered, Definition, Options };

// The two texts that a list of `count` items (or options) is inserted with.
struct ListTexts {
  std::string opening;
  std::string closing;
};

// The number of bytes that ListTextsFor gives for `count` items, opening and
// closing together, with `indent` bytes more after every line feed; counted in
// 64 bits so that no count overflows.
uint64_t ListTextsSize(ListKind kind, uint64_t count, uint64_t indent = 0);

// OL and UL: "<OL type=\"1\">" and "\r\n    <LI>\r\n" + (count - 1) x "
// <LI>\r\n" + "</OL>". DL: "<DL>\r\n" and count x "  <DT>\r\n    <DD>\r\n
// <DD>\r\n" + "</DL>". Options: "<SELECT name=\"\">\r\n" + count x "
// <OPTION></OPTION>\r\n" and "</SELECT>". `count` is at least 1.
ListTexts ListTextsFor(ListKind kind, int count);

// The file's path relative to the folder of the document `document`: the full
// path when the document has no file or the two lie on different drives;
// otherwise one "..\" for every folder of the document below the longest common
// folder, then the file's own remaining folders and its name. Drives and folder
// names are compared without regard to letter case.
std::string RelativePath(std::string_view document, std::string_view file);

}  // namespace html_text
