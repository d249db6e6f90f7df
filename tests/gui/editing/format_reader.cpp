#include "tests/gui/editing/format_reader.h"

#include "ui/rich_edit.h"
#include "ui/rich_edit_window.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// Where a description names the font's family: always last.
constexpr char kFamily[] = " family ";

}  // namespace

namespace {

// What EM_GETCHARFORMAT reports for a stretch: a mask of the attributes that hold throughout,
// the values (colour, offset, charset, background, face, size) of its first run and the effects of
// its last. Wine's control clears the mask's bits of bold, italic, underline and its kind,
// strikeout, protected, link, super/subscript, face, size and the colour's value where they vary;
// it leaves set those of the automatic colour (an automatic run beside an explicit one of the
// same value looks uniform), hidden, offset, charset and background, whatever the stretch holds.
constexpr DWORD kCharacterMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_UNDERLINETYPE |
                                 CFM_STRIKEOUT | CFM_PROTECTED | CFM_LINK | CFM_SUPERSCRIPT |
                                 CFM_FACE | CFM_SIZE | CFM_COLOR;
// The paragraph attributes that DescribeParagraph shows; the control clears the bit of each one
// that varies among the selected paragraphs (tab stops too when only their places differ).
constexpr DWORD kParagraphMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET |
                                 PFM_TABSTOPS | PFM_NUMBERING | PFM_SPACEBEFORE |
                                 PFM_SPACEAFTER | PFM_LINESPACING;

std::string Rgb(COLORREF color) {
  char text[8];
  std::snprintf(text, sizeof(text), "#%02x%02x%02x", GetRValue(color), GetGValue(color),
                GetBValue(color));
  return text;
}

std::string Twips(LONG value) { return std::to_string(value); }

// Characters as a report shows them: line breaks and tabs written out, cut after `limit`.
std::string Visible(const std::string& text, size_t limit = 60) {
  std::string out;
  for (const char c : text.substr(0, limit)) {
    if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  if (text.size() > limit) out += "...";
  return out;
}

// Where a paragraph's characters end and its line break ends.
struct Paragraph {
  int start = 0;
  int textEnd = 0;
  int breakEnd = 0;
};

// Paragraphs end at CR LF, or at a lone CR or LF, which the control keeps as one character.
std::vector<Paragraph> SplitParagraphs(const std::string& text) {
  std::vector<Paragraph> paragraphs;
  const int length = static_cast<int>(text.size());
  int start = 0;
  for (int at = 0; at < length; ++at) {
    if (text[at] != '\r' && text[at] != '\n') continue;
    const int breakEnd = (text[at] == '\r' && at + 1 < length && text[at + 1] == '\n') ? at + 2
                                                                                        : at + 1;
    paragraphs.push_back({start, at, breakEnd});
    start = breakEnd;
    at = breakEnd - 1;
  }
  paragraphs.push_back({start, length, length});
  return paragraphs;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

class Reader {
 public:
  Reader(HWND control, FontFamilies families) : control_(control), families_(families) {
    SendMessageA(control_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection_));
    mask_ = static_cast<DWORD>(SendMessageA(control_, EM_SETEVENTMASK, 0, 0));
    SendMessageA(control_, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll_));
    // Each new selection costs a shown selection its drawing: about 80 us a character instead of
    // 6 to 12 in a text of 1,000 lines. A shown control also brings the caret into view at each
    // one, which in a line of 16,000 characters takes milliseconds; with drawing off it does not
    // (Wine then takes WS_VISIBLE out of the style, and gives it back with drawing).
    SendMessageA(control_, EM_HIDESELECTION, TRUE, 0);
    drawn_ = (GetWindowLongA(control_, GWL_STYLE) & WS_VISIBLE) != 0;
    if (drawn_) SendMessageA(control_, WM_SETREDRAW, FALSE, 0);
  }
  ~Reader() {
    SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection_));
    SendMessageA(control_, EM_HIDESELECTION, FALSE, 0);
    SendMessageA(control_, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll_));
    if (drawn_) {
      SendMessageA(control_, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(control_, nullptr, TRUE);
    }
    SendMessageA(control_, EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask_));
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  ShownFormats Read() {
    const int length = GetWindowTextLengthA(control_);
    shown_.text.assign(static_cast<size_t>(length) + 1, '\0');
    TEXTRANGEA range{{0, length}, shown_.text.data()};
    const LRESULT copied =
        SendMessageA(control_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    shown_.text.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
    // EM_GETTEXTRANGE of the control's ANSI window gives the code page's bytes (Wine's best fit:
    // a Greek alpha comes out as "a"); EM_GETTEXTEX in UTF-16 gives what it holds.
    shown_.wide.assign(static_cast<size_t>(length) + 1, L'\0');
    GETTEXTEX asked{};
    asked.cb = static_cast<DWORD>(shown_.wide.size() * sizeof(wchar_t));
    asked.flags = GT_DEFAULT;
    asked.codepage = 1200;
    const LRESULT units = SendMessageA(control_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&asked),
                                       reinterpret_cast<LPARAM>(shown_.wide.data()));
    shown_.wide.resize(static_cast<size_t>(std::max<LRESULT>(units, 0)));
    const std::vector<Paragraph> paragraphs = SplitParagraphs(shown_.text);
    for (const Paragraph& paragraph : paragraphs) {
      if (paragraph.textEnd > paragraph.start) ReadCharacters(paragraph.start, paragraph.textEnd);
      // A line break is one unit: a selection that ends between its CR and LF moves.
      if (paragraph.breakEnd > paragraph.textEnd)
        Append(paragraph.textEnd, paragraph.breakEnd,
               DescribeCharacters(AskCharacters(paragraph.textEnd, paragraph.breakEnd), families_));
    }
    shown_.paragraphs.resize(paragraphs.size());
    ReadParagraphs(paragraphs, 0, static_cast<int>(paragraphs.size()));
    shown_.endOfText = DescribeCharacters(AskCharacters(length, length + 1), families_);
    return std::move(shown_);
  }

 private:
  CHARFORMAT2A AskCharacters(int start, int end) {
    CHARRANGE range{start, end};
    SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMAT2A format{};
    format.cbSize = sizeof(format);
    SendMessageA(control_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
  }

  PARAFORMAT2 AskParagraphs(int start, int end) {
    CHARRANGE range{start, end};
    SendMessageA(control_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    PARAFORMAT2 format{};
    format.cbSize = sizeof(format);
    SendMessageA(control_, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
    return format;
  }

  std::string DescribeAt(int position) {
    return DescribeCharacters(AskCharacters(position, position + 1), families_);
  }

  // Each selection walks the control's paragraphs from the first one, so a whole stretch is asked
  // about first and split only where the mask says that it varies.
  void ReadCharacters(int start, int end) {
    const CHARFORMAT2A answer = AskCharacters(start, end);
    if (end - start > 1 && (answer.dwMask & kCharacterMask) != kCharacterMask) {
      const int split = SplitPoint(start, end);
      ReadCharacters(start, split);
      ReadCharacters(split, end);
      return;
    }
    ReadUncovered(start, end);
  }

  // A stretch of one format as far as the mask can tell. What it cannot tell is looked at
  // character by character where words begin and end, where formats change in practice (a piece
  // of RTF begins a line, a control word stands between words), and at the stretch's last
  // character; between two such characters that differ, the change is searched for. A change of
  // only these attributes that neither reaches a word's first character nor lasts to its end goes
  // unseen.
  void ReadUncovered(int start, int end) {
    int runStart = start, checked = start;
    std::string format = DescribeAt(start);
    for (int at = start + 1; at < end; ++at) {
      const bool wordEdge = IsBlank(shown_.text[at - 1]) != IsBlank(shown_.text[at]);
      if (!wordEdge && at != end - 1) continue;
      std::string here = DescribeAt(at);
      if (here != format) {
        // The first character after `checked` that differs from it.
        int from = checked + 1, to = at;
        while (from < to) {
          const int middle = from + (to - from) / 2;
          if (DescribeAt(middle) != format) to = middle;
          else from = middle + 1;
        }
        if (to != at) here = DescribeAt(to);
        Append(runStart, to, format);
        runStart = to;
        format = here;
        at = to;
      }
      checked = at;
    }
    Append(runStart, end, format);
  }

  // Formats mostly change where a word begins or ends: the word boundary nearest the middle, else
  // the middle.
  int SplitPoint(int start, int end) const {
    const int middle = start + (end - start) / 2;
    const auto boundary = [&](int at) {
      return at > start && at < end && IsBlank(shown_.text[at - 1]) != IsBlank(shown_.text[at]);
    };
    for (int distance = 0; distance <= (end - start) / 2; ++distance) {
      if (boundary(middle - distance)) return middle - distance;
      if (boundary(middle + distance)) return middle + distance;
    }
    return middle;
  }

  void Append(int start, int end, const std::string& format) {
    if (!shown_.characters.empty() && shown_.characters.back().format == format &&
        shown_.characters.back().end == start) {
      shown_.characters.back().end = end;
      return;
    }
    shown_.characters.push_back({start, end, format});
  }

  // Paragraphs [first, last), asked about together, and halved while the mask says that they
  // differ.
  void ReadParagraphs(const std::vector<Paragraph>& paragraphs, int first, int last) {
    const PARAFORMAT2 answer =
        AskParagraphs(paragraphs[first].start, paragraphs[last - 1].textEnd);
    if ((answer.dwMask & kParagraphMask) == kParagraphMask || last - first == 1) {
      std::fill(shown_.paragraphs.begin() + first, shown_.paragraphs.begin() + last,
                DescribeParagraph(answer));
      return;
    }
    const int middle = first + (last - first) / 2;
    ReadParagraphs(paragraphs, first, middle);
    ReadParagraphs(paragraphs, middle, last);
  }

  HWND control_;
  FontFamilies families_;
  CHARRANGE selection_{};
  DWORD mask_ = 0;
  POINT scroll_{};
  bool drawn_ = false;
  ShownFormats shown_;
};

// The line of `text` that holds `position`: its number (from 1), its start and its characters.
struct LineAt {
  int number = 1;
  size_t start = 0;
  std::string text;
};

LineAt LineOf(const std::string& text, size_t position) {
  LineAt line;
  position = std::min(position, text.size());
  for (size_t at = 0; at < position; ++at) {
    if (text[at] == '\n') {
      ++line.number;
      line.start = at + 1;
    }
  }
  size_t end = line.start;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  line.text = text.substr(line.start, end - line.start);
  return line;
}

// The format of each run list at a position, walked from the start.
class RunWalker {
 public:
  explicit RunWalker(const std::vector<FormatRun>& runs) : runs_(runs) {}
  // The format at `position` and where it ends; positions only grow.
  const FormatRun* At(int position) {
    while (index_ < runs_.size() && runs_[index_].end <= position) ++index_;
    return index_ < runs_.size() && runs_[index_].start <= position ? &runs_[index_] : nullptr;
  }

 private:
  const std::vector<FormatRun>& runs_;
  size_t index_ = 0;
};

// How many kinds of difference a report shows, and how many lines of each.
constexpr size_t kShownDifferences = 8;
constexpr size_t kListedLines = 8;

// Differences of one kind of item, grouped by the pair of formats: the first place of each pair,
// how many more there are and on which lines.
class Differences {
 public:
  explicit Differences(const char* items) : items_(items) {}
  // `place` names the item (its line, the line's text) the first time a pair is seen.
  void Add(const std::string& shown, const std::string& expected, int line,
           const std::function<std::string()>& place) {
    ++count_;
    for (Group& group : groups_) {
      if (group.shown == shown && group.expected == expected) {
        if (group.lines.size() < kListedLines) group.lines.push_back(line);
        ++group.count;
        return;
      }
    }
    groups_.push_back({shown, expected, place(), {}, 1});
  }
  bool Empty() const { return count_ == 0; }
  void Report(std::ostream& out) const {
    if (Empty()) return;
    out << "\n" << count_ << " " << items_ << " differ in format, in " << groups_.size()
        << (groups_.size() == 1 ? " way:" : " ways:");
    for (size_t index = 0; index < groups_.size() && index < kShownDifferences; ++index) {
      const Group& group = groups_[index];
      out << "\n" << group.first << "\n   shown: " << group.shown << "\nexpected: " << group.expected;
      if (group.count > 1) {
        out << "\n   and " << group.count - 1 << " more like it, on lines";
        for (const int line : group.lines) out << " " << line;
        if (group.count - 1 > static_cast<int>(group.lines.size())) out << " ...";
      }
    }
    if (groups_.size() > kShownDifferences)
      out << "\n(and " << groups_.size() - kShownDifferences << " more ways)";
  }

 private:
  struct Group {
    std::string shown, expected, first;
    std::vector<int> lines;
    int count;
  };
  const char* items_;
  std::vector<Group> groups_;
  int count_ = 0;
};

}  // namespace

std::string DescribeCharacters(const CHARFORMAT2A& format, FontFamilies families) {
  std::string out = format.szFaceName;
  char size[16];
  if (format.yHeight % 20 == 0) std::snprintf(size, sizeof(size), " %ldpt", format.yHeight / 20);
  else std::snprintf(size, sizeof(size), " %.2fpt", format.yHeight / 20.0);
  out += size;
  out += (format.dwEffects & CFE_AUTOCOLOR) ? " auto" : " " + Rgb(format.crTextColor);
  const DWORD effects = format.dwEffects;
  if (effects & CFE_BOLD) out += " bold";
  if (effects & CFE_ITALIC) out += " italic";
  if (effects & CFE_UNDERLINE) {
    switch (format.bUnderlineType) {
      case CFU_UNDERLINE: out += " underline"; break;
      case CFU_UNDERLINEWORD: out += " underline(words)"; break;
      case CFU_UNDERLINEDOUBLE: out += " underline(double)"; break;
      case CFU_UNDERLINEDOTTED: out += " underline(dotted)"; break;
      default: out += " underline(" + std::to_string(format.bUnderlineType) + ")";
    }
  }
  if (effects & CFE_STRIKEOUT) out += " strike";
  if (effects & CFE_SUPERSCRIPT) out += " superscript";
  if (effects & CFE_SUBSCRIPT) out += " subscript";
  if (effects & CFE_PROTECTED) out += " protected";
  if (effects & CFE_HIDDEN) out += " hidden";
  if (effects & CFE_LINK) out += " link";
  if (format.yOffset != 0) out += " offset " + Twips(format.yOffset);
  out += " charset " + std::to_string(format.bCharSet);
  if (!(effects & CFE_AUTOBACKCOLOR)) out += " on " + Rgb(format.crBackColor);
  if (families == FontFamilies::Shown && format.bPitchAndFamily != 0)
    out += kFamily + std::to_string(format.bPitchAndFamily);
  return out;
}

std::string DescribeParagraph(const PARAFORMAT2& format) {
  std::string out;
  switch (format.wAlignment) {
    case PFA_LEFT: out = "left"; break;
    case PFA_RIGHT: out = "right"; break;
    case PFA_CENTER: out = "centred"; break;
    case PFA_JUSTIFY: out = "justified"; break;
    default: out = "alignment " + std::to_string(format.wAlignment);
  }
  out += ", start " + Twips(format.dxStartIndent) + ", right " + Twips(format.dxRightIndent) +
         ", offset " + Twips(format.dxOffset);
  if (format.cTabCount > 0) {
    out += ", tabs";
    for (int tab = 0; tab < std::min<int>(format.cTabCount, MAX_TAB_STOPS); ++tab)
      out += " " + Twips(format.rgxTabs[tab]);
  }
  if (format.wNumbering != 0) out += ", numbering " + std::to_string(format.wNumbering);
  if (format.dySpaceBefore != 0) out += ", before " + Twips(format.dySpaceBefore);
  if (format.dySpaceAfter != 0) out += ", after " + Twips(format.dySpaceAfter);
  // Single spacing is rule 0, or rule 5 (twentieths of a line) with 20.
  const bool single = format.bLineSpacingRule == 0 ||
                      (format.bLineSpacingRule == 5 && format.dyLineSpacing == 20);
  if (!single)
    out += ", spacing rule " + std::to_string(format.bLineSpacingRule) + " of " +
           Twips(format.dyLineSpacing);
  return out;
}

ShownFormats ReadShownFormats(HWND control, FontFamilies families) {
  return Reader(control, families).Read();
}

ShownFormats WithoutFamilies(ShownFormats formats) {
  const auto strip = [](std::string& format) {
    const size_t at = format.find(kFamily);
    if (at != std::string::npos) format.erase(at);
  };
  for (FormatRun& run : formats.characters) strip(run.format);
  strip(formats.endOfText);
  // Neighbours that differed only in their families are one stretch.
  std::vector<FormatRun> runs;
  for (const FormatRun& run : formats.characters) {
    if (!runs.empty() && runs.back().format == run.format) runs.back().end = run.end;
    else runs.push_back(run);
  }
  formats.characters = std::move(runs);
  return formats;
}

ShownFormats TabsAsWritten(ShownFormats formats) {
  std::vector<std::string> each;
  each.reserve(formats.text.size());
  for (const FormatRun& run : formats.characters)
    for (int at = run.start; at < run.end; ++at) each.push_back(run.format);
  for (size_t at = 1; at < each.size() && at < formats.text.size(); ++at)
    if (formats.text[at] == '\t') each[at] = each[at - 1];
  std::vector<FormatRun> runs;
  for (size_t at = 0; at < each.size(); ++at) {
    if (!runs.empty() && runs.back().format == each[at]) ++runs.back().end;
    else runs.push_back({static_cast<int>(at), static_cast<int>(at) + 1, each[at]});
  }
  formats.characters = std::move(runs);
  return formats;
}

testing::AssertionResult SameFormats(const ShownFormats& actual, const ShownFormats& expected) {
  std::ostringstream report;
  const std::string& text = expected.text;
  size_t common = 0;
  while (common < actual.text.size() && common < text.size() &&
         actual.text[common] == text[common])
    ++common;
  if (actual.text != text) {
    const LineAt line = LineOf(text, common);
    // Up to 40 characters before the difference and 40 from it on.
    const auto around = [&](const std::string& whole) {
      const size_t from = common < 40 ? 0 : common - 40;
      return (from > 0 ? "..." : "") + Visible(whole.substr(from, common - from), 40) + "|" +
             Visible(whole.substr(common), 40);
    };
    report << "\nthe text differs from line " << line.number << ", column " << common - line.start
           << " (position " << common << "; lengths " << actual.text.size() << " and "
           << text.size() << "), at the bar:\n   shown: \"" << around(actual.text)
           << "\"\nexpected: \"" << around(text) << "\"\n(formats are compared up to there)";
  } else if (actual.wide != expected.wide) {
    size_t at = 0;
    while (at < actual.wide.size() && at < expected.wide.size() && actual.wide[at] == expected.wide[at])
      ++at;
    const LineAt line = LineOf(text, at);
    const auto unit = [](const std::wstring& wide, size_t at) {
      char hex[16] = "end";
      if (at < wide.size()) std::snprintf(hex, sizeof(hex), "U+%04X", static_cast<unsigned>(wide[at]));
      return std::string(hex);
    };
    report << "\nthe characters differ where the code page shows the same, from line " << line.number
           << ", column " << at - line.start << " (position " << at << "): shown " << unit(actual.wide, at)
           << ", expected " << unit(expected.wide, at) << ", in \"" << Visible(line.text) << "\"";
  }

  // Characters: the stretches in which both formats stay the same and differ, by kind.
  Differences characters("stretches of characters");
  {
    RunWalker shownRuns(actual.characters), wantedRuns(expected.characters);
    for (int at = 0; at < static_cast<int>(common);) {
      const FormatRun* shown = shownRuns.At(at);
      const FormatRun* wanted = wantedRuns.At(at);
      if (!shown || !wanted) break;
      const int end = std::min({shown->end, wanted->end, static_cast<int>(common)});
      if (shown->format != wanted->format) {
        const LineAt line = LineOf(text, static_cast<size_t>(at));
        characters.Add(shown->format, wanted->format, line.number, [&] {
          return "line " + std::to_string(line.number) + ", column " +
                 std::to_string(at - line.start) + ", \"" +
                 Visible(text.substr(at, end - at), 30) + "\" in \"" + Visible(line.text) + "\"";
        });
      }
      at = end;
    }
  }

  // Paragraphs, as far as they start within the common text.
  Differences paragraphs("paragraphs");
  {
    const std::vector<Paragraph> bounds = SplitParagraphs(text);
    for (size_t index = 0; index < bounds.size() && index < actual.paragraphs.size() &&
                           index < expected.paragraphs.size();
         ++index) {
      if (static_cast<size_t>(bounds[index].start) > common) break;
      if (actual.paragraphs[index] == expected.paragraphs[index]) continue;
      const int line = static_cast<int>(index) + 1;
      paragraphs.Add(actual.paragraphs[index], expected.paragraphs[index], line, [&] {
        return "paragraph of line " + std::to_string(line) + " \"" +
               Visible(text.substr(bounds[index].start,
                                   bounds[index].textEnd - bounds[index].start)) +
               "\"";
      });
    }
  }
  characters.Report(report);
  paragraphs.Report(report);

  const bool endDiffers = actual.text == text && actual.endOfText != expected.endOfText;
  if (endDiffers) {
    report << "\nthe end of the text (what typing on an empty last line gets):\n   shown: "
           << actual.endOfText << "\nexpected: " << expected.endOfText;
  }
  if (actual.text == text && actual.wide == expected.wide && characters.Empty() &&
      paragraphs.Empty() && !endDiffers)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << report.str();
}

CHARFORMAT2A DefaultCharFormat(HWND control) {
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(control, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  return format;
}

BareRichEdit::BareRichEdit(const CHARFORMAT2A& defaults) {
  // The window class exists once the library is loaded.
  static HMODULE library = LoadLibraryA("RICHED32.DLL");
  if (!library) throw std::runtime_error("RICHED32.DLL cannot be loaded");
  window_ = CreateWindowExA(0, "RICHEDIT", "",
                            WS_POPUP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
                                ES_AUTOHSCROLL,
                            0, 0, 600, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!window_) throw std::runtime_error("a RICHEDIT window cannot be made");
  SendMessageA(window_, EM_EXLIMITTEXT, 0, 0x7FFFFFF0);
  SendMessageA(window_, EM_SETTARGETDEVICE, 0, 1);
  // The format comes over whole, as the editor's fresh windows take it.
  CHARFORMAT2A format = defaults;
  format.cbSize = sizeof(format);
  SendMessageA(window_, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(window_, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

BareRichEdit::~BareRichEdit() { DestroyWindow(window_); }

void BareRichEdit::LoadRtf(const std::string& rtf) { ui::rich_window::StreamInto(window_, rtf, SF_RTF); }

std::string BareRichEdit::SaveRtf() const { return ui::rich_window::StreamOutOf(window_, SF_RTF); }

std::string BareRichEdit::Text() const {
  const int length = GetWindowTextLengthA(window_);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  TEXTRANGEA range{{0, length}, text.data()};
  const LRESULT copied = SendMessageA(window_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
  text.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
  return text;
}

std::wstring BareRichEdit::Wide() const {
  std::wstring wide(static_cast<size_t>(GetWindowTextLengthA(window_)) + 1, L'\0');
  GETTEXTEX asked{};
  asked.cb = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
  asked.flags = GT_DEFAULT;
  asked.codepage = 1200;
  const LRESULT units = SendMessageA(window_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&asked),
                                     reinterpret_cast<LPARAM>(wide.data()));
  wide.resize(static_cast<size_t>(std::max<LRESULT>(units, 0)));
  return wide;
}

void BareRichEdit::ReplaceSelectionWide(const std::wstring& text) {
  SETTEXTEX how{ST_SELECTION, 1200};
  SendMessageA(window_, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
               reinterpret_cast<LPARAM>(text.c_str()));
}

void BareRichEdit::Select(int start, int end) {
  CHARRANGE range{start, end};
  SendMessageA(window_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void BareRichEdit::ReplaceSelection(const std::string& text) {
  SendMessageA(window_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

ShownFormats ReadRtfAsOpened(const std::string& rtf, const CHARFORMAT2A& defaults) {
  BareRichEdit control(defaults);
  control.LoadRtf(rtf);
  return ReadShownFormats(control.Handle());
}

}  // namespace testing_support
