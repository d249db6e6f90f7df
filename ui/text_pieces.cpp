#include "ui/text_pieces.h"

#include <algorithm>
#include <optional>

#include "ui/process_memory.h"
#include "ui/rich_edit_window.h"

namespace ui::text_pieces {

namespace {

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

}  // namespace

void AppendPieces(HWND target, const std::string& text, bool selectEnd, unsigned long long keepFree) {
  // Pieces cut after a line feed, appended at the end: one replacement of several megabytes takes
  // the control minutes. Each replacement without undo empties the history: no step is noted.
  const rich_window::UndoStepsOff noSteps(target);
  if (keepFree == 0) keepFree = ProcessMemory::kReserve;
  size_t pos = 0;
  while (pos < text.size()) {
    // The control crashes the process where its memory runs out: a piece goes in only while the
    // process keeps the room asked for (a piece takes at most about 12 MB).
    if (!ProcessMemory::HasRoomFor(keepFree)) throw OutOfRoom();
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

void PutInPieces(HWND window, std::string_view text, bool undoable) {
  // Asked before the first piece: a text that runs short half way would stay half in.
  ProcessMemory::Require(ProcessMemory::ForText(text));
  // A replacement without undo empties the history at its end: nothing is lost by not noting it.
  std::optional<rich_window::UndoStepsOff> noSteps;
  if (!undoable) noSteps.emplace(window);
  size_t at = 0;
  do {
    size_t length = text.size() - at;
    if (length > kLoadPiece) {
      // Cut after a line feed, so that no piece ends between CR and LF (the control would count
      // an extra line) or inside a double-byte character; a longer line stays whole.
      size_t lineFeed = text.rfind('\n', at + kLoadPiece - 1);
      if (lineFeed == std::string_view::npos || lineFeed < at) lineFeed = text.find('\n', at);
      if (lineFeed != std::string_view::npos) length = lineFeed + 1 - at;
    }
    // Each piece replaces the selection, which after the first one is the caret behind the text
    // put in so far; a piece goes in only while the process keeps room (see AppendPieces).
    if (at > 0 && !ProcessMemory::HasRoomFor(ProcessMemory::kReserve)) throw OutOfRoom();
    const std::string piece(text.substr(at, length));
    SendMessageA(window, EM_REPLACESEL, undoable ? TRUE : FALSE,
                 reinterpret_cast<LPARAM>(piece.c_str()));
    at += length;
  } while (at < text.size());
}

void PutWidePieces(HWND target, std::wstring_view text, bool undoable, const CHARFORMAT2A* format) {
  ProcessMemory::Require(text.size() * ProcessMemory::kPerCharacter + ProcessMemory::kReserve);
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

}  // namespace ui::text_pieces
