/*
 * Binary whole-file helpers for the tests, plus the path of a golden file.
 */
#include "tests/lists/test_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test_files {

void Write(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Throwing makes a failed write stop the test instead of leaving a file the test did not expect.
  if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

std::optional<std::string> Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Binary mode hands back "\r\n" and NUL bytes exactly as written.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string GoldenPath(std::string_view name) {
  // CLIP_LISTS_GOLDEN_DIR must be a string literal, since it is joined to "/" at compile time.
  std::string path = CLIP_LISTS_GOLDEN_DIR "/";
  path += name;
#ifdef _WIN32
  // Under Wine the Linux file system is drive Z:.
  path.insert(0, "Z:");
#endif
  return path;
}

}  // namespace test_files
