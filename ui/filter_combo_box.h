// The entries of a file filter ("Text files|*.txt|All files|*.*"): shows their descriptions and
// gives the mask of the chosen one.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "ui/combo_box.h"

namespace ui {

class FilterComboBox : public ComboBox {
 public:
  explicit FilterComboBox(Control* parent);

  const std::string& Filter() const { return filter_; }
  // Lists the filter's entries and chooses the first.
  void SetFilter(const std::string& filter);
  // The mask of the chosen entry; "*.*" with none chosen.
  std::string Mask() const;

 private:
  std::string filter_;
  std::vector<std::pair<std::string, std::string>> entries_;
};

}  // namespace ui
