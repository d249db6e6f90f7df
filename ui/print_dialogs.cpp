/*
 * Keeps one printer name for the whole program and lets the print and printer set-up dialogs
 * change it. Execute copies the current name into PrinterName and sends the request through
 * ShowPrompt, which either answers it from an installed handler or calls ExecuteForReal. An
 * accepted answer becomes the current printer. ExecuteForReal passes the name to the system dialog
 * in a DEVNAMES block and reads the chosen name back from it.
 */
#include "ui/print_dialogs.h"

#include <commdlg.h>
#include <winspool.h>

#include <cstring>
#include <vector>

#include "ui/prompts.h"

namespace ui {

Printer& Printer::Current() {
  static Printer printer;
  return printer;
}

std::string Printer::Name() const {
  if (!name_.empty()) return name_;
  // When there is no default printer, or its name does not fit in 256 bytes, GetDefaultPrinterA
  // fails and the name is "".
  char name[256] = "";
  DWORD size = sizeof(name);
  if (!GetDefaultPrinterA(name, &size)) return "";
  return name;
}

HDC Printer::OpenContext() const {
  const std::string name = Name();
  if (name.empty()) return nullptr;
  return CreateDCA(nullptr, name.c_str(), nullptr, nullptr);
}

bool PrintDialog::Execute() {
  PrinterName = Printer::Current().Name();
  PromptRequest request;
  request.kind = setup_ ? PromptKind::PrinterSetup : PromptKind::Print;
  request.dialog = this;
  if (!ShowPrompt(request)) return false;
  Printer::Current().SetName(PrinterName);
  return true;
}

INT_PTR PrintDialog::ExecuteForReal(HWND owner) {
  // The dialog opens on the printer chosen before, named in a DEVNAMES block.
  const size_t offset = sizeof(DEVNAMES);
  // GHND zeroes the block, so the driver and output offsets, which point at the name's terminating
  // zero, read as empty strings.
  HGLOBAL names = GlobalAlloc(GHND, offset + PrinterName.size() + 2);
  auto* block = static_cast<DEVNAMES*>(GlobalLock(names));
  block->wDeviceOffset = static_cast<WORD>(offset);
  block->wDriverOffset = static_cast<WORD>(offset + PrinterName.size());
  block->wOutputOffset = static_cast<WORD>(offset + PrinterName.size());
  std::memcpy(reinterpret_cast<char*>(block) + offset, PrinterName.c_str(), PrinterName.size() + 1);
  GlobalUnlock(names);
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  // With no name, no block is passed, and the dialog opens on the system's default printer.
  dialog.hDevNames = PrinterName.empty() ? nullptr : names;
  // The set-up dialog gets PD_PRINTSETUP only; the print dialog hides its selection and page-range
  // choices.
  dialog.Flags = setup_ ? PD_PRINTSETUP : PD_NOSELECTION | PD_NOPAGENUMS;
  const BOOL accepted = PrintDlgA(&dialog);
  if (accepted && dialog.hDevNames) {
    auto* chosen = static_cast<DEVNAMES*>(GlobalLock(dialog.hDevNames));
    PrinterName = reinterpret_cast<const char*>(chosen) + chosen->wDeviceOffset;
    GlobalUnlock(dialog.hDevNames);
  }
  // PrintDlgA can hand back a block other than the one passed in; that one is freed here, and the
  // block allocated above is always freed on the next line.
  if (dialog.hDevNames != names && dialog.hDevNames) GlobalFree(dialog.hDevNames);
  GlobalFree(names);
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDC) DeleteDC(dialog.hDC);
  return accepted ? 1 : 0;
}

}  // namespace ui
