/*
 * Checks a lock file that stores its holder's text. A refused caller gets that text in heldBy and
 * is left not holding, a forked child is refused too, Unlock deletes the file, and a file that
 * cannot be created is kFailed with heldBy left empty.
 */
#include "platform/file_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/temp_directory.h"

namespace platform {
namespace {

using Result = FileLock::Result;

TEST(FileLockTest, SecondHolderIsRefusedAndToldWhoHoldsTheLock) {
  testing_support::TempDirectory dir;
  const std::string path = dir / "MYBBS.LCK";
  FileLock first, second;
  std::string heldBy;
  ASSERT_EQ(first.Lock(path, "copy one", heldBy), Result::kLocked);
  EXPECT_EQ(dir.Read("MYBBS.LCK"), "copy one");
  EXPECT_EQ(second.Lock(path, "copy two", heldBy), Result::kInUse);
  EXPECT_EQ(heldBy, "copy one");
  EXPECT_FALSE(second.Held());
  // Another process sees it held as well.
  pid_t child = fork();
  if (child == 0) {
    FileLock other;
    std::string text;
    // The child exits 0 only if it is refused and also reads the parent's text, so one status
    // covers both checks.
    _exit(other.Lock(path, "child", text) == Result::kInUse && text == "copy one" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  first.Unlock();
  EXPECT_FALSE(std::filesystem::exists(path)) << "the lock file is removed with the lock";
  ASSERT_EQ(second.Lock(path, "copy two", heldBy), Result::kLocked);
  EXPECT_EQ(dir.Read("MYBBS.LCK"), "copy two");
}

TEST(FileLockTest, LockFileThatCannotBeMadeIsAFailureNotAHolder) {
  testing_support::TempDirectory dir;
  FileLock lock;
  std::string heldBy;
  EXPECT_EQ(lock.Lock(dir / "MISSING/MYBBS.LCK", "me", heldBy), Result::kFailed);
  // Root ignores directory permissions, so the read-only case runs only for other users. Mode 0500
  // stops new entries from being created, and 0700 restores the directory so it can be cleaned up.
  if (geteuid() != 0) {
    chmod(dir.Path().c_str(), 0500);
    EXPECT_EQ(lock.Lock(dir / "MYBBS.LCK", "me", heldBy), Result::kFailed);
    chmod(dir.Path().c_str(), 0700);
  }
  EXPECT_TRUE(heldBy.empty());
}

}  // namespace
}  // namespace platform
