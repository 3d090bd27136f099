// The central directory of a ZIP archive: where each member lies, how it is stored and
// what it must unpack to. Only what a single-volume archive without zip64 records holds
// is read; anything else is told apart as unsupported rather than damaged.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_handle.h"

namespace archive {

struct ZipMember {
  std::string name;  // as recorded, with any directories
  uint16_t madeBy = 0;
  uint16_t flags = 0;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint32_t compressedSize = 0;
  uint32_t size = 0;
  uint32_t externalAttributes = 0;
  uint32_t localHeaderOffset = 0;
};

// What keeps an archive, or one of its members, from being unpacked.
enum class ZipProblem {
  kNone,
  kDamaged,      // the records contradict each other or the file ends too soon
  kUnsupported,  // valid ZIP, but a form this reader does not unpack
};

struct ZipDirectory {
  std::vector<ZipMember> members;
  int64_t directoryOffset = 0;  // member data ends before it
};

// Reads the directory of the open archive. On a problem, detail says what it is
// ("zip64", "a spanned archive", "no central directory", ...).
ZipProblem ReadZipDirectory(platform::File& archive, ZipDirectory& directory, std::string& detail);

// Where the member's compressed data starts, from its local header; kDamaged when that
// header is missing or the data would run past the directory.
ZipProblem FindMemberData(platform::File& archive, const ZipDirectory& directory, const ZipMember& member,
                          int64_t& dataOffset);

}  // namespace archive
