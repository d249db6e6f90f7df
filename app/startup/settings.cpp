// The settings file: what the main window stores at exit and on request.
#include <algorithm>

#include "app/configuration/color_menu.h"
#include "app/documents/file_checks.h"
#include "app/documents/myr.h"
#include "app/editing/search_text.h"
#include "app/window/main_window.h"
#include "common/common.h"

namespace {

// A null item counts as unchecked, so a menu item that was never built is written as false.
bool Checked(const ui::MenuItem* item) { return item && item->Checked(); }

// Stores the name, the size and the bold and italic flags under fixed keys; the colour and
// underline are not written here.
void WriteFont(ui::IniFile& ini, const std::string& section, const ui::Font& font) {
  ini.WriteString(section, "fntName", font.Name);
  ini.WriteInteger(section, "fntSize", font.Size);
  ini.WriteBool(section, "fntBld", font.Bold);
  ini.WriteBool(section, "fntItalic", font.Italic);
}

// The index of the first checked item of a submenu, or -1.
int FirstChecked(const ui::MenuItem* menu) {
  if (!menu) return -1;
  for (int i = 0; i < menu->Count(); ++i)
    if (menu->Items(i)->Checked()) return i;
  return -1;
}

}  // namespace

// Gives the executable's path with its extension replaced by ".ini". With lowerCase the whole path
// is folded first, so "C:\Q\Quillory.EXE" gives "c:\q\quillory.ini".
std::string TForm1::SettingsPath(bool lowerCase) {
  std::string path = App().ExeName();
  if (lowerCase) path = LowerCase(path);
  return path.substr(0, path.size() - ExtractFileExt(path).size()) + ".ini";
}

// Writes into ini key by key in this order; if a write throws, the keys after it stay unwritten,
// and the error goes to the caller.
void TForm1::SaveSettings(ui::IniFile& ini) {
  ini.WriteBool("MENU", "FindInCB", Checked(mnuAllitems));
  ini.WriteBool("MENU", "CaseAll", Checked(mnuCaseAll));
  ini.WriteBool("GENERAL", "One2", Checked(mnfOneClick));
  int imeMode = 0;
  vokGetImeMode(App().Handle(), &imeMode);
  ini.WriteInteger("SETTINGS", "IMM", imeMode);
  // A maximized window's bounds are skipped, so the normal position already in the file survives;
  // wsMax records the maximized state on its own.
  if (!IsZoomed(Handle())) {
    const RECT r = BoundsRect();
    ini.WriteInteger("POS", "Top", r.top);
    ini.WriteInteger("POS", "Left", r.left);
    ini.WriteInteger("POS", "Width", r.right - r.left);
    ini.WriteInteger("POS", "Height", r.bottom - r.top);
  }
  // Both colour keys, always: the popup's check follows the background, which an HTML-mode
  // opening of the popup may have left unchecked.
  SyncColorMenu();
  // Only the first checked item other than the by-code one is stored, together with the page
  // control's actual font colour. If nothing else is checked, neither key is written.
  for (int i = 0; i < pmClrs->Count(); ++i)
    if (pmClrs->Items(i)->Checked() && i != color_menu::kByCodeItem) {
      ini.WriteInteger("COLORS", "BclrItem", i);
      ini.WriteInteger("COLORS", "Bclr", pc1->GetFont().Color);
      break;
    }
  ini.WriteInteger("COLORS", "Fclr", lll->GetFont().Color);
  WriteFont(ini, "MAIN FONT", lll->GetFont());
  WriteFont(ini, "LBOX FONT", ListBox1->GetFont());
  ini.WriteBool("SETTINGS", "SaveX", Checked(mnuSaveSettingsonExit));
  ini.WriteBool("SETTINGS", "CCode", mnpColorbycode->Checked());
  ini.WriteInteger("SETTINGS", "PnlWidth", pc0->Width());
  ini.WriteBool("SETTINGS", "SPN", Checked(mnuShortPathName));
  ini.WriteInteger("SETTINGS", "TIDX", ListBox1->TopIndex());
  ini.WriteString("SETTINGS", "FTXT", search_text::SettingValue(LastFindText));
  ini.WriteBool("SETTINGS", "NO", Checked(mnuNameOnly));
  ini.WriteBool("SETTINGS", "ABracket", Checked(mnuAutobracket));
  ini.WriteBool("SETTINGS", "AIndnt", Checked(mnuAutoindent));
  ini.WriteBool("SETTINGS", "TAC", Checked(mnuTextatcursor));
  ini.WriteBool("SETTINGS", "snbsp", Checked(mnuShiftnbsp));
  ini.WriteInteger("SETTINGS", "CtxtIdx", ComboBox1->ItemIndex());
  ini.WriteBool("SETTINGS", "ATBR", Checked(mnuAutobrk));
  ini.WriteBool("VIEW", "VMTB", Checked(mnuVMainToolbar));
  ini.WriteBool("VIEW", "BTXT", Checked(mnuButtonText));
  ini.WriteBool("VIEW", "HBIG", Checked(mnuBigButtonsh));
  ini.WriteBool("VIEW", "VATB", Checked(mnuVHtmlBar));
  ini.WriteBool("VIEW", "WMTB", Checked(mnuWrapToolbar));
  ini.WriteBool("VIEW", "WHTB", Checked(mnuWrapHtmlbar));
  // This is -1 when no side-pane item is checked, and the start-up reads that as a hidden pane.
  ini.WriteInteger("VIEW", "pc0Active", FirstChecked(mnuClipBox));
  ini.WriteBool("VIEW", "VSTB", Checked(mnuVStatusbar));
  ini.WriteBool("VIEW", "FPTB", Checked(mnuFp));
  ini.WriteBool("VIEW", "ATop", Checked(mnuOntop));
  ini.WriteBool("VIEW", "FlatHB", Checked(mnuObtnsh));
  ini.WriteBool("VIEW", "FlatTB", Checked(mnuObtns));
  // True means the menu bar is hidden, judged by whether the window has a menu attached right now.
  ini.WriteBool("VIEW", "MMenu", GetMenu(Handle()) == nullptr);
  ini.WriteBool("VIEW", "ToolBtm", HtmlBar->GetAlign() == ui::Align::Bottom);
  // With no choice checked the next start opens no document.
  const int startWith = FirstChecked(mnuStartwith);
  ini.WriteInteger("SETTINGS", "StartWith", startWith >= 0 ? startWith : 5);
  ini.WriteBool("SETTINGS", "wsMax", IsZoomed(Handle()) != 0);
  int biggestTag = 0;
  // The largest Tag among the HTML bar buttons; it is 0 when there are no buttons or every tag is
  // negative.
  for (int i = 0; i < HtmlBar->ButtonCount(); ++i)
    biggestTag = std::max(biggestTag, HtmlBar->Buttons(i)->Tag);
  ini.WriteInteger("CLIPS", "Biggest Tag", biggestTag);
  // Exactly MruCount keys, "1" to MruCount, are written. Slots past the list's end get empty
  // strings, so with MruCount 15 and 3 entries, keys 4 to 15 overwrite older entries with "".
  for (int n = 1; n <= MruCount; ++n)
    ini.WriteString("MRU", std::to_string(n), n - 1 < MruList->Count() ? (*MruList)[n - 1] : "");
  WriteFolderSettings(ini);
}

// Takes over the settings object that start-up or closing left in IniFile, which leaves IniFile
// empty afterwards; otherwise it opens the file afresh.
void TForm1::mnuSaveSettingsNowClick(Component*) {
  // The settings object is freed on every way out, a failed write included.
  const std::unique_ptr<ui::IniFile> ini =
      IniFile ? std::move(IniFile) : std::make_unique<ui::IniFile>(SettingsPath(false));
  SaveSettings(*ini);
}

// Checks the sending item without unchecking any other; the sender must be a menu item.
void TForm1::CheckedOnly(Component* sender) {
  static_cast<ui::MenuItem*>(sender)->SetChecked(true);
}
