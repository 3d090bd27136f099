/*
 * Maps a read-only shared view of part of an open File through its descriptor, which this class
 * reaches as a friend. Each Map first drops the previous view, and Unmap or destruction releases
 * it.
 */
#include "platform/file_mapping.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

FileMapping::~FileMapping() { Unmap(); }

int64_t FileMapping::Granularity() {
  // Queried once and kept.
  static const int64_t pageSize = sysconf(_SC_PAGESIZE);
  return pageSize;
}

bool FileMapping::Map(const File& file, int64_t offset, size_t length) {
  Unmap();
  if (!file.IsOpen() || length == 0 || offset < 0 || offset % Granularity() != 0) return false;
  void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED, file.fd_, static_cast<off_t>(offset));
  if (mapped == MAP_FAILED) return false;
  data_ = static_cast<const char*>(mapped);
  length_ = length;
  return true;
}

void FileMapping::Unmap() {
  if (data_ != nullptr) munmap(const_cast<char*>(data_), length_);
  data_ = nullptr;
  length_ = 0;
}

}  // namespace platform
