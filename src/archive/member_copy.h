// Copying one ZIP member's data out of the archive, stored or deflated, into a file,
// checking on the way that it unpacks to the size and CRC-32 its record gives. Memory
// stays at the two buffers whatever the member's size.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "archive/zip_directory.h"
#include "platform/file_handle.h"

struct inflate_state;

namespace archive {

enum class CopyOutcome {
  kDone,
  kCutShort,      // the compressed data ends before the member does
  kBadData,       // the deflate stream is not valid
  kWrongSize,     // it unpacks to more or less than recorded
  kWrongCrc,
  kReadFailed,    // ioError tells why
  kWriteFailed,   // ioError tells why
};

class MemberCopier {
 public:
  MemberCopier();
  ~MemberCopier();
  MemberCopier(const MemberCopier&) = delete;
  MemberCopier& operator=(const MemberCopier&) = delete;

  // Copies the member whose data starts at dataOffset in archive to out.
  CopyOutcome Copy(platform::File& archive, int64_t dataOffset, const ZipMember& member, platform::File& out);
  int IoError() const { return ioError_; }

 private:
  // Reads the next piece of the member's compressed data into input_; false on failure.
  bool ReadInput(platform::File& archive, uint32_t& remaining, size_t& got);
  bool WriteOutput(platform::File& out, const uint8_t* data, size_t length);
  CopyOutcome CopyStored(platform::File& archive, const ZipMember& member, platform::File& out, uint32_t& crc);
  CopyOutcome CopyDeflated(platform::File& archive, const ZipMember& member, platform::File& out, uint32_t& crc);

  std::vector<uint8_t> input_;
  std::vector<uint8_t> output_;
  std::unique_ptr<inflate_state> inflater_;
  int ioError_ = 0;
};

}  // namespace archive
