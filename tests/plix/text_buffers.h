// Calls the text routines the way the editor does, in buffers that show any byte read or written
// outside what the routine was given.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "plix/plix.h"

namespace plix_test {

using InPlaceRoutine = decltype(&vokUpperCase);
using CopyingRoutine = decltype(&vokStripHTMLTags);

// The source lies in a heap block of exactly its length: the routines never read the caller's NUL
// after the text, so any read past the text (or before it) is an AddressSanitizer error natively.
// The target has length + 1 bytes between guard bytes that must stay as they were.
inline std::string Copy(CopyingRoutine routine, std::string_view source) {
  constexpr std::size_t kGuard = 16;
  constexpr char kGuardByte = '\x5A';
  const auto length = static_cast<std::uint32_t>(source.size());
  std::unique_ptr<char[]> in(new char[source.size()]);
  std::memcpy(in.get(), source.data(), source.size());
  std::string block(kGuard + length + 1 + kGuard, kGuardByte);
  char* target = block.data() + kGuard;
  std::int32_t target_length = -1;
  EXPECT_EQ(routine(in.get(), length, target, &target_length), target);
  EXPECT_EQ(std::string_view(in.get(), source.size()), source) << "the source changed";
  EXPECT_EQ(block.substr(0, kGuard), std::string(kGuard, kGuardByte))
      << "a byte before the target changed";
  EXPECT_EQ(block.substr(kGuard + length + 1), std::string(kGuard, kGuardByte))
      << "a byte past length + 1 changed";
  if (target_length < 0 || static_cast<std::uint32_t>(target_length) > length) {
    ADD_FAILURE() << "targetLength " << target_length << " for a source of " << length;
    return {};
  }
  EXPECT_EQ(target[target_length], '\0') << "the result is not NUL-terminated";
  return std::string(target, static_cast<std::size_t>(target_length));
}

// Converts the text in a heap block of exactly its length (see Copy).
inline std::string Convert(InPlaceRoutine routine, std::string_view text) {
  std::unique_ptr<char[]> bytes(new char[text.size()]);
  std::memcpy(bytes.get(), text.data(), text.size());
  routine(bytes.get(), static_cast<std::uint32_t>(text.size()));
  return std::string(bytes.get(), text.size());
}

}  // namespace plix_test
