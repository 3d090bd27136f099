/*
 * Holds the installed compose commands; each wrapper hands its member to Run, which calls it only
 * when one is installed.
 */
#include "reading/compose_commands.h"

namespace reading {

ComposeCommands TheComposeCommands;

namespace {

void Run(const std::function<void()>& command) {
  if (command) command();
}

}  // namespace

void ReplyToMessage() { Run(TheComposeCommands.ReplyToMessage); }
void EditReply() { Run(TheComposeCommands.EditReply); }
void ForwardMessage() { Run(TheComposeCommands.ForwardMessage); }

}  // namespace reading
