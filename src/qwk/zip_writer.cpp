#include "qwk/zip_writer.h"

#include "platform/files.h"
#include "ui/binary_utilities.h"

namespace qwk {
namespace {

constexpr int kCrcOffsetInLocalHeader = 14;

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

ZipWriter::~ZipWriter() {
  if (file_.IsOpen()) Abandon();
}

int ZipWriter::Fail(int code) {
  if (error_ == 0) error_ = code;
  return error_;
}

void ZipWriter::Abandon() {
  file_.Close();
  platform::RemoveFile(temporaryPath_);
}

int ZipWriter::Create(const std::string& path, uint32_t dosStamp) {
  path_ = path;
  temporaryPath_ = path + ".$$$";
  stamp_ = dosStamp;
  entries_.clear();
  inMember_ = false;
  error_ = 0;
  int code = file_.Create(temporaryPath_);
  return code == 0 ? 0 : Fail(code);
}

int ZipWriter::StartMember(const std::string& name) {
  if (error_ != 0) return error_;
  member_ = CentralEntry{name, 0, 0, static_cast<uint32_t>(file_.Position())};
  crcRegister_ = 0xFFFFFFFFu;
  inMember_ = true;
  std::string header = "PK\x03\x04";
  header += MemberFields(stamp_);
  header += CrcAndSizes(0, 0);
  PutWord(header, static_cast<uint32_t>(name.size()));
  PutWord(header, 0);
  header += name;
  int code = file_.Write(header);
  return code == 0 ? 0 : Fail(code);
}

int ZipWriter::Write(std::string_view bytes) {
  if (error_ != 0) return error_;
  for (char byte : bytes) crcRegister_ = ui::Crc32Update(static_cast<uint8_t>(byte), crcRegister_);
  member_.size += static_cast<uint32_t>(bytes.size());
  int code = file_.Write(bytes);
  return code == 0 ? 0 : Fail(code);
}

int ZipWriter::FinishMember() {
  if (error_ != 0) return error_;
  member_.crc = ~crcRegister_;
  inMember_ = false;
  int64_t end = file_.Position();
  int code = file_.Seek(member_.headerOffset + kCrcOffsetInLocalHeader);
  if (code == 0) code = file_.Write(CrcAndSizes(member_.crc, member_.size));
  if (code == 0) code = file_.Seek(end);
  if (code != 0) return Fail(code);
  entries_.push_back(member_);
  return 0;
}

int ZipWriter::Close() {
  if (error_ == 0 && inMember_) FinishMember();
  if (error_ != 0) {
    Abandon();
    return error_;
  }
  uint32_t directoryStart = static_cast<uint32_t>(file_.Position());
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
  std::string end = "PK\x05\x06";
  PutWord(end, 0);
  PutWord(end, 0);
  PutWord(end, static_cast<uint32_t>(entries_.size()));
  PutWord(end, static_cast<uint32_t>(entries_.size()));
  PutLong(end, static_cast<uint32_t>(directory.size()));
  PutLong(end, directoryStart);
  PutWord(end, 0);
  int code = file_.Write(directory + end);
  if (code == 0) code = file_.Sync();
  if (code != 0) {
    Abandon();
    return Fail(code);
  }
  code = file_.Close();
  if (code == 0) code = platform::RenameFile(temporaryPath_, path_);
  if (code != 0) {
    platform::RemoveFile(temporaryPath_);
    return Fail(code);
  }
  return 0;
}

}  // namespace qwk
