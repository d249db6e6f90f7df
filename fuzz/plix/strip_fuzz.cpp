// Fuzzes the HTML strip routine: any bytes, including tags, comments and entities that overlap.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string once = plix_fuzz::Copy(vokStripHTMLTags, source);
  // A text without "<" and "&" holds no tag, comment or entity and comes out as it went in.
  if (source.find_first_of("<&") == std::string_view::npos) plix_fuzz::Require(once == source);
  return 0;
}
