/*
 * Owns the replies as unique_ptrs and mirrors their order as raw pointers in the Messages list of
 * the Replies conference. Each change to the vector is followed by a sync, so the list never keeps
 * a pointer to an entry that is gone. AppendReply fills only the new slot, unless the list has
 * fallen out of step with the store.
 */
#include "qwk/reply_store.h"

#include <algorithm>
#include <vector>

#include "qwk/conference_table.h"

namespace qwk {
namespace {

std::vector<std::unique_ptr<ReplyEntry>> replies;

// Copies the store's order into the Replies list.
void SyncRepliesList() {
  // Without a Replies list the store still changes; only the mirror is skipped.
  if (!ConferenceTable.Contains(kRepliesIndex) || !ConferenceTable[kRepliesIndex]) return;
  ConferenceEntry& list = *ConferenceTable[kRepliesIndex];
  // Nulls every slot first, so slots past the new count keep no pointer to a removed entry.
  list.Messages.assign(kMaxReplies, nullptr);
  for (size_t i = 0; i < replies.size(); ++i) list.Messages[i] = replies[i].get();
  list.MessageCount = static_cast<uint16_t>(replies.size());
}

}  // namespace

int ReplyCount() { return static_cast<int>(replies.size()); }

ReplyEntry& ReplyAt(int index) { return *replies[static_cast<size_t>(index)]; }

bool AppendReply(std::unique_ptr<ReplyEntry> entry) {
  // On false the entry is destroyed with its unique_ptr.
  if (replies.size() >= static_cast<size_t>(kMaxReplies)) return false;
  if (!ConferenceTable.Contains(kRepliesIndex) || !ConferenceTable[kRepliesIndex]) return false;
  ConferenceEntry& list = *ConferenceTable[kRepliesIndex];
  // A table built after the store was filled must still list every entry (never a gap).
  if (list.MessageCount != replies.size() || list.Messages.size() < static_cast<size_t>(kMaxReplies)) {
    SyncRepliesList();
  }
  // The slot index is the old size, so it is written before push_back grows the vector.
  list.Messages[replies.size()] = entry.get();
  replies.push_back(std::move(entry));
  list.MessageCount = static_cast<uint16_t>(replies.size());
  return true;
}

void RemoveReply(int index) {
  if (index < 0 || index >= ReplyCount()) return;
  replies.erase(replies.begin() + index);
  SyncRepliesList();
}

void MoveLastReplies(int count, int position) {
  const int total = ReplyCount();
  // The block moves to position and the rest shifts right. For example, with total 5 and count 2,
  // position may be 0 to 2; position 3 is where the block already stands.
  if (count <= 0 || count > total || position < 0 || position >= total - count) return;
  std::rotate(replies.begin() + position, replies.end() - count, replies.end());
  SyncRepliesList();
}

void ReorderReplies(const std::vector<int>& order) {
  if (order.size() != replies.size()) return;
  std::vector<bool> taken(replies.size(), false);
  for (int index : order) {
    // order must be a permutation: any out-of-range or repeated index leaves the store unchanged.
    if (index < 0 || index >= ReplyCount() || taken[static_cast<size_t>(index)]) return;
    taken[static_cast<size_t>(index)] = true;
  }
  std::vector<std::unique_ptr<ReplyEntry>> reordered;
  reordered.reserve(replies.size());
  for (int index : order) reordered.push_back(std::move(replies[static_cast<size_t>(index)]));
  replies = std::move(reordered);
  SyncRepliesList();
}

void ReleaseReplies() {
  replies.clear();
  // Leaves the list with every slot null and a count of 0.
  SyncRepliesList();
}

}  // namespace qwk
