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
      text.emplace(bytes, strnlen(bytes, GlobalSize(data)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}
}  // namespace

ClipboardPut PutTextOnClipboard(HWND owner, const std::string& text) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  if (!memory) return ClipboardPut::NoMemory;
  if (GetOpenClipboardWindow() || !OpenClipboard(owner)) {
    GlobalFree(memory);
    return ClipboardPut::Busy;
  }
  std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
  GlobalUnlock(memory);
  EmptyClipboard();
  // From here on the clipboard owns the block.
  if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  CloseClipboard();
  return ClipboardPut::Done;
}

std::optional<std::string> ClipboardText(HWND owner) { return ClipboardBytes(owner, CF_TEXT); }

std::optional<std::string> ClipboardRtf(HWND owner) {
  return ClipboardBytes(owner, RegisterClipboardFormatA(CF_RTF));
}

}  // namespace ui
