// Turns a PacketDescription into the bytes of every file of the packet, and writes them into a
// directory or into a .QWK archive (stored ZIP).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qwkgen/packet_description.h"

namespace qwkgen {

struct BuiltPacket {
  std::vector<GenFile> files;           // CONTROL.DAT, MESSAGES.DAT, *.NDX, then extraFiles
  std::vector<int32_t> headerBlocks;    // per message of the description: its header's block number
};

BuiltPacket BuildPacket(const PacketDescription& description);

// The smallest useful board: conferences 0 "Main" and 1 "General" and one message in
// General, "Hello" from JANE ROE to JOHN DOE.
PacketDescription OneMessageBoard(const std::string& boardId);

// The bytes of one file of a built packet; empty when it has no file of that name.
const GenFile* FindFile(const BuiltPacket& packet, const std::string& name);

// Writes every file into directory (which must exist). False on a file error.
bool WritePacketDirectory(const PacketDescription& description, const std::string& directory);
// Writes the packet as one stored ZIP archive at path. False on a file error.
bool WritePacketArchive(const PacketDescription& description, const std::string& path);

}  // namespace qwkgen
