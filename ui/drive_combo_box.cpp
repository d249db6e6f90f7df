/*
 * Fills a combo box with one lower-case "x:" row for each drive letter the system maps, and
 * converts between the chosen row and an upper-case letter. Update keeps the earlier choice while
 * that drive is still listed.
 */
#include "ui/drive_combo_box.h"

#include <windows.h>

#include <cctype>
#include <string>

namespace ui {

DriveComboBox::DriveComboBox(Control* parent) : ComboBox(parent) { Update(); }

void DriveComboBox::Update() {
  const char keep = Drive();
  Clear();
  // Every letter the system maps, ready or not: the readiness shows when one is chosen.
  const DWORD drives = GetLogicalDrives();
  // Bit i stands for the letter 'a' + i: a mask of 0b101 lists "a:" and "c:".
  for (int i = 0; i < 26; ++i)
    if (drives & (1u << i)) AddItem(std::string(1, static_cast<char>('a' + i)) + ":");
  if (keep) SetDrive(keep);
}

char DriveComboBox::Drive() const {
  const int index = ItemIndex();
  if (index < 0) return '\0';
  const std::string text = Items(index);
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

bool DriveComboBox::SetDrive(char letter) {
  const char wanted = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (int i = 0; i < Count(); ++i) {
    // Only first characters are compared, with the wanted letter lowered to match: 'C' finds "c:".
    if (Items(i)[0] == wanted) {
      SetItemIndex(i);
      return true;
    }
  }
  return false;
}

}  // namespace ui
