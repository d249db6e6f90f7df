/*
 * Shows the open and save file dialogs. Execute hands a request carrying this dialog to ShowPrompt
 * and counts any nonzero answer as a choice. ExecuteForReal is the Win32 path: it turns the fields
 * into an OPENFILENAMEA, runs the system dialog, and on success writes the choice back into Files,
 * FileName and FilterIndex. A set OkButtonCaption adds a hook that renames the confirm button once
 * the dialog is built.
 */
#include "ui/dialogs.h"

#include <commdlg.h>

#include "ui/prompts.h"

namespace ui {

namespace {
// Once the explorer-style dialog stands, its confirm button takes the caption that the hook
// was given.
UINT_PTR CALLBACK CaptionHook(HWND hook, UINT message, WPARAM, LPARAM lparam) {
  // WM_INITDIALOG brings the OPENFILENAMEA; its lCustData, the caption pointer, is kept in the
  // hook window for the later notification.
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(hook, GWLP_USERDATA,
                      static_cast<LONG_PTR>(reinterpret_cast<OPENFILENAMEA*>(lparam)->lCustData));
  } else if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == CDN_INITDONE) {
    // The hook window is a child of the explorer dialog, so the caption is set on its parent.
    const auto* caption = reinterpret_cast<const char*>(GetWindowLongPtrA(hook, GWLP_USERDATA));
    if (caption)
      SendMessageA(GetParent(hook), CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(caption));
  }
  // Zero lets the dialog do its own processing of every message.
  return 0;
}
}  // namespace

bool FileDialog::Execute() {
  PromptRequest request;
  request.kind = save_ ? PromptKind::SaveFile : PromptKind::OpenFile;
  request.caption = Title;
  request.dialog = this;
  return ShowPrompt(request) != 0;
}

INT_PTR FileDialog::ExecuteForReal(HWND owner) {
  std::string filter = Filter;
  // "Text (*.txt)|*.txt" becomes "Text (*.txt)\0*.txt"; the two NULs appended below end the list.
  for (char& c : filter)
    if (c == '|') c = '\0';
  filter.append(2, '\0');
  std::vector<char> buffer(64 * 1024, '\0');
  // copy writes no terminator, but the buffer is zero-filled and its last byte is never written,
  // so the starting name always ends in a NUL.
  FileName.copy(buffer.data(), buffer.size() - 1);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(FilterIndex);
  ofn.lpstrFile = buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = InitialDir.empty() ? nullptr : InitialDir.c_str();
  ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
  ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
  // OFN_NOCHANGEDIR keeps the process's current folder where it was.
  ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR;
  if (Options & ofOverwritePrompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
  if (Options & ofHideReadOnly) ofn.Flags |= OFN_HIDEREADONLY;
  if (Options & ofAllowMultiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;
  if (Options & ofEnableSizing) ofn.Flags |= OFN_ENABLESIZING;
  if (Options & ofFileMustExist) ofn.Flags |= OFN_FILEMUSTEXIST;
  if (!OkButtonCaption.empty()) {
    ofn.Flags |= OFN_ENABLEHOOK;
    ofn.lpfnHook = CaptionHook;
    // The hook reads the caption through this pointer into OkButtonCaption while the dialog runs.
    ofn.lCustData = reinterpret_cast<LPARAM>(OkButtonCaption.c_str());
  }
  const BOOL ok = save_ ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!ok) return 0;
  FilterIndex = static_cast<int>(ofn.nFilterIndex);
  Files.clear();
  // A multiple choice comes back as the folder, then each name, separated by NULs.
  const char* first = buffer.data();
  // One file ends in a single NUL followed by the zero fill, so *next is 0. For
  // "C:\dir\0a.txt\0b.txt\0\0" the loop gives "C:\dir\a.txt" and "C:\dir\b.txt".
  const char* next = first + strlen(first) + 1;
  if ((Options & ofAllowMultiSelect) && *next) {
    std::string folder = first;
    // A root such as "C:\" already ends in a backslash.
    if (!folder.empty() && folder.back() != '\\') folder += '\\';
    for (; *next; next += strlen(next) + 1) Files.push_back(folder + next);
  } else {
    Files.push_back(first);
  }
  // Files holds at least one name here, and FileName takes the first.
  FileName = Files.front();
  return 1;
}

}  // namespace ui
