// Plain text put into a window of the rich-edit control in pieces cut after line feeds: the
// control takes one large replacement in far more than linear time (several megabytes: minutes;
// a megabyte of ten-byte lines: half a minute), and a piece at a time in linear time.
#pragma once
#include <windows.h>
#include <richedit.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ui::text_pieces {

// Pieces of about this size load much faster than one large replacement. They are small for the
// sake of the fill that follows a destroyed control, as every window renewal does (a reload, a
// whole new text): there Wine's control spends nine tenths of its time in the heap's search along
// its list of free blocks, for the glyph buffers and row items it takes for every paragraph, and
// how long depends on the size of the piece put in at once. A second renewal of 1 MB in a row,
// measured: 3.7 s in pieces of 256 KB, 1.8 s in 64 KB, 0.5 s in 16 KB, against 0.4 s for the
// first load, which is no slower in small pieces (5 MB: 1.8 s). The face matters too: Fixedsys,
// Tahoma and Courier New show the slow-down, System, MS Sans Serif and Courier hardly do.
constexpr size_t kLoadPiece = 16 << 10;

// Appends plain text at the end in pieces, which the control takes in linear time.
// `selectEnd`: the end is selected before each piece; without it the first piece goes in at
// the selection as it is, in the format set there.
// Throws OutOfRoom before a piece where the process does not keep `keepFree` bytes of address
// space (0: the least margin).
void AppendPieces(HWND target, const std::string& text, bool selectEnd = true,
                  unsigned long long keepFree = 0);
// Replaces the selection of `window` with the text in pieces, each replacing the selection that the
// one before left; `undoable`: each piece is a step of the control's own, else the undo history
// goes (and no step is noted meanwhile). Throws NoRoom, before anything changes, where the process
// has no room for the whole text (edit_cost::ControlMemory), and OutOfRoom before a later piece
// where it runs short all the same.
void PutInPieces(HWND window, std::string_view text, bool undoable);
// The units of a text in UTF-16 put in at the selection in pieces cut after line feeds, as
// AppendPieces puts bytes (EM_SETTEXTEX takes UTF-16, where EM_REPLACESEL reads the code page),
// each in `format` where given (the control gives a piece after the first automatic colour where
// the one before it had an explicit colour), else in the format set at the selection; `undoable`:
// all of it one step of the control's own, in one piece. NoRoom, before anything changes, where the
// process has no room for the text.
void PutWidePieces(HWND target, std::wstring_view text, bool undoable,
                   const CHARFORMAT2A* format = nullptr);

}  // namespace ui::text_pieces
