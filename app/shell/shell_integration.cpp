// Shortcuts to the program in the shell's folders, help and the About box.
#include <shlobj.h>

#include <memory>

#include "app/documents/file_checks.h"
#include "app/documents/paths.h"
#include "app/startup/splash_form.h"
#include "app/window/main_window.h"
#include "ui/prompts.h"

namespace {
constexpr char kShortcutName[] = "Quillory";
constexpr char kRemoveTitle[] = "Remove Shortcut - Quillory";

struct ShortcutPlace {
  int csidl;
  const char* missing;  // the message when there is nothing to remove
  const char* removeHint;
  const char* createHint;
};

constexpr ShortcutPlace kDesktop{CSIDL_DESKTOPDIRECTORY,
                                 "Desktop shortcut not found.\nThere's nothing to be removed.",
                                 "Remove previously created 'Desktop' shortcut",
                                 "Create shortcut on the 'Desktop'"};
constexpr ShortcutPlace kStartMenu{CSIDL_STARTMENU, "Start Menu shortcut not found.",
                                   "Remove previously created 'Start' menu shortcut",
                                   "Create shortcut in the 'Start' menu"};
constexpr ShortcutPlace kSendTo{CSIDL_SENDTO, "SendTo shortcut not found.",
                                "Remove previously created 'Send To' shortcut",
                                "Create Explorer 'Send To' shortcut"};

// Releases a COM interface on every way out.
template <typename T>
struct ComRelease {
  void operator()(T* object) const { object->Release(); }
};
template <typename T>
using ComPtr = std::unique_ptr<T, ComRelease<T>>;
}  // namespace

std::string TForm1::GetSpecialFolderPath(int csidl) const {
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator)) || !allocator) return "";
  ComPtr<IMalloc> malloc(allocator);
  LPITEMIDLIST list = nullptr;
  // A folder the shell cannot name (a missing one, under Wine) gives no list to turn or free.
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || !list) return "";
  char path[MAX_PATH] = "";
  const bool named = SHGetPathFromIDListA(list, path) != FALSE;
  malloc->Free(list);
  return named ? path : "";
}

int TForm1::CreateShortcut(const std::string& target, const std::string& linkName,
                           const std::string& folder) const {
  // CoInitialize that fails must not be balanced by CoUninitialize; S_FALSE (already done on
  // this thread) must.
  const bool initialized = SUCCEEDED(CoInitialize(nullptr));
  int result = 1;
  {
    IShellLinkA* rawLink = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(&rawLink));
    ComPtr<IShellLinkA> link(SUCCEEDED(hr) ? rawLink : nullptr);
    IPersistFile* rawFile = nullptr;
    if (link)
      hr = link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&rawFile));
    ComPtr<IPersistFile> file(link && SUCCEEDED(hr) ? rawFile : nullptr);
    if (!file) {
      result = static_cast<int>(hr);
    } else {
      link->SetPath(target.c_str());
      link->SetArguments("");
      link->SetWorkingDirectory(ExtractFilePath(target).c_str());
      link->SetIconLocation("", 1);
      link->SetHotkey(0);
      link->SetShowCmd(0);
      // The whole name, however long: a cut one would save the link under another name.
      const std::string name = folder + linkName + ".lnk";
      const int length = MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, nullptr, 0);
      std::wstring wide(static_cast<size_t>(std::max(length, 1)), L'\0');
      MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide.data(), length);
      hr = file->Save(wide.c_str(), TRUE);
      if (FAILED(hr)) result = static_cast<int>(hr);
    }
  }
  if (initialized) CoUninitialize();
  return result;
}

namespace {
// The shortcut file in the place's folder, "" when the shell cannot name the folder.
std::string ShortcutFile(const TForm1& form, const ShortcutPlace& place) {
  const std::string folder = form.GetSpecialFolderPath(place.csidl);
  return folder.empty() ? "" : folder + "\\" + kShortcutName + ".lnk";
}

void ToggleShortcut(TForm1& form, ui::MenuItem* item, const ShortcutPlace& place) {
  item->SetChecked(!item->Checked());
  const std::string folder = form.GetSpecialFolderPath(place.csidl);
  const std::string file = folder.empty() ? "" : folder + "\\" + kShortcutName + ".lnk";
  if (item->Checked()) {
    // Without a folder there is nowhere to write: the item stays unchecked.
    if (folder.empty()) item->SetChecked(false);
    else form.CreateShortcut(App().ExeName(), kShortcutName, folder + "\\");
    return;
  }
  if (file.empty() || !FileExists(file)) {
    ui::CenterMousePointer();
    ui::ShowMessageBox(place.missing, kRemoveTitle, MB_OK);
    return;
  }
  DeleteFileA(file.c_str());
}
}  // namespace

void TForm1::mnuDesktopClick(Component*) { ToggleShortcut(*this, mnuDesktop, kDesktop); }
void TForm1::mnuStartmenuClick(Component*) { ToggleShortcut(*this, mnuStartmenu, kStartMenu); }
void TForm1::mnuSendtoClick(Component*) { ToggleShortcut(*this, mnuSendto, kSendTo); }

void TForm1::RefreshShortcutItems() {
  const std::pair<ui::MenuItem*, const ShortcutPlace*> items[] = {
      {mnuSendto, &kSendTo}, {mnuDesktop, &kDesktop}, {mnuStartmenu, &kStartMenu}};
  for (const auto& [item, place] : items) {
    const std::string file = ShortcutFile(*this, *place);
    item->SetChecked(!file.empty() && FileExists(file));
    item->Hint = item->Checked() ? place->removeHint : place->createHint;
  }
}

void TForm1::ShowHelpTopic(int context) {
  App().HelpFile = ProgramFolder() + "Quillory.hlp";
  try {
    ui::ShowHelpContext(App().HelpFile, static_cast<UINT>(context));
  } catch (const std::exception&) {
  }
}

void TForm1::mnuTopicsClick(Component*) { ShowHelpTopic(1); }

void TForm1::mnuAboutClick(Component*) {
  ui::CenterMousePointer();
  auto about = std::make_unique<TfrmSplashi>();
  about->Timer1->SetEnabled(false);
  about->ShowModal();
}
