// Times the Folders page's file list on a folder of 20,000 files (argument: the number of files)
// against a FindFirstFile walk of the same folder filling a bare list box with its drawing off.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// OK to every message.
class Answers : public ui::PromptHandler {
 public:
  INT_PTR Answer(ui::PromptRequest& request) override {
    return request.kind == ui::PromptKind::Message ? IDOK : 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::atoi(argv[1]) : 20000;
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  const std::string program = std::string(temp) + "folders_bench\\";
  const std::string folder = program + "many";
  CreateDirectoryA(program.c_str(), nullptr);
  CreateDirectoryA(folder.c_str(), nullptr);
  // Names of mixed case, in no order, most of them matching the filter entry "*.htm; *.html".
  for (int i = 0; i < files; ++i) {
    const int n = (i * 7919) % files;
    const char* ext = n % 3 == 0 ? ".HTML" : n % 3 == 1 ? ".htm" : ".txt";
    const std::string path = folder + "\\" + (n % 2 ? "Page" : "page") + std::to_string(n) + ext;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
  }
  Answers answers;
  ui::SetPromptHandler(&answers);
  ui::App().Initialize();
  ui::App().SetTitle("Quillory");
  ui::App().SetExeName(program + "quillory.exe");
  TForm1* form = CreateMainWindow();
  form->Show();

  // The reference: the walk into a bare list box with drawing off.
  auto start = std::chrono::steady_clock::now();
  int listed = 0;
  {
    auto* bare = form->tsFolders->Add<ui::ListBox>();
    SendMessageA(bare->Handle(), WM_SETREDRAW, FALSE, 0);
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
          SendMessageA(bare->Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.cFileName));
      } while (FindNextFileA(find, &entry));
      FindClose(find);
    }
    listed = static_cast<int>(SendMessageA(bare->Handle(), LB_GETCOUNT, 0, 0));
    form->tsFolders->Remove(bare);
  }
  const double reference = Seconds(start);
  std::printf("%d files; reference (FindFirstFile walk into a bare list box): %.2f s\n", listed,
              reference);
  const auto report = [reference](const char* what, double seconds, double aim) {
    std::printf("%-40s %7.2f s  %5.2fx", what, seconds, seconds / reference);
    if (aim > 0) std::printf("  (aim %.1fx)", aim);
    std::printf("\n");
  };

  form->FileListBox1->SetMask("*.*");
  start = std::chrono::steady_clock::now();
  form->FileListBox1->SetDirectory(folder);
  report("file list, all files (*.*)", Seconds(start), 1.5);
  std::printf("  rows: %d\n", form->FileListBox1->Count());

  form->FileListBox1->SetMask("*.htm; *.html");
  start = std::chrono::steady_clock::now();
  form->FileListBox1->Update();
  report("file list, \"*.htm; *.html\"", Seconds(start), 1.5);
  std::printf("  rows: %d\n", form->FileListBox1->Count());

  // What opening the folder costs the user: the tree reads it for subfolders, then the list.
  form->FileListBox1->SetMask("*.*");
  start = std::chrono::steady_clock::now();
  form->DirectoryListBox1->SetDirectory(folder);
  report("opening the folder (tree and list)", Seconds(start), 0);

  form->mnuSaveSettingsonExit->SetChecked(false);
  form->Close();
  delete form;
  for (int n = 0; n < files; ++n) {
    const char* ext = n % 3 == 0 ? ".HTML" : n % 3 == 1 ? ".htm" : ".txt";
    DeleteFileA((folder + "\\" + (n % 2 ? "Page" : "page") + std::to_string(n) + ext).c_str());
  }
  RemoveDirectoryA(folder.c_str());
  return 0;
}
