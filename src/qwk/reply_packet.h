// The reply packet: the reply store written as the QWK reply file (BoardId + ".MSG") and
// packed into the reply packet (BoardId + ".REP") in RepDirectory, either by the
// configured packer when the packet closes or directly as a one-member stored ZIP every
// time a reply is stored; and the replies of an old reply packet read back at opening.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qwk/archiver_result.h"

namespace qwk {

// Where the reply packet is written, with a trailing "/"; set by the open-packet cycle.
extern std::string RepDirectory;

// What the reply packet needs from the higher layers: the archivers of the open-packet
// cycle (installed by the open-packet cycle) and the erase question (the ui's yes/no box
// unless replaced). Tests install fakes. Messages go through ReportMessage
// (packet_report.h).
struct ReplyPacketServices {
  // Packs fileName into archiveName, both bare names inside directory, with the packer of
  // archiveType ("ZIP", "ARC", "LZH", "ARJ"). True when the archive was made.
  std::function<bool(const std::string& archiveType, const std::string& directory,
                     const std::string& archiveName, const std::string& fileName)>
      Pack;
  // Pack for several files (the reply file and HEADERS.DAT).
  std::function<bool(const std::string& archiveType, const std::string& directory,
                     const std::string& archiveName, const std::vector<std::string>& fileNames)>
      PackSeveral;
  // The archive type of a file ("ZIP", ...), as the unpacker would choose it.
  std::function<std::string(const std::string& archivePath)> DetectArchiveType;
  // Unpacks archivePath into the empty directory targetDirectory; the message about it
  // is left to the caller.
  std::function<ArchiverReport(const std::string& archiveType, const std::string& archivePath,
                               const std::string& targetDirectory)>
      Unpack;
  // A yes/no question with an empty title and No selected first; true for Yes.
  std::function<bool(const std::string& question)> AskYesNo;
  // The DOS date and time stamp of the moment (for the members of a direct reply packet);
  // the clock when not set.
  std::function<uint32_t()> DosStampNow;
  // A private directory for unpacking an old reply packet; it must not be RepDirectory.
  std::string unpackDirectory = "OLDREPLY.$$$";
  // A private directory for packing the reply file with HEADERS.DAT; not RepDirectory.
  std::string packDirectory = "NEWREPLY.$$$";
};
extern ReplyPacketServices TheReplyPacketServices;

enum class ReplyWriteMode { kPlain, kDirect };

// The name the board's files get: BoardId without the characters that cannot stand in a
// file name ("/", ".", blanks ...), so a packet's BoardId never leads outside RepDirectory.
// Empty when nothing usable is left.
std::string BoardFileBase();

// The files of the reply packet: the reply file, block 1 (BoardId padded to 128) and every
// stored entry's header block and text blocks; and, for a board that reads the whole To
// and Subject from it when one of them does not fit the header, HEADERS.DAT (else empty).
struct ReplyFiles {
  std::string messages;
  std::string headers;
};
ReplyFiles ReplyPacketFiles();

// The reply file as bytes.
std::string ReplyFileBytes();

// Writes the reply store as RepDirectory + BoardId + ".MSG" (plain) or as the reply
// packet RepDirectory + BoardId + ".REP" (direct). With an empty store, writes nothing and
// deletes the reply packet. Reports failures itself; false when the replies were not saved.
bool WriteReplyPacket(ReplyWriteMode mode);

// Writes the reply packet directly after the store changed (a reply stored, killed or its
// header changed). When it cannot be written the replies stay in the store and one box
// says so, naming the file and the reason: they are written at the next store or at the
// close. False then.
bool SaveChangedReplies();

// The closing step: writes the reply file and packs it with the packer of archiveType; when
// packing fails the reply packet is written directly and a warning shown.
void FinishReplyPacket(const std::string& archiveType);

// Reads the replies of RepDirectory + BoardId + ".REP" into the store, or those of a
// BoardId + ".MSG" left there without a reply packet. packetPath is the packet file (empty
// when resuming), whose stamp decides whether the erase question is asked; "erasing" renames
// the reply packet to NAME.OLD (".OLD2" ... when older ones are there, never replaced). A file that
// cannot be read back whole (the unpacker failed or warned, no reply file in it, block 1
// names another board, an entry cut short, more than 1000 replies) keeps what was read,
// is renamed aside to NAME.BAD and the user is told in one message box. False only when
// such a file could not be renamed: the packet must not be opened then.
bool LoadOldReplies(const std::string& packetPath);

}  // namespace qwk
