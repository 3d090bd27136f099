/*
 * Reads the central directory of a ZIP file. It searches the file's tail backwards for the last
 * end record whose comment fits, rejects spanned and zip64 archives, reads the central directory
 * named there in one read, and parses as many records as the end record counts. FindMemberData
 * then uses a member's local header to find where its data starts. All fields are little-endian,
 * read by Word and Long.
 */
#include "archive/zip_directory.h"

#include <algorithm>
#include <string_view>

namespace archive {
namespace {

constexpr std::string_view kEndSignature = "PK\x05\x06";
constexpr std::string_view kZip64LocatorSignature = "PK\x06\x07";
constexpr std::string_view kCentralSignature = "PK\x01\x02";
constexpr std::string_view kLocalSignature = "PK\x03\x04";
constexpr size_t kEndRecordSize = 22;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kLongestComment = 0xFFFF;
constexpr size_t kCentralRecordSize = 46;
constexpr size_t kLocalHeaderSize = 30;
constexpr uint32_t kZip64Marker = 0xFFFFFFFFu;
constexpr uint16_t kZip64Count = 0xFFFF;

// Little-endian: the bytes 0x34 0x12 give 0x1234.
uint16_t Word(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t Long(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(Word(bytes, at)) | static_cast<uint32_t>(Word(bytes, at + 2)) << 16;
}

// Reads length bytes at offset; false when the file holds fewer.
bool ReadAt(platform::File& archive, int64_t offset, size_t length, std::string& bytes) {
  bytes.resize(length);
  return archive.Seek(offset) == 0 && archive.ReadExact(bytes.data(), length) == 0;
}

struct EndRecord {
  uint16_t entries = 0;
  uint32_t directorySize = 0;
  uint32_t directoryOffset = 0;
  // File offset of the end record's signature; the central directory must end by it.
  int64_t position = 0;
};

// The last end record of the file whose comment fits in what follows it.
ZipProblem FindEndRecord(platform::File& archive, EndRecord& end, std::string& detail) {
  const int64_t fileSize = archive.SizeWhenOpened();
  // The end record is 22 bytes and its comment at most 0xFFFF, so only the last 65557 bytes can
  // hold it; a 1000-byte file is read whole.
  const size_t tailSize = static_cast<size_t>(std::min<int64_t>(fileSize, kEndRecordSize + kLongestComment));
  std::string tail;
  detail = "no central directory";
  if (tailSize < kEndRecordSize || !ReadAt(archive, fileSize - static_cast<int64_t>(tailSize), tailSize, tail)) {
    return ZipProblem::kDamaged;
  }
  // The scan starts at the last offset a 22-byte record can begin and walks down to 0, so the last
  // candidate in the file is tried first.
  for (size_t at = tailSize - kEndRecordSize + 1; at-- > 0;) {
    if (tail.compare(at, 4, kEndSignature) != 0) continue;
    // The comment length is at offset 20; a signature whose comment would run past the end of the
    // file lies inside other data and is skipped.
    if (at + kEndRecordSize + Word(tail, at + 20) > tailSize) continue;
    end.position = fileSize - static_cast<int64_t>(tailSize - at);
    // Both disk numbers must be 0, and the entries on this disk must equal the total; anything
    // else is read as a spanned archive.
    if (Word(tail, at + 4) != 0 || Word(tail, at + 6) != 0 || Word(tail, at + 8) != Word(tail, at + 10)) {
      detail = "a spanned archive";
      return ZipProblem::kUnsupported;
    }
    end.entries = Word(tail, at + 10);
    end.directorySize = Long(tail, at + 12);
    end.directoryOffset = Long(tail, at + 16);
    // A zip64 locator is 20 bytes long and sits right before the end record.
    const bool zip64Locator = at >= kZip64LocatorSize &&
                              tail.compare(at - kZip64LocatorSize, 4, kZip64LocatorSignature) == 0;
    // All-ones values in these fields mean the real ones are kept in zip64 records.
    if (zip64Locator || end.entries == kZip64Count || end.directoryOffset == kZip64Marker ||
        end.directorySize == kZip64Marker) {
      detail = "zip64";
      return ZipProblem::kUnsupported;
    }
    detail.clear();
    return ZipProblem::kNone;
  }
  return ZipProblem::kDamaged;
}

// One central record at `at`; false when it is not one or runs past the directory.
bool ParseCentralRecord(std::string_view records, size_t& at, ZipMember& member) {
  // A central record has 46 fixed bytes, then its name, extra field and comment, with their
  // lengths at offsets 28, 30 and 32.
  if (at + kCentralRecordSize > records.size() || records.compare(at, 4, kCentralSignature) != 0) return false;
  const size_t nameLength = Word(records, at + 28);
  // For example a name of 8 bytes, an extra field of 4 and no comment make a record of 58 bytes.
  const size_t recordSize = kCentralRecordSize + nameLength + Word(records, at + 30) + Word(records, at + 32);
  if (at + recordSize > records.size()) return false;
  member.madeBy = Word(records, at + 4);
  member.flags = Word(records, at + 8);
  member.method = Word(records, at + 10);
  member.crc = Long(records, at + 16);
  member.compressedSize = Long(records, at + 20);
  member.size = Long(records, at + 24);
  member.externalAttributes = Long(records, at + 38);
  member.localHeaderOffset = Long(records, at + 42);
  // The name is taken as raw bytes, with no decoding.
  member.name.assign(records.substr(at + kCentralRecordSize, nameLength));
  at += recordSize;
  return true;
}

}  // namespace

ZipProblem ReadZipDirectory(platform::File& archive, ZipDirectory& directory, std::string& detail) {
  directory = {};
  EndRecord end;
  const ZipProblem found = FindEndRecord(archive, end, detail);
  if (found != ZipProblem::kNone) return found;
  std::string records;
  detail = "a damaged central directory";
  // The sum is widened to 64 bits so it cannot wrap; the directory must lie wholly before the end
  // record.
  if (static_cast<int64_t>(end.directoryOffset) + end.directorySize > end.position ||
      !ReadAt(archive, end.directoryOffset, end.directorySize, records)) {
    return ZipProblem::kDamaged;
  }
  directory.directoryOffset = end.directoryOffset;
  // The end record's count decides how many members there are: fewer records than that give
  // kDamaged, records past the count are ignored, and a count of 0 gives an empty directory.
  directory.members.resize(end.entries);
  size_t at = 0;
  for (ZipMember& member : directory.members) {
    if (!ParseCentralRecord(records, at, member)) return ZipProblem::kDamaged;
  }
  detail.clear();
  return ZipProblem::kNone;
}

ZipProblem FindMemberData(platform::File& archive, const ZipDirectory& directory, const ZipMember& member,
                          int64_t& dataOffset) {
  std::string header;
  if (!ReadAt(archive, member.localHeaderOffset, kLocalHeaderSize, header) ||
      header.compare(0, 4, kLocalSignature) != 0) {
    return ZipProblem::kDamaged;
  }
  // Data starts after the 30-byte local header and its own name and extra field, whose lengths at
  // offsets 26 and 28 are read here and not from the central record.
  dataOffset = static_cast<int64_t>(member.localHeaderOffset) + kLocalHeaderSize + Word(header, 26) + Word(header, 28);
  // The member's compressed data must end by the central directory's offset.
  const bool fits = dataOffset + static_cast<int64_t>(member.compressedSize) <= directory.directoryOffset;
  return fits ? ZipProblem::kNone : ZipProblem::kDamaged;
}

}  // namespace archive
