// The message index: one 78-character line per message (or reply) of a conference, from
// which the user picks the message to read, marks, sorts, prints, saves and kills replies.
#pragma once
#include <string>

#include "qwk/message_entry.h"

namespace reading {

// Runs the index of the conference at a table index. True when a message was chosen: its
// position is then the conference's CurrentPosition. False on Esc and when the last
// reply was killed.
bool MessageIndex(int conferenceIndex);

// The one-time message sort menu (Number, From, To, Subject); true when a sort was made.
bool MessageSortMenu(int conferenceIndex);

// The index line of the entry at position of the conference.
std::string MessageIndexLine(int conferenceIndex, int position);

}  // namespace reading
