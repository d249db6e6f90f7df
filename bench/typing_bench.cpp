// Times a character typed at the end of a large plain-text document: key down, character and key
// up sent to the editor, each returning once every handler has run. The yardstick in the same run
// is a bare rich-edit control of the same size with the same text, font and word wrap, typed into
// the same way, that is also asked once per key what the caret panels show: the last line, the
// caret's line and that line's start. Word wrap off (as new documents start) and then on.
// Arguments: the document's size in KB (default 5120), then the number of keys (default 40).
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"

namespace {

// Milliseconds per key for `keys` letters typed at the end of the text of `target`. With `panels`,
// each key is followed by the three questions of the caret panels.
double TypeKeys(HWND target, int keys, bool panels) {
  const auto send = [target](char letter) {
    const auto key = static_cast<WPARAM>(toupper(letter));
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(static_cast<UINT>(key), 0)) << 16;
    SendMessageA(target, WM_KEYDOWN, key, scan | 1);
    SendMessageA(target, WM_CHAR, static_cast<WPARAM>(letter), scan | 1);
    SendMessageA(target, WM_KEYUP, key, scan | 1 | (1u << 30) | (1u << 31));
  };
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < keys; ++i) {
    send(static_cast<char>('a' + i % 26));
    if (panels) {
      SendMessageA(target, EM_LINEFROMCHAR, 0x7FFFFFF0, 0);
      CHARRANGE range{};
      SendMessageA(target, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
      const LRESULT line = SendMessageA(target, EM_LINEFROMCHAR, static_cast<WPARAM>(range.cpMin), 0);
      SendMessageA(target, EM_LINEINDEX, static_cast<WPARAM>(line), 0);
    }
  }
  const double perKey = bench::Seconds(start) * 1000.0 / keys;
  // The typed letters go again, untimed, so that every run types onto the same line: a line grown
  // wider than the window makes the control scroll sideways at every key.
  const LRESULT length = GetWindowTextLengthA(target);
  SendMessageA(target, EM_SETSEL, static_cast<WPARAM>(length - keys), length);
  SendMessageA(target, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(""));
  return perKey;
}

void PutCaretAtEnd(HWND edit) {
  const LRESULT length = GetWindowTextLengthA(edit);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
}

// A bare control in a window of its own, of the editor's size, with the editor's default format
// (font and colour) and the given wrap, filled the way the editor fills.
HWND MakeBareControl(TmyR* editor, const std::string& text, bool wrap, HWND* frame) {
  RECT bounds{};
  GetClientRect(editor->Handle(), &bounds);
  *frame = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, bounds.right + 8,
                           bounds.bottom + 8, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "RICHEDIT", "",
                              WS_CHILD | WS_VISIBLE | ui::RichEdit::kEditorStyle, 0, 0,
                              bounds.right + 4, bounds.bottom + 4, *frame, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SendMessageA(edit, EM_EXLIMITTEXT, 0, 0x7FFFFFF0);
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  SendMessageA(editor->Handle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(edit, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(edit, EM_SETTARGETDEVICE, 0, wrap ? 0 : 1);
  for (size_t pos = 0; pos < text.size();) {
    size_t end = std::min(pos + (256u << 10), text.size());
    if (end < text.size()) end = text.rfind('\n', end - 1) + 1;
    const std::string piece = text.substr(pos, end - pos);
    SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
    SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    pos = end;
  }
  return edit;
}

}  // namespace

int main(int argc, char** argv) {
  const int kilobytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5120;
  const int keys = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
  const std::string temp = bench::TempFolder();
  bench::PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(temp);
  form->Show();
  const std::string path = temp + "typing_bench.txt";
  const std::string text = bench::LinesOfText(static_cast<size_t>(kilobytes) << 10);
  std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  std::printf("%-9s %-12s %-12s %-12s %-8s  (ms per key, five runs each)\n", "wrap", "bare",
              "bare+panels", "editor", "ratio");
  for (const bool wrap : {false, true}) {
    form->OptionFlags.WrapNewDocuments = wrap;
    form->OpenFile(path, false);
    TmyR* editor = form->ActiveEditor();
    if (!editor || editor->TextLength() != static_cast<int>(text.size())) {
      std::printf("the document did not load\n");
      return 1;
    }
    HWND frame = nullptr;
    HWND bare = MakeBareControl(editor, text, wrap, &frame);
    for (int run = 0; run < 5; ++run) {
      SetFocus(bare);
      PutCaretAtEnd(bare);
      const double plain = TypeKeys(bare, keys, false);
      PutCaretAtEnd(bare);
      const double asked = TypeKeys(bare, keys, true);
      editor->SetFocus();
      PutCaretAtEnd(editor->Handle());
      const double typed = TypeKeys(editor->Handle(), keys, false);
      std::printf("%-9s %-12.2f %-12.2f %-12.2f %.2fx\n", wrap ? "on" : "off", plain, asked, typed,
                  typed / asked);
      std::fflush(stdout);
    }
    DestroyWindow(frame);
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
  DeleteFileA(path.c_str());
  delete form;
  return 0;
}
