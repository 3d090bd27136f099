// The parts of split replies in the reply store: a reply too long for one message is
// stored as entries whose subjects end in " 1/3", " 2/3", " 3/3"; these find, count and
// remove the parts of one reply.
#pragma once
#include <string>

#include "qwk/message_entry.h"

namespace replies {

// " 2/3": a blank, the part number, '/', the number of parts; from 10 parts on, where
// that would take more than 5 characters, without the blank ("10/12").
std::string PartMarker(int part, int parts);

// The subject with the part marker written over the end of its first 25 characters
// (padded with blanks to 25 first).
std::string MarkedSubject(const std::string& subject, int part, int parts);

// Reads the part marker at the end of a subject; false when it ends in none.
bool ReadPartMarker(const std::string& subject, int& part, int& parts);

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
