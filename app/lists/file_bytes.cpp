#include "app/lists/file_bytes.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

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

// Moves `from` onto `to` in one step, replacing an existing file `to` (never a folder).
bool MoveOnto(const std::string& from, const std::string& to) {
#ifdef _WIN32
  // The C library on Windows refuses to rename onto an existing file. The system's own replacing
  // move needs no second name for the old file, so no file of an earlier failure can stand in the
  // way of a later save.
  return MoveFileExA(from.c_str(), to.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

// True when `fileName` is there and may not be written: read-only, held by another program, or
// not the user's to write. A missing file refuses nothing (its folder decides).
bool RefusesWrites(const std::string& fileName) {
  struct stat status {};
  if (stat(fileName.c_str(), &status) != 0) return false;
  // Root may write a read-only file (under Wine also replace it or copy onto it): only the mark
  // tells.
  if (!(status.st_mode & S_IWUSR)) return true;
  // Opened for writing and closed unchanged.
  return !FilePtr(std::fopen(fileName.c_str(), "r+b"));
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
  // A file that cannot be written fails the save as a file that cannot be created does: it stays
  // as it is, and nothing is made beside it.
  if (RefusesWrites(fileName)) return false;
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
