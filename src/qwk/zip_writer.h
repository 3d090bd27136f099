// A ZIP archive writer for stored (uncompressed) members: the direct reply packet and the
// packets the generator makes. The archive is written to a temporary file beside the
// target and renamed over it by Close, so a failed write never destroys an old archive.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"

namespace qwk {

class ZipWriter {
 public:
  ZipWriter() = default;
  ~ZipWriter();  // abandons an archive that was not closed
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  // Each returns 0 or the DOS error code of the first failure; after a failure the later
  // steps do nothing and return that code again.
  // dosStamp is the DOS date (high 16 bits) and time (low 16) written for every member.
  int Create(const std::string& path, uint32_t dosStamp);
  int StartMember(const std::string& name);
  int Write(std::string_view bytes);
  int FinishMember();
  // Writes the central directory and the end record and puts the archive in place.
  int Close();

 private:
  struct CentralEntry {
    std::string name;
    uint32_t crc = 0;
    uint32_t size = 0;
    uint32_t headerOffset = 0;
  };
  int Fail(int code);
  void Abandon();

  platform::File file_;
  std::string path_;
  std::string temporaryPath_;
  uint32_t stamp_ = 0;
  std::vector<CentralEntry> entries_;
  CentralEntry member_;
  uint32_t crcRegister_ = 0;
  bool inMember_ = false;
  int error_ = 0;
};

}  // namespace qwk
