/*
 * Orders the lines of a text case-blind in the user's locale. Each line becomes a Windows sort
 * key, the keys are sorted, and the lines are joined again with CR LF after each one.
 */
#include "app/editing/line_sort.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/editing/line_text.h"

std::string SortedLines(std::string_view text) {
  const std::vector<std::string_view> lines = line_text::SplitLines(text);
  // Sort keys compare as bytes in the order that CompareString gives the lines, and are made once
  // a line instead of once a comparison.
  std::vector<std::pair<std::string, size_t>> keys(lines.size());
  std::string line;
  for (size_t i = 0; i < lines.size(); ++i) {
    line.assign(lines[i]);
    std::string& key = keys[i].first;
    const int size = LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE,
                                  line.c_str(), static_cast<int>(line.size()), nullptr, 0);
    // When LCMapStringA reports no size, the key stays empty and that line sorts before every line
    // that has a key.
    if (size > 0) {
      key.resize(static_cast<size_t>(size));
      LCMapStringA(LOCALE_USER_DEFAULT, LCMAP_SORTKEY | NORM_IGNORECASE, line.c_str(),
                   static_cast<int>(line.size()), key.data(), size);
    }
    keys[i].second = i;
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string sorted;
  // Each line may gain up to two bytes when its break becomes CR LF.
  sorted.reserve(text.size() + 2 * lines.size() + 2);
  for (const auto& key : keys) {
    sorted.append(lines[key.second]);
    sorted.append("\r\n");
  }
  return sorted;
}
