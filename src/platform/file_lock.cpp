#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {
namespace {

constexpr int kAttempts = 3;
constexpr size_t kHolderTextMax = 1024;

std::string ReadHolder(int fd) {
  std::string text(kHolderTextMax, '\0');
  const ssize_t got = pread(fd, text.data(), text.size(), 0);
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

// The holder before us removes the file when it lets go: a lock taken on a file that is
// no longer the one at path locks nothing.
bool StillNamedBy(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

bool WriteHolder(int fd, const std::string& holder) {
  return ftruncate(fd, 0) == 0 && pwrite(fd, holder.data(), holder.size(), 0) == static_cast<ssize_t>(holder.size());
}

}  // namespace

FileLock::~FileLock() { Unlock(); }

FileLock::Result FileLock::Lock(const std::string& path, const std::string& holder, std::string& heldBy) {
  Unlock();
  const std::string resolved = ResolvePath(path);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const int fd = open(resolved.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Result::kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool inUse = errno == EWOULDBLOCK;
      if (inUse) heldBy = ReadHolder(fd);
      close(fd);
      return inUse ? Result::kInUse : Result::kFailed;
    }
    if (StillNamedBy(fd, resolved)) {
      WriteHolder(fd, holder);  // only what the message of a second copy says
      fd_ = fd;
      path_ = resolved;
      return Result::kLocked;
    }
    close(fd);
  }
  return Result::kFailed;
}

void FileLock::Unlock() {
  if (fd_ < 0) return;
  unlink(path_.c_str());  // while still locked, so no other copy holds the removed file
  close(fd_);
  fd_ = -1;
}

}  // namespace platform
