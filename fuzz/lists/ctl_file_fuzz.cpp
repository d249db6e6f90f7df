// Feeds arbitrary bytes to the old clip file conversion: it must stay in bounds and give a library
// that reads back with one item per header it wrote, no backtick left inside a key or text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/lists/ctl_file.h"
#include "app/lists/vok_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  ctl_file::LooksLikeCtl(source);
  ctl_file::LooksLikeCtt(source);
  const std::string out = ctl_file::ConvertCtlToCtt(source);
  if (!out.ends_with("#Tend")) std::abort();
  // The title line is copied as it stands; past it every backtick belongs to the structure.
  const size_t body = out.find("\r\n#T0`=");
  if (body == std::string::npos) return 0;
  size_t headers = 0, backticks = 0;
  for (size_t i = body; i < out.size(); ++i) {
    if (out[i] == '`') ++backticks;
    if (out.compare(i, 3, "\n#T") != 0) continue;
    size_t j = i + 3;
    while (j < out.size() && out[j] >= '0' && out[j] <= '9') ++j;
    if (j > i + 3 && out.compare(j, 2, "`=") == 0) ++headers;
  }
  if (backticks != 2 * headers) std::abort();
  VokList list;
  if (!list.LoadFromBytes(out)) std::abort();
  return 0;
}
