// A QWK packet described field by field, for tests and for the qwkgen tool. Building the
// files from a description is in packet_builder.h; a realistic description of N messages in
// C conferences comes from realistic_packet.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qwkgen {

struct GenConference {
  int number = 0;
  std::string name;
};

struct GenMessage {
  int conference = 0;     // written as the header's 16-bit conference word
  int32_t number = 0;
  char status = ' ';
  std::string date = "01-15-26";  // "mm-dd-yy", written as given
  std::string time = "12:00";     // "hh:mm", written as given
  std::string to;
  std::string from;
  std::string subject;
  int32_t referTo = 0;
  // The text lines, each written followed by 0xE3 (CP437 bytes; may hold tabs and ANSI),
  // or by LF in a UTF-8 message.
  std::vector<std::string> lines;
  // The fields and lines are UTF-8: its HEADERS.DAT section says "Utf8 = true".
  bool utf8 = false;
  // When not empty, written as the 6-character block count field instead of the real count
  // (for packets with damaged headers).
  std::string blockCountField;
};

// A file of the packet other than CONTROL.DAT, MESSAGES.DAT and the index files
// (bulletins, NEWFILES.DAT, the screens, DOOR.ID).
struct GenFile {
  std::string name;
  std::string bytes;
};

struct PacketDescription {
  std::string boardName = "Test Board";
  std::string city = "Springfield";
  std::string phone = "555-0100";
  std::string sysop = "Sam Sysop";
  std::string serialNumber = "12345";
  std::string boardId = "TESTBBS";
  std::string packetDate = "01-15-2026";  // CONTROL.DAT line 6, "mm-dd-yyyy"
  std::string packetTime = "12:00:00";    // "hh:mm:ss"
  std::string userName = "JOHN DOE";
  std::string menuName = "";
  std::vector<GenConference> conferences;
  std::vector<GenMessage> messages;       // in MESSAGES.DAT order
  bool indexFiles = true;                 // conference .NDX files and PERSONAL.NDX
  std::string welcomeFile;                // CONTROL.DAT's screen names (files go in extraFiles)
  std::string newsFile;
  std::string goodbyeFile;
  std::vector<GenFile> extraFiles;
  std::string titleBlock = "Produced by qwkgen";  // MESSAGES.DAT block 1, padded to 128
  // HEADERS.DAT with a section of the whole To, From and Subject of every message.
  bool headersFile = false;
  // TOREADER.EXT, and "From:", "To:" and "Subject:" lines at the top of each text whose
  // field is longer than the header's 25 bytes.
  bool qwkeLines = false;
};

}  // namespace qwkgen
