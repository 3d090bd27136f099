// A message's text as display lines: split as the message window loads it (the text's own
// lines, whole, every one), trailing blanks removed. The message window's own buffers are
// left as they were.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "qwk/message_entry.h"

namespace replies {

// The lines of a text in QWK form (lines ended by 0xE3).
std::vector<std::string> DisplayLinesOf(std::string_view text);

// The lines of a stored reply's text as they were stored: split at 0xE3 only (never cut to
// 80 characters or to 149 lines), trailing blanks removed, the blank fill at its end dropped.
std::vector<std::string> StoredLinesOf(std::string_view text);

// The lines of a packet message, or of a stored reply when isReply is set.
std::vector<std::string> MessageDisplayLines(const qwk::MessageEntry& message, bool isReply);

// The lines of the current message of the current conference.
std::vector<std::string> CurrentMessageDisplayLines(const qwk::MessageEntry& message);

// Every line of a message's text, not only what the message window shows: tabs
// expanded, lines longer than width wrapped at words, trailing blank lines left out.
std::vector<std::string> WholeMessageLines(const qwk::MessageEntry& message, bool isReply, size_t width);

}  // namespace replies
