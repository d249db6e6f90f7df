// Times two HTML bar commands on large texts against one EM_REPLACESEL of the same bytes in the
// same situation, in the same run: Bold on a selection of a megabyte (the selection wrapped in
// "<B>" and "</B>"), and a numbered list of 100,000 items from List > OL > Custom.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/documents/myr.h"
#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "html/html_text.h"
#include "ui/prompts.h"

namespace {

// The number prompt gets the count; every other question OK.
class Answers : public ui::PromptHandler {
 public:
  TForm1* form = nullptr;
  std::string count;
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Form && form->PromptEdit) {
      SetWindowTextA(form->PromptEdit->Handle(), count.c_str());
      return ui::mrOk;
    }
    return request.kind == ui::PromptKind::Message ? IDOK : 0;
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A new untitled document holding the text, with [start, end) selected.
TmyR* Document(TForm1* form, const std::string& text, int start, int end) {
  form->mnuNewClick(form);
  TmyR* editor = form->ActiveEditor();
  if (!text.empty()) editor->SetWholeText(text);
  editor->Select(start, end);
  editor->SetFocus();
  form->UpdateCaretPosition();
  return editor;
}

void Close(TForm1* form, TmyR* editor) {
  editor->SetModified(false);
  form->pc1->DeletePage(form->pc1->ActivePage());
}

double Time(const std::function<void()>& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  Answers answers;
  ui::SetPromptHandler(&answers);
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(std::string(temp) + "quillory.exe");
  TForm1* form = CreateMainWindow();
  answers.form = form;
  form->Show();
  // The selection in kilobytes and the number of list items.
  const long kilobytes = argc > 1 ? std::atol(argv[1]) : 1024;
  const int items = argc > 2 ? std::atoi(argv[2]) : 100000;
  answers.count = std::to_string(items);
  // An empty page stays open throughout, so that every document wraps at the same width.
  form->mnuNewClick(form);

  // Bold: the selected megabyte lies between two lines of text.
  const std::string head = "<HTML>\r\n<BODY>\r\n";
  const std::string body = bench::MixedLines(static_cast<size_t>(kilobytes) << 10);
  const std::string text = head + body + "</BODY>\r\n</HTML>\r\n";
  const int start = static_cast<int>(head.size());
  const int end = start + static_cast<int>(body.size());
  const std::string wrapped = "<B>" + body + "</B>";
  std::printf("Bold on a %ld KB selection, word wrap on\n", kilobytes);
  TmyR* editor = Document(form, text, start, end);
  const double replace = Time([&] {
    SendMessageA(editor->Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wrapped.c_str()));
  });
  Close(form, editor);
  editor = Document(form, text, start, end);
  const double bold = Time([&] { form->btnBold->Click(); });
  const bool boldRight =
      editor->GetRange(start, start + static_cast<int>(wrapped.size())) == wrapped;
  Close(form, editor);
  std::printf("  EM_REPLACESEL %.2f s, Bold %.2f s: %.2fx%s\n", replace, bold, bold / replace,
              boldRight ? "" : " (wrong text!)");

  // OL: the list goes into an empty document.
  const html_text::ListTexts list = html_text::ListTextsFor(html_text::ListKind::Ordered, items);
  const std::string listText = list.opening + list.closing;
  std::printf("OL of %d items (%zu bytes) into an empty document\n", items, listText.size());
  editor = Document(form, "", 0, 0);
  const double insert = Time([&] {
    SendMessageA(editor->Handle(), EM_REPLACESEL, FALSE,
                 reinterpret_cast<LPARAM>(listText.c_str()));
  });
  Close(form, editor);
  editor = Document(form, "", 0, 0);
  form->ListsMenu->OnPopup(form->ListsMenu.get());
  const double ordered = Time([&] { form->ListsMenu->Items(0)->Items(0)->Click(); });
  const bool listRight = editor->GetRange(0, editor->TextLength()) == listText;
  Close(form, editor);
  std::printf("  EM_REPLACESEL %.2f s, OL %.2f s: %.2fx%s\n", insert, ordered, ordered / insert,
              listRight ? "" : " (wrong text!)");
  std::fflush(stdout);
  delete form;
  return 0;
}
