/*
 * Checks that a directory lock refuses a second holder, in the same process and in a forked child,
 * until Unlock, and that a directory that does not exist gives kFailed, not kInUse.
 */
#include "platform/directory_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/temp_directory.h"

namespace platform {
namespace {

using Result = DirectoryLock::Result;

TEST(DirectoryLockTest, SecondLockIsRefusedUntilTheFirstEnds) {
  testing_support::TempDirectory dir;
  DirectoryLock first, second;
  ASSERT_EQ(first.Lock(dir.Path()), Result::kLocked);
  EXPECT_EQ(second.Lock(dir.Path()), Result::kInUse);
  // Another process sees it held as well.
  pid_t child = fork();
  if (child == 0) {
    DirectoryLock other;
    // The child reports through its exit status, and _exit skips the test framework's exit
    // handlers in the copied process.
    _exit(other.Lock(dir.Path()) == Result::kInUse ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  first.Unlock();
  EXPECT_EQ(second.Lock(dir.Path()), Result::kLocked);
}

TEST(DirectoryLockTest, MissingDirectoryCannotBeLocked) {
  testing_support::TempDirectory dir;
  DirectoryLock lock;
  EXPECT_EQ(lock.Lock(dir / "MISSING"), Result::kFailed);
}

}  // namespace
}  // namespace platform
