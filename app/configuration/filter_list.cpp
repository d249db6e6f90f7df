/*
 * Split cuts a file dialog's filter text into parallel description and mask lists, and Join builds
 * such lists back into one filter text. Join also strips stray bars from each row and enforces the
 * length limit; AcceptableBackupExtension vets a backup extension on its own.
 */
#include "app/configuration/filter_list.h"

#include <algorithm>

namespace filter_list {

Rows Split(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = filter.find('|', start);
    // The last part runs to the end of the text. "Text|*.txt|All|*.*" gives four parts, and a
    // trailing "|" gives an empty last part.
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  Rows rows;
  for (size_t i = 0; i < parts.size(); ++i)
    (i % 2 == 0 ? rows.Descriptions : rows.Masks).push_back(parts[i]);
  size_t i = 0;
  // The index moves on only when a pair is kept, since an erase shifts the next pair into place.
  // "A||B|*.b" gives A, "", B, *.b; pair 0 goes and B with *.b is left.
  while (i < std::min(rows.Descriptions.size(), rows.Masks.size())) {
    if (rows.Descriptions[i].empty() || rows.Masks[i].empty()) {
      rows.Descriptions.erase(rows.Descriptions.begin() + static_cast<std::ptrdiff_t>(i));
      rows.Masks.erase(rows.Masks.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  return rows;
}

std::optional<std::string> Join(const std::vector<std::string>& descriptions,
                                const std::vector<std::string>& masks) {
  const auto withoutBars = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '|'), text.end());
    return text;
  };
  std::string filter;
  bool any = false;
  for (size_t i = 0; i < descriptions.size() && i < masks.size(); ++i) {
    const std::string description = withoutBars(descriptions[i]);
    const std::string mask = withoutBars(masks[i]);
    if (description.empty() || mask.empty()) continue;
    if (any) filter += '|';
    filter += description + '|' + mask;
    any = true;
  }
  // The limit applies to the finished text, separators included, so rows that pass one by one can
  // still be refused together.
  if (!any || filter.size() > kMaxFilterLength) return std::nullopt;
  return filter;
}

bool AcceptableBackupExtension(const std::string& extension) {
  // "bak" passes, while "" and "b/k" are refused.
  return !extension.empty() && extension.find_first_of("\"\\/:*?<>|") == std::string::npos;
}

}  // namespace filter_list
