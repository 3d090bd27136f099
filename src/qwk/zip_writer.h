// A ZIP archive writer for stored (uncompressed) members: the direct reply packet and the
// packets the generator makes. The archive is gathered in memory and put in place by
// Close as a whole (through a temporary file renamed over the target), so a failed write
// never destroys an old archive.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qwk {

// 0 when a file can be created or replaced at path, otherwise the DOS error code that
// creating it would meet (3 for a missing directory, 5 when writing is not allowed).
int CheckCreatable(const std::string& path);

class ZipWriter {
 public:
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

  std::string path_;
  std::string archive_;
  uint32_t stamp_ = 0;
  std::vector<CentralEntry> entries_;
  CentralEntry member_;
  uint32_t crcRegister_ = 0;
  bool inMember_ = false;
  int error_ = 0;
};

}  // namespace qwk
