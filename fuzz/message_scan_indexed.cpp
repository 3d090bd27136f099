// A whole packet from the input: CONTROL.DAT, MESSAGES.DAT, the index files (NNN.NDX,
// PERSONAL.NDX), *.RD markers and whatever else it carries. The scan reads the lists
// from the index files, then every message's text is loaded.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), fuzz::QuietReports(), true);
  fuzz::ReadPacketOf(fuzz::SplitMembers(fuzz::Bytes(data, size)));
  return 0;
}
