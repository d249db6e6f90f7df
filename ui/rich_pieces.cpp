#include "ui/rich_pieces.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "ui/edit_cost.h"
#include "ui/fresh_window.h"
#include "ui/rich_edit_window.h"
#include "ui/rtf_formats.h"
#include "ui/rtf_text.h"
#include "ui/text_pieces.h"

namespace ui {

using namespace rich_window;
using text_pieces::kLoadPiece;

std::vector<std::string> RichPieces::Pieces(RichEdit::Range range) const {
  std::vector<std::string> pieces;
  HWND h = edit_.Handle();
  const std::wstring wide = range.end > range.start ? WideText(h) : std::wstring();
  for (int at = range.start; at < range.end;) {
    int end = std::min(at + static_cast<int>(kLoadPiece), range.end);
    if (end < range.end) {
      // Cut after a line feed, so that a piece never ends between CR and LF; a line longer than a
      // piece is cut before its line break (a piece ending with the CR would shift every later
      // position of the next one).
      const std::string text = edit_.GetRange(at, end);
      const size_t lf = text.rfind('\n');
      if (lf != std::string::npos) end = at + static_cast<int>(lf) + 1;
      else if (!text.empty() && text.back() == '\r') --end;
    }
    pieces.push_back(WrittenPiece(h, at, end, wide));
    at = end;
  }
  return pieces;
}

BulkChange RichPieces::TakenOut(RichEdit::Range range) const {
  BulkChange change;
  change.start = range.start;
  change.removedRtf = true;
  change.removedLength = range.end - range.start;
  change.removed = Pieces(range);
  change.removedWide = WideText(edit_.Handle()).substr(static_cast<size_t>(range.start),
                                                       static_cast<size_t>(change.removedLength));
  change.lineBreaks = LineBreakFormats(range.start, change.removed);
  change.startParagraph = ParagraphFormatAt(edit_.Handle(), range.start);
  const bool toTheEnd = range.end == edit_.TextLength();
  (toTheEnd ? change.lastParagraph : change.endParagraph) = ParagraphFormatAt(edit_.Handle(), range.end);
  if (toTheEnd) change.endMark = TextEnd::Of(edit_.Handle()).mark;
  return change;
}

namespace {

void SetFormatAt(HWND window, int at, const CHARFORMAT2A& given) {
  CHARRANGE range{at, at + 1};
  SendMessageA(window, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  CHARFORMAT2A format = given;
  format.dwMask = CFM_ALL2;
  SendMessageA(window, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

// What a format shows: the bytes after the face's name, and a colour's value where the colour is
// automatic, are left as they happen to be (a format read from the writer's reading holds another
// automatic colour than one given at a selection, and both show the same).
CHARFORMAT2A Shown(CHARFORMAT2A format) {
  format.dwMask = 0;
  if (format.dwEffects & CFE_AUTOCOLOR) format.crTextColor = 0;
  if (format.dwEffects & CFE_AUTOBACKCOLOR) format.crBackColor = 0;
  const size_t face = strnlen(format.szFaceName, sizeof(format.szFaceName));
  std::memset(format.szFaceName + face, 0, sizeof(format.szFaceName) - face);
  return format;
}

// The same values, whichever the control names as uniform over the character (the mask of a line
// break read back differs in a bit that no value follows).
bool SameFormat(const CHARFORMAT2A& one, const CHARFORMAT2A& other) {
  const CHARFORMAT2A shownOne = Shown(one), shownOther = Shown(other);
  return std::memcmp(&shownOne, &shownOther, sizeof(shownOne)) == 0;
}

// The line spacing of a paragraph format as it shows: single spacing is written both as none
// (rule 0) and as one line's multiple (rule 5, 20 twentieths), and the control keeps either.
std::pair<BYTE, LONG> ShownSpacing(const PARAFORMAT2& format) {
  if (format.bLineSpacingRule == 0 || (format.bLineSpacingRule == 5 && format.dyLineSpacing == 20))
    return {0, 0};
  return {format.bLineSpacingRule, format.dyLineSpacing};
}

// Whether two paragraph formats read from the control show alike.
bool SameParagraph(const PARAFORMAT2& one, const PARAFORMAT2& other) {
  return one.wNumbering == other.wNumbering && one.wEffects == other.wEffects &&
         one.dxStartIndent == other.dxStartIndent && one.dxRightIndent == other.dxRightIndent &&
         one.dxOffset == other.dxOffset && one.wAlignment == other.wAlignment &&
         one.cTabCount == other.cTabCount &&
         std::equal(one.rgxTabs, one.rgxTabs + std::clamp<int>(one.cTabCount, 0, MAX_TAB_STOPS),
                    other.rgxTabs) &&
         one.dySpaceBefore == other.dySpaceBefore && one.dySpaceAfter == other.dySpaceAfter &&
         ShownSpacing(one) == ShownSpacing(other);
}

// Notes each character of a piece (`read`, from `at` on in its window) whose format the control's
// writer does not write: each line break and picture, and where `leadingTabs`, the tabs that begin
// the piece (read back, they take the format where the reading starts). False past `most` of them.
// Their formats are read in the window by ReadUnwritten, all at once.
bool NoteUnwritten(std::string_view read, int at, size_t most, std::vector<LineBreakFormat>& unwritten,
                   bool leadingTabs = true) {
  const size_t tabs = leadingTabs ? std::min(read.find_first_not_of('\t'), read.size()) : 0;
  for (size_t i = 0; i < read.size(); ++i) {
    if (rtf_formats::kUnwrittenCharacters.find(read[i]) == std::string_view::npos && i >= tabs) continue;
    if (unwritten.size() >= most) return false;
    unwritten.push_back({at + static_cast<int>(i), {}});
  }
  return true;
}

// Where the noted characters stand in a window, `shift` further on.
std::vector<int> PositionsOf(const std::vector<LineBreakFormat>& unwritten, int shift) {
  std::vector<int> positions;
  positions.reserve(unwritten.size());
  for (const LineBreakFormat& character : unwritten) positions.push_back(character.at + shift);
  return positions;
}

// Reads in `window` the formats of the noted characters, `shift` further on.
void ReadUnwritten(HWND window, bool selectionShown, std::vector<LineBreakFormat>& unwritten,
                   int shift = 0) {
  const std::vector<CHARFORMAT2A> formats =
      FormatsAt(window, PositionsOf(unwritten, shift), selectionShown);
  for (size_t i = 0; i < unwritten.size(); ++i) unwritten[i].format = formats[i];
}

// Gives each noted character its format back in `window`, `shift` further on, where it has
// another; false where one does not take it. (Reading a format costs the control little, giving
// one a great deal: it lays the line out again. A line break read from a writer's piece mostly has
// its own format already, the format of the character before it.)
bool GiveUnwrittenBack(HWND window, bool selectionShown, const std::vector<LineBreakFormat>& unwritten,
                       int shift = 0) {
  const std::vector<int> positions = PositionsOf(unwritten, shift);
  const std::vector<CHARFORMAT2A> held = FormatsAt(window, positions, selectionShown);
  for (size_t i = 0; i < unwritten.size(); ++i) {
    if (SameFormat(held[i], unwritten[i].format)) continue;
    SetFormatAt(window, positions[i], unwritten[i].format);
    if (!SameFormat(FormatAt(window, positions[i]), unwritten[i].format)) return false;
  }
  return true;
}

template <typename Text>
size_t LineFeedsIn(const Text& text) {
  return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

// How many characters around a range replaced by `middle` a fresh window can read the formats of
// (in `old`, whose characters are `oldWide`, and again in the fresh window) and still cost less
// than the control's own road: taking the range out and putting the middle in where it stands.
// At least RichPieces::kMostLineBreaks: the fresh window is the road the caller chose.
// `middleRuns`: the stretches of one format that the middle's pieces hold, where it has pieces.
size_t AffordableReads(RichEdit::Range range, const RichMiddle& middle, std::wstring_view oldWide,
                       std::string_view before, std::string_view after, size_t middleRuns) {
  size_t middleLength = 0, middleLineFeeds = 0;
  switch (middle.kind) {
    case RichMiddle::Kind::Pieces:
      middleLength = middle.wide.size();
      middleLineFeeds = LineFeedsIn(middle.wide);
      break;
    case RichMiddle::Kind::Plain:
      middleLength = middle.wideText ? middle.wideText->size() : middle.text.size();
      middleLineFeeds = middle.wideText ? LineFeedsIn(*middle.wideText) : LineFeedsIn(middle.text);
      break;
    case RichMiddle::Kind::Rtf:
      // Its bytes and line ends: more than it holds, which only asks more of the fresh window.
      middleLength = middle.text.size();
      middleLineFeeds = LineFeedsIn(middle.text);
      break;
  }
  const size_t start = std::min(static_cast<size_t>(range.start), oldWide.size());
  const std::wstring_view takenText =
      oldWide.substr(start, std::max(static_cast<size_t>(range.end), start) - start);
  const edit_cost::Stretch taken{start, takenText.size(), LineFeedsIn(takenText), 0};
  const edit_cost::Stretch put{start, middleLength, middleLineFeeds, 0};
  const size_t lineFeedsAfter = LineFeedsIn(after);
  const double control = edit_cost::DeletionSeconds(taken, oldWide.size(), true) +
                         edit_cost::InsertionSeconds(put, lineFeedsAfter, true, middleRuns);
  const double fresh = edit_cost::FillSeconds(before.size() + middleLength + after.size(), true);
  const size_t paragraphs = LineFeedsIn(before) + middleLineFeeds + lineFeedsAfter;
  return std::max(RichPieces::kMostLineBreaks, edit_cost::FormatReadsFor(control - fresh, paragraphs));
}

}  // namespace

std::vector<LineBreakFormat> RichPieces::LineBreakFormats(int start,
                                                          const std::vector<std::string>& pieces) const {
  std::vector<LineBreakFormat> formats;
  size_t pieceStart = 0;
  for (const std::string& piece : pieces) {
    const std::optional<rtf_formats::Unwritten> found = rtf_formats::FindUnwritten(piece);
    if (!found) return {};
    for (const size_t at : found->at) formats.push_back({static_cast<int>(pieceStart + at), {}});
    pieceStart += found->length;
  }
  ReadUnwritten(edit_.Handle(), !edit_.SelectionHidden(), formats, start);
  return formats;
}

void RichPieces::PutLineBreakFormats(int start, const std::vector<LineBreakFormat>& lineBreaks) const {
  GiveUnwrittenBack(edit_.Handle(), !edit_.SelectionHidden(), lineBreaks, start);
}

bool RichPieces::Renew(RichEdit::Range range, const RichMiddle& middle) {
  HWND old = edit_.Handle();
  const std::vector<std::string> before = Pieces({0, range.start});
  const std::vector<std::string> after = Pieces({range.end, edit_.TextLength()});
  // What the fresh window must hold: the characters and formats of the text around the range as
  // this window holds them, and the middle's as the control's own road would give them.
  // Old text put back (Ctrl+Z) may hold line breaks, and a stretch taken out may leave some around
  // it: those around it get their formats back, which the control's writer does not write, and
  // the caller gives those of the old text theirs. New characters could take a line break's
  // format: a text with one goes the control's own way.
  const bool noNewCharacters = middle.kind == RichMiddle::Kind::Plain && middle.text.empty() &&
                               (!middle.wideText || middle.wideText->empty()) && !middle.format;
  const bool lineBreaks = middle.kind == RichMiddle::Kind::Pieces || noNewCharacters;
  const rtf_formats::Reading reading =
      lineBreaks ? rtf_formats::ReadWrittenWithLineBreaks : rtf_formats::ReadWritten;
  // The text around the range, each character whose format the writer does not write noted (from
  // `start` on), to be read here once it is known that the reads are worth their cost.
  const bool selectionShown = !edit_.SelectionHidden();
  const auto readAround = [&](const std::vector<std::string>& pieces, int start,
                              std::vector<LineBreakFormat>& unwritten) -> std::optional<rtf_formats::Runs> {
    rtf_formats::Runs runs;
    for (const std::string& piece : pieces) {
      const std::optional<rtf_formats::Runs> read = reading(piece);
      if (!read || !NoteUnwritten(read->Text(), start + static_cast<int>(runs.Length()),
                                  SIZE_MAX, unwritten, lineBreaks))
        return std::nullopt;
      runs.AppendSlice(*read, 0, read->Length());
    }
    return runs;
  };
  std::vector<LineBreakFormat> unwrittenBefore, unwrittenAfter;
  const std::optional<rtf_formats::Runs> beforeRuns = readAround(before, 0, unwrittenBefore);
  const std::optional<rtf_formats::Runs> afterRuns = readAround(after, range.end, unwrittenAfter);
  if (!beforeRuns || !afterRuns) return false;
  // Every character around the range as this window holds it: the writer writes a table's row
  // back as a paragraph (a CR LF where the control held a lone CR), and Wine's writer writes some
  // characters that the code page lacks as look-alikes.
  const std::wstring oldWide = WideText(old);
  std::optional<rtf_formats::Runs> middleRuns;
  if (middle.kind == RichMiddle::Kind::Pieces && !(middleRuns = ReadPieces(middle.pieces, reading)))
    return false;
  if (unwrittenBefore.size() + unwrittenAfter.size() >
      AffordableReads(range, middle, oldWide, beforeRuns->Text(), afterRuns->Text(),
                      middleRuns ? middleRuns->All().size() : 0))
    return false;
  ReadUnwritten(old, selectionShown, unwrittenBefore);
  ReadUnwritten(old, selectionShown, unwrittenAfter);
  bool givenBack = true;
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
    // The written format of the new characters (none where none go in: the first character may
    // then be a line break, which the writer writes no format of). A paragraph's mark is
    // written whole, with its CR and LF.
    if (!noNewCharacters) {
      const auto at = static_cast<size_t>(range.start);
      if (at + 1 < oldWide.size() && oldWide[at] == L'\r' && oldWide[at + 1] == L'\n') {
        CHARRANGE mark{range.start, range.start + 2};
        SendMessageA(old, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&mark));
      }
      const std::optional<rtf_formats::Runs> firstRuns =
          rtf_formats::Read(StreamOutOf(old, SF_RTF | SFF_SELECTION));
      if (!firstRuns || firstRuns->All().empty()) return false;
      character = firstRuns->All().front().character;
    }
  }
  // The control's own road gives the paragraph where the range ends to the paragraph that the
  // change leaves there, and to every line that the new text begins; where the range is the
  // whole text, every paragraph starts anew in the plain paragraph format.
  const bool wholeText = range.start == 0 && range.end == edit_.TextLength();
  const PARAFORMAT2 endParagraph = ParagraphFormatAt(old, range.end);
  TextEnd end = TextEnd::Of(old);
  if (middle.endMark) end.mark = *middle.endMark;
  const std::wstring wideBefore = oldWide.substr(0, static_cast<size_t>(range.start));
  const std::wstring wideAfter = oldWide.substr(std::min(oldWide.size(), static_cast<size_t>(range.end)));
  std::optional<std::wstring> wideMiddle;
  if (middle.kind == RichMiddle::Kind::Plain)
    wideMiddle = middle.wideText ? *middle.wideText : Widened(middle.text);
  else if (middle.kind == RichMiddle::Kind::Pieces) wideMiddle = middle.wide;
  const auto fill = [&](HWND fresh) {
    end.PutMark(fresh);
    givenBack = AppendRtfPieces(fresh, before);
    if (middle.kind == RichMiddle::Kind::Pieces) {
      givenBack = AppendRtfPieces(fresh, middle.pieces) && givenBack;
    } else if (middle.kind == RichMiddle::Kind::Plain) {
      if (!wholeText) SetLastParagraphFormat(fresh, endParagraph);
      SendMessageA(fresh, EM_SETSEL, static_cast<WPARAM>(-1), -1);
      SendMessageA(fresh, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      if (middle.wideText) text_pieces::PutWidePieces(fresh, *middle.wideText, false, &format);
      else text_pieces::AppendPieces(fresh, middle.text, false);
    }
    givenBack = AppendRtfPieces(fresh, after) && givenBack;
    if (middle.lastParagraph) SetLastParagraphFormat(fresh, *middle.lastParagraph);
    else if (!wholeText || middle.kind == RichMiddle::Kind::Pieces) end.PutParagraph(fresh);
    // Where the middle meets the text after it.
    const int stop = GetWindowTextLengthA(fresh) - static_cast<int>(afterRuns->Length());
    // The paragraph that the pieces stop in has its own format back, whatever the change gave it.
    if (middle.endParagraph) SetParagraphFormatAt(fresh, stop, *middle.endParagraph);
    // The paragraph where the range ends goes to the paragraph where new text meets the text
    // after it, as in the control (the new text's other lines took it as they went in): given
    // here, for Wine's writer may write no format for a stretch that begins within a paragraph.
    if (middle.kind == RichMiddle::Kind::Plain && !wholeText && !afterRuns->All().empty())
      SetParagraphFormatAt(fresh, stop, endParagraph);
    // And the paragraph where the pieces begin.
    if (middle.startParagraph) SetParagraphFormatAt(fresh, range.start, *middle.startParagraph);
    if (middle.kind == RichMiddle::Kind::Rtf) {
      // Read where the text before and after meet, as the control reads a rich text pasted
      // there: its last paragraph's format goes to the paragraph it ends in.
      CHARRANGE at{range.start, range.start};
      SendMessageA(fresh, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&at));
      SendMessageA(fresh, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      StreamInto(fresh, middle.text, SF_RTF | SFF_SELECTION);
    }
    if (wholeText && middle.format) UnifyWholeText(fresh, *middle.format);
    // The text after the range stands as much further on as the middle is longer than the range.
    const int shift = GetWindowTextLengthA(fresh) - static_cast<int>(afterRuns->Length()) - range.end;
    givenBack = givenBack && GiveUnwrittenBack(fresh, selectionShown, unwrittenBefore) &&
                GiveUnwrittenBack(fresh, selectionShown, unwrittenAfter, shift);
  };
  const auto holds = [&](HWND fresh) {
    const std::wstring wide = WideText(fresh);
    if (wide.size() < wideBefore.size() + wideAfter.size() ||
        wide.compare(0, wideBefore.size(), wideBefore) != 0 ||
        wide.compare(wide.size() - wideAfter.size(), wideAfter.size(), wideAfter) != 0 ||
        (wideMiddle && wide.size() != wideBefore.size() + wideMiddle->size() + wideAfter.size()) ||
        (wideMiddle && wide.compare(wideBefore.size(), wideMiddle->size(), *wideMiddle) != 0))
      return false;
    if (!givenBack) return false;
    std::optional<rtf_formats::Runs> held = HeldRuns(fresh, reading);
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
      // The paragraph where they begin has the format it had, given whole.
      if (middle.startParagraph) {
        if (!SameParagraph(ParagraphFormatAt(fresh, range.start), *middle.startParagraph)) return false;
        expected.CopyParagraphs(*held, lineStart, expected.ParagraphEnd(start));
      }
    } else if (middle.kind == RichMiddle::Kind::Plain && wholeText) {
      expected.SetParagraph(0, expected.Length(), {});
    } else if (middle.kind == RichMiddle::Kind::Plain && !afterRuns->All().empty()) {
      // Every line that the new text begins, and the one where it meets the text after it, in
      // the format of the paragraph where the range ended, given whole and checked so.
      if (!SameParagraph(ParagraphFormatAt(fresh, range.start), endParagraph) ||
          !SameParagraph(ParagraphFormatAt(fresh, static_cast<int>(middleEnd)), endParagraph))
        return false;
      expected.SetParagraph(lineStart, expected.ParagraphEnd(middleEnd),
                            held->At(middleEnd)->paragraph);
    } else {
      // The last paragraph's format, or the paragraphs of a rich text from elsewhere up to the
      // end of the one it ends in, as the control gives them.
      const size_t to =
          middle.kind == RichMiddle::Kind::Plain ? held->Length() : held->ParagraphEnd(middleEnd);
      expected.CopyParagraphs(*held, lineStart, to);
    }
    // The line breaks' and pictures' own formats are given back apart.
    held->GiveUnwrittenTheFormatBefore();
    expected.GiveUnwrittenTheFormatBefore();
    return *held == expected;
  };
  return fresh_.RenewWith(fill, holds);
}

std::optional<std::string> RichPieces::ChangedPiece(const std::string& rtf, std::string_view text,
                                                    int pieceStart,
                                     const RichEdit::Change* first, const RichEdit::Change* last,
                                     HWND scratch) const {
  // The changes are made in the piece's rich text itself where it reads as the control's text;
  // else in the small window (each change there costs the control a layout and allocations that
  // Wine's heap makes slow: 0.4 ms).
  std::vector<rtf_text::TextChange> own;
  for (const RichEdit::Change* change = first; change != last; ++change)
    own.push_back({static_cast<size_t>(change->start - pieceStart),
                   static_cast<size_t>(change->length), change->text});
  const std::optional<std::string> plain = rtf_text::PlainText(rtf);
  // A character given by its number reads as its stand-in byte, or "?", where the control's text
  // may show a look-alike.
  if (plain && std::equal(plain->begin(), plain->end(), text.begin(), text.end(),
                          [](char mine, char shown) { return mine == shown || mine == '?'; })) {
    if (std::optional<std::string> changed = rtf_text::ChangeText(rtf, own)) return *changed;
  }
  SendMessageA(scratch, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  if (!AppendWrittenRtf(scratch, rtf)) return std::nullopt;
  for (auto change = own.rbegin(); change != own.rend(); ++change) {
    SendMessageA(scratch, EM_SETSEL, change->start, static_cast<LPARAM>(change->start + change->length));
    SendMessageA(scratch, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(change->text.c_str()));
  }
  // Written with every character it holds as itself (the writer writes some that the code page
  // lacks as look-alikes).
  return WrittenPiece(scratch, 0, GetWindowTextLengthA(scratch), WideText(scratch));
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

// Whether new characters of a change would take the format of a tab, which the control's writer
// does not write: put in after one, or before one at the start of a line, or in the place of a
// stretch that begins with one.
bool TakesATabsFormat(const std::vector<RichEdit::Change>& changes, std::string_view text) {
  return std::any_of(changes.begin(), changes.end(), [&](const RichEdit::Change& change) {
    const auto start = static_cast<size_t>(change.start);
    if (change.text.empty()) return false;
    const bool tabAfter = start < text.size() && text[start] == '\t';
    if (change.length > 0) return tabAfter;
    const bool lineStart = start == 0 || text[start - 1] == '\n';
    return (start > 0 && text[start - 1] == '\t') || (lineStart && tabAfter);
  });
}

// Moves each character whose format the control's writer does not write (`unwritten`: a line
// break, a picture, a tab that begins a piece; where the text holds them, in order) to where it
// stands once the changes are made, and leaves out those that a change takes out. False where a
// change puts new characters in the place of one, after one, or before one at the start of a
// line: they would take its format.
bool MoveUnwritten(std::vector<LineBreakFormat>& unwritten, const std::vector<RichEdit::Change>& changes,
                   std::string_view text) {
  int shift = 0;
  size_t next = 0;
  std::vector<LineBreakFormat> moved;
  moved.reserve(unwritten.size());
  for (LineBreakFormat character : unwritten) {
    const int at = character.at;
    for (; next < changes.size() && changes[next].start <= at; ++next) {
      const RichEdit::Change& change = changes[next];
      const bool lineStart = at == 0 || text[static_cast<size_t>(at - 1)] == '\n';
      if (lineStart && change.start == at && change.length == 0) return false;
      shift += static_cast<int>(change.text.size()) - change.length;
    }
    // The last change before it, where that one takes it out.
    if (next > 0 && changes[next - 1].start + changes[next - 1].length > at) {
      if (!changes[next - 1].text.empty()) return false;
      continue;
    }
    if (next < changes.size() && changes[next].start == at + 1 && changes[next].length == 0)
      return false;
    character.at += shift;
    moved.push_back(character);
  }
  unwritten = std::move(moved);
  return true;
}

}  // namespace

std::optional<int> RichPieces::ChangeStretches(const std::vector<RichEdit::Change>& changes,
                                               const std::function<bool()>& keepOld,
                                               BulkChange* step) {
  if (changes.empty()) return 0;
  const int length = edit_.TextLength();
  const std::string text = edit_.GetRange(0, length);
  const auto lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  // Each change is a small selection replaced by just its new characters, which take the format
  // of the first character they replace.
  // Each a step of the control's own, which it keeps up to its limit.
  const auto changeInPlace = [&] {
    const bool controlSteps = keepOld ? keepOld() : true;
    const bool undoable = controlSteps && changes.size() <= static_cast<size_t>(kMostSteps);
    if (undoable && changes.size() > 1)
      SendMessageA(edit_.Handle(), EM_SETUNDOLIMIT, static_cast<WPARAM>(kMostSteps), 0);
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
      SendMessageA(edit_.Handle(), EM_SETSEL, static_cast<WPARAM>(change->start),
                   change->start + change->length);
      SendMessageA(edit_.Handle(), EM_REPLACESEL, undoable,
                   reinterpret_cast<LPARAM>(change->text.c_str()));
    }
    return undoable ? static_cast<int>(changes.size()) : 0;
  };
  // A change that takes out or puts in a line break joins or splits paragraphs, whose formats
  // only the control's own road gives as the control gives them.
  const bool breaksLines = std::any_of(changes.begin(), changes.end(), [&](const RichEdit::Change& change) {
    return HoldsLineBreak(change.text) ||
           HoldsLineBreak(std::string_view(text).substr(static_cast<size_t>(change.start),
                                                        static_cast<size_t>(change.length)));
  });
  if (edit_.PlainText || changes.size() == 1 || breaksLines || TakesATabsFormat(changes, text))
    return changeInPlace();
  // The formats of the characters that the control's writer does not write are read one by one
  // in both windows: a text with more of them than the rebuild can afford goes the control's own
  // way.
  const size_t affordableReads = edit_cost::AffordableFormatReads(changes.size(), text.size(), lineFeeds, [&] {
    std::vector<size_t> starts;
    starts.reserve(changes.size());
    for (const RichEdit::Change& change : changes) starts.push_back(static_cast<size_t>(change.start));
    return edit_cost::RelaidCharacters(text, starts.data(), starts.size());
  }());
  if (affordableReads == 0) return changeInPlace();
  const DWORD mask = edit_.SetEventMask(0);
  // A small window for the pieces whose rich text is changed by the control itself.
  HWND scratch = fresh_.Make(false);
  bool renewed = false;
  try {
    const UndoStepsOff noScratchSteps(scratch);
    const TextEnd end = TextEnd::Of(edit_.Handle());
    const std::wstring wide = WideText(edit_.Handle());
    // What the fresh window must hold: every piece as this window holds it, changed.
    rtf_formats::Runs expected;
    bool known = true;
    // The control's writer writes no format of a line break's own, nor of a tab's (one that begins
    // a piece would come back in the format where the reading starts): each gets its own back in
    // the fresh window, and is checked there.
    std::vector<LineBreakFormat> unwritten;
    // The pieces as this window holds them: the undo step's.
    std::vector<std::string> oldPieces;
    const bool selectionShown = !edit_.SelectionHidden();
    const auto fill = [&](HWND fresh) {
      end.PutMark(fresh);
      size_t next = 0;
      // A window that cannot hold what the control's road gives is not filled further: the
      // text then changes in place.
      for (int at = 0; at < length && known;) {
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
        const std::string rtf = WrittenPiece(edit_.Handle(), at, pieceEnd, wide);
        if (known) {
          const std::optional<rtf_formats::Runs> runs = rtf_formats::ReadWrittenWithLineBreaks(rtf);
          known = runs && AppendChanged(expected, *runs, at, changes.data() + next, changes.data() + last);
          known = known && NoteUnwritten(runs->Text(), at, affordableReads, unwritten);
        }
        if (step) oldPieces.push_back(rtf);
        const std::optional<std::string> changed =
            ChangedPiece(rtf, std::string_view(text).substr(static_cast<size_t>(at),
                                                            static_cast<size_t>(pieceEnd - at)),
                         at, changes.data() + next, changes.data() + last, scratch);
        next = last;
        known = changed && AppendWrittenRtf(fresh, *changed) && known;
        at = pieceEnd;
      }
      end.PutParagraph(fresh);
      if (known) ReadUnwritten(edit_.Handle(), selectionShown, unwritten);
      // The undo step gives them back too, to the whole old text: its line breaks and pictures,
      // and the tabs that begin its pieces, as read.
      if (known && step) step->lineBreaks = unwritten;
      known = known && MoveUnwritten(unwritten, changes, text) &&
              GiveUnwrittenBack(fresh, selectionShown, unwritten);
    };
    // And every character as the control would hold it: the writer writes a table's row back
    // as a paragraph (a CR LF where the control held a lone CR), and Wine's writer writes some
    // characters the code page lacks as look-alikes.
    const auto expectedWide = [&] {
      std::wstring changed;
      size_t copied = 0;
      for (const RichEdit::Change& change : changes) {
        changed.append(wide, copied, static_cast<size_t>(change.start) - copied);
        changed += Widened(change.text);
        copied = static_cast<size_t>(change.start + change.length);
      }
      return changed.append(wide, std::min(copied, wide.size()), std::wstring::npos);
    };
    const auto holds = [&](HWND fresh) {
      if (!known) return false;
      std::optional<rtf_formats::Runs> held = HeldRuns(fresh, rtf_formats::ReadWrittenWithLineBreaks);
      if (!held) return false;
      // The line breaks' and pictures' own formats are checked above; those of the tabs are the
      // writer's.
      held->GiveUnwrittenTheFormatBefore();
      expected.GiveUnwrittenTheFormatBefore();
      return *held == expected && WideText(fresh) == expectedWide();
    };
    renewed = fresh_.RenewWith(fill, holds);
    if (renewed && step) {
      step->start = 0;
      step->removedRtf = true;
      step->removedLength = length;
      step->removed = std::move(oldPieces);
      step->removedWide = wide;
      step->lastParagraph = end.paragraph;
      step->endMark = end.mark;
      step->caret = changes.back().start + changes.back().length;
    }
  } catch (...) {
    DestroyWindow(scratch);
    edit_.SetEventMask(mask);
    throw;
  }
  DestroyWindow(scratch);
  if (!renewed) {
    edit_.SetEventMask(mask);
    return changeInPlace();
  }
  // The caret where the control's own road leaves it: after the new text of the first change,
  // which it makes last.
  fresh_.Finish(changes.front().start + static_cast<int>(Widened(changes.front().text).size()), mask);
  return std::nullopt;
}


}  // namespace ui
