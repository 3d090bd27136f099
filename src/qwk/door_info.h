// Which mail door made the packet and what it supports: read from DOOR.ID, or guessed
// from the board's serial number and a marker file when the packet has none.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qwk {

// DoorCapabilities bits.
constexpr uint16_t kDoorReceipts = 1;        // return receipts are supported
constexpr uint16_t kDoorConfigCommands = 2;  // commands go to "CONFIG", conference in subject
// ControlTypes bits.
constexpr uint16_t kControlAdd = 1;
constexpr uint16_t kControlDrop = 2;
constexpr uint16_t kControlRequest = 4;
constexpr uint16_t kControlQwke = 8;  // the door writes QWKE header lines into message texts

struct DoorInfo {
  std::string DoorName;     // max 20
  std::string DoorVersion;  // max 8
  std::string BoardSystem;  // max 30
  uint16_t DoorCapabilities = 0;
  std::string ControlName;  // max 25, addressee of door command messages
  uint16_t ControlTypes = 0;
};

// The open packet's door; valid after IdentifyDoor.
extern DoorInfo TheDoorInfo;

// The door described by the text of a DOOR.ID file.
DoorInfo ParseDoorId(std::string_view text);

// The door guessed for a packet without DOOR.ID: a marker file BoardId + ".PNT" first,
// then serial number 30000, then serial numbers of 20000 and more, else the default.
DoorInfo GuessDoor(int32_t serialNumber, bool markerFileExists);

// Fills TheDoorInfo from DOOR.ID of the current (work) directory, or guesses it.
void IdentifyDoor();

}  // namespace qwk
