// An exclusive lock held through a lock file that names its holder, so two running copies
// of the program never rewrite the same file (a board's reply packet) in turn.
#pragma once
#include <string>

namespace platform {

class FileLock {
 public:
  enum class Result { kLocked, kInUse, kFailed };

  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Creates the lock file at path when missing and locks it without waiting; the lock
  // file then holds the text holder. kInUse when another open lock holds it (another
  // process, or another FileLock here): heldBy is the text its holder wrote. kFailed when
  // the file cannot be made or locked at all (a read-only directory, a file system
  // without locks). The lock lasts until Unlock, destruction or the end of the process,
  // and is not handed to child programs.
  Result Lock(const std::string& path, const std::string& holder, std::string& heldBy);
  // Removes the lock file and releases the lock.
  void Unlock();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace platform
