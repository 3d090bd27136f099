// The message index: one line per message (or reply) of a conference, as wide as the
// window (78 characters at 80 columns), from which the user picks the message to read,
// marks, sorts, prints, saves and kills replies.
#pragma once
#include <cstddef>
#include <string>

#include "qwk/message_entry.h"

namespace reading {

// Runs the index of the conference at a table index. True when a message was chosen: its
// position is then the conference's CurrentPosition. False on Esc and when the last
// reply was killed.
bool MessageIndex(int conferenceIndex);

// The one-time message sort menu (Number, From, To, Subject); true when a sort was made.
bool MessageSortMenu(int conferenceIndex);

// The index's width at 80 columns.
constexpr int kIndexLineWidth = 78;

// The widths of the From and To columns (each with the blank after it) and of the
// Subject column in an index line lineWidth wide: today's 20, 20 and 25 at 78; wider,
// the names grow by a quarter of the extra each up to a whole name, the subject takes
// the rest.
struct IndexColumns {
  size_t name = 20;
  size_t subject = 25;
};
IndexColumns IndexColumnsFor(int lineWidth);

// The index line of the entry at position of the conference, lineWidth columns wide (a
// UTF-8 message's line is UTF-8). A subject longer than its column is cut with "..." at
// its end, except on the highlighted line, where it takes the room of the name columns
// too. In the thread order the subject of a message under the first of its thread is
// indented.
std::string MessageIndexLine(int conferenceIndex, int position, int lineWidth = kIndexLineWidth,
                             bool highlighted = false);

// The bottom frame's caption over the columns of an index lineWidth wide.
std::string IndexCaption(bool replies, int lineWidth = kIndexLineWidth);

}  // namespace reading
