// Feeds arbitrary bytes to the clip library reader: it must stay in bounds, take only bytes with a
// description line or an item for a library, number the items in order, and what it read must
// save and read back unchanged, unless the description line itself holds an item mark (which then
// reads as an item of its own).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/lists/vok_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  VokList list;
  const bool loaded = list.LoadFromBytes(bytes);
  const bool library = list.Count() > 0 || bytes.starts_with("#DESC.=");
  if (loaded != library || !list.Modified()) std::abort();
  if (std::string_view(list.Title()).size() > VokList::kTitleLength) std::abort();
  for (int i = 0; i < list.Count(); ++i)
    if (list.GetIndex(i) != i || !list.Get(i, true) || !list.Get(i, false)) std::abort();

  if (std::string_view(list.Title()).find("`=") != std::string_view::npos) return 0;
  VokList reread;
  if (!reread.LoadFromBytes(list.FileBytes())) std::abort();
  if (std::string_view(reread.Title()) != list.Title() || reread.Count() != list.Count())
    std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    if (std::string_view(list.Get(i, true)) != reread.Get(i, true)) std::abort();
    if (std::string_view(list.Get(i, false)) != reread.Get(i, false)) std::abort();
  }
  return 0;
}
