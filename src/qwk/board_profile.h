// The board profile, BoardId + ".CNF": a fixed-layout copy of the packet's identity and
// conference list, written at every opening of a packet and read back to write new
// messages for a board without a packet.
#pragma once
#include <string>
#include <string_view>

#include "qwk/packet_info.h"

namespace qwk {

constexpr size_t kPacketInfoBlockSize = 263;
constexpr size_t kProfileRecordSize = 13;
// A conference name in the fixed record: its first 10 characters. The whole names
// follow the records, each as a 2-byte length and its bytes.
constexpr size_t kProfileNameMax = 10;

// The 263-byte block of the packet's identity.
std::string EncodePacketInfo(const PacketInfo& info);

// The whole profile of ThePacketInfo and the conference table.
std::string EncodeBoardProfile();

// Writes the profile (replacing an old one as a whole). On failure shows the error
// and returns false.
bool WriteBoardProfile(const std::string& path);

// Reads a profile into ThePacketInfo and builds the conference table from it. False
// when it cannot be read or is shorter than its conference list says.
bool ReadBoardProfile(const std::string& path);

}  // namespace qwk
