// Storing the compose buffer in the reply store: its text cut into parts at ".PG" lines,
// each part stored for the addressee and every silicon copy, and the reply packet
// rewritten at once so that nothing stored is lost.
#pragma once
#include <cstdint>
#include <string>

namespace replies {

inline constexpr const char* kStoreFullMessage = "No more room for replies! (1000 maximum)";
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

// Appends one entry with the first textBlocks x 128 bytes of text and the compose
// buffer's header. False (after saying so) when the store holds 1000 entries.
bool AddReplyEntry(const std::string& text, int textBlocks, const Addressee& addressee,
                   const StoreMoment& moment);

// Stores the compose buffer and rewrites the reply packet. False when a part could not
// be stored or the packet could not be written; the entries stored before stay.
bool StoreComposed();

}  // namespace replies
