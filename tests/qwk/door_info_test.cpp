/*
 * Checks three things: how a DOOR.ID text is parsed into a DoorInfo, the fallback guess made from
 * the packet's serial number and a marker flag, and IdentifyDoor, which prefers a door.id file
 * over the guess.
 */
#include "qwk/door_info.h"

#include <gtest/gtest.h>

#include "packet_fixture.h"
#include "qwk/packet_info.h"

namespace qwk::testing {
namespace {

// Keys match in any case. Only the recognised control types add bits, so RESET changes nothing.
// The version is cut to eight characters, and the name keeps its blanks.
TEST(ParseDoorIdTest, ReadsKeysIgnoringCase) {
  DoorInfo door = ParseDoorId(
      "door=Drumbo! Mail 1.0\r\nVERSION = 2.10b-extra\r\nSystem = Some Board Software\r\n"
      "CONTROLNAME = MAILDOOR\r\nCONTROLTYPE = ADD\r\nCONTROLTYPE = drop\r\n"
      "CONTROLTYPE = RESET\r\nMIXEDCASE = yes\r\n");
  EXPECT_EQ(door.DoorName, "Drumbo! Mail 1.0");
  EXPECT_EQ(door.DoorVersion, "2.10b-ex");
  EXPECT_EQ(door.BoardSystem, "Some Board Software");
  EXPECT_EQ(door.ControlName, "MAILDOOR");
  EXPECT_EQ(door.ControlTypes, kControlAdd | kControlDrop);
  // The name holds DRUMBO: receipts without a RECEIPT line.
  EXPECT_EQ(door.DoorCapabilities, kDoorReceipts);
}

// A bare RECEIPT line still sets the capability, the door name is cut to 20 characters, and an
// unknown line such as JUNK is ignored.
TEST(ParseDoorIdTest, LinesWithoutEqualsAndOverlongLines) {
  DoorInfo door = ParseDoorId("RECEIPT\nCONTROLTYPE REQUEST\nDOOR = " + std::string(60, 'n') +
                              "\nJUNK\n");
  EXPECT_EQ(door.DoorCapabilities, kDoorReceipts);
  // Without "=", the value is the whole line.
  EXPECT_EQ(door.ControlTypes, 0);
  EXPECT_EQ(door.DoorName, std::string(20, 'n'));
}

// Each row pairs a serial with the marker flag. With the marker set, both serials give the same
// door. No guess fills in a version.
TEST(GuessDoorTest, RowsInTestOrder) {
  struct Case {
    int32_t serial;
    bool marker;
    const char* name;
    uint16_t capabilities;
    uint16_t types;
  } cases[] = {
      {1, false, "Zerva", kDoorConfigCommands, kControlAdd | kControlDrop},
      {20000, false, "Drumbo!", kDoorReceipts, kControlAdd | kControlDrop},
      {30000, false, "Harvelt", 0, kControlRequest},
      {20000, true, "Pollixen", 0, kControlAdd | kControlDrop},
      {30000, true, "Pollixen", 0, kControlAdd | kControlDrop},
  };
  for (const Case& c : cases) {
    DoorInfo door = GuessDoor(c.serial, c.marker);
    EXPECT_EQ(door.DoorName, c.name) << c.serial << c.marker;
    EXPECT_EQ(door.DoorCapabilities, c.capabilities) << c.name;
    EXPECT_EQ(door.ControlTypes, c.types) << c.name;
    EXPECT_EQ(door.DoorVersion, "");
  }
}

using IdentifyDoorTest = PacketTest;

// An empty mybbs.pnt next to board id MYBBS and serial 20000 gives the marker row of the guess.
// Once a door.id exists, it replaces the whole guess, so its missing CONTROLNAME leaves the name
// empty.
TEST_F(IdentifyDoorTest, DoorIdFileWinsOverTheGuess) {
  ThePacketInfo.BoardId = "MYBBS";
  ThePacketInfo.SerialNumber = 20000;
  WriteFile("mybbs.pnt", "");
  IdentifyDoor();
  EXPECT_EQ(TheDoorInfo.DoorName, "Pollixen");
  WriteFile("door.id", "DOOR = Other\r\n");
  IdentifyDoor();
  EXPECT_EQ(TheDoorInfo.DoorName, "Other");
  EXPECT_EQ(TheDoorInfo.ControlName, "");
}

}  // namespace
}  // namespace qwk::testing
