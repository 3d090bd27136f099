// One message of the packet (MessageEntry) and one stored reply (ReplyEntry), which
// share their shape so that lists, sorting and display treat both alike.
#pragma once
#include <cstdint>
#include <string>

#include "qwk/pooled_text.h"

namespace qwk {

// Bit values of MessageEntry::Flags. Only the low 8 bits reach the bookmark file.
constexpr uint16_t kFlagReadInConference = 1;
constexpr uint16_t kFlagReadInPersonal = 2;
constexpr uint16_t kFlagRepliedTo = 4;
constexpr uint16_t kFlagMarked = 8;
constexpr uint16_t kFlagSaved = 16;
constexpr uint16_t kFlagsRead = kFlagReadInConference | kFlagReadInPersonal;
// The message's (or reply's) To, From and Subject, and its text, are UTF-8.
constexpr uint16_t kFlagUtf8 = 0x100;

constexpr int kBlockSize = 128;
constexpr int kMaxBlocks = 96;  // header included: the most a reply part or a header step takes
constexpr int kSubjectMax = 25;
constexpr int kNameMax = 25;    // To and From as they stand in a header
// The longest To, From or Subject kept from an extended header or a body's header lines
// (boards write up to 511 bytes; values past this are cut).
constexpr int kLongFieldMax = 1023;

// A packet of 50,000 messages holds that many entries: the texts live in the text pool
// and the members are ordered to leave no padding.
struct MessageEntry {
  int32_t TextOffset = 0;   // byte offset of the first text block in MESSAGES.DAT (N * 128)
  int32_t MsgNumber = 0;    // 0 when the header's number is not a number
  int32_t Date = -1;        // day number, -1 when not valid
  int32_t Time = -1;        // seconds since midnight, -1 when not valid
  int32_t ReferTo = 0;      // 0 when none
  PooledText<kLongFieldMax> To;   // trimmed, upper-case
  PooledText<kLongFieldMax> From;  // trimmed, upper-case
  PooledText<kLongFieldMax> Subject;  // trimmed
  uint16_t ConfNumber = 0;  // after the conference mask
  uint16_t Flags = 0;
  char Status = ' ';        // header status character
  int32_t Blocks = 1;       // header included, as the header states it

  bool IsRead() const { return (Flags & kFlagsRead) != 0; }
};
// A packet of 50,000 messages holds that many entries.
static_assert(sizeof(MessageEntry) <= 48, "a message entry takes at most 48 bytes");

// A stored reply. Its MsgNumber holds the conference number and its text lives in
// memory instead of MESSAGES.DAT: (Blocks - 1) * 128 bytes, CP437 with lines ended by
// 0xE3, or with kFlagUtf8 UTF-8 with lines ended by LF (as the reply packet carries it).
struct ReplyEntry : MessageEntry {
  std::string Text;
  std::string InReplyTo;  // the Message-ID of the message answered, when its board gave one
};

}  // namespace qwk
