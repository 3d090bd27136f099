// The bookmark file, BoardId + ".QXB" beside the packet: the user's place and the flags
// of every message, kept between runs.
#pragma once
#include <cstdint>
#include <string>

namespace qwk {

constexpr size_t kBookmarkHeaderSize = 21;

// The file's header; after LoadBookmarks it holds the saved place to reopen at.
struct BookmarkHeader {
  std::string BoardId;
  int32_t PacketDate = -1;
  int32_t PacketTime = -1;
  int16_t Conference = -1;  // table index; -1 is the Personal list
  uint16_t Position = 0;    // message position in that list
};
extern BookmarkHeader TheBookmarkHeader;

// Restores Flags, ReadCount and the saved place from the file when it belongs to the
// open packet (same BoardId, packet date and time); otherwise the place is Personal, 0.
// Each list is sorted by message number first, the order the flags are stored in.
void LoadBookmarks(const std::string& path);

// Writes the current place and the flags of every list (sorted by message number), then
// stamps the file with the packet file's DOS date and time. On failure shows "Could not
// write bookmark file" and returns false.
bool SaveBookmarks(const std::string& path, uint32_t packetStamp);

// Percentage (0-100) of the stored flags that mark a message as read; 100 when the file
// stores none, 0 when it cannot be read.
int ReadShare(const std::string& path);

}  // namespace qwk
