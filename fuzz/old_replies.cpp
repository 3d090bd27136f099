// A reply file left beside the sample packet (ORVOBBS.MSG without a reply packet): read
// back into the reply store when the packet opens, each reply's text loaded, and the
// store written out again as a reply file.
#include "fuzz_support.h"
#include "platform/directory_cleanup.h"
#include "platform/files.h"
#include "qwk/message_text.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string replyDirectory = fuzz::EnterScratchDirectory() + "/REP/";
  [[maybe_unused]] static const bool ready = (fuzz::QuietReports(), fuzz::WriteSamplePacket(), true);
  platform::RemoveTree(replyDirectory);
  platform::MakeDirectory(replyDirectory);
  qwk::RepDirectory = replyDirectory;
  qwk::TheReplyPacketServices = {};
  if (!fuzz::OpenPacketHere()) return 0;
  fuzz::WriteFile(replyDirectory + fuzz::kSampleBoardId + ".MSG", fuzz::Bytes(data, size));
  qwk::LoadOldReplies("");
  for (int i = 0; i < qwk::ReplyCount(); ++i) qwk::LoadMessageText(qwk::ReplyAt(i), true);
  qwk::ReplyFileBytes();
  fuzz::ClosePacket();
  return 0;
}
