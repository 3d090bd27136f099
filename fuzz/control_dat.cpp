// CONTROL.DAT read with its conference table, the board profile written from it, and that
// profile read back as a profile-mode packet does.
#include "fuzz_support.h"
#include "platform/files.h"
#include "qwk/control_file.h"
#include "qwk/packet_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), fuzz::QuietReports(), true);
  fuzz::ClearScratchDirectory();
  platform::MakeDirectory("BOARDS");
  fuzz::WriteFile("CONTROL.DAT", fuzz::Bytes(data, size));
  bool read = qwk::ReadControlFile(false, true, "BOARDS/");
  std::string boardId = qwk::ThePacketInfo.BoardId;
  fuzz::ClosePacket();
  if (!read) return 0;
  platform::RemoveFile("CONTROL.DAT");
  qwk::ReadControlFile(true, true, "BOARDS/" + boardId);
  fuzz::ClosePacket();
  return 0;
}
