/*
 * Forwards each reply operation to its hook in TheReplyHooks, or uses a fallback when that hook is
 * empty.
 */
#include "reading/reply_hooks.h"

#include "qwk/reply_store.h"

namespace reading {

ReplyHooks TheReplyHooks;

void NewMessage(int conferenceNumber) {
  if (TheReplyHooks.NewMessage) TheReplyHooks.NewMessage(conferenceNumber);
}

void SendDoorCommand(int conferenceIndex, const std::string& command) {
  if (TheReplyHooks.SendDoorCommand) TheReplyHooks.SendDoorCommand(conferenceIndex, command);
}

int FirstPartOf(int index) {
  return TheReplyHooks.FirstPartOf ? TheReplyHooks.FirstPartOf(index) : index;
}

int PartCount(int firstIndex) {
  return TheReplyHooks.PartCount ? TheReplyHooks.PartCount(firstIndex) : 1;
}

void KillReply(int index, bool clearMark) {
  if (TheReplyHooks.KillReply) {
    TheReplyHooks.KillReply(index, clearMark);
    return;
  }
  const int first = FirstPartOf(index);
  // Without a hook, the entry at first is removed PartCount times, stopping early once first is no
  // longer below qwk::ReplyCount. With the default FirstPartOf and PartCount, only the entry at
  // index is removed.
  for (int parts = PartCount(first); parts > 0 && first < qwk::ReplyCount(); --parts) {
    qwk::RemoveReply(first);
  }
}

}  // namespace reading
