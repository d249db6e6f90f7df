// What a rich-edit control shows, read through its own messages: its text, the format of every
// character, of every paragraph and of the end of the text; two readings compared as a user would
// look for their differences (the line, its text, the two formats). Also a bare control of the
// test's own, to read RTF into and to make a change in the control's own way.
#pragma once
#include <windows.h>

#include <richedit.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testing_support {

// Characters [start, end) that share one format.
struct FormatRun {
  int start = 0;
  int end = 0;
  std::string format;
};

struct ShownFormats {
  std::string text;
  // The same text as the control holds it, in UTF-16: a character that the code page lacks shows
  // in `text` as "?" or as a look-alike, here as itself.
  std::wstring wide;
  // In order, covering the text; neighbours differ. A line break (CR LF) is a run of its own or
  // part of one, as its format says.
  std::vector<FormatRun> characters;
  // One per paragraph, the last one being the paragraph of the end of the text.
  std::vector<std::string> paragraphs;
  // The format at the end of the text: what typing on an empty last line gets.
  std::string endOfText;
};

// The visible character format in words: face, size, colour ("auto" for the automatic colour),
// then the effects that are on (an underline with its kind), offset, charset, background; and,
// where asked, the font's family (pitch and family) where it has one. The control's writer writes
// no family, so a text that went through a file has none: families are asked for where a window is
// compared with a window.
enum class FontFamilies { Left, Shown };
std::string DescribeCharacters(const CHARFORMAT2A& format, FontFamilies families = FontFamilies::Left);
// The visible paragraph format in words: alignment, indents, then what differs from the plain
// paragraph (tab stops, numbering, space before and after, line spacing).
std::string DescribeParagraph(const PARAFORMAT2& format);

// Reads the control. Its selection, scroll position and event mask are as before afterwards,
// and the selection is shown (EM_HIDESELECTION FALSE), as in the editor.
ShownFormats ReadShownFormats(HWND control, FontFamilies families = FontFamilies::Left);
// The same formats without the fonts' families: what a file of them opens as.
ShownFormats WithoutFamilies(ShownFormats formats);

// The control's rich-text writer writes no format of a tab's own: a tab is written, and read back,
// in the format of the character before it (RtfWriter.TabTakesTheFormatBeforeIt). Every save
// of a rich text does that, as does every road that copies a rich text through that writer; the
// formats are compared with each tab in the format of the character before it.
ShownFormats TabsAsWritten(ShownFormats formats);

// Passes when both show the same text with the same formats; else reports where the texts first
// differ, and the stretches of characters and the paragraphs whose formats differ before that,
// grouped by the pair of formats (the first of each with its line and that line's text, then how
// many more and on which lines), and the end of the text.
testing::AssertionResult SameFormats(const ShownFormats& actual, const ShownFormats& expected);

// The default character format of a control (EM_GETCHARFORMAT SCF_DEFAULT).
CHARFORMAT2A DefaultCharFormat(HWND control);

// A hidden rich-edit 1.0 control ("RICHEDIT") of the test's own, without word wrap, that starts
// with this default character format on itself and its empty text.
class BareRichEdit {
 public:
  explicit BareRichEdit(const CHARFORMAT2A& defaults);
  ~BareRichEdit();
  BareRichEdit(const BareRichEdit&) = delete;
  BareRichEdit& operator=(const BareRichEdit&) = delete;
  HWND Handle() const { return window_; }

  // Replaces the whole text with this RTF (EM_STREAMIN SF_RTF).
  void LoadRtf(const std::string& rtf);
  // The whole text as RTF (EM_STREAMOUT SF_RTF), as a save writes it.
  std::string SaveRtf() const;
  std::string Text() const;
  // The text in UTF-16 (EM_GETTEXTEX), every character as the control holds it.
  std::wstring Wide() const;
  void Select(int start, int end);
  // Replaces the selection with plain characters (EM_REPLACESEL).
  void ReplaceSelection(const std::string& text);
  // Replaces the selection with UTF-16 characters (EM_SETTEXTEX), which the code page need not
  // have.
  void ReplaceSelectionWide(const std::wstring& text);

 private:
  HWND window_ = nullptr;
};

// What this RTF shows once read into a fresh bare control with these defaults: how a saved
// file looks when it is opened again.
ShownFormats ReadRtfAsOpened(const std::string& rtf, const CHARFORMAT2A& defaults);

}  // namespace testing_support
