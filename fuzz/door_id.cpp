// DOOR.ID of a packet: which door made it and what it supports.
#include "fuzz_support.h"
#include "qwk/door_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  [[maybe_unused]] static const bool ready = (fuzz::EnterScratchDirectory(), true);
  fuzz::WriteFile("DOOR.ID", fuzz::Bytes(data, size));
  qwk::IdentifyDoor();
  return 0;
}
