/*
 * Works out which mail door made the open packet and what it supports. IdentifyDoor reads DOOR.ID
 * from the work directory, up to kDoorIdMax bytes, and ParseDoorId hands each of its lines to
 * ApplyDoorLine, which fills the matching field or bit of TheDoorInfo. Without a readable DOOR.ID
 * it falls back to GuessDoor, which uses the serial number and board ID from ThePacketInfo, so
 * those must already be set.
 */
#include "qwk/door_info.h"

#include "platform/files.h"
#include "qwk/packet_info.h"
#include "ui/io_errors.h"
#include "ui/text_lines.h"
#include "ui/text_utilities.h"

namespace qwk {

DoorInfo TheDoorInfo;

namespace {

constexpr size_t kDoorLineMax = 50;
constexpr size_t kDoorIdMax = 64 * 1024;  // a few lines; the rest of a huge file is never read

void AddControlType(DoorInfo& door, std::string_view value) {
  std::string type = ui::UpperCase(value);
  if (type == "ADD") door.ControlTypes |= kControlAdd;
  if (type == "DROP") door.ControlTypes |= kControlDrop;
  if (type == "REQUEST") door.ControlTypes |= kControlRequest;
  if (type == "QWKE") door.ControlTypes |= kControlQwke;
}

void ApplyDoorLine(DoorInfo& door, std::string_view line) {
  // Each line is cut to 50 bytes before parsing, so a value can lose its end even before its
  // field's own limit cuts it.
  line = line.substr(0, kDoorLineMax);
  size_t keyStart = line.find_first_not_of(" \t=");
  if (keyStart == std::string_view::npos) return;
  size_t keyEnd = line.find_first_of(" \t=", keyStart);
  // The key is the first run of bytes without a blank, tab or '='. For example, "door = Foo" gives
  // the key DOOR and the value "Foo".
  std::string key = ui::UpperCase(line.substr(keyStart, keyEnd - keyStart));
  size_t equals = line.find('=');
  // A line without '=' takes the whole trimmed line as its value, which is why a bare RECEIPT line
  // still counts.
  std::string value = ui::Trim(equals == std::string_view::npos ? line : line.substr(equals + 1));
  if (key == "DOOR") door.DoorName = value.substr(0, 20);
  else if (key == "VERSION") door.DoorVersion = value.substr(0, 8);
  else if (key == "SYSTEM") door.BoardSystem = value.substr(0, 30);
  else if (key == "CONTROLNAME") door.ControlName = value.substr(0, 25);
  else if (key == "RECEIPT") door.DoorCapabilities |= kDoorReceipts;
  else if (key == "CONTROLTYPE") AddControlType(door, value);
}

}  // namespace

DoorInfo ParseDoorId(std::string_view text) {
  DoorInfo door;
  ui::TextLines lines(text);
  std::string_view line;
  while (lines.Next(line)) ApplyDoorLine(door, line);
  // Upper-casing first makes this name check ignore case. It runs after all the lines have been
  // read, so it also sees a DOOR line that came late.
  if (ui::UpperCase(door.DoorName).find("DRUMBO") != std::string::npos) {
    door.DoorCapabilities |= kDoorReceipts;
  }
  return door;
}

DoorInfo GuessDoor(int32_t serialNumber, bool markerFileExists) {
  // The checks run in order, so the marker file wins even when the serial number is 30000.
  if (markerFileExists) return {"Pollixen", "", "Quintar", 0, "POLLIXEN", kControlAdd | kControlDrop};
  if (serialNumber == 30000) return {"Harvelt", "", "Sollonix", 0, "HARVELT", kControlRequest};
  if (serialNumber >= 20000) {
    return {"Drumbo!", "", "Bramlex", kDoorReceipts, "DRUMBO", kControlAdd | kControlDrop};
  }
  return {"Zerva", "", "Quintar", kDoorConfigCommands, "ZERVA", kControlAdd | kControlDrop};
}

void IdentifyDoor() {
  std::string text;
  int code = platform::ReadWholeFile("DOOR.ID", text, true, kDoorIdMax);
  // Clearing the error state keeps a missing DOOR.ID, which is normal, from being reported.
  ui::ClearIoErrors();
  if (code == 0) {
    TheDoorInfo = ParseDoorId(text);
    return;
  }
  bool marker = platform::PathExists(ThePacketInfo.BoardId + ".PNT");
  TheDoorInfo = GuessDoor(ThePacketInfo.SerialNumber, marker);
}

}  // namespace qwk
