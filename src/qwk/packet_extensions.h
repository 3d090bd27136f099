// What the open packet's board adds to plain QWK, as far as the packet tells: the extended
// header file, QWKE body header lines, and which board software made it. Reading uses it
// to find the whole To/From/Subject and a message's character set; writing replies uses
// it to choose what the board will read back.
#pragma once

namespace qwk {

struct PacketExtensions {
  bool HasHeadersFile = false;  // HEADERS.DAT came with the packet
  bool IsQwke = false;          // TOREADER.EXT came with it, or DOOR.ID says CONTROLTYPE = QWKE
  bool FromSynchronet = false;  // DOOR.ID names Synchronet: 0x01 in bodies is a colour code
  bool FromVision3 = false;     // DOOR.ID names ViSiON/3
  bool SendsUtf8 = false;       // set by the scan: a HEADERS.DAT section says Utf8 = true
};

// The open packet's; all false until a packet is opened and after it closes.
extern PacketExtensions ThePacketExtensions;

// Fills ThePacketExtensions from the unpacked packet in the current (work) directory and
// TheDoorInfo (after IdentifyDoor), and keeps HEADERS.DAT for FindHeaderSection.
void OpenPacketExtensions();
// Forgets them and releases HEADERS.DAT, as the packet closes.
void ClosePacketExtensions();

}  // namespace qwk
