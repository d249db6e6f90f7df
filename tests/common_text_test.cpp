/*
 * Tests for common_text through small tables. ReplaceChar must hand back a changed copy,
 * WithoutExtension must cut only a real extension, and CaretMarkPart must split a text at its
 * first "^|" into buffers the caller supplies.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <string>

#include "common/common_text.h"

TEST(CommonText, ReplaceCharShowsEveryBackslashAsSlashAndLeavesTheSourceAlone) {
  const char source[] = "C:\\docs\\a b\\x.txt";
  EXPECT_EQ(common_text::ReplaceChar(source, '\\', '/'), "C:/docs/a b/x.txt");
  // The source still holding backslashes shows the result is a new string and not an edit in
  // place.
  EXPECT_STREQ(source, "C:\\docs\\a b\\x.txt");
  EXPECT_EQ(common_text::ReplaceChar("", '\\', '/'), "");
}

// `name` is the input path, so PrintTo shows the path in listings.
struct NoextCase {
  const char* name;
  const char* expected;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const NoextCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class WithoutExtension : public testing::TestWithParam<NoextCase> {};

TEST_P(WithoutExtension, CutsTheLastDotOfTheLastComponentOnly) {
  EXPECT_EQ(common_text::WithoutExtension(GetParam().name), GetParam().expected);
}

// A dot in a directory is kept. A leading dot still counts, so ".hidden" leaves only "C:\a\", and
// a lone trailing dot is dropped. A colon does not end the search, so "x:y.z" gives "x:y".
INSTANTIATE_TEST_SUITE_P(
    Names, WithoutExtension,
    testing::Values(NoextCase{"C:\\a\\file.txt", "C:\\a\\file"}, NoextCase{"file.tar.gz", "file.tar"},
                    NoextCase{"C:\\a.dir\\file", "C:\\a.dir\\file"}, NoextCase{"noext", "noext"},
                    NoextCase{"C:\\a\\.hidden", "C:\\a\\"}, NoextCase{"C:\\a\\b.", "C:\\a\\b"},
                    NoextCase{"x:y.z", "x:y"}));

struct MarkCase {
  const char* text;
  const char* before;
  const char* after;
  // Names the case in test listings instead of its bytes.
  friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class CaretMarkPart : public testing::TestWithParam<MarkCase> {};

// Each buffer holds the text plus its NUL and is filled with "#", so a missing terminator shows up
// as stray "#". The flag 1 asks for the part before the mark and 0 for the part after it.
TEST_P(CaretMarkPart, SplitsAtTheFirstMarkIntoACallerBufferOfTheTextsSize) {
  const MarkCase& c = GetParam();
  const size_t size = std::strlen(c.text) + 1;
  std::string before(size, '#'), after(size, '#');
  common_text::CaretMarkPart(c.text, 1, before.data());
  common_text::CaretMarkPart(c.text, 0, after.data());
  EXPECT_STREQ(before.c_str(), c.before);
  EXPECT_STREQ(after.c_str(), c.after);
}

// Only the first "^|" splits, so "a^|b^|c" leaves "b^|c" after it. A text without the pair is all
// "before" and gives an empty "after". A lone "^" or "|^" is no mark.
INSTANTIATE_TEST_SUITE_P(Texts, CaretMarkPart,
                         testing::Values(MarkCase{"<b>^|</b>", "<b>", "</b>"},
                                         MarkCase{"^|", "", ""}, MarkCase{"", "", ""},
                                         MarkCase{"plain", "plain", ""},
                                         MarkCase{"a^|b^|c", "a", "b^|c"},
                                         MarkCase{"^", "^", ""}, MarkCase{"x|^", "x|^", ""}));
