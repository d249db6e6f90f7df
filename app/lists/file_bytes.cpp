#include "app/lists/file_bytes.h"

#include <cstdio>
#include <memory>

namespace file_bytes {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Writes every byte and closes the file; false when any write, the flush or the close fails.
bool WriteAndClose(std::FILE* file, std::string_view bytes) {
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  return written && flushed && closed;
}

// Moves `from` onto `to`, replacing an existing file `to` without ever leaving neither of the two.
bool MoveOnto(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
#ifdef _WIN32
  // The C library on Windows refuses to rename onto an existing file, so the old file steps aside
  // under a second name first and comes back when the new one cannot take its place. Only a file
  // that opens steps aside: a folder (which never opens there) in the way fails the save.
  if (!FilePtr(std::fopen(to.c_str(), "rb"))) return false;
  const std::string aside = to + ".replaced";
  std::remove(aside.c_str());
  if (std::rename(to.c_str(), aside.c_str()) != 0) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    std::rename(aside.c_str(), to.c_str());
    return false;
  }
  std::remove(aside.c_str());
  return true;
#else
  return false;
#endif
}

}  // namespace

std::optional<std::string> ReadAll(const std::string& fileName) {
  FilePtr file(std::fopen(fileName.c_str(), "rb"));
  if (!file) return std::nullopt;
  std::string data;
  char chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) data.append(chunk, got);
  if (std::ferror(file.get())) return std::nullopt;
  return data;
}

std::string TemporaryNameFor(const std::string& fileName) { return fileName + ".saving"; }

bool ReplaceContents(const std::string& fileName, std::string_view bytes) {
  const std::string temporary = TemporaryNameFor(fileName);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  if (!WriteAndClose(file, bytes) || !MoveOnto(temporary, fileName)) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace file_bytes
