// What the board that will read the reply packet understands beyond plain QWK, and so
// what the reply packet carries for it: HEADERS.DAT with the whole To and Subject, and
// QWKE "To:"/"Subject:" lines at the top of a reply's text. Decided from the packet being
// answered, or for a board written to without a packet, from what its profile remembers.
#pragma once
#include <string>

#include "qwk/packet_extensions.h"

namespace qwk {

// The longest To and Subject a reply keeps for a board that reads long values.
constexpr int kLongReplyToMax = 70;
constexpr int kLongReplySubjectMax = 127;

struct ReplyTarget {
  bool HeadersFile = false;  // reads To and Subject from the reply packet's HEADERS.DAT
  bool QwkeKludges = false;  // reads them from "To:"/"Subject:" lines at the top of the text
  bool Synchronet = false;   // takes a first text line starting with "@" as a control line
  bool Utf8 = false;         // marks its own messages "Utf8 = true" in HEADERS.DAT

  bool ReadsLongFields() const { return HeadersFile || QwkeKludges; }
  // Reads a reply marked "Utf8: true" in HEADERS.DAT as UTF-8 with LF line ends:
  // Synchronet, and a board that sends such messages itself. Other boards are sent CP437.
  bool TakesUtf8() const { return Synchronet || (Utf8 && HeadersFile); }
  bool operator==(const ReplyTarget&) const = default;
};

ReplyTarget ReplyTargetOf(const PacketExtensions& extensions);

// What the board profile of a board opened without a packet remembered; empty when a
// packet is opened and after it closes.
extern ReplyTarget TheRememberedReplyTarget;

// The open packet's board: its extensions, or what its profile remembered.
ReplyTarget CurrentReplyTarget();

// The longest To and Subject a reply to the open packet's board keeps: 70 and 127 when
// the board reads long values, else the header's 25.
int ReplyToMax();
int ReplySubjectMax();

// The profile's words for a target ("REPLIES HEADERS.DAT QWKE ...") and back; a text that
// is not such words gives an empty target.
std::string ReplyTargetWords(const ReplyTarget& target);
ReplyTarget ReplyTargetFromWords(const std::string& words);

}  // namespace qwk
