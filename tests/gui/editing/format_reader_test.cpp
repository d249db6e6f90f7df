// The reader of a rich-edit control's formats tells apart every attribute it describes, also
// those that the control's own answer about a stretch does not say vary (the automatic colour
// beside an explicit one of the same value, hidden text, offset, charset, background), reads the
// end of the text, and reports differences by line with both formats.
#include <windows.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/gui/editing/format_reader.h"

using testing_support::BareRichEdit;
using testing_support::FormatRun;
using testing_support::ReadRtfAsOpened;
using testing_support::ReadShownFormats;
using testing_support::SameFormats;
using testing_support::TabsAsWritten;
using testing_support::ShownFormats;

namespace {

// Arial 10pt in an explicit black, nothing else: the format that every case starts from.
CHARFORMAT2A PlainFormat() {
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_CHARSET | CFM_BOLD | CFM_ITALIC |
                  CFM_UNDERLINE | CFM_STRIKEOUT | CFM_OFFSET | CFM_SUPERSCRIPT | CFM_BACKCOLOR;
  lstrcpynA(format.szFaceName, "Arial", LF_FACESIZE);
  format.yHeight = 200;
  format.crTextColor = RGB(0, 0, 0);
  format.bCharSet = ANSI_CHARSET;
  format.dwEffects = CFE_AUTOBACKCOLOR;
  return format;
}

void SetCharacters(HWND control, int start, int end, const CHARFORMAT2A& format) {
  CHARRANGE range{start, end};
  SendMessageA(control, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageA(control, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

struct CharacterCase {
  const char* name;
  // Set on the whole text first, then on the one word.
  void (*all)(CHARFORMAT2A&);
  void (*word)(CHARFORMAT2A&);
  const char* wordShows;  // in the word's description, not in the others'
};

void PrintTo(const CharacterCase& c, std::ostream* out) { *out << c.name; }

void Nothing(CHARFORMAT2A&) {}

const CharacterCase kCharacterCases[] = {
    {"Bold", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_BOLD, f.dwEffects = CFE_BOLD; }, "bold"},
    {"Italic", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_ITALIC, f.dwEffects = CFE_ITALIC; },
     "italic"},
    {"Underline", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_UNDERLINE, f.dwEffects = CFE_UNDERLINE; }, "underline"},
    {"UnderlineKind",
     [](CHARFORMAT2A& f) {
       f.dwMask = CFM_UNDERLINE | CFM_UNDERLINETYPE, f.dwEffects = CFE_UNDERLINE;
       f.bUnderlineType = CFU_UNDERLINE;
     },
     [](CHARFORMAT2A& f) {
       f.dwMask = CFM_UNDERLINE | CFM_UNDERLINETYPE, f.dwEffects = CFE_UNDERLINE;
       f.bUnderlineType = CFU_UNDERLINEDOUBLE;
     },
     "underline(double)"},
    {"Strikeout", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_STRIKEOUT, f.dwEffects = CFE_STRIKEOUT; }, "strike"},
    {"Colour", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_COLOR, f.crTextColor = RGB(255, 0, 0); },
     "#ff0000"},
    // The automatic colour keeps the value black: the control's answer about the whole line does
    // not say that the colour varies.
    {"AutomaticColourAmongExplicitBlack", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_COLOR, f.dwEffects = CFE_AUTOCOLOR; }, "auto"},
    {"ExplicitBlackAmongAutomaticColour",
     [](CHARFORMAT2A& f) { f.dwMask = CFM_COLOR, f.dwEffects = CFE_AUTOCOLOR; },
     [](CHARFORMAT2A& f) { f.dwMask = CFM_COLOR, f.crTextColor = RGB(0, 0, 0); }, "#000000"},
    {"Face", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_FACE, lstrcpynA(f.szFaceName, "Courier New", LF_FACESIZE); },
     "Courier New"},
    {"Size", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_SIZE, f.yHeight = 280; }, "14pt"},
    {"Charset", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_CHARSET, f.bCharSet = 238; },
     "charset 238"},
    {"Offset", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_OFFSET, f.yOffset = 60; }, "offset 60"},
    {"Superscript", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_SUPERSCRIPT, f.dwEffects = CFE_SUPERSCRIPT; },
     "superscript"},
    {"Subscript", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_SUBSCRIPT, f.dwEffects = CFE_SUBSCRIPT; }, "subscript"},
    {"Protected", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_PROTECTED, f.dwEffects = CFE_PROTECTED; }, "protected"},
    {"Hidden", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_HIDDEN, f.dwEffects = CFE_HIDDEN; },
     "hidden"},
    {"Link", Nothing, [](CHARFORMAT2A& f) { f.dwMask = CFM_LINK, f.dwEffects = CFE_LINK; }, "link"},
    {"Background", Nothing,
     [](CHARFORMAT2A& f) { f.dwMask = CFM_BACKCOLOR, f.crBackColor = RGB(0, 255, 0); },
     "on #00ff00"},
};

class FormatReaderCharacters : public testing::TestWithParam<CharacterCase> {};

// One word in the middle of a long line differs in one attribute: the reader finds exactly that
// word, however far the stretch it first asks about reaches.
TEST_P(FormatReaderCharacters, FindsTheOneWordThatDiffersInThisAttribute) {
  const CharacterCase& c = GetParam();
  BareRichEdit control(PlainFormat());
  const std::string line = "one two three four five six seven eight nine ten eleven twelve";
  SetWindowTextA(control.Handle(), (line + "\r\nthe second line").c_str());
  CHARFORMAT2A all = PlainFormat();
  c.all(all);
  SetCharacters(control.Handle(), 0, -1, all);
  CHARFORMAT2A word{};
  word.cbSize = sizeof(word);
  c.word(word);
  const int start = static_cast<int>(line.find("seven")), end = start + 5;
  SetCharacters(control.Handle(), start, end, word);
  const CHARRANGE selection{3, 9};
  SendMessageA(control.Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));

  const ShownFormats shown = ReadShownFormats(control.Handle());
  ASSERT_EQ(shown.text, line + "\r\nthe second line");
  ASSERT_EQ(shown.characters.size(), 3u) << "the runs before, of and after the word";
  EXPECT_EQ(shown.characters[0].start, 0);
  EXPECT_EQ(shown.characters[1].start, start);
  EXPECT_EQ(shown.characters[1].end, end);
  EXPECT_EQ(shown.characters[2].end, static_cast<int>(shown.text.size()));
  EXPECT_EQ(shown.characters[0].format, shown.characters[2].format);
  EXPECT_TRUE(Contains(shown.characters[1].format, c.wordShows)) << shown.characters[1].format;
  EXPECT_FALSE(Contains(shown.characters[0].format, c.wordShows)) << shown.characters[0].format;
  // The control is left with the selection it had.
  CHARRANGE after{};
  SendMessageA(control.Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&after));
  EXPECT_EQ(after.cpMin, 3);
  EXPECT_EQ(after.cpMax, 9);
}

INSTANTIATE_TEST_SUITE_P(Attributes, FormatReaderCharacters, testing::ValuesIn(kCharacterCases),
                         CaseName<CharacterCase>);

struct ParagraphCase {
  const char* name;
  void (*all)(PARAFORMAT2&);
  void (*middle)(PARAFORMAT2&);
  const char* middleShows;
};

void PrintTo(const ParagraphCase& c, std::ostream* out) { *out << c.name; }

void NoParagraphChange(PARAFORMAT2&) {}

void Tabs(PARAFORMAT2& f, LONG tab) {
  f.dwMask = PFM_TABSTOPS;
  f.cTabCount = 1;
  f.rgxTabs[0] = tab;
}

const ParagraphCase kParagraphCases[] = {
    {"Centred", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_ALIGNMENT, f.wAlignment = PFA_CENTER; }, "centred"},
    {"RightAligned", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_ALIGNMENT, f.wAlignment = PFA_RIGHT; }, "right, start"},
    {"StartIndent", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_STARTINDENT, f.dxStartIndent = 720; }, "start 720"},
    {"RightIndent", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_RIGHTINDENT, f.dxRightIndent = 360; }, "right 360"},
    {"Offset", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_OFFSET, f.dxOffset = -360; }, "offset -360"},
    // As many tab stops, in other places.
    {"TabStops", [](PARAFORMAT2& f) { Tabs(f, 720); }, [](PARAFORMAT2& f) { Tabs(f, 1440); },
     "tabs 1440"},
    {"Numbering", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_NUMBERING, f.wNumbering = PFN_BULLET; }, "numbering 1"},
    {"SpaceBefore", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_SPACEBEFORE, f.dySpaceBefore = 120; }, "before 120"},
    {"SpaceAfter", NoParagraphChange,
     [](PARAFORMAT2& f) { f.dwMask = PFM_SPACEAFTER, f.dySpaceAfter = 120; }, "after 120"},
    {"LineSpacing", NoParagraphChange,
     [](PARAFORMAT2& f) {
       f.dwMask = PFM_LINESPACING, f.bLineSpacingRule = 4, f.dyLineSpacing = 400;
     },
     "spacing rule 4 of 400"},
};

class FormatReaderParagraphs : public testing::TestWithParam<ParagraphCase> {};

TEST_P(FormatReaderParagraphs, FindsTheOneParagraphThatDiffersInThisAttribute) {
  const ParagraphCase& c = GetParam();
  BareRichEdit control(PlainFormat());
  SetWindowTextA(control.Handle(), "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven");
  const auto set = [&](int start, int end, void (*change)(PARAFORMAT2&)) {
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    change(format);
    CHARRANGE range{start, end};
    SendMessageA(control.Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    SendMessageA(control.Handle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  };
  set(0, -1, c.all);
  set(26, 26, c.middle);  // the paragraph "five"

  const ShownFormats shown = ReadShownFormats(control.Handle());
  ASSERT_EQ(shown.paragraphs.size(), 7u);
  for (int paragraph = 0; paragraph < 7; ++paragraph) {
    if (paragraph == 4) continue;
    EXPECT_EQ(shown.paragraphs[paragraph], shown.paragraphs[0]) << "paragraph " << paragraph;
  }
  EXPECT_TRUE(Contains(shown.paragraphs[4], c.middleShows)) << shown.paragraphs[4];
  EXPECT_FALSE(Contains(shown.paragraphs[0], c.middleShows)) << shown.paragraphs[0];
}

INSTANTIATE_TEST_SUITE_P(Attributes, FormatReaderParagraphs, testing::ValuesIn(kParagraphCases),
                         CaseName<ParagraphCase>);

// A document as the editor opens it: RTF with an explicit black (colour 1) and the automatic
// colour (\cf0; text before any \cf takes the control's default colour), bold, and a last line
// whose bold reaches the end of the text.
constexpr char kSmallRtf[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
    "{\\colortbl;\\red0\\green0\\blue0;}\\f0\\fs20\\cf0 "
    "plain \\b bold\\b0  \\cf1 black\\cf0  auto\\par\r\n"
    "\\qc last \\b bold\\par\r\n}";

TEST(FormatReader, ReadsBoldPlainExplicitBlackAutomaticColourAndTheEndOfAnRtfDocument) {
  const ShownFormats shown = ReadRtfAsOpened(kSmallRtf, PlainFormat());
  ASSERT_EQ(shown.text, "plain bold black auto\r\nlast bold");
  const auto formatAt = [&](const std::string& word) {
    const int at = static_cast<int>(shown.text.find(word));
    for (const FormatRun& run : shown.characters)
      if (run.start <= at && at < run.end) return run.format;
    return std::string("(none)");
  };
  EXPECT_EQ(formatAt("plain"), "Arial 10pt auto charset 0");
  EXPECT_EQ(formatAt("bold"), "Arial 10pt auto bold charset 0");
  EXPECT_EQ(formatAt("black"), "Arial 10pt #000000 charset 0");
  EXPECT_EQ(formatAt("auto"), "Arial 10pt auto charset 0");
  ASSERT_EQ(shown.paragraphs.size(), 2u);
  EXPECT_EQ(shown.paragraphs[0], "left, start 0, right 0, offset 0");
  EXPECT_EQ(shown.paragraphs[1], "centred, start 0, right 0, offset 0");
  EXPECT_EQ(shown.endOfText, "Arial 10pt auto bold charset 0");
}

TEST(FormatReader, ReportsADifferenceWithItsLineTheLinesTextAndBothFormats) {
  const ShownFormats expected = ReadRtfAsOpened(kSmallRtf, PlainFormat());
  EXPECT_TRUE(SameFormats(expected, expected));

  BareRichEdit changed(PlainFormat());
  changed.LoadRtf(kSmallRtf);
  CHARFORMAT2A italic{};
  italic.cbSize = sizeof(italic);
  italic.dwMask = CFM_ITALIC;
  italic.dwEffects = CFE_ITALIC;
  SetCharacters(changed.Handle(), 23, 27, italic);  // "last"
  const testing::AssertionResult result = SameFormats(ReadShownFormats(changed.Handle()), expected);
  ASSERT_FALSE(result);
  const std::string report = result.message();
  EXPECT_TRUE(Contains(report, "line 2, column 0, \"last\" in \"last bold\"")) << report;
  EXPECT_TRUE(Contains(report, "shown: Arial 10pt auto italic charset 0")) << report;
  EXPECT_TRUE(Contains(report, "expected: Arial 10pt auto charset 0")) << report;

  changed.Select(6, 10);
  changed.ReplaceSelection("heavy");
  const std::string textReport =
      SameFormats(ReadShownFormats(changed.Handle()), expected).message();
  EXPECT_TRUE(Contains(textReport, "the text differs from line 1, column 6")) << textReport;
  EXPECT_TRUE(Contains(textReport, "shown: \"plain |heavy black auto\\r\\nlast bold\"")) << textReport;
}

// Why tabs are compared in the format before them: the control's writer writes a tab without a
// format of its own, so a tab that differs from the character before it comes back in that
// character's format from any save.
TEST(RtfWriter, TabTakesTheFormatBeforeIt) {
  BareRichEdit control(PlainFormat());
  control.LoadRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 a\\strike b\\strike0\\tab c}");
  ASSERT_EQ(control.Text(), "ab\tc");
  const ShownFormats held = ReadShownFormats(control.Handle());
  const ShownFormats reopened = ReadRtfAsOpened(control.SaveRtf(), PlainFormat());
  EXPECT_TRUE(SameFormats(TabsAsWritten(held), reopened));
  EXPECT_FALSE(SameFormats(held, reopened)) << "the writer wrote the tab's own format";
}

}  // namespace
