// Building the message lists of the open packet from MESSAGES.DAT and its index files.
#pragma once
#include <cstdint>

#include "qwk/message_entry.h"

namespace qwk {

constexpr int kIndexRecordSize = 5;

// 0x00FF when the conference at the last table index has a number below 256 (doors that
// write one byte leave garbage in the high byte), otherwise 0xFFFF.
uint16_t ConferenceMask();

// True when the block's message number field holds a whole number.
bool IsHeaderBlock(const char* block);

// Fills entry from a 128-byte header block whose header is block number `blockNumber`.
void EntryFromHeader(const char* block, int32_t blockNumber, uint16_t mask, MessageEntry& entry);

// Reads the header of block `blockNumber` of the open MESSAGES.DAT into entry. False,
// leaving entry untouched, when that block does not lie wholly inside the file (block
// 1, the packet's title, never holds a message).
bool BuildEntry(MessageEntry& entry, int32_t blockNumber);

// Builds the Personal list and every conference list from the index files of the
// current (work) directory, rebuilding them first when there are none or a *.RD file
// asks for it. Needs the conference table and the open MESSAGES.DAT. Records that point
// outside MESSAGES.DAT are left out of the lists.
void ScanMessages();

}  // namespace qwk
