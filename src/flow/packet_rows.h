// The rows of the packet window: what one packet or subdirectory shows, built from its
// directory entry.
#pragma once
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace flow {

enum class PacketRowKind { kPacket, kDirectory };

// One row of the listing with the entry it stands for.
struct PacketListRow {
  PacketRowKind kind = PacketRowKind::kPacket;
  std::string name;    // file or directory name, without directory
  uint32_t stamp = 0;  // DOS date and time
  std::string text;
  bool isNew = false;  // packets only: no bookmark file stamped like the packet
};

// The 43-column row of a packet in directory (with its trailing "/"): name, size in KB,
// date in the configured order, time, read share and "REP" when a reply packet waits
// beside it or in the REP directory.
PacketListRow PacketRow(const std::string& directory, const platform::DirEntry& file);

// A subdirectory's row: name padded to 13, "<dir>  ", date, a blank and the time.
PacketListRow DirectoryRow(const platform::DirEntry& entry);

// The date of a DOS stamp in the configured date order ("dd-mm-yy" ...) and its time as
// "hh:mm" (24-hour).
std::string StampDateText(uint32_t stamp);
std::string StampTimeText(uint32_t stamp);

// The file name without its extension.
std::string BaseName(const std::string& fileName);

// The bookmark file of a packet in directory (with its "/"): base name + ".QXB".
std::string BookmarkPath(const std::string& directory, const std::string& packetName);

}  // namespace flow
