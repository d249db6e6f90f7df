/*
 * Tests the built-in clip libraries and the font list that clip_defaults fills into a VokList.
 * Each library builder is run, saved in a scratch folder and compared byte for byte with its
 * golden file. The golden file is then loaded back and compared with the built items one by one.
 * Further tests check titles, item counts, key order and the texts of chosen items. Get(i, true)
 * reads an item's key and Get(i, false) reads its text.
 */
#include "app/lists/clip_defaults.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/lists/test_files.h"
#include "tests/scratch_folder.h"

namespace {

using namespace clip_defaults;
using test_files::Read;
using test_support::ScratchFolder;

std::vector<std::string> KeysOf(const VokList& list) {
  std::vector<std::string> keys;
  for (int i = 0; i < list.Count(); ++i) keys.emplace_back(list.Get(i, true));
  return keys;
}

// The text of the first item with that key.
std::string TextOf(const VokList& list, const std::string& key) {
  // Records a failure and returns an empty string when no key matches, so a missing item fails the
  // test without stopping it.
  for (int i = 0; i < list.Count(); ++i)
    if (key == list.Get(i, true)) return list.Get(i, false);
  ADD_FAILURE() << "no item " << key;
  return {};
}

// One built-in library: its golden file name, its expected title and item count, and the function
// that fills a VokList.
struct Library {
  const char* file;
  const char* title;
  int count;
  void (*build)(VokList&);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Library& c, std::ostream* out) { *out << c.file; }

const Library kLibraries[] = {
    {"htm40.ctt", "HTML 4.0 Elements", 93, InitHtmlElements},
    {"hattr40.ctt", "HTML 4.0 Attributes", 120, InitHtmlAttributes},
    {"csss.ctt", "HTML Selectors", 91, InitHtmlSelectors},
    {"css1.ctt", "CSS Level 1", 53, [](VokList& list) { InitCssItems(list, false); }},
    {"css2.ctt", "CSS Level 2", 141, [](VokList& list) { InitCssItems(list, true); }},
    {"chars.ctt", "Special Characters", 92, InitSpecialChars},
};

class BuiltinLibrary : public testing::TestWithParam<Library> {};

TEST_P(BuiltinLibrary, IsWrittenByteForByteAsTheGoldenFile) {
  ScratchFolder folder;
  VokList list;
  GetParam().build(list);
  EXPECT_STREQ(list.Title(), GetParam().title);
  EXPECT_EQ(list.Count(), GetParam().count);
  // The file is written into the scratch folder, so the saved bytes can be compared with the
  // golden file without overwriting it.
  ASSERT_TRUE(list.SaveToFile(folder.Path(GetParam().file)));
  const auto golden = Read(test_files::GoldenPath(GetParam().file));
  ASSERT_TRUE(golden) << test_files::GoldenPath(GetParam().file);
  EXPECT_EQ(Read(folder.Path(GetParam().file)), *golden);
}

TEST_P(BuiltinLibrary, GoldenFileLoadsBackIntoTheBuiltItems) {
  VokList built;
  GetParam().build(built);
  VokList loaded;
  ASSERT_TRUE(loaded.LoadFromFile(test_files::GoldenPath(GetParam().file)));
  EXPECT_STREQ(loaded.Title(), built.Title());
  ASSERT_EQ(loaded.Count(), built.Count());
  for (int i = 0; i < built.Count(); ++i) {
    EXPECT_STREQ(loaded.Get(i, true), built.Get(i, true));
    EXPECT_STREQ(loaded.Get(i, false), built.Get(i, false));
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, BuiltinLibrary, testing::ValuesIn(kLibraries),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           return name.substr(0, name.find('.'));
                         });

TEST(BuiltinLibrary, EveryLibraryHasDistinctKeysWithoutBackticks) {
  for (const Library& library : kLibraries) {
    VokList list;
    library.build(list);
    const std::vector<std::string> keys = KeysOf(list);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size()) << library.file;
    for (int i = 0; i < list.Count(); ++i) {
      // Keys must hold no backtick, carriage return or line feed, and texts no backtick. Texts may
      // hold line breaks, as the P element shows.
      EXPECT_EQ(std::string(list.Get(i, true)).find_first_of("`\r\n"), std::string::npos);
      EXPECT_EQ(std::string(list.Get(i, false)).find('`'), std::string::npos);
    }
  }
}

TEST(HtmlElements, WrapsTheCaretInStartAndEndTagOrInsertsAFixedTag) {
  VokList list;
  InitHtmlElements(list);
  // "^|" in a text marks where the caret goes. Paired elements wrap it, while an element such as
  // BR is inserted as it stands.
  EXPECT_EQ(TextOf(list, "B"), "<B>^|</B>");
  EXPECT_EQ(TextOf(list, "- STRIKE"), "<STRIKE>^|</STRIKE>");
  EXPECT_EQ(TextOf(list, "BR"), "<BR>");
  EXPECT_EQ(TextOf(list, "P"), "<P>\r\n^|\r\n</P>");
  EXPECT_EQ(KeysOf(list).front(), "!DOCTYPE");
  EXPECT_EQ(KeysOf(list)[1], "<!--  -->");
}

TEST(HtmlAttributes, PutsTheCaretBetweenQuotesOrInsertsABooleanBare) {
  VokList list;
  InitHtmlAttributes(list);
  // Attributes that take a value start with a space and put the caret between the quotes. Booleans
  // such as readonly are inserted bare, with no space.
  EXPECT_EQ(TextOf(list, "align="), " align=\"^|\"");
  EXPECT_EQ(TextOf(list, "- bgcolor="), " bgcolor=\"^|\"");
  EXPECT_EQ(TextOf(list, "- compact"), "compact");
  EXPECT_EQ(TextOf(list, "readonly"), "readonly");
  EXPECT_EQ(KeysOf(list)[22], "- vspace=");
  EXPECT_EQ(KeysOf(list)[23], "abbr=");
}

TEST(HtmlSelectors, KeepsTheBareKeysAndTheVarText) {
  VokList list;
  InitHtmlSelectors(list);
  EXPECT_EQ(TextOf(list, "- APPLET {}"), "APPLET { ^| }");
  EXPECT_EQ(TextOf(list, "A {}"), "A { ^| }");
  EXPECT_EQ(TextOf(list, "BR"), "BR { ^| }");
  EXPECT_EQ(TextOf(list, "OBJECT"), "OBJECT { ^| }");
  EXPECT_EQ(TextOf(list, "VAR {}"), "VAR> { ^| }");
}

TEST(CssItems, LevelOneHoldsOnlyPropertiesWhoseKeysAreInsertedAsTheyStand) {
  VokList list;
  InitCssItems(list, false);
  ASSERT_EQ(list.Count(), 53);
  EXPECT_STREQ(list.Get(0, true), " background: ");
  for (const std::string& key : KeysOf(list)) {
    // Every level 1 key starts with a space and ends in ": ", with no '@' and no other ':' before
    // that, so the list holds only properties.
    EXPECT_TRUE(key.starts_with(' ') && key.ends_with(": ")) << key;
    EXPECT_EQ(key.find_first_of("@:"), key.size() - 2) << key;
  }
  EXPECT_EQ(TextOf(list, " color: "), "");
}

TEST(CssItems, LevelTwoStartsWithImportantAndTheAtRules) {
  VokList list;
  InitCssItems(list, true);
  ASSERT_EQ(list.Count(), 141);
  const std::vector<std::string> keys = KeysOf(list);
  EXPECT_EQ(keys[0], " !important: ");
  // Level 2 puts !important first and the at-rules next. At-rules and pseudo-classes get caret
  // texts such as "@import url(^|)".
  EXPECT_EQ(keys[1], "@charset \"ISO-8859-1\"");
  EXPECT_EQ(TextOf(list, "@import {}"), "@import url(^|)");
  EXPECT_EQ(TextOf(list, ":hover {}"), ":hover { ^| }");
  EXPECT_EQ(keys.back(), " z-index: ");
}

TEST(CssItems, SetsTheTitleEvenOnAListThatHadOne) {
  VokList list;
  list.SetTitle("Old");
  // InitCssItems replaces a title that was set beforehand.
  InitCssItems(list, true);
  EXPECT_STREQ(list.Title(), "CSS Level 2");
}

TEST(SpecialChars, HoldsDistinctEntityReferencesFromQuotToTrade) {
  VokList list;
  InitSpecialChars(list);
  const std::vector<std::string> keys = KeysOf(list);
  EXPECT_EQ(keys.front(), "&quot;");
  EXPECT_EQ(keys.back(), "&trade;");
  for (const std::string& key : keys) {
    // Every key is an entity reference, and every text is empty.
    EXPECT_TRUE(key.starts_with('&') && key.ends_with(';')) << key;
    EXPECT_EQ(TextOf(list, key), "");
  }
}

// Fonts.

struct FontCase {
  // The installed fonts handed to InitFontNames; listed holds the keys expected after the generic
  // families.
  const char* name;
  std::vector<std::string> installed;
  std::vector<std::string> listed;  // after the five generic families
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }

class FontNames : public testing::TestWithParam<FontCase> {};

TEST_P(FontNames, FollowTheGenericFamilies) {
  VokList list;
  InitFontNames(list, GetParam().installed);
  // In every case the five generic families come first in this fixed order, and every font item
  // has an empty text.
  std::vector<std::string> expected = {"cursive", "fantasy", "monospace", "sans-serif", "serif"};
  expected.insert(expected.end(), GetParam().listed.begin(), GetParam().listed.end());
  EXPECT_EQ(KeysOf(list), expected);
  EXPECT_STREQ(list.Title(), "Font Names");
  for (int i = 0; i < list.Count(); ++i) EXPECT_STREQ(list.Get(i, false), "");
}

// Fonts sort without regard to case, and a repeat keeps its first spelling. Names starting with
// '@' follow the rest in the order first met, and "Default" is dropped.
const FontCase kFontCases[] = {
    {"NoFonts", {}, {}},
    {"SortedWithoutRegardToCase",
     {"Tahoma", "arial", "Courier New", "Arial Black", "MS Sans Serif"},
     {"arial", "Arial Black", "Courier New", "MS Sans Serif", "Tahoma"}},
    {"TheFirstFontCounts", {"Zapf", "Arial"}, {"Arial", "Zapf"}},
    {"DuplicatesKeepTheirFirstSpelling",
     {"Arial", "Tahoma", "ARIAL", "Arial", "tahoma"},
     {"Arial", "Tahoma"}},
    {"VerticalFontsFollowInTheirOwnOrder",
     {"@SimSun", "SimSun", "@MS Mincho", "MS Mincho", "@SimSun"},
     {"MS Mincho", "SimSun", "@SimSun", "@MS Mincho"}},
    {"DefaultIsLeftOut", {"Default", "Arial"}, {"Arial"}},
};

INSTANTIATE_TEST_SUITE_P(Installed, FontNames, testing::ValuesIn(kFontCases),
                         CaseName<FontCase>);

}  // namespace
