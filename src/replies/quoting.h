// The quoted file: the message being replied to, each line marked with the sender's
// initials and the quote string, written into the work directory before the editor runs.
#pragma once
#include <string>
#include <vector>

#include "qwk/message_entry.h"

namespace replies {

constexpr size_t kInitialsMax = 5;

// Initials of a message's sender: from the sysop's name for "SYSOP" (its last word, the
// title, left out), from a "FROM:" line among the first three lines for "NETMAIL" ("NE"
// without one), the first letters of the words of any other name (the first two letters
// of a one-word name). At most 5 characters.
std::string SenderInitials(const std::string& from, const std::string& sysopName,
                           const std::vector<std::string>& lines);

// The "->BOARD" line that routes a reply to relayed mail back through the relay; false
// when the message is not relayed mail.
bool RoutingLine(const std::vector<std::string>& lines, std::string& routing);

// The message's lines with their quote prefixes (QSTYLE, QSTRING), CR LF at each end; a
// line longer than a reply's line is wrapped at words, each piece quoted. UTF-8 lines
// (utf8 set) are measured in columns.
std::string QuotedLines(const std::vector<std::string>& lines, const std::string& initials, bool utf8 = false);

// Creates fileName with the header (REPLYHEADER), the routing line and the quoted lines
// of message, whose own lines are lines, in UTF-8 when utf8 is set, else in CP437. False
// on any I/O error.
bool WriteQuote(const std::string& fileName, const qwk::MessageEntry& message,
                const std::vector<std::string>& lines, bool utf8 = false);

}  // namespace replies
