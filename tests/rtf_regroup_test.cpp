#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/case_name.h"
#include "tests/six_word_lines.h"
#include "ui/rtf_formats.h"
#include "ui/rtf_regroup.h"
#include "ui/rtf_text.h"

namespace {

using testing_support::SixWordLines;
const std::string& kFonts = testing_support::kSixWordFonts;

// What the control shows of a rich text as the format reader reads it, line breaks and pictures
// included: the control gives a line break the format of the character before it, whatever
// words stand around it.
std::optional<rtf_formats::Runs> Shown(std::string_view rtf) {
  std::optional<rtf_formats::Runs> runs = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  if (runs) runs->GiveLineBreaksTheFormatBefore();
  return runs;
}

std::string InlineLines(int lines, const std::string& reset = "\\plain") {
  return SixWordLines(lines, false, reset);
}

struct DocumentCase {
  const char* name;
  std::string rtf;
};

const DocumentCase kDocuments[] = {
    {"InlineWithPlain", InlineLines(40)},
    {"InlineWithoutPlain", InlineLines(40, "")},
    // Each word in a group of its own, and paragraphs that start inside a group.
    {"Grouped",
     "{\\rtf1\\ansi\\deff0" + kFonts +
         "\\pard {\\f1\\fs22\\b\\cf2 one }{\\f2\\i two}\\par\r\n{\\ul three\\par four }\\cf3 five\\par"
         "\r\n\\qc {\\b six}\\par}"},
    // The control's own writer: changes from plain text, paragraphs restated at each mark.
    {"ControlsWriter",
     "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033" + kFonts +
         "{\\*\\generator Wine Riched20 2.0;}\\viewkind4\\uc1\\pard\\sl-240\\slmult1\\f0\\fs20 plain "
         "\\b bold\\b0  \\cf1 red\\cf0\\par\r\n\\pard\\qc\\sl-240\\slmult1 centred \\i it\\i0\\par\r\n"
         "\\pard\\li720\\sl-240\\slmult1 indented\\tab tab \\ul under\\ulnone\\par\r\n}"},
    // A word processor's writing: revision marks, both scripts' fonts, styles, \uN with two
    // stand-in bytes, hidden text, a Japanese font's byte pairs, a Greek font, a bookmark.
    {"WordProcessor",
     "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0" + kFonts +
         "{\\*\\rsidtbl \\rsid123\\rsid456}\\paperw12240\\margl1440 \\sectd \\linex0\\sectdefaultcl "
         "\\pard\\plain \\ltrpar\\ql \\li0\\ri0\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto"
         "\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af0\\afs24\\alang1025 \\ltrch\\fcs0 "
         "\\f1\\fs24\\lang1033\\langfe1033\\cgrid\\langnp1033\\langfenp1033 {\\rtlch\\fcs1 \\af0 "
         "\\ltrch\\fcs0 \\insrsid123 Hello }{\\rtlch\\fcs1 \\ab\\af0 \\ltrch\\fcs0 \\b\\insrsid456 "
         "world}{\\*\\bkmkstart here}\\uc2\\u8364\\'80\\'80 euro \\v hidden\\v0  shown\\par\r\n"
         "\\pard\\plain \\ltrpar\\qc \\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\f3\\fs20 \\'82\\'a0\\'82\\'a2 "
         "\\f4 \\'e1\\'e2\\plain\\f2\\fs16\\cf2 \\{braces\\}\\\\\\par\r\n"
         "\\plain\\f0 \\super 2\\nosupersub  \\strike gone\\strike0  \\up6 up\\dn6 down\\up0\\par}"},
    // A stray "\\*" after a mark, which opens a destination only at a group's start.
    {"StarAfterAMark", "{\\rtf1\\ansi" + kFonts + "\\pard \\b a\\par\\*b \\i c\\par\\*d\\par e\\par}"},
    // The same after bytes that readers pass over: a line break, a byte 0.
    {"StarAfterAMarkAndPassedOverBytes",
     "{\\rtf1\\ansi" + kFonts + "\\pard \\b a\\par\r\n\\*b \\i c\\par" + std::string(1, '\0') +
         "\\*d\\par e\\par}"},
    // What the control passes over or reads as marks: fields (one after words of its group),
    // pictures, ends of pages and sections, marks of the page layout, joiners.
    {"FieldsPicturesAndPages",
     [] {
       std::string body;
       for (int i = 0; i < 60; ++i) {
         body += "\\plain\\f" + std::to_string(i % 3) + "\\b\\cf2 w" + std::to_string(i) + " ";
         switch (i % 6) {
           case 0: body += "{\\field{\\*\\fldinst PAGE}{\\fldrslt {\\ul 7}}}"; break;
           case 1: body += "{\\i x\\field{\\*\\fldinst PAGE}{\\fldrslt 7} gone}"; break;
           case 2: body += "{\\*\\shppict{\\pict\\wmetafile8\\picw10 0100}}\\b {\\pict 01}"; break;
           case 3: body += "{\\result{\\pict 01}}"; break;
           case 4: body += "\\page\\sectd\\pgwsxn12240\\chpgn\\column "; break;
           case 5: body += "\\zwj\\ltrmark\\sect "; break;
         }
         body += "\\plain\\i\\fs22 end\\par\r\n";
       }
       return "{\\rtf1\\ansi\\deff0" + kFonts + body + "}";
     }()},
    // Line breaks after inline words, at a paragraph's start, alone in a group.
    {"LineBreaks",
     [] {
       std::string body;
       for (int i = 0; i < 60; ++i)
         body += "\\plain\\f" + std::to_string(i % 3) + "\\b\\cf2 w" + std::to_string(i) +
                 "\\i\\line\\b0 v{\\ul u}\\line " + (i % 2 ? "{\\line}" : "") + "\\par\\cf1\\line x\\par\r\n";
       return "{\\rtf1\\ansi\\deff0" + kFonts + body + "}";
     }()},
    // Font words right after each line break, as the control's own writer writes them where the
    // next run's font differs: moved before it.
    {"WordsAfterLineBreaks",
     [] {
       std::string body;
       for (int i = 0; i < 60; ++i)
         body += "\\pard w" + std::to_string(i) + " \\b bold\\b0 \\f2 mono\\line\r\n\\f0\\cf1 more\\cf0\\par\r\n";
       return "{\\rtf1\\ansi\\deff0" + kFonts + body + "}";
     }()},
    // One long paragraph of inline runs: cut inside it as well.
    {"LongParagraph",
     [] {
       std::string body;
       for (int i = 0; i < 400; ++i)
         body += std::string(i % 2 ? "\\b" : "\\b0") + "\\cf" + std::to_string(i % 4) + "\\fs" +
                 std::to_string(20 + i % 3 * 2) + " w" + std::to_string(i) + " ";
       return "{\\rtf1\\ansi\\deff0" + kFonts + body + "\\par}";
     }()},
};

class RegroupedDocument : public testing::TestWithParam<DocumentCase> {};

// The reader gives every character of the regrouped text the text and the character and
// paragraph formats of the text as written.
TEST_P(RegroupedDocument, ReadsAsTheTextAsWritten) {
  const std::string& rtf = GetParam().rtf;
  const std::optional<rtf_formats::Runs> written = Shown(rtf);
  ASSERT_TRUE(written.has_value()) << "the case is one the reader follows";
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  ASSERT_TRUE(regrouped.has_value());
  EXPECT_NE(*regrouped, rtf);
  const std::optional<rtf_formats::Runs> read = Shown(*regrouped);
  ASSERT_TRUE(read.has_value()) << *regrouped;
  const size_t difference = read->FirstDifference(*written);
  EXPECT_EQ(difference, std::string::npos)
      << "first difference at " << difference << " of \"" << written->Text() << "\"\n"
      << *regrouped;
  // And so the check before a regrouped text goes to the control takes it.
  std::optional<rtf_formats::Runs> given = rtf_formats::ReadWithLineBreaksAndPictures(rtf);
  std::optional<rtf_formats::Runs> regroupedRead = rtf_formats::ReadWithLineBreaksAndPictures(*regrouped);
  EXPECT_TRUE(rtf_regroup::ReadAlike(*given, *regroupedRead));
}

// Texts that read alike and texts that do not, as the check before a regrouped text goes to the
// control compares them: a line break's format, which the control gives it from the character
// before it, does not count; every other character's does.
TEST(RtfRegroup, ReadAlikeLooksPastTheWordsAroundALineBreak) {
  const auto alike = [](const std::string& one, const std::string& other) {
    std::optional<rtf_formats::Runs> first = rtf_formats::ReadWithLineBreaks(
        "{\\rtf1\\ansi\\deff0" + kFonts + "\\pard " + one + "\\par}");
    std::optional<rtf_formats::Runs> second = rtf_formats::ReadWithLineBreaks(
        "{\\rtf1\\ansi\\deff0" + kFonts + "\\pard " + other + "\\par}");
    return first && second && rtf_regroup::ReadAlike(*first, *second);
  };
  EXPECT_TRUE(alike("a\\line\\f1 b", "a\\f1 \\line b"));
  EXPECT_TRUE(alike("{\\i x}\\line y", "{\\i x}\\b\\b0\\line y"));
  EXPECT_FALSE(alike("a\\line\\f1 b", "a\\line b")) << "b changes its font";
  EXPECT_FALSE(alike("a\\line b", "a b")) << "a blank is no line break";
}

INSTANTIATE_TEST_SUITE_P(Documents, RegroupedDocument, testing::ValuesIn(kDocuments),
                         CaseName<DocumentCase>);

// The longest stretch of a rich text between two group braces.
size_t LongestStretchWithoutGroups(const std::string& rtf) {
  size_t longest = 0, at = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    if ((rtf[i] == '{' || rtf[i] == '}') && (i == 0 || rtf[i - 1] != '\\')) {
      longest = std::max(longest, i - at);
      at = i + 1;
    }
  }
  return std::max(longest, rtf.size() - at);
}

// What made the control slow: a chain of inline formats as long as the text, and paragraph marks
// in the groups of the text before them. Regrouped, no stretch grows with the text and every mark
// stands alone in its group.
TEST(RtfRegroup, GroupsStayShortHoweverLongTheTextAndEveryMarkStandsAlone) {
  const std::optional<std::string> few = rtf_regroup::Regroup(InlineLines(100));
  const std::optional<std::string> many = rtf_regroup::Regroup(InlineLines(3000));
  ASSERT_TRUE(few && many);
  EXPECT_GT(LongestStretchWithoutGroups(InlineLines(3000)), 100000u) << "inline as written";
  EXPECT_LE(LongestStretchWithoutGroups(*many), LongestStretchWithoutGroups(*few));
  EXPECT_LT(LongestStretchWithoutGroups(*many), 600u);
  size_t marks = 0;
  for (size_t at = many->find("\\par"); at != std::string::npos; at = many->find("\\par", at + 1)) {
    if (many->compare(at, 5, "\\pard") == 0) continue;
    ++marks;
    const size_t open = many->rfind('{', at), close = many->find('}', at);
    ASSERT_NE(open, std::string::npos);
    const std::string group = many->substr(open, close - open + 1);
    EXPECT_EQ(group.find(' ', group.rfind('\\')), std::string::npos)
        << "no text after the mark's format in " << group;
    EXPECT_EQ(many->substr(at, 5), "\\par}") << "the mark ends its group";
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(marks, 3000u);
}

// The control gives a line break a format that hangs on what was read since the text before it:
// no cut comes between them, wherever the count of format words or a paragraph mark asks for one.
TEST(RtfRegroup, NoCutBetweenALineBreakAndTheTextBeforeIt) {
  std::string body;
  for (int i = 0; i < 400; ++i) {
    body += "\\b\\cf1\\fs22\\i\\ul\\strike Q" + std::to_string(i) +
            "\\b0\\cf2\\fs20\\i0{\\*\\bkmkstart b}\\ulnone\\strike0\\line ";
    if (i % 5 == 0) body += "\\par\\cf3\\b\\line ";
  }
  const std::string rtf = "{\\rtf1\\ansi\\deff0" + kFonts + body + "\\par}";
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  ASSERT_TRUE(regrouped.has_value());
  size_t lineBreaks = 0;
  for (size_t at = regrouped->find("\\line"); at != std::string::npos;
       at = regrouped->find("\\line", at + 1)) {
    ++lineBreaks;
    // Back to the text before it: a word, or the paragraph mark.
    size_t text = regrouped->rfind('Q', at);
    const size_t mark = regrouped->rfind("\\par", at);
    if (mark != std::string::npos && (text == std::string::npos || mark > text)) text = mark;
    const std::string between = regrouped->substr(text, at - text);
    ASSERT_EQ(std::count(between.begin(), between.end(), '{'), std::count(between.begin(), between.end(), '}'))
        << between;
    EXPECT_EQ(between.find("}{"), std::string::npos) << "a cut in " << between;
  }
  EXPECT_EQ(lineBreaks, 480u);
  EXPECT_EQ(Shown(*regrouped)->FirstDifference(*Shown(rtf)), std::string::npos);
}

// The text as it is where cutting it would not help or cannot be done safely.
TEST(RtfRegroup, LeavesAloneWhatItCannotCut) {
  const std::string small = "{\\rtf1\\ansi" + kFonts + "\\b one \\b0 two}";
  EXPECT_FALSE(rtf_regroup::Regroup(small)) << "nothing to cut";
  EXPECT_FALSE(rtf_regroup::Regroup(SixWordLines(50, true)))
      << "runs in groups, marks outside them: read quickly as they are";
  std::string inTable = "{\\rtf1\\ansi" + kFonts;
  for (int i = 0; i < 20; ++i) inTable += "\\pard\\intbl\\b x\\b0 y\\par ";
  EXPECT_FALSE(rtf_regroup::Regroup(inTable + "}")) << "paragraphs in a table";
  std::string inNoTable = "{\\rtf1\\ansi" + kFonts;
  for (int i = 0; i < 20; ++i) inNoTable += "\\pard\\itap0\\b x\\b0 y\\par ";
  EXPECT_TRUE(rtf_regroup::Regroup(inNoTable + "}")) << "paragraphs in no table (\\itap0)";
  const std::string unbalanced = InlineLines(5).substr(0, 400);
  EXPECT_FALSE(rtf_regroup::Regroup(unbalanced)) << "groups that do not balance";
  std::string destinationName = InlineLines(5);
  destinationName.insert(destinationName.find("\\pard ") + 6, "\\xmlnstbl ");
  EXPECT_FALSE(rtf_regroup::Regroup(destinationName)) << "a format word named as a destination";
  std::string binary = InlineLines(5);
  binary.insert(binary.size() - 1, "{\\*\\blob\\bin4 }}{{}");
  EXPECT_FALSE(rtf_regroup::Regroup(binary)) << "binary bytes";
  // Text after a "\uN" whose stand-in bytes run over a paragraph mark: no cut among them.
  const std::string standIn = "{\\rtf1\\ansi" + kFonts + "\\uc3\\u8364\\par\\b x\\par y\\par}";
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(standIn);
  if (regrouped) {
    EXPECT_NE(regrouped->find("\\u8364\\par\\b x"), std::string::npos) << *regrouped;
  }
}

// Groups in groups: the cuts add a level where there is room, and never one past what the
// control reads.
TEST(RtfRegroup, GroupsNestNoDeeperThanTheControlReads) {
  for (size_t depth : {1u, 10u, 28u, 31u}) {
    std::string rtf = "{\\rtf1\\ansi" + kFonts;
    for (size_t level = 1; level < depth; ++level) rtf += "{\\i ";
    for (int line = 0; line < 20; ++line) rtf += "\\b x\\b0 y\\par ";
    rtf += std::string(depth - 1, '}') + "}";
    ASSERT_LE(rtf_text::GroupDepth(rtf), rtf_text::kDeepestGroups);
    const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
    if (depth < 20) {
      EXPECT_TRUE(regrouped.has_value()) << depth;
    }
    if (!regrouped) continue;
    EXPECT_LE(rtf_text::GroupDepth(*regrouped), rtf_text::kDeepestGroups) << depth;
    EXPECT_EQ(rtf_formats::Read(*regrouped)->FirstDifference(*rtf_formats::Read(rtf)),
              std::string::npos)
        << depth;
  }
}

// Runs from (text, character format, paragraph format) stretches.
struct Stretch {
  const char* text;
  const char* character;
  const char* paragraph;
};
rtf_formats::Runs RunsOf(std::initializer_list<Stretch> stretches) {
  rtf_formats::Runs runs;
  for (const Stretch& stretch : stretches)
    runs.Append(stretch.text, stretch.character, stretch.paragraph,
                std::string_view(stretch.text).ends_with("\r\n"));
  return runs;
}

struct AgreementCase {
  const char* name;
  rtf_formats::Runs read;
  rtf_formats::Runs held;
  bool agree;
};

const rtf_formats::Runs kRead = RunsOf({{"one ", "b=on;", ""},
                                        {"two ", "", ""},
                                        {"three\r\n", "b=on;", ""},
                                        {"four\t", "color=1;", "\\qc"},
                                        {"five\r\n", "b=on;", "\\qc"}});

const AgreementCase kAgreements[] = {
    {"TheSameRuns", kRead, kRead, true},
    {"FormatsNamedOtherwise",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"two ", "N", "P"}, {"three\r\n", "B", "P"}, {"four\t", "C", "Q"},
             {"five\r\n", "B", "Q"}}),
     true},
    {"AStretchInAnotherFormatThanItsTwin",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"two ", "N", "P"}, {"three\r\n", "N", "P"}, {"four\t", "C", "Q"},
             {"five\r\n", "B", "Q"}}),
     false},
    {"AParagraphInAnotherFormatThanItsTwin",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"two ", "N", "P"}, {"three\r\n", "B", "P"}, {"four\t", "C", "Q"},
             {"five\r\n", "B", "P"}}),
     false},
    {"ATabAndAMarkInTheFormatBeforeThem",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"two ", "N", "P"}, {"three\r\n", "B", "P"}, {"four", "C", "Q"},
             {"\t", "N", "Q"}, {"five", "B", "Q"}, {"\r\n", "N", "Q"}}),
     true},
    {"AnotherCharacter",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"twO ", "N", "P"}, {"three\r\n", "B", "P"}, {"four\t", "C", "Q"},
             {"five\r\n", "B", "Q"}}),
     false},
    {"ACharacterByItsNumberAndAsAByte",
     RunsOf({{"one ", "b=on;", ""},
             {"?wo ", "", ""},
             {"three\r\n", "b=on;", ""},
             {"four\t", "color=1;", "\\qc"},
             {"five\r\n", "b=on;", "\\qc"}}),
     RunsOf({{"one ", "B", "P"}, {"\x80wo ", "N", "P"}, {"three\r\n", "B", "P"}, {"four\t", "C", "Q"},
             {"five\r\n", "B", "Q"}}),
     true},
    {"TheDefaultColourAsBlackBesideAutomaticColour",
     kRead,
     RunsOf({{"one ", "b=on;color=0,0,0;", ""},
             {"two ", "color=0,0,0;", ""},
             {"three\r\n", "b=on;", ""},
             {"four\t", "color=1;", "\\qc"},
             {"five\r\n", "b=on;", "\\qc"}}),
     true},
    {"ACharacterMissing",
     kRead,
     RunsOf({{"one ", "B", "P"}, {"two ", "N", "P"}, {"three\r\n", "B", "P"}, {"four\t", "C", "Q"},
             {"five", "B", "Q"}}),
     false},
};

class FormatAgreement : public testing::TestWithParam<AgreementCase> {};

TEST_P(FormatAgreement, TellsAWindowThatHoldsWhatTheTextSays) {
  EXPECT_EQ(rtf_regroup::FormatsAgree(GetParam().read, GetParam().held), GetParam().agree);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatAgreement, testing::ValuesIn(kAgreements),
                         CaseName<AgreementCase>);

}  // namespace

namespace {

struct MoveCase {
  const char* name;
  std::string body;
  std::string moved;
};

// Format words after a line break go before it, a blank ending the line break's word; a line
// break that may stand in for a character given by its number stays where it is.
const MoveCase kMoveCases[] = {
    {"WriterLine", "mono\\line\r\n\\f0 more", "mono\\f0 \\line \r\nmore"},
    {"SeveralWords", "a\\line\\f1\\fs30\\b b", "a\\f1\\fs30\\b \\line b"},
    {"BlankAfterWords", "a\\line\\b  b", "a\\b \\line  b"},
    {"NothingToMove", "a\\line b\\line{\\b c}\\line\\par d", "a\\line b\\line{\\b c}\\line\\par d"},
    {"ParagraphWordsStay", "a\\line\\pard\\b b", "a\\line\\pard\\b b"},
    {"StandIn", "\\u946\\line\\f1 b", "\\u946\\line\\f1 b"},
    {"StandInOfTwo", "\\uc2\\u946 x\\line\\f1 b", "\\uc2\\u946 x\\line\\f1 b"},
    {"AfterTheStandIn", "\\u946 x\\line\\f1 b", "\\u946 x\\f1 \\line b"},
    {"NoStandInsInThisGroup", "{\\uc0\\u946\\line\\f1 b}", "{\\uc0\\u946\\f1 \\line b}"},
    {"EndOfGroup", "{a\\line}\\f1 b", "{a\\line}\\f1 b"},
    {"LineBreaksInARow", "a\\line\\b\\line\\i x", "a\\b\\i \\line \\line x"},
    {"StandInsSetAfterTheLineBreak", "a\\line\\uc2\\f1 b\\u946 xy", "a\\uc2\\f1 \\line b\\u946 xy"},
};

class RtfFormatsBeforeLineBreaks : public testing::TestWithParam<MoveCase> {};

TEST_P(RtfFormatsBeforeLineBreaks, MovesWhatTheControlWouldReadSlowly) {
  const std::string rtf = "{\\rtf1\\ansi\\deff0" + kFonts + "\\pard " + GetParam().body + "\\par}";
  const std::string moved = rtf_regroup::FormatsBeforeLineBreaks(rtf);
  EXPECT_EQ(moved, "{\\rtf1\\ansi\\deff0" + kFonts + "\\pard " + GetParam().moved + "\\par}");
  EXPECT_EQ(rtf_regroup::FormatsBeforeLineBreaks(moved), moved) << "nothing left to move";
  EXPECT_EQ(Shown(moved)->FirstDifference(*Shown(rtf)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Texts, RtfFormatsBeforeLineBreaks, testing::ValuesIn(kMoveCases),
                         CaseName<MoveCase>);

}  // namespace
