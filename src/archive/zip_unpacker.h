// The built-in ZIP unpacker: every stored or deflated member of an archive written into
// a target directory under its base name, each checked against its size and CRC-32.
// Nothing is written when the directory shows a member that cannot be unpacked or that
// is bigger than the limits allow.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace archive {

struct UnpackLimits {
  uint64_t memberBytes = uint64_t{512} << 20;
  uint64_t totalBytes = uint64_t{1} << 30;
};

enum class UnpackStatus {
  kDone,
  kUnsupported,  // detail names the feature (zip64, encryption, a compression method)
  kDamaged,      // detail says what is wrong
  kTooLarge,     // member (size bytes) is over a limit
  kIoError,      // ioError is the DOS error code
};

struct UnpackResult {
  UnpackStatus status = UnpackStatus::kDone;
  std::string member;  // the member the status is about, when there is one
  std::string detail;
  uint64_t size = 0;
  int ioError = 0;
  // Members not written as named: links, hidden names, names that climb out of the
  // directory (written under their base name).
  std::vector<std::string> leftOut;
};

// Unpacks the archive into targetDirectory (empty: the current directory). Members of
// the same base name overwrite one another, the last one staying.
UnpackResult UnpackZip(const std::string& archivePath, const std::string& targetDirectory,
                       const UnpackLimits& limits = {});

}  // namespace archive
