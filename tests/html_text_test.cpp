/*
 * Tests the list and path helpers through parameterised cases. CaptionCount reads a count from a
 * caption. ListTextsFor splits a list's markup into an opening and a closing part, and
 * ListTextsSize must match the length of that text. RelativePath writes a linked file's path from
 * the document's folder.
 */
#include "html/html_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/case_name.h"

namespace {

using html_text::CaptionCount;
using html_text::ListKind;
using html_text::ListTextsFor;
using html_text::ListTextsSize;
using html_text::RelativePath;

struct CountCase {
  const char* name;
  const char* caption;
  int count;
};

class ListCaption : public testing::TestWithParam<CountCase> {};

// Only the first two characters count, with '&' read as 0, so "&6" gives 6 and "&C" gives 0.
TEST_P(ListCaption, CountsByItsFirstTwoCharacters) {
  EXPECT_EQ(CaptionCount(GetParam().caption), GetParam().count);
}

const CountCase kCountCases[] = {
    {"AmpersandCountsAsZero", "&6 <LI>", 6}, {"TwoDigits", "35 (&F) <LI>", 35},
    {"NinetyNine", "99 (&N) <LI>", 99},      {"Ten", "10 (&A) <OPTION>", 10},
    {"CustomIsNoNumber", "&Custom...", 0},
};
INSTANTIATE_TEST_SUITE_P(Captions, ListCaption, testing::ValuesIn(kCountCases),
                         CaseName<CountCase>);

struct ListCase {
  const char* name;
  ListKind kind;
  int count;
  const char* opening;
  const char* closing;
};

class ListTexts : public testing::TestWithParam<ListCase> {};

TEST_P(ListTexts, HoldTheItemsInTheirPart) {
  const ListCase& c = GetParam();
  const html_text::ListTexts texts = ListTextsFor(c.kind, c.count);
  EXPECT_EQ(texts.opening, c.opening);
  EXPECT_EQ(texts.closing, c.closing);
  // The measured size must equal the total of the two parts, so ListTextsFor and ListTextsSize
  // must change together.
  EXPECT_EQ(ListTextsSize(c.kind, static_cast<uint64_t>(c.count)),
            texts.opening.size() + texts.closing.size());
}

// Ordered, unordered and definition lists keep their items in the closing part. The options list
// keeps its items in the opening part and closes with "</SELECT>".
const ListCase kListCases[] = {
    {"FourOrdered", ListKind::Ordered, 4, "<OL type=\"1\">",
     "\r\n    <LI>\r\n    <LI>\r\n    <LI>\r\n    <LI>\r\n</OL>"},
    {"OneUnordered", ListKind::Unordered, 1, "<UL type=\"square\">", "\r\n    <LI>\r\n</UL>"},
    {"TwoDefinitions", ListKind::Definition, 2, "<DL>\r\n",
     "  <DT>\r\n    <DD>\r\n    <DD>\r\n  <DT>\r\n    <DD>\r\n    "
     "<DD>\r\n</DL>"},
    {"TwoOptions", ListKind::Options, 2,
     "<SELECT name=\"\">\r\n    <OPTION></OPTION>\r\n    <OPTION></OPTION>\r\n", "</SELECT>"},
};
INSTANTIATE_TEST_SUITE_P(Lists, ListTexts, testing::ValuesIn(kListCases), CaseName<ListCase>);

TEST(ListTextsSize, CountsAnEightDigitListBeyondThirtyTwoBits) {
  // 99,999,999 definitions of 28 bytes each: more than 2^31 bytes.
  EXPECT_EQ(ListTextsSize(ListKind::Definition, 99999999), 6u + 99999999ull * 28 + 5);
  // The 28 is "  <DT>\r\n" of 8 bytes plus two 10-byte "    <DD>\r\n" lines. The 6 and 5 are
  // "<DL>\r\n" and "</DL>".
  EXPECT_GT(ListTextsSize(ListKind::Definition, 99999999), 0xFFFFFFFFull / 2);
}

TEST(ListTextsSize, AddsTheIndentationAfterEveryLineFeed) {
  for (ListKind kind :
       {ListKind::Ordered, ListKind::Unordered, ListKind::Definition, ListKind::Options}) {
    const html_text::ListTexts texts = ListTextsFor(kind, 3);
    const std::string both = texts.opening + texts.closing;
    const auto lineFeeds = static_cast<uint64_t>(std::count(both.begin(), both.end(), '\n'));
    // An indentation of 4 adds 4 bytes after each line feed in either part.
    EXPECT_EQ(ListTextsSize(kind, 3, 4), both.size() + 4 * lineFeeds);
  }
}

struct PathCase {
  const char* name;
  const char* document;
  const char* file;
  const char* relative;
};

class LinkedFile : public testing::TestWithParam<PathCase> {};

TEST_P(LinkedFile, IsFoundFromTheDocumentsFolder) {
  EXPECT_EQ(RelativePath(GetParam().document, GetParam().file), GetParam().relative);
}

// Folders compare without regard to case and whole name by whole name, so site2 is not inside
// site. Another drive or share, or an untitled document, leaves the full path.
const PathCase kPathCases[] = {
    {"SameFolder", "C:\\site\\index.htm", "C:\\site\\main.css", "main.css"},
    {"SubFolder", "C:\\site\\index.htm", "C:\\site\\sub\\name.css", "sub\\name.css"},
    {"SiblingFolder", "C:\\site\\pages\\a.htm", "C:\\site\\other\\name.css", "..\\other\\name.css"},
    {"FolderWhoseNameBeginsAlike", "C:\\site\\a.htm", "C:\\site2\\s.css", "..\\site2\\s.css"},
    {"TwoLevelsUp", "C:\\a\\b\\c\\d.htm", "C:\\a\\x.css", "..\\..\\x.css"},
    {"FoldersInOtherCase", "c:\\Site\\Pages\\a.htm", "C:\\SITE\\pages\\css\\s.css", "css\\s.css"},
    {"OtherDrive", "C:\\site\\a.htm", "D:\\styles\\s.css", "D:\\styles\\s.css"},
    {"DriveInOtherCase", "c:\\a.htm", "C:\\s.css", "s.css"},
    {"UntitledDocument", "", "C:\\site\\s.css", "C:\\site\\s.css"},
    {"OtherShare", "\\\\srv\\one\\a.htm", "\\\\srv\\two\\s.css", "\\\\srv\\two\\s.css"},
    {"SameShare", "\\\\srv\\one\\a.htm", "\\\\SRV\\one\\css\\s.css", "css\\s.css"},
};
INSTANTIATE_TEST_SUITE_P(Paths, LinkedFile, testing::ValuesIn(kPathCases), CaseName<PathCase>);

}  // namespace
