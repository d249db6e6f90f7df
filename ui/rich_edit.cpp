#include "ui/rich_edit.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "ui/bulk_undo.h"
#include "ui/edit_cost.h"
#include "ui/file_io.h"
#include "ui/fresh_window.h"
#include "ui/process_memory.h"
#include "ui/regrouped_rtf.h"
#include "ui/rich_edit_window.h"
#include "ui/rich_pieces.h"
#include "ui/rtf_formats.h"
#include "ui/selection_replacement.h"
#include "ui/setting_renewal.h"
#include "ui/size_hold.h"
#include "ui/undo_steps.h"

namespace ui {

// The roads around the control's own messages, each of which calls only those made before it.
struct RichEdit::Roads {
  Roads(RichEdit& edit, DWORD createdStyle)
      : size(edit, [this] { return settings.Renew({}); }),
        fresh(edit, steps, size, createdStyle),
        pieces(edit, fresh),
        settings(edit, steps, fresh, pieces),
        undo(edit, steps, fresh, pieces),
        selection(edit, steps, fresh, pieces, undo) {}
  UndoSteps steps;
  SizeHold size;
  FreshWindow fresh;
  RichPieces pieces;
  SettingRenewal settings;
  BulkUndo undo;
  SelectionReplacement selection;
};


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
  // A file of more than about 25 MB stays refused whatever it holds (see kPerCharacter).
  const unsigned long long needed =
      std::max(edit_cost::ControlMemory(data), data.size() * ProcessMemory::kPerCharacter);
  const unsigned long long freed =
      static_cast<unsigned long long>(edit_.TextLength()) * ProcessMemory::kFreedPerCharacter;
  if (!ProcessMemory::HasRoomFor((needed > freed ? needed - freed : 0) +
                                 ProcessMemory::KeptFree(data.size())))
    throw NoRoomToLoad(path);
  const HWND window = edit_.Handle();
  const int length = edit_.TextLength();
  const DWORD mask = edit_.SetEventMask(0);
  try {
    if (edit_.PlainText) {
      try {
        edit_.roads_->fresh.TakePlainText(data, {}, ProcessMemory::KeptFree(data.size()));
      } catch (const OutOfRoom&) {
        // The estimate fell short and the process ran low while the text went in: refused all
        // the same, before the control runs out of memory.
        throw NoRoomToLoad(path);
      }
    } else {
      edit_.roads_->fresh.ClearForWholeText();
      RegroupedRtf::StreamIn(edit_.Handle(), data, [this] {
        // A fresh window: one emptied in place keeps the format that its text ended in, which
        // the control gives to what it reads next (a line break at the start of a line).
        edit_.roads_->fresh.Renew();
        return edit_.Handle();
      });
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
      rtf_formats::MendIndents(rich_window::Kept(rich_window::StreamOutOf(edit_.Handle(), SF_RTF),
                                                 rich_window::WideText(edit_.Handle())));
  while (!rtf.empty() && rtf.back() == '\0') rtf.pop_back();
  WriteWholeFile(path, rtf);
}

RichEdit::RichEdit(Control* parent, DWORD style)
    : Control(parent), roads_(std::make_unique<Roads>(*this, style)) {
  // The control's window class exists only once its library is loaded.
  static HMODULE library = LoadLibraryA("RICHED32.DLL");
  if (!library) throw Error("Cannot load RICHED32.DLL");
  CreateHandle("RICHEDIT", style, WS_EX_CLIENTEDGE);
  SetEventMask(ENM_CHANGE | ENM_SELCHANGE);
}

RichEdit::~RichEdit() = default;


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

bool RichEdit::SelectionIsTakenOver() const { return roads_->selection.SelectionIsTakenOver(); }

bool RichEdit::ReplaceTakenOverSelection(std::string_view text, bool middleRtf, bool undoable,
                                    bool typing) {
  return roads_->selection.ReplaceTakenOverSelection(text, middleRtf, undoable, typing);
}

void RichEdit::ReplaceSelectionWide(std::wstring_view text, const CHARFORMATA* format) {
  roads_->selection.ReplaceSelectionWide(text, format);
}

bool RichEdit::ReplaceSelection(std::string_view text, bool undoable, bool typing) {
  return roads_->selection.ReplaceSelection(text, undoable, typing);
}

void RichEdit::InsertInPieces(std::string_view text) { roads_->selection.ReplaceInPieces(text, true); }

void RichEdit::SetSelTextNoUndo(std::string_view text) {
  roads_->selection.ReplaceInPieces(text, false);
}

ClipboardPut RichEdit::CopySelection() { return roads_->selection.CopySelection(); }

std::optional<std::vector<OldStretch>> RichEdit::OldStretches(const std::vector<Change>& changes) const {
  std::vector<OldStretch> stretches;
  stretches.reserve(changes.size());
  int moved = 0;
  for (const Change& change : changes) {
    OldStretch stretch;
    stretch.start = change.start + moved;
    stretch.length = static_cast<int>(change.text.size());
    moved += stretch.length - change.length;
    stretch.text = GetRange(change.start, change.start + change.length);
    const std::wstring wide = GetWideRange(change.start, change.start + change.length);
    const auto breaks = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    if (breaks(stretch.text) || breaks(change.text) || wide.size() != stretch.text.size() ||
        std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return c >= 0x80; }))
      return std::nullopt;
    for (int at = 0; at < change.length; ++at) {
      CHARRANGE character{change.start + at, change.start + at + 1};
      SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&character));
      CHARFORMAT2A format{};
      format.cbSize = sizeof(format);
      SendMessageA(Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      if (stretch.formats.empty() || std::memcmp(&stretch.formats.back().second, &format, sizeof(format)) != 0)
        stretch.formats.emplace_back(at, format);
    }
    stretches.push_back(std::move(stretch));
  }
  return stretches;
}

void RichEdit::ChangeStretches(const std::vector<Change>& changes, bool undoable) {
  if (changes.empty()) return;
  if (!undoable) {
    // Nothing kept: no reading of the old text for a step that the history's end would drop.
    roads_->pieces.ChangeStretches(changes, [] { return false; });
    SendMessageA(Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    return;
  }
  if (changes.size() == 1 &&
      (PlainText || !rich_window::HoldsPicture(Handle(), changes.front().start,
                                               changes.front().start + changes.front().length))) {
    roads_->pieces.ChangeStretches(changes);
    return;
  }
  // Many changes are one change for Undo. In place each is a step of the control's own, taken back
  // together. A fresh window holds no steps, nor does the control keep that many: the old text is
  // kept instead, as for a replacement in a fresh window (a rich text's pieces): in place, from the
  // first change to the end of the last; in a fresh window, all of it.
  const Range range{changes.front().start, changes.back().start + changes.back().length};
  BulkChange step;
  bool rows = false;
  std::optional<std::vector<OldStretch>> oldStretches;
  // Before the changes are made in place, while the window holds the old text: that text, as the
  // step to take them back. (Made in a fresh window, the step is the whole old text, whose pieces
  // that road reads anyway.)
  const auto keepOld = [&] {
    if (PlainText) {
      step.start = range.start;
      step.removedLength = range.end - range.start;
      step.removed.push_back(GetRange(range.start, range.end));
      return true;
    }
    step = roads_->pieces.TakenOut(range);
    // Pieces would bring a table's rows back as paragraphs (the writer writes them so). Such a
    // text changes in place (see RichPieces::ChangeStretches): where the control would not keep a
    // step for every change, each stretch's characters and formats are kept, when no change takes
    // out or puts in a line break (which would change paragraphs) or a character that the code
    // page lacks.
    rows = rich_window::HoldsTableRowEnd(GetRange(range.start, range.end));
    if (rows && changes.size() > static_cast<size_t>(RichPieces::kMostSteps))
      oldStretches = OldStretches(changes);
    // The control's own Undo could not take back a picture's taking out
    // (rich_window::WritesPicture).
    return std::none_of(step.removed.begin(), step.removed.end(),
                        [](const std::string& piece) { return rich_window::WritesPicture(piece); });
  };
  const std::optional<int> controlSteps =
      roads_->pieces.ChangeStretches(changes, keepOld, PlainText ? nullptr : &step);
  if (controlSteps && *controlSteps > 1) {
    roads_->steps.joined = JoinedUndo{TextLength(), *controlSteps, std::nullopt};
    return;
  }
  // Rows changed in place, more often than the control keeps steps: each stretch is put back.
  if (controlSteps && rows) {
    if (!oldStretches) return;
    step.removed.clear();
    step.lineBreaks.clear();
    step.stretches = std::move(*oldStretches);
  }
  int end = step.start + step.removedLength;
  for (const Change& change : changes) end += static_cast<int>(change.text.size()) - change.length;
  step.inserted = GetRange(step.start, end);
  step.lengthAfter = TextLength();
  roads_->steps.changes.push_back(std::move(step));
}


std::wstring RichEdit::GetWideRange(int start, int end) const {
  if (end <= start) return {};
  const std::wstring wide = rich_window::WideText(Handle());
  const auto from = std::min(wide.size(), static_cast<size_t>(start));
  return wide.substr(from, static_cast<size_t>(end - start));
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
  const std::wstring wide = rich_window::WideText(Handle());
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
  roads_->settings.ChangeSetting(
      [wrap](HWND window) { SendMessageA(window, EM_SETTARGETDEVICE, 0, wrap ? 0 : 1); }, false);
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
    roads_->fresh.TakePlainText(text);
  } catch (...) {
    SetEventMask(mask);
    throw;
  }
  if (change) {
    // What went in as the control shows it, which Undo finds again before it takes it back.
    change->lengthAfter = TextLength();
    change->inserted = GetRange(0, change->lengthAfter);
    roads_->steps.changes.push_back(std::move(*change));
  }
  SetEventMask(mask);
  SetModified(true);
  SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
  // The notifications that one in-place replacement would have sent.
  if ((mask & ENM_CHANGE) && OnChange) OnChange(this);
  if ((mask & ENM_SELCHANGE) && OnSelectionChange) OnSelectionChange(this);
}

void SetFormatColor(CHARFORMATA& format, Color color) {
  format.dwMask |= CFM_COLOR;
  format.crTextColor = ColorToRGB(color);
  if (color == clWindowText) format.dwEffects |= CFE_AUTOCOLOR;
  else format.dwEffects &= ~CFE_AUTOCOLOR;
}

Color FormatColor(const CHARFORMATA& format) {
  if (format.dwEffects & CFE_AUTOCOLOR) return clWindowText;
  return static_cast<Color>(format.crTextColor);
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
  format.bCharSet = font_.Charset;
  format.dwEffects = (font_.Bold ? CFE_BOLD : 0) | (font_.Italic ? CFE_ITALIC : 0) |
                     (font_.Underline ? CFE_UNDERLINE : 0) | (font_.StrikeOut ? CFE_STRIKEOUT : 0);
  SetFormatColor(format, font_.Color);
  // The same font again would lay out all of the text for nothing.
  if (applied_font_ && *applied_font_ == font_) return;
  applied_font_ = font_;
  SetDefaultFormat(format);
}

void RichEdit::SetDefaultFormat(const CHARFORMATA& format) {
  // A plain-text document shows all of its text in the editor font; giving it to all of the text
  // is an undo step of the control's.
  const bool plain = PlainText;
  roads_->settings.ChangeSetting(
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
  SetFormatColor(format, color);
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

LRESULT RichEdit::WndProc(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  if (roads_->size.HandleMessage(message, wparam, lparam, result) ||
      roads_->undo.HandleMessage(message, wparam, result) ||
      roads_->selection.HandleMessage(message, wparam, result))
    return result;
  switch (message) {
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
      if (message == WM_KEYDOWN && roads_->selection.HandleEditingKey(static_cast<WORD>(wparam)))
        return 0;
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
      if (roads_->selection.HandleTypedCharacter(static_cast<char>(wparam))) return 0;
      break;
  }
  return Control::WndProc(message, wparam, lparam);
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
    roads_->steps.joined.reset();
    if (OnChange) OnChange(this);
    result = 0;
    return true;
  }
  return false;
}

}  // namespace ui
