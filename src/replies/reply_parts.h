// The parts of split replies in the reply store: a reply too long for one message is
// stored as entries whose subjects end in " 1/3", " 2/3", " 3/3"; these find, count and
// remove the parts of one reply.
#pragma once
#include <string>

#include "qwk/message_entry.h"
#include "qwk/part_marker.h"

namespace replies {

using qwk::MarkedSubject;
using qwk::PartMarker;
using qwk::ReadPartMarker;

// Entry b is the part that follows entry a in one reply: same addressee, date, time and
// conference, the same first 19 characters of the subject, and subjects ending in the
// markers n/m and n+1/m.
bool SamePart(const qwk::MessageEntry& a, const qwk::MessageEntry& b);

// Index of the first part of the reply that holds the entry at index.
int FirstPartOf(int index);
// Number of parts of the reply whose first part is at first.
int PartCount(int first);

// Removes every part of the reply that holds the entry at index; with clearMark the
// message it answered loses its replied-to mark. The reply packet is not rewritten.
void KillReply(int index, bool clearMark);

}  // namespace replies
