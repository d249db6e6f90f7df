/*
 * Checks the colour menu tables by their results: which item a colour checks, which items carry a
 * colour, each mode's captions, the text an HTML item inserts, the presets taken from a selection,
 * HTML codes and the default text colour. The colours are stored blue-green-red from the high byte
 * down. So 0x0000FF is red, and 0x800000 is navy.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/configuration/color_menu.h"
#include "tests/case_name.h"

namespace {

using namespace color_menu;

// Window colour maps to the System item. Window text, the default background and any unmatched
// value map to Other. The loop maps each basic item's colour back to the same item, so no two
// basic items may share a colour.
TEST(ColorMenu, ABackgroundChecksItsBasicColourSystemOrElseOther) {
  EXPECT_EQ(ItemForColor(0x800000), 9) << "navy";
  EXPECT_EQ(ItemForColor(0x0000FF), 13) << "red";
  EXPECT_EQ(ItemForColor(0x000000), 3) << "black";
  EXPECT_EQ(ItemForColor(0xFFFF00), 18) << "aqua";
  EXPECT_EQ(ItemForColor(kWindowColor), kSystemItem);
  EXPECT_EQ(ItemForColor(kWindowTextColor), kOtherItem);
  EXPECT_EQ(ItemForColor(kDefaultBackground), kOtherItem);
  EXPECT_EQ(ItemForColor(0x123456), kOtherItem);
  for (int i = kFirstBasicItem; i <= kLastBasicItem; ++i)
    EXPECT_EQ(ItemForColor(*ItemColor(i)), i) << ItemAt(i).name;
}

// The loop runs one step or more past each end of the item range. Items 0 and 2 to 18 are colour
// items, which are Other, System and the sixteen basic colours 3 to 18, and item 1 is not. Only
// System among these three has a stored colour.
TEST(ColorMenu, OnlyOtherSystemAndTheSixteenColoursAreColourItems) {
  for (int i = -2; i <= kItemCount + 1; ++i)
    EXPECT_EQ(IsColorItem(i), i == 0 || (i >= 2 && i <= 18)) << i;
  EXPECT_FALSE(ItemColor(kOtherItem).has_value());
  EXPECT_FALSE(ItemColor(kByCodeItem).has_value());
  EXPECT_EQ(ItemColor(kSystemItem), kWindowColor);
}

struct CaptionCase {
  const char* name;
  int index;
  Mode mode;
  // A null caption means the item must be hidden in that mode.
  const char* caption;  // nullptr: hidden in this mode
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.name; }

class PopupCaptions : public testing::TestWithParam<CaptionCase> {};

TEST_P(PopupCaptions, EachModeShowsItsOwnCaptionsAndItems) {
  const CaptionCase& c = GetParam();
  // Visibility is checked first, and the caption is compared only for visible items.
  EXPECT_EQ(VisibleIn(c.index, c.mode), c.caption != nullptr);
  if (c.caption) {
    EXPECT_EQ(Caption(c.index, c.mode), c.caption);
  }
}

// Item 0 reads "Other" in Background and "More" in both HTML modes. System (2) and the default
// (20), with separator 19, appear only in Background, while 21 and 22 appear only in HTML modes.
// Basic colours read capitalised in Background, lower case as names and "#RRGGBB" as codes.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupCaptions,
    testing::Values(CaptionCase{"OtherInBackground", 0, Mode::Background, "Other(&H)..."},
                    CaptionCase{"MoreWithNames", 0, Mode::HtmlNames, "More(&H)..."},
                    CaptionCase{"MoreWithCodes", 0, Mode::HtmlCodes, "More(&H)..."},
                    CaptionCase{"SystemInBackground", 2, Mode::Background, "&System (bg/fg)"},
                    CaptionCase{"SystemHiddenWithNames", 2, Mode::HtmlNames, nullptr},
                    CaptionCase{"BlackInBackground", 3, Mode::Background, "Blac&k"},
                    CaptionCase{"BlackAsName", 3, Mode::HtmlNames, "blac&k"},
                    CaptionCase{"MaroonAsCode", 6, Mode::HtmlCodes, "#800000"},
                    CaptionCase{"RedAsName", 13, Mode::HtmlNames, "&red"},
                    CaptionCase{"RedAsCode", 13, Mode::HtmlCodes, "#FF0000"},
                    CaptionCase{"AquaAsCode", 18, Mode::HtmlCodes, "#00FFFF"},
                    CaptionCase{"SeparatorBeforeDefault", 19, Mode::Background, "-"},
                    CaptionCase{"SeparatorBeforeDefaultHidden", 19, Mode::HtmlCodes, nullptr},
                    CaptionCase{"DefaultInBackground", 20, Mode::Background, "Quill&ory (Bg/Fg)"},
                    CaptionCase{"DefaultHiddenWithNames", 20, Mode::HtmlNames, nullptr},
                    CaptionCase{"SeparatorBeforeRgbHidden", 21, Mode::Background, nullptr},
                    CaptionCase{"SeparatorBeforeRgb", 21, Mode::HtmlNames, "-"},
                    CaptionCase{"RgbValueHidden", 22, Mode::Background, nullptr},
                    CaptionCase{"RgbValueWithCodes", 22, Mode::HtmlCodes, "&RGB Value"}),
    CaseName<CaptionCase>);

TEST(ColorMenu, AnHtmlItemInsertsItsCaptionWithoutTheFirstAmpersand) {
  EXPECT_EQ(InsertedText("&red"), "red");
  EXPECT_EQ(InsertedText("blac&k"), "black");
  EXPECT_EQ(InsertedText("#FF0000"), "#FF0000");
  // Only the first ampersand is dropped, so the doubled "&&" leaves one behind.
  EXPECT_EQ(InsertedText("a&&b"), "a&b");
}

struct PresetCase {
  const char* name;
  const char* selection;
  Preset::Kind kind;
  int32_t color;
};
void PrintTo(const PresetCase& c, std::ostream* os) { *os << c.name; }

class MorePresets : public testing::TestWithParam<PresetCase> {};

TEST_P(MorePresets, TheSelectionPresetsTheDialogOrIsRefused) {
  const Preset preset = MorePreset(GetParam().selection);
  EXPECT_EQ(preset.kind, GetParam().kind);
  // `color` is compared only when the kind is Color, and the zeros of the other rows are never
  // read.
  if (preset.kind == Preset::Color) {
    EXPECT_EQ(preset.color, GetParam().color);
  }
}

// Names are matched in any case, and "maroon" is six letters but is still read as a name. Six hex
// digits count with or without "#" and in either case, with bytes reversed, so "ff8000" gives
// 0x0080FF. Six characters that are neither a name nor hex, like "orange", are NotHexadecimal. Any
// other length is None.
INSTANTIATE_TEST_SUITE_P(
    Table, MorePresets,
    testing::Values(PresetCase{"Name", "teal", Preset::Color, 0x808000},
                    PresetCase{"NameInCapitals", "TEAL", Preset::Color, 0x808000},
                    PresetCase{"SevenLetterName", "Fuchsia", Preset::Color, 0xFF00FF},
                    PresetCase{"SixLetterNameIsNoHexadecimal", "maroon", Preset::Color, 0x000080},
                    PresetCase{"HashAndSixDigits", "#008080", Preset::Color, 0x808000},
                    PresetCase{"SixDigits", "008080", Preset::Color, 0x808000},
                    PresetCase{"LowerCaseDigits", "ff8000", Preset::Color, 0x0080FF},
                    PresetCase{"SixCharactersNotHexadecimal", "button", Preset::NotHexadecimal, 0},
                    PresetCase{"HashAndSixNotHexadecimal", "#00zz00", Preset::NotHexadecimal, 0},
                    PresetCase{"SevenWithoutHash", "x008080", Preset::None, 0},
                    PresetCase{"SixStartingWithHash", "#00808", Preset::None, 0},
                    PresetCase{"Short", "abc", Preset::None, 0},
                    PresetCase{"Empty", "", Preset::None, 0},
                    PresetCase{"EightCharacters", "#0080800", Preset::None, 0},
                    PresetCase{"ExtendedName", "orange", Preset::NotHexadecimal, 0}),
    CaseName<PresetCase>);

// Red is the low byte and is printed first. So 0xabcdef becomes "#EFCDAB" and kDefaultBackground
// holds 0x5F0000.
TEST(ColorMenu, HtmlCodesAreRedGreenBlueInUpperCase) {
  EXPECT_EQ(HtmlCode(0x0000FF), "#FF0000");
  EXPECT_EQ(HtmlCode(kDefaultBackground), "#00005F");
  EXPECT_EQ(HtmlCode(0xFFC8CF), "#CFC8FF");
  EXPECT_EQ(HtmlCode(0xabcdef), "#EFCDAB");
}

// Depths of 8 or fewer bits give white. From 9 bits up the text is 0xFFC8CF, which HtmlCode shows
// as "#CFC8FF".
TEST(ColorMenu, TheDefaultSchemeHasWhiteTextBelowNineBitsPerPixel) {
  EXPECT_EQ(DefaultTextColor(8), 0xFFFFFF);
  EXPECT_EQ(DefaultTextColor(4), 0xFFFFFF);
  EXPECT_EQ(DefaultTextColor(9), 0xFFC8CF);
  EXPECT_EQ(DefaultTextColor(32), 0xFFC8CF);
}

}  // namespace
