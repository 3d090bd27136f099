// The directory the packet window lists and the rows read from it.
#pragma once
#include <string>
#include <vector>

#include "flow/packet_rows.h"

namespace flow {

// Rows beyond this many are not listed.
inline constexpr int kMaxPacketRows = 100;

// The listed directory (full path with a trailing "/") and the name and extension
// patterns, which stay the same when the user moves to another directory.
struct ListedDirectory {
  std::string directory;
  std::string namePattern = "*";
  std::string extensionPattern = "Q??";

  std::string Pattern() const { return directory + namePattern + "." + extensionPattern; }
};

// The path made absolute (from the current directory) with "." and ".." resolved by
// name; a trailing "/" is kept.
std::string ExpandPath(const std::string& path);

// Splits an expanded file pattern ("/home/u/qwk/*.Q??") into its three parts.
ListedDirectory SplitListedPattern(const std::string& fullPattern);

// Whether a file of that name is listed as a packet: any name, not hidden, ending in ".Q"
// and two more characters in any case ("MYBBS (1).QWK", "longboardname.qwk"), and none of
// the reader's own files.
bool IsListedPacketName(const ListedDirectory& listing, const std::string& name);

// The listing the QWK setting names.
ListedDirectory QwkListing();

// Packets matching the patterns, then subdirectories (without "."), at most
// kMaxPacketRows, in the order of PACKETSORT. Returns 0 or the DOS error of the search (a
// directory that does not exist gives an empty list).
int ReadDirectory(const ListedDirectory& listing, std::vector<PacketListRow>& rows);

// Orders, numbered as the PACKETSORT choice: as found, by name, newest first; sorted
// orders put packets before directories.
enum PacketSortOrder : int { kSortNone = 1, kSortByName = 2, kSortByDate = 3 };
void SortPacketRows(std::vector<PacketListRow>& rows, int order);
// The order a PACKETSORT setting stands for (1 None, 2 Name, 3 Date); any other value
// lists the packets as found.
PacketSortOrder SettingSortOrder(int packetSort);

}  // namespace flow
