// Reading CONTROL.DAT, the packet's description of itself, into ThePacketInfo and the
// conference table.
#pragma once
#include <string>
#include <string_view>

namespace qwk {

// Reads CONTROL.DAT of the current (work) directory into ThePacketInfo; with buildTable
// also builds the conference table. In profile mode a missing CONTROL.DAT is replaced by
// the board profile boardDirectory + ".CNF" (and an empty MESSAGES.DAT is created). When
// CONTROL.DAT was read and boardDirectory is not empty, the board profile
// boardDirectory + BoardId + ".CNF" is written. A missing file fails silently; a file
// that cannot be read as a control file fails with "Error reading CONTROL.DAT file".
bool ReadControlFile(bool profileMode, bool buildTable, const std::string& boardDirectory);

// The board identifier as it may name files: upper-cased, characters that cannot stand
// in a file name removed, cut to 8. Empty when nothing usable is left.
std::string SafeBoardId(std::string_view word);

}  // namespace qwk
