// A message's text as lines for quoting and forwarding: the text's own lines, whole, every
// one, trailing blanks removed. The message window's own buffers are left as they were.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "qwk/message_entry.h"

namespace replies {

// The lines of a stored reply's text as they were stored: split at its line ends only
// (0xE3, LF in a UTF-8 reply; never cut to 80 characters or to 149 lines), trailing
// blanks removed, the blank fill at its end dropped.
std::vector<std::string> StoredLinesOf(std::string_view text, char lineEnd = '\xE3');
std::vector<std::string> StoredLinesOf(const qwk::ReplyEntry& entry);

// The message's own lines, whole (a packet message, or a stored reply when isReply is
// set), in CP437 ('?' for what a UTF-8 text has and CP437 lacks), or in UTF-8 when utf8
// is set: what quoting works from.
std::vector<std::string> MessageTextLines(const qwk::MessageEntry& message, bool isReply, bool utf8 = false);

// Every line of a message's text, not only what the message window shows: tabs
// expanded, lines longer than width wrapped at words, trailing blank lines left out.
std::vector<std::string> WholeMessageLines(const qwk::MessageEntry& message, bool isReply, size_t width);

}  // namespace replies
