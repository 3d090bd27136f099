// The lock a running copy of the reader holds on the board whose packet it has open, so
// that two copies (NODE=1 and NODE=2 in one directory) never rewrite the same reply
// packet in turn, each dropping the other's replies.
#pragma once
#include "platform/file_lock.h"

namespace flow {

// Locks the open board's reply packet through the lock file BoardId + ".LCK" beside it in
// RepDirectory. When another running copy holds it, an error box says which copy (its
// process and work directory) and the result is false: the packet must not be opened. A
// directory where no lock file can be made is used unlocked. Once locked, the hidden
// temporary copies of the board's files that a killed reader left beside it are removed.
bool LockBoardReplies(platform::FileLock& lock);

}  // namespace flow
