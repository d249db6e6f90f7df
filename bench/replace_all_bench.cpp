// Times Replace All of 10,000 matches in a 1 MB plain-text document, with word
// wrap on and off, each against opening the same file as a new document in the
// same run. With a third argument "rtf" the document is an RTF file of the same
// text with a bold word on every line, which Replace All changes match by match.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/prompts.h"

namespace {

// Lines of prose with the search word spread evenly: `hits` of them in `bytes`
// bytes.
std::string MakeText(size_t bytes, int hits) {
  const std::string filler = "The quick brown fox jumps over the lazy dog, again and again. ";
  std::string text;
  text.reserve(bytes + 200);
  const size_t stretch = bytes / static_cast<size_t>(hits);
  for (int hit = 0; hit < hits; ++hit) {
    std::string piece = "needle ";
    while (piece.size() + 2 < stretch)
      piece += filler.substr(0, std::min(filler.size(), stretch - 2 - piece.size()));
    text += piece + "\r\n";
  }
  return text;
}


class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Message)
      std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
    return IDOK;
  }
};


}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  const int kilobytes = argc > 1 ? std::atoi(argv[1]) : 1024;
  const int hits = argc > 2 ? std::atoi(argv[2]) : 10000;
  const bool rich = argc > 3 && std::string(argv[3]) == "rtf";
  const std::string path = std::string(temp) + (rich ? "bench_replace.rtf" : "bench_replace.txt");
  const std::string text = MakeText(static_cast<size_t>(kilobytes) << 10, hits);
  const std::string file = rich ? bench::RtfWithBoldWord(text, "quick") : text;
  std::ofstream(path, std::ios::binary)
      .write(file.data(), static_cast<std::streamsize>(file.size()));

  std::printf("%zu bytes %s, %d matches of \"needle\" replaced by \"pin\"\n", text.size(),
              rich ? "rich text (a bold word on every line)" : "plain text", hits);
  std::printf("%-14s %10s %14s %8s\n", "word wrap", "open (s)", "Replace All (s)", "ratio");
  for (const bool wrap : {true, false}) {
    form->OptionFlags.WrapNewDocuments = wrap;
    auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double open = bench::Seconds(start);
    TmyR* editor = form->ActiveEditor();
    editor->Select(0, 0);
    form->mnuReplaceClick(form->mnuReplace);
    HWND dialog = form->ReplaceDialog1.Handle();
    SetDlgItemTextA(dialog, edt1, "needle");
    SetDlgItemTextA(dialog, edt2, "pin");
    start = std::chrono::steady_clock::now();
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(psh2, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, psh2)));
    const double seconds = bench::Seconds(start);
    const std::string result = editor->GetRange(0, editor->TextLength());
    // A rich text ends without the last line break.
    const size_t expected = text.size() - static_cast<size_t>(hits) * 3 - (rich ? 2 : 0);
    const bool right = result.find("needle") == std::string::npos && result.size() == expected;
    std::printf("%-14s %10.2f %14.2f %7.2fx%s\n", wrap ? "on" : "off", open, seconds,
                seconds / open, right ? "" : "  WRONG RESULT");
    std::fflush(stdout);
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
  DeleteFileA(path.c_str());
  delete form;
  return 0;
}
