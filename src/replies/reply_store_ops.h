// Storing the compose buffer in the reply store: its text cut into parts at ".PG" lines,
// each part stored for the addressee and every silicon copy, and the reply packet
// rewritten at once so that nothing stored is lost.
#pragma once
#include <cstdint>
#include <string>

#include "replies/compose_buffer.h"

namespace replies {

inline constexpr const char* kStoreFullMessage = "No more room for replies! (1000 maximum)";
inline constexpr const char* kFirstLineGuarded =
    "The board would read the first line of your text~as a header line, not as text, so a blank~"
    "has been put before it.";
constexpr size_t kPartBufferSize = 12288;

// True when the store has no room for another entry; then it says so.
bool StoreIsFull();

// Where and when one entry goes.
struct Addressee {
  std::string Name;
  int16_t Conference = 0;
};
struct StoreMoment {
  int32_t Date = 0;
  int32_t Time = 0;
};

// Which part of how many an entry is.
struct PartNumber {
  int part = 1;
  int parts = 1;
};

// The subject an entry gets: "RRR" in front when a return receipt is asked for, cut to 25
// characters (or the longer subject the board reads), and for a split reply the part
// marker: written over the end of the 25, or behind a longer subject.
std::string ReplySubject(const ComposeBuffer& buffer, PartNumber number);

// Appends one entry with the first textBlocks x 128 bytes of text and the compose
// buffer's header. False (after saying so) when the store holds 1000 entries.
bool AddReplyEntry(const std::string& text, int textBlocks, const Addressee& addressee, const StoreMoment& moment,
                   PartNumber number = {});

// Stores the compose buffer and rewrites the reply packet. A first text line the board
// would read as a header line gets a blank before it (the user is told). False when a part could not
// be stored; the entries stored before stay. A packet that could not be written is said
// to the user; the entries are in the store all the same.
bool StoreComposed();

// Removes every part of the reply that holds the entry at index (KillReply) and rewrites
// the reply packet, so that a killed reply does not come back after a crash.
void KillStoredReply(int index, bool clearMark);

}  // namespace replies
