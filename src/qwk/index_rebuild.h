// Rebuilding a packet's index files (NNN.NDX per conference and PERSONAL.NDX) from the
// headers of MESSAGES.DAT, for packets that come without them or ask for it (*.RD).
#pragma once
#include <cstdint>
#include <string>

namespace qwk {

// Name of a conference's index file: the number with at least three digits + ".NDX".
std::string IndexFileName(uint16_t conferenceNumber);

// Deletes every *.NDX of the current (work) directory and writes new ones from the open
// MESSAGES.DAT. On a file error shows it and returns false.
bool RebuildIndexFiles();

}  // namespace qwk
