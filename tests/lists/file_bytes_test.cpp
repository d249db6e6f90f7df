#include "app/lists/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "tests/lists/test_files.h"
#include "tests/scratch_folder.h"

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#endif

namespace {

using test_files::Read;
using test_files::Write;
using test_support::ScratchFolder;

TEST(ReplaceContents, CreatesAMissingFileAndLeavesNothingElseBehind) {
  ScratchFolder folder;
  ASSERT_TRUE(file_bytes::ReplaceContents(folder.Path("a.ctt"), std::string("x\0y\r\n", 5)));
  EXPECT_EQ(Read(folder.Path("a.ctt")), std::string("x\0y\r\n", 5));
  EXPECT_EQ(folder.Listing(), "a.ctt");
}

TEST(ReplaceContents, ReplacesAnExistingFileAndLeavesNothingElseBehind) {
  ScratchFolder folder;
  Write(folder.Path("a.ctt"), "the old contents, longer than the new ones");
  ASSERT_TRUE(file_bytes::ReplaceContents(folder.Path("a.ctt"), "new"));
  EXPECT_EQ(Read(folder.Path("a.ctt")), "new");
  EXPECT_EQ(folder.Listing(), "a.ctt");
}

TEST(ReplaceContents, FailsInAFolderThatDoesNotExist) {
  ScratchFolder folder;
  EXPECT_FALSE(file_bytes::ReplaceContents(folder.Path("missing/a.ctt"), "new"));
  EXPECT_EQ(folder.Listing(), "");
}

TEST(ReplaceContents, FailsWhenAFolderStandsAtTheFileName) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.ctt");
  std::filesystem::create_directory(path);
  Write(folder.Path("a.ctt/inside"), "kept");
  EXPECT_FALSE(file_bytes::ReplaceContents(path, "new"));
  EXPECT_EQ(Read(folder.Path("a.ctt/inside")), "kept");
  EXPECT_EQ(folder.Listing(), "a.ctt");
}

// Takes the write permission from a file (on Windows: its read-only mark) for the length of a
// test, and gives it back so that the scratch folder can be removed.
class ReadOnly {
 public:
  explicit ReadOnly(std::string path) : path_(std::move(path)) {
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write |
                                            std::filesystem::perms::group_write |
                                            std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
  }
  ~ReadOnly() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ignored);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

  bool StillReadOnly() const {
    return (std::filesystem::status(path_).permissions() & std::filesystem::perms::owner_write) ==
           std::filesystem::perms::none;
  }

 private:
  std::string path_;
};

TEST(ReplaceContents, LeavesAReadOnlyFileAsItWasWithNothingBesideIt) {
  ScratchFolder folder;
  const std::string path = folder.Path("hbctt.ini");
  Write(path, "old");
  ReadOnly mark(path);
  EXPECT_FALSE(file_bytes::ReplaceContents(path, "new"));
  EXPECT_EQ(Read(path), "old");
  EXPECT_TRUE(mark.StillReadOnly());
  EXPECT_EQ(folder.Listing(), "hbctt.ini");
  // Every later save fails the same way, and still leaves nothing.
  EXPECT_FALSE(file_bytes::ReplaceContents(path, "newer"));
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(folder.Listing(), "hbctt.ini");
}

// An earlier version moved the old file aside under NAME.replaced before it put the new one in
// place; a read-only old file then stayed there for good.
TEST(ReplaceContents, ALeftoverOfAnEarlierSaveDoesNotBlockTheNextOne) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.ctt");
  Write(path, "written by the earlier save");
  const std::string leftover = folder.Write("a.ctt.replaced", "the read-only original");
  ReadOnly mark(leftover);
  ASSERT_TRUE(file_bytes::ReplaceContents(path, "new"));
  EXPECT_EQ(Read(path), "new");
  ASSERT_TRUE(file_bytes::ReplaceContents(path, "newer"));
  EXPECT_EQ(Read(path), "newer");
  EXPECT_EQ(Read(leftover), "the read-only original");
  EXPECT_EQ(folder.Listing(), "a.ctt a.ctt.replaced");
}

TEST(ReplaceContents, KeepsTheOldFileWhenTheTemporaryFileCannotBeMade) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.ctt");
  Write(path, "old");
  // A folder in the way of the temporary file makes its creation fail.
  std::filesystem::create_directory(file_bytes::TemporaryNameFor(path));
  EXPECT_FALSE(file_bytes::ReplaceContents(path, "new"));
  EXPECT_EQ(Read(path), "old");
}

#ifndef _WIN32
// Runs `body` with files limited to `bytes`, so that writes past the limit fail with EFBIG.
template <typename Body>
void WithFileSizeLimit(rlim_t bytes, Body body) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = old;
  limited.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limited);
  body();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
}

TEST(ReplaceContents, KeepsTheOldFileWhenAWriteFailsHalfway) {
  ScratchFolder folder;
  const std::string path = folder.Path("a.ctt");
  Write(path, "old");
  bool saved = true;
  WithFileSizeLimit(1000,
                    [&] { saved = file_bytes::ReplaceContents(path, std::string(200000, 'x')); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(folder.Listing(), "a.ctt");
}
#endif

TEST(ReadAll, ReturnsEveryByteOrNothingForAMissingFile) {
  ScratchFolder folder;
  const std::string bytes("\0\r\n\x80\xff", 5);
  Write(folder.Path("a"), bytes);
  EXPECT_EQ(file_bytes::ReadAll(folder.Path("a")), bytes);
  EXPECT_EQ(file_bytes::ReadAll(folder.Path("missing")), std::nullopt);
}

}  // namespace
