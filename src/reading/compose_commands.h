// The compose commands of the message window that reply_hooks.h does not carry: reply,
// edit a stored reply, forward. The reply composer installs them; until then each does
// nothing. (New messages, door commands and killing replies go through reply_hooks.h.)
#pragma once
#include <functional>

namespace reading {

struct ComposeCommands {
  // Replies to the current message of the current conference.
  std::function<void()> ReplyToMessage;
  // Edits the reply holding the current entry of "Replies".
  std::function<void()> EditReply;
  // Forwards the current message.
  std::function<void()> ForwardMessage;
};

// The installed commands; every member may be empty.
extern ComposeCommands TheComposeCommands;

// Call the installed command, or do nothing.
void ReplyToMessage();
void EditReply();
void ForwardMessage();

}  // namespace reading
