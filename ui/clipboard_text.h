// Plain text on and off the clipboard (CF_TEXT).
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace ui {

enum class ClipboardPut { Done, Busy, NoMemory };

// Puts the text on the clipboard for `owner`, with its rich text (RTF) when there is one, unless
// another window holds the clipboard open (Busy: nothing is copied). The clipboard owns the memory
// afterwards.
ClipboardPut PutTextOnClipboard(HWND owner, const std::string& text, const std::string& rtf = "");
// The clipboard's text, when it holds some.
std::optional<std::string> ClipboardText(HWND owner);
// The clipboard's rich text ("Rich Text Format"), when it holds some.
std::optional<std::string> ClipboardRtf(HWND owner);

}  // namespace ui
