/*
 * Holds the open packet's conference table and owns its message entries. StartConferenceTable puts
 * Replies and Personal at -2 and -1, then AddConference fills the real conferences from index 0
 * through an insertion index kept in this file. Entries come from NewMessageEntry in fixed chunks,
 * and ReleaseConferenceTable drops everything and resets each counter to its starting value.
 */
#include "qwk/conference_table.h"

#include <vector>

#include "qwk/message_text.h"
#include "ui/text_utilities.h"

namespace qwk {

ConferenceArray<std::unique_ptr<ConferenceEntry>> ConferenceTable;
ConferenceArray<uint16_t> CurrentPosition;
int16_t LastConference = -1;
int16_t CurrentConference = kPersonalIndex;

namespace {

int insertionIndex = kRepliesIndex;
// Entries live in chunks that never move, so references to them stay valid while more
// are added; large chunks keep the allocations few.
constexpr size_t kEntriesPerChunk = 1024;
std::vector<std::unique_ptr<MessageEntry[]>> entryChunks;
size_t entriesInLastChunk = kEntriesPerChunk;

}  // namespace

void StartConferenceTable(int16_t lastConference) {
  ReleaseConferenceTable();
  LastConference = lastConference;
  ConferenceTable.Reset(lastConference);
  CurrentPosition.Reset(lastConference);
  insertionIndex = kRepliesIndex;
  AddConference(kRepliesIndex, "Replies");
  // Replies gets all its slots up front as null pointers, and its MessageCount stays 0 here.
  ConferenceTable[kRepliesIndex]->Messages.assign(kMaxReplies, nullptr);
  AddConference(kPersonalIndex, "Personal");
}

void AddConference(int16_t number, const std::string& name) {
  // Example: lastConference 2 gives indexes -2..2; after three real adds the index is 3, outside
  // the array, so any further call does nothing.
  if (!ConferenceTable.Contains(insertionIndex)) return;
  auto entry = std::make_unique<ConferenceEntry>();
  entry->Number = number;
  entry->Name = ui::TrimRight(name);
  ConferenceTable[insertionIndex] = std::move(entry);
  ++insertionIndex;
}

int AddedConferenceCount() { return insertionIndex < 0 ? 0 : insertionIndex; }

int ConferenceIndex(int number) {
  // The search starts at 0, so Replies and Personal are never found by number; slots never filled
  // are null and skipped.
  for (int i = 0; i <= LastConference; ++i) {
    const auto& entry = ConferenceTable[i];
    if (entry && entry->Number == number) return i;
  }
  return -1;
}

bool FindConference(int number, bool makeCurrent) {
  int index = ConferenceIndex(number);
  if (index < 0) return false;
  if (makeCurrent) CurrentConference = static_cast<int16_t>(index);
  return true;
}

int HighestConferenceNumber() {
  int highest = 0;
  for (int i = 0; i <= LastConference; ++i) {
    const auto& entry = ConferenceTable[i];
    if (entry && entry->Number > highest) highest = entry->Number;
  }
  return highest;
}

// There is no check here: a table must be built and the current index must hold an entry.
ConferenceEntry& CurrentConferenceEntry() { return *ConferenceTable[CurrentConference]; }

MessageEntry* CurrentMessageEntry() {
  ConferenceEntry& conference = CurrentConferenceEntry();
  uint16_t position = CurrentPosition[CurrentConference];
  if (position >= conference.MessageCount || position >= conference.Messages.size()) {
    return nullptr;
  }
  return conference.Messages[position];
}

MessageEntry& NewMessageEntry() {
  // entriesInLastChunk starts equal to the chunk size, so the first call allocates. Only the
  // vector of chunk pointers grows; the chunks themselves never move.
  if (entriesInLastChunk == kEntriesPerChunk) {
    entryChunks.push_back(std::make_unique<MessageEntry[]>(kEntriesPerChunk));
    entriesInLastChunk = 0;
  }
  return entryChunks.back()[entriesInLastChunk++];
}

size_t MessageEntryCount() {
  // Example: three chunks with 5 entries used in the last give 2 * 1024 + 5 = 2053.
  return entryChunks.empty() ? 0 : (entryChunks.size() - 1) * kEntriesPerChunk + entriesInLastChunk;
}

MessageEntry& MessageEntryAt(size_t index) {
  // index must be below MessageEntryCount; for example, 1500 is slot 476 of chunk 1.
  return entryChunks[index / kEntriesPerChunk][index % kEntriesPerChunk];
}

void ReleaseConferenceTable() {
  ConferenceTable.Clear();
  CurrentPosition.Clear();
  entryChunks.clear();
  entryChunks.shrink_to_fit();
  entriesInLastChunk = kEntriesPerChunk;
  ReleaseTextPool();
  LastConference = -1;
  CurrentConference = kPersonalIndex;
  insertionIndex = kRepliesIndex;
  MessageTextLoaded = false;
}

}  // namespace qwk
