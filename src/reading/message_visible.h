// Which messages a walk through a conference shows: read ones only with READAGAIN (or
// when the walk ignores the read state), and none that the twit list hides.
#pragma once
#include "qwk/message_entry.h"

namespace reading {

// False when the message is read (unless ignoreRead or READAGAIN) or when the twit list
// names its From or To (bare, or after "F:" / "T:") or an "S:" entry occurs in its
// upper-cased Subject.
bool MessageVisible(const qwk::MessageEntry& message, bool ignoreRead);

}  // namespace reading
