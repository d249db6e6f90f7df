// A rich-text document keeps the formats of the characters that a command does not change:
// Replace and Replace All, block indent and unindent, Trim and trim on save run on an RTF file with
// a bold word on every line, which is saved and read back. Also Strip HTML Tags on a selection and
// its question for a rich text.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/format_reader.h"
#include "tests/gui/editing/rtf_content.h"
#include "tests/gui/harness.h"

using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::MainWindowTest;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::ReadRtf;
using testing_support::RtfContent;
using testing_support::TypeText;

namespace {

// The lines of the document: few, where each command changes them in place, or many, where it
// builds the changed text piece by piece in a fresh window.
constexpr int kFewLines = 120;
constexpr int kManyLines = 3000;
int kLines = kFewLines;

// The control takes the last paragraph mark of an RTF text for the end of the text: the lines
// stand between line breaks.

// A line of the document as the editor shows it: two blanks, a number, a bold word, two blanks.
std::string PlainLine(int line) { return "  row" + std::to_string(line) + " bold end  "; }

std::string PlainDocument(const std::function<std::string(int, std::string)>& change) {
  std::string text;
  for (int line = 0; line < kLines; ++line)
    text += (line > 0 ? "\r\n" : "") + change(line, PlainLine(line));
  return text;
}

std::string RtfDocument() {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n";
  for (int line = 0; line < kLines; ++line)
    rtf += "  row" + std::to_string(line) + " \\b bold\\b0  end  \\par\r\n";
  return rtf + "}";
}

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

class RichText : public testing_support::EditingTest {
 public:
  TForm1* Form() const { return form; }
  void AnswerTrim(int answer) {
    prompts->ExpectMessage("All lines in the current RTF document will be trimmed. Continue?",
                           "Trim Trailing Spaces - Quillory", answer);
  }
  void AnswerStrip(const char* where, int answer) {
    prompts->ExpectMessage(std::string("All the RTF attributes in the ") + where +
                               " shall be unified by the one at cursor. Proceed anyway?",
                           "Strip HTML Tags - Quillory", answer);
  }

 protected:
  TmyR* OpenRtf(const std::string& name, const std::string& rtf) {
    TmyR* editor = OpenNew(name, rtf);
    editor->SetFocus();
    return editor;
  }
  static std::string Text(TmyR* editor) { return editor->GetRange(0, editor->TextLength()); }
  // Ctrl+S, with the warning that an RTF file gets before it is written answered Yes.
  void Save(TmyR* editor) {
    prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDYES);
    PressKey('S', kCtrl);
    EXPECT_FALSE(editor->Modified());
  }
};

struct RichTextCase {
  const char* name;
  std::function<void(RichText&)> command;
  // The line as the command leaves it.
  std::function<std::string(int line, std::string text)> change;
  const char* boldWord;
};

class RichTextCommands : public RichText, public testing::WithParamInterface<RichTextCase> {
 protected:
  void RunAndCheck(const RichTextCase& c) {
    TmyR* editor = OpenRtf("bold.rtf", RtfDocument());
    ASSERT_FALSE(editor->PlainText);
    ASSERT_FALSE(editor->WordWrap()) << "block indent needs word wrap off";
    ASSERT_EQ(Text(editor), PlainDocument([](int, std::string text) { return text; }));
    editor->Select(0, 0);
    c.command(*this);
    Save(editor);
    const std::string expected = PlainDocument(c.change);
    EXPECT_TRUE(Text(editor) == expected) << "the text as the command leaves it";
    const RtfContent saved = ReadRtf(ReadFile(editor->FileName));
    EXPECT_TRUE(saved.text.substr(0, expected.size()) == expected) << "what the file holds";
    EXPECT_TRUE(saved.boldWords == std::vector<std::string>(kLines, c.boldWord))
        << "bold words in the saved file: " << saved.boldWords.size();
  }
};

TEST_P(RichTextCommands, ChangeTheTextAsTheySayAndKeepEveryBoldWordThroughASave) {
  RunAndCheck(GetParam());
}

const RichTextCase kCases[] = {
    {"OrdinaryEdit", [](RichText&) { TypeText("x"); },
     [](int line, std::string text) { return line == 0 ? "x" + text : text; }, "bold"},
    {"ReplaceAllBesideTheBoldWords", [](RichText& test) { test.ReplaceAll("end", "stop", kLines); },
     [](int, std::string text) { return Replaced(text, "end", "stop"); }, "bold"},
    {"ReplaceAllOfTheBoldWords", [](RichText& test) { test.ReplaceAll("bold", "heavy", kLines); },
     [](int, std::string text) { return Replaced(text, "bold", "heavy"); }, "heavy"},
    {"IndentLines",
     [](RichText&) {
       PressKey('A', kCtrl);
       PressKey('L', kCtrl | kShift);
     },
     [](int, std::string text) { return " " + text; }, "bold"},
    {"UnindentLines",
     [](RichText&) {
       PressKey('A', kCtrl);
       PressKey('U', kCtrl | kShift);
     },
     [](int, std::string text) { return text.substr(1); }, "bold"},
    {"TrimTrailing",
     [](RichText& test) {
       test.AnswerTrim(IDYES);
       PressKey('T', kCtrl);
     },
     [](int, std::string text) { return text.substr(0, text.size() - 2); }, "bold"},
    {"TrimLeading",
     [](RichText& test) {
       test.AnswerTrim(IDYES);
       PressKey('G', kCtrl);
     },
     [](int, std::string text) { return text.substr(2); }, "bold"},
    {"TrimBothSides",
     [](RichText& test) {
       test.AnswerTrim(IDYES);
       PressKey('B', kCtrl);
     },
     [](int, std::string text) { return text.substr(2, text.size() - 4); }, "bold"},
    {"TrimOnSave", [](RichText& test) { test.Form()->OptionFlags.TrimTrailingOnSave = 1; },
     [](int, std::string text) { return text.substr(0, text.size() - 2); }, "bold"},
};
INSTANTIATE_TEST_SUITE_P(Commands, RichTextCommands, testing::ValuesIn(kCases),
                         CaseName<RichTextCase>);

class ManyLinesRichTextCommands : public RichTextCommands {
 protected:
  void SetUp() override {
    kLines = kManyLines;
    RichTextCommands::SetUp();
  }
  void TearDown() override {
    RichTextCommands::TearDown();
    kLines = kFewLines;
  }
};

TEST_P(ManyLinesRichTextCommands, ChangeTheTextAsTheySayAndKeepEveryBoldWordThroughASave) {
  RunAndCheck(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Commands, ManyLinesRichTextCommands, testing::ValuesIn(kCases),
                         CaseName<RichTextCase>);

TEST_F(RichText, ReplaceGivesTheNewTextTheFormatOfTheSelectionItReplaces) {
  TmyR* editor = OpenRtf("bold.rtf", RtfDocument());
  const int first = static_cast<int>(PlainLine(0).find("bold"));
  editor->Select(first, first + 4);
  PressInReplaceDialog(psh1, "bold", "heavy");
  const int next = static_cast<int>(Replaced(PlainLine(0), "bold", "heavy").size() + 2 +
                                    PlainLine(1).find("bold"));
  EXPECT_EQ(editor->SelStart(), next) << "the next match is found";
  EXPECT_EQ(editor->SelText(), "bold");
  Save(editor);
  std::vector<std::string> bold(kLines, "bold");
  bold[0] = "heavy";
  EXPECT_EQ(ReadRtf(ReadFile(editor->FileName)).boldWords, bold);
  EXPECT_EQ(Text(editor), PlainDocument([](int line, std::string text) {
              return line == 0 ? Replaced(text, "bold", "heavy") : text;
            }));
}

// A rich text in the automatic colour (no colour of its own, or \cf0) keeps it through a save,
// beside text in a colour of its own, and what is typed into it takes it too: the window's text
// colour is the system's, which the automatic colour follows.
TEST_F(RichText, TextInTheAutomaticColourKeepsItThroughASave) {
  TmyR* editor = OpenRtf("auto.rtf",
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
                         "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\\f0\\fs20 "
                         "title\\par\r\nplain \\cf2 red\\cf0  after\\par\r\n}");
  ASSERT_FALSE(editor->PlainText);
  editor->Select(0, 0);
  TypeText("new ");
  Save(editor);
  const std::string text = "new title\r\nplain red after";
  // The file opened again in a control whose own text is in the automatic colour.
  CHARFORMAT2A automatic = testing_support::DefaultCharFormat(editor->Handle());
  automatic.dwEffects |= CFE_AUTOCOLOR;
  const struct {
    const char* what;
    testing_support::ShownFormats formats;
  } shown[] = {{"in the window", testing_support::ReadShownFormats(editor->Handle())},
               {"in the saved file", testing_support::ReadRtfAsOpened(
                                         ReadFile(editor->FileName), automatic)}};
  for (const auto& [what, formats] : shown) {
    ASSERT_EQ(formats.text.substr(0, text.size()), text) << what;
    for (const char* word : {"new", "title", "plain", "red", "after"}) {
      const int at = static_cast<int>(text.find(word));
      std::string format;
      for (const testing_support::FormatRun& run : formats.characters)
        if (run.start <= at && at < run.end) format = run.format;
      const bool automaticColour = format.find(" auto") != std::string::npos;
      EXPECT_EQ(automaticColour, std::string(word) != "red") << what << ", \"" << word << "\": " << format;
    }
  }
}

// Bulleted paragraphs, indented and hanging, keep their indents through a save: the writer puts
// the bullet's groups between a paragraph's first word and its indents.
TEST_F(RichText, NumberedParagraphsKeepTheirIndentsThroughASave) {
  const std::string rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\f0\\fs20 "
      "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\li360 first\\par second\\par"
      "\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\li720\\fi-360 hanging\\par"
      "\\pard plain\\par\r\n}";
  TmyR* editor = OpenRtf("bullets.rtf", rtf);
  ASSERT_FALSE(editor->PlainText);
  const CHARFORMAT2A defaults = testing_support::DefaultCharFormat(editor->Handle());
  const testing_support::ShownFormats opened = testing_support::ReadShownFormats(editor->Handle());
  ASSERT_EQ(opened.paragraphs, testing_support::ReadRtfAsOpened(rtf, defaults).paragraphs);
  editor->Select(0, 0);
  TypeText("x");
  PressKey(VK_BACK);
  Save(editor);
  EXPECT_EQ(testing_support::ReadRtfAsOpened(ReadFile(editor->FileName), defaults).paragraphs,
            opened.paragraphs);
}

// Trim of a rich text whose lines have no blank at either end: the edit typed before it is still
// the one that Ctrl+Z takes back, and the window stays.
TEST_F(RichText, TrimWithNothingToCutKeepsTheUndoHistory) {
  TmyR* editor = OpenRtf("settled.rtf",
                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n"
                         "\\b bold\\b0  end\\par\r\nnext \\b line\\b0\\par\r\n}");
  ASSERT_FALSE(editor->PlainText);
  const std::string text = Text(editor);
  ASSERT_EQ(text, "bold end\r\nnext line");
  editor->Select(4, 4);
  TypeText("s");
  const HWND window = editor->Handle();
  for (const WORD key : {'T', 'G', 'B'}) {
    AnswerTrim(IDYES);
    PressKey(key, kCtrl);
  }
  EXPECT_EQ(Text(editor), "bolds end\r\nnext line");
  EXPECT_EQ(editor->Handle(), window);
  EXPECT_TRUE(Form()->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), text) << "Ctrl+Z takes back what was typed";
}

struct StripCase {
  const char* name;
  bool rtf;
  int selStart, selEnd;
  const char* question;  // "selection" or "document"; null for plain text, which is not asked
  int answer;
  std::string text;
  int newStart, newEnd;
  std::vector<std::string> boldWords;  // in the saved file of a rich text
};

class StripTags : public RichText, public testing::WithParamInterface<StripCase> {};

// Html > Strip HTML Tags on a selection, or on a rich-text document after its question.
TEST_P(StripTags, StripsTheSelectionOrAfterTheRichTextQuestionAsAnswered) {
  const StripCase& c = GetParam();
  TmyR* editor = c.rtf ? OpenRtf("tags.rtf",
                                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\r\n"
                                 "\\b bold\\b0  <I>x</I> end\\par\r\n"
                                 "\\b bold\\b0  <I>x</I> end\\par\r\n"
                                 "\\b bold\\b0  <I>x</I> end\\par\r\n}")
                       : OpenRtf("tags.txt", "a <B>b</B> c\r\n<I>d</I>");
  ASSERT_EQ(editor->PlainText, !c.rtf);
  const std::string before = Text(editor);
  if (c.rtf) {
    ASSERT_EQ(before, "bold <I>x</I> end\r\nbold <I>x</I> end\r\nbold <I>x</I> end");
  }
  editor->Select(c.selStart, c.selEnd);
  if (c.question) AnswerStrip(c.question, c.answer);
  SendMessageA(Form()->Handle(), WM_COMMAND, Form()->mnuStripTags->CommandId(), 0);
  Pump();
  EXPECT_EQ(Text(editor), c.text);
  EXPECT_EQ(editor->SelStart(), c.newStart);
  EXPECT_EQ(editor->SelStart() + editor->SelLength(), c.newEnd);
  EXPECT_EQ(editor->Modified(), c.text != before);
  if (!c.rtf) return;
  Save(editor);
  EXPECT_EQ(ReadRtf(ReadFile(editor->FileName)).boldWords, c.boldWords);
}

const std::string kStripped = "bold x end\r\nbold x end\r\nbold x end";
const StripCase kStripCases[] = {
    {"PlainSelection", false, 2, 10, nullptr, 0, "a b c\r\n<I>d</I>", 2, 3, {}},
    {"RichSelectionAnsweredNo", true, 24, 32, "selection", IDNO,
     "bold <I>x</I> end\r\nbold <I>x</I> end\r\nbold <I>x</I> end", 24, 32,
     {"bold", "bold", "bold"}},
    {"RichSelectionAnsweredYes", true, 24, 32, "selection", IDYES,
     "bold <I>x</I> end\r\nbold x end\r\nbold <I>x</I> end", 24, 25,
     {"bold", "bold", "bold"}},
    // The document takes the format at the caret throughout, as the question says.
    {"RichDocumentWithTheCaretInABoldWord", true, 21, 21, "document", IDYES, kStripped, 12, 12,
     {"bold", "x", "end", "bold", "x", "end", "bold", "x", "end"}},
    {"RichDocumentWithTheCaretInPlainText", true, 34, 34, "document", IDYES, kStripped, 12, 12,
     {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, StripTags, testing::ValuesIn(kStripCases), CaseName<StripCase>);

}  // namespace
