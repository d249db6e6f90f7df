// Times Apply on the Colors page of the configuration dialog with five plain documents of a
// megabyte each against setting the same colours on the same editors with bare EM_SETBKGNDCOLOR
// and EM_SETCHARFORMAT, in the same run.
#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/configuration/configuration.h"
#include "app/documents/myr.h"
#include "bench/bench_support.h"

namespace {

// Opens the configuration dialog on its Colors page, gives the sample these colours and times
// Apply; the dialog is then cancelled.
class ColorsApply : public ui::PromptHandler {
 public:
  ui::Color text = 0;
  ui::Color background = 0;
  double seconds = 0;
  INT_PTR Answer(ui::PromptRequest& request) override {
    auto* dialog = request.kind == ui::PromptKind::Form
                       ? dynamic_cast<TfrmConf*>(static_cast<ui::Form*>(request.dialog))
                       : nullptr;
    if (!dialog) {
      std::printf("(%s: %s)\n", request.caption.c_str(), request.text.c_str());
      return request.kind == ui::PromptKind::Message ? IDOK : 0;
    }
    dialog->Show();
    if (dialog->chkDefaultCol->Checked()) SendMessageA(dialog->chkDefaultCol->Handle(), BM_CLICK, 0, 0);
    dialog->SetSampleColors(text, background);
    const auto start = std::chrono::steady_clock::now();
    SendMessageA(dialog->btnApply->Handle(), BM_CLICK, 0, 0);
    seconds = bench::Seconds(start);
    dialog->Hide();
    return ui::mrCancel;
  }
};

double BareColours(const std::vector<TmyR*>& editors, ui::Color text, ui::Color background,
                   bool withDefault = false) {
  const auto start = std::chrono::steady_clock::now();
  for (TmyR* editor : editors) {
    SendMessageA(editor->Handle(), EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(background));
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = static_cast<COLORREF>(text);
    if (withDefault)
      SendMessageA(editor->Handle(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    SendMessageA(editor->Handle(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  }
  return bench::Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  ColorsApply answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(bench::TempFolder());
  form->Show();
  const long kilobytes = argc > 1 ? std::atol(argv[1]) : 1024;
  const std::string text = bench::LinesOfText(static_cast<size_t>(kilobytes) * 1024);
  std::vector<TmyR*> editors;
  for (int i = 0; i < 5; ++i) {
    form->mnuNewClick(form);
    editors.push_back(form->ActiveEditor());
    editors.back()->SetWholeText(text);
  }
  // Each measurement starts with empty undo buffers: format changes add to them, and a longer
  // history makes the next change slower.
  const auto emptyUndo = [&] {
    for (TmyR* editor : editors) SendMessageA(editor->Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
  };
  emptyUndo();
  const double bare = BareColours(editors, 0x0000FF, 0xFFFF00);
  emptyUndo();
  const double withDefault = BareColours(editors, 0x800000, 0xC0C0C0, true);
  emptyUndo();
  answers.text = 0x008000;
  answers.background = 0xFFFFFF;
  form->LastConfigPage = 3;  // Colors
  form->mnuConfigClick(form);
  bool recoloured = true;
  for (TmyR* editor : editors) recoloured = recoloured && editor->BackColor() == answers.background;
  std::printf("five documents of %ld KB: bare %.3f s, bare with the default format too %.3f s, "
              "Colors Apply %.3f s (%.2fx bare)%s\n",
              kilobytes, bare, withDefault, answers.seconds, answers.seconds / bare,
              recoloured ? "" : " (not recoloured!)");
  for (TmyR* editor : editors) editor->SetModified(false);
  std::fflush(stdout);
  delete form;
  return 0;
}
