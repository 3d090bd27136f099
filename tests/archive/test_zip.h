// ZIP archives built byte by byte for the unpacker's tests: any name, method, attribute
// or recorded size, so damaged and hostile archives are as easy to make as good ones.
#pragma once
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline void PutWord(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

inline void PutLong(std::string& out, uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

inline uint32_t Crc32(const std::string& data) {
  return crc32_gzip_refl(0, reinterpret_cast<const uint8_t*>(data.data()), data.size());
}

// Raw deflate data of the text.
inline std::string Deflate(const std::string& data) {
  isal_zstream stream;
  isal_deflate_stateless_init(&stream);
  std::string out(data.size() + data.size() / 8 + 1024, '\0');
  stream.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uint32_t>(data.size());
  stream.next_out = reinterpret_cast<uint8_t*>(out.data());
  stream.avail_out = static_cast<uint32_t>(out.size());
  stream.end_of_stream = 1;
  if (isal_deflate_stateless(&stream) != COMP_OK) return {};
  out.resize(stream.total_out);
  return out;
}

struct TestMember {
  std::string name;
  std::string data;
  uint16_t method = 0;  // 0 stored, 8 deflated (data is then compressed here)
  uint16_t madeBy = 0;
  uint32_t externalAttributes = 0;
  uint16_t flags = 0;
  // Recorded values that differ from the true ones, when set.
  int64_t recordedCrc = -1;
  int64_t recordedSize = -1;
};

inline constexpr uint16_t kMadeOnUnix = 3 << 8;
inline uint32_t UnixMode(uint32_t mode) { return mode << 16; }

// The archive's bytes: local headers with the data, the central directory, the end record.
inline std::string BuildZip(const std::vector<TestMember>& members) {
  std::string archive;
  std::string directory;
  for (const TestMember& member : members) {
    const std::string stored = member.method == 8 ? Deflate(member.data) : member.data;
    const uint32_t crc = member.recordedCrc >= 0 ? static_cast<uint32_t>(member.recordedCrc) : Crc32(member.data);
    const uint32_t size =
        member.recordedSize >= 0 ? static_cast<uint32_t>(member.recordedSize) : static_cast<uint32_t>(member.data.size());
    std::string fields;  // version, flags, method, time, date, CRC, sizes, name length
    PutWord(fields, 20);
    PutWord(fields, member.flags);
    PutWord(fields, member.method);
    PutLong(fields, 0x5A210000);
    PutLong(fields, crc);
    PutLong(fields, static_cast<uint32_t>(stored.size()));
    PutLong(fields, size);
    PutWord(fields, static_cast<uint32_t>(member.name.size()));
    PutWord(fields, 0);  // extra field length
    const uint32_t offset = static_cast<uint32_t>(archive.size());
    archive += "PK\x03\x04" + fields + member.name + stored;
    directory += "PK\x01\x02";
    PutWord(directory, member.madeBy);
    directory += fields;
    PutWord(directory, 0);  // comment length
    PutWord(directory, 0);  // disk
    PutWord(directory, 0);  // internal attributes
    PutLong(directory, member.externalAttributes);
    PutLong(directory, offset);
    directory += member.name;
  }
  const uint32_t directoryOffset = static_cast<uint32_t>(archive.size());
  archive += directory + "PK\x05\x06";
  PutLong(archive, 0);
  PutWord(archive, static_cast<uint32_t>(members.size()));
  PutWord(archive, static_cast<uint32_t>(members.size()));
  PutLong(archive, static_cast<uint32_t>(directory.size()));
  PutLong(archive, directoryOffset);
  PutWord(archive, 0);
  return archive;
}

}  // namespace testing_support
