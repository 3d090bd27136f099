// Rebuilding a packet's index files (NNN.NDX per conference and PERSONAL.NDX) from the
// headers of MESSAGES.DAT, for packets that come without them or ask for it (*.RD).
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qwk {

// Name of a conference's index file: the number with at least three digits + ".NDX".
std::string IndexFileName(uint16_t conferenceNumber);

// The records of the rebuilt index files, byte for byte as written.
struct IndexRecords {
  std::map<uint16_t, std::string> conferences;  // by conference number
  std::string personal;
};

// Called with every header block the rebuild meets and its block number, in file order.
using HeaderVisitor = std::function<void(const char* block, int32_t blockNumber)>;

// Deletes every *.NDX of the current (work) directory and writes new ones from the open
// MESSAGES.DAT; records holds what was written, so the scan need not read it back, and
// visitHeader sees each header that a list will hold as it passes (a list holds at most
// kMaxListMessages; the files hold no more). On a file error shows it and returns false.
bool RebuildIndexFiles(IndexRecords& records, const HeaderVisitor& visitHeader);

}  // namespace qwk
