/*
 * Checks RemoveAllButRegularFiles, RemoveAllButDirectories, MakeUniqueDirectory and RemoveTree on
 * a work directory that SetUp fills with files, a hidden file, a subtree, a FIFO, and links to a
 * file and a directory outside it. Each test ends by checking that the link targets still hold
 * "keep", so removal must delete links rather than follow them. The calls return 0 on success and
 * an error code otherwise.
 */
#include "platform/directory_cleanup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/io_errors.h"
#include "platform/temp_directory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDirectory;

// A work directory as a hostile archive could leave it, plus files outside it that
// links point at and that must survive.
class DirectoryCleanupTest : public ::testing::Test {
 protected:
  // outside_ is filled first so that the symlinks have real targets; the FIFO is an entry that is
  // neither a regular file nor a directory, and both cleanups remove it.
  void SetUp() override {
    fs::create_directories(outside_ / "victim-dir");
    outside_.Write("victim", "keep");
    outside_.Write("victim-dir/inner", "keep");
    work_.Write("CONTROL.DAT", "c");
    work_.Write(".hidden", "h");
    fs::create_directories(work_ / "sub/deeper");
    work_.Write("sub/deeper/file", "f");
    fs::create_symlink(outside_ / "victim", work_ / "link-to-file");
    fs::create_symlink(outside_ / "victim-dir", work_ / "link-to-dir");
    mkfifo((work_ / "fifo").c_str(), 0600);
  }

  // Only the top level of work_ is listed, so the contents of a kept subdirectory are not checked.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(work_.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  void ExpectOutsideUntouched() const {
    EXPECT_EQ(outside_.Read("victim"), "keep");
    EXPECT_EQ(outside_.Read("victim-dir/inner"), "keep");
  }

  TempDirectory work_, outside_;
};

TEST_F(DirectoryCleanupTest, AfterUnpackingOnlyRegularFilesStay) {
  // Both links go even though their targets are a regular file and a directory, and the subtree
  // goes together with its file.
  EXPECT_EQ(RemoveAllButRegularFiles(work_.Path()), 0);
  EXPECT_EQ(Names(), (std::set<std::string>{"CONTROL.DAT", ".hidden"}));
  ExpectOutsideUntouched();
}

TEST_F(DirectoryCleanupTest, BeforeUnpackingOnlyDirectoriesStay) {
  // Only the real directory "sub" stays; link-to-dir is removed even though it points at a
  // directory.
  EXPECT_EQ(RemoveAllButDirectories(work_.Path()), 0);
  EXPECT_EQ(Names(), (std::set<std::string>{"sub"}));
  ExpectOutsideUntouched();
}

TEST_F(DirectoryCleanupTest, TreeAndUniqueDirectory) {
  std::string unpack;
  // The new directory's path begins with work_/OLDREP, and it gets owner-only permissions (0700).
  ASSERT_EQ(MakeUniqueDirectory(work_.Path(), "OLDREP", unpack), 0);
  EXPECT_EQ(unpack.rfind(work_ / "OLDREP", 0), 0u);
  EXPECT_EQ(fs::status(unpack).permissions() & fs::perms::all, fs::perms::owner_all);
  // A link placed inside the new directory checks that RemoveTree deletes the link, not the
  // directory it points at.
  fs::create_symlink(outside_ / "victim-dir", fs::path(unpack) / "escape");

  EXPECT_EQ(RemoveTree(unpack), 0);
  EXPECT_FALSE(fs::exists(unpack));
  ExpectOutsideUntouched();
  // A missing path returns kIoPathNotFound, and TakeIoResult then reports the same code.
  EXPECT_EQ(RemoveTree(work_ / "missing"), kIoPathNotFound);
  EXPECT_EQ(TakeIoResult(), kIoPathNotFound);
}

}  // namespace
}  // namespace platform
