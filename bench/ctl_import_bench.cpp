// Converting an old ".ctl" clip file of 20 MB (argument: size in MB) into a clip library, as
// Import does (read whole, convert in memory, one safe write), against reading and writing the
// same bytes unchanged.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/lists/ctl_file.h"
#include "app/lists/file_bytes.h"

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 20;
  std::string source = "#TITLE=Bench\r\n";
  for (int n = 0; source.size() < megabytes * 1024 * 1024; ++n) {
    source += "#T=key " + std::to_string(n) + "\r\n";
    source += "<p class=\"x\">^!some `text` of a clip</p>\r\nsecond line 100%\r\n";
  }
  source += "#";
  const std::string ctl = "ctl_import_bench.ctl";
  const std::string copy = "ctl_import_bench_copy.ctl";
  const std::string ctt = "ctl_import_bench.ctt";
  if (!file_bytes::ReplaceContents(ctl, source)) return 1;

  auto start = std::chrono::steady_clock::now();
  const auto plain = file_bytes::ReadAll(ctl);
  if (!plain || !file_bytes::ReplaceContents(copy, *plain)) return 1;
  const double reference = Since(start);

  start = std::chrono::steady_clock::now();
  const auto bytes = file_bytes::ReadAll(ctl);
  if (!bytes || !ctl_file::LooksLikeCtl(*bytes)) return 1;
  if (!file_bytes::ReplaceContents(ctt, ctl_file::ConvertCtlToCtt(*bytes))) return 1;
  const double converted = Since(start);

  std::printf("read and write %zu MB: %.2f s; conversion: %.2f s (%.1fx, aim 3x)\n", megabytes,
              reference, converted, converted / reference);
  std::remove(ctl.c_str());
  std::remove(copy.c_str());
  std::remove(ctt.c_str());
  return 0;
}
