// A read-only part of an open file seen in memory: the page cache's pages are mapped
// instead of copied, so reading a few bytes of every kilobyte costs far less than a read.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/file_handle.h"

namespace platform {

class FileMapping {
 public:
  FileMapping() = default;
  ~FileMapping();
  FileMapping(const FileMapping&) = delete;
  FileMapping& operator=(const FileMapping&) = delete;

  // The page size offsets must be a multiple of.
  static int64_t Granularity();

  // Maps `length` bytes of the file from `offset` (a multiple of Granularity()), replacing
  // any earlier part. False when the file cannot be mapped (a device, a file system
  // without mapping): the caller then reads instead. The bytes must lie inside the file,
  // whose size must not shrink while they are mapped.
  bool Map(const File& file, int64_t offset, size_t length);
  void Unmap();

  const char* Data() const { return data_; }
  size_t Length() const { return length_; }
  bool IsMapped() const { return data_ != nullptr; }

 private:
  const char* data_ = nullptr;
  size_t length_ = 0;
};

}  // namespace platform
