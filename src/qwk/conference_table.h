// The conference table of the open packet: one ConferenceEntry per list, indexed from
// -2 (Replies, the reply store) and -1 (Personal) to LastConference (the conferences of
// CONTROL.DAT in table order), with the current message position of every list.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qwk/message_entry.h"

namespace qwk {

constexpr int kRepliesIndex = -2;
constexpr int kPersonalIndex = -1;
constexpr int16_t kMaxLastConference = 16000;
constexpr int kMaxReplies = 1000;
constexpr int kMaxListMessages = 10000;

struct ConferenceEntry {
  int16_t Number = 0;           // -2 Replies, -1 Personal
  std::string Name;             // whole, as CONTROL.DAT has it
  uint16_t MessageCount = 0;    // used slots of Messages
  uint16_t PersonalCount = 0;   // messages also on Personal; for Personal its length
  uint16_t ReadCount = 0;
  // References to entries; the first MessageCount slots are in use. Packet messages
  // are owned by the table (see NewMessageEntry); Replies' entries are ReplyEntry
  // records owned by the reply store.
  std::vector<MessageEntry*> Messages;
  // The list stands in the thread order (the message index then indents replies).
  bool ThreadOrder = false;
};

// An array indexed from -2 to its last index.
template <typename T>
class ConferenceArray {
 public:
  void Reset(int16_t lastIndex) {
    items_.clear();
    items_.resize(static_cast<std::size_t>(lastIndex + 3));
  }
  void Clear() { items_.clear(); }
  bool Contains(int index) const {
    return index >= -2 && index + 2 < static_cast<int>(items_.size());
  }
  T& operator[](int index) { return items_[static_cast<std::size_t>(index + 2)]; }
  const T& operator[](int index) const { return items_[static_cast<std::size_t>(index + 2)]; }

 private:
  std::vector<T> items_;
};

// The open packet's table; empty while no packet is open.
extern ConferenceArray<std::unique_ptr<ConferenceEntry>> ConferenceTable;
extern ConferenceArray<uint16_t> CurrentPosition;
extern int16_t LastConference;   // number of real conferences - 1
extern int16_t CurrentConference;  // index of the conference being read

// Makes an empty table for indexes -2..lastConference with Replies (1000 slots) and
// Personal in place; the insertion index then stands at 0.
void StartConferenceTable(int16_t lastConference);

// Appends a conference at the insertion index and advances it. The name is kept whole
// (trailing blanks dropped). Ignored when the table is full.
void AddConference(int16_t number, const std::string& name);

// Number of real conferences added so far (the insertion index).
int AddedConferenceCount();

// Searches indexes 0..LastConference for the first entry with this number; when found
// and makeCurrent is true, CurrentConference becomes its index.
bool FindConference(int number, bool makeCurrent);

// Index of the first real conference with this number, or -1.
int ConferenceIndex(int number);

// Largest Number among the real conferences; 0 when all are negative or none exist.
int HighestConferenceNumber();

ConferenceEntry& CurrentConferenceEntry();

// The entry at the current conference's CurrentPosition; nullptr when that list has no
// message there.
MessageEntry* CurrentMessageEntry();

// A new packet message entry, owned by the table until ReleaseConferenceTable.
MessageEntry& NewMessageEntry();
// Entries made so far, and one of them by the order in which they were made.
size_t MessageEntryCount();
MessageEntry& MessageEntryAt(size_t index);

// Frees the table, the positions and every packet message entry.
void ReleaseConferenceTable();

}  // namespace qwk
