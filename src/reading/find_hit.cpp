/*
 * Stores the last find hit and the shown message's identity, and builds an identity from a list
 * entry.
 */
#include "reading/find_hit.h"

#include "qwk/conference_table.h"

namespace reading {

FindHitPlace FindHit;
int64_t ShownMessageIdentity = -1;

int64_t MessageIdentity(int conferenceIndex, int position) {
  // The Replies list keeps the store's order.
  if (conferenceIndex == qwk::kRepliesIndex) return -2 - position;
  const qwk::MessageEntry& message = *qwk::ConferenceTable[conferenceIndex]->Messages[static_cast<size_t>(position)];
  // Conference 3, message 12 gives 3 * 65536 + 12 = 196620.
  return message.MsgNumber + static_cast<int64_t>(message.ConfNumber) * 65536;
}

}  // namespace reading
