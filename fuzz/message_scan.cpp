// A packet of CONTROL.DAT and MESSAGES.DAT without index files: the scan rebuilds them
// from the message headers, then every message's text is loaded.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), fuzz::QuietReports(), true);
  std::vector<fuzz::Member> files;
  for (fuzz::Member& member : fuzz::SplitMembers(fuzz::Bytes(data, size))) {
    if (member.name == "CONTROL.DAT" || member.name == "MESSAGES.DAT") files.push_back(std::move(member));
  }
  fuzz::ReadPacketOf(files);
  return 0;
}
