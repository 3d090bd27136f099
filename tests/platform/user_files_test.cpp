// The user's own files: read only when regular, rewritten so that what the file is stays.
#include "platform/user_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/io_errors.h"
#include "platform/file_size_limit.h"
#include "platform/temp_directory.h"

namespace platform {
namespace {

using testing_support::TempDirectory;

// Serves both as another owner for a file and as the user that a root child drops to.
constexpr uid_t kNobody = 65534;

struct stat StatOf(const std::string& path) {
  struct stat st {};
  // If stat fails, st stays zeroed, so the checks on it fail instead of reading garbage.
  stat(path.c_str(), &st);
  return st;
}

// Runs save as a user who may not create files in dir. Root ignores directory
// permissions, so as root it runs in a child that has become nobody.
int WithoutDirectoryWrite(const std::string& dir, const std::function<int()>& save) {
  // Without write permission on the directory, no new file can be made beside the target.
  chmod(dir.c_str(), 0555);
  int result = -1;
  if (geteuid() != 0) {
    result = save();
  } else {
    const pid_t child = fork();
    if (child == 0) {
      // The group is dropped first, since after setuid the child could no longer change it.
      const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0;
      // _exit ends the child without running the test framework's exit handlers. The status
      // carries only the low eight bits of save's result, and 99 marks a failed drop.
      _exit(dropped ? save() : 99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Write access comes back so TempDirectory can remove the directory afterwards.
  chmod(dir.c_str(), 0755);
  return result;
}

class UserFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { TakeIoResult(); }
  TempDirectory dir_;
};

TEST_F(UserFilesTest, HardLinksOwnerAndModeSurviveARewrite) {
  dir_.Write("NOTE.TXT", "old");
  // A second link to the same inode shows whether the rewrite kept the file or replaced it.
  ASSERT_EQ(link((dir_ / "NOTE.TXT").c_str(), (dir_ / "ALIAS.TXT").c_str()), 0);
  dir_.Write("THEIRS.TXT", "old");
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown((dir_ / "THEIRS.TXT").c_str(), kNobody, kNobody), 0);
  }
  dir_.Write("PRIVATE.TXT", "old");
  chmod((dir_ / "PRIVATE.TXT").c_str(), 0640);

  EXPECT_EQ(RewriteUserFile(dir_ / "NOTE.TXT", "new text"), 0);
  EXPECT_EQ(dir_.Read("ALIAS.TXT"), "new text");
  EXPECT_EQ(StatOf(dir_ / "NOTE.TXT").st_ino, StatOf(dir_ / "ALIAS.TXT").st_ino);

  EXPECT_EQ(RewriteUserFile(dir_ / "THEIRS.TXT", "new"), 0);
  EXPECT_EQ(dir_.Read("THEIRS.TXT"), "new");
  if (root) {
    EXPECT_EQ(StatOf(dir_ / "THEIRS.TXT").st_uid, kNobody);
  }

  EXPECT_EQ(RewriteUserFile(dir_ / "PRIVATE.TXT", "n"), 0);
  EXPECT_EQ(dir_.Read("PRIVATE.TXT"), "n");
  // Only the permission bits are compared, against the 0640 set above.
  EXPECT_EQ(StatOf(dir_ / "PRIVATE.TXT").st_mode & 07777, 0640u);
  // Nothing is left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), {}), 4);
}

TEST_F(UserFilesTest, AWritableFileInAReadOnlyDirectoryIsWrittenInPlace) {
  dir_.Write("NOTE.TXT", "a longer old text");
  chmod((dir_ / "NOTE.TXT").c_str(), 0666);
  const std::string path = dir_ / "NOTE.TXT";
  // The file itself is writable even though its directory is not, so the rewrite still succeeds.
  EXPECT_EQ(WithoutDirectoryWrite(dir_.Path(), [&] { return RewriteUserFile(path, "short"); }), 0);
  EXPECT_EQ(dir_.Read("NOTE.TXT"), "short");
}

TEST_F(UserFilesTest, AnInPlaceWriteThatCannotGetItsSpaceLeavesTheFileWhole) {
  dir_.Write("NOTE.TXT", "old");
  ASSERT_EQ(link((dir_ / "NOTE.TXT").c_str(), (dir_ / "ALIAS.TXT").c_str()), 0);
  // Under a 4-byte size limit the longer text cannot be written, yet the file still reads "old".
  const int code = testing_support::WithFileSizeLimit(
      4, [&] { return RewriteUserFile(dir_ / "NOTE.TXT", "much longer than four bytes"); });
  EXPECT_NE(code, 0);
  EXPECT_EQ(dir_.Read("NOTE.TXT"), "old");
}

TEST_F(UserFilesTest, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  const std::string fifo = dir_ / "PIPE";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir_ / "SUB");
  // A FIFO and a directory are each refused with kIoAccessDenied, by reading and by rewriting
  // alike.
  for (const std::string& path : {fifo, dir_ / "SUB"}) {
    std::string contents;
    bool more = true;
    EXPECT_EQ(ReadRegularFile(path, 100, contents, more), kIoAccessDenied) << path;
    EXPECT_EQ(RewriteUserFile(path, "text"), kIoAccessDenied) << path;
  }
  // Neither was replaced by a regular file.
  EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode));
  EXPECT_TRUE(S_ISDIR(StatOf(dir_ / "SUB").st_mode));
  std::string contents;
  bool more = false;
  // A character device is refused as well.
  EXPECT_EQ(ReadRegularFile("/dev/zero", 100, contents, more), kIoAccessDenied);
}

TEST_F(UserFilesTest, ReadingStopsAtTheLimitAndSaysMoreIsThere) {
  dir_.Write("NOTE.TXT", "0123456789");
  std::string contents;
  bool more = false;
  // The lower-case name still finds NOTE.TXT. A limit of 4 gives "0123" and sets more, since bytes
  // remain.
  EXPECT_EQ(ReadRegularFile(dir_ / "note.txt", 4, contents, more), 0);
  EXPECT_EQ(contents, "0123");
  EXPECT_TRUE(more);
  // A limit equal to the 10-byte size reads everything and clears more.
  EXPECT_EQ(ReadRegularFile(dir_ / "NOTE.TXT", 10, contents, more), 0);
  EXPECT_EQ(contents, "0123456789");
  EXPECT_FALSE(more);
}

TEST_F(UserFilesTest, ANewFileIsCreated) {
  // A path that does not exist yet is created.
  EXPECT_EQ(RewriteUserFile(dir_ / "NEW.TXT", "text"), 0);
  EXPECT_EQ(dir_.Read("NEW.TXT"), "text");
}

}  // namespace
}  // namespace platform
