// The open-packet cycle: unpack a packet (or take a board profile, or the packet left in
// the work directory), read it, run it, then write the replies, save the bookmarks and
// release it.
#pragma once
#include <functional>
#include <string>

namespace flow {

// What a packet is run with once it is open; the reading and reply windows install
// these. Missing ones do nothing, so a packet still opens and closes through every step.
struct PacketRunners {
  // The read menu, until the user leaves it; given the packet file's name and extension.
  std::function<void(const std::string& packetFileName)> ReadMenu;
  // The message window on the current list (writing for a board from its profile).
  std::function<void()> MessageWindow;
  // Enters one new message; false when the user stops entering them.
  std::function<bool()> EnterNewMessage;
  // Sorts the conference list: 1 by number, 2 by name, 3 by message count.
  std::function<void(int order)> SortConferences;
};
extern PacketRunners ThePacketRunners;

// The conference number a profile made for a board without one ends its list with.
inline constexpr int kNewBoardConference = 32767;

// Runs the cycle. packetPath is a packet (any extension), a board profile (".CNF") or
// empty to resume the packet left in the work directory. newPackerType is the archive
// type ("ZIP", ...) for the replies of a profile that has no packet; empty otherwise.
void ReadPacket(const std::string& packetPath, const std::string& newPackerType);

}  // namespace flow
