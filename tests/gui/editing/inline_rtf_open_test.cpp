// Rich texts opened as a user opens them (Ctrl+O and the Open dialog) show what the control itself
// reads from the same bytes, however their writer set down the formats: inline before each
// stretch, in groups, the control's own writing and other writers' (fields, tables, \uN,
// pictures, hidden text, fonts with charsets). The editor reads most of them regrouped, a form
// the control reads in linear time; the regrouped text itself is compared with the text as given
// in the bare control too, where the editor's own check could hide a difference by reading the
// text as given instead.
#include <windows.h>

#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/format_reader.h"
#include "tests/gui/editing/random_rtf.h"
#include "tests/six_word_lines.h"
#include "ui/rich_edit_window.h"
#include "ui/rtf_formats.h"
#include "ui/rtf_regroup.h"

namespace {

using testing_support::BareRichEdit;
using testing_support::DefaultCharFormat;
using testing_support::ReadRtfAsOpened;
using testing_support::ReadShownFormats;
using testing_support::SameFormats;
using testing_support::ShownFormats;

using testing_support::SixWordLines;
const std::string& kFonts = testing_support::kSixWordFonts;

// A word processor's writing: revision marks, both scripts' fonts, \uN with two stand-in bytes,
// hidden text, a Japanese font's byte pairs, Greek and Cyrillic fonts, centred and indented
// paragraphs, a tab; `extra` goes into the second paragraph (a field, a picture, a table).
std::string WordProcessor(int paragraphs, const std::string& extra = "") {
  std::string body;
  for (int i = 0; i < paragraphs; ++i) {
    body += "\\pard\\plain \\ltrpar" + std::string(i % 3 == 1 ? "\\qc" : "\\ql") +
            (i % 4 == 2 ? "\\li720\\fi-360" : "") +
            "\\widctlpar\\wrapdefault\\aspalpha\\faauto\\rin0\\lin0\\itap0 \\rtlch\\fcs1 "
            "\\af0\\afs24\\alang1025 \\ltrch\\fcs0 \\f1\\fs24\\lang1033\\langfe1033\\cgrid "
            "{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid123 Hello }{\\rtlch\\fcs1 \\ab\\af0 "
            "\\ltrch\\fcs0 \\b\\insrsid456 world}\\uc2\\u8364\\'80\\'80  euro \\v hidden\\v0  shown"
            "\\tab \\i "
            "\\f3\\fs20 \\'82\\'a0\\'82\\'a2\\f4 \\'e1\\'e2\\f5 \\'c0\\'c1\\plain\\f2\\fs16\\cf2 "
            "\\{braces\\}\\\\ \\ul under\\ulnone  \\strike gone\\strike0  \\super 2\\nosupersub ";
    if (i == 1) body += extra;
    body += "\\cf" + std::to_string(i % 4) + " end " + std::to_string(i) + "\\par\r\n";
  }
  return "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0" + kFonts +
         "{\\*\\rsidtbl \\rsid123\\rsid456}{\\*\\generator A word processor;}\\paperw12240"
         "\\margl1440 \\sectd \\linex0\\sectdefaultcl " +
         body + "}";
}

const std::string kField =
    "{\\field{\\*\\fldinst{ HYPERLINK \"http://example.com/\" }}{\\fldrslt{\\ul\\cf3 a link}}}";
const std::string kPicture =
    "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal100\\pichgoal100 "
    "0100090000030c00000000000000050000000b0200000000050000000c02640064000300000000000000}";
// What the control passes over or reads as marks of its own, among inline words.
const std::string kLineBreaks = "\\line x\\b\\line y{\\i z}\\line{\\line}\\par\\cf1\\line ";
// Font words right after line breaks, as the control's own writer writes them where the next
// run's font differs; the regrouping moves them before the line breaks.
const std::string kWordsAfterLineBreaks = "\\f1 mono\\line\r\n\\f0\\b x\\line\\i\\line y\\b0\\i0 ";
const std::string kPagesAndMarks =
    "\\page\\sectd\\pgwsxn12240\\chpgn\\column a\\zwj b\\ltrmark c\\sect ";
const std::string kPassedOver =
    "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\ul link}}}\\b\\line "
    "{\\i a\\field{\\*\\fldinst PAGE}{\\fldrslt 7} gone}{\\result{\\pict 01}}\\page ";
const std::string kTable =
    "\\par\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000"
    "\\pard\\intbl one\\cell two\\cell\\row\\pard ";

struct OpenCase {
  const char* name;
  std::function<std::string(const CHARFORMAT2A& defaults)> rtf;
};

// The control's own writing of what it read from a rich text.
std::string WrittenByTheControl(const std::string& read, const CHARFORMAT2A& defaults) {
  BareRichEdit control(defaults);
  control.LoadRtf(read);
  std::string rtf = ui::rich_window::StreamOutOf(control.Handle(), SF_RTF);
  while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
  return rtf;
}

const OpenCase kOpenCases[] = {
    {"InlineLines", [](const CHARFORMAT2A&) { return SixWordLines(300, false); }},
    {"InlineLinesWithoutPlain", [](const CHARFORMAT2A&) { return SixWordLines(300, false, ""); }},
    {"GroupedLines", [](const CHARFORMAT2A&) { return SixWordLines(300, true); }},
    // "\plain" may not reset what the format reader takes it to reset: the check then tells,
    // and the text is read as given.
    {"PlainAfterFaceAndItalic",
     [](const CHARFORMAT2A&) {
       std::string body;
       for (int i = 0; i < 200; ++i)
         body += "\\f" + std::to_string(i % 3) + "\\i\\cf2 a" + std::to_string(i) +
                 " \\plain b\\par\r\n";
       return "{\\rtf1\\ansi\\deff0" + kFonts + body + "}";
     }},
    {"WordProcessor", [](const CHARFORMAT2A&) { return WordProcessor(120); }},
    {"WordProcessorWithField", [](const CHARFORMAT2A&) { return WordProcessor(60, kField); }},
    {"WordProcessorWithPicture", [](const CHARFORMAT2A&) { return WordProcessor(60, kPicture); }},
    {"WordProcessorWithTable", [](const CHARFORMAT2A&) { return WordProcessor(60, kTable); }},
    {"WordProcessorWithLineBreaks",
     [](const CHARFORMAT2A&) { return WordProcessor(60, kLineBreaks); }},
    {"WordProcessorWithWordsAfterLineBreaks",
     [](const CHARFORMAT2A&) { return WordProcessor(60, kWordsAfterLineBreaks); }},
    {"WordProcessorWithPagesAndMarks",
     [](const CHARFORMAT2A&) { return WordProcessor(60, kPagesAndMarks); }},
    {"InlineLinesWithFieldsAndBreaks",
     [](const CHARFORMAT2A&) { return SixWordLines(300, false, "\\plain", kPassedOver); }},
    {"InlineLinesWithWordProcessorsExtras",
     [](const CHARFORMAT2A&) {
       return SixWordLines(300, false, "\\plain", testing_support::kSixWordExtras);
     }},
    {"InlineLinesWithPictures",
     [](const CHARFORMAT2A&) {
       return SixWordLines(300, false, "\\plain",
                           kPicture + "\\b x{\\*\\shppict" + kPicture + "}{\\nonshppict" + kPicture + "}y ");
     }},
    // A picture that the control cannot draw, which it leaves out: only the window tells.
    {"InlineLinesWithAPictureTheControlCannotDraw",
     [](const CHARFORMAT2A&) {
       return SixWordLines(300, false, "\\plain", "{\\pict\\wmetafile8\\picw10 0100}x ");
     }},
    {"InlineLinesWithLineBreaks",
     [](const CHARFORMAT2A&) { return SixWordLines(300, false, "\\plain", kLineBreaks); }},
    {"ControlsOwnWriting",
     [](const CHARFORMAT2A& defaults) {
       return WrittenByTheControl(WordProcessor(60, kField), defaults);
     }},
    {"ControlsOwnWritingOfARandomDocument",
     [](const CHARFORMAT2A& defaults) {
       return WrittenByTheControl(random_rtf::Generate(3, 12000).rtf, defaults);
     }},
    {"RandomDocument11", [](const CHARFORMAT2A&) { return random_rtf::Generate(11, 12000).rtf; }},
    {"RandomDocument12", [](const CHARFORMAT2A&) { return random_rtf::Generate(12, 12000).rtf; }},
    {"RandomDocument13", [](const CHARFORMAT2A&) { return random_rtf::Generate(13, 12000).rtf; }},
};

class RichTextOpening : public testing_support::EditingTest,
                        public testing::WithParamInterface<OpenCase> {};
class RichTextOpeningTest : public testing_support::EditingTest {};

TEST_P(RichTextOpening, CtrlOShowsWhatTheControlReadsFromTheSameBytes) {
  // The editor's default format, which a document opened in it starts from.
  const CHARFORMAT2A defaults = DefaultCharFormat(Document("")->Handle());
  const std::string rtf = GetParam().rtf(defaults);
  const std::string path = docs->Write("opened.rtf", rtf);
  prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {path});
  testing_support::PressKey('O', testing_support::kCtrl);
  prompts->VerifyAllShown();
  TmyR* editor = form->ActiveEditor();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->FileName, path);
  ASSERT_FALSE(editor->PlainText);
  const ShownFormats expected = ReadRtfAsOpened(rtf, DefaultCharFormat(editor->Handle()));
  ASSERT_GT(expected.text.size(), 100u) << "the control reads the case";
  EXPECT_TRUE(SameFormats(ReadShownFormats(editor->Handle()), expected));
}

// The regrouped text in the bare control, without the editor's check: every character's text
// and format and every paragraph's format as the text as given.
TEST_P(RichTextOpening, RegroupedReadsInTheControlAsTheTextAsGiven) {
  const CHARFORMAT2A defaults = DefaultCharFormat(Document("")->Handle());
  const std::string rtf = GetParam().rtf(defaults);
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  if (!regrouped) {
    // A table's words keep a text from being cut; runs in groups with the marks outside them need
    // no cut.
    EXPECT_TRUE(rtf.find("\\trowd") != std::string::npos ||
                std::string(GetParam().name) == "GroupedLines")
        << "a text left uncut";
    return;
  }
  EXPECT_TRUE(SameFormats(ReadRtfAsOpened(*regrouped, defaults), ReadRtfAsOpened(rtf, defaults)));
}

// The editor's check of a regrouped window accepts what the control read: the writings that the
// regrouping is for open regrouped, not read a second time as given.
TEST_P(RichTextOpening, CheckAcceptsTheRegroupedWindowOfTheWritingsItIsFor) {
  const std::string name = GetParam().name;
  if ((name.find("Inline") == std::string::npos && !name.starts_with("WordProcessor") &&
       name != "ControlsOwnWriting") ||
      name.find("Table") != std::string::npos || name.find("CannotDraw") != std::string::npos)
    GTEST_SKIP() << "a writing that may be read as given";
  const CHARFORMAT2A defaults = DefaultCharFormat(Document("")->Handle());
  const std::string rtf = GetParam().rtf(defaults);
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(rtf);
  ASSERT_TRUE(regrouped.has_value());
  BareRichEdit control(defaults);
  control.LoadRtf(*regrouped);
  const std::optional<rtf_formats::Runs> held =
      ui::rich_window::HeldRuns(control.Handle(), rtf_formats::ReadWithLineBreaksAndPictures);
  ASSERT_TRUE(held.has_value());
  rtf_formats::Runs expected;
  expected.AppendSlice(*rtf_formats::ReadWithLineBreaksAndPictures(rtf), 0, held->Length());
  EXPECT_TRUE(rtf_regroup::FormatsAgree(expected, *held));
}

INSTANTIATE_TEST_SUITE_P(Documents, RichTextOpening, testing::ValuesIn(kOpenCases),
                         CaseName<OpenCase>);

// Random documents (random_rtf::Generate: inline and grouped formats, line breaks, tables, \uN,
// fonts with charsets), seeds 2000 to 2011, or QUILLORY_RANDOM_COUNT seeds from
// QUILLORY_RANDOM_SEED on: regrouped, each reads in the bare control as the text as given, and
// opened with Ctrl+O each shows what the control reads, whichever way the editor's check sends
// it. How many of them the check takes regrouped is printed.
TEST_F(RichTextOpeningTest, RandomDocumentsReadRegroupedAsGiven) {
  const char* first = std::getenv("QUILLORY_RANDOM_SEED");
  const char* count = std::getenv("QUILLORY_RANDOM_COUNT");
  const uint64_t from = first ? std::strtoull(first, nullptr, 10) : 2000;
  const uint64_t seeds = count ? std::strtoull(count, nullptr, 10) : 12;
  const CHARFORMAT2A defaults = DefaultCharFormat(Document("")->Handle());
  int regroupedCount = 0, accepted = 0;
  for (uint64_t seed = from; seed < from + seeds; ++seed) {
    const random_rtf::Document document = random_rtf::Generate(seed);
    const std::string path = docs->Write("random" + std::to_string(seed) + ".rtf", document.rtf);
    prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {path});
    testing_support::PressKey('O', testing_support::kCtrl);
    TmyR* editor = form->ActiveEditor();
    ASSERT_EQ(editor->FileName, path);
    EXPECT_TRUE(SameFormats(ReadShownFormats(editor->Handle()),
                            ReadRtfAsOpened(document.rtf, DefaultCharFormat(editor->Handle()))))
        << "seed " << seed;
    const std::optional<std::string> regrouped = rtf_regroup::Regroup(document.rtf);
    if (!regrouped) continue;
    ++regroupedCount;
    EXPECT_TRUE(SameFormats(ReadRtfAsOpened(*regrouped, defaults),
                            ReadRtfAsOpened(document.rtf, defaults)))
        << "seed " << seed;
    const std::optional<rtf_formats::Runs> expected = rtf_formats::ReadWithLineBreaks(document.rtf);
    if (!expected) continue;
    BareRichEdit control(defaults);
    control.LoadRtf(*regrouped);
    const std::optional<rtf_formats::Runs> held = ui::rich_window::HeldRuns(control.Handle(), rtf_formats::ReadWithLineBreaks);
    if (!held) continue;
    rtf_formats::Runs kept;
    kept.AppendSlice(*expected, 0, held->Length());
    if (rtf_regroup::FormatsAgree(kept, *held)) ++accepted;
  }
  prompts->VerifyAllShown();
  EXPECT_GT(regroupedCount, 0) << "no seed gave a text to regroup";
  std::printf("%d of %d regrouped, %d of them taken so by the check\n", regroupedCount,
              static_cast<int>(seeds), accepted);
}

// A document of the kind that took the control time growing with its square (5,000 lines: 85 s
// from the program's start), opened with Ctrl+O: every character and paragraph as the control
// reads the same runs written in groups, each paragraph mark in a group of its own, which it
// reads in linear time.
class LargeInlineDocument : public testing_support::EditingTest {};

TEST_F(LargeInlineDocument, CtrlOOpensItAsItsGroupedTwinShows) {
  const int lines = 2500;
  const std::string rtf = SixWordLines(lines, false);
  // The twin: each word, and each paragraph mark in the format of the word before it, in a group.
  std::string twin = SixWordLines(lines, true);
  for (size_t at = twin.find("}\\par"); at != std::string::npos; at = twin.find("}\\par", at)) {
    const size_t open = twin.rfind('{', at);
    const std::string format = twin.substr(open + 1, twin.find(' ', open) - open - 1);
    twin.replace(at, 5, "}{" + format + "\\par}");
    at += format.size() + 7;
  }
  const std::string path = docs->Write("large.rtf", rtf);
  prompts->ExpectFileDialog(ui::PromptKind::OpenFile, {path});
  testing_support::PressKey('O', testing_support::kCtrl);
  TmyR* editor = form->ActiveEditor();
  ASSERT_EQ(editor->FileName, path);
  const ShownFormats expected = ReadRtfAsOpened(twin, DefaultCharFormat(editor->Handle()));
  // The control drops the mark of a whole text's last paragraph.
  EXPECT_EQ(static_cast<int>(std::count(expected.text.begin(), expected.text.end(), '\n')),
            lines - 1);
  EXPECT_TRUE(SameFormats(ReadShownFormats(editor->Handle()), expected));
}

}  // namespace
