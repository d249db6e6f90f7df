// File helpers for the clip list tests: whole-file access and the golden files. Each test makes its
// files in a test_support::ScratchFolder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace test_files {

void Write(const std::string& path, std::string_view bytes);
// The whole file, or nothing when it does not exist.
std::optional<std::string> Read(const std::string& path);

// The path of a golden file of this folder, reachable from the test program in every build.
std::string GoldenPath(std::string_view name);

}  // namespace test_files
