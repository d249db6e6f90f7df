// A private folder for the files of one test, for the test programs that run natively as well as
// under Wine. CTest runs every test in a process of its own, several at once, so each folder gets
// a random name.
#pragma once
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {

// A new, empty folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      const auto candidate =
          base / std::string("quillory-test-")
                     .append(std::to_string(random()))
                     .append("-")
                     .append(std::to_string(
                         std::chrono::steady_clock::now().time_since_epoch().count()));
      if (std::filesystem::create_directory(candidate)) {
        folder_ = candidate;
        return;
      }
    }
    throw std::runtime_error("no temporary folder could be made");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // The path of `name` inside the folder.
  std::string Path(std::string_view name) const { return (folder_ / name).string(); }

  // Writes `bytes` to the file `name` of the folder and returns its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    const std::string path = Path(name);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
    return path;
  }

  // The names of the entries the folder holds, sorted, separated by blanks.
  std::string Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) listing.append(listing.empty() ? "" : " ").append(name);
    return listing;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace test_support
