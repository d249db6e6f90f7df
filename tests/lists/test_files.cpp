#include "test_files.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

namespace test_files {

TempFolder::TempFolder() {
  std::random_device random;
  const auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto candidate =
        base /
        std::string("quillory-lists-")
            .append(std::to_string(random()))
            .append("-")
            .append(std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    if (std::filesystem::create_directory(candidate)) {
      folder_ = candidate;
      return;
    }
  }
  throw std::runtime_error("no temporary folder could be made");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolder::Path(std::string_view name) const { return (folder_ / name).string(); }

std::string TempFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const std::string& name : names) listing.append(listing.empty() ? "" : " ").append(name);
  return listing;
}

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string GoldenPath(std::string_view name) {
  std::string path = CLIP_LISTS_GOLDEN_DIR "/";
  path += name;
#ifdef _WIN32
  // Under Wine the Linux file system is drive Z:.
  path.insert(0, "Z:");
#endif
  return path;
}

}  // namespace test_files
