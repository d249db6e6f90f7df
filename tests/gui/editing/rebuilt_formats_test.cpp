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

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/documents/messages.h"
#include "app/documents/myr.h"
#include "tests/case_name.h"
#include "tests/gui/editing/edit_test_support.h"
#include "tests/gui/editing/format_reader.h"
#include "tests/gui/editing/random_rtf.h"
#include "ui/input_dialog.h"
#include "ui/rich_edit.h"
#include "ui/rich_edit_window.h"
#include "ui/rtf_formats.h"

using testing_support::BareRichEdit;
using testing_support::DefaultCharFormat;
using testing_support::kCtrl;
using testing_support::kShift;
using testing_support::PressKey;
using testing_support::Pump;
using testing_support::ReadFile;
using testing_support::ReadRtfAsOpened;
using testing_support::FontFamilies;
using testing_support::ReadShownFormats;
using testing_support::SameFormats;
using testing_support::TabsAsWritten;
using testing_support::ShownFormats;
using testing_support::TypeText;
using testing_support::WithoutFamilies;

namespace {

// What a window shows, the fonts' families included: a window compared with a window.
ShownFormats Shown(HWND control) { return ReadShownFormats(control, FontFamilies::Shown); }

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

// About 40 KB of 800 lines in blocks of 50 whose paragraphs share one format (centred, right-
// aligned, indented with tab stops, spaced, plain, bulleted), each line between blanks: the cuts between
// 16 KB pieces, and the ends of a selection, fall within a block, where Wine's writer writes no
// paragraph format for a paragraph that has the format of the one before it, in the text it
// writes or not.
std::string BlocksRtf() {
  static const char* const kFormats[] = {"\\qc", "\\qr", "\\li720\\fi-360\\tx1440",
                                         "\\sb120\\sa60\\ri360", "",
                                         "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}\\li360"};
  std::string rtf = kRtfStart;
  for (int line = 0; line < 800; ++line) {
    const std::string n = std::to_string(line);
    if (line % 50 == 0) rtf += std::string("\\pard") + kFormats[line / 50 % 6] + " ";
    rtf += " block" + n + " fox \\b bold" + n + "\\b0  and \\i some\\i0  words  \\par\r\n";
  }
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

// Fonts with charsets beside those of the other documents: 3 is a Japanese font (its text in
// Shift-JIS pairs), 4 a Greek one and 5 a Cyrillic one (their text in bytes of those code pages).
constexpr char kScriptsStart[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
    "{\\f1\\fmodern\\fcharset0 Courier New;}{\\f2\\froman\\fcharset0 Times New Roman;}"
    "{\\f3\\fmodern\\fcharset128 MS Gothic;}{\\f4\\fswiss\\fcharset161 Arial Greek;}"
    "{\\f5\\fmodern\\fcharset204 Courier New Cyr;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\generator Some Word Processor 1.0;}\\f0\\fs20 ";

// A line of the document of many scripts, in a cycle of eight: bytes of the code page written as
// \'hh, characters the code page lacks (Greek, Chinese after \uc2, an emoji as a surrogate pair),
// Shift-JIS pairs in the Japanese font, escaped braces and backslashes, nested groups and an
// unknown {\*\ destination, tabs, Greek and Cyrillic fonts, colours beside the automatic one, and
// HTML tags. Every line holds "fox"; most begin and end in blanks.
std::string ScriptsLine(int line) {
  const std::string n = std::to_string(line);
  switch (line % 8) {
    case 0:
      return "\\pard  caf\\'e9 fox" + n + " na\\'efve \\'a7 \\{braces\\} back\\\\slash  \\par\r\n";
    case 1:
      return "\\pard  \\u945?\\u946?\\u947? greek fox" + n +
             " \\uc2\\u20013??\\u25991??\\uc1  chinese \\b bold\\u955?\\b0   \\par\r\n";
    case 2:
      return "\\pard emoji \\u-10179?\\u-8704? fox" + n + " <b>tag</b> end\\u8364?  \\par\r\n";
    case 3:
      return "\\pard {\\f3 \\'82\\'a0\\'82\\'a2\\'82\\'a4} sjis fox" + n +
             " {\\f3\\cf2 \\'93\\'fa\\'96\\'7b}   \\par\r\n";
    case 4:
      return "\\pard  nested {\\b bold {\\i bold italic {\\ul all" + n +
             "}} bold} fox{\\*\\unknowndest hidden words} \\par\r\n";
    case 5:
      return "\\pard\\tx720 tab\\tab fox" + n + "\\tab <i>x</i> \\cf3 blue\\cf0\\tab \\par\r\n";
    case 6:
      return "\\pard   {\\f4 \\'e1\\'e2\\'e3} greek font {\\f5 \\'e0\\'e1\\'e2} cyrillic fox" + n +
             " \\par\r\n";
    default:
      return "\\pard \\cf2 red\\cf0  auto \\cf1 black\\cf0  \\cf3 blue fox" + n + "\\cf0   \\par\r\n";
  }
}

// About 26 KB of 560 lines of many scripts: two pieces, and enough changes for the rebuilt road.
std::string ScriptsRtf() {
  std::string rtf = kScriptsStart;
  rtf += "\\pard <div>opening line\\u945?  \\par\r\n";
  for (int line = 1; line < 559; ++line) rtf += ScriptsLine(line);
  return rtf + "\\pard closing line\\u946? fox</div>}";
}

// A table row of three cells padded with blanks, as a word processor writes it.
std::string TableRow(int table, int row) {
  const std::string n = std::to_string(table) + "." + std::to_string(row);
  return "\\trowd\\trgaph108\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl  cell" + n +
         "  \\cell  fox" + n + " \\cell\\b  bold" + n + "  \\b0\\cell\\row\r\n";
}

// 420 paragraphs with a table of 6 rows and one of 40 among them, and a few lines broken by
// \line. The control shows a row as its cells' text, a tab for each cell and a lone CR; its
// writer writes the row back as a paragraph with a CR LF.
std::string TablesRtf() {
  std::string rtf = kRtfStart;
  for (int line = 0; line < 420; ++line) {
    if (line == 20)
      for (int row = 0; row < 6; ++row) rtf += TableRow(1, row);
    if (line == 200)
      for (int row = 0; row < 40; ++row) rtf += TableRow(2, row);
    if (line % 97 == 50) rtf += "\\pard broken\\line  line fox" + std::to_string(line) + "  \\par\r\n";
    else rtf += RtfLine(line);
  }
  return rtf + "}";
}

// Paragraphs of the piece's size and one or two characters either side (16,382, 16,384, 16,385
// and 16,386 characters, a bold word every 40), so that pieces end right after a line break,
// right before one and inside a paragraph, then 120 formatted lines.
std::string PieceEdgesRtf() {
  std::string rtf = std::string(kRtfStart);
  for (const int size : {16382, 16384, 16385, 16386}) {
    rtf += "\\pard ";
    size_t length = 0;
    for (int word = 0; length < static_cast<size_t>(size); ++word) {
      std::string text = "edge" + std::to_string(word) + (word % 50 == 3 ? " fox " : " ");
      if (word == 0) text = "  " + text;
      text = text.substr(0, static_cast<size_t>(size) - length);
      rtf += word % 40 == 7 ? "\\b " + text + "\\b0 " : text;
      length += text.size();
    }
    rtf += "\\par\r\n";
  }
  for (int line = 1; line <= 120; ++line) rtf += RtfLine(line);
  return rtf + "}";
}

// Two long paragraphs with a change of format at every word (bold, italic, a colour, another
// font, underline, in turn) and "fox" every `foxEvery` words; `fox` is the word written for it.
std::string LongParagraphsRtf(size_t paragraphLength, int foxEvery, const std::string& fox = "fox") {
  static const char* const kFormats[] = {"\\b ", "\\b0\\i ", "\\i0\\cf2 ", "\\cf0\\f1 ",
                                         "\\f0\\ul ", "\\ulnone "};
  std::string rtf = std::string(kRtfStart) + "\\pard first line  \\par\r\n";
  for (int paragraph = 0; paragraph < 2; ++paragraph) {
    rtf += "\\pard ";
    size_t length = 0;
    for (int word = 0; length < paragraphLength; ++word) {
      // The same words whatever `fox` is: the length is counted with "fox".
      const bool isFox = word % foxEvery == 1;
      const std::string text = (isFox ? fox : "w" + std::to_string(word)) + " ";
      rtf += kFormats[word % 6] + text;
      length += isFox ? 4 : text.size();
    }
    rtf += "\\plain\\f0\\fs20\\par\r\n";
  }
  return rtf + "\\pard last line\\par\r\n}";
}

// 640 lines after a plain first one, each broken by a line break (\line) in bold red struck-out
// text or in a larger Courier, where the line's text around it is plain. The control holds a line
// break as a blank of its own in the format written before it; its writer writes none of that
// format, and its reader gives a line break read at a selection the format where the reading
// began.
std::string LineBreaksRtf() {
  std::string rtf = std::string(kRtfStart) + "\\pard first line\\par\r\n";
  for (int line = 1; line <= 640; ++line) {
    const std::string n = std::to_string(line);
    rtf += line % 2 ? "\\pard fox" + n + " \\b\\cf2\\strike red" + n + "\\line\\b0\\cf0\\strike0  after" + n
                    : "\\pard plain" + n + " \\f1\\fs24 courier\\line\\f0\\fs20  after" + n;
    rtf += " fox\\par\r\n";
  }
  return rtf + "}";
}

// A picture that the control draws (a small metafile), shown `goal` twips wide.
std::string Picture(int goal) {
  return "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal" + std::to_string(goal) +
         "\\pichgoal100 0100090000030c00000000000000050000000b0200000000050000000c0264006400"
         "0300000000000000}";
}

// The varied lines, with a picture of its own size in every seventh: after plain text, in bold
// red text, at the start of a line and right before its paragraph mark, and two side by side.
std::string PicturesRtf() {
  std::string rtf = kRtfStart;
  for (int line = 0; line < 640; ++line) {
    std::string text = RtfLine(line);
    if (line % 7 == 3) {
      const std::string picture = Picture(100 + line);
      switch (line / 7 % 4) {
        case 0: text.insert(text.find(' ', 6), " " + picture); break;
        case 1: text.insert(text.find("\\par"), "{\\b\\cf2 " + picture + "}"); break;
        case 2: text.insert(text.find("\\pard") + 5, " " + picture + "\\f1 x\\f0 "); break;
        default: text.insert(text.find(' ', 6), picture + Picture(50 + line) + " "); break;
      }
    }
    rtf += text;
  }
  return rtf + "}";
}

enum class RichDocument {
  Varied, LongLine, Scripts, Tables, PieceEdges, LongParagraphs, LineBreaks, Pictures, Blocks
};

const char* NameOf(RichDocument document) {
  switch (document) {
    case RichDocument::Varied: return "Varied";
    case RichDocument::LongLine: return "LongLine";
    case RichDocument::Scripts: return "Scripts";
    case RichDocument::Tables: return "Tables";
    case RichDocument::PieceEdges: return "PieceEdges";
    case RichDocument::LineBreaks: return "LineBreaks";
    case RichDocument::Pictures: return "Pictures";
    case RichDocument::Blocks: return "Blocks";
    default: return "LongParagraphs";
  }
}
void PrintTo(RichDocument document, std::ostream* out) { *out << NameOf(document); }
std::string DocumentName(const testing::TestParamInfo<RichDocument>& info) {
  return NameOf(info.param);
}

std::string DocumentRtf(RichDocument document) {
  switch (document) {
    case RichDocument::Varied: return VariedRtf();
    case RichDocument::LongLine: return LongLineRtf();
    case RichDocument::Scripts: return ScriptsRtf();
    case RichDocument::Tables: return TablesRtf();
    case RichDocument::PieceEdges: return PieceEdgesRtf();
    case RichDocument::LineBreaks: return LineBreaksRtf();
    case RichDocument::Pictures: return PicturesRtf();
    case RichDocument::Blocks: return BlocksRtf();
    default: return LongParagraphsRtf(12000, 5);
  }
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

// The control's own save of a text with a table, with every character as the control held it, as
// the editor's save keeps it: the control's writer writes some characters that the code page lacks
// as look-alikes (a Greek beta as a sharp s). The save writes a row's lone CR as a CR LF.
ShownFormats& WithHeldCharacters(ShownFormats& saved, const ShownFormats& held) {
  const auto rowsAsParagraphs = [](const auto& text) {
    std::decay_t<decltype(text)> written;
    for (size_t at = 0; at < text.size(); ++at) {
      written += text[at];
      if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) written += '\n';
    }
    return written;
  };
  if (rowsAsParagraphs(held.text) == saved.text) saved.wide = rowsAsParagraphs(held.wide);
  return saved;
}

// The pictures that a window holds, as its writer writes them (line ends left out): what no
// character's format tells.
std::vector<std::string> PicturesOf(HWND window) {
  const std::string rtf = ui::rich_window::StreamOutOf(window, SF_RTF);
  std::vector<std::string> pictures;
  for (size_t at = rtf.find("{\\pict"); at != std::string::npos; at = rtf.find("{\\pict", at + 1)) {
    std::string picture;
    for (size_t end = at; end < rtf.size() && rtf[end] != '}'; ++end)
      if (rtf[end] != '\r' && rtf[end] != '\n') picture += rtf[end];
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

class RebuiltFormats : public testing_support::EditingTest {
 public:
  void ExpectTrimQuestion() {
    prompts->ExpectMessage("All lines in the current RTF document will be trimmed. Continue?",
                           "Trim Trailing Spaces - Quillory", IDYES);
  }
  void ExpectUnifyQuestion(const std::string& caption, const std::string& where = "selection") {
    prompts->ExpectMessage("All the RTF attributes in the " + where +
                               " shall be unified by the one at cursor. Proceed anyway?",
                           caption, IDYES);
  }
  // The input dialog of Prefix or Suffix, answered with this value.
  void ExpectAffix(const std::string& caption, const std::string& value) {
    prompts->Expect(ui::PromptKind::Form, [=](ui::PromptRequest& request) -> INT_PTR {
      auto* dialog = static_cast<ui::InputDialog*>(request.dialog);
      EXPECT_EQ(dialog->Caption(), caption);
      dialog->edtValue->SetText(value);
      return ui::mrOk;
    });
  }
  // Replace All, its report answered: while the report shows, the caret stands at `caret`.
  void ReplaceAllLeavingCaret(const std::string& what, const std::string& with, int count, int caret) {
    bool reported = false;
    prompts->Expect(ui::PromptKind::Message, [this, count, caret, &reported](ui::PromptRequest& request) -> INT_PTR {
      reported = true;
      EXPECT_EQ(request.text, "Finished " + std::to_string(count) + " replacements.");
      EXPECT_EQ(ActiveEditor()->SelStart(), caret) << "where the caret stands under the report";
      EXPECT_EQ(ActiveEditor()->SelLength(), 0);
      return IDOK;
    });
    PressInReplaceDialog(psh2, what, with);
    EXPECT_TRUE(reported);
  }
  void SelectInEditor(int start, int end) { ActiveEditor()->Select(start, end); }
  TmyR* ActiveEditor() { return form->ActiveEditor(); }
  using EditingTest::Choose;
  using EditingTest::form;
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
      found = originals.emplace(key, Shown(Reference(document)->Handle())).first;
    return found->second;
  }
  // The editor against what the control itself holds, in memory and through a save: a save and
  // a new opening must give back every format the control held.
  // `saved`: what the file opens as, where a save cannot keep what the control held (a table).
  // `pictures`: the pictures that the editor must hold, where the text has any.
  void ExpectShows(TmyR* editor, const ShownFormats& expected, const std::string& after,
                   const ShownFormats* saved = nullptr, const std::vector<std::string>& pictures = {}) {
    EXPECT_TRUE(SameFormats(TabsAsWritten(Shown(editor->Handle())), TabsAsWritten(expected)))
        << "in the editor" << after;
    EXPECT_EQ(PicturesOf(editor->Handle()), pictures) << "the pictures in the editor" << after;
    EXPECT_TRUE(SameFormats(TabsAsWritten(SaveAndReopen(editor)),
                            TabsAsWritten(WithoutFamilies(saved ? *saved : expected))))
        << "in the saved file" << after;
  }
  // What the control's own save of what it holds opens as: a table's rows come back as
  // paragraphs.
  ShownFormats SavedByTheControl(HWND control) const {
    return ReadRtfAsOpened(rtf_formats::MendIndents(ui::rich_window::StreamOutOf(control, SF_RTF)),
                           defaults_);
  }
  // Compares the editor with the reference's own change.
  void ExpectAlike(TmyR* editor, const BareRichEdit& reference, RichDocument document) {
    if (document != RichDocument::Tables)
      return ExpectShows(editor, Shown(reference.Handle()), "", nullptr, PicturesOf(reference.Handle()));
    const ShownFormats saved = SavedByTheControl(reference.Handle());
    ExpectShows(editor, Shown(reference.Handle()), "", &saved);
  }
  // Compares the editor with the document as opened.
  void ExpectAsOpened(TmyR* editor, RichDocument document, const char* after) {
    if (document != RichDocument::Tables)
      return ExpectShows(editor, OriginalOf(document), std::string(" after ") + after, nullptr,
                         PicturesOf(Reference(document)->Handle()));
    const ShownFormats saved = SavedByTheControl(Reference(document)->Handle());
    ExpectShows(editor, OriginalOf(document), std::string(" after ") + after, &saved);
  }

  CHARFORMAT2A defaults_{};
};

class OpenedRichDocument : public RebuiltFormats, public testing::WithParamInterface<RichDocument> {};

// The ground for every other case: the editor shows what the bare control reads from the same
// bytes with the same default format.
TEST_P(OpenedRichDocument, ShowsWhatTheControlReadsFromTheSameBytes) {
  TmyR* editor = OpenRtf(GetParam());
  ASSERT_FALSE(editor->PlainText);
  EXPECT_TRUE(SameFormats(Shown(editor->Handle()), OriginalOf(GetParam())));
  if (GetParam() == RichDocument::LongLine) {
    EXPECT_EQ(OriginalOf(GetParam()).text.find("\r\n"), static_cast<size_t>(kLongLine));
  }
}

// Saved as it is, it opens again as it was, every character the code page lacks included. A
// table's rows come back as paragraphs, as from the control's own save.
TEST_P(OpenedRichDocument, SavedUnchangedOpensAgainAsItWas) {
  TmyR* editor = OpenRtf(GetParam());
  const ShownFormats expected =
      GetParam() == RichDocument::Tables
          ? ReadRtfAsOpened(rtf_formats::MendIndents(Reference(GetParam())->SaveRtf()), defaults_)
          : WithoutFamilies(OriginalOf(GetParam()));
  EXPECT_TRUE(SameFormats(TabsAsWritten(SaveAndReopen(editor)), TabsAsWritten(expected)));
}

constexpr RichDocument kAllDocuments[] = {RichDocument::Varied,     RichDocument::LongLine,
                                         RichDocument::Scripts,    RichDocument::Tables,
                                         RichDocument::PieceEdges, RichDocument::LongParagraphs,
                                         RichDocument::Pictures,   RichDocument::Blocks};
INSTANTIATE_TEST_SUITE_P(Documents, OpenedRichDocument, testing::ValuesIn(kAllDocuments),
                         DocumentName);

// How the user takes the selection out, and the same change made by the control itself.
struct Road {
  std::function<void()> keys;
  std::function<void(BareRichEdit&)> reference;
  bool richClipboard = false;
  // The reference copies the caret line's indentation, as Enter does with Auto-indent on.
  bool autoIndent = false;
  // Only takes the selection out.
  bool takesOutOnly = false;
};

// The blanks that begin the line of the selection's start, up to that start, as Enter with
// Auto-indent copies them: the control's bytes of the code page (a character it lacks reads as its
// look-alike), each from 0 to 0x20.
std::string IndentationBefore(const BareRichEdit& control) {
  CHARRANGE selection{};
  SendMessageA(control.Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  const auto line = SendMessageA(control.Handle(), EM_EXLINEFROMCHAR, 0, selection.cpMin);
  const auto lineStart = static_cast<LONG>(SendMessageA(control.Handle(), EM_LINEINDEX, line, 0));
  std::string text(static_cast<size_t>(selection.cpMin - lineStart) * 2 + 1, '\0');
  TEXTRANGEA range{{lineStart, selection.cpMin}, text.data()};
  text.resize(static_cast<size_t>(SendMessageA(control.Handle(), EM_GETTEXTRANGE, 0,
                                               reinterpret_cast<LPARAM>(&range))));
  size_t blanks = 0;
  while (blanks < text.size() && static_cast<unsigned char>(text[blanks]) <= 0x20) ++blanks;
  return text.substr(0, blanks);
}

const Road kDelete{[] { PressKey(VK_DELETE); }, [](BareRichEdit& c) { c.ReplaceSelection(""); },
                   false, false, true};
const Road kBackspace{[] { PressKey(VK_BACK); }, [](BareRichEdit& c) { c.ReplaceSelection(""); },
                      false, false, true};
// Wine's control takes out one character for Ctrl+Backspace, as for Backspace.
const Road kCtrlBackspace{[] { PressKey(VK_BACK, kCtrl); },
                          [](BareRichEdit& c) { c.ReplaceSelection(""); }};
const Road kCut{[] { PressKey('X', kCtrl); }, [](BareRichEdit& c) { c.ReplaceSelection(""); },
                false, false, true};
const Road kTypedLetter{[] { TypeText("q"); }, [](BareRichEdit& c) { c.ReplaceSelection("q"); }};
const Road kEnter{[] { TypeText("\r"); },
                  [](BareRichEdit& c) { c.ReplaceSelection("\r\n" + IndentationBefore(c)); }, false,
                  true};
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
  // From the paragraph mark that ends the fifth line to the one that ends the sixth line from
  // the end: the pieces taken out begin with a mark, and the text after begins with one.
  MarkToMark,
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
    if (c.road.autoIndent) {
      ASSERT_TRUE(form->mnuAutoindent->Checked()) << "as the program starts";
    }
    if (c.road.richClipboard) SetClipboardRtf(kPastedRtf, kPastedText);
    else testing_support::SetClipboardText(kPlainClipboard);
    const std::vector<int> lines = LineStarts(text);
    const auto middle = [&](size_t line) { return (lines[line] + lines[line + 1]) / 2; };
    int start = lines[1], end = static_cast<int>(text.size());
    // A document of a few long paragraphs: from the middle of the second to the middle of the
    // third.
    if (c.span == Span::MiddleToMiddle)
      start = lines.size() < 12 ? middle(1) : middle(4),
      end = lines.size() < 12 ? middle(2) : middle(lines.size() - 6);
    if (c.span == Span::FewLines) start = middle(4), end = middle(8);
    if (c.span == Span::MarkToMark) start = lines[5] - 2, end = lines[lines.size() - 6] - 2;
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

// Whether the editor changes the document in a fresh window built from pieces. A table is not
// rebuilt: the control's writer writes a row back as a paragraph (a CR LF where the control held a
// lone CR), so a document with one changes in the control itself. A large selection of a few long
// paragraphs, too, goes at once in the control itself. Line breaks around the selection go with
// it where nothing new goes in (new characters could take a line break's format).
bool SelectionTakesThePieceRoad(const SelectionCase& c) {
  return c.document == RichDocument::Varied || c.document == RichDocument::LongLine ||
         c.document == RichDocument::Blocks ||
         c.document == RichDocument::Scripts || c.document == RichDocument::Pictures ||
         (c.document == RichDocument::LineBreaks && c.road.takesOutOnly);
}

TEST_P(LargeRichSelection, GivesWayAsInTheControlItselfAndCtrlZBringsBackEveryFormat) {
  ASSERT_NO_FATAL_FAILURE(TakeOut(GetParam()));
  const bool pieces = SelectionTakesThePieceRoad(GetParam());
  if (pieces) {
    ASSERT_NE(editor_->Handle(), before_) << "the control took the selection out itself";
  }
  ExpectAlike(editor_, *reference_, GetParam().document);

  const HWND changed = editor_->Handle();
  PressKey('Z', kCtrl);
  if (pieces) {
    ASSERT_NE(editor_->Handle(), changed) << "Ctrl+Z put the old text back in place";
  }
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
    {"TablesDeleteFromLine2ToEnd", RichDocument::Tables, Span::FromLine2ToEnd, kDelete},
    {"TablesCutMiddleToMiddle", RichDocument::Tables, Span::MiddleToMiddle, kCut},
    {"TablesTypedLetterMiddleToMiddle", RichDocument::Tables, Span::MiddleToMiddle, kTypedLetter},
    {"TablesPasteRichMiddleToMiddle", RichDocument::Tables, Span::MiddleToMiddle, kPasteRich},
    {"PieceEdgesDeleteFromLine2ToEnd", RichDocument::PieceEdges, Span::FromLine2ToEnd, kDelete},
    {"PieceEdgesBackspaceMiddleToMiddle", RichDocument::PieceEdges, Span::MiddleToMiddle, kBackspace},
    {"PieceEdgesEnterMiddleToMiddle", RichDocument::PieceEdges, Span::MiddleToMiddle, kEnter},
    {"PieceEdgesPastePlainMiddleToMiddle", RichDocument::PieceEdges, Span::MiddleToMiddle, kPastePlain},
    {"ScriptsDeleteFromLine2ToEnd", RichDocument::Scripts, Span::FromLine2ToEnd, kDelete},
    {"ScriptsBackspaceMiddleToMiddle", RichDocument::Scripts, Span::MiddleToMiddle, kBackspace},
    {"ScriptsTypedLetterMiddleToMiddle", RichDocument::Scripts, Span::MiddleToMiddle, kTypedLetter},
    {"ScriptsPastePlainFromLine2ToEnd", RichDocument::Scripts, Span::FromLine2ToEnd, kPastePlain},
    {"ScriptsPasteRichMiddleToMiddle", RichDocument::Scripts, Span::MiddleToMiddle, kPasteRich},
    {"LongParagraphsDeleteFromLine2ToEnd", RichDocument::LongParagraphs, Span::FromLine2ToEnd, kDelete},
    {"LongParagraphsTypedLetterMiddleToMiddle", RichDocument::LongParagraphs, Span::MiddleToMiddle, kTypedLetter},
    {"LongParagraphsPasteRichMiddleToMiddle", RichDocument::LongParagraphs, Span::MiddleToMiddle, kPasteRich},
    {"DeleteMarkToMark", RichDocument::Varied, Span::MarkToMark, kDelete},
    {"TypedLetterMarkToMark", RichDocument::Varied, Span::MarkToMark, kTypedLetter},
    {"PasteRichMarkToMark", RichDocument::Varied, Span::MarkToMark, kPasteRich},
    {"LineBreaksDeleteMiddleToMiddle", RichDocument::LineBreaks, Span::MiddleToMiddle, kDelete},
    {"LineBreaksBackspaceMarkToMark", RichDocument::LineBreaks, Span::MarkToMark, kBackspace},
    {"LineBreaksBackspaceMiddleToMiddle", RichDocument::LineBreaks, Span::MiddleToMiddle, kBackspace},
    {"LineBreaksCutMiddleToMiddle", RichDocument::LineBreaks, Span::MiddleToMiddle, kCut},
    {"LineBreaksTypedLetterMiddleToMiddle", RichDocument::LineBreaks, Span::MiddleToMiddle, kTypedLetter},
    {"PicturesDeleteFromLine2ToEnd", RichDocument::Pictures, Span::FromLine2ToEnd, kDelete},
    {"PicturesBackspaceMiddleToMiddle", RichDocument::Pictures, Span::MiddleToMiddle, kBackspace},
    {"PicturesTypedLetterMiddleToMiddle", RichDocument::Pictures, Span::MiddleToMiddle, kTypedLetter},
    {"PicturesPasteRichMiddleToMiddle", RichDocument::Pictures, Span::MiddleToMiddle, kPasteRich},
    {"BlocksDeleteMiddleToMiddle", RichDocument::Blocks, Span::MiddleToMiddle, kDelete},
    {"BlocksPasteRichMiddleToMiddle", RichDocument::Blocks, Span::MiddleToMiddle, kPasteRich},
    {"BlocksTypedLetterMarkToMark", RichDocument::Blocks, Span::MarkToMark, kTypedLetter},
};
INSTANTIATE_TEST_SUITE_P(Roads, LargeRichSelection, testing::ValuesIn(kSelectionCases),
                         CaseName<SelectionCase>);


// Ctrl+Z of a large selection taken out through a fresh window puts every line break back in its
// own format, not in the format of the place where the old text goes back in.
TEST_F(RebuiltFormats, CtrlZOfALargeBackspaceBringsBackTheFormatsOfLineBreaks) {
  const std::string rtf = LineBreaksRtf();
  TmyR* editor = OpenNew("breaks.rtf", rtf);
  editor->SetFocus();
  defaults_ = DefaultCharFormat(editor->Handle());
  ASSERT_FALSE(editor->PlainText);
  BareRichEdit reference(defaults_);
  reference.LoadRtf(rtf);
  const ShownFormats opened = Shown(reference.Handle());
  ASSERT_TRUE(SameFormats(Shown(editor->Handle()), opened)) << "as opened";
  const std::vector<int> lines = LineStarts(reference.Text());
  const HWND before = editor->Handle();
  editor->Select(lines[1], static_cast<int>(reference.Text().size()));
  PressKey(VK_BACK);
  ASSERT_NE(editor->Handle(), before) << "the control took the selection out itself";
  PressKey('Z', kCtrl);
  ExpectShows(editor, opened, " after Ctrl+Z");
}

// A document with a table, saved, opens again with every character that the code page lacks,
// in the rows and after them, where the control's own writer writes look-alikes.
TEST_F(RebuiltFormats, SavedDocumentWithATableKeepsTheCharactersTheCodePageLacks) {
  std::string rtf = std::string(kRtfStart) + "\\pard alpha \\u945? beta \\u946?\\par\r\n";
  for (int row = 0; row < 3; ++row)
    rtf += "\\trowd\\trgaph108\\cellx2000\\cellx4000\\pard\\intbl \\u946?cell\\cell "
           "\\u945?\\cell\\row\r\n";
  rtf += "\\pard after \\u946?\\u945?\\par\r\n}";
  TmyR* editor = OpenNew("table.rtf", rtf);
  editor->SetFocus();
  defaults_ = DefaultCharFormat(editor->Handle());
  BareRichEdit reference(defaults_);
  reference.LoadRtf(rtf);
  ShownFormats expected = SavedByTheControl(reference.Handle());
  ASSERT_NE(expected.wide.find(L'\x00DF'), std::wstring::npos) << "the control's own save writes a beta as a sharp s";
  WithHeldCharacters(expected, Shown(reference.Handle()));
  ASSERT_EQ(expected.wide.find(L'\x00DF'), std::wstring::npos);
  EXPECT_TRUE(SameFormats(TabsAsWritten(SaveAndReopen(editor)), TabsAsWritten(expected)));
}

// The ground for the cases above: a selection of a few lines, which the control takes out itself
// in the editor too, gives way exactly as in the reference.
class SmallRichSelection : public RichSelection {};

TEST_P(SmallRichSelection, GivesWayAsInTheReference) {
  ASSERT_NO_FATAL_FAILURE(TakeOut(GetParam()));
  ASSERT_EQ(editor_->Handle(), before_) << "the editor built a fresh window";
  ExpectAlike(editor_, *reference_, GetParam().document);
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

// A few lines with a picture in bold red text after "ab" (at 2) and one at the start of the
// last line.
std::string FewPicturesRtf() {
  return std::string(kRtfStart) + "\\pard ab{\\b\\cf2 " + Picture(300) + "} cd\\par\r\n\\pard\\qc next " +
         "\\i line\\i0\\par\r\n\\pard " + Picture(200) + "last\\par\r\n}";
}

struct PictureCase {
  const char* name;
  int start, end;        // the selection, or the caret
  int takenStart, takenEnd;  // what the keys take out
  Road road;
};
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// A document of a few lines with two pictures, opened in the editor and read by the bare control.
class FewPictures : public RebuiltFormats {
 protected:
  TmyR* OpenPictures() {
    const std::string rtf = FewPicturesRtf();
    TmyR* editor = OpenNew("pictures.rtf", rtf);
    editor->SetFocus();
    defaults_ = DefaultCharFormat(editor->Handle());
    reference_ = std::make_unique<BareRichEdit>(defaults_);
    reference_->LoadRtf(rtf);
    opened_ = Shown(reference_->Handle());
    pictures_ = PicturesOf(reference_->Handle());
    return editor;
  }
  std::unique_ptr<BareRichEdit> reference_;
  // As opened: the formats, and the pictures' data.
  ShownFormats opened_;
  std::vector<std::string> pictures_;
};

class PictureTakenOut : public FewPictures, public testing::WithParamInterface<PictureCase> {};

// A picture that the user's keys take out, alone or with text around it, goes as it goes in the
// control itself, and Ctrl+Z brings it back with every format: Wine's control, taking back such a
// change of its own, put back a picture without its object and ended the process.
TEST_P(PictureTakenOut, GoesAsInTheControlAndCtrlZBringsItBack) {
  const PictureCase& c = GetParam();
  TmyR* editor = OpenPictures();
  BareRichEdit& reference = *reference_;
  ASSERT_EQ(pictures_.size(), 2u);
  ASSERT_EQ(Text(editor), reference.Text());
  if (c.road.richClipboard) SetClipboardRtf(kPastedRtf, kPastedText);
  else testing_support::SetClipboardText(kPlainClipboard);
  editor->Select(c.start, c.end);
  c.road.keys();
  reference.Select(c.takenStart, c.takenEnd);
  c.road.reference(reference);
  ASSERT_LT(PicturesOf(reference.Handle()).size(), pictures_.size()) << "the change takes a picture out";
  ExpectShows(editor, Shown(reference.Handle()), "", nullptr, PicturesOf(reference.Handle()));
  // One Ctrl+Z takes the whole change back.
  PressKey('Z', kCtrl);
  ExpectShows(editor, opened_, " after Ctrl+Z", nullptr, pictures_);
}

const PictureCase kPictureCases[] = {
    {"DeleteAPictureAndTextAroundIt", 1, 4, 1, 4, kDelete},
    {"DeleteThePictureAfterTheCaret", 2, 2, 2, 3, kDelete},
    {"BackspaceThePictureBeforeTheCaret", 3, 3, 2, 3, kBackspace},
    {"CutThePicture", 2, 3, 2, 3, kCut},
    {"TypeOverThePicture", 2, 3, 2, 3, kTypedLetter},
    {"PastePlainOverThePictureAndText", 1, 3, 1, 3, kPastePlain},
    {"PasteRichOverThePicture", 2, 3, 2, 3, kPasteRich},
    {"BackspaceAPictureThatBeginsALine", 20, 20, 19, 20, kBackspace},
    {"CtrlBackspaceThePictureBeforeTheCaret", 3, 3, 2, 3, kCtrlBackspace},
    {"EnterOverThePicture", 2, 3, 2, 3, kEnter},
};
INSTANTIATE_TEST_SUITE_P(Keys, PictureTakenOut, testing::ValuesIn(kPictureCases), CaseName<PictureCase>);

// A selection that holds a table's row and a picture is taken out as the control takes it out,
// and is not undone: the control's own Undo would end the process on the picture, and the rich
// text that the editor could put back holds the row as a paragraph.
TEST_F(RebuiltFormats, TableRowAndPictureTakenOutAreNotUndone) {
  const std::string rtf = std::string(kRtfStart) +
                          "\\trowd\\cellx2000\\cellx4000\\pard\\intbl ab\\cell cd\\cell\\row\r\n"
                          "\\pard x" + Picture(300) + " yz\\par\r\n\\pard last\\par\r\n}";
  TmyR* editor = OpenNew("row.rtf", rtf);
  editor->SetFocus();
  defaults_ = DefaultCharFormat(editor->Handle());
  BareRichEdit reference(defaults_);
  reference.LoadRtf(rtf);
  ASSERT_EQ(Text(editor), reference.Text());
  ASSERT_EQ(PicturesOf(reference.Handle()).size(), 1u);
  const std::string text = reference.Text();
  const int start = static_cast<int>(text.find("cd")), end = static_cast<int>(text.find(" yz"));
  ASSERT_TRUE(ui::rich_window::HoldsTableRowEnd(text.substr(start, end - start)));
  editor->Select(start, end);
  reference.Select(start, end);
  PressKey(VK_DELETE);
  reference.ReplaceSelection("");
  const std::string deleted = reference.Text();
  EXPECT_EQ(Text(editor), deleted);
  EXPECT_TRUE(PicturesOf(editor->Handle()).empty());
  EXPECT_FALSE(form->btnUndo->Enabled());
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), deleted) << "after Ctrl+Z";
}

// Formats read many at once, a page at a time with the selection hidden, are those that reading
// each character by itself gives, however far apart the characters stand.
TEST_F(RebuiltFormats, FormatsReadAPageAtATimeAreEachCharactersOwn) {
  TmyR* editor = OpenRtf(RichDocument::LineBreaks);
  editor->SetFocus();
  const int length = editor->TextLength();
  for (const int step : {89, 997}) {
    std::vector<int> positions;
    for (int at = 0; at < length; at += step) positions.push_back(at);
    const std::vector<CHARFORMAT2A> read =
        ui::rich_window::FormatsAt(editor->Handle(), positions, true);
    ASSERT_EQ(read.size(), positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      const CHARFORMAT2A one = ui::rich_window::FormatAt(editor->Handle(), positions[i]);
      ASSERT_TRUE(one.dwMask == read[i].dwMask && one.dwEffects == read[i].dwEffects &&
                  one.yHeight == read[i].yHeight && one.crTextColor == read[i].crTextColor &&
                  one.bCharSet == read[i].bCharSet && one.yOffset == read[i].yOffset &&
                  std::string(one.szFaceName) == read[i].szFaceName)
          << "step " << step << ", position " << positions[i];
    }
  }
}

// Undo steps switched off inside a switch-off of the same window stay off until the outer one
// ends: the control notes none for a change made after the inner one, and notes one again after
// the outer one.
TEST_F(RebuiltFormats, UndoStepsSwitchedOffTwiceStayOffUntilTheOuterSwitchEnds) {
  TmyR* editor = OpenRtf(RichDocument::Varied);
  BareRichEdit control(DefaultCharFormat(editor->Handle()));
  const auto typeUndoably = [&](const char* text) {
    SendMessageA(control.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    SendMessageA(control.Handle(), EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(control.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    return SendMessageA(control.Handle(), EM_CANUNDO, 0, 0) != 0;
  };
  {
    const ui::rich_window::UndoStepsOff outer(control.Handle());
    { const ui::rich_window::UndoStepsOff inner(control.Handle()); }
    EXPECT_FALSE(typeUndoably("after the inner switch")) << "a step noted inside the outer switch";
  }
  EXPECT_TRUE(typeUndoably("after the outer switch")) << "no step noted after both";
  EXPECT_EQ(control.Text(), "after the inner switchafter the outer switch");
}

// Backspace after a picture, and its Ctrl+Z, keep the page in view where it was, as the control's
// own change keeps it, though the editor makes both in a fresh window.
TEST_F(RebuiltFormats, PictureTakenOutKeepsTheViewWhereItWas) {
  TmyR* editor = OpenRtf(RichDocument::Pictures);
  editor->SetFocus();
  const int lineStart = editor->LineIndex(101);
  const std::string line = editor->GetRange(lineStart, editor->LineIndex(102));
  int picture = -1;
  for (int at = 0; at < static_cast<int>(line.size()) && picture < 0; ++at)
    if (line[at] == ' ' && ui::rich_window::HoldsPicture(editor->Handle(), lineStart + at, lineStart + at + 1))
      picture = lineStart + at;
  ASSERT_GE(picture, 0) << "line 101 holds a picture";
  const size_t pictures = PicturesOf(editor->Handle()).size();
  editor->ScrollToLine(100);
  ASSERT_EQ(editor->FirstVisibleLine(), 100);
  editor->Select(picture + 1, picture + 1);
  PressKey(VK_BACK);
  EXPECT_EQ(PicturesOf(editor->Handle()).size(), pictures - 1);
  EXPECT_EQ(editor->SelStart(), picture);
  EXPECT_EQ(editor->FirstVisibleLine(), 100) << "after Backspace";
  PressKey('Z', kCtrl);
  EXPECT_EQ(PicturesOf(editor->Handle()).size(), pictures);
  EXPECT_EQ(editor->SelStart(), picture + 1);
  EXPECT_EQ(editor->FirstVisibleLine(), 100) << "after Ctrl+Z";
  ExpectAsOpened(editor, RichDocument::Pictures, "Ctrl+Z");
}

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

// A line as the control shows it: its characters, ended by CR LF, a lone CR (a table row) or a
// lone LF.
struct Line {
  int start, end, breakEnd;
};

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  const int length = static_cast<int>(text.size());
  int start = 0;
  for (int at = 0; at < length; ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    const int breakEnd = text[at] == '\r' && at + 1 < length && text[at + 1] == '\n' ? at + 2 : at + 1;
    lines.push_back({start, at, breakEnd});
    start = breakEnd;
    at = breakEnd - 1;
  }
  lines.push_back({start, length, length});
  return lines;
}

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The blanks that Trim takes from each line: at its end, at its start, or both.
std::vector<Stretch> Blanks(const std::string& text, bool leading, bool trailing) {
  std::vector<Stretch> stretches;
  for (const Line& line : Lines(text)) {
    int begin = line.start, end = line.end;
    if (trailing)
      while (end > begin && IsBlankByte(text[end - 1])) --end;
    if (leading)
      while (begin < end && IsBlankByte(text[begin])) ++begin;
    if (begin > line.start) stretches.push_back({line.start, begin - line.start, ""});
    if (end < line.end) stretches.push_back({end, line.end - end, ""});
  }
  return stretches;
}
std::vector<Stretch> TrailingBlanks(const std::string& text) { return Blanks(text, false, true); }
std::vector<Stretch> LeadingBlanks(const std::string& text) { return Blanks(text, true, false); }
std::vector<Stretch> BothBlanks(const std::string& text) { return Blanks(text, true, true); }

// Block indent of every line puts a blank at its start; unindent takes out the blank or tab that
// starts it.
std::vector<Stretch> LineStartBlanks(const std::string& text) {
  std::vector<Stretch> stretches;
  for (const Line& line : Lines(text)) stretches.push_back({line.start, 0, " "});
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') return stretches;
  return stretches;
}
std::vector<Stretch> FirstBlanks(const std::string& text) {
  std::vector<Stretch> stretches;
  for (const Line& line : Lines(text))
    if (line.end > line.start && IsBlankByte(text[line.start])) stretches.push_back({line.start, 1, ""});
  return stretches;
}

// Prefix and Suffix (with blank lines) over a selection from the start of the second line to
// the middle of the third line from the end.
constexpr char kPrefix[] = "> ";
constexpr char kSuffix[] = "<BR>";
std::pair<int, int> AffixSelection(const std::string& text) {
  const std::vector<Line> lines = Lines(text);
  const Line& last = lines[lines.size() < 4 ? lines.size() - 1 : lines.size() - 3];
  return {lines[1].start, (last.start + last.end) / 2};
}
// The prefix goes at the selection's start and after every line feed inside it.
std::vector<Stretch> Prefixes(const std::string& text) {
  const auto [from, to] = AffixSelection(text);
  std::vector<Stretch> stretches{{from, 0, kPrefix}};
  for (int at = from; at < to; ++at)
    if (text[at] == '\n') stretches.push_back({at + 1, 0, kPrefix});
  return stretches;
}
// The selection takes in the whole of its last line; the suffix goes before every line break
// inside it and at its end.
std::vector<Stretch> Suffixes(const std::string& text) {
  auto [from, to] = AffixSelection(text);
  while (to < static_cast<int>(text.size()) && text[to] != '\r' && text[to] != '\n') ++to;
  std::vector<Stretch> stretches;
  for (int at = from; at < to; ++at)
    if (text[at] == '\r' || (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')))
      stretches.push_back({at, 0, kSuffix});
  stretches.push_back({to, 0, kSuffix});
  return stretches;
}

// Every HTML tag of the text goes.
std::vector<Stretch> Tags(const std::string& text) {
  std::vector<Stretch> stretches;
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t end = text.find('>', at);
    if (end == std::string::npos) break;
    stretches.push_back({static_cast<int>(at), static_cast<int>(end + 1 - at), ""});
    at = end;
  }
  return stretches;
}
// The prefix at the start of every line of the whole text.
std::vector<Stretch> AllPrefixes(const std::string& text) {
  std::vector<Stretch> stretches{{0, 0, kPrefix}};
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    stretches.push_back({static_cast<int>(at) + 1, 0, kPrefix});
  return stretches;
}
// The element around the whole text: its opening and closing tags.
std::vector<Stretch> OuterElement(const std::string& text) {
  const int close = static_cast<int>(text.rfind("</div>"));
  return {{0, 5, ""}, {close, 6, ""}};
}

struct StretchCase {
  const char* name;
  RichDocument document;
  std::function<void(RebuiltFormats&, const std::string& text)> command;
  // Where the command changes the text, in the order of the text.
  std::vector<Stretch> (*stretches)(const std::string& text);
  // The document that the control shows after its own change, where making every change in a
  // bare control would take minutes: the same document written with the new text.
  std::string (*written)() = nullptr;
  // One Ctrl+Z takes the whole command back (Replace All, block indent and unindent); after the
  // others (Trim) it leaves the text as it is.
  bool undone = false;
  // The control makes the change itself: the command puts new characters where they take the
  // format of a character whose format its writer does not write (before a picture that begins a
  // line), or makes too few changes for a fresh window to be cheaper.
  bool inPlace = false;
};

void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

class ManyRichStretches : public RebuiltFormats, public testing::WithParamInterface<StretchCase> {};

// The command changes every stretch as the control changes it in place, and Ctrl+Z after it
// takes all of them back at once, or, after a command that empties the undo history, leaves the
// text as it is (the command's many changes are never undone one by one).
TEST_P(ManyRichStretches, ChangeAsTheControlChangesEachStretchInPlace) {
  const StretchCase& c = GetParam();
  TmyR* editor = OpenRtf(c.document);
  ASSERT_FALSE(editor->PlainText);
  ASSERT_FALSE(editor->WordWrap()) << "block indent needs word wrap off";
  std::unique_ptr<BareRichEdit> reference = Reference(c.document);
  const std::string text = reference->Text();
  ASSERT_EQ(Text(editor), text);
  const std::wstring wide = reference->Wide();
  editor->Select(0, 0);
  const HWND before = editor->Handle();
  c.command(*this, text);
  if (c.written) {
    reference = std::make_unique<BareRichEdit>(defaults_);
    reference->LoadRtf(c.written());
  } else {
    const std::vector<Stretch> stretches = c.stretches(text);
    for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
      reference->Select(stretch->start, stretch->start + stretch->length);
      reference->ReplaceSelection(stretch->text);
    }
  }
  // A document of characters that the code page lacks, among them surrogate pairs and
  // characters after \\uc2, takes the same road.
  // So does one whose line breaks have formats of their own, which come back where they stand.
  // And one with pictures, which come back as they were.
  if (c.document == RichDocument::Varied || c.document == RichDocument::LongLine ||
      c.document == RichDocument::Scripts || c.document == RichDocument::LineBreaks ||
      c.document == RichDocument::Pictures) {
    EXPECT_NE(editor->Handle() == before, !c.inPlace) << "the editor changed the stretches in place";
  }
  const ShownFormats changed = Shown(reference->Handle());
  ASSERT_NE(changed.wide, wide) << "the command changed nothing";
  if (c.document == RichDocument::Tables) {
    const ShownFormats saved = SavedByTheControl(reference->Handle());
    ExpectShows(editor, changed, "", &saved);
  } else {
    ExpectShows(editor, changed, "", nullptr, PicturesOf(reference->Handle()));
  }
  PressKey('Z', kCtrl);
  if (c.undone) return ExpectAsOpened(editor, c.document, "Ctrl+Z");
  EXPECT_TRUE(SameFormats(TabsAsWritten(Shown(editor->Handle())), TabsAsWritten(changed)))
      << "after Ctrl+Z";
}

// The control's own road replaces the matches from the last to the first, and leaves the caret
// after the first new word.
void ReplaceFoxes(RebuiltFormats& test, const std::string& text) {
  const std::vector<Stretch> foxes = Foxes(text);
  test.ReplaceAllLeavingCaret("fox", "wolf", static_cast<int>(foxes.size()), foxes.front().start + 4);
}
void TrimTrailing(RebuiltFormats& test, const std::string&) {
  test.ExpectTrimQuestion();
  PressKey('T', kCtrl);
}
void TrimLeading(RebuiltFormats& test, const std::string&) {
  test.ExpectTrimQuestion();
  PressKey('G', kCtrl);
}
void TrimBoth(RebuiltFormats& test, const std::string&) {
  test.ExpectTrimQuestion();
  PressKey('B', kCtrl);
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
void UnindentAllLines(RebuiltFormats&, const std::string&) {
  PressKey('A', kCtrl);
  PressKey('U', kCtrl | kShift);
}
void PrefixLines(RebuiltFormats& test, const std::string& text) {
  const auto [from, to] = AffixSelection(text);
  test.SelectInEditor(from, to);
  test.ExpectUnifyQuestion("Prefix - Quillory");
  test.ExpectAffix("+Prefix - Quillory", kPrefix);
  PressKey('P', kCtrl | kShift);
}
void SuffixLines(RebuiltFormats& test, const std::string& text) {
  const auto [from, to] = AffixSelection(text);
  test.SelectInEditor(from, to);
  test.ExpectUnifyQuestion("Suffix - Quillory");
  test.ExpectAffix("+Suffix - Quillory", kSuffix);
  PressKey('B', kCtrl | kShift);
}
// Nothing selected: every line of the document.
void PrefixAllLines(RebuiltFormats& test, const std::string&) {
  test.ExpectUnifyQuestion("Prefix - Quillory", "document");
  test.ExpectAffix("+Prefix - Quillory", kPrefix);
  PressKey('P', kCtrl | kShift);
}
void StripTags(RebuiltFormats& test, const std::string&) {
  test.ExpectUnifyQuestion("Strip HTML Tags - Quillory", "document");
  test.Choose(test.form->mnuStripTags);
}
void StripElement(RebuiltFormats& test, const std::string& text) {
  test.SelectInEditor(0, static_cast<int>(text.size()));
  PressKey('K', kCtrl);
}
std::string LongParagraphsWithWolves() { return LongParagraphsRtf(12000, 5, "wolf"); }

const StretchCase kStretchCases[] = {
    // "fox" stands in plain text, in bold, italic, blue and explicit black, and in another font.
    {"ReplaceAll", RichDocument::Varied, ReplaceFoxes, Foxes, nullptr, true},
    {"TrimTrailing", RichDocument::Varied, TrimTrailing, TrailingBlanks},
    {"TrimOnSaveWrapped", RichDocument::Varied, TrimOnSaveWrapped, TrailingBlanks},
    {"IndentLines", RichDocument::Varied, IndentAllLines, LineStartBlanks, nullptr, true},
    {"LongLineReplaceAll", RichDocument::LongLine, ReplaceFoxes, Foxes, nullptr, true},
    {"LongLineTrimTrailing", RichDocument::LongLine, TrimTrailing, TrailingBlanks},
    {"LongLineTrimOnSaveWrapped", RichDocument::LongLine, TrimOnSaveWrapped, TrailingBlanks},
    {"LongLineIndentLines", RichDocument::LongLine, IndentAllLines, LineStartBlanks, nullptr, true},
    {"VariedTrimBoth", RichDocument::Varied, TrimBoth, BothBlanks},
    {"ScriptsReplaceAll", RichDocument::Scripts, ReplaceFoxes, Foxes, nullptr, true},
    {"ScriptsTrimTrailing", RichDocument::Scripts, TrimTrailing, TrailingBlanks},
    {"ScriptsTrimLeading", RichDocument::Scripts, TrimLeading, LeadingBlanks},
    {"ScriptsTrimBoth", RichDocument::Scripts, TrimBoth, BothBlanks},
    {"ScriptsIndentLines", RichDocument::Scripts, IndentAllLines, LineStartBlanks, nullptr, true},
    {"ScriptsUnindentLines", RichDocument::Scripts, UnindentAllLines, FirstBlanks, nullptr, true},
    {"TablesReplaceAll", RichDocument::Tables, ReplaceFoxes, Foxes, nullptr, true},
    {"TablesTrimTrailing", RichDocument::Tables, TrimTrailing, TrailingBlanks},
    {"TablesTrimLeading", RichDocument::Tables, TrimLeading, LeadingBlanks},
    {"TablesTrimBoth", RichDocument::Tables, TrimBoth, BothBlanks},
    {"PieceEdgesReplaceAll", RichDocument::PieceEdges, ReplaceFoxes, Foxes, nullptr, true},
    {"PieceEdgesTrimBoth", RichDocument::PieceEdges, TrimBoth, BothBlanks},
    {"PieceEdgesIndentLines", RichDocument::PieceEdges, IndentAllLines, LineStartBlanks, nullptr, true},
    {"PieceEdgesUnindentLines", RichDocument::PieceEdges, UnindentAllLines, FirstBlanks, nullptr, true},
    {"LongParagraphsReplaceAll", RichDocument::LongParagraphs, ReplaceFoxes, Foxes,
     LongParagraphsWithWolves, true},
    {"LongParagraphsTrimBoth", RichDocument::LongParagraphs, TrimBoth, BothBlanks},
    {"LongParagraphsIndentLines", RichDocument::LongParagraphs, IndentAllLines, LineStartBlanks, nullptr, true},
    // Line breaks in formats of their own, which the control's writer does not write.
    {"LineBreaksReplaceAll", RichDocument::LineBreaks, ReplaceFoxes, Foxes, nullptr, true},
    {"LineBreaksIndentLines", RichDocument::LineBreaks, IndentAllLines, LineStartBlanks, nullptr, true},
    {"PicturesReplaceAll", RichDocument::Pictures, ReplaceFoxes, Foxes, nullptr, true},
    {"PicturesIndentLines", RichDocument::Pictures, IndentAllLines, LineStartBlanks, nullptr, true, true},
    // It takes out the pictures that begin lines, whose taking out the control's own Undo
    // cannot take back: one Ctrl+Z of the editor's own does.
    {"PicturesUnindentLines", RichDocument::Pictures, UnindentAllLines, FirstBlanks, nullptr, true, true},
    {"PicturesTrimBoth", RichDocument::Pictures, TrimBoth, BothBlanks},
    {"BlocksReplaceAll", RichDocument::Blocks, ReplaceFoxes, Foxes, nullptr, true},
    {"BlocksIndentLines", RichDocument::Blocks, IndentAllLines, LineStartBlanks, nullptr, true},
    {"BlocksTrimBoth", RichDocument::Blocks, TrimBoth, BothBlanks},
};
INSTANTIATE_TEST_SUITE_P(Commands, ManyRichStretches, testing::ValuesIn(kStretchCases),
                         CaseName<StretchCase>);

// Prefix, Suffix, Strip HTML Tags and Strip Element put a rich text's stretch back as new
// characters in one format, after the question whether the formats may be unified: the
// stretch's first character's, or for a whole text the one at the caret. Every character that
// the command does not take out stays as it was, those the code page lacks (Greek, Chinese, an
// emoji, Shift-JIS text in a Japanese font) included, and Ctrl+Z brings back the old text with
// every format.
struct UnifyCase {
  const char* name;
  RichDocument document;
  std::function<void(RebuiltFormats&, const std::string& text)> command;
  // What the command changes, in the order of the text, and the stretch that it puts back.
  std::vector<Stretch> (*stretches)(const std::string& text);
  std::pair<int, int> (*stretch)(const std::string& text);
  // The whole text, in the format at the caret (at the text's start), instead of the stretch's
  // first character's.
  bool wholeText = false;
  // The result is selected; otherwise the caret stands at the start of its line (the first).
  bool resultSelected = true;
};

void PrintTo(const UnifyCase& c, std::ostream* out) { *out << c.name; }

std::pair<int, int> PrefixStretch(const std::string& text) { return AffixSelection(text); }
std::pair<int, int> SuffixStretch(const std::string& text) {
  auto [from, to] = AffixSelection(text);
  while (to < static_cast<int>(text.size()) && text[to] != '\r' && text[to] != '\n') ++to;
  return {from, to};
}
std::pair<int, int> AllOfIt(const std::string& text) { return {0, static_cast<int>(text.size())}; }

class UnifyingRichCommand : public RebuiltFormats, public testing::WithParamInterface<UnifyCase> {};

TEST_P(UnifyingRichCommand, KeepsEveryCharacterInTheUnifiedFormatAndCtrlZBringsBackAll) {
  const UnifyCase& c = GetParam();
  TmyR* editor = OpenRtf(c.document);
  ASSERT_FALSE(editor->PlainText);
  std::unique_ptr<BareRichEdit> reference = Reference(c.document);
  const std::string text = reference->Text();
  ASSERT_EQ(Text(editor), text);
  const std::wstring wide = reference->Wide();
  ASSERT_EQ(wide.size(), text.size());
  // The command's change made in the characters as the control holds them.
  std::wstring expected = wide;
  const std::vector<Stretch> stretches = c.stretches(text);
  ASSERT_FALSE(stretches.empty());
  for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch)
    expected.replace(static_cast<size_t>(stretch->start), static_cast<size_t>(stretch->length),
                     std::wstring(stretch->text.begin(), stretch->text.end()));
  const auto [from, to] = c.stretch(text);
  const std::wstring middle = expected.substr(
      static_cast<size_t>(from), expected.size() - (wide.size() - static_cast<size_t>(to)) - from);
  editor->Select(0, 0);
  c.command(*this, text);

  // The control's own replacement of the stretch with those characters.
  CHARFORMATA caret{};
  caret.cbSize = sizeof(caret);
  reference->Select(0, 0);
  SendMessageA(reference->Handle(), EM_GETCHARFORMAT, TRUE, reinterpret_cast<LPARAM>(&caret));
  reference->Select(from, to);
  reference->ReplaceSelectionWide(middle);
  if (c.wholeText) {
    reference->Select(0, -1);
    SendMessageA(reference->Handle(), EM_SETCHARFORMAT, SCF_SELECTION,
                 reinterpret_cast<LPARAM>(&caret));
  }
  ASSERT_EQ(Shown(reference->Handle()).wide, expected) << "the reference";
  EXPECT_TRUE(Shown(editor->Handle()).wide == expected)
      << "the characters in the editor";
  CHARRANGE selection{};
  SendMessageA(editor->Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  if (c.resultSelected) {
    EXPECT_EQ(selection.cpMin, from);
    EXPECT_EQ(selection.cpMax, from + static_cast<int>(middle.size()));
  } else {
    EXPECT_EQ(selection.cpMin, 0);
    EXPECT_EQ(selection.cpMax, 0);
  }
  ExpectAlike(editor, *reference, c.document);

  PressKey('Z', kCtrl);
  ExpectAsOpened(editor, c.document, "Ctrl+Z");
}

const UnifyCase kUnifyCases[] = {
    {"VariedPrefix", RichDocument::Varied, PrefixLines, Prefixes, PrefixStretch},
    {"VariedSuffix", RichDocument::Varied, SuffixLines, Suffixes, SuffixStretch},
    {"LongLineSuffix", RichDocument::LongLine, SuffixLines, Suffixes, SuffixStretch},
    {"LongLinePrefix", RichDocument::LongLine, PrefixLines, Prefixes, PrefixStretch},
    {"ScriptsPrefix", RichDocument::Scripts, PrefixLines, Prefixes, PrefixStretch},
    {"ScriptsSuffix", RichDocument::Scripts, SuffixLines, Suffixes, SuffixStretch},
    {"ScriptsStripTags", RichDocument::Scripts, StripTags, Tags, AllOfIt, true, false},
    {"ScriptsStripElement", RichDocument::Scripts, StripElement, OuterElement, AllOfIt},
    {"TablesPrefix", RichDocument::Tables, PrefixLines, Prefixes, PrefixStretch},
    {"TablesSuffix", RichDocument::Tables, SuffixLines, Suffixes, SuffixStretch},
    // A table's rows (lone CRs) keep the whole text in the control itself.
    {"TablesPrefixAll", RichDocument::Tables, PrefixAllLines, AllPrefixes, AllOfIt, true, false},
    {"PieceEdgesSuffix", RichDocument::PieceEdges, SuffixLines, Suffixes, SuffixStretch},
    {"LongParagraphsPrefix", RichDocument::LongParagraphs, PrefixLines, Prefixes, PrefixStretch},
    // The pictures in the stretch become blanks, and Ctrl+Z brings them back.
    {"PicturesPrefix", RichDocument::Pictures, PrefixLines, Prefixes, PrefixStretch},
    {"PicturesSuffix", RichDocument::Pictures, SuffixLines, Suffixes, SuffixStretch},
};
INSTANTIATE_TEST_SUITE_P(Commands, UnifyingRichCommand, testing::ValuesIn(kUnifyCases),
                         CaseName<UnifyCase>);

// Prefix over a short selection with a picture puts the stretch back as characters, the picture
// as a blank, and Ctrl+Z brings the picture back.
TEST_F(FewPictures, PrefixOverAPictureIsTakenBackByCtrlZ) {
  TmyR* editor = OpenPictures();
  editor->Select(1, 4);
  ExpectUnifyQuestion("Prefix - Quillory");
  ExpectAffix("+Prefix - Quillory", kPrefix);
  PressKey('P', kCtrl | kShift);
  EXPECT_EQ(Text(editor).substr(0, 8), "> ab  cd");
  EXPECT_EQ(PicturesOf(editor->Handle()).size(), 1u);
  PressKey('Z', kCtrl);
  ExpectShows(editor, opened_, " after Ctrl+Z", nullptr, pictures_);
}

// A whole text with a table's rows is unified in the control itself, which notes the new
// characters and their format as two steps: one Ctrl+Z takes back both, and the edit made
// before the command stays for the next one.
TEST_F(RebuiltFormats, UnifiedTextWithTableRowsIsOneStepAfterTheEditBeforeIt) {
  TmyR* editor = OpenRtf(RichDocument::Tables);
  const std::string opened = Text(editor);
  editor->Select(0, 0);
  TypeText("q");
  ASSERT_EQ(Text(editor), "q" + opened);
  editor->Select(0, 0);
  PrefixAllLines(*this, opened);
  ASSERT_EQ(Text(editor).substr(0, 3), std::string(kPrefix) + "q");
  PressKey('Z', kCtrl);
  EXPECT_EQ(Text(editor), "q" + opened) << "after one Ctrl+Z";
  PressKey('Z', kCtrl);
  ExpectAsOpened(editor, RichDocument::Tables, "two Ctrl+Z");
}

// A rich text keeps characters that the code page lacks, which the code page's reading gives as
// look-alikes: a Greek alpha and an A with a macron read as "a" and "A", an em space as a blank.
// A search matches none of them and Trim and unindent take none of them for a blank.
struct LackingCase {
  const char* name;
  std::function<void(RebuiltFormats&)> command;
  const wchar_t* expected;
};
void PrintTo(const LackingCase& c, std::ostream* out) { *out << c.name; }

class CodePageLacks : public RebuiltFormats, public testing::WithParamInterface<LackingCase> {};

TEST_P(CodePageLacks, NoCharacterOutsideTheCodePageMatchesOrIsBlank) {
  const std::string rtf = std::string(kRtfStart) +
                          "\\pard \\u945?lpha a \\b \\u256?b\\b0   \\par\r\n"
                          "\\pard end\\u8195?\\par\r\n\\pard \\u8195?start\\par\r\n\\pard  last}";
  TmyR* editor = OpenNew("lacks.rtf", rtf);
  editor->SetFocus();
  ASSERT_FALSE(editor->PlainText);
  ASSERT_FALSE(editor->WordWrap());
  editor->Select(0, 0);
  GetParam().command(*this);
  GETTEXTEX asked{};
  wchar_t wide[256] = {};
  asked.cb = sizeof(wide);
  asked.codepage = 1200;
  SendMessageA(editor->Handle(), EM_GETTEXTEX, reinterpret_cast<WPARAM>(&asked),
               reinterpret_cast<LPARAM>(wide));
  EXPECT_EQ(std::wstring(wide), std::wstring(GetParam().expected));
}

const LackingCase kLackingCases[] = {
    {"ReplaceAll", [](RebuiltFormats& test) { test.ReplaceAll("a", "o", 4); },
     L"\u03b1lpho o \u0100b  \r\nend\u2003\r\n\u2003stort\r\n lost"},
    {"TrimTrailing", [](RebuiltFormats& test) { TrimTrailing(test, ""); },
     L"\u03b1lpha a \u0100b\r\nend\u2003\r\n\u2003start\r\n last"},
    {"TrimLeading", [](RebuiltFormats& test) { TrimLeading(test, ""); },
     L"\u03b1lpha a \u0100b  \r\nend\u2003\r\n\u2003start\r\nlast"},
    {"Unindent", [](RebuiltFormats& test) { UnindentAllLines(test, ""); },
     L"\u03b1lpha a \u0100b  \r\nend\u2003\r\n\u2003start\r\nlast"},
};
INSTANTIATE_TEST_SUITE_P(Commands, CodePageLacks, testing::ValuesIn(kLackingCases),
                         CaseName<LackingCase>);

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

namespace {

// The characters and formats that a window holds, as its writer writes them, and its text in
// UTF-16.
struct Written {
  std::optional<rtf_formats::Runs> runs;
  std::wstring wide;
};
Written WrittenBy(HWND window) {
  GETTEXTEX asked{};
  std::wstring wide(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, L'\0');
  asked.cb = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
  asked.codepage = 1200;
  wide.resize(static_cast<size_t>(SendMessageA(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&asked),
                                               reinterpret_cast<LPARAM>(wide.data()))));
  return {rtf_formats::Read(ui::rich_window::StreamOutOf(window, SF_RTF)), std::move(wide)};
}

// Replace All of about 14,000 matches in two paragraphs of 70 KB with a change of format at every
// word: the control would change each match in place, laying out its whole paragraph again each
// time (for hours); the editor rebuilds the text from pieces, in about the time of an opening.
// Compared through the control's writer: reading every format through the control's messages
// would take minutes here.
TEST_F(RebuiltFormats, ReplaceAllOfManyMatchesInLongFormattedParagraphsRebuildsTheText) {
  const std::string rtf = LongParagraphsRtf(70000, 2);
  TmyR* editor = OpenNew("long.rtf", rtf);
  editor->SetFocus();
  defaults_ = DefaultCharFormat(editor->Handle());
  ASSERT_FALSE(editor->PlainText);
  const std::string text = Text(editor);
  const HWND before = editor->Handle();
  ReplaceAll("fox", "wolf", static_cast<int>(Foxes(text).size()));
  EXPECT_NE(editor->Handle(), before) << "the editor changed the matches in place";
  BareRichEdit reference(defaults_);
  reference.LoadRtf(LongParagraphsRtf(70000, 2, "wolf"));
  const Written shown = WrittenBy(editor->Handle()), expected = WrittenBy(reference.Handle());
  ASSERT_TRUE(shown.runs && expected.runs);
  EXPECT_EQ(shown.wide, expected.wide);
  EXPECT_EQ(shown.runs->FirstDifference(*expected.runs), std::string::npos);
}

}  // namespace

namespace {

// Random documents (random_rtf::Generate) changed through the user's keys, each compared with a
// bare control that read the same RTF and made the same change itself. The seeds of each case
// are in its table, and every case runs the seeds from 1000 to 1039 in tests of their own;
// QUILLORY_RANDOM_SEED and QUILLORY_RANDOM_COUNT run others instead of a case's own (COUNT seeds
// from SEED on, in the first test of every case). A failure names its seed.

enum class RandomChange {
  ReplaceAll,
  TrimTrailing,
  TrimLeading,
  TrimBoth,
  Indent,
  Unindent,
  Delete,
  Backspace,
  TypedLetter,
  Enter,
  PastePlain,
  PasteRich,
};

struct RandomCase {
  std::string name;
  RandomChange change;
  std::vector<uint64_t> seeds;
  // Seeds of a range that the case's first test leaves to this one: QUILLORY_RANDOM_SEED and
  // QUILLORY_RANDOM_COUNT do not change them.
  bool range = false;
  // Documents with pictures now and then.
  bool pictures = false;
};

void PrintTo(const RandomCase& c, std::ostream* out) { *out << c.name; }

// The seeds a case runs: its own, or those that the environment asks for.
std::vector<uint64_t> SeedsOf(const RandomCase& c) {
  const char* first = std::getenv("QUILLORY_RANDOM_SEED");
  const char* count = std::getenv("QUILLORY_RANDOM_COUNT");
  if ((!first && !count) || c.range) return c.seeds;
  const uint64_t from = first ? std::strtoull(first, nullptr, 10) : 1;
  const uint64_t seeds = count ? std::strtoull(count, nullptr, 10) : 1;
  std::vector<uint64_t> asked;
  for (uint64_t seed = from; seed < from + seeds; ++seed) asked.push_back(seed);
  return asked;
}

// Lines of a text as the control holds it (a line ends at CR LF, at a lone CR or at a lone LF):
// where each starts and where its characters end.
std::vector<std::pair<int, int>> WideLines(const std::wstring& text) {
  std::vector<std::pair<int, int>> lines;
  const int length = static_cast<int>(text.size());
  int start = 0;
  for (int at = 0; at < length; ++at) {
    if (text[at] != L'\r' && text[at] != L'\n') continue;
    lines.push_back({start, at});
    if (text[at] == L'\r' && at + 1 < length && text[at + 1] == L'\n') ++at;
    start = at + 1;
  }
  if (start < length) lines.push_back({start, length});
  return lines;
}

// A blank to Trim and to block unindent: a control character or the space. A character that the
// code page lacks (an em space) is none.
bool IsBlank(wchar_t c) { return c <= 0x20; }

// The matches of an ASCII word in the text, without regard to case, each search going on after
// the last match: a character the code page lacks never matches (a Greek alpha is no "a").
std::vector<Stretch> WideMatches(const std::wstring& text, const std::string& what,
                                 const std::string& with) {
  std::vector<Stretch> found;
  const auto fold = [](wchar_t c) { return c < 128 ? static_cast<wchar_t>(std::tolower(c)) : c; };
  for (size_t at = 0; at + what.size() <= text.size();) {
    size_t i = 0;
    while (i < what.size() && fold(text[at + i]) == fold(static_cast<wchar_t>(what[i]))) ++i;
    if (i == what.size()) {
      found.push_back({static_cast<int>(at), static_cast<int>(what.size()), with});
      at += what.size();
    } else {
      ++at;
    }
  }
  return found;
}

std::vector<Stretch> WideBlanks(const std::wstring& text, bool leading, bool trailing) {
  std::vector<Stretch> stretches;
  for (const auto& [start, end] : WideLines(text)) {
    int begin = start, stop = end;
    if (trailing)
      while (stop > begin && IsBlank(text[stop - 1])) --stop;
    if (leading)
      while (begin < stop && IsBlank(text[begin])) ++begin;
    if (begin > start) stretches.push_back({start, begin - start, ""});
    if (stop < end) stretches.push_back({stop, end - stop, ""});
  }
  return stretches;
}

// Block indent of all lines: a blank at the start of each line, but none after a break that
// ends the text. Unindent: the blank that starts a line goes.
std::vector<Stretch> WideLineStarts(const std::wstring& text, bool unindent) {
  std::vector<Stretch> stretches;
  for (const auto& [start, end] : WideLines(text)) {
    if (!unindent) stretches.push_back({start, 0, " "});
    else if (end > start && IsBlank(text[start])) stretches.push_back({start, 1, ""});
  }
  return stretches;
}

// A position where a selection may end: not between CR and LF, not inside a surrogate pair.
int SelectionEdge(const std::wstring& text, int at) {
  while (at > 0 && at < static_cast<int>(text.size()) &&
         ((text[at - 1] == L'\r' && text[at] == L'\n') || (text[at] >= 0xDC00 && text[at] < 0xE000)))
    --at;
  return at;
}

// Whether a stretch of a window holds a picture and the end of a table's row (a lone CR in its
// text). A change of such a stretch keeps no undo step: the rich text that could be put back would
// hold the row as a paragraph, and the control's own step cannot take a picture's taking out back.
bool HoldsRowAndPicture(HWND window, const std::wstring& wide, int start, int end) {
  bool row = false;
  for (int at = start; at < end && !row; ++at)
    row = wide[static_cast<size_t>(at)] == L'\r' &&
          (at + 1 >= static_cast<int>(wide.size()) || wide[static_cast<size_t>(at) + 1] != L'\n');
  if (!row) return false;
  CHARRANGE range{start, end};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return ui::rich_window::StreamOutOf(window, SF_RTF | SFF_SELECTION).find("{\\pict") != std::string::npos;
}

const Road& RoadOf(RandomChange change) {
  switch (change) {
    case RandomChange::Delete: return kDelete;
    case RandomChange::Backspace: return kBackspace;
    case RandomChange::TypedLetter: return kTypedLetter;
    case RandomChange::Enter: return kEnter;
    case RandomChange::PastePlain: return kPastePlain;
    default: return kPasteRich;
  }
}

class RandomRichChanges : public RebuiltFormats, public testing::WithParamInterface<RandomCase> {
 protected:
  // The editor against a bare control, in memory and through a save (a table's rows come back
  // from a save as paragraphs, as from the control's own).
  void ExpectLike(TmyR* editor, HWND reference, bool tables, const std::string& after) {
    const ShownFormats shown = Shown(reference);
    const std::vector<std::string> pictures = PicturesOf(reference);
    // The file that a save writes is compared too, where the control's own save of what it
    // holds opens again with every format (Wine's writer writes a line break, \\line, in the
    // format of the character before it, as it does a tab, and gives the blank that starts some
    // paragraphs no format of its own). The characters that its writer writes as look-alikes,
    // which the editor's save keeps, do not count in that.
    ShownFormats ownSave = SavedByTheControl(reference);
    if (ownSave.text.size() == shown.text.size()) ownSave.text = shown.text, ownSave.wide = shown.wide;
    if (!tables && !SameFormats(TabsAsWritten(ownSave), TabsAsWritten(WithoutFamilies(shown)))) {
      EXPECT_TRUE(SameFormats(TabsAsWritten(Shown(editor->Handle())), TabsAsWritten(shown)))
          << "in the editor" << after;
      EXPECT_EQ(PicturesOf(editor->Handle()), pictures) << "the pictures in the editor" << after;
      return;
    }
    if (!tables) return ExpectShows(editor, shown, after, nullptr, pictures);
    ExpectShows(editor, shown, after, &WithHeldCharacters(ownSave, shown), pictures);
  }

  // After Ctrl+Z of a change whose stretch holds a table's row and a picture: a change that
  // takes the picture out cannot be taken back (the control's own Undo could not, and the
  // editor's pieces would bring the row back as a paragraph), and stays as it was; one that the
  // editor can take back comes back whole.
  void ExpectKeptOrTakenBack(TmyR* editor, const BareRichEdit& changed, const random_rtf::Document& document) {
    const bool kept = SameFormats(TabsAsWritten(Shown(editor->Handle())), TabsAsWritten(Shown(changed.Handle())));
    if (kept) return ExpectLike(editor, changed.Handle(), document.tables, " after Ctrl+Z, which keeps it");
    BareRichEdit original(defaults_);
    original.LoadRtf(document.rtf);
    ExpectLike(editor, original.Handle(), document.tables, " after Ctrl+Z");
  }

  void RunSeed(RandomChange change, uint64_t seed, bool pictures) {
    const random_rtf::Document document = random_rtf::Generate(seed, 16000, pictures);
    random_rtf::Random random(seed * 7919 + static_cast<uint64_t>(change));
    TmyR* editor = OpenNew("random" + std::to_string(seed) + ".rtf", document.rtf);
    editor->SetFocus();
    defaults_ = DefaultCharFormat(editor->Handle());
    ASSERT_FALSE(editor->PlainText);
    ASSERT_FALSE(editor->WordWrap());
    BareRichEdit reference(defaults_);
    reference.LoadRtf(document.rtf);
    const std::wstring wide = reference.Wide();
    const ShownFormats opened = Shown(reference.Handle());
    ASSERT_TRUE(SameFormats(Shown(editor->Handle()), opened)) << "as opened";
    editor->Select(0, 0);

    std::vector<Stretch> stretches;
    const auto command = [&](std::vector<Stretch> made, const std::function<void()>& keys) {
      stretches = std::move(made);
      keys();
    };
    switch (change) {
      case RandomChange::ReplaceAll: {
        // A word the text holds, and what takes its place: longer, shorter or nothing.
        std::string what;
        for (int attempt = 0; attempt < 20 && stretches.empty(); ++attempt) {
          what = random.Pick(random_rtf::SearchWords());
          static const std::vector<std::string> kWith{"wolf", "", "X", "a b"};
          stretches = WideMatches(wide, what, random.Pick(kWith));
        }
        ASSERT_FALSE(stretches.empty());
        ReplaceAll(what, stretches.front().text, static_cast<int>(stretches.size()));
        break;
      }
      case RandomChange::TrimTrailing:
      case RandomChange::TrimLeading:
      case RandomChange::TrimBoth: {
        const bool leading = change != RandomChange::TrimTrailing;
        const bool trailing = change != RandomChange::TrimLeading;
        const char key = change == RandomChange::TrimTrailing ? 'T'
                         : change == RandomChange::TrimLeading ? 'G'
                                                                : 'B';
        command(WideBlanks(wide, leading, trailing), [&] {
          ExpectTrimQuestion();
          PressKey(key, kCtrl);
        });
        break;
      }
      case RandomChange::Indent:
      case RandomChange::Unindent: {
        const bool unindent = change == RandomChange::Unindent;
        command(WideLineStarts(wide, unindent), [&] {
          PressKey('A', kCtrl);
          PressKey(unindent ? 'U' : 'L', kCtrl | kShift);
        });
        break;
      }
      default:
        break;
    }
    if (!stretches.empty() || change == RandomChange::ReplaceAll) {
      const bool noStep =
          HoldsRowAndPicture(reference.Handle(), wide, stretches.front().start,
                             stretches.back().start + stretches.back().length);
      for (auto stretch = stretches.rbegin(); stretch != stretches.rend(); ++stretch) {
        reference.Select(stretch->start, stretch->start + stretch->length);
        reference.ReplaceSelection(stretch->text);
      }
      ExpectLike(editor, reference.Handle(), document.tables, "");
      const ShownFormats changed = Shown(reference.Handle());
      PressKey('Z', kCtrl);
      // Replace All and block indent and unindent are taken back whole; Trim empties the history.
      if (noStep) return ExpectKeptOrTakenBack(editor, reference, document);
      if (change == RandomChange::ReplaceAll || change == RandomChange::Indent ||
          change == RandomChange::Unindent) {
        BareRichEdit original(defaults_);
        original.LoadRtf(document.rtf);
        return ExpectLike(editor, original.Handle(), document.tables, " after Ctrl+Z");
      }
      EXPECT_TRUE(SameFormats(TabsAsWritten(Shown(editor->Handle())), TabsAsWritten(changed)))
          << "after Ctrl+Z";
      return;
    }
    if (change <= RandomChange::Unindent) return;  // nothing to change

    // A large selection from the first third of the text to its last third.
    const Road& road = RoadOf(change);
    if (road.autoIndent) {
      ASSERT_TRUE(form->mnuAutoindent->Checked()) << "as the program starts";
    }
    if (road.richClipboard) SetClipboardRtf(kPastedRtf, kPastedText);
    else testing_support::SetClipboardText(kPlainClipboard);
    const int length = static_cast<int>(wide.size());
    const int start = SelectionEdge(wide, random.Below(length / 3));
    const int end = SelectionEdge(wide, length - random.Below(length / 3));
    SCOPED_TRACE("selection " + std::to_string(start) + " to " + std::to_string(end));
    const bool noStep = HoldsRowAndPicture(reference.Handle(), wide, start, end);
    editor->Select(start, end);
    reference.Select(start, end);
    road.keys();
    road.reference(reference);
    ExpectLike(editor, reference.Handle(), document.tables, "");
    PressKey('Z', kCtrl);
    if (noStep) return ExpectKeptOrTakenBack(editor, reference, document);
    BareRichEdit original(defaults_);
    original.LoadRtf(document.rtf);
    ExpectLike(editor, original.Handle(), document.tables, " after Ctrl+Z");
  }
};

// The editor's change of a random document, through its keys, shows what the control's own
// change shows, and Ctrl+Z after it does what it does after the control's own.
TEST_P(RandomRichChanges, ShowAsTheControlsOwnChange) {
  const std::vector<uint64_t> seeds = SeedsOf(GetParam());
  ASSERT_FALSE(seeds.empty());
  for (const uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (run again with QUILLORY_RANDOM_SEED=" + std::to_string(seed) +
                 " QUILLORY_RANDOM_COUNT=1)");
    RunSeed(GetParam().change, seed, GetParam().pictures);
    if (HasFailure()) break;
  }
}

// Every case runs its own seeds, and then the seeds from 1000 to 1039, four to a test, so that
// CTest runs them side by side (a seed takes a few seconds).
constexpr uint64_t kRangeStart = 1000;
constexpr uint64_t kRangeSeeds = 40;
constexpr uint64_t kSeedsPerTest = 4;

std::vector<RandomCase> RandomCases() {
  const std::vector<RandomCase> own{
      {"ReplaceAll", RandomChange::ReplaceAll, {1, 2}},
      {"TrimTrailing", RandomChange::TrimTrailing, {4}},
      {"TrimLeading", RandomChange::TrimLeading, {6}},
      {"TrimBoth", RandomChange::TrimBoth, {8}},
      {"Indent", RandomChange::Indent, {10}},
      {"Unindent", RandomChange::Unindent, {12}},
      // 3002 and 3003: a selection that begins or ends within a paragraph whose format Wine's
      // writer leaves out of the pieces.
      {"Delete", RandomChange::Delete, {14, 3002}},
      {"Backspace", RandomChange::Backspace, {16, 3003}},
      {"TypedLetter", RandomChange::TypedLetter, {17}},
      {"Enter", RandomChange::Enter, {19}},
      {"PastePlain", RandomChange::PastePlain, {20}},
      {"PasteRich", RandomChange::PasteRich, {21, 22}},
  };
  std::vector<RandomCase> cases = own;
  // And documents with pictures, four seeds to a test.
  for (const RandomCase& c : own)
    cases.push_back({c.name + "WithPictures", c.change, {2000, 2001, 2002, 2003}, false, true});
  for (const RandomCase& c : own) {
    for (uint64_t from = kRangeStart; from < kRangeStart + kRangeSeeds; from += kSeedsPerTest) {
      const uint64_t to = from + kSeedsPerTest - 1;
      RandomCase range{c.name + "Seeds" + std::to_string(from) + "To" + std::to_string(to), c.change,
                       {}, true};
      for (uint64_t seed = from; seed <= to; ++seed) range.seeds.push_back(seed);
      cases.push_back(std::move(range));
    }
  }
  return cases;
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRichChanges, testing::ValuesIn(RandomCases()),
                         CaseName<RandomCase>);

}  // namespace
