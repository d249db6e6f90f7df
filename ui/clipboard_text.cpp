/*
 * Moves text to and from the Windows clipboard, as CF_TEXT and as the registered RTF format. Both
 * readers use one helper, which opens the clipboard, copies the locked block and closes the
 * clipboard again on every path after a successful open. The writer copies each string, terminator
 * included, into its own movable block. It frees those blocks itself on any failure up to the
 * point where the clipboard is emptied.
 */
#include "ui/clipboard_text.h"

#include <richedit.h>

#include <cstring>

namespace ui {

namespace {
std::optional<std::string> ClipboardBytes(HWND owner, UINT format) {
  if (!format || !IsClipboardFormatAvailable(format) || !OpenClipboard(owner)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
      // strnlen is bounded by the block's size, so a block with no closing zero still yields at
      // most GlobalSize bytes.
      text.emplace(bytes, strnlen(bytes, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}
}  // namespace

ClipboardPut PutTextOnClipboard(HWND owner, const std::string& text, const std::string& rtf) {
  const auto block = [](const std::string& bytes) -> HGLOBAL {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size() + 1);
    if (memory) {
      std::memcpy(GlobalLock(memory), bytes.c_str(), bytes.size() + 1);
      GlobalUnlock(memory);
    }
    return memory;
  };
  HGLOBAL memory = block(text);
  HGLOBAL rich = rtf.empty() ? nullptr : block(rtf);
  // If only the RTF block failed, the text block is freed too, and the clipboard is left
  // untouched.
  if (!memory || (!rtf.empty() && !rich)) {
    if (memory) GlobalFree(memory);
    if (rich) GlobalFree(rich);
    return ClipboardPut::NoMemory;
  }
  // The result is also Busy when this program's own window still holds the clipboard open.
  if (GetOpenClipboardWindow() || !OpenClipboard(owner)) {
    GlobalFree(memory);
    if (rich) GlobalFree(rich);
    return ClipboardPut::Busy;
  }
  EmptyClipboard();
  // From here on the clipboard owns the blocks.
  if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  if (rich && !SetClipboardData(RegisterClipboardFormatA(CF_RTF), rich)) GlobalFree(rich);
  CloseClipboard();
  return ClipboardPut::Done;
}

std::optional<std::string> ClipboardText(HWND owner) { return ClipboardBytes(owner, CF_TEXT); }

std::optional<std::string> ClipboardRtf(HWND owner) {
  return ClipboardBytes(owner, RegisterClipboardFormatA(CF_RTF));
}

}  // namespace ui
