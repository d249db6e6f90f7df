// Times the Clip Box on a user library of 100,000 clips (argument: the number of clips): choosing
// the library, Remove, opening the item editor, Add Now and a header search that matches every
// clip. The reference, in the same run, is a bare list box filled with the keys (drawing off) plus
// one write of the library.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window/main_window.h"
#include "bench/bench_support.h"
#include "panes/edit_item.h"
#include "ui/input_dialog.h"
#include "ui/list_box.h"
#include "ui/prompts.h"

namespace {

// Yes and OK to every question; the item editor adds one clip with Add Now; a search looks for
// the text every header holds.
class Answers : public ui::PromptHandler {
 public:
  double openSeconds = 0, addNowSeconds = 0;
  std::chrono::steady_clock::time_point commandStart;
  INT_PTR Answer(ui::PromptRequest& request) override {
    if (request.kind == ui::PromptKind::Message) return (request.flags & MB_YESNO) ? IDYES : IDOK;
    if (request.kind != ui::PromptKind::Form) return 0;
    auto* form = static_cast<ui::Form*>(request.dialog);
    if (auto* query = dynamic_cast<ui::InputDialog*>(form)) {
      query->edtValue->SetText("clip");
      return ui::mrOk;
    }
    auto* editor = dynamic_cast<TfrmEditItem*>(form);
    if (!editor) return ui::mrCancel;
    editor->Show();
    openSeconds = bench::Seconds(commandStart);
    SendMessageA(editor->edtTitle->Handle(), WM_CHAR, 'Z', 1);
    const auto start = std::chrono::steady_clock::now();
    editor->btnChangeClick(editor->btnChange);
    addNowSeconds = bench::Seconds(start);
    editor->Hide();
    return ui::mrCancel;
  }
};

std::string Library(int clips) {
  std::string bytes = "#DESC.=Big\r\n\r\n";
  bytes.reserve(static_cast<size_t>(clips) * 48);
  for (int i = 0; i < clips; ++i) {
    const std::string n = std::to_string(i);
    bytes += "#T" + n + "`=clip " + n + "\r\n<tag" + n + ">^|</tag" + n + ">`\r\n";
  }
  return bytes + "#Tend";
}

}  // namespace

int main(int argc, char** argv) {
  const int clips = argc > 1 ? std::atoi(argv[1]) : 100000;
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string folder = std::string(temp) + "clip_bench\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string library = folder + "big.ctt";
  const std::string bytes = Library(clips);
  {
    FILE* file = std::fopen(library.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  const std::string settings = folder + "quillory.ini";
  WritePrivateProfileStringA("CLIPS", "Items", "1", settings.c_str());
  WritePrivateProfileStringA("CLIPS", "0", library.c_str(), settings.c_str());
  WritePrivateProfileStringA("SETTINGS", "CtxtIdx", "0", settings.c_str());
  Answers answers;
  ui::SetPromptHandler(&answers);
  TForm1* form = bench::StartMainWindow(folder);
  form->Show();

  // The reference: the keys into a bare list box with drawing off, and one write of the library.
  auto start = std::chrono::steady_clock::now();
  {
    VokList list;
    list.LoadFromFile(library);
    auto* bare = form->tsClips->Add<ui::ListBox>();
    SendMessageA(bare->Handle(), WM_SETREDRAW, FALSE, 0);
    // Room for every row at once, as any fill of a long list asks for.
    SendMessageA(bare->Handle(), LB_INITSTORAGE, list.Count(), list.Count() * 16);
    for (int i = 0; i < list.Count(); ++i)
      SendMessageA(bare->Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(list.Get(i, true)));
    list.SaveToFile(folder + "copy.ctt");
    form->tsClips->Remove(bare);
  }
  const double reference = bench::Seconds(start);

  const auto report = [reference](const char* what, double seconds, double aim) {
    std::printf("%-34s %7.2f s  %5.2fx  (aim %.1fx)\n", what, seconds, seconds / reference, aim);
  };
  std::printf("%d clips; reference (bare list box + one write): %.2f s\n", clips, reference);

  if (getenv("CLIP_BENCH_PARTS")) {
    VokList list;
    auto t = std::chrono::steady_clock::now();
    list.LoadFromFile(library);
    std::printf("load %.2f\n", bench::Seconds(t));
    t = std::chrono::steady_clock::now();
    list.SaveToFile(folder + "copy.ctt");
    std::printf("save %.2f\n", bench::Seconds(t));
    t = std::chrono::steady_clock::now();
    form->ListBox1->SetItems(list.Count(), [&](int i) { return list.Get(i, true); });
    std::printf("fill %.2f\n", bench::Seconds(t));
    t = std::chrono::steady_clock::now();
    form->ListBox1->WidestItem();
    std::printf("widest %.2f\n", bench::Seconds(t));
    t = std::chrono::steady_clock::now();
    form->ListBox1->DeleteItem(5);
    std::printf("delete row %.2f\n", bench::Seconds(t));
  }
  form->ComboBox1->SetItemIndex(7);
  start = std::chrono::steady_clock::now();
  form->ComboBox1Click(form->ComboBox1);
  report("choosing the library", bench::Seconds(start), 2.5);

  form->ListBox1->SetItemIndex(clips / 2);
  start = std::chrono::steady_clock::now();
  form->Remove1->Click();
  report("Remove", bench::Seconds(start), 1.5);

  form->ListBox1->SetItemIndex(clips / 2);
  answers.commandStart = std::chrono::steady_clock::now();
  form->Add1->Click();
  report("opening the item editor (Add)", answers.openSeconds, 1.5);
  report("Add Now", answers.addNowSeconds, 1.5);

  form->ListBox1->SetItemIndex(-1);
  start = std::chrono::steady_clock::now();
  form->Headers1->Click();
  report("header search matching every clip", bench::Seconds(start), 2.5);

  delete form;
  DeleteFileA(library.c_str());
  DeleteFileA((folder + "copy.ctt").c_str());
  return 0;
}
