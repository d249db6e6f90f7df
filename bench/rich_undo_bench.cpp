// Times block indent from line 2 to the end (Ctrl+Shift+L), Replace All, Delete of a block from
// line 2 to the middle, and one Ctrl+Z after each, on a rich text as word processors write it:
// fields, hidden text, characters written as \uN, a line break and a change of format every few
// words; each against opening the same file in the same run. Arguments: the number of lines
// (default 393, about 114 KB of RTF and 44,000 characters) and the lines that hold the search
// word (default 300). Every result is checked: the text after each command, and the text back as
// it was after its Ctrl+Z.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

using bench::Press;

// `lines` paragraphs, the first `hits` of every (lines / hits) holding "needle" once.
std::string MakeRtf(int lines, int hits) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}}\r\n"
      "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Some Word Processor 1.0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Title line\\par\r\n";
  int needles = 0;
  for (int line = 1; line < lines; ++line) {
    const std::string n = std::to_string(line);
    rtf += "\\pard\\li" + std::to_string(line % 4 * 180) + " Line " + n + " with \\b bold\\b0 , \\i italic\\i0 and ";
    rtf += "{\\field{\\*\\fldinst {HYPERLINK \"http://example.org/page" + n +
           "\"}}{\\fldrslt {\\ul\\cf3 a link " + n + "}}} then ";
    rtf += "\\v hidden note " + n + "\\v0 shown \\u946?\\u947?\\u8364? ";
    if (needles < hits && line * hits / lines >= needles) {
      rtf += "a \\cf2 needle\\cf0  here ";
      ++needles;
    }
    rtf += "\\f1\\fs24 serif words\\f0\\fs20  and \\f2 mono\\f0 \\line more words to the end\\par\r\n";
  }
  return rtf + "}";
}

}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  bench::PrintedPrompts answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  form->OptionFlags.WrapNewDocuments = false;
  const int lines = argc > 1 ? std::atoi(argv[1]) : 393;
  const int hits = argc > 2 ? std::atoi(argv[2]) : 300;
  const std::string path = std::string(temp) + "bench_rich_undo.rtf";
  const std::string rtf = MakeRtf(lines, hits);
  bench::WriteFile(path, rtf);

  const auto open = [&] {
    const double seconds = bench::Time([&] { form->OpenFile(path, false); });
    return seconds;
  };
  double opened = open();
  TmyR* editor = form->ActiveEditor();
  const std::string original = editor->GetRange(0, editor->TextLength());
  std::printf("%zu bytes of RTF, %d characters, %d lines, %zu of \"needle\"; open %.2f s\n",
              rtf.size(), editor->TextLength(), lines, bench::Count(original, "needle"), opened);
  std::printf("%-34s %8s %8s %8s\n", "command", "s", "x open", "result");
  const auto report = [&](const char* what, double seconds, bool right) {
    std::printf("%-34s %8.2f %7.2fx %8s\n", what, seconds, seconds / opened, right ? "right" : "WRONG");
    std::fflush(stdout);
  };
  const auto text = [&] {
    TmyR* now = form->ActiveEditor();
    return now->GetRange(0, now->TextLength());
  };
  const auto undo = [&](const char* what) {
    const double seconds = bench::Time([&] { Press(form->ActiveEditor()->Handle(), 'Z', true); });
    report(what, seconds, text() == original);
  };

  // Block indent from the second line to the end.
  const int second = editor->LineIndex(1);
  editor->Select(second, editor->TextLength());
  double seconds = bench::Time([&] { Press(editor->Handle(), 'L', true, true); });
  std::string indented = original.substr(0, static_cast<size_t>(second)) + " ";
  for (size_t at = static_cast<size_t>(second); at < original.size(); ++at) {
    indented += original[at];
    if (original[at] == '\n' && at + 1 < original.size()) indented += ' ';
  }
  report("Ctrl+Shift+L, line 2 to the end", seconds, text() == indented);
  undo("its Ctrl+Z");

  // Replace All in a document opened afresh.
  form->ActiveEditor()->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
  opened = open();
  editor = form->ActiveEditor();
  editor->Select(0, 0);
  form->mnuReplaceClick(form->mnuReplace);
  HWND dialog = form->ReplaceDialog1.Handle();
  SetDlgItemTextA(dialog, edt1, "needle");
  SetDlgItemTextA(dialog, edt2, "pin");
  seconds = bench::Time([&] {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh2)));
  });
  std::string replaced = original;
  for (size_t at = replaced.find("needle"); at != std::string::npos; at = replaced.find("needle", at))
    replaced.replace(at, 6, "pin");
  report("Replace All", seconds, text() == replaced);
  undo("its Ctrl+Z");

  // Delete of a block from the second line to the middle of the text, in a document opened
  // afresh.
  form->ActiveEditor()->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
  opened = open();
  editor = form->ActiveEditor();
  const auto lineCount = static_cast<int>(SendMessageA(editor->Handle(), EM_GETLINECOUNT, 0, 0));
  const int blockEnd = editor->LineIndex(lineCount / 2);
  editor->Select(second, blockEnd);
  seconds = bench::Time([&] { Press(editor->Handle(), VK_DELETE, false); });
  report("Delete, line 2 to the middle", seconds,
         text() == original.substr(0, static_cast<size_t>(second)) +
                       original.substr(static_cast<size_t>(blockEnd)));
  undo("its Ctrl+Z");

  form->ActiveEditor()->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
  DeleteFileA(path.c_str());
  delete form;
  return 0;
}
