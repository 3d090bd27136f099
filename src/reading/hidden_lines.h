// The lines of the shown message that its text leaves out: the header lines and control
// lines a board put into the text, and the message's HEADERS.DAT section.
#pragma once
#include <string>
#include <vector>

#include "qwk/message_entry.h"

namespace reading {

// The lines of the view, each wrapped to width columns; empty when the message hides
// nothing.
std::vector<std::string> HiddenLineRows(const qwk::MessageEntry& message, bool isReply, int width);

// Shows them in a list window until Esc (a message box when there are none).
void ShowHiddenLines(const qwk::MessageEntry& message, bool isReply);

}  // namespace reading
