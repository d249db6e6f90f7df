#include "ui/rich_edit.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/application.h"
#include "ui/clipboard_text.h"
#include "ui/component.h"
#include "ui/edit_cost.h"
#include "ui/file_io.h"
#include "ui/rtf_formats.h"
#include "ui/rtf_text.h"

namespace ui {

namespace {
// Pieces of about this size load much faster than one large replacement. They are small for the
// sake of the fill that follows a destroyed control, as every window renewal does (a reload, a
// whole new text): there Wine's control spends nine tenths of its time in the heap's search along
// its list of free blocks, for the glyph buffers and row items it takes for every paragraph, and
// how long depends on the size of the piece put in at once. A second renewal of 1 MB in a row,
// measured: 3.7 s in pieces of 256 KB, 1.8 s in 64 KB, 0.5 s in 16 KB, against 0.4 s for the
// first load, which is no slower in small pieces (5 MB: 1.8 s). The face matters too: Fixedsys,
// Tahoma and Courier New show the slow-down, System, MS Sans Serif and Courier hardly do.
constexpr size_t kLoadPiece = 16 << 10;
// What the control takes for each character it holds at the least, measured under Wine (about 120
// bytes for short lines of letters), with a margin: for the commands that know only a count of
// characters. A text's own need is edit_cost::ControlMemory. A 32-bit process that runs out of
// address space inside the control crashes: the control writes through the null pointer that an
// allocation gave back.
constexpr unsigned long long kMemoryPerChar = 140;
// What the control gives back per character when its text goes, for the text that takes its
// place (a 20 MB document of short lines reloads with this).
constexpr unsigned long long kMemoryFreedPerChar = 100;
// Up to this length the text is deleted in place (a few milliseconds); above it a fresh window
// is quicker, since deleting costs the control quadratic time (a megabyte takes most of a minute).
constexpr int kDeleteInPlace = 16 << 10;
constexpr unsigned long long kMemoryReserve = 64ull << 20;
// What a document must leave free beside its control, per byte of its text: the commands that
// take a whole text out keep it as bytes for Undo and read it once more meanwhile, and Cut puts
// it on the clipboard too.
constexpr unsigned long long kCopiesKept = 3;

// The memory the process has committed.
unsigned long long MemoryCommitted() {
  unsigned long long committed = 0;
  MEMORY_BASIC_INFORMATION info;
  const char* at = nullptr;
  while (VirtualQuery(at, &info, sizeof info) == sizeof info) {
    if (info.State == MEM_COMMIT) committed += info.RegionSize;
    const char* next = static_cast<const char*>(info.BaseAddress) + info.RegionSize;
    if (next <= at) break;
    at = next;
  }
  return committed;
}

// A test's limit: the memory that the process may commit beyond what it had committed when the
// limit was set (0: none). Committed memory, the measure of the control's estimates, and not the
// address space taken: Wine's heap reserves address space in sub-heaps of 8 to 64 MB, each twice
// the last, and gives one back whole once its blocks are freed, so that against a limit of a few
// megabytes the same fill held or not by the heap's history (measured: a control destroyed with
// its 16 MB sub-heap, then 16 KB put into a fresh control reserving 32 MB, 1.2 MB of it
// committed; a control of 32 KB of short lines commits 5.1 MB in all).
unsigned long long test_limit = 0;
unsigned long long committed_at_limit = 0;

// Whether this much address space can still be had: reserved in pieces, then given back. (What
// the system reports as free leaves out areas that Wine hands out on demand.)
bool AddressSpaceAvailable(unsigned long long bytes) {
  if (test_limit) {
    const unsigned long long committed = MemoryCommitted();
    const unsigned long long used = committed - std::min(committed, committed_at_limit);
    if (used + bytes > test_limit) return false;
  }
  std::vector<void*> pieces;
  unsigned long long total = 0;
  SIZE_T piece = 64u << 20;
  while (total < bytes && piece >= (1u << 20)) {
    void* reserved = VirtualAlloc(nullptr, piece, MEM_RESERVE, PAGE_NOACCESS);
    if (!reserved) {
      piece /= 2;
      continue;
    }
    pieces.push_back(reserved);
    total += piece;
  }
  for (void* reserved : pieces) VirtualFree(reserved, 0, MEM_RELEASE);
  return total >= bytes;
}

// While it is switched off, the control notes no undo steps. Under Wine the control notes one for
// every run of text that a replacement puts in, and each tab is a run of its own; noting them costs
// more than linear time in the runs of one replacement (a 1.6 MB text with a tab on one line in ten
// took 18 s in pieces of 256 KB, its copy with blanks 6 s; without the steps 1.5 s both). A
// replacement that empties the undo history anyway switches them off for its time. A limit of 0
// stops the noting; a negative one gives the control's own default back, which the editor keeps.
class UndoStepsOff {
 public:
  explicit UndoStepsOff(HWND window) : window_(window) { SendMessageA(window_, EM_SETUNDOLIMIT, 0, 0); }
  ~UndoStepsOff() { SendMessageA(window_, EM_SETUNDOLIMIT, static_cast<WPARAM>(-1), 0); }
  UndoStepsOff(const UndoStepsOff&) = delete;
  UndoStepsOff& operator=(const UndoStepsOff&) = delete;

 private:
  HWND window_;
};

// Drawing off for a scope, where it was on: a control that draws repaints its selection at
// every move of it (a megabyte of rich text read piece by piece: 0.6 s more), and takes each
// piece put in at a cost that grows with its text (5 MB back in place: three times a fill). A
// window that took the control's place meanwhile is drawn afresh at the end.
class DrawingOff {
 public:
  // `on`: whether drawing is on now.
  DrawingOff(Control& control, bool on) : control_(control), was_(on) {
    if (was_) control_.SetRedraw(false);
  }
  ~DrawingOff() {
    if (!was_) return;
    control_.SetRedraw(true);
    control_.Invalidate(true);
  }
  DrawingOff(const DrawingOff&) = delete;
  DrawingOff& operator=(const DrawingOff&) = delete;

 private:
  Control& control_;
  bool was_;
};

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

// Gives one format to every character and to the mark that ends the text (what is typed into an
// empty last line takes it), as a selection of all of the text takes it.
void UnifyWholeText(HWND window, const CHARFORMATA& format) {
  CHARRANGE all{0, -1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  CHARFORMATA copy = format;
  SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&copy));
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

// What stands after the last character and goes with no piece of the text: the format of the
// mark that ends the text (what is typed into an empty last line takes it) and the last
// paragraph's format (a piece's last paragraph takes its format only from a paragraph mark,
// which the text's last paragraph does not have).
struct TextEnd {
  CHARFORMAT2A mark{};
  PARAFORMAT2 paragraph{};

  static TextEnd Of(HWND window) {
    TextEnd end;
    const int length = GetWindowTextLengthA(window);
    CHARRANGE range{length, length + 1};
    SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    end.mark.cbSize = sizeof(end.mark);
    SendMessageA(window, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&end.mark));
    end.paragraph = ParagraphFormatAt(window, length);
    return end;
  }
  // Before the window is filled.
  void PutMark(HWND window) const {
    CHARFORMAT2A format = mark;
    format.dwMask = CFM_ALL2;
    const int length = GetWindowTextLengthA(window);
    CHARRANGE range{length, length + 1};
    SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  }
  // Once the window is filled.
  void PutParagraph(HWND window) const { SetLastParagraphFormat(window, paragraph); }
};

// The characters and formats of rich-text pieces that the control wrote, one after the other;
// nothing when one of them holds what the format reader does not follow.
std::optional<rtf_formats::Runs> ReadPieces(const std::vector<std::string>& pieces) {
  rtf_formats::Runs runs;
  for (const std::string& piece : pieces) {
    const std::optional<rtf_formats::Runs> read = rtf_formats::Read(piece);
    if (!read) return std::nullopt;
    runs.AppendSlice(*read, 0, read->Length());
  }
  return runs;
}

// The characters a window holds, in UTF-16. Its ANSI messages give the code page's bytes, and
// Wine maps a character the code page lacks to a look-alike ("a" for a Greek alpha) or to "?".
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

// A rich text that the control wrote, with every character that the writer wrote as a look-alike
// of another written as itself (see rtf_formats::KeepCharacters); `held`: what it wrote, in UTF-16.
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

// Plain characters of the code page as the control holds them (a byte 0 goes in as a blank).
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

// Where a piece of plain text may end at or before `end`: not between CR and LF (the control
// would count an extra line), not after the lead byte of a double-byte character.
size_t SafeCut(std::string_view text, size_t from, size_t end) {
  if (end >= text.size()) return text.size();
  size_t boundary = from;
  for (size_t at = from; at < end;) {
    const size_t next = at + (IsDBCSLeadByte(static_cast<BYTE>(text[at])) && at + 1 < text.size() ? 2 : 1);
    if (next > end) break;
    at = next;
    boundary = at;
  }
  if (boundary > from + 1 && text[boundary - 1] == '\r' && text[boundary] == '\n') --boundary;
  return boundary > from ? boundary : end;
}

// The units of a text in UTF-16 put in at the selection in pieces cut after line feeds, as
// AppendPieces puts bytes (EM_SETTEXTEX takes UTF-16, where EM_REPLACESEL reads the code page),
// each in `format` where given (the control gives a piece after the first automatic colour where
// the one before it had an explicit colour), else in the format set at the selection; `undoable`:
// all of it one step of the control's own, in one piece.
void PutWidePieces(HWND target, std::wstring_view text, bool undoable,
                   const CHARFORMAT2A* format = nullptr) {
  SETTEXTEX how{static_cast<DWORD>(ST_SELECTION | (undoable ? ST_KEEPUNDO | ST_UNICODE : 0)), 1200};
  if (undoable) {
    std::wstring whole(text);
    std::replace(whole.begin(), whole.end(), L'\0', L' ');
    SendMessageA(target, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                 reinterpret_cast<LPARAM>(whole.c_str()));
    return;
  }
  size_t pos = 0;
  do {
    size_t end = std::min(pos + kLoadPiece, text.size());
    if (end < text.size()) {
      const size_t lf = text.rfind(L'\n', end - 1);
      if (lf != std::wstring_view::npos && lf >= pos) end = lf + 1;
      // Not between CR and LF, nor between the halves of a surrogate pair.
      else if (end > pos + 1 && (text[end - 1] == L'\r' || IS_HIGH_SURROGATE(text[end - 1]))) --end;
    }
    std::wstring piece(text.substr(pos, end - pos));
    std::replace(piece.begin(), piece.end(), L'\0', L' ');
    if (format) {
      CHARFORMAT2A copy = *format;
      SendMessageA(target, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&copy));
    }
    SendMessageA(target, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&how),
                 reinterpret_cast<LPARAM>(piece.c_str()));
    pos = end;
  } while (pos < text.size());
}

// A text in UTF-16 as the control's writer, read by rtf_formats, shows it in one plain format:
// each unit that is one byte of the code page as that byte, every other one (a half of a
// surrogate pair too) as "?", the fallback of its "\uN".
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

}  // namespace

bool RichEdit::CanHold(uint64_t characters) {
  return AddressSpaceAvailable(characters * kMemoryPerChar + kMemoryReserve);
}

bool RichEdit::CanHoldText(std::string_view text) {
  return AddressSpaceAvailable(edit_cost::ControlMemory(text) + KeptFree(text.size()));
}

unsigned long long RichEdit::KeptFree(size_t bytes) { return kMemoryReserve + kCopiesKept * bytes; }

void RichEdit::LimitAddressSpaceForTesting(unsigned long long bytes) {
  test_limit = bytes;
  committed_at_limit = MemoryCommitted();
}

int RichEditLines::Count() const {
  HWND h = edit_.Handle();
  int count = static_cast<int>(SendMessageA(h, EM_GETLINECOUNT, 0, 0));
  const LRESULT last = SendMessageA(h, EM_LINEINDEX, count - 1, 0);
  if (SendMessageA(h, EM_LINELENGTH, last, 0) == 0) --count;
  return count;
}

std::string RichEditLines::operator[](int index) const {
  HWND h = edit_.Handle();
  const int start = static_cast<int>(SendMessageA(h, EM_LINEINDEX, index, 0));
  if (start < 0) return {};
  const int length = static_cast<int>(SendMessageA(h, EM_LINELENGTH, start, 0));
  return edit_.GetRange(start, start + length);
}

void RichEditLines::LoadFromFile(const std::string& path) {
  const std::string data = ReadWholeFile(path);
  // The text held now is freed before the new one goes in: a reload needs no more room than the
  // first load did.
  // The control's need depends on what the text holds (punctuation between words takes many
  // times what letters take), and the document must leave room for the commands that keep its
  // whole text as bytes.
  // A file of more than about 25 MB stays refused whatever it holds (see kMemoryPerChar).
  const unsigned long long needed =
      std::max(edit_cost::ControlMemory(data), data.size() * kMemoryPerChar);
  const unsigned long long freed = static_cast<unsigned long long>(edit_.TextLength()) * kMemoryFreedPerChar;
  const std::string refusal = "Not enough memory to load \"" + path + "\"";
  if (!AddressSpaceAvailable((needed > freed ? needed - freed : 0) + RichEdit::KeptFree(data.size())))
    throw Error(refusal);
  const HWND window = edit_.Handle();
  const int length = edit_.TextLength();
  const DWORD mask = edit_.SetEventMask(0);
  try {
    if (edit_.PlainText) {
      try {
        edit_.TakePlainText(data, {}, RichEdit::KeptFree(data.size()));
      } catch (const RichEdit::OutOfRoom&) {
        // The estimate fell short and the process ran low while the text went in: refused all
        // the same, before the control runs out of memory.
        throw Error(refusal);
      }
    } else {
      edit_.ClearForWholeText();
      edit_.StreamIn(data, SF_RTF);
    }
  } catch (const std::exception& failure) {
    edit_.SetEventMask(mask);
    // A fresh window that failed goes, and the old one stays with its text.
    if (edit_.Handle() == window && edit_.TextLength() == length) throw;
    throw RichEdit::TextLost(failure.what());
  }
  edit_.Select(0, 0);
  edit_.SetEventMask(mask);
}

void RichEditLines::SaveToFile(const std::string& path) const {
  if (edit_.PlainText) {
    WriteWholeFile(path, edit_.GetRange(0, edit_.TextLength()));
    return;
  }
  // The control's writer gets paragraph indents wrong: mended, they read back as they are. It
  // also ends what it writes with a byte 0, which is no part of the file.
  std::string rtf =
      rtf_formats::MendIndents(Kept(edit_.StreamOut(SF_RTF), WideText(edit_.Handle())));
  while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
  WriteWholeFile(path, rtf);
}

void RichEdit::ReplaceInPieces(std::string_view text, bool undoable) {
  if (!ReplaceSlowSelection(text, false, undoable, false)) PutInPieces(text, undoable);
}

void RichEdit::PutInPieces(std::string_view text, bool undoable) {
  constexpr size_t kPiece = 16 << 10;
  // A replacement without undo empties the history at its end: nothing is lost by not noting it.
  std::optional<UndoStepsOff> noSteps;
  if (!undoable) noSteps.emplace(Handle());
  size_t at = 0;
  do {
    size_t length = text.size() - at;
    if (length > kPiece) {
      // Cut after a line feed, so that no piece ends between CR and LF (the control would count
      // an extra line) or inside a double-byte character; a longer line stays whole.
      size_t lineFeed = text.rfind('\n', at + kPiece - 1);
      if (lineFeed == std::string_view::npos || lineFeed < at) lineFeed = text.find('\n', at);
      if (lineFeed != std::string_view::npos) length = lineFeed + 1 - at;
    }
    // Each piece replaces the selection, which after the first one is the caret behind the text
    // put in so far; a piece goes in only while the process keeps room (see AppendPieces).
    if (at > 0 && !AddressSpaceAvailable(kMemoryReserve)) throw OutOfRoom();
    const std::string piece(text.substr(at, length));
    SendMessageA(Handle(), EM_REPLACESEL, undoable ? TRUE : FALSE,
                 reinterpret_cast<LPARAM>(piece.c_str()));
    at += length;
  } while (at < text.size());
}

RichEdit::RichEdit(Control* parent, DWORD style) : Control(parent) {
  // The control's window class exists only once its library is loaded.
  static HMODULE library = LoadLibraryA("RICHED32.DLL");
  if (!library) throw Error("Cannot load RICHED32.DLL");
  created_style_ = style;
  CreateHandle("RICHEDIT", style, WS_EX_CLIENTEDGE);
  SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
}

RichEdit::Range RichEdit::Selection() const {
  CHARRANGE range{};
  SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  // Select-all reports an end past the text: clamp it.
  const int length = TextLength();
  return {std::min<int>(range.cpMin, length), std::min<int>(range.cpMax, length)};
}

int RichEdit::SelStart() const { return Selection().start; }

int RichEdit::SelLength() const {
  const Range range = Selection();
  return range.end - range.start;
}

void RichEdit::Select(int start, int end) {
  CHARRANGE range{start, end};
  SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
}

void RichEdit::SetSelStart(int position) { Select(position, position); }

void RichEdit::SetSelLength(int length) {
  const int start = SelStart();
  Select(start, start + length);
}

std::string RichEdit::SelText() const {
  const Range range = Selection();
  return GetRange(range.start, range.end);
}

void RichEdit::SetSelText(const std::string& text) { ReplaceSelection(text, true); }

namespace {

// Whether the characters hold a lone CR, which ends a table's row: the control's writer writes it
// back as a paragraph, so that a rich text holding one could not be put back as it was from
// pieces, and the control changes it itself (its own Undo brings it back).
bool HoldsTableRowEnd(std::string_view bytes) {
  for (size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1))
    if (at + 1 >= bytes.size() || bytes[at + 1] != '\n') return true;
  return false;
}

// Whether the window has this size.
bool HasSize(HWND window, LONG width, LONG height) {
  RECT now{};
  GetWindowRect(window, &now);
  return width == now.right - now.left && height == now.bottom - now.top;
}

}  // namespace

bool RichEdit::SlowToReplace(Range range, std::string_view bytes) const {
  if (!PlainText && HoldsTableRowEnd(bytes)) return false;
  return edit_cost::FreshWindowIsCheaper(
      edit_cost::Measure(static_cast<size_t>(range.start), bytes),
      static_cast<size_t>(TextLength()), !PlainText);
}

// Short stretches go at once wherever they stand: no need to read them.
constexpr int kShortStretch = 2048;

bool RichEdit::SelectionIsSlowToReplace() const {
  const Range range = Selection();
  if (range.end - range.start < kShortStretch) return false;
  return SlowToReplace(range, GetRange(range.start, range.end));
}

bool RichEdit::ReplaceSlowSelection(std::string_view text, bool middleRtf, bool undoable,
                                    bool typing) {
  const Range range = Selection();
  if (range.end - range.start < kShortStretch) return false;
  std::string selected = GetRange(range.start, range.end);
  if (!SlowToReplace(range, selected)) return false;
  ReplaceAround(range, std::move(selected), std::string(text), middleRtf, undoable, typing);
  return true;
}

void RichEdit::ReplaceSelectionWide(std::wstring_view text, const CHARFORMATA* format) {
  const Range range = Selection();
  std::string selected = GetRange(range.start, range.end);
  RichMiddle middle;
  middle.wideText = std::wstring(text);
  if (format) middle.format = *format;
  bool fresh = range.end - range.start >= kShortStretch && SlowToReplace(range, selected);
  // A format of its own goes by a fresh window wherever the text allows one: given in place, it
  // would be a second step of the control's for Undo.
  if (format && !fresh) fresh = !HoldsTableRowEnd(selected);
  if (fresh) {
    ReplaceAround(range, std::move(selected), {}, false, true, false, &middle);
    return;
  }
  const bool wholeText = range.start == 0 && range.end == TextLength();
  PutWidePieces(Handle(), text, true);
  if (format) {
    const int end = range.start + static_cast<int>(text.size());
    UnifyInPlace({range.start, end}, *format, wholeText, true);
    Select(end, end);
  }
}

void RichEdit::UnifyInPlace(Range inserted, const CHARFORMATA& format, bool wholeText,
                            bool joined) {
  joined_undo_.reset();
  std::optional<CHARFORMAT2A> endMark;
  if (wholeText) {
    endMark = TextEnd::Of(Handle()).mark;
    UnifyWholeText(Handle(), format);
  } else {
    CHARRANGE range{inserted.start, inserted.end};
    SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    CHARFORMATA copy = format;
    SendMessageA(Handle(), EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&copy));
  }
  if (joined) joined_undo_ = JoinedUndo{TextLength(), endMark};
}

void RichEdit::UndoInControl() {
  std::optional<JoinedUndo> joined = std::move(joined_undo_);
  joined_undo_.reset();
  if (joined && joined->lengthAfter != TextLength()) joined.reset();
  DefaultProc(EM_UNDO, 0, 0);
  if (!joined) return;
  DefaultProc(EM_UNDO, 0, 0);
  if (joined->endMark) {
    // Given back as no step of its own: the history before the change stays as it was.
    CHARRANGE selection{};
    SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
    {
      const UndoStepsOff noSteps(Handle());
      TextEnd end;
      end.mark = *joined->endMark;
      end.PutMark(Handle());
    }
    SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  }
}

std::wstring RichEdit::GetWideRange(int start, int end) const {
  if (end <= start) return {};
  const std::wstring wide = WideText(Handle());
  const auto from = std::min(wide.size(), static_cast<size_t>(start));
  return wide.substr(from, static_cast<size_t>(end - start));
}

bool RichEdit::ReplaceSelection(std::string_view text, bool undoable, bool typing) {
  if (ReplaceSlowSelection(text, false, undoable, typing)) return true;
  if (undoable)
    SendMessageA(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(std::string(text).c_str()));
  else
    PutInPieces(text, false);
  return false;
}

std::vector<std::string> RichEdit::RtfPieces(Range range) const {
  std::vector<std::string> pieces;
  HWND h = Handle();
  const std::wstring wide = range.end > range.start ? WideText(h) : std::wstring();
  for (int at = range.start; at < range.end;) {
    int end = std::min(at + static_cast<int>(kLoadPiece), range.end);
    if (end < range.end) {
      // Cut after a line feed, so that a piece never ends between CR and LF; a line longer than a
      // piece is cut before its line break (a piece ending with the CR would shift every later
      // position of the next one).
      const std::string text = GetRange(at, end);
      const size_t lf = text.rfind('\n');
      if (lf != std::string::npos) end = at + static_cast<int>(lf) + 1;
      else if (!text.empty() && text.back() == '\r') --end;
    }
    CHARRANGE piece{at, end};
    SendMessageA(h, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&piece));
    pieces.push_back(Kept(StreamOut(SF_RTF | SFF_SELECTION),
                          std::wstring_view(wide).substr(static_cast<size_t>(at),
                                                         static_cast<size_t>(end - at))));
    at = end;
  }
  return pieces;
}

void RichEdit::AppendRtfPieces(HWND target, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces) AppendWrittenRtf(target, piece);
}

std::optional<rtf_formats::Runs> RichEdit::HeldRuns(HWND window) {
  const std::optional<rtf_formats::Runs> written =
      rtf_formats::Read(Kept(StreamOutOf(window, SF_RTF), WideText(window)));
  const auto length = static_cast<size_t>(GetWindowTextLengthA(window));
  // The whole text is written with the mark that ends it.
  if (!written || written->Length() < length) return std::nullopt;
  rtf_formats::Runs held;
  held.AppendSlice(*written, 0, length);
  return held;
}

void RichEdit::AppendWrittenRtf(HWND target, const std::string& rtf) {
  SendMessageA(target, EM_SETSEL, static_cast<WPARAM>(-1), -1);
  StartAsWritten(target);
  StreamInto(target, rtf_formats::MendIndents(rtf), SF_RTF | SFF_SELECTION);
}

bool RichEdit::RenewRich(Range range, const RichMiddle& middle) {
  HWND old = Handle();
  const std::vector<std::string> before = RtfPieces({0, range.start});
  const std::vector<std::string> after = RtfPieces({range.end, TextLength()});
  // What the fresh window must hold: the characters and formats of the text around the range as
  // this window holds them, and the middle's as the control's own road would give them.
  const std::optional<rtf_formats::Runs> beforeRuns = ReadPieces(before);
  const std::optional<rtf_formats::Runs> afterRuns = ReadPieces(after);
  if (!beforeRuns || !afterRuns) return false;
  std::optional<rtf_formats::Runs> middleRuns;
  if (middle.kind == RichMiddle::Kind::Pieces && !(middleRuns = ReadPieces(middle.pieces)))
    return false;
  // New characters take the format of the range's first character, as in the control.
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  std::string character;
  if (middle.format) {
    // Given whole: the character that holds it is read from the filled window.
    std::memcpy(&format, &*middle.format, sizeof(CHARFORMATA));
    format.cbSize = sizeof(CHARFORMATA);
  } else if (middle.kind != RichMiddle::Kind::Pieces) {
    CHARRANGE first{range.start, range.start + 1};
    SendMessageA(old, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&first));
    SendMessageA(old, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    const std::optional<rtf_formats::Runs> firstRuns =
        rtf_formats::Read(StreamOut(SF_RTF | SFF_SELECTION));
    if (!firstRuns || firstRuns->All().empty()) return false;
    character = firstRuns->All().front().character;
  }
  // The control's own road gives the paragraph where the range ends to the paragraph that the
  // change leaves there, and to every line that the new text begins; where the range is the
  // whole text, every paragraph starts anew in the plain paragraph format.
  const bool wholeText = range.start == 0 && range.end == TextLength();
  const PARAFORMAT2 endParagraph = ParagraphFormatAt(old, range.end);
  TextEnd end = TextEnd::Of(old);
  if (middle.endMark) end.mark = *middle.endMark;
  // Every character around the range as this window holds it: the writer writes a table's row
  // back as a paragraph (a CR LF where the control held a lone CR), and Wine's writer writes some
  // characters that the code page lacks as look-alikes.
  const std::wstring oldWide = WideText(old);
  const std::wstring wideBefore = oldWide.substr(0, static_cast<size_t>(range.start));
  const std::wstring wideAfter = oldWide.substr(std::min(oldWide.size(), static_cast<size_t>(range.end)));
  std::optional<std::wstring> wideMiddle;
  if (middle.kind == RichMiddle::Kind::Plain)
    wideMiddle = middle.wideText ? *middle.wideText : Widened(middle.text);
  else if (middle.kind == RichMiddle::Kind::Pieces) wideMiddle = middle.wide;
  const auto fill = [&](HWND fresh) {
    end.PutMark(fresh);
    AppendRtfPieces(fresh, before);
    if (middle.kind == RichMiddle::Kind::Pieces) {
      AppendRtfPieces(fresh, middle.pieces);
    } else if (middle.kind == RichMiddle::Kind::Plain) {
      if (!wholeText) SetLastParagraphFormat(fresh, endParagraph);
      SendMessageA(fresh, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      SendMessageA(fresh, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      if (middle.wideText) PutWidePieces(fresh, *middle.wideText, false, &format);
      else AppendPieces(fresh, middle.text, false);
    }
    AppendRtfPieces(fresh, after);
    if (middle.lastParagraph) SetLastParagraphFormat(fresh, *middle.lastParagraph);
    else if (!wholeText || middle.kind == RichMiddle::Kind::Pieces) end.PutParagraph(fresh);
    if (middle.endParagraph) {
      // The paragraph that the pieces stop in has its own format back, whatever the change
      // gave it.
      const int stop = GetWindowTextLengthA(fresh) - static_cast<int>(afterRuns->Length());
      CHARRANGE at{stop, stop};
      SendMessageA(fresh, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
      PARAFORMAT2 paragraph = *middle.endParagraph;
      SendMessageA(fresh, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
    }
    if (middle.kind == RichMiddle::Kind::Rtf) {
      // Read where the text before and after meet, as the control reads a rich text pasted
      // there: its last paragraph's format goes to the paragraph it ends in.
      CHARRANGE at{range.start, range.start};
      SendMessageA(fresh, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
      SendMessageA(fresh, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      StreamInto(fresh, middle.text, SF_RTF | SFF_SELECTION);
    }
    if (wholeText && middle.format) UnifyWholeText(fresh, *middle.format);
  };
  const auto holds = [&](HWND fresh) {
    const std::wstring wide = WideText(fresh);
    if (wide.size() < wideBefore.size() + wideAfter.size() ||
        wide.compare(0, wideBefore.size(), wideBefore) != 0 ||
        wide.compare(wide.size() - wideAfter.size(), wideAfter.size(), wideAfter) != 0 ||
        (wideMiddle && wide.size() != wideBefore.size() + wideMiddle->size() + wideAfter.size()) ||
        (wideMiddle && wide.compare(wideBefore.size(), wideMiddle->size(), *wideMiddle) != 0))
      return false;
    const std::optional<rtf_formats::Runs> held = HeldRuns(fresh);
    if (!held) return false;
    const size_t start = static_cast<size_t>(range.start);
    if (held->Length() < start + afterRuns->Length()) return false;
    const size_t middleEnd = held->Length() - afterRuns->Length();
    rtf_formats::Runs expected = *beforeRuns;
    switch (middle.kind) {
      case RichMiddle::Kind::Plain: {
        std::string text = middle.wideText ? WrittenImage(*middle.wideText) : middle.text;
        std::replace(text.begin(), text.end(), '\0', ' ');
        if (middle.format) {
          // The one format that the new text has throughout.
          const rtf_formats::Run* first = held->At(start);
          if (text.empty() || !first) break;
          character = first->character;
        }
        expected.Append(text, character, {});
        break;
      }
      case RichMiddle::Kind::Pieces:
        expected.AppendSlice(*middleRuns, 0, middleRuns->Length());
        break;
      case RichMiddle::Kind::Rtf:
        // A rich text from elsewhere is read by the control's own reader on either road.
        expected.AppendSlice(*held, start, middleEnd);
        break;
    }
    expected.AppendSlice(*afterRuns, 0, afterRuns->Length());
    const size_t lineStart = expected.ParagraphStart(start);
    if (middle.kind == RichMiddle::Kind::Pieces) {
      // The lines that the old text comes back into have their own formats back.
      if (const rtf_formats::Run* first = middleRuns->At(0))
        expected.SetParagraph(lineStart, start, first->paragraph);
      const size_t length = middleRuns->Length();
      if (length > 0 && middleRuns->Text().back() != '\n')
        expected.SetParagraph(middleEnd, expected.ParagraphEnd(middleEnd),
                              middleRuns->At(length - 1)->paragraph);
    } else if (middle.kind == RichMiddle::Kind::Plain && wholeText) {
      expected.SetParagraph(0, expected.Length(), {});
    } else if (middle.kind == RichMiddle::Kind::Plain && !afterRuns->All().empty()) {
      expected.SetParagraph(lineStart, middleEnd, afterRuns->All().front().paragraph);
    } else {
      // The last paragraph's format, or the paragraphs of a rich text from elsewhere up to the
      // end of the one it ends in, as the control gives them.
      const size_t to =
          middle.kind == RichMiddle::Kind::Plain ? held->Length() : held->ParagraphEnd(middleEnd);
      expected.CopyParagraphs(*held, lineStart, to);
    }
    return *held == expected;
  };
  return RenewWith(fill, holds);
}

void RichEdit::ReplaceAround(Range range, std::string selected, const std::string& middle,
                             bool middleRtf, bool undoable, bool typing, const RichMiddle* rich) {
  const int length = TextLength();
  const DWORD mask = SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, *this, RedrawOn());
  bool renewed = true;
  std::optional<BulkChange> change;
  if (undoable) {
    change.emplace();
    change->start = range.start;
    change->removedRtf = !PlainText;
    change->removedLength = range.end - range.start;
    if (PlainText) {
      change->removed.push_back(std::move(selected));
    } else {
      change->removed = RtfPieces(range);
      change->removedWide = WideText(Handle()).substr(static_cast<size_t>(range.start),
                                                      static_cast<size_t>(range.end - range.start));
    }
    change->typing = typing;
    if (!PlainText) {
      (range.end == length ? change->lastParagraph : change->endParagraph) =
          ParagraphFormatAt(Handle(), range.end);
      if (range.end == length) change->endMark = TextEnd::Of(Handle()).mark;
    }
  }
  try {
    if (PlainText) {
      std::string whole = GetRange(0, range.start);
      whole += middle;
      whole += GetRange(range.end, length);
      TakePlainText(whole);
    } else {
      RichMiddle piece;
      if (rich) {
        piece = *rich;
      } else {
        piece.kind = middleRtf ? RichMiddle::Kind::Rtf : RichMiddle::Kind::Plain;
        piece.text = middle;
      }
      const size_t added = piece.wideText ? piece.wideText->size() : middle.size();
      renewed = CanHold(static_cast<uint64_t>(length) + added) && RenewRich(range, piece);
      if (!renewed) {
        // The control's own, slower road: no room for a second window, or a fresh one that
        // would not hold what the control itself gives.
        Select(range.start, range.end);
        if (middleRtf) {
          StreamIn(middle, SF_RTF | SFF_SELECTION);
        } else if (piece.wideText) {
          PutWidePieces(Handle(), *piece.wideText, undoable);
          if (piece.format)
            UnifyInPlace({range.start, range.start + static_cast<int>(added)}, *piece.format,
                         range.start == 0 && range.end == length, undoable);
        } else {
          PutInPieces(middle, undoable);
        }
      }
    }
  } catch (...) {
    SetEventMask(mask);
    throw;
  }
  bulk_changes_.clear();
  const int caret = TextLength() - (length - range.end);
  // On the control's own road the control's own undo takes the change back.
  if (change && renewed) {
    // What went in, as the control shows it (a rich text's characters, a byte 0 as a blank).
    if (PlainText) {
      change->inserted = middle;
      std::replace(change->inserted.begin(), change->inserted.end(), '\0', ' ');
    } else {
      change->inserted = GetRange(range.start, caret);
    }
    change->lengthAfter = TextLength();
    bulk_changes_.push_back(std::move(*change));
  }
  drawingOff.reset();
  FinishBulkChange(caret, mask);
}

void RichEdit::FinishBulkChange(int caret, DWORD mask) {
  Select(caret, caret);
  SetEventMask(mask);
  SetModified(true);
  // The notifications that one replacement in place would have sent.
  if ((mask & ENM_CHANGE) && OnChange) OnChange(this);
  if ((mask & ENM_SELCHANGE) && OnSelectionChange) OnSelectionChange(this);
}

bool RichEdit::BulkChangeStands() const {
  return !bulk_changes_.empty() && TextLength() == bulk_changes_.back().lengthAfter;
}

bool RichEdit::UndoBulkChange() {
  if (bulk_changes_.empty()) return false;
  BulkChange change = std::move(bulk_changes_.back());
  bulk_changes_.pop_back();
  // The changes before it stand again once it is taken back; every road below forgets them.
  std::vector<BulkChange> older = std::move(bulk_changes_);
  bulk_changes_.clear();
  const Range inserted{change.start, change.start + static_cast<int>(change.inserted.size())};
  // Anything changed since, that the control cannot take back itself, leaves nothing to undo.
  if (TextLength() != change.lengthAfter ||
      GetRange(inserted.start, inserted.end) != change.inserted)
    return true;
  const DWORD mask = SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, *this, RedrawOn());
  try {
    const int length = TextLength();
    if (!change.removedRtf) {
      const std::string& removed = change.removed.front();
      // Where the process has no room for the old text now, the text the change left comes back
      // (it held that a moment ago) and the change stays, to be undone once there is room.
      std::string before, after;
      const auto restore = [&] {
        TakePlainText(before + change.inserted + after);
        bulk_changes_ = std::move(older);
        bulk_changes_.push_back(std::move(change));
        throw Error("Not enough memory to undo: close other documents and try again");
      };
      if (SlowToReplace(inserted, change.inserted)) {
        before = GetRange(0, inserted.start);
        after = GetRange(inserted.end, length);
        try {
          TakePlainText(before + removed + after);
        } catch (const OutOfRoom&) {
          restore();
        }
      } else if (removed.size() > static_cast<size_t>(kDeleteInPlace) && length <= kDeleteInPlace) {
        // A large text back into a window that holds little (the whole text taken out): a fresh
        // window filled hidden, once the one that is left has gone. Filled while shown, even with
        // drawing off, it took 2.5 times a load after a second renewal in a row (15 MB).
        before = GetRange(0, inserted.start);
        after = GetRange(inserted.end, length);
        try {
          FillAfterOldWindow(before + removed + after, 0);
        } catch (const OutOfRoom&) {
          restore();
        }
      } else {
        Select(inserted.start, inserted.end);
        try {
          PutInPieces(removed, false);
        } catch (const OutOfRoom&) {
          const int put = TextLength() - (length - (inserted.end - inserted.start));
          before = GetRange(0, inserted.start);
          after = GetRange(inserted.start + put, TextLength());
          restore();
        }
      }
    } else {
      RichMiddle removed;
      removed.kind = RichMiddle::Kind::Pieces;
      removed.pieces = change.removed;
      removed.wide = change.removedWide;
      removed.endParagraph = change.endParagraph;
      removed.lastParagraph = change.lastParagraph;
      removed.endMark = change.endMark;
      if (!RenewRich(inserted, removed)) {
        // In place, where a fresh window would not hold the old text as it was.
        Select(inserted.start, inserted.end);
        DefaultProc(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
        for (const std::string& piece : change.removed) {
          StartAsWritten(Handle());
          StreamIn(rtf_formats::MendIndents(piece), SF_RTF | SFF_SELECTION);
        }
        // Each piece starts from the plain paragraph (StartAsWritten), and the last one ends
        // without a paragraph mark: the paragraph where the old text stopped, or the text's
        // last one, gets its own format back, as in a fresh window.
        if (change.endParagraph) {
          const int stop = change.start + change.removedLength;
          CHARRANGE at{stop, stop};
          SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
          PARAFORMAT2 paragraph = *change.endParagraph;
          SendMessageA(Handle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        }
        if (change.lastParagraph) SetLastParagraphFormat(Handle(), *change.lastParagraph);
        if (change.endMark) {
          TextEnd end;
          end.mark = *change.endMark;
          end.PutMark(Handle());
        }
      }
    }
  } catch (...) {
    SetEventMask(mask);
    throw;
  }
  // Nothing is left to undo: the control's own history went with the text it held.
  SendMessageA(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
  bulk_changes_ = std::move(older);
  drawingOff.reset();
  FinishBulkChange(change.start + change.removedLength, mask);
  return true;
}

bool RichEdit::JoinTyping(char key) {
  if (bulk_changes_.empty() || !bulk_changes_.back().typing || !BulkChangeStands()) return false;
  BulkChange& change = bulk_changes_.back();
  const Range range = Selection();
  const int end = change.start + static_cast<int>(change.inserted.size());
  if (range.start != end || range.end != end) return false;
  // Put in without a step of the control's own: the change takes the character on.
  // The change knows of it first: the control's notification asks whether Undo stands.
  change.inserted += key;
  ++change.lengthAfter;
  const char text[2] = {key, 0};
  DefaultProc(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
  return true;
}

int RichEdit::TextLength() const { return GetWindowTextLengthA(Handle()); }

std::string RichEdit::GetRange(int start, int end) const {
  if (end <= start) return {};
  // Read in pieces: the control copies a long range through a buffer of its own, and where it
  // cannot have one it copies nothing (18 MB in a process that the control had nearly filled:
  // nothing at once, all of it in pieces of a megabyte).
  constexpr int kReadPiece = 1 << 20;
  std::string text(static_cast<size_t>(end - start) + 1, '\0');
  size_t filled = 0;
  for (int at = start; at < end;) {
    const int to = std::min(end, at + kReadPiece);
    TEXTRANGEA range{{at, to}, text.data() + filled};
    const LRESULT copied = SendMessageA(Handle(), EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    if (copied <= 0) {
      // Past the end of the text there is nothing to copy; anywhere else the control failed.
      if (at < TextLength()) throw OutOfRoom();
      break;
    }
    filled += static_cast<size_t>(copied);
    at = to;
    if (filled + 1 > text.size()) break;
  }
  text.resize(filled);
  return text;
}

RichEdit::HeldText RichEdit::TextAsHeld() const {
  HeldText held;
  held.text = GetRange(0, TextLength());
  // A code page of more than a byte a character gives its characters as more bytes than the
  // control's positions: left as read.
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 1) return held;
  const std::wstring wide = WideText(Handle());
  if (wide.size() != held.text.size()) return held;
  // Each character through the code page and back: one that the code page lacks comes back as
  // another.
  std::string bytes(wide.size(), '\0');
  std::wstring back(wide.size(), L'\0');
  if (!wide.empty()) {
    const int length = static_cast<int>(wide.size());
    if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, bytes.data(), length,
                            nullptr, nullptr) != length ||
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), length, back.data(), length) != length) {
      for (size_t at = 0; at < wide.size(); ++at) {
        char byte = 0;
        wchar_t again = 0;
        if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &wide[at], 1, &byte, 1, nullptr,
                                nullptr) != 1 ||
            MultiByteToWideChar(CP_ACP, 0, &byte, 1, &again, 1) != 1)
          again = 0;
        back[at] = again;
      }
    }
  }
  for (size_t at = 0; at < wide.size(); ++at)
    if (back[at] != wide[at]) held.lacking.push_back(at);
  return held;
}

bool RichEdit::HeldText::Lacks(size_t start, size_t length) const {
  const auto first = std::lower_bound(lacking.begin(), lacking.end(), start);
  return first != lacking.end() && *first < start + length;
}

bool RichEdit::Modified() const { return SendMessageA(Handle(), EM_GETMODIFY, 0, 0) != 0; }

void RichEdit::SetModified(bool modified) { SendMessageA(Handle(), EM_SETMODIFY, modified, 0); }

void RichEdit::SetWordWrap(bool wrap) {
  word_wrap_ = wrap;
  // A zero line width wraps at the window's edge; 1 switches wrapping off, and the window stays.
  // The control keeps its undo history.
  ChangeSetting([wrap](HWND window) { SendMessageA(window, EM_SETTARGETDEVICE, 0, wrap ? 0 : 1); },
                false);
}

void RichEdit::ChangeSetting(const Setting& change, bool notesStep) {
  const bool history = DefaultProc(EM_CANUNDO, 0, 0) != 0;
  // A step of the control's own would let Ctrl+Z take the setting back from the text (and only
  // from the text: the default format stays) before the user's last edit: the fresh window's road,
  // which takes over the user's steps alone, is taken for that too, whatever the length.
  const bool renew = edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(TextLength())) ||
                     (notesStep && history);
  if (renew && RenewWithSetting(change)) return;
  const bool modified = Modified();
  change(Handle());
  // A setting is no edit: the control would otherwise report the text as modified, and with
  // nothing to undo before it, have the setting to undo.
  if (notesStep && !history) DefaultProc(EM_EMPTYUNDOBUFFER, 0, 0);
  SetModified(modified);
}

bool RichEdit::TakeOverHistory(const std::string& text, std::vector<BulkChange>& steps,
                               int& undone) {
  // Each step costs a reading of the whole text: a long history of a long text is left to the
  // control (a megabyte read takes about a twentieth of opening it).
  constexpr size_t kMostRead = 32u << 20;
  const size_t mostSteps = std::max<size_t>(8, kMostRead / std::max<size_t>(text.size(), 1));
  undone = 0;
  bool whole = true;
  std::string after = text;
  while (whole && DefaultProc(EM_CANUNDO, 0, 0)) {
    if (static_cast<size_t>(undone) == mostSteps) {
      whole = false;
      break;
    }
    DefaultProc(EM_UNDO, 0, 0);
    ++undone;
    std::string before = GetRange(0, TextLength());
    if (before == after) {
      // A step that changed no character of a plain text gave all of it a format: a setting
      // made in place, no edit of the user's, and not taken over. In a rich text it may be the
      // user's formatting, which the characters do not show: left to the control.
      if (PlainText) continue;
      whole = false;
      break;
    }
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
      ++tail;
    BulkChange step;
    step.start = static_cast<int>(head);
    step.inserted = after.substr(head, after.size() - head - tail);
    step.removedLength = static_cast<int>(before.size() - head - tail);
    step.lengthAfter = static_cast<int>(after.size());
    if (PlainText) {
      step.removed.push_back(before.substr(head, before.size() - head - tail));
    } else {
      // What the step took out, with its formats, as a replacement in a fresh window keeps it
      // (ReplaceAround): this window holds the text from before the step now.
      const Range removed{step.start, step.start + step.removedLength};
      step.removedRtf = true;
      step.removed = RtfPieces(removed);
      (static_cast<size_t>(removed.end) == before.size() ? step.lastParagraph
                                                         : step.endParagraph) =
          ParagraphFormatAt(Handle(), removed.end);
    }
    steps.push_back(std::move(step));
    after = std::move(before);
  }
  if (!whole) {
    for (; undone > 0; --undone) DefaultProc(EM_REDO, 0, 0);
    steps.clear();
    return false;
  }
  std::reverse(steps.begin(), steps.end());
  return true;
}

bool RichEdit::RenewWithSetting(const Setting& change) {
  const int length = TextLength();
  const Range selection = Selection();
  // The control's own road keeps the view where it was in pixels (a larger font shows an earlier
  // row on top): the text's origin as it stands now.
  const auto scrolled = [this] {
    POINTL origin{};
    SendMessageA(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&origin), 0);
    RECT area{};
    SendMessageA(Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    return POINT{area.left - origin.x, area.top - origin.y};
  };
  POINT view = scrolled();
  const auto restoreView = [&] {
    Select(selection.start, selection.end);
    SendMessageA(Handle(), EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&view));
  };
  const bool modified = Modified();
  const bool plain = PlainText;
  // A rich text is copied in pieces and must come back with every format; both windows are held
  // at once meanwhile.
  if (!plain && !CanHold(2 * static_cast<uint64_t>(length))) return false;
  const DWORD mask = SetEventMask(0);
  std::optional<DrawingOff> drawingOff(std::in_place, *this, RedrawOn());
  // The replacements that the editor can take back stand as they are: the text stays.
  std::vector<BulkChange> changes = std::move(bulk_changes_);
  bulk_changes_.clear();
  std::vector<BulkChange> steps;
  int undone = 0;
  bool renewed = false;
  try {
    const std::string text = GetRange(0, length);
    // A rich text is read as it stands, before its steps are undone to be taken over.
    std::vector<std::string> pieces;
    std::optional<rtf_formats::Runs> expected;
    std::optional<TextEnd> end;
    if (!plain) {
      pieces = RtfPieces({0, length});
      expected = ReadPieces(pieces);
      end = TextEnd::Of(Handle());
    }
    if ((plain || expected) && TakeOverHistory(text, steps, undone)) {
      if (plain) {
        TakePlainText(text, change);
        renewed = true;
      } else {
        const auto fill = [&](HWND fresh) {
          end->PutMark(fresh);
          AppendRtfPieces(fresh, pieces);
          end->PutParagraph(fresh);
        };
        const auto holds = [&](HWND fresh) {
          const std::optional<rtf_formats::Runs> held = HeldRuns(fresh);
          return expected && held && *held == *expected;
        };
        renewed = RenewWith(fill, holds, change);
      }
    }
  } catch (...) {
    // The old window stays, as it was.
    for (; undone > 0; --undone) DefaultProc(EM_REDO, 0, 0);
    bulk_changes_ = std::move(changes);
    SetEventMask(mask);
    throw;
  }
  if (!renewed) {
    for (; undone > 0; --undone) DefaultProc(EM_REDO, 0, 0);
    restoreView();
    bulk_changes_ = std::move(changes);
    SetEventMask(mask);
    return false;
  }
  bulk_changes_ = std::move(changes);
  for (BulkChange& step : steps) bulk_changes_.push_back(std::move(step));
  restoreView();
  SetModified(modified);
  drawingOff.reset();
  SetEventMask(mask);
  return true;
}

void RichEdit::Clear() { SetWindowTextA(Handle(), ""); }

int RichEdit::FirstVisibleLine() const {
  return static_cast<int>(SendMessageA(Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

void RichEdit::ScrollToLine(int line) {
  HWND h = Handle();
  const auto rowTop = [h](int row) {
    POINTL point{};
    const LRESULT start = SendMessageA(h, EM_LINEINDEX, static_cast<WPARAM>(row), 0);
    SendMessageA(h, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), start);
    return static_cast<int>(point.y);
  };
  // A row on top of the page starts at the top of the text's rectangle; a row that is first in
  // view but scrolled half out above it is not yet where it is asked for.
  RECT area{};
  SendMessageA(h, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const auto onTop = [&] { return FirstVisibleLine() == line && rowTop(line) == area.top; };
  if (onTop()) return;
  SendMessageA(h, EM_LINESCROLL, 0, line - FirstVisibleLine());
  if (onTop()) return;
  // Wine's control scrolls a line by the height of its default font, not of the text's (200 lines
  // asked for move 320), and keeps the part of a row that a scroll to the caret left above the
  // top: place the row by its position in pixels. That position is measured from the text's
  // first row, since EM_GETSCROLLPOS scales the scroll position down to 16 bits once the text is
  // higher than that.
  const int rows = static_cast<int>(SendMessageA(h, EM_GETLINECOUNT, 0, 0));
  const int target = std::clamp(line, 0, std::max(rows - 1, 0));
  POINT scrolled{};
  SendMessageA(h, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
  scrolled.y = rowTop(target) - rowTop(0);
  SendMessageA(h, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scrolled));
}

void RichEdit::SetWholeText(const std::string& text, bool undoable) {
  const DWORD mask = SetEventMask(0);
  std::optional<BulkChange> change;
  if (undoable && PlainText) {
    change.emplace();
    change->removed.push_back(GetRange(0, TextLength()));
    change->removedLength = static_cast<int>(change->removed.front().size());
  }
  try {
    TakePlainText(text);
  } catch (...) {
    SetEventMask(mask);
    throw;
  }
  if (change) {
    // What went in as the control shows it, which Undo finds again before it takes it back.
    change->lengthAfter = TextLength();
    change->inserted = GetRange(0, change->lengthAfter);
    bulk_changes_.push_back(std::move(*change));
  }
  SetEventMask(mask);
  SetModified(true);
  SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
  // The notifications that one in-place replacement would have sent.
  if ((mask & ENM_CHANGE) && OnChange) OnChange(this);
  if ((mask & ENM_SELCHANGE) && OnSelectionChange) OnSelectionChange(this);
}

bool RichEdit::HoldSize(WINDOWPOS& pos) {
  if ((pos.flags & SWP_NOSIZE) || sizing_in_place_) return false;
  if (HasSize(Handle(), pos.cx, pos.cy)) {
    // Back to the size it has: nothing to lay out.
    held_size_.reset();
    return false;
  }
  if (!edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(TextLength()))) {
    held_size_.reset();
    return false;
  }
  held_size_ = SIZE{pos.cx, pos.cy};
  pos.flags |= SWP_NOSIZE;
  if (!held_size_posted_) held_size_posted_ = PostMessageA(Handle(), kApplyHeldSize, 0, 0) != 0;
  return true;
}

void RichEdit::ApplyHeldSize() {
  held_size_posted_ = false;
  if (!held_size_) return;
  // A border still being dragged asks for one size after another: the last one counts.
  if (GetKeyState(VK_LBUTTON) < 0 || GetKeyState(VK_RBUTTON) < 0) {
    SetTimer(Handle(), kHeldSizeTimer, 200, nullptr);
    return;
  }
  const SIZE size = *held_size_;
  if (HasSize(Handle(), size.cx, size.cy)) {
    held_size_.reset();
    return;
  }
  bool renewed = false;
  if (edit_cost::SettingIsCheaperRenewed(static_cast<size_t>(TextLength()))) {
    // The fresh window is made at the held size (MakeFreshWindow).
    renewed = RenewWithSetting({});
  }
  held_size_.reset();
  if (!renewed) {
    sizing_in_place_ = true;
    SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    sizing_in_place_ = false;
  }
}

void RichEdit::ClearForWholeText() {
  bulk_changes_.clear();
  if (TextLength() > kDeleteInPlace) RenewWindow();
  else Clear();
}

void RichEdit::RenewWindow() {
  AdoptWindow(MakeFreshWindow(true));
  joined_undo_.reset();
}

HWND RichEdit::MakeFreshWindow(bool visible, const Setting& setting) {
  HWND old = Handle();
  // The style carries visibility (cleared while drawing is off), the enabled and read-only
  // states and the selection bar. The scroll bars come from the style the editor was made with:
  // the control takes a bar out of its style while the text does not need it, and a control made
  // without the bar never shows it.
  DWORD style = static_cast<DWORD>(GetWindowLongA(old, GWL_STYLE));
  style = (style & ~kScrollBarStyles) | (created_style_ & kScrollBarStyles);
  if (!visible) style &= ~WS_VISIBLE;
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(old, GWL_EXSTYLE));
  RECT bounds = BoundsRect();
  // A size held for a renewal (HoldSize) is the size the window should have.
  if (held_size_) {
    bounds.right = bounds.left + held_size_->cx;
    bounds.bottom = bounds.top + held_size_->cy;
  }
  // The message that would give that size goes with the old window.
  held_size_posted_ = false;
  HWND fresh = CreateWindowExA(exStyle, "RICHEDIT", "", style, bounds.left, bounds.top,
                               bounds.right - bounds.left, bounds.bottom - bounds.top,
                               GetParent(old),
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetDlgCtrlID(old))),
                               GetModuleHandleA(nullptr), nullptr);
  if (!fresh) throw Error("Could not create a window of class RICHEDIT");
  // Wine's control takes the rectangle of its text at creation from the whole window, the edge
  // and the scroll bars included (here 21 pixels wider and higher than its client area), and
  // wraps the text it is filled with at that width until the window's size changes: a wrapped
  // text came out in fewer rows than in the window it replaced (2 MB: 26,256 rows instead of
  // 49,882), longer rows than the user sees. A change of size and back, while the window is still
  // empty, puts the rectangle on the client area.
  SetWindowPos(fresh, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top + 1,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(fresh, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (!RedrawOn()) SendMessageA(fresh, WM_SETREDRAW, FALSE, 0);
  // No WM_SETFONT (the editor never had one): the control gives that font to the text it holds
  // as formats of their own, which the default format set afterwards does not reach, so the text
  // would go in bold in the System font and the window's colour. The default format comes over
  // whole, the weight and pitch included, and the empty text takes it too.
  CHARFORMAT2A format{};
  format.cbSize = sizeof(format);
  SendMessageA(old, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  SendMessageA(fresh, EM_EXLIMITTEXT, 0, SendMessageA(old, EM_GETLIMITTEXT, 0, 0));
  SendMessageA(fresh, EM_SETOPTIONS, ECOOP_SET, SendMessageA(old, EM_GETOPTIONS, 0, 0));
  SendMessageA(fresh, EM_SETEVENTMASK, 0, SendMessageA(old, EM_GETEVENTMASK, 0, 0));
  SendMessageA(fresh, EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ColorToRGB(back_color_)));
  SendMessageA(fresh, EM_SETTARGETDEVICE, 0, word_wrap_ ? 0 : 1);
  if (selection_hidden_) SendMessageA(fresh, EM_HIDESELECTION, TRUE, 0);
  if (setting) setting(fresh);
  return fresh;
}

void RichEdit::TakePlainText(const std::string& text, const Setting& setting,
                             unsigned long long keepFree) {
  bulk_changes_.clear();
  if (keepFree == 0) keepFree = kMemoryReserve;
  const int held = TextLength();
  if (held <= kDeleteInPlace) {
    Clear();
    if (setting) setting(Handle());
    try {
      AppendPieces(Handle(), text, true, keepFree);
    } catch (const OutOfRoom&) {
      Clear();
      throw;
    }
    return;
  }
  // The control fills far more slowly into the memory that a large control has just given back
  // (Wine's heap): where the process has room for both, the fresh window is filled first and the
  // old one goes after.
  if (!AddressSpaceAvailable(edit_cost::ControlMemory(text) + keepFree)) {
    FillAfterOldWindow(text, keepFree, setting);
    return;
  }
  RenewWith([&](HWND fresh) { AppendPieces(fresh, text, true, keepFree); }, {}, setting);
}

void RichEdit::FillAfterOldWindow(const std::string& text, unsigned long long keepFree,
                                  const Setting& setting) {
  if (keepFree == 0) keepFree = kMemoryReserve;
  // The old window goes first, and the fresh one is filled hidden: a shown control takes each
  // piece at a cost that grows with the text it holds (20 MB: over a minute instead of 9 s).
  const bool visible = (GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  const bool focused = GetFocus() == Handle();
  HWND fresh = MakeFreshWindow(false, setting);
  AdoptWindow(fresh);
  joined_undo_.reset();
  try {
    AppendPieces(fresh, text, true, keepFree);
  } catch (const OutOfRoom&) {
    // What went in goes again, by a window of its own: the process is short of memory.
    RenewWindow();
    if (!visible) ShowWindow(Handle(), SW_HIDE);
    throw;
  }
  if (visible) ShowWindow(fresh, SW_SHOWNA);
  if (focused && GetFocus() != fresh) ::SetFocus(fresh);
}

bool RichEdit::RenewWith(const std::function<void(HWND)>& fill,
                         const std::function<bool(HWND)>& holds, const Setting& setting) {
  const bool visible = (GetWindowLongA(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
  HWND fresh = MakeFreshWindow(false, setting);
  try {
    const UndoStepsOff noSteps(fresh);
    fill(fresh);
    // The control notes a rich text streamed in at the selection as a step even while it takes
    // no steps: the fresh window starts with nothing to undo.
    SendMessageA(fresh, EM_EMPTYUNDOBUFFER, 0, 0);
    if (holds && !holds(fresh)) {
      DestroyWindow(fresh);
      return false;
    }
  } catch (...) {
    DestroyWindow(fresh);
    throw;
  }
  if (visible) ShowWindow(fresh, SW_SHOWNA);
  AdoptWindow(fresh);
  bulk_changes_.clear();
  joined_undo_.reset();
  return true;
}

void RichEdit::AppendPieces(HWND target, const std::string& text, bool selectEnd,
                            unsigned long long keepFree) {
  // Pieces cut after a line feed, appended at the end: one replacement of several megabytes takes
  // the control minutes. Each replacement without undo empties the history: no step is noted.
  const UndoStepsOff noSteps(target);
  if (keepFree == 0) keepFree = kMemoryReserve;
  size_t pos = 0;
  while (pos < text.size()) {
    // The control crashes the process where its memory runs out: a piece goes in only while the
    // process keeps the room asked for (a piece takes at most about 12 MB).
    if (!AddressSpaceAvailable(keepFree)) throw OutOfRoom();
    size_t end = std::min(pos + kLoadPiece, text.size());
    if (end < text.size()) {
      const size_t lf = text.rfind('\n', end - 1);
      if (lf != std::string::npos && lf >= pos) end = lf + 1;
      else end = SafeCut(text, pos, end);
    }
    std::string piece = text.substr(pos, end - pos);
    // The control takes NUL-terminated text: a byte 0 would end the piece early.
    std::replace(piece.begin(), piece.end(), '\0', ' ');
    if (selectEnd) SendMessageA(target, EM_SETSEL, -1, -1);
    SendMessageA(target, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    pos = end;
  }
}

void RichEdit::SetDefaultFontName(const std::string& name) {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE;
  lstrcpynA(format.szFaceName, name.c_str(), LF_FACESIZE);
  SendMessageA(Handle(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
}

void RichEdit::FontChanged() {
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
                  CFM_STRIKEOUT | CFM_CHARSET;
  lstrcpynA(format.szFaceName, font_.Name.c_str(), LF_FACESIZE);
  format.yHeight = font_.Size * 20;
  format.crTextColor = ColorToRGB(font_.Color);
  format.bCharSet = font_.Charset;
  format.dwEffects = (font_.Bold ? CFE_BOLD : 0) | (font_.Italic ? CFE_ITALIC : 0) |
                     (font_.Underline ? CFE_UNDERLINE : 0) | (font_.StrikeOut ? CFE_STRIKEOUT : 0);
  // The same font again would lay out all of the text for nothing.
  if (applied_font_ && *applied_font_ == font_) return;
  applied_font_ = font_;
  SetDefaultFormat(format);
}

void RichEdit::SetDefaultFormat(const CHARFORMATA& format) {
  // A plain-text document shows all of its text in the editor font; giving it to all of the text
  // is an undo step of the control's.
  const bool plain = PlainText;
  ChangeSetting(
      [format, plain](HWND window) {
        CHARFORMATA copy = format;
        SendMessageA(window, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&copy));
        if (plain) SendMessageA(window, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&copy));
      },
      plain);
}

void RichEdit::SetFontColor(Color color) {
  font_.Color = color;
  if (applied_font_ && applied_font_->Color == color) return;
  if (applied_font_) applied_font_->Color = color;
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = ColorToRGB(color);
  SetDefaultFormat(format);
}

void RichEdit::SetBackColor(Color color) {
  // The same colour again would repaint the whole window for nothing.
  if (back_color_applied_ && back_color_ == color) return;
  back_color_ = color;
  back_color_applied_ = true;
  SendMessageA(Handle(), EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(ColorToRGB(color)));
}

DWORD RichEdit::SetEventMask(DWORD mask) {
  return static_cast<DWORD>(SendMessageA(Handle(), EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
}

void RichEdit::HideSelection(bool hide) {
  selection_hidden_ = hide;
  SendMessageA(Handle(), EM_HIDESELECTION, hide, 0);
}

int RichEdit::LineFromChar(int position) const {
  // Wine answers a position past the end with the line count instead of the last line.
  position = std::min(position, TextLength());
  return static_cast<int>(SendMessageA(Handle(), EM_EXLINEFROMCHAR, 0, position));
}

int RichEdit::LineIndex(int line) const {
  return static_cast<int>(SendMessageA(Handle(), EM_LINEINDEX, line, 0));
}

void RichEdit::StreamIn(const std::string& data, UINT format) { StreamInto(Handle(), data, format); }

void RichEdit::StreamInto(HWND target, const std::string& data, UINT format) {
  // The control crashes the process on groups nested deeper than it reads.
  if ((format & SF_RTF) && rtf_text::GroupDepth(data) > rtf_text::kDeepestGroups)
    throw Error("The text's groups nest too deeply");
  StreamBuffer buffer;
  buffer.in = &data;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&buffer), 0, StreamInCallback};
  SendMessageA(target, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
  if (stream.dwError) throw Error("The text could not be read");
}

std::string RichEdit::StreamOut(UINT format) const { return StreamOutOf(Handle(), format); }

std::string RichEdit::StreamOutOf(HWND source, UINT format) {
  std::string out;
  StreamBuffer buffer;
  buffer.out = &out;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&buffer), 0, StreamOutCallback};
  SendMessageA(source, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));
  return out;
}

std::string RichEdit::ChangedPiece(const std::string& rtf, std::string_view text, int pieceStart,
                                   const Change* first, const Change* last, HWND scratch) const {
  // The changes are made in the piece's rich text itself where it reads as the control's text;
  // else in the small window (each change there costs the control a layout and allocations that
  // Wine's heap makes slow: 0.4 ms).
  std::vector<rtf_text::TextChange> own;
  for (const Change* change = first; change != last; ++change)
    own.push_back({static_cast<size_t>(change->start - pieceStart),
                   static_cast<size_t>(change->length), change->text});
  const std::optional<std::string> plain = rtf_text::PlainText(rtf);
  if (plain && *plain == text) {
    if (std::optional<std::string> changed = rtf_text::ChangeText(rtf, own)) return *changed;
  }
  SendMessageA(scratch, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  AppendWrittenRtf(scratch, rtf);
  for (auto change = own.rbegin(); change != own.rend(); ++change) {
    SendMessageA(scratch, EM_SETSEL, change->start, static_cast<LPARAM>(change->start + change->length));
    SendMessageA(scratch, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(change->text.c_str()));
  }
  CHARRANGE all{0, GetWindowTextLengthA(scratch)};
  SendMessageA(scratch, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  // Written with every character it holds as itself (the writer writes some that the code page
  // lacks as look-alikes).
  return Kept(StreamOutOf(scratch, SF_RTF | SFF_SELECTION), WideText(scratch));
}

namespace {

// The characters and formats of a piece once the changes in it are made as the control makes
// them: new characters take the format of the first character they replace; inserted ones that
// of the character before them, or at the start of a line that of the character after them.
// False where that format cannot be told from the piece.
bool AppendChanged(rtf_formats::Runs& out, const rtf_formats::Runs& piece, int pieceStart,
                   const RichEdit::Change* first, const RichEdit::Change* last) {
  size_t at = 0;
  for (const RichEdit::Change* change = first; change != last; ++change) {
    const auto start = static_cast<size_t>(change->start - pieceStart);
    out.AppendSlice(piece, at, start);
    const bool lineStart = start == 0 || piece.Text()[start - 1] == '\n';
    const rtf_formats::Run* format =
        change->length > 0 || lineStart ? piece.At(start) : piece.At(start - 1);
    if (!format) return false;
    out.Append(change->text, format->character, format->paragraph);
    at = start + static_cast<size_t>(change->length);
  }
  out.AppendSlice(piece, at, piece.Length());
  return true;
}

bool HoldsLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

void RichEdit::ChangeStretches(const std::vector<Change>& changes) {
  if (changes.empty()) return;
  const int length = TextLength();
  const std::string text = GetRange(0, length);
  const auto lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  // Each change is a small selection replaced by just its new characters, which take the format
  // of the first character they replace.
  const auto changeInPlace = [&] {
    const BOOL undoable = changes.size() == 1;
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
      SendMessageA(Handle(), EM_SETSEL, static_cast<WPARAM>(change->start),
                   change->start + change->length);
      SendMessageA(Handle(), EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(change->text.c_str()));
    }
  };
  // A change that takes out or puts in a line break joins or splits paragraphs, whose formats
  // only the control's own road gives as the control gives them.
  const bool breaksLines = std::any_of(changes.begin(), changes.end(), [&](const Change& change) {
    return HoldsLineBreak(change.text) ||
           HoldsLineBreak(std::string_view(text).substr(static_cast<size_t>(change.start),
                                                        static_cast<size_t>(change.length)));
  });
  if (PlainText || changes.size() == 1 || breaksLines ||
      !edit_cost::RebuildIsCheaper(changes.size(), text.size(), lineFeeds, [&] {
        std::vector<size_t> starts;
        starts.reserve(changes.size());
        for (const Change& change : changes) starts.push_back(static_cast<size_t>(change.start));
        return edit_cost::RelaidCharacters(text, starts.data(), starts.size());
      }())) {
    changeInPlace();
    return;
  }
  const DWORD mask = SetEventMask(0);
  // A small window for the pieces whose rich text is changed by the control itself.
  HWND scratch = MakeFreshWindow(false);
  bool renewed = false;
  try {
    const UndoStepsOff noScratchSteps(scratch);
    const TextEnd end = TextEnd::Of(Handle());
    const std::wstring wide = WideText(Handle());
    // What the fresh window must hold: every piece as this window holds it, changed.
    rtf_formats::Runs expected;
    bool known = true;
    const auto fill = [&](HWND fresh) {
      end.PutMark(fresh);
      size_t next = 0;
      for (int at = 0; at < length;) {
        int pieceEnd = std::min(at + static_cast<int>(kLoadPiece), length);
        if (pieceEnd < length) {
          const size_t lf = text.rfind('\n', static_cast<size_t>(pieceEnd - 1));
          if (lf != std::string::npos && static_cast<int>(lf) >= at) pieceEnd = static_cast<int>(lf) + 1;
          else if (text[static_cast<size_t>(pieceEnd - 1)] == '\r') --pieceEnd;
        }
        // A change that the cut would split goes whole into this piece.
        for (size_t i = next; i < changes.size() && changes[i].start < pieceEnd; ++i)
          pieceEnd = std::max(pieceEnd, changes[i].start + changes[i].length);
        size_t last = next;
        while (last < changes.size() && changes[last].start < pieceEnd) ++last;
        CHARRANGE range{at, pieceEnd};
        SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
        const std::string rtf = Kept(StreamOut(SF_RTF | SFF_SELECTION),
                                     std::wstring_view(wide).substr(static_cast<size_t>(at),
                                                                    static_cast<size_t>(pieceEnd - at)));
        if (known) {
          const std::optional<rtf_formats::Runs> runs = rtf_formats::Read(rtf);
          known = runs && AppendChanged(expected, *runs, at, changes.data() + next, changes.data() + last);
        }
        const std::string changed =
            ChangedPiece(rtf, std::string_view(text).substr(static_cast<size_t>(at),
                                                            static_cast<size_t>(pieceEnd - at)),
                         at, changes.data() + next, changes.data() + last, scratch);
        next = last;
        AppendWrittenRtf(fresh, changed);
        at = pieceEnd;
      }
      end.PutParagraph(fresh);
    };
    // And every character as the control would hold it: the writer writes a table's row back
    // as a paragraph (a CR LF where the control held a lone CR), and Wine's writer writes some
    // characters the code page lacks as look-alikes.
    const auto expectedWide = [&] {
      std::wstring changed;
      size_t copied = 0;
      for (const Change& change : changes) {
        changed.append(wide, copied, static_cast<size_t>(change.start) - copied);
        changed += Widened(change.text);
        copied = static_cast<size_t>(change.start + change.length);
      }
      return changed.append(wide, std::min(copied, wide.size()), std::wstring::npos);
    };
    const auto holds = [&](HWND fresh) {
      if (!known) return false;
      const std::optional<rtf_formats::Runs> held = HeldRuns(fresh);
      return held && *held == expected && WideText(fresh) == expectedWide();
    };
    renewed = RenewWith(fill, holds);
  } catch (...) {
    DestroyWindow(scratch);
    SetEventMask(mask);
    throw;
  }
  DestroyWindow(scratch);
  SetEventMask(mask);
  if (!renewed) changeInPlace();
}

LRESULT RichEdit::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_WINDOWPOSCHANGING:
      HoldSize(*reinterpret_cast<WINDOWPOS*>(lparam));
      break;
    case kApplyHeldSize:
      ApplyHeldSize();
      return 0;
    case WM_TIMER:
      if (wparam == kHeldSizeTimer) {
        KillTimer(Handle(), kHeldSizeTimer);
        ApplyHeldSize();
        return 0;
      }
      break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (OnKeyDown) {
        WORD key = static_cast<WORD>(wparam);
        OnKeyDown(this, key, CurrentShiftState());
        if (key == 0) {
          // The character that the loop makes of an eaten Alt key would beep or open the menu.
          swallow_system_char_ = message == WM_SYSKEYDOWN;
          return 0;
        }
        wparam = key;
      }
      if (message == WM_KEYDOWN && HandleEditingKey(static_cast<WORD>(wparam))) return 0;
      break;
    case WM_SYSCHAR:
      if (swallow_system_char_) {
        swallow_system_char_ = false;
        return 0;
      }
      break;
    case WM_CHAR:
      if (OnKeyPress) {
        char key = static_cast<char>(wparam);
        OnKeyPress(this, key);
        if (key == 0) return 0;
        wparam = static_cast<unsigned char>(key);
      }
      if (HandleTypedCharacter(static_cast<char>(wparam))) return 0;
      break;
    case EM_UNDO:
    case WM_UNDO:
      if (!DefaultProc(EM_CANUNDO, 0, 0)) {
        if (UndoBulkChange()) return TRUE;
        break;
      }
      if (joined_undo_) {
        UndoInControl();
        return TRUE;
      }
      break;
    case EM_CANUNDO:
      if (BulkChangeStands()) return TRUE;
      break;
    case EM_REPLACESEL:
      // A replacement that cannot be undone empties the control's history: what came before it
      // cannot be undone either.
      if (!wparam) bulk_changes_.clear();
      joined_undo_.reset();
      break;
    case EM_SETTEXTEX:
      joined_undo_.reset();
      break;
    case EM_EMPTYUNDOBUFFER:
    case WM_SETTEXT:
    case EM_STREAMIN:
      bulk_changes_.clear();
      joined_undo_.reset();
      break;
    case WM_CLEAR:
      if (ReplaceSlowSelection("", false, true, false)) return 0;
      break;
    case WM_CUT:
      if (SelectionIsSlowToReplace()) {
        CopySelection();
        ReplaceSlowSelection("", false, true, false);
        return 0;
      }
      break;
    case WM_PASTE:
    case EM_PASTESPECIAL:
      if (SelLength() >= kShortStretch) {
        // A plain text, or a paste asked for as plain text, takes the clipboard's characters.
        const bool asPlain = PlainText || (message == EM_PASTESPECIAL && wparam == CF_TEXT);
        std::optional<std::string> pasted;
        bool rtf = false;
        if (!asPlain && (pasted = ClipboardRtf(Handle()))) rtf = true;
        else pasted = ClipboardText(Handle());
        if (pasted && ReplaceSlowSelection(*pasted, rtf, true, false)) return 0;
      }
      if (PasteLongText(PlainText || (message == EM_PASTESPECIAL && wparam == CF_TEXT))) return 0;
      break;
  }
  return Control::WndProc(message, wparam, lparam);
}

bool RichEdit::PasteLongText(bool asPlain) {
  const std::optional<std::string> plain = ClipboardText(Handle());
  if (!plain || plain->size() < static_cast<size_t>(kShortStretch)) return false;
  const Range range = Selection();
  if (!asPlain && HoldsTableRowEnd(*plain)) return false;
  const size_t lengthAfter =
      static_cast<size_t>(TextLength() - (range.end - range.start)) + plain->size();
  if (!edit_cost::FreshWindowIsCheaper(edit_cost::Measure(static_cast<size_t>(range.start), *plain),
                                       lengthAfter, !PlainText))
    return false;
  std::optional<std::string> rtf;
  if (!asPlain) rtf = ClipboardRtf(Handle());
  ReplaceAround(range, GetRange(range.start, range.end), rtf ? *rtf : *plain, rtf.has_value(), true,
                false);
  return true;
}

bool RichEdit::HandleEditingKey(WORD key) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0, shift = GetKeyState(VK_SHIFT) < 0;
  if (key == 'Z' && ctrl && !shift && GetKeyState(VK_MENU) >= 0) {
    if (joined_undo_ && DefaultProc(EM_CANUNDO, 0, 0)) {
      UndoInControl();
      return true;
    }
    if (DefaultProc(EM_CANUNDO, 0, 0) || bulk_changes_.empty()) return false;
    UndoBulkChange();
    return true;
  }
  // The control's own keys that take the selection out: only a slow selection is taken over.
  const bool cut = (key == VK_DELETE && shift && !ctrl) || (key == 'X' && ctrl && !shift);
  const bool paste = (key == VK_INSERT && shift && !ctrl) || (key == 'V' && ctrl && !shift);
  const bool erase = (key == VK_DELETE || key == VK_BACK) && !cut;
  if (!cut && !paste && !erase) return false;
  if (paste && (SelLength() == 0 || !SelectionIsSlowToReplace())) return PasteLongText(PlainText);
  if (SelLength() == 0 || !SelectionIsSlowToReplace()) return false;
  if (cut) SendMessageA(Handle(), WM_CUT, 0, 0);
  else if (paste) SendMessageA(Handle(), PlainText ? EM_PASTESPECIAL : WM_PASTE, CF_TEXT, 0);
  else ReplaceSlowSelection("", false, true, false);
  return true;
}

bool RichEdit::HandleTypedCharacter(char key) {
  const auto byte = static_cast<unsigned char>(key);
  if ((byte < 0x20 && key != '\t') || IsDBCSLeadByte(byte)) return false;
  if (JoinTyping(key)) return true;
  return ReplaceSlowSelection(std::string(1, key), false, true, true);
}

ClipboardPut RichEdit::CopySelection() {
  const Range range = Selection();
  // The control's own copy renders every format it offers, which takes minutes for a large
  // selection under Wine (5 MB of plain text: two minutes; 1 MB of rich text: 5 s). A large one
  // goes as its characters and, for a rich text, its RTF.
  constexpr int kLargeSelection = 64 << 10;
  if (range.end - range.start <= kLargeSelection) {
    DefaultProc(WM_COPY, 0, 0);
    return ClipboardPut::Done;
  }
  std::string rtf;
  if (!PlainText) {
    const std::wstring wide = WideText(Handle());
    rtf = rtf_formats::MendIndents(
        Kept(StreamOut(SF_RTF | SFF_SELECTION),
             std::wstring_view(wide).substr(static_cast<size_t>(range.start),
                                            static_cast<size_t>(range.end - range.start))));
  }
  return PutTextOnClipboard(App().Handle(), GetRange(range.start, range.end), rtf);
}

bool RichEdit::HandleNotify(NMHDR* header, LRESULT& result) {
  if (header->code == EN_SELCHANGE) {
    if (OnSelectionChange) OnSelectionChange(this);
    result = 0;
    return true;
  }
  return false;
}

bool RichEdit::HandleCommand(WORD code, WORD, LRESULT& result) {
  if (code == EN_CHANGE) {
    joined_undo_.reset();
    if (OnChange) OnChange(this);
    result = 0;
    return true;
  }
  return false;
}

}  // namespace ui
