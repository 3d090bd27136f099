// A packet archive as the built-in unpacker reads it: the central directory, each member's
// name, method and sizes, and its stored or deflated data, unpacked into a directory of
// its own. Small limits keep a declared giant member from filling the disk.
#include "archive/zip_unpacker.h"
#include "fuzz_support.h"
#include "platform/directory_cleanup.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string scratch = fuzz::EnterScratchDirectory();
  static const std::string target = scratch + "/OUT/";
  platform::RemoveTree(target);
  platform::MakeDirectory(target);
  fuzz::WriteFile("PACKET.ZIP", fuzz::Bytes(data, size));
  archive::UnpackLimits limits;
  limits.memberBytes = 4u << 20;
  limits.totalBytes = 8u << 20;
  archive::UnpackZip(scratch + "/PACKET.ZIP", target, limits);
  return 0;
}
