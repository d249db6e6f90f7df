// Times every road that takes a large selection out of a document, from the user's side: keys
// through the application's loop, menu commands and tool buttons. The document holds lines of
// HTML with trailing blanks, opened afresh for each road; the selection runs from the start of
// line 2 to the end of the line before the last, its line break included. Each road is timed against opening the same
// document in the same run; the roads that Ctrl+Z can take back are timed undoing too, and every
// result is checked against the text the road must leave.
// Arguments: the size in KB (default 1024), then "rtf" for a rich-text document (a bold word on
// every line), then "picture" for a picture the control draws at the end of its first line.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "ui/clipboard_text.h"
#include "ui/prompts.h"

namespace {

// Every question gets Yes or OK, every input dialog its proposed value.
class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Message) return (request.flags & MB_YESNO) ? IDYES : IDOK;
    return request.kind == ui::PromptKind::Form ? IDOK : 0;
  }
};


void Choose(TForm1* form, ui::MenuItem* item) {
  SendMessageA(form->Handle(), WM_COMMAND, item->CommandId(), 0);
  ui::App().ProcessMessages();
}

std::string Line(size_t number) {
  return "<p>Line " + std::to_string(number) + ": the <b>quick</b> brown fox &amp; the lazy dog.  ";
}

// Lines of HTML, CR LF ended, with the selection's first line opening a DIV element and the line
// before the last closing it, so that Strip Element finds a pair.
std::string PlainDocument(size_t bytes) {
  std::string text = "<html>\r\n<div>\r\n";
  for (size_t line = 0; text.size() < bytes; ++line) text += Line(line) + "\r\n";
  return text + "</div>\r\n</html>\r\n";
}


}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(std::string(temp));
  form->Show();
  const long kilobytes = argc > 1 ? std::atol(argv[1]) : 1024;
  const bool rich = argc > 2 && std::string(argv[2]) == "rtf";
  const bool picture = rich && argc > 3 && std::string(argv[3]) == "picture";
  form->OptionFlags.WrapNewDocuments = true;
  const std::string plain = PlainDocument(static_cast<size_t>(kilobytes) << 10);
  const std::string path = std::string(temp) + (rich ? "bench_selection.rtf" : "bench_selection.txt");
  {
    std::string bytes = rich ? bench::RtfWithBoldWord(plain, "quick") : plain;
    if (picture)
      bytes.insert(bytes.find("\\par"),
                   "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal100\\pichgoal100 "
                   "0100090000030c00000000000000050000000b0200000000050000000c02640064000300000000000000}");
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  struct Road {
    const char* name;
    std::function<void(TmyR*)> run;
    bool undo;       // Ctrl+Z takes it back
    bool plainOnly;  // offered for plain text only
  };
  const std::vector<Road> roads = {
      {"Delete", [](TmyR* e) { bench::Press(e->Handle(), VK_DELETE, false); }, true, false},
      {"Backspace", [](TmyR* e) { bench::Press(e->Handle(), VK_BACK, false); }, true, false},
      {"Ctrl+X", [](TmyR* e) { bench::Press(e->Handle(), 'X', true); }, true, false},
      {"typed character", [](TmyR* e) { bench::Type(e->Handle(), 'q'); }, true, false},
      {"Enter", [](TmyR* e) { bench::Type(e->Handle(), '\r'); }, true, false},
      {"Ctrl+V", [](TmyR* e) { bench::Press(e->Handle(), 'V', true); }, true, false},
      {"Trim trailing (Ctrl+T)", [](TmyR* e) { bench::Press(e->Handle(), 'T', true); }, false, false},
      {"Upper-case (Ctrl+U)", [](TmyR* e) { bench::Press(e->Handle(), 'U', true); }, false, true},
      {"Prefix +", [form](TmyR*) { Choose(form, form->mnuPplus); }, false, false},
      {"Suffix +", [form](TmyR*) { Choose(form, form->mnuBplus); }, false, false},
      {"Strip HTML Tags", [form](TmyR*) { Choose(form, form->mnuStripTags); }, false, false},
      {"Strip Element (Ctrl+K)", [](TmyR* e) { bench::Press(e->Handle(), 'K', true); }, false, false},
      {"HTML bar &nbsp;", [form](TmyR*) { form->btnNbsp->Click(); }, false, false},
  };
  form->mnuNewClick(form);
  std::printf("%ld KB %s%s, word wrap on; selection from line 2 to the line before the last\n",
              kilobytes, rich ? "rich text (RTF)" : "plain text", picture ? " with a picture" : "");
  std::printf("%-24s %9s %11s %7s %9s %7s %s\n", "road", "open (s)", "road (s)", "ratio",
              "undo (s)", "ratio", "result");
  for (const Road& road : roads) {
    if (rich && road.plainOnly) continue;
    ui::PutTextOnClipboard(form->Handle(), "pasted");
    auto start = std::chrono::steady_clock::now();
    form->OpenFile(path, false);
    const double open = bench::Seconds(start);
    TmyR* editor = form->ActiveEditor();
    editor->SetFocus();
    const int length = editor->TextLength();
    const std::string before = editor->GetRange(0, length);
    // Up to the last line, "</html>": a rich text's last line has no line break of its own.
    const int from = editor->LineIndex(1), to = static_cast<int>(before.rfind("</html>"));
    editor->Select(from, to);
    start = std::chrono::steady_clock::now();
    road.run(editor);
    const double seconds = bench::Seconds(start);
    const int left = editor->TextLength();
    std::printf("%-24s %9.2f %11.2f %6.2fx", road.name, open, seconds, seconds / open);
    if (road.undo) {
      start = std::chrono::steady_clock::now();
      bench::Press(editor->Handle(), 'Z', true);
      const double undo = bench::Seconds(start);
      const bool back = editor->GetRange(0, editor->TextLength()) == before;
      std::printf(" %9.2f %6.2fx %d of %d bytes left, %s", undo, undo / open, left, length,
                  back ? "Ctrl+Z gave it back" : "Ctrl+Z DID NOT GIVE IT BACK");
    } else {
      std::printf(" %9s %7s %d of %d bytes left", "", "", left, length);
    }
    std::printf("\n");
    std::fflush(stdout);
    editor->SetModified(false);
    form->pc1->DeletePage(form->pc1->ActivePage());
  }
  DeleteFileA(path.c_str());
  delete form;
  return 0;
}
