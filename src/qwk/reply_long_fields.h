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
// boards), CR, LF, 0xE3 (which end a line) and NUL become blanks.
std::string SendableValue(std::string_view value);

// True when the entry's To or Subject does not fit the header's 25 characters.
bool HasLongField(const ReplyEntry& entry);

// The entry's section of HEADERS.DAT, its header at headerOffset of the reply file: CR LF
// lines "Key: value" (Utf8, Conference, To, Subject, In-Reply-To when the entry has one)
// and an empty line.
std::string HeadersSection(int32_t headerOffset, const ReplyEntry& entry);

// The QWKE lines that go before the entry's text: "Subject: " and "To: " for the values
// longer than 25 characters, each ended by 0xE3, then an empty line; empty when both fit.
std::string QwkeFieldLines(const ReplyEntry& entry);

// To and Subject of a reply as HEADERS.DAT or its text's QWKE lines gave them back, and
// the Message-ID it answers (HEADERS.DAT only).
struct LongFields {
  std::string To;
  std::string Subject;
  std::string InReplyTo;
};

// The To, Subject and In-Reply-To of every section of a HEADERS.DAT file, by header offset.
std::map<int32_t, LongFields> ReadReplyHeadersFile(std::string_view bytes);

// Takes the QWKE lines this writer put before a reply's text off the text (lines ended by
// 0xE3): a run of "Subject: " and "To: " lines and the empty line after them, when each
// value is one the header's field was cut from. Their values go into fields; false, with
// the text untouched, when the text does not start so.
bool TakeQwkeFieldLines(std::string& text, const ReplyEntry& entry, LongFields& fields);

}  // namespace qwk
