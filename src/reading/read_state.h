// The read state of messages: reading marks them read, U marks one unread again, C in
// the conference window catches up with a whole conference, and the conference window
// counts the unread ones. The read marks are flags of the messages (1 read in its
// conference, 2 read in Personal), so the bookmark file keeps them.
#pragma once
#include "qwk/message_entry.h"

namespace reading {

// The messages of the list at a table index that reading it would show as new: neither
// read (in their conference or in Personal) nor hidden by the twit list.
int UnreadCount(int conferenceIndex);

// Marks the message read in the list being read (Personal or its conference), counting
// it in that list's ReadCount the first time.
void MarkRead(qwk::MessageEntry& message);

// U: clears both read marks of a message of the list at conferenceIndex. It stays unread
// while the message window goes on showing it (MarkLeftRead passes it over), until that
// window shows another message or the conference window closes.
void MarkUnread(int conferenceIndex, qwk::MessageEntry& message);

// The message window leaves the message it showed: read (MarkRead), unless the user
// marked it unread while it was shown.
void MarkLeftRead(qwk::MessageEntry& message);

// The message window shows a message anew: a message marked unread is read again the
// next time the user leaves it.
void ForgetMarkedUnread();

// C: after a question (No selected first), marks every message of the list read as
// reading it there would. False when nothing changed: Replies, nothing unread, or No.
bool CatchUp(int conferenceIndex);

}  // namespace reading
