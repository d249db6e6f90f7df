/*
 * Splits the filter into (description, mask) pairs kept in entries_, lists the descriptions as
 * rows in that same order, and maps the chosen row back to its mask.
 */
#include "ui/filter_combo_box.h"

#include "ui/folder_logic.h"

namespace ui {

FilterComboBox::FilterComboBox(Control* parent) : ComboBox(parent) {}

void FilterComboBox::SetFilter(const std::string& filter) {
  filter_ = filter;
  entries_ = folder_logic::FilterEntries(filter);
  Clear();
  for (const auto& entry : entries_) AddItem(entry.first);
  SetItemIndex(entries_.empty() ? -1 : 0);
}

std::string FilterComboBox::Mask() const {
  const int index = ItemIndex();
  if (index < 0 || index >= static_cast<int>(entries_.size())) return "*.*";
  return entries_[static_cast<size_t>(index)].second;
}

}  // namespace ui
