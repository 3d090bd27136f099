// An open file for sequential and random access, owning its descriptor.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Each returns 0 or a DOS error code (and records it as the pending I/O result).
  // noFollow refuses a symbolic link as the last path component.
  int OpenRead(const std::string& path, bool noFollow = false);
  // A regular file only: a directory, device, FIFO or socket is refused (code 5) without
  // waiting for it.
  int OpenReadRegular(const std::string& path);
  int OpenReadWrite(const std::string& path);
  int Create(const std::string& path);      // creates or truncates, read and write
  // Creates a file under exactly that name, with no lookup ignoring case: for a caller
  // that has just removed every spelling of it. Any entry of that name, a link
  // included, is refused (code 5).
  int CreateNew(const std::string& path);
  int OpenAppend(const std::string& path);  // creates when missing, writes at the end

  // Reads up to `size` bytes; `got` is what was read (less at the end of the file, which
  // is not an error).
  int Read(void* buffer, size_t size, size_t& got);
  // Reads exactly `size` bytes; running short is error 100.
  int ReadExact(void* buffer, size_t size);
  int Write(std::string_view data);
  int Seek(int64_t offset);  // from the start of the file
  int64_t Position() const { return position_; }
  int Size(int64_t& size) const;
  // The size the file had when it was opened (0 for a device).
  int64_t SizeWhenOpened() const { return sizeWhenOpened_; }
  int Truncate(int64_t size);
  // Allocates the disk space for a file of `size` bytes before anything is overwritten,
  // so a full disk is found while the old contents are still whole. A file system that
  // cannot reserve space counts as success.
  int Reserve(int64_t size);
  int Sync();  // data reaches the disk before a rename makes it visible
  int Close();

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }
  // The name later failures give the critical-error handler (a temporary copy is shown
  // as the file it replaces).
  void ShowAs(const std::string& name) { path_ = name; }

 private:
  friend class FileMapping;  // maps the open descriptor

  // kNewFile: the name as given, for an O_EXCL creation.
  enum class Kinds { kNotDirectory, kRegularOnly, kNewFile };
  int Open(const std::string& path, int flags, bool writing, Kinds kinds = Kinds::kNotDirectory);
  void Reset();

  int fd_ = -1;
  int printerPid_ = -1;  // the `lpr` child when this is the printer
  std::string path_;
  bool isDevice_ = false;
  int64_t position_ = 0;
  int64_t sizeWhenOpened_ = 0;
};

}  // namespace platform
