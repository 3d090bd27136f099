// The message window: the header of the current message above its scrollable text, and
// the key loop that dispatches every reading command. It starts in the conference window
// and ends when the user leaves that with Esc (or through a quick exit). The find hit it
// marks and the identity of the message it shows last are in find_hit.h.
#pragma once

namespace reading {

// Runs the message window on the open packet until the user leaves it.
void MessageWindow();

}  // namespace reading
