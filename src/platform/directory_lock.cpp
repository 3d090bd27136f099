/*
 * Holds an exclusive, non-blocking flock on an open directory descriptor; each Lock first drops
 * any lock held before, and the lock ends when the descriptor is closed.
 */
#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

DirectoryLock::~DirectoryLock() { Unlock(); }

DirectoryLock::Result DirectoryLock::Lock(const std::string& path) {
  Unlock();
  int fd = open(ResolvePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Result::kFailed;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Only EWOULDBLOCK means another lock holds it; any other flock failure is kFailed.
    Result result = errno == EWOULDBLOCK ? Result::kInUse : Result::kFailed;
    close(fd);
    return result;
  }
  fd_ = fd;
  return Result::kLocked;
}

void DirectoryLock::Unlock() {
  if (fd_ < 0) return;
  close(fd_);  // closing the only descriptor releases the lock
  fd_ = -1;
}

}  // namespace platform
