// What the fuzz targets share: a private scratch directory that is the current directory,
// the files of a packet carried in one input, quiet packet reports and opening a packet
// the way the reader does.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One file of an input that carries several. In the input each file starts with the
// marker, its name and a line end; its bytes run to the next marker or the end.
struct Member {
  std::string name;
  std::string data;
};
inline constexpr std::string_view kMemberMarker{"\0FILE:", 6};

// The files of an input. Names keep only letters, digits, ".", "_", "-" and "$", never
// start with "." and are cut to 12 characters, so a file always lands in the scratch
// directory; a file whose name is left empty is dropped. Bytes before the first marker
// are ignored.
std::vector<Member> SplitMembers(std::string_view input);
// The input that carries these files (the inverse of SplitMembers for plain names).
std::string JoinMembers(const std::vector<Member>& members);

std::string_view Bytes(const uint8_t* data, size_t size);

// Makes the process's private scratch directory on first use and makes it the current
// directory; it is removed when the process ends. Returns its path.
const std::string& EnterScratchDirectory();
// Removes everything inside the scratch directory.
void ClearScratchDirectory();
// Writes a file into the current directory; aborts when it cannot, as the target would
// then test nothing.
void WriteFile(const std::string& name, std::string_view data);

// Packet reports (status texts, message boxes) go nowhere.
void QuietReports();

// Opens the packet whose files are in the current directory as the reader does: the
// control file with its conference table, MESSAGES.DAT and the message scan. False when
// CONTROL.DAT or MESSAGES.DAT could not be read (the packet is then closed again).
bool OpenPacketHere();
// Releases what OpenPacketHere and the readers after it built.
void ClosePacket();

// Loads the text of every message of every list of the open packet, as reading them does.
void ReadEveryMessage();

// Writes the files into the emptied scratch directory (the current directory), opens them
// as a packet and reads every message.
void ReadPacketOf(const std::vector<Member>& files);

// The packet the targets that need an open packet use (board ORVOBBS, a few conferences,
// some dozens of messages), written into the current directory.
inline constexpr const char* kSampleBoardId = "ORVOBBS";
void WriteSamplePacket();

}  // namespace fuzz
