// A rich text that the editor changes in a fresh window, built from the RTF of the text around the
// change in pieces (a large selection taken out by the user's keys, Ctrl+Z of that, many stretches
// changed at once by Replace All, Trim and block indent, Ctrl+Z after Clear All), must show what
// the control's own change shows: the same text and the same format for every character, every
// paragraph and the end of the text, in the editor and in the file it saves. Each case is
// compared with a bare control of the test's own that read the same RTF with the editor's default
// format and made the same change itself (EM_EXSETSEL, then EM_REPLACESEL or WM_PASTE).
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/format_reader.h"

using testing_support::BareRichEdit;
using testing_support::DefaultCharFormat;
using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::ReadRtfAsOpened;
using testing_support::ReadShownFormats;
using testing_support::SameFormats;
using testing_support::TabsAsWritten;
using testing_support::ShownFormats;
using testing_support::TypeText;

namespace {

// Fonts and colours of the documents: colour 1 is an explicit black, beside the automatic colour
// (\cf0); 2 is red, 3 blue.
constexpr char kRtfStart[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fmodern\\fcharset0 Courier New;}{\\f2\\froman\\fcharset0 Times New Roman;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\f0\\fs20 ";

// A line of a document by its number, in a cycle of sixteen: every other line is short and ends
// in bold red blanks, so that the line after it starts with plain text right after bold red
// text; the others show, in turn, italic, four kinds of underline, strikeout, explicit black
// beside automatic colour, three fonts and sizes, superscript and subscript, hidden text, centred,
// right-aligned and justified paragraphs, indents (a hanging first line and a first line further
// in, a right indent), tab stops and space around paragraphs. Every line holds "fox", plain or
// formatted, and ends in blanks.
std::string RtfLine(int line) {
  const std::string n = std::to_string(line);
  if (line % 2 == 1) return "\\pard fox" + n + " \\b\\cf2 red" + n + "  \\b0\\cf0\\par\r\n";
  switch (line / 2 % 8) {
    case 0:
      return "\\pard fox" + n + " plain \\i after\\i0  red \\b\\cf2 bold red" + n +
             " \\par\\b0\\cf0\r\n";
    case 1:
      return "\\pard\\qc centred" + n +
             " \\i italic\\i0  \\ul under\\ulnone  \\uldb double\\ulnone  \\ulw word under"
             "\\ulnone  \\uld dotted\\ulnone  \\cf1 black fox" +
             n + " \\cf0\\par\r\n";
    case 2:
      return "\\pard\\li720\\fi-360\\tx1440\\tx2880 hanging" + n +
             "\\tab\\strike struck\\strike0\\tab\\f1\\fs24 courier fox\\f0\\fs20  \\cf1 black" + n +
             " \\par\\cf0\r\n";
    case 3:
      return "\\pard\\qr right" + n +
             " x\\super 2\\nosupersub  H\\sub 2\\nosupersub O \\cf3 blue fox" + n +
             "\\cf0  \\par\r\n";
    case 4:
      return "\\pard\\li360\\fi360\\ri720 indented" + n + " \\f2\\fs28 times" + n +
             "\\f0\\fs20  and fox \\b\\cf2 red end" + n + "  \\par\\b0\\cf0\r\n";
    case 5:
      return "\\pard\\tx720\\tx2160 tabbed" + n +
             "\\tab\\cf1 black\\cf0\\tab auto fox\\tab\\v hidden" + n + "\\v0  shown\\tab\\par\r\n";
    case 6:
      return "\\pard\\sb120\\sa120\\ri360 spaced" + n + " \\b\\i bold italic fox\\i0\\b0  \\cf2 red" +
             n + "\\cf0   \\par\r\n";
    default:
      return "\\pard\\qj plain" + n + " \\b fox\\b0  and \\i fox\\i0  \\cf1 black end" + n +
             "  \\par\\cf0\r\n";
  }
}

// About 18 KB of 640 lines: a cut between 16 KB pieces, and enough lines and changes that the
// editor changes many stretches in a rebuilt window rather than in place; small enough for the
// control's own deletion in the reference.
std::string VariedRtf() {
  std::string rtf = kRtfStart;
  for (int line = 0; line < 640; ++line) rtf += RtfLine(line);
  return rtf + "}";
}

// A first line of exactly 16,383 characters, so that the 16 KB piece that begins the text ends
// between its CR and LF, then 800 formatted lines: enough for many stretches to be changed in a
// rebuilt window.
constexpr int kLongLine = 16383;

std::string LongLineRtf() {
  const std::string tail = "bold red tail  ";
  std::string rtf = std::string(kRtfStart) + "\\pard ";
  size_t length = 0;
  for (int word = 0; length < kLongLine - tail.size(); ++word) {
    std::string text = "long" + std::to_string(word) + " ";
    text = text.substr(0, kLongLine - tail.size() - length);
    rtf += word % 40 == 7 ? "\\b " + text + "\\b0 " : text;
    length += text.size();
  }
  rtf += "\\b\\cf2 " + tail + "\\b0\\cf0\\par\r\n";
  for (int line = 1; line <= 800; ++line) rtf += RtfLine(line);
  return rtf + "}";
}

enum class RichDocument { Varied, LongLine };

const char* NameOf(RichDocument document) {
  return document == RichDocument::Varied ? "Varied" : "LongLine";
}
void PrintTo(RichDocument document, std::ostream* out) { *out << NameOf(document); }
std::string DocumentName(const testing::TestParamInfo<RichDocument>& info) {
  return NameOf(info.param);
}

std::string DocumentRtf(RichDocument document) {
  return document == RichDocument::Varied ? VariedRtf() : LongLineRtf();
}

// The starts of the lines of a text.
std::vector<int> LineStarts(const std::string& text) {
  std::vector<int> starts{0};
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    starts.push_back(static_cast<int>(at) + 1);
  return starts;
}

// Puts rich text on the clipboard, with its characters, as a word processor does.
void SetClipboardRtf(const std::string& rtf, const std::string& text) {
  for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) Sleep(20);
  EmptyClipboard();
  const auto put = [](UINT format, const std::string& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + 1);
    std::memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(format, memory);
  };
  put(CF_TEXT, text);
  put(RegisterClipboardFormatA("Rich Text Format"), rtf);
  CloseClipboard();
  Pump();
}

// Rich text on the clipboard: it starts with plain text and ends with a paragraph mark.
constexpr char kPastedRtf[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"
    "{\\colortbl;\\red0\\green128\\blue0;}\\f0\\fs24 pasted \\i\\cf1 green\\i0\\cf0  text\\par\r\n"
    "\\qc second \\b line\\b0\\par\r\n}";
constexpr char kPastedText[] = "pasted green text\r\nsecond line\r\n";
constexpr char kPlainClipboard[] = "plain paste\r\nof two lines";

class RebuiltFormats : public testing_support::EditingTest {
 public:
  void ExpectTrimQuestion() {
    prompts->ExpectMessage("All lines in the current RTF document will be trimmed. Continue?",
                           "Trim Trailing Spaces - Quillory", IDYES);
  }
  using testing_support::EditingTest::Choose;
  void ExpectRtfSave() { prompts->ExpectMessage(kRtfWarning, "Save - Quillory", IDYES); }
  TForm1* Form() const { return form; }

 protected:
  TmyR* OpenRtf(RichDocument document) {
    TmyR* editor = OpenNew("formats.rtf", DocumentRtf(document));
    editor->SetFocus();
    defaults_ = DefaultCharFormat(editor->Handle());
    return editor;
  }
  // The bare control that reads the document as the editor did.
  std::unique_ptr<BareRichEdit> Reference(RichDocument document) const {
    auto reference = std::make_unique<BareRichEdit>(defaults_);
    reference->LoadRtf(DocumentRtf(document));
    return reference;
  }
  // Ctrl+S, with the warning before an RTF file is written answered Yes; the saved file as it
  // opens again.
  ShownFormats SaveAndReopen(TmyR* editor) {
    ExpectRtfSave();
    PressKey('S', kCtrl);
    EXPECT_FALSE(editor->Modified()) << "Ctrl+S saved the document";
    const std::string saved = ReadFile(editor->FileName);
    EXPECT_EQ(saved.find('\0'), std::string::npos) << "a byte 0 in the saved file";
    return ReadRtfAsOpened(saved, defaults_);
  }
  // What the document shows as opened: read once for every case of a document.
  const ShownFormats& OriginalOf(RichDocument document) {
    static std::map<std::pair<RichDocument, std::string>, ShownFormats> originals;
    const auto key = std::make_pair(document, testing_support::DescribeCharacters(defaults_));
    auto found = originals.find(key);
    if (found == originals.end())
      found = originals.emplace(key, ReadShownFormats(Reference(document)->Handle())).first;
    return found->second;
  }
  // The editor against what the control itself holds, in memory and through a save: a save and
  // a new opening must give back every format the control held.
  void ExpectShows(TmyR* editor, const ShownFormats& expected, const std::string& after) {
    EXPECT_TRUE(SameFormats(TabsAsWritten(ReadShownFormats(editor->Handle())), TabsAsWritten(expected)))
        << "in the editor" << after;
    EXPECT_TRUE(SameFormats(TabsAsWritten(SaveAndReopen(editor)), TabsAsWritten(expected)))
        << "in the saved file" << after;
  }
  // Compares the editor with the reference's own change.
  void ExpectAlike(TmyR* editor, const BareRichEdit& reference) {
    ExpectShows(editor, ReadShownFormats(reference.Handle()), "");
  }
  // Compares the editor with the document as opened.
  void ExpectAsOpened(TmyR* editor, RichDocument document, const char* after) {
    ExpectShows(editor, OriginalOf(document), std::string(" after ") + after);
  }

  CHARFORMAT2A defaults_{};
};

class OpenedRichDocument : public RebuiltFormats, public testing::WithParamInterface<RichDocument> {};

// The ground for every other case: the editor shows what the bare control reads from the same
// bytes with the same default format.
TEST_P(OpenedRichDocument, ShowsWhatTheControlReadsFromTheSameBytes) {
  TmyR* editor = OpenRtf(GetParam());
  ASSERT_FALSE(editor->PlainText);
  EXPECT_TRUE(SameFormats(ReadShownFormats(editor->Handle()), OriginalOf(GetParam())));
  if (GetParam() == RichDocument::LongLine) {
    EXPECT_EQ(OriginalOf(GetParam()).text.find("\r\n"), static_cast<size_t>(kLongLine));
  }
}

// Saved as it is, it opens again as it was.
TEST_P(OpenedRichDocument, SavedUnchangedOpensAgainAsItWas) {
  TmyR* editor = OpenRtf(GetParam());
  EXPECT_TRUE(SameFormats(TabsAsWritten(SaveAndReopen(editor)), TabsAsWritten(OriginalOf(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Documents, OpenedRichDocument,
                         testing::Values(RichDocument::Varied, RichDocument::LongLine),
                         DocumentName);

// How the user takes the selection out, and the same change made by the control itself.
struct Road {
  std::function<void()> keys;
  std::function<void(BareRichEdit&)> reference;
  bool richClipboard = false;
};

const Road kDelete{[] { PressKey(VK_DELETE); }, [](BareRichEdit& c) { c.ReplaceSelection(""); }};
const Road kBackspace{[] { PressKey(VK_BACK); }, [](BareRichEdit& c) { c.ReplaceSelection(""); }};
const Road kCut{[] { PressKey('X', kCtrl); }, [](BareRichEdit& c) { c.ReplaceSelection(""); }};
const Road kTypedLetter{[] { TypeText("q"); }, [](BareRichEdit& c) { c.ReplaceSelection("q"); }};
const Road kEnter{[] { TypeText("\r"); }, [](BareRichEdit& c) { c.ReplaceSelection("\r\n"); }};
const Road kPastePlain{[] { PressKey('V', kCtrl); },
                       [](BareRichEdit& c) { c.ReplaceSelection(kPlainClipboard); }};
const Road kPasteRich{[] { PressKey('V', kCtrl); },
                      [](BareRichEdit& c) { SendMessageA(c.Handle(), WM_PASTE, 0, 0); }, true};

enum class Span {
  FromLine2ToEnd,
  // From the middle of the fifth line to the middle of the sixth line from the end.
  MiddleToMiddle,
  // From the middle of the fifth line to the middle of the ninth: the control's own to take out.
  FewLines,
};

struct SelectionCase {
  const char* name;
  RichDocument document;
  Span span;
  Road road;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << c.name; }

class RichSelection : public RebuiltFormats, public testing::WithParamInterface<SelectionCase> {
 protected:
  // Opens the case's document in the editor and in the reference, selects the case's span in
  // both, with the case's clipboard, and has the user's keys take it out.
  void TakeOut(const SelectionCase& c) {
    editor_ = OpenRtf(c.document);
    ASSERT_FALSE(editor_->PlainText);
    reference_ = Reference(c.document);
    const std::string text = reference_->Text();
    ASSERT_EQ(Text(editor_), text);
    if (c.road.richClipboard) SetClipboardRtf(kPastedRtf, kPastedText);
    else testing_support::SetClipboardText(kPlainClipboard);
    const std::vector<int> lines = LineStarts(text);
    const auto middle = [&](size_t line) { return (lines[line] + lines[line + 1]) / 2; };
    int start = lines[1], end = static_cast<int>(text.size());
    if (c.span == Span::MiddleToMiddle) start = middle(4), end = middle(lines.size() - 6);
    if (c.span == Span::FewLines) start = middle(4), end = middle(8);
    editor_->Select(start, end);
    reference_->Select(start, end);
    before_ = editor_->Handle();
    c.road.keys();
    c.road.reference(*reference_);
  }

  TmyR* editor_ = nullptr;
  std::unique_ptr<BareRichEdit> reference_;
  HWND before_ = nullptr;
};

class LargeRichSelection : public RichSelection {};

TEST_P(LargeRichSelection, GivesWayAsInTheControlItselfAndCtrlZBringsBackEveryFormat) {
  ASSERT_NO_FATAL_FAILURE(TakeOut(GetParam()));
  ASSERT_NE(editor_->Handle(), before_) << "the control took the selection out itself";
  ExpectAlike(editor_, *reference_);

  const HWND changed = editor_->Handle();
  PressKey('Z', kCtrl);
  ASSERT_NE(editor_->Handle(), changed) << "Ctrl+Z put the old text back in place";
  ExpectAsOpened(editor_, GetParam().document, "Ctrl+Z");
}

const SelectionCase kSelectionCases[] = {
    {"DeleteFromLine2ToEnd", RichDocument::Varied, Span::FromLine2ToEnd, kDelete},
    {"BackspaceMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kBackspace},
    {"CutFromLine2ToEnd", RichDocument::Varied, Span::FromLine2ToEnd, kCut},
    {"CutMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kCut},
    {"TypedLetterFromLine2ToEnd", RichDocument::Varied, Span::FromLine2ToEnd, kTypedLetter},
    {"TypedLetterMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kTypedLetter},
    {"EnterMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kEnter},
    {"PastePlainFromLine2ToEnd", RichDocument::Varied, Span::FromLine2ToEnd, kPastePlain},
    {"PastePlainMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kPastePlain},
    {"PasteRichFromLine2ToEnd", RichDocument::Varied, Span::FromLine2ToEnd, kPasteRich},
    {"PasteRichMiddleToMiddle", RichDocument::Varied, Span::MiddleToMiddle, kPasteRich},
    {"LongLineDeleteFromLine2ToEnd", RichDocument::LongLine, Span::FromLine2ToEnd, kDelete},
    {"LongLineTypedLetterMiddleToMiddle", RichDocument::LongLine, Span::MiddleToMiddle, kTypedLetter},
    {"LongLinePasteRichMiddleToMiddle", RichDocument::LongLine, Span::MiddleToMiddle, kPasteRich},
};
INSTANTIATE_TEST_SUITE_P(Roads, LargeRichSelection, testing::ValuesIn(kSelectionCases),
                         CaseName<SelectionCase>);

// The ground for the cases above: a selection of a few lines, which the control takes out itself
// in the editor too, gives way exactly as in the reference.
class SmallRichSelection : public RichSelection {};

TEST_P(SmallRichSelection, GivesWayAsInTheReference) {
  ASSERT_NO_FATAL_FAILURE(TakeOut(GetParam()));
  ASSERT_EQ(editor_->Handle(), before_) << "the editor built a fresh window";
  ExpectAlike(editor_, *reference_);
}

const SelectionCase kSmallSelectionCases[] = {
    {"Delete", RichDocument::Varied, Span::FewLines, kDelete},
    {"TypedLetter", RichDocument::Varied, Span::FewLines, kTypedLetter},
    {"Enter", RichDocument::Varied, Span::FewLines, kEnter},
    {"PastePlain", RichDocument::Varied, Span::FewLines, kPastePlain},
    {"PasteRich", RichDocument::Varied, Span::FewLines, kPasteRich},
};
INSTANTIATE_TEST_SUITE_P(Roads, SmallRichSelection, testing::ValuesIn(kSmallSelectionCases),
                         CaseName<SelectionCase>);

// One stretch of the text and what takes its place.
struct Stretch {
  int start;
  int length;
  std::string text;
};

std::vector<Stretch> Foxes(const std::string& text) {
  std::vector<Stretch> stretches;
  for (size_t at = text.find("fox"); at != std::string::npos; at = text.find("fox", at + 3))
    stretches.push_back({static_cast<int>(at), 3, "wolf"});
  return stretches;
}

std::vector<Stretch> TrailingBlanks(const std::string& text) {
  std::vector<Stretch> stretches;
  const std::vector<int> lines = LineStarts(text);
  for (size_t line = 0; line < lines.size(); ++line) {
    int end = line + 1 < lines.size() ? lines[line + 1] - 2 : static_cast<int>(text.size());
    const int lineEnd = end;
    while (end > lines[line] && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    if (end < lineEnd) stretches.push_back({end, lineEnd - end, ""});
  }
  return stretches;
}

std::vector<Stretch> LineStartBlanks(const std::string& text) {
  std::vector<Stretch> stretches;
  for (const int start : LineStarts(text)) stretches.push_back({start, 0, " "});
  return stretches;
}

struct StretchCase {
  const char* name;
  RichDocument document;
  std::function<void(RebuiltFormats&, const std::string& text)> command;
  // Where the command changes the text, in the order of the text.
  std::vector<Stretch> (*stretches)(const std::string& text);
};

void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

class ManyRichStretches : public RebuiltFormats, public testing::WithParamInterface<StretchCase> {};

TEST_P(ManyRichStretches, ChangeAsTheControlChangesEachStretchInPlace) {
  const StretchCase& c = GetParam();
  TmyR* editor = OpenRtf(c.document);
  ASSERT_FALSE(editor->PlainText);
  ASSERT_FALSE(editor->WordWrap()) << "block indent needs word wrap off";
  const std::unique_ptr<BareRichEdit> reference = Reference(c.document);
  const std::string text = reference->Text();
  ASSERT_EQ(Text(editor), text);
  editor->Select(0, 0);
  const HWND before = editor->Handle();
  c.command(*this, text);
  const std::vector<Stretch> stretches = c.stretches(text);
  for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
    reference->Select(stretch->start, stretch->start + stretch->length);
    reference->ReplaceSelection(stretch->text);
  }
  ASSERT_NE(editor->Handle(), before) << "the editor changed the stretches in place";
  ExpectAlike(editor, *reference);
}

void ReplaceFoxes(RebuiltFormats& test, const std::string& text) {
  test.ReplaceAll("fox", "wolf", static_cast<int>(Foxes(text).size()));
}
void TrimTrailing(RebuiltFormats& test, const std::string&) {
  test.ExpectTrimQuestion();
  PressKey('T', kCtrl);
}
// Ctrl+S with trimming on save, word wrap on: the control's own road cuts each line's blanks.
void TrimOnSaveWrapped(RebuiltFormats& test, const std::string&) {
  test.Choose(test.Form()->mnuWordWrap);
  test.Form()->OptionFlags.TrimTrailingOnSave = 1;
  test.ExpectRtfSave();
  PressKey('S', kCtrl);
}
void IndentAllLines(RebuiltFormats&, const std::string&) {
  PressKey('A', kCtrl);
  PressKey('L', kCtrl | kShift);
}

const StretchCase kStretchCases[] = {
    // "fox" stands in plain text, in bold, italic, blue and explicit black, and in another font.
    {"ReplaceAll", RichDocument::Varied, ReplaceFoxes, Foxes},
    {"TrimTrailing", RichDocument::Varied, TrimTrailing, TrailingBlanks},
    {"TrimOnSaveWrapped", RichDocument::Varied, TrimOnSaveWrapped, TrailingBlanks},
    {"IndentLines", RichDocument::Varied, IndentAllLines, LineStartBlanks},
    {"LongLineReplaceAll", RichDocument::LongLine, ReplaceFoxes, Foxes},
    {"LongLineTrimTrailing", RichDocument::LongLine, TrimTrailing, TrailingBlanks},
    {"LongLineTrimOnSaveWrapped", RichDocument::LongLine, TrimOnSaveWrapped, TrailingBlanks},
    {"LongLineIndentLines", RichDocument::LongLine, IndentAllLines, LineStartBlanks},
};
INSTANTIATE_TEST_SUITE_P(Commands, ManyRichStretches, testing::ValuesIn(kStretchCases),
                         CaseName<StretchCase>);

class ClearAllUndo : public RebuiltFormats, public testing::WithParamInterface<RichDocument> {};

// An accidental Clear All is taken back by Ctrl+Z like any other edit.
TEST_P(ClearAllUndo, CtrlZBringsBackTheTextWithEveryFormat) {
  TmyR* editor = OpenRtf(GetParam());
  ASSERT_FALSE(editor->PlainText);
  PressKey('E', kCtrl);
  ASSERT_EQ(Text(editor), "");
  const HWND cleared = editor->Handle();
  PressKey('Z', kCtrl);
  ASSERT_NE(editor->Handle(), cleared) << "Ctrl+Z put the old text back in place";
  ExpectAsOpened(editor, GetParam(), "Clear All and Ctrl+Z");
}

INSTANTIATE_TEST_SUITE_P(Documents, ClearAllUndo,
                         testing::Values(RichDocument::Varied, RichDocument::LongLine),
                         DocumentName);

}  // namespace
