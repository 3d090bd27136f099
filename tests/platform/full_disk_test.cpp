// A full disk while a file is replaced through a temporary copy: the critical-error
// handler is told the name of the file being replaced, and ending the program from the
// handler leaves no temporary copy behind. The full disk is a tiny tmpfs mounted in a
// private mount namespace of a child process (skipped where that is not allowed).
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/temp_directory.h"

namespace platform {
namespace {

constexpr int kNoNamespace = 77;

bool MountFullDisk(const std::string& where) {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", where.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Child: replaces a file on the full disk; its handler records the name and ends the
// process as Terminate does.
[[noreturn]] void RewriteAndTerminate(const std::string& target, const std::string& nameFile) {
  static std::string recordTo;
  recordTo = nameFile;
  SetCriticalErrorHandler([](const CriticalError& error) {
    WriteWholeFile(recordTo, error.name);
    std::exit(1);
    return CriticalAction::kFail;
  });
  SafeRewrite(target, std::string(16384, 'x'));
  _exit(2);
}

int WaitFor(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FullDiskTest, TemporaryCopyIsNamedAsItsFileAndRemovedWhenTheProgramEnds) {
  testing_support::TempDirectory dir;
  const std::string disk = dir / "DISK";
  std::filesystem::create_directory(disk);
  pid_t child = fork();
  if (child == 0) {
    if (!MountFullDisk(disk)) _exit(kNoNamespace);
    WriteWholeFile(disk + "/MYBBS.QXB", "old");
    WriteWholeFile(disk + "/FILL", std::string(128 * 1024, 'f'));  // fills the disk
    pid_t writer = fork();
    if (writer == 0) RewriteAndTerminate(disk + "/MYBBS.QXB", dir / "NAME");
    if (WaitFor(writer) != 1) _exit(3);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(disk)) entries += entry.exists() ? 1 : 0;
    std::string old;
    ReadWholeFile(disk + "/MYBBS.QXB", old);
    _exit(entries == 2 && old == "old" ? 0 : 4);
  }
  int result = WaitFor(child);
  if (result == kNoNamespace) GTEST_SKIP() << "no private mount namespace";
  EXPECT_EQ(result, 0) << "3: the handler was not asked; 4: a temporary file was left";
  EXPECT_EQ(dir.Read("NAME"), disk + "/MYBBS.QXB");
}

}  // namespace
}  // namespace platform
