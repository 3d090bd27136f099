/*
 * Wraps a POSIX descriptor as a DOS-style file whose calls return 0 or a DOS error code. Every
 * public open goes through Open. Open sends printer names to a pipe into the print command and NUL
 * to /dev/null, and passes other names through ResolvePath. After opening, it refuses unwanted
 * file kinds. Reads, writes, seeks and the other calls run inside RunFileOperation and keep
 * position_ in step with the descriptor. Close ends the print child or closes the descriptor, and
 * Reset returns the fields to the closed state.
 */
#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/file_internals.h"
#include "platform/files.h"
#include "platform/io_errors.h"

namespace platform {

File::~File() { Close(); }

File::File(File&& other) noexcept { *this = std::move(other); }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    // The moved-from file is left with fd_ and printerPid_ at -1, so its destructor closes
    // nothing.
    printerPid_ = std::exchange(other.printerPid_, -1);
    path_ = std::move(other.path_);
    isDevice_ = other.isDevice_;
    position_ = other.position_;
    sizeWhenOpened_ = other.sizeWhenOpened_;
  }
  return *this;
}

void File::Reset() {
  fd_ = -1;
  printerPid_ = -1;
  isDevice_ = false;
  position_ = 0;
  sizeWhenOpened_ = 0;
}

int File::Open(const std::string& path, int flags, bool writing, Kinds kinds) {
  Close();
  path_ = path;
  DeviceKind device = DeviceFor(path);
  if (device == DeviceKind::kPrinter) {
    isDevice_ = true;
    // The printer can only be written; opening it for reading is access denied.
    int code = writing ? OpenPrinterPipe(fd_, printerPid_) : kIoAccessDenied;
    if (code != kIoOk) {
      Reset();
      RecordIoResult(code);
    }
    return code;
  }
  std::string real = device == DeviceKind::kNull ? "/dev/null"
                     : kinds == Kinds::kNewFile    ? path
                                                   : ResolvePath(path);
  isDevice_ = device == DeviceKind::kNull;
  int fd = -1;
  int code = RunFileOperation(writing, path, isDevice_, [&] {
    fd = open(real.c_str(), flags | O_CLOEXEC, 0666);
    return fd < 0 ? PathErrno(real) : 0;
  });
  if (code != kIoOk) {
    Reset();
    return code;
  }
  struct stat st;
  // A newly created file is not examined. For the other kinds, a failing fstat leaves the kind
  // unknown and the open stands.
  const bool known = kinds != Kinds::kNewFile && fstat(fd, &st) == 0;
  // kRegularOnly refuses anything that is not a regular file; the other kinds refuse only a
  // directory.
  const bool refused = known && (kinds == Kinds::kRegularOnly ? !S_ISREG(st.st_mode) : S_ISDIR(st.st_mode));
  if (refused) {
    close(fd);
    Reset();
    RecordIoResult(kIoAccessDenied);
    return kIoAccessDenied;
  }
  fd_ = fd;
  // Only a regular file records its size, so a device or FIFO keeps 0.
  if (known && S_ISREG(st.st_mode)) sizeWhenOpened_ = st.st_size;
  // With O_APPEND every write goes to the end, so position_ starts there.
  if (flags & O_APPEND) position_ = lseek(fd_, 0, SEEK_END);
  return kIoOk;
}

int File::OpenRead(const std::string& path, bool noFollow) {
  return Open(path, O_RDONLY | (noFollow ? O_NOFOLLOW : 0), false);
}

// Opened without waiting, so a FIFO without a writer cannot hold the program up.
int File::OpenReadRegular(const std::string& path) {
  return Open(path, O_RDONLY | O_NONBLOCK, false, Kinds::kRegularOnly);
}

int File::OpenReadWrite(const std::string& path) { return Open(path, O_RDWR, true); }

int File::Create(const std::string& path) {
  if (DeviceFor(path) != DeviceKind::kNone) return Open(path, O_WRONLY, true);
  return Open(path, O_RDWR | O_CREAT | O_TRUNC, true);
}

int File::CreateNew(const std::string& path) {
  return Open(path, O_RDWR | O_CREAT | O_EXCL, true, Kinds::kNewFile);
}

int File::OpenAppend(const std::string& path) {
  if (DeviceFor(path) != DeviceKind::kNone) return Open(path, O_WRONLY, true);
  return Open(path, O_WRONLY | O_CREAT | O_APPEND, true);
}

int File::Read(void* buffer, size_t size, size_t& got) {
  got = 0;
  if (fd_ < 0) {
    RecordIoResult(103);  // file not open
    return 103;
  }
  char* out = static_cast<char*>(buffer);
  return RunFileOperation(false, path_, isDevice_, [&] {
    // Loops until size bytes have arrived or the file ends, since read may return fewer; an EINTR
    // is retried.
    while (got < size) {
      ssize_t n = read(fd_, out + got, size - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return LastErrno();
      if (n == 0) break;
      got += static_cast<size_t>(n);
      position_ += n;
    }
    return 0;
  });
}

int File::ReadExact(void* buffer, size_t size) {
  size_t got = 0;
  int code = Read(buffer, size, got);
  if (code == kIoOk && got != size) {
    code = kIoReadError;
    RecordIoResult(code);
  }
  return code;
}

int File::Write(std::string_view data) {
  if (fd_ < 0) {
    RecordIoResult(103);
    return 103;
  }
  size_t done = 0;
  return RunFileOperation(true, path_, isDevice_, [&] {
    while (done < data.size()) {
      ssize_t n = write(fd_, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return LastErrno();
      // A write that takes zero bytes while data is left counts as a full disk instead of looping
      // forever.
      if (n == 0) return ENOSPC;
      done += static_cast<size_t>(n);
      position_ += n;
    }
    return 0;
  });
}

int File::Seek(int64_t offset) {
  return RunFileOperation(false, path_, isDevice_, [&] {
    off_t at = lseek(fd_, offset, SEEK_SET);
    if (at < 0) return LastErrno();
    position_ = at;
    return 0;
  });
}

int File::Size(int64_t& size) const {
  struct stat st;
  if (fstat(fd_, &st) != 0) {
    int code = ErrnoToIoError(errno, false);
    RecordIoResult(code);
    size = 0;
    return code;
  }
  size = st.st_size;
  return kIoOk;
}

int File::Truncate(int64_t size) {
  return RunFileOperation(true, path_, isDevice_, [&] {
    return ftruncate(fd_, size) == 0 ? 0 : LastErrno();
  });
}

int File::Reserve(int64_t size) {
  return RunFileOperation(true, path_, isDevice_, [&] {
    int64_t now = 0;
    struct stat st;
    if (fstat(fd_, &st) == 0) now = st.st_size;
    if (size <= now) return 0;
    const int err = posix_fallocate(fd_, now, size - now);
    // A file system that cannot preallocate reports EOPNOTSUPP or EINVAL, and these count as
    // success; other errors such as ENOSPC are returned.
    return err == EOPNOTSUPP || err == EINVAL ? 0 : err;
  });
}

int File::Sync() {
  // A device has nothing to flush, so syncing it always succeeds.
  if (isDevice_) return kIoOk;
  return RunFileOperation(true, path_, false,
                          [&] { return fdatasync(fd_) == 0 ? 0 : LastErrno(); });
}

int File::Close() {
  if (fd_ < 0) return kIoOk;
  int code = kIoOk;
  if (printerPid_ >= 0) {
    code = ClosePrinterPipe(fd_, printerPid_);
    if (code != kIoOk) RecordIoResult(code);
  } else if (close(fd_) != 0 && errno != EINTR) {
    code = ErrnoToIoError(errno, true);
    RecordIoResult(code);
  }
  Reset();
  return code;
}

}  // namespace platform
