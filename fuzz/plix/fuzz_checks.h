// Shared checks of the helper library's fuzz targets. The text routines get heap blocks of exactly
// the size they may use, so AddressSanitizer reports any byte read or written outside them: the
// source has no NUL after it (the routines never read it) and the target has length + 1 bytes.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "plix/plix.h"

namespace plix_fuzz {

// Stops the run with a report when an invariant does not hold.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

using CopyingRoutine = decltype(&vokStripHTMLTags);
using InPlaceRoutine = decltype(&vokUpperCase);

// Runs a copying routine and checks what every copying routine promises: it returns the target,
// a result no longer than the source, NUL-terminated, and the source untouched.
inline std::string Copy(CopyingRoutine routine, std::string_view source) {
  const auto length = static_cast<std::uint32_t>(source.size());
  std::unique_ptr<char[]> in(new char[source.size()]);
  std::memcpy(in.get(), source.data(), source.size());
  std::unique_ptr<char[]> target(new char[source.size() + 1]);
  std::int32_t target_length = -1;
  Require(routine(in.get(), length, target.get(), &target_length) == target.get());
  Require(target_length >= 0 && static_cast<std::uint32_t>(target_length) <= length);
  Require(target[target_length] == '\0');
  Require(std::memcmp(in.get(), source.data(), source.size()) == 0);
  return std::string(target.get(), static_cast<std::size_t>(target_length));
}

// Runs an in-place routine on a copy of the text.
inline std::string Convert(InPlaceRoutine routine, std::string_view text) {
  std::unique_ptr<char[]> bytes(new char[text.size()]);
  std::memcpy(bytes.get(), text.data(), text.size());
  routine(bytes.get(), static_cast<std::uint32_t>(text.size()));
  return std::string(bytes.get(), text.size());
}

}  // namespace plix_fuzz
