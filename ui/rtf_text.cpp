#include "ui/rtf_text.h"

#include <algorithm>

namespace rtf_text {

size_t GroupDepth(std::string_view rtf) {
  size_t depth = 0, deepest = 0;
  for (size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == '}') {
      if (depth > 0) --depth;
    } else if (c == '\\' && i + 1 < rtf.size()) {
      // "\bin" and its number: that many raw bytes follow one delimiting blank.
      if (rtf.compare(i + 1, 3, "bin") == 0) {
        size_t j = i + 4;
        size_t count = 0;
        while (j < rtf.size() && rtf[j] >= '0' && rtf[j] <= '9' && count < rtf.size())
          count = count * 10 + static_cast<size_t>(rtf[j++] - '0');
        if (j > i + 4) {
          if (j < rtf.size() && rtf[j] == ' ') ++j;
          i = std::min(rtf.size(), j + count) - 1;
          continue;
        }
      }
      // A control symbol: the escaped byte is text, whatever it is.
      ++i;
    }
  }
  return deepest;
}

}  // namespace rtf_text
