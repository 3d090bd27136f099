// The bookmark file of the sample packet: loaded onto its lists, its read share taken,
// and written back.
#include "fuzz_support.h"
#include "qwk/bookmarks.h"

namespace {
const std::string kBookmarkFile = std::string(fuzz::kSampleBoardId) + ".QXB";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready =
      (fuzz::EnterScratchDirectory(), fuzz::QuietReports(), fuzz::WriteSamplePacket(), true);
  if (!fuzz::OpenPacketHere()) return 0;
  fuzz::WriteFile(kBookmarkFile, fuzz::Bytes(data, size));
  qwk::ReadShare(kBookmarkFile);
  qwk::LoadBookmarks(kBookmarkFile);
  qwk::SaveBookmarks(kBookmarkFile, 0);
  fuzz::ClosePacket();
  return 0;
}
