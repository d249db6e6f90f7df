// File helpers for the clip list tests: a fresh temporary folder per test and whole-file access.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace test_files {

// A new, empty folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The path of `name` inside the folder, as the file classes take it.
  std::string Path(std::string_view name) const;
  // The names of the entries the folder holds, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path folder_;
};

void Write(const std::string& path, std::string_view bytes);
// The whole file, or nothing when it does not exist.
std::optional<std::string> Read(const std::string& path);

// The path of a golden file of this folder, reachable from the test program in every build.
std::string GoldenPath(std::string_view name);

}  // namespace test_files
