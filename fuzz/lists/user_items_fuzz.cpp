// Feeds arbitrary bytes to the pair file reader: it must stay in bounds, keep at most 50 pairs, and
// what it read must save and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/lists/user_items.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UserItems table;
  if (!table.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  if (table.Count() < 0 || table.Count() > UserItems::kCapacity) std::abort();
  for (int i = 0; i < table.Count(); ++i)
    if (!table.Get(i, true) || !table.Get(i, false)) std::abort();
  if (table.Get(table.Count(), true) || table.Get(table.Count(), false)) std::abort();

  const std::string saved = table.FileBytes("HTML Bar Clips");
  UserItems reread;
  if (!reread.LoadFromBytes(saved) || reread.Count() != table.Count()) std::abort();
  for (int i = 0; i < table.Count(); ++i) {
    if (std::string_view(table.Get(i, true)) != reread.Get(i, true)) std::abort();
    if (std::string_view(table.Get(i, false)) != reread.Get(i, false)) std::abort();
  }
  return 0;
}
