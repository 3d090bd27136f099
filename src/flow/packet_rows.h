// The rows of the packet window: what one packet or subdirectory shows, built from its
// directory entry.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace flow {

enum class PacketRowKind { kPacket, kDirectory };

// One row of the listing with the entry it stands for.
struct PacketListRow {
  PacketRowKind kind = PacketRowKind::kPacket;
  std::string name;    // file or directory name, without directory
  uint32_t stamp = 0;  // DOS date and time
  std::string details;  // the columns after the name
  bool isNew = false;  // packets only: no bookmark file stamped like the packet
};

// The name column at least (12 characters and a blank) and the 30 columns after it.
constexpr size_t kPacketNameColumns = 13;
constexpr size_t kPacketDetailColumns = 30;

// The row of a packet in directory (with its trailing "/"): after the name, size in KB,
// date in the configured order, time, read share and "REP" when a reply packet waits
// beside it or in the REP directory.
PacketListRow PacketRow(const std::string& directory, const platform::DirEntry& file);

// A subdirectory's row: after the name, "<dir>  ", date, a blank and the time.
PacketListRow DirectoryRow(const platform::DirEntry& entry);

// The width of the name column that shows every row's name whole with a blank after
// it: at least kPacketNameColumns, at most maxColumns.
size_t PacketNameColumns(const std::vector<PacketListRow>& rows, size_t maxColumns);

// The row as listed with a name column of nameColumns: a longer name keeps its start and
// its extension and marks the cut with "~".
std::string PacketRowText(const PacketListRow& row, size_t nameColumns);

// The date of a DOS stamp in the configured date order ("dd-mm-yy" ...) and its time as
// "hh:mm" (24-hour).
std::string StampDateText(uint32_t stamp);
std::string StampTimeText(uint32_t stamp);

// The file name without its extension.
std::string BaseName(const std::string& fileName);

// The bookmark file of a packet in directory (with its "/"): base name + ".QXB".
std::string BookmarkPath(const std::string& directory, const std::string& packetName);

}  // namespace flow
