// The reply store: the ReplyEntry records of the user's replies, listed in order by the
// Replies conference (index -2 of the conference table). The store owns the records; the
// Replies list holds references to them.
#pragma once
#include <memory>
#include <vector>

#include "qwk/message_entry.h"

namespace qwk {

int ReplyCount();
ReplyEntry& ReplyAt(int index);

// Appends an entry to the store and to the Replies list. False (the entry is dropped)
// when the store already holds 1000 entries or no conference table exists.
bool AppendReply(std::unique_ptr<ReplyEntry> entry);

// Removes the entry at index; the later entries move up one place.
void RemoveReply(int index);

// Moves the last count entries to position, shifting the entries from position on
// behind them (an edited reply goes back to the place of the one it replaces).
void MoveLastReplies(int count, int position);

// Puts the entries in a new order: order lists every old index once, in the new order.
// Ignored when it does not.
void ReorderReplies(const std::vector<int>& order);

// Frees every entry and empties the Replies list. Part of closing a packet, together
// with releasing the conference table: the store must be empty before the next packet's
// table is built.
void ReleaseReplies();

}  // namespace qwk
