// The message window's moves inside the open packet: back one message, through threads,
// and between a message and its reply.
#pragma once
#include "qwk/message_entry.h"

namespace reading {

// `-`: the previous message visible with the read state ignored, else the previous
// conference. False when the user left the conference window with Esc.
bool PreviousMessage();

// Ctrl-PgDn: marks the rest of the thread read and goes on to the next visible message
// of another subject, or on to the next conference. False as for PreviousMessage.
bool SkipThread();

// Ctrl-PgUp: back to the first message of the previous thread.
void BackToThreadStart();

// `Z`: from a message to its reply in "Replies" and back.
void ZipToCounterpart();

// `Q`: asks the door for the current message's attachment.
void RequestAttachment();

}  // namespace reading
