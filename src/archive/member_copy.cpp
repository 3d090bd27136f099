/*
 * Copy seeks to the member's data, sends method 0 to the stored copy and every other method to raw
 * inflate, then compares the CRC-32 gathered on the way with the member's record. Both copies pass
 * through the same fixed input buffer, and inflate also writes through one fixed output buffer, so
 * memory does not grow with the member. The inflate state is held through a pointer, so the header
 * needs only a forward declaration of the ISA-L type. ioError_ keeps the code of the last seek,
 * read or write, which IoError reports after kReadFailed or kWriteFailed.
 */
#include "archive/member_copy.h"

#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <algorithm>
#include <string_view>

namespace archive {
namespace {

// Reads are capped at this size and at what is left of the member: a stored member of 600 KiB is
// read as 256, 256 and 88 KiB.
constexpr size_t kInputBuffer = 256 * 1024;
constexpr size_t kOutputBuffer = 1024 * 1024;
constexpr uint16_t kStored = 0;

}  // namespace

MemberCopier::MemberCopier()
    : input_(kInputBuffer), output_(kOutputBuffer), inflater_(std::make_unique<inflate_state>()) {}

MemberCopier::~MemberCopier() = default;

bool MemberCopier::ReadInput(platform::File& archive, uint32_t& remaining, size_t& got) {
  ioError_ = archive.Read(input_.data(), std::min<size_t>(input_.size(), remaining), got);
  // Taking off what was read keeps later reads from running past the member's compressed data into
  // the next record.
  remaining -= static_cast<uint32_t>(got);
  return ioError_ == 0;
}

bool MemberCopier::WriteOutput(platform::File& out, const uint8_t* data, size_t length) {
  ioError_ = out.Write(std::string_view(reinterpret_cast<const char*>(data), length));
  return ioError_ == 0;
}

CopyOutcome MemberCopier::CopyStored(platform::File& archive, const ZipMember& member, platform::File& out,
                                     uint32_t& crc) {
  // A stored member is copied byte for byte, so its two recorded sizes must agree; otherwise
  // nothing is read.
  if (member.compressedSize != member.size) return CopyOutcome::kWrongSize;
  uint32_t remaining = member.size;
  while (remaining > 0) {
    size_t got = 0;
    if (!ReadInput(archive, remaining, got)) return CopyOutcome::kReadFailed;
    // A read that gives nothing without an error means the file ended before the member's recorded
    // size.
    if (got == 0) return CopyOutcome::kCutShort;
    // Chaining from 0 over each piece gives the CRC-32 of the whole member, the form ZIP records.
    crc = crc32_gzip_refl(crc, input_.data(), got);
    if (!WriteOutput(out, input_.data(), got)) return CopyOutcome::kWriteFailed;
  }
  return CopyOutcome::kDone;
}

CopyOutcome MemberCopier::CopyDeflated(platform::File& archive, const ZipMember& member, platform::File& out,
                                       uint32_t& crc) {
  inflate_state& state = *inflater_;
  isal_inflate_init(&state);
  state.crc_flag = ISAL_GZIP_NO_HDR;  // raw deflate; the CRC-32 of the output is kept in state.crc
  uint32_t remaining = member.compressedSize;
  uint64_t written = 0;
  while (state.block_state != ISAL_BLOCK_FINISH) {
    // Input is refilled only once the inflater has used all it was given; with nothing left to
    // read, inflate is still called so it can finish the stream.
    if (state.avail_in == 0 && remaining > 0) {
      size_t got = 0;
      if (!ReadInput(archive, remaining, got)) return CopyOutcome::kReadFailed;
      if (got == 0) return CopyOutcome::kCutShort;
      state.next_in = input_.data();
      state.avail_in = static_cast<uint32_t>(got);
    }
    const uint32_t inputBefore = state.avail_in;
    state.next_out = output_.data();
    state.avail_out = static_cast<uint32_t>(output_.size());
    if (isal_inflate(&state) < 0) return CopyOutcome::kBadData;
    const size_t produced = output_.size() - state.avail_out;
    written += produced;
    // The size is checked before writing, so the output file never holds more than the recorded
    // size.
    if (written > member.size) return CopyOutcome::kWrongSize;
    if (!WriteOutput(out, output_.data(), produced)) return CopyOutcome::kWriteFailed;
    // Nothing taken and nothing given: the stream ends before its last block.
    const bool stuck = produced == 0 && state.avail_in == inputBefore;
    // A call that neither took input nor gave output cannot progress: with nothing left to read,
    // or with unread input still waiting, the stream stops short of its final block.
    if (stuck && (remaining == 0 || state.avail_in > 0)) return CopyOutcome::kCutShort;
  }
  crc = state.crc;
  // Once the final block ends, the output must reach the recorded size; too little is kWrongSize
  // too.
  return written == member.size ? CopyOutcome::kDone : CopyOutcome::kWrongSize;
}

CopyOutcome MemberCopier::Copy(platform::File& archive, int64_t dataOffset, const ZipMember& member,
                               platform::File& out) {
  ioError_ = archive.Seek(dataOffset);
  if (ioError_ != 0) return CopyOutcome::kReadFailed;
  uint32_t crc = 0;
  const CopyOutcome outcome = member.method == kStored ? CopyStored(archive, member, out, crc)
                                                       : CopyDeflated(archive, member, out, crc);
  if (outcome != CopyOutcome::kDone) return outcome;
  // The CRC is compared only after a kDone copy; every other outcome is returned as it came.
  return crc == member.crc ? CopyOutcome::kDone : CopyOutcome::kWrongCrc;
}

}  // namespace archive
