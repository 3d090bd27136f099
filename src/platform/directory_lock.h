// An exclusive lock on a directory, so two running copies of the program never share
// their work directory.
#pragma once
#include <string>

namespace platform {

class DirectoryLock {
 public:
  enum class Result { kLocked, kInUse, kFailed };

  DirectoryLock() = default;
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  // Locks the directory without waiting: kInUse when another open lock holds it (another
  // process, or another DirectoryLock here); kFailed when it cannot be opened or locked
  // at all (a file system without locks). The lock lasts until Unlock, destruction or
  // the end of the process, and is not handed to child programs.
  Result Lock(const std::string& path);
  void Unlock();

 private:
  int fd_ = -1;
};

}  // namespace platform
