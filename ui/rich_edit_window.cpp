#include "ui/rich_edit_window.h"

#include <algorithm>
#include <map>

#include "ui/component.h"
#include "ui/rtf_regroup.h"
#include "ui/rtf_text.h"

namespace ui::rich_window {

namespace {

struct StreamBuffer {
  const std::string* in = nullptr;
  size_t pos = 0;
  std::string* out = nullptr;
};

DWORD CALLBACK StreamInCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
  auto* stream = reinterpret_cast<StreamBuffer*>(cookie);
  size_t n = std::min(static_cast<size_t>(size), stream->in->size() - stream->pos);
  // A chunk that ended between CR and LF would make the control count an extra line.
  if (n > 1 && stream->pos + n < stream->in->size() && (*stream->in)[stream->pos + n - 1] == '\r')
    --n;
  std::copy_n(stream->in->data() + stream->pos, n, buffer);
  stream->pos += n;
  *done = static_cast<LONG>(n);
  return 0;
}

DWORD CALLBACK StreamOutCallback(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
  auto* stream = reinterpret_cast<StreamBuffer*>(cookie);
  stream->out->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
  *done = size;
  return 0;
}

// The paragraph format of a fresh control's empty text.
const PARAFORMAT2& PlainParagraph() {
  static const PARAFORMAT2 format = [] {
    HWND window = CreateWindowExA(0, "RICHEDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 10, 10, nullptr,
                                  nullptr, GetModuleHandleA(nullptr), nullptr);
    const PARAFORMAT2 plain = ParagraphFormatAt(window, 0);
    DestroyWindow(window);
    return plain;
  }();
  return format;
}

}  // namespace

// The paragraph format at a position, to be given back to any paragraph as it is. The control
// marks the start indent that it reports as an offset too (PFM_OFFSETINDENT), and a format given
// with that mark adds its start indent to the paragraph's own: given back to a paragraph that
// has its indent already, it doubled it. The start indent goes back as it is.
PARAFORMAT2 ParagraphFormatAt(HWND window, int position) {
  CHARRANGE range{position, position};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  PARAFORMAT2 format{};
  format.cbSize = sizeof(format);
  SendMessageA(window, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  format.dwMask &= ~static_cast<DWORD>(PFM_OFFSETINDENT);
  return format;
}

// The format of the last paragraph, the one that the text's end stands in.
void SetLastParagraphFormat(HWND window, PARAFORMAT2 format) {
  SendMessageA(window, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  SendMessageA(window, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

void SetParagraphFormatAt(HWND window, int position, PARAFORMAT2 format) {
  CHARRANGE at{position, position};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
  SendMessageA(window, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

// Gives one format to every character and to the mark that ends the text (what is typed into an
// empty last line takes it), as a selection of all of the text takes it.
void UnifyWholeText(HWND window, const CHARFORMATA& format) {
  CHARRANGE all{0, -1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  CHARFORMATA copy = format;
  SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&copy));
}

// The control's writer writes a piece of rich text as changes from plain text in automatic
// colours in a plain paragraph (no "\\b0" before plain text, no "\\pard" where a piece begins
// inside a plain paragraph), and its reader starts a piece read at a selection from the formats
// there: a piece that begins with plain text, read after bold red text, would come out bold red,
// and a plain paragraph would take the tab stops of the one before it. Before such a piece goes in
// at the (empty) selection, the formats there become the ones the writer started from; the face,
// the size and the language are written at every piece's start.
void StartAsWritten(HWND target) {
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(target, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  format.dwMask = CFM_EFFECTS2 | CFM_OFFSET | CFM_UNDERLINETYPE | CFM_SPACING | CFM_KERNING |
                  CFM_ANIMATION;
  format.dwEffects = CFE_AUTOCOLOR | CFE_AUTOBACKCOLOR;
  format.yOffset = 0;
  // The writer takes an underline to be a single one unless it says otherwise.
  format.bUnderlineType = CFU_UNDERLINE;
  format.sSpacing = 0;
  format.wKerning = 0;
  format.bAnimation = 0;
  SendMessageA(target, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  PARAFORMAT2 paragraph = PlainParagraph();
  SendMessageA(target, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
}

CHARFORMAT2A FormatAt(HWND window, int at) {
  CHARRANGE range{at, at + 1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(window, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

std::vector<CHARFORMAT2A> FormatsAt(HWND window, const std::vector<int>& positions, bool selectionShown) {
  // A read of a format costs the control little; moving the selection there a great deal more
  // (0.07 - 0.12 ms), for drawing a shown selection anew and for scrolling the window to it (each
  // scroll updates the scroll bars). So the selection is hidden, and the characters are visited a
  // page at a time: the last one of a group first, which scrolls the page down to it, then the
  // ones before it, which the page then shows. The group grows while its characters fit on a page
  // and shrinks where they do not.
  std::vector<CHARFORMAT2A> formats(positions.size());
  if (positions.empty()) return formats;
  if (selectionShown) SendMessageA(window, EM_HIDESELECTION, TRUE, 0);
  const auto firstVisible = [window] { return SendMessageA(window, EM_GETFIRSTVISIBLELINE, 0, 0); };
  size_t group = 16;
  for (size_t first = 0; first < positions.size();) {
    const size_t last = std::min(positions.size(), first + group) - 1;
    formats[last] = FormatAt(window, positions[last]);
    const LRESULT top = firstVisible();
    bool scrolled = false;
    for (size_t i = first; i < last; ++i) {
      formats[i] = FormatAt(window, positions[i]);
      if (!scrolled && firstVisible() != top) scrolled = true;
    }
    first = last + 1;
    group = scrolled ? std::max<size_t>(group / 2, 1) : std::min<size_t>(group * 2, 256);
  }
  if (selectionShown) SendMessageA(window, EM_HIDESELECTION, FALSE, 0);
  return formats;
}

namespace {

// How many switch-offs of the undo steps each window is inside.
std::map<HWND, int>& StepsOffDepth() {
  static std::map<HWND, int> depth;
  return depth;
}

}  // namespace

UndoStepsOff::UndoStepsOff(HWND window) : window_(window) {
  if (StepsOffDepth()[window_]++ == 0) SendMessageA(window_, EM_SETUNDOLIMIT, 0, 0);
}

UndoStepsOff::~UndoStepsOff() {
  const auto found = StepsOffDepth().find(window_);
  if (found == StepsOffDepth().end() || --found->second > 0) return;
  StepsOffDepth().erase(found);
  SendMessageA(window_, EM_SETUNDOLIMIT, static_cast<WPARAM>(-1), 0);
}

namespace {

// Whether the reader, told by rtf_formats::kPlainStart, comes to the formats StartAsWritten gives
// from those at the selection: its words turn off weight, slant, underline, strike-out, hidden
// text and raised or lowered text and make both colours automatic; the control's reader has no
// word for the other effects, an offset, spacing, kerning or animation.
bool PlainStartReaches(HWND target) {
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(target, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  constexpr DWORD kWithoutWord = CFE_PROTECTED | CFE_LINK | CFE_SMALLCAPS | CFE_ALLCAPS |
                                 CFE_OUTLINE | CFE_SHADOW | CFE_EMBOSS | CFE_IMPRINT |
                                 CFE_DISABLED | CFE_REVISED;
  return (format.dwEffects & kWithoutWord) == 0 && format.yOffset == 0 && format.sSpacing == 0 &&
         format.wKerning == 0 && format.bAnimation == 0;
}

// Whether each font's first character in a piece put in at `at` has the family its font names.
bool FamiliesHeld(HWND window, int at, std::string_view rtf) {
  if (!rtf_formats::NamesFontFamilies(rtf)) return true;
  const std::optional<std::vector<rtf_formats::FontUse>> uses = rtf_formats::FirstFontUses(rtf);
  if (!uses) return false;
  for (const rtf_formats::FontUse& use : *uses)
    if (FormatAt(window, at + static_cast<int>(use.at)).bPitchAndFamily != use.family) return false;
  return true;
}

// The words that the control's writer writes for a paragraph of this format where it stands
// first in a text (and so has them written), read from a small window of its own; the same
// format's words are kept for the next piece.
std::optional<std::string> WrittenParagraphWords(const PARAFORMAT2& format) {
  static std::map<std::string, std::optional<std::string>> known;
  const std::string key(reinterpret_cast<const char*>(&format), sizeof(format));
  if (const auto found = known.find(key); found != known.end()) return found->second;
  HWND scratch = CreateWindowExA(0, "RICHEDIT", "", WS_POPUP | ES_MULTILINE, 0, 0, 400, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  std::optional<std::string> words;
  if (scratch) {
    SendMessageA(scratch, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    SendMessageA(scratch, EM_SETSEL, 0, -1);
    PARAFORMAT2 given = format;
    SendMessageA(scratch, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&given));
    words = rtf_formats::FirstParagraphWords(StreamOutOf(scratch, SF_RTF));
    DestroyWindow(scratch);
  }
  return known[key] = words;
}

}  // namespace

std::string WrittenPiece(HWND window, int start, int end, std::wstring_view held) {
  CHARRANGE range{start, end};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  std::string piece = Kept(StreamOutOf(window, SF_RTF | SFF_SELECTION),
                           held.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
  // Its first paragraphs, where the writer wrote no format for them (they have the format of the
  // paragraph before the piece), get the words of the paragraph they are.
  if (rtf_formats::MissingParagraphWordsAt(piece)) {
    if (const std::optional<std::string> words = WrittenParagraphWords(ParagraphFormatAt(window, start)))
      piece = rtf_formats::WithFirstParagraphWords(piece, *words);
  }
  const std::optional<std::vector<rtf_formats::FontUse>> uses = rtf_formats::FirstFontUses(piece);
  if (!uses) return piece;
  std::map<long, unsigned char> families;
  for (const rtf_formats::FontUse& use : *uses) {
    const unsigned char family = FormatAt(window, start + static_cast<int>(use.at)).bPitchAndFamily;
    if (family != 0) families[use.font] = family;
  }
  return families.empty() ? piece : rtf_formats::WithFontFamilies(piece, families);
}

TextEnd TextEnd::Of(HWND window) {
  TextEnd end;
  const int length = GetWindowTextLengthA(window);
  CHARRANGE range{length, length + 1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  end.mark.cbSize = sizeof(end.mark);
  SendMessageA(window, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&end.mark));
  end.paragraph = ParagraphFormatAt(window, length);
  return end;
}

void TextEnd::PutMark(HWND window) const {
  CHARFORMAT2A format = mark;
  format.dwMask = CFM_ALL2;
  const int length = GetWindowTextLengthA(window);
  CHARRANGE range{length, length + 1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

std::optional<rtf_formats::Runs> ReadPieces(const std::vector<std::string>& pieces,
                                            rtf_formats::Reading reading) {
  rtf_formats::Runs runs;
  for (const std::string& piece : pieces) {
    const std::optional<rtf_formats::Runs> read = reading(piece);
    if (!read) return std::nullopt;
    runs.AppendSlice(*read, 0, read->Length());
  }
  return runs;
}

std::wstring WideText(HWND window) {
  std::wstring wide(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, L'\0');
  GETTEXTEX asked{};
  asked.cb = static_cast<DWORD>(wide.size() * sizeof(wchar_t));
  asked.flags = GT_DEFAULT;
  asked.codepage = 1200;
  const LRESULT units = SendMessageA(window, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&asked),
                                     reinterpret_cast<LPARAM>(wide.data()));
  wide.resize(static_cast<size_t>(std::max<LRESULT>(units, 0)));
  return wide;
}

std::string Kept(const std::string& rtf, std::wstring_view held) {
  static const rtf_formats::CodePages pages{
      [](int codePage, std::string_view bytes) {
        std::u16string units(bytes.size(), u'\0');
        const int count = MultiByteToWideChar(static_cast<UINT>(codePage), MB_ERR_INVALID_CHARS,
                                              bytes.data(), static_cast<int>(bytes.size()),
                                              reinterpret_cast<wchar_t*>(units.data()),
                                              static_cast<int>(units.size()));
        units.resize(static_cast<size_t>(std::max(count, 0)));
        return units;
      },
      [](int codePage, unsigned char byte) {
        return IsDBCSLeadByteEx(static_cast<UINT>(codePage), byte) != FALSE;
      }};
  return rtf_formats::KeepCharacters(
      rtf, std::u16string_view(reinterpret_cast<const char16_t*>(held.data()), held.size()), pages);
}

std::wstring Widened(std::string_view text) {
  std::string bytes(text);
  std::replace(bytes.begin(), bytes.end(), '\0', ' ');
  if (bytes.empty()) return {};
  std::wstring wide(bytes.size(), L'\0');
  const int units = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                        wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<size_t>(std::max(units, 0)));
  return wide;
}

std::string WrittenImage(std::wstring_view text) {
  std::string bytes(text.size(), '?');
  for (size_t at = 0; at < text.size(); ++at) {
    const wchar_t unit = text[at];
    if (unit < 0x80) {
      bytes[at] = static_cast<char>(unit == 0 ? ' ' : unit);
      continue;
    }
    if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit)) continue;
    char byte[4];
    BOOL lossy = FALSE;
    const int count = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &unit, 1, byte, sizeof byte,
                                          nullptr, &lossy);
    if (count == 1 && !lossy) bytes[at] = byte[0];
  }
  return bytes;
}

bool HoldsTableRowEnd(std::string_view bytes) {
  for (size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1))
    if (at + 1 >= bytes.size() || bytes[at + 1] != '\n') return true;
  return false;
}

bool WritesPicture(std::string_view rtf) {
  // The writer writes a brace of the text as "\\{": neither stands for text.
  return rtf.find("{\\*\\shppict") != std::string_view::npos ||
         rtf.find("{\\pict") != std::string_view::npos;
}

bool HoldsPicture(HWND window, int start, int end) {
  if (end <= start) return false;
  // A picture shows as a blank.
  std::string text(static_cast<size_t>(end - start) + 1, '\0');
  TEXTRANGEA range{{start, end}, text.data()};
  text.resize(static_cast<size_t>(
      std::max<LRESULT>(SendMessageA(window, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range)), 0)));
  if (text.find(' ') == std::string::npos) return false;
  // The stretch is selected for a moment, unseen by the window's owner.
  const LRESULT mask = SendMessageA(window, EM_SETEVENTMASK, 0, 0);
  CHARRANGE selection{};
  SendMessageA(window, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  CHARRANGE stretch{start, end};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&stretch));
  const bool holds = WritesPicture(StreamOutOf(window, SF_RTF | SFF_SELECTION));
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  SendMessageA(window, EM_SETEVENTMASK, 0, mask);
  return holds;
}

// Whether the window has this size.
bool HasSize(HWND window, LONG width, LONG height) {
  RECT now{};
  GetWindowRect(window, &now);
  return width == now.right - now.left && height == now.bottom - now.top;
}

void StreamInto(HWND target, const std::string& data, UINT format) {
  // The control crashes the process on groups nested deeper than it reads.
  if ((format & SF_RTF) && rtf_text::GroupDepth(data) > rtf_text::kDeepestGroups)
    throw Error("The text's groups nest too deeply");
  StreamBuffer buffer;
  buffer.in = &data;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&buffer), 0, StreamInCallback};
  SendMessageA(target, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
  if (stream.dwError) throw Error("The text could not be read");
}

std::string StreamOutOf(HWND source, UINT format) {
  std::string out;
  StreamBuffer buffer;
  buffer.out = &out;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&buffer), 0, StreamOutCallback};
  SendMessageA(source, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));
  return out;
}


bool AppendRtfPieces(HWND target, const std::vector<std::string>& pieces) {
  bool held = true;
  for (const std::string& piece : pieces) held = AppendWrittenRtf(target, piece) && held;
  return held;
}

std::optional<rtf_formats::Runs> HeldRuns(HWND window, rtf_formats::Reading read) {
  const std::optional<rtf_formats::Runs> written =
      read(Kept(StreamOutOf(window, SF_RTF), WideText(window)));
  const auto length = static_cast<size_t>(GetWindowTextLengthA(window));
  // The whole text is written with the mark that ends it.
  if (!written || written->Length() < length) return std::nullopt;
  rtf_formats::Runs held;
  held.AppendSlice(*written, 0, length);
  return held;
}

bool AppendWrittenRtf(HWND target, const std::string& rtf) {
  SendMessageA(target, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  CHARRANGE start{};
  SendMessageA(target, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&start));
  const std::string mended = rtf_formats::MendIndents(rtf);
  // Told in the text itself where it can be: a format given at the selection would go to every
  // line break that the piece holds as well, where the reader gives each the format of the
  // character before it, as it did when the text was first read.
  std::optional<std::string> plain;
  if (PlainStartReaches(target) && (plain = rtf_formats::WithPlainStart(mended))) {
    PARAFORMAT2 paragraph = PlainParagraph();
    SendMessageA(target, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
  } else {
    StartAsWritten(target);
    plain = mended;
  }
  // The writer writes formats inline, which the control reads in time that grows with the text
  // it holds; and the font words after a line break, which it reads so even in groups.
  const std::optional<std::string> regrouped = rtf_regroup::Regroup(*plain);
  StreamInto(target, regrouped ? *regrouped : rtf_regroup::FormatsBeforeLineBreaks(*plain),
             SF_RTF | SFF_SELECTION);
  return FamiliesHeld(target, start.cpMin, rtf);
}


}  // namespace ui::rich_window
