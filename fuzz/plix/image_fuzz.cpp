// Fuzzes the seven image routines on files. The first input byte picks a start for the file (none,
// a JPEG start of image, the PNG signature or a GIF header), so that the runs reach past the
// signature checks at once; the rest of the input follows it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/plix/fuzz_checks.h"
#include "plix/plix.h"

namespace {

using plix_fuzz::Require;

constexpr std::string_view kStarts[] = {
    {},
    {"\xFF\xD8", 2},
    {"\xFF\xD8\xFF\xE0\x00\x10JFIF", 10},
    {"\x89PNG\r\n\x1A\n", 8},
    {"GIF89a", 6},
};

// The file that every run writes, one per process, removed at exit: in memory where the machine
// offers a memory file system (a run on disk spends most of its time writing and reading it). The
// name lives in a plain array, which exit does not destroy before the handler that removes the file.
char file_path[64];

const char* FilePath() {
  if (file_path[0] == '\0') {
    std::snprintf(file_path, sizeof file_path, "%s/plix-image-fuzz-XXXXXX",
                  access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp");
    const int descriptor = mkstemp(file_path);
    Require(descriptor >= 0);
    close(descriptor);
    std::atexit([] { std::remove(file_path); });
  }
  return file_path;
}

bool BeginsWith(std::string_view file, std::string_view signature) {
  return file.substr(0, signature.size()) == signature;
}

std::uint16_t BigEndianAt(std::string_view file, std::size_t offset) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(file[offset]) << 8 |
                                    static_cast<unsigned char>(file[offset + 1]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string file =
      std::string(kStarts[data[0] % (sizeof kStarts / sizeof kStarts[0])]) + std::string(rest);
  const char* path = FilePath();
  std::FILE* out = std::fopen(path, "wb");
  Require(out != nullptr);
  Require(std::fwrite(file.data(), 1, file.size(), out) == file.size());
  std::fclose(out);

  Require(vokisBmp(path) == BeginsWith(file, "BM"));
  Require(vokisJpeg(path) == BeginsWith(file, {"\xFF\xD8\xFF\xE0\x00\x10JFIF", 10}));
  Require(vokisGif(path) == BeginsWith(file, "GIF"));
  Require(vokisPng(path) == BeginsWith(file, "\x89PNG"));

  // Values of the caller's that a failing JPEG or PNG reader must leave alone.
  constexpr std::int16_t kWidth = 0x1234, kHeight = 0x5678;
  std::int16_t width = kWidth, height = kHeight;
  if (vokGetJPGSize(path, &width, &height)) {
    Require(BeginsWith(file, "\xFF\xD8"));
  } else {
    Require(width == kWidth && height == kHeight);
  }

  width = kWidth;
  height = kHeight;
  const bool png = file.size() >= 24 && BeginsWith(file, "\x89PNG\r\n\x1A\n");
  Require(vokGetPNGSize(path, &width, &height) == png);
  if (png) {
    Require(static_cast<std::uint16_t>(width) == BigEndianAt(file, 18));
    Require(static_cast<std::uint16_t>(height) == BigEndianAt(file, 22));
  } else {
    Require(width == kWidth && height == kHeight);
  }

  width = kWidth;
  height = kHeight;
  if (vokGetGIFSize(path, &width, &height)) {
    Require(BeginsWith(file, "GIF") && file.size() >= 13 + 10);
  } else {
    Require(width == 0 && height == 0);
  }
  return 0;
}
