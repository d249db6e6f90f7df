// Times fitting a list box's horizontal scroll extent to its widest row, on 10,000 and 100,000
// rows, against filling the same list box (LB_ADDSTRING, drawing off) in the same run. The fit is
// timed twice: right after the fill, when the list already knows its widest row, and after a change
// of font, when every row is measured again.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "ui/list_box.h"
#include "ui/prompts.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<std::string> Rows(int count) {
  std::vector<std::string> rows;
  rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    rows.push_back("clip " + std::to_string(i) + std::string(static_cast<size_t>(i % 37), 'x'));
  return rows;
}

// OK to the start-up's notice that the HTML bar strings were missing; nothing else asks.
class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest&) override { return IDOK; }
};

}  // namespace

int main() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "fit_extent_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  Answers answers;
  ui::SetPromptHandler(&answers);
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(folder + "quillory.exe");
  TForm1* form = CreateMainWindow();
  form->Show();
  std::printf("%8s %10s %12s %12s %10s %10s\n", "rows", "fill s", "fit after s", "fit fresh s",
              "after", "fresh");
  std::fflush(stdout);
  for (const int count : {10000, 100000}) {
    const std::vector<std::string> rows = Rows(count);
    ui::ListBox* list = form->Add<ui::ListBox>();
    auto start = std::chrono::steady_clock::now();
    SendMessageA(list->Handle(), WM_SETREDRAW, FALSE, 0);
    for (const std::string& row : rows)
      SendMessageA(list->Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    SendMessageA(list->Handle(), WM_SETREDRAW, TRUE, 0);
    const double fill = Seconds(start);
    list->Clear();
    list->SetItems(count, [&](int i) { return rows[static_cast<size_t>(i)].c_str(); });
    start = std::chrono::steady_clock::now();
    form->FitListBoxExtent(list);
    const double fitAfterFill = Seconds(start);
    // A new font makes the list forget its widest row: the fit measures every row.
    ui::Font font = list->GetFont();
    font.Size += 1;
    list->SetFont(font);
    start = std::chrono::steady_clock::now();
    form->FitListBoxExtent(list);
    const double fitFresh = Seconds(start);
    std::printf("%8d %10.3f %12.4f %12.3f %9.2fx %9.2fx\n", count, fill, fitAfterFill, fitFresh,
                fitAfterFill / fill, fitFresh / fill);
    std::fflush(stdout);
    form->Remove(list);
  }
  delete form;
  return 0;
}
