// Moving between conferences while reading: on past the last message of a conference,
// back before its first, and where a conference is entered.
#pragma once

namespace reading {

// The message window's next-message command: the next visible message of the current
// conference, else the conference window on the next conference with messages. False
// when the user left that window with Esc.
bool NextMessage();

// The nearest conference below the current one that has messages, offered in the
// conference window to be entered at its last visible message. True (nothing happens)
// when there is none; false when the user left the window with Esc.
bool PreviousConference();

// Resets the current conference's position and makes the next conference with messages
// current (after the last, "Personal" again, once saying so), then runs the conference
// window on it. False when the user left it with Esc.
bool OnToNextConference();

// The position the conference is entered at: from returnTo's end backwards, else from its
// stored position forwards, over messages that are not visible.
int EntryPosition(int conferenceIndex, bool atEnd);

// The last message visible with the read state ignored, searching backwards (0 when none).
int LastVisiblePosition(int conferenceIndex);

}  // namespace reading
