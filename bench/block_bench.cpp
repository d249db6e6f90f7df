// Times Delete of a block of a large document and Ctrl+Z of it, again and again, against opening
// the same document in the same run: the user's keys through the application's loop, the block
// selected from the start of a line to the start of a later one. After every Delete and every
// Ctrl+Z the text and the caret are checked against what they must be.
//
// Arguments: the file; the block's first line (1-based); the block's size in characters (it ends
// at the start of the line that holds that character); then any of --no-wrap (the document opens
// without word wrap), --normal (the main window stays at its normal size, else it is maximised),
// --rounds N (Delete and Ctrl+Z, N times; default 10), --room-for-one (the memory check is told
// that the process has room for one window of the text only, as where other documents hold the
// rest: every fresh window is filled after the old one has gone), --paste (instead of Delete, the
// block's text is pasted by Ctrl+V at the block's start, and Ctrl+Z takes the paste back). Each round shows the memory committed after
// it and the address space that could still be reserved before it.
#include <windows.h>

#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/clipboard_text.h"
#include "ui/edit_cost.h"
#include "ui/process_memory.h"
#include "ui/prompts.h"

namespace {

unsigned long long CommittedMb() { return ui::ProcessMemory::Committed() >> 20; }

// The address space that can still be reserved, in MB (the way the editor's memory check asks).
unsigned long long RoomMb() { return ui::ProcessMemory::Reservable(~0ull) >> 20; }

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (argc < 4) {
    std::printf("usage: block_bench FILE FIRST-LINE CHARACTERS [--no-wrap] [--normal] [--rounds N] [--room-for-one] [--paste]\n");
    return 2;
  }
  const std::string path = argv[1];
  const int firstLine = std::atoi(argv[2]);
  const int characters = std::atoi(argv[3]);
  bool wrap = true, maximised = true, roomForOne = false, paste = false;
  int rounds = 10;
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--no-wrap") wrap = false;
    else if (arg == "--normal") maximised = false;
    else if (arg == "--room-for-one") roomForOne = true;
    else if (arg == "--paste") paste = true;
    else if (arg == "--rounds" && i + 1 < argc) rounds = std::atoi(argv[++i]);
  }
  bench::PrintedPrompts prompts;
  ui::SetPromptHandler(&prompts);
  TForm1* form = bench::StartMainWindow(bench::TempFolder());
  form->Show();
  if (maximised) ShowWindow(form->Handle(), SW_SHOWMAXIMIZED);
  form->OptionFlags.WrapNewDocuments = wrap;
  form->mnuNewClick(form);
  ui::App().ProcessMessages();
  RECT window{};
  GetWindowRect(form->Handle(), &window);

  const double open = bench::Time([&] {
    form->OpenFile(path, false);
    ui::App().ProcessMessages();
  });
  TmyR* editor = form->ActiveEditor();
  editor->SetFocus();
  const std::string text = editor->GetRange(0, editor->TextLength());
  const int from = editor->LineIndex(firstLine - 1);
  int to = editor->LineIndex(editor->LineFromChar(from + characters));
  if (to <= from) to = editor->TextLength();
  if (roomForOne)
    ui::ProcessMemory::LimitForTesting(ui::ProcessMemory::KeptFree(text.size()) +
                                       edit_cost::ControlMemory(text) - 1);
  const std::string block = text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
  const std::string expectedAfter =
      paste ? text.substr(0, static_cast<size_t>(from)) + block + text.substr(static_cast<size_t>(from))
            : text.substr(0, static_cast<size_t>(from)) + text.substr(static_cast<size_t>(to));
  // After Ctrl+Z: the caret after the block taken out and put back, or where the paste went.
  const int caretBack = paste ? from : to;
  std::printf("%s: %zu bytes, %d lines; %s, main window %s %ldx%ld, %d rows\n", path.c_str(),
              text.size(), editor->Lines().Count(), wrap ? "word wrap on" : "word wrap off",
              IsZoomed(form->Handle()) ? "maximised" : "normal", window.right - window.left,
              window.bottom - window.top, bench::Rows(editor->Handle()));
  if (roomForOne) std::printf("room for one window of the text only\n");
  std::printf("block: line %d, %d characters (%d to %d); opening %.2f s, %llu MB committed (the "
              "control's need as estimated: %llu MB)\n",
              firstLine, to - from, from, to, open, CommittedMb(),
              edit_cost::ControlMemory(text) >> 20);
  std::printf("%-5s %9s %7s %9s %7s %8s %8s  %s\n", "round", paste ? "Ctrl+V" : "Delete", "ratio", "Ctrl+Z", "ratio",
              "MB", "room MB", "checks");
  std::vector<double> deletes, undos;
  for (int round = 1; round <= rounds; ++round) {
    editor = form->ActiveEditor();
    if (paste) ui::PutTextOnClipboard(form->Handle(), block);
    editor->Select(from, paste ? from : to);
    ui::App().ProcessMessages();
    std::string wrong;
    const unsigned long long room = RoomMb();
    const double erase = bench::Time([&] {
      if (paste) bench::Press(form->ActiveEditor()->Handle(), 'V', true);
      else bench::Press(form->ActiveEditor()->Handle(), VK_DELETE, false);
    });
    editor = form->ActiveEditor();
    if (editor->GetRange(0, editor->TextLength()) != expectedAfter) wrong += " THE KEY LEFT THE WRONG TEXT";
    if (editor->SelStart() != (paste ? to : from) || editor->SelLength() != 0)
      wrong += " CARET NOT WHERE IT MUST BE";
    const double undo = bench::Time([&] { bench::Press(form->ActiveEditor()->Handle(), 'Z', true); });
    editor = form->ActiveEditor();
    if (editor->GetRange(0, editor->TextLength()) != text) wrong += " CTRL+Z DID NOT GIVE IT BACK";
    if (editor->SelStart() != caretBack || editor->SelLength() != 0)
      wrong += " CARET NOT WHERE IT WAS";
    deletes.push_back(erase);
    undos.push_back(undo);
    std::printf("%-5d %9.2f %6.2fx %9.2f %6.2fx %8llu %8llu  %s\n", round, erase, erase / open,
                undo, undo / open, CommittedMb(), room, wrong.empty() ? "ok" : wrong.c_str());
  }
  // The same file opened again after the rounds, in a page of its own: what a fill costs now.
  form->ActiveEditor()->SetModified(false);
  const double reopen = bench::Time([&] {
    form->mnuNewClick(form);
    form->OpenFile(path, false);
    ui::App().ProcessMessages();
  });
  std::printf("opening again after the rounds (a reload into the same page): %.2f s (%.2fx of the first)\n", reopen, reopen / open);
  for (int i = form->pc1->PageCount() - 1; i >= 0; --i) form->EditorOfPage(i)->SetModified(false);
  delete form;
  return 0;
}
