// Feeds arbitrary bytes to the rich-text change maker: the first bytes choose changes, the rest is
// the rich text. It must stay in bounds, and a result must read back as the changed plain text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ui/rtf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const size_t count = data[0] % 4;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  if (rest.size() < count * 3) return 0;
  std::vector<rtf_text::TextChange> changes;
  size_t at = 0;
  for (size_t i = 0; i < count; ++i) {
    at += static_cast<unsigned char>(rest[i * 3]) % 8;
    const size_t length = static_cast<unsigned char>(rest[i * 3 + 1]) % 4;
    const char c = rest[i * 3 + 2];
    changes.push_back({at, length, c == '0' ? std::string() : std::string(1, c)});
    at += length;
  }
  const std::string_view rtf = rest.substr(count * 3);
  const std::optional<std::string> plain = rtf_text::PlainText(rtf);
  const std::optional<std::string> changed = rtf_text::ChangeText(rtf, changes);
  if (!changed) return 0;
  if (!plain) std::abort();
  std::string expected = *plain;
  for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
    if (change->start + change->length > expected.size()) std::abort();
    expected.replace(change->start, change->length, change->text);
  }
  if (rtf_text::PlainText(*changed) != expected) std::abort();
  return 0;
}
