// Html > View in Browser: the current document in the default browser (the program registered for
// ".htm") or in the external browser chosen in the configuration dialog, through the preview page
// when the file on disk does not hold the document's text.
#include <windows.h>
#include <shellapi.h>

#include <cstring>
#include <new>

#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/documents/paths.h"
#include "app/window/main_window.h"
#include "html/browser_logic.h"
#include "ui/prompts.h"

namespace {

constexpr char kViewTitle[] = "View in Browser - Quillory";

// The default value of a key under HKEY_CLASSES_ROOT; empty when the key or value is missing.
std::string ClassesRootDefault(const std::string& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
    return {};
  std::string value;
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(handle, nullptr, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
    value.resize(size);
    if (RegQueryValueExA(handle, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                         &size) == ERROR_SUCCESS)
      value.resize(strnlen(value.c_str(), size));
    else
      value.clear();
  }
  RegCloseKey(handle);
  return value;
}

// The command line of the program registered to open ".htm" files.
std::string DefaultBrowserCommand() {
  const std::string fileType = ClassesRootDefault(".htm");
  if (fileType.empty()) return {};
  return ClassesRootDefault(fileType + "\\shell\\open\\command");
}

// ShellExecute's results up to 32 are failures.
bool Launch(const std::string& file, const std::string& parameters) {
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(
      nullptr, "open", file.c_str(), parameters.c_str(), "", SW_SHOWNORMAL));
  return result > 32;
}

// The class library's plain notice: the message alone, titled with the application's title.
void ShowNotice(const std::string& text) { ui::ShowMessageBox(text, App().Title(), MB_OK); }

bool HasDrivePart(const std::string& path) { return path.size() > 1 && path[1] == ':'; }

}  // namespace

int64_t DiskFreeSpaceOfDrive(int drive) {
  if (drive < 1 || drive > 26) return -1;
  const char root[] = {static_cast<char>('A' + drive - 1), ':', '\\', '\0'};
  // The 64-bit free space: the 32-bit counts wrap on a drive with more than 4 GB free.
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExA(root, &available, nullptr, nullptr)) return -1;
  return static_cast<int64_t>(available.QuadPart);
}

void TForm1::btnVibMouseDown(ui::ToolButton*, ui::MouseButton button, unsigned) {
  if (button == ui::MouseButton::Right) mnuBExternalClick(mnuBExternal);
}

void TForm1::WritePreviewPage(TmyR* editor, const std::string& path) {
  editor->Lines().SaveToFile(path);
}

void TForm1::DeletePreviewPage() {
  std::string folder;
  if (pc1->PageCount() > 0) {
    // An untitled document has no folder: the bare name resolves against the current folder.
    if (TmyR* editor = ActiveEditor()) folder = ExtractFilePath(editor->FileName);
  } else {
    folder = ProgramFolder();
  }
  const std::string page = folder + browser::kPreviewPage;
  if (FileExists(page)) DeleteFileA(page.c_str());
}

void TForm1::mnuBDefaultClick(Component*) {
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  const std::string program = browser::ProgramNameOfCommand(DefaultBrowserCommand());
  if (!browser::IsAcceptedDefaultBrowser(program)) {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox(
            "Something's wrong with the default browser.\nHowever, you can view it through "
            "various external browsers ofyour choice. Bring up the'Configuration' dialog "
            "boxnow for you to choose the right one for HTML?",
            kViewTitle, MB_YESNO | MB_ICONQUESTION) == IDYES)
      mnuConfigClick(mnuBDefault);
    return;
  }
  const std::string& fileName = editor->FileName;
  if (fileName.empty()) {
    const std::string page = ProgramFolder() + browser::kPreviewPage;
    WritePreviewPage(editor, page);
    if (!Launch(page, "")) ShowNotice("Unable to launch the browser");
  } else if (editor->Modified()) {
    const int drive = browser::DriveNumber(fileName);
    const int64_t length = editor->TextLength();
    // A path without a drive letter (a network path) offers no drive to measure: it is written
    // and a full disk shows up as a failed write.
    const int64_t freeSpace = drive > 0 ? DriveFreeSpace(drive) : length + 2;
    if (freeSpace > length + 1) {
      const std::string page = ExtractFilePath(fileName) + browser::kPreviewPage;
      WritePreviewPage(editor, page);
      if (!Launch(page, "")) ShowNotice("Unable to launch the browser");
    } else {
      ui::CenterMousePointer();
      ui::ShowMessageBox(browser::FreeSpaceMessage(length, fileName.substr(0, 1), freeSpace),
                         kViewTitle, MB_OK);
    }
  } else {
    if (!Launch("file:///" + fileName, "")) ShowNotice("Unable to launch the browser");
  }
}

void TForm1::mnuBExternalClick(Component*) {
  if (DesignatedBrowser.empty() || DesignatedBrowser == "(none)") {
    ui::CenterMousePointer();
    if (ui::ShowMessageBox("No external browser is on the browser list. Various browsers could be "
                           "listed on the Quillory 'Configuration'.\n\nBring it up now?",
                           "View in external browser - Quillory",
                           MB_YESNO | MB_ICONQUESTION) == IDYES)
      mnuConfigClick(mnuBExternal);
    return;
  }
  if (pc1->PageCount() == 0) return;
  TmyR* editor = CurEditor = ActiveEditor();
  const std::string& fileName = editor->FileName;
  if (!FileExists(fileName) || !HasDrivePart(fileName)) {
    const std::string page = ProgramFolder() + browser::kPreviewPage;
    WritePreviewPage(editor, page);
    if (!Launch(DesignatedBrowser, browser::BrowserParameter(page)))
      ShowNotice("Unable to launch the browser.");
  } else if (editor->Modified()) {
    const std::string page = ExtractFilePath(fileName) + browser::kPreviewPage;
    bool launched = false;
    try {
      WritePreviewPage(editor, page);
      launched = Launch(DesignatedBrowser, browser::BrowserParameter(page));
    } catch (const ui::Error&) {
    } catch (const std::bad_alloc&) {
    }
    if (!launched)
      ui::ShowMessageBox(
          "Unable to create a temporary file or launch the browser!\n\nMaybe the disk is "
          "full.\nIf so, please free up some bytes on the current drive and try again.",
          "View in External Browser - Quillory", MB_OK);
  } else {
    if (!Launch(DesignatedBrowser, browser::BrowserParameter("file:///" + fileName)))
      ShowNotice("Unable to launch the browser.");
  }
}
