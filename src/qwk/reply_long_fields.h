// The whole To and Subject of replies, for boards that read more than the header's 25
// characters: the reply packet's HEADERS.DAT, a section per reply named by the lower-case
// hexadecimal offset of its header in the reply file, and the QWKE "Subject:" and "To:"
// lines at the top of a reply's text; and reading both back from an old reply packet.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "qwk/message_entry.h"

namespace qwk {

inline constexpr const char* kHeadersFileName = "HEADERS.DAT";

// The value as HEADERS.DAT and the QWKE lines carry it: 0xFF (which ends a value for some
// boards), CR, LF, 0xE3 (which end a line) and NUL become blanks. In a UTF-8 value 0xE3
// starts a character and stays.
std::string SendableValue(std::string_view value, bool utf8 = false);

inline bool IsUtf8Reply(const MessageEntry& entry) { return (entry.Flags & kFlagUtf8) != 0; }

// What ends the lines of the entry's text: LF in a UTF-8 reply, else 0xE3.
char ReplyLineEnd(const ReplyEntry& entry);

// A To, From or Subject of the entry as its header block carries it: in CP437, so the
// header of a UTF-8 reply gets "?" for what CP437 lacks (and is never cut inside a
// character).
std::string ReplyHeaderField(std::string_view value, const ReplyEntry& entry);

// True when the entry's To or Subject does not fit the header's 25 characters.
bool HasLongField(const ReplyEntry& entry);

// True when the header block cannot carry the entry's To and Subject: one is too long,
// or the reply is UTF-8.
bool NeedsHeadersSection(const ReplyEntry& entry);

// The entry's section of HEADERS.DAT, its header at headerOffset of the reply file: CR LF
// lines "Key: value" (Utf8, Conference, To, Subject, In-Reply-To when the entry has one)
// and an empty line.
std::string HeadersSection(int32_t headerOffset, const ReplyEntry& entry);

// The QWKE lines that go before the entry's text: "Subject: " and "To: " for the values
// longer than 25 characters, each ended by the text's line end, then an empty line; empty
// when both fit.
std::string QwkeFieldLines(const ReplyEntry& entry);

// To and Subject of a reply as HEADERS.DAT or its text's QWKE lines gave them back, the
// Message-ID it answers and whether it is UTF-8 (HEADERS.DAT only).
struct LongFields {
  std::string To;
  std::string Subject;
  std::string InReplyTo;
  bool Utf8 = false;
};

// The To, Subject and In-Reply-To of every section of a HEADERS.DAT file, by header offset.
std::map<int32_t, LongFields> ReadReplyHeadersFile(std::string_view bytes);

// The Message-ID the open packet's HEADERS.DAT gives a message of the packet; empty when
// it gives none.
std::string MessageIdOf(const MessageEntry& message);

// Takes the QWKE lines this writer put before a reply's text off the text (lines ended as
// the entry's are): a run of "Subject: " and "To: " lines and the empty line after them, when each
// value is one the header's field was cut from. Their values go into fields; false, with
// the text untouched, when the text does not start so.
bool TakeQwkeFieldLines(std::string& text, const ReplyEntry& entry, LongFields& fields);

}  // namespace qwk
