// The drives of the system ("c:"), to choose one from.
#pragma once
#include "ui/combo_box.h"

namespace ui {

class DriveComboBox : public ComboBox {
 public:
  explicit DriveComboBox(Control* parent);

  // Lists the drives again.
  void Update();
  // The chosen drive's letter, upper case; 0 with none chosen.
  char Drive() const;
  // Chooses the drive's row, without OnClick; false when the drive is not listed.
  bool SetDrive(char letter);
};

}  // namespace ui
