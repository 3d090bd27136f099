/*
 * Builds a ZIP archive of stored members in memory and writes it to disk in one piece on Close.
 * StartMember appends a local header with zero CRC and sizes. Write appends data and updates the
 * running CRC and size. FinishMember patches the real values into that header and records a
 * central entry. Close adds the central directory and end record and rewrites the file. The first
 * error is kept in error_, and every later step returns it without acting.
 */
#include "qwk/zip_writer.h"

#include "platform/files.h"
#include "ui/binary_utilities.h"

namespace qwk {
namespace {

// The offset is 4 signature bytes plus five 2-byte fields (version, flags, method, time, date): 4
// + 10 = 14.
constexpr int kCrcOffsetInLocalHeader = 14;

// Little-endian, low 16 bits only, as ZIP headers store them.
void PutWord(std::string& out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutLong(std::string& out, uint32_t value) {
  PutWord(out, value & 0xFFFF);
  PutWord(out, value >> 16);
}

// CRC, compressed size and uncompressed size: the same 12 bytes in local and central headers.
std::string CrcAndSizes(uint32_t crc, uint32_t size) {
  std::string out;
  PutLong(out, crc);
  PutLong(out, size);
  PutLong(out, size);
  return out;
}

// Version needed, flags, method (stored), time, date: shared by local and central headers.
std::string MemberFields(uint32_t stamp) {
  std::string out;
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, stamp & 0xFFFF);
  PutWord(out, stamp >> 16);
  return out;
}

}  // namespace

int CheckCreatable(const std::string& path) {
  if (platform::IsWritable(path)) return 0;
  // The directory is the part up to and including the last slash, or "." when the path has no
  // slash. An existing directory means the refusal is access denied (5); otherwise the path is not
  // found (3).
  size_t slash = path.rfind('/');
  std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  platform::FileInfo info;
  return platform::StatPath(directory, info) == 0 && info.isDirectory ? platform::kIoAccessDenied
                                                                       : platform::kIoPathNotFound;
}

int ZipWriter::Create(const std::string& path, uint32_t dosStamp) {
  path_ = path;
  archive_.clear();
  stamp_ = dosStamp;
  entries_.clear();
  inMember_ = false;
  error_ = CheckCreatable(path);
  return error_;
}

int ZipWriter::StartMember(const std::string& name) {
  if (error_ != 0) return error_;
  // headerOffset is where this local header starts. FinishMember patches it and the central
  // directory points back to it.
  member_ = CentralEntry{name, 0, 0, static_cast<uint32_t>(archive_.size())};
  // The CRC-32 register starts as all ones and is inverted in FinishMember.
  crcRegister_ = 0xFFFFFFFFu;
  inMember_ = true;
  archive_ += "PK\x03\x04";
  archive_ += MemberFields(stamp_);
  // Placeholders, since the CRC and size are known only after the last Write.
  archive_ += CrcAndSizes(0, 0);
  PutWord(archive_, static_cast<uint32_t>(name.size()));
  PutWord(archive_, 0);
  archive_ += name;
  return 0;
}

int ZipWriter::Write(std::string_view bytes) {
  if (error_ != 0) return error_;
  for (char byte : bytes) crcRegister_ = ui::Crc32Update(static_cast<uint8_t>(byte), crcRegister_);
  member_.size += static_cast<uint32_t>(bytes.size());
  archive_ += bytes;
  return 0;
}

int ZipWriter::FinishMember() {
  if (error_ != 0) return error_;
  member_.crc = ~crcRegister_;
  inMember_ = false;
  // Replaces the 12 placeholder bytes: the CRC, then the compressed and uncompressed sizes, which
  // are equal for a stored member.
  archive_.replace(member_.headerOffset + kCrcOffsetInLocalHeader, 12, CrcAndSizes(member_.crc, member_.size));
  entries_.push_back(member_);
  return 0;
}

int ZipWriter::Close() {
  // A member still open is finished first, so its entry reaches the central directory.
  if (error_ == 0 && inMember_) FinishMember();
  if (error_ != 0) return error_;
  // The central directory starts where the last member's data ends. The end record gives this
  // offset and the directory's byte size.
  uint32_t directoryStart = static_cast<uint32_t>(archive_.size());
  std::string directory;
  for (const CentralEntry& entry : entries_) {
    directory += "PK\x01\x02";
    PutWord(directory, 0);  // version made by
    directory += MemberFields(stamp_);
    directory += CrcAndSizes(entry.crc, entry.size);
    PutWord(directory, static_cast<uint32_t>(entry.name.size()));
    PutWord(directory, 0);  // extra field length
    PutWord(directory, 0);  // comment length
    PutWord(directory, 0);  // disk
    PutWord(directory, 0);  // internal attributes
    PutLong(directory, 0);  // external attributes
    PutLong(directory, entry.headerOffset);
    directory += entry.name;
  }
  archive_ += directory;
  archive_ += "PK\x05\x06";
  // Disk numbers are 0. The entry count is written twice, for this disk and in total. The final
  // word is a comment length of 0.
  PutWord(archive_, 0);
  PutWord(archive_, 0);
  PutWord(archive_, static_cast<uint32_t>(entries_.size()));
  PutWord(archive_, static_cast<uint32_t>(entries_.size()));
  PutLong(archive_, static_cast<uint32_t>(directory.size()));
  PutLong(archive_, directoryStart);
  PutWord(archive_, 0);
  error_ = platform::SafeRewrite(path_, archive_);
  // The in-memory archive is freed whether or not the rewrite succeeded.
  archive_.clear();
  archive_.shrink_to_fit();
  return error_;
}

}  // namespace qwk
