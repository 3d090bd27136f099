// The reply operations the reading windows call. The reply composer installs them;
// until then door commands and new messages do nothing and every reply is a group of
// its own, so the windows work on a packet without the composer.
#pragma once
#include <functional>
#include <string>

namespace reading {

struct ReplyHooks {
  // Composes a new message to the conference with this number.
  std::function<void(int conferenceNumber)> NewMessage;
  // Stores a door command ("ADD", "DROP", "RESET 123") for the conference at this index.
  std::function<void(int conferenceIndex, const std::string& command)> SendDoorCommand;
  // The first entry of the reply that holds the entry at index, and how many parts (and
  // silicon copies) the reply starting there has.
  std::function<int(int index)> FirstPartOf;
  std::function<int(int firstIndex)> PartCount;
  // Removes every part of the reply holding the entry at index; clearMark clears the
  // replied-to mark of the message it answers.
  std::function<void(int index, bool clearMark)> KillReply;
};
extern ReplyHooks TheReplyHooks;

// Calls the installed hook or the default described above.
void NewMessage(int conferenceNumber);
void SendDoorCommand(int conferenceIndex, const std::string& command);
int FirstPartOf(int index);
int PartCount(int firstIndex);
void KillReply(int index, bool clearMark);

}  // namespace reading
