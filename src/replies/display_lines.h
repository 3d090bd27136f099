// A message's text as display lines: split as the message window splits it (lines of at
// most 80 characters, at most 149), trailing blanks removed. The message window's own
// buffers are left as they were.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "qwk/message_entry.h"

namespace replies {

// The lines of a text in QWK form (lines ended by 0xE3).
std::vector<std::string> DisplayLinesOf(std::string_view text);

// The lines of a message of the current conference (a stored reply when that is Replies).
std::vector<std::string> MessageDisplayLines(const qwk::MessageEntry& message);

}  // namespace replies
