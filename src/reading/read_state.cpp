/*
 * Keeps the read marks of messages and each conference list's ReadCount in step. MarkRead and
 * CatchUp set the mark chosen by the list being read, and MarkUnread clears both marks.
 * markedUnread remembers the messages unmarked while shown, so that MarkLeftRead does not mark
 * them read again when the user leaves them. ForgetMarkedUnread empties that memory.
 */
#include "reading/read_state.h"

#include <algorithm>
#include <string>
#include <vector>

#include "qwk/conference_table.h"
#include "reading/conference_window.h"
#include "reading/message_visible.h"
#include "ui/message_box.h"

namespace reading {

namespace {

// Marked unread while the message window shows them; few, so a list does.
std::vector<const qwk::MessageEntry*> markedUnread;

// The read mark that reading a message in the list at a table index sets.
uint16_t ReadFlagIn(int conferenceIndex) {
  return conferenceIndex == qwk::kPersonalIndex ? qwk::kFlagReadInPersonal : qwk::kFlagReadInConference;
}

template <typename Visit>
void ForEachMessage(int conferenceIndex, Visit visit) {
  // ConferenceTable must hold a list at conferenceIndex, and its Messages hold MessageCount
  // entries.
  qwk::ConferenceEntry& list = *qwk::ConferenceTable[conferenceIndex];
  for (int i = 0; i < list.MessageCount; ++i) visit(*list.Messages[static_cast<size_t>(i)]);
}

std::string CatchUpQuestion(int conferenceIndex, int unread) {
  const std::string name = ui::LiteralTildes(ConferenceName(conferenceIndex));
  if (unread == 1) return "Mark the unread message of " + name + " as read?";
  return "Mark all " + std::to_string(unread) + " unread messages of " + name + " as read?";
}

}  // namespace

int UnreadCount(int conferenceIndex) {
  int unread = 0;
  ForEachMessage(conferenceIndex, [&unread](const qwk::MessageEntry& message) {
    if (!message.IsRead() && MessageVisible(message, true)) ++unread;
  });
  return unread;
}

void MarkRead(qwk::MessageEntry& message) {
  const uint16_t flag = ReadFlagIn(qwk::CurrentConference);
  // The flag comes from qwk::CurrentConference, not from the list the message belongs to.
  // ReadCount rises only when that flag is newly set.
  if ((message.Flags & flag) != 0) return;
  message.Flags |= flag;
  ++qwk::CurrentConferenceEntry().ReadCount;
}

void MarkUnread(int conferenceIndex, qwk::MessageEntry& message) {
  if (message.IsRead()) {
    uint16_t& readCount = qwk::ConferenceTable[conferenceIndex]->ReadCount;
    // ReadCount never drops below zero.
    if (readCount > 0) --readCount;
  }
  message.Flags &= static_cast<uint16_t>(~qwk::kFlagsRead);
  // Each message is recorded once, however often U is pressed.
  if (std::find(markedUnread.begin(), markedUnread.end(), &message) == markedUnread.end()) {
    markedUnread.push_back(&message);
  }
}

void MarkLeftRead(qwk::MessageEntry& message) {
  if (std::find(markedUnread.begin(), markedUnread.end(), &message) == markedUnread.end()) MarkRead(message);
}

void ForgetMarkedUnread() { markedUnread.clear(); }

bool CatchUp(int conferenceIndex) {
  if (conferenceIndex == qwk::kRepliesIndex) return false;
  const int unread = UnreadCount(conferenceIndex);
  // The count in the question includes only visible unread messages.
  if (unread == 0 || !ui::AskYesNoDefaultNo(CatchUpQuestion(conferenceIndex, unread), "")) return false;
  const uint16_t flag = ReadFlagIn(conferenceIndex);
  // Every message of the list gets the flag, hidden or already read ones too, and ReadCount
  // becomes MessageCount.
  ForEachMessage(conferenceIndex, [flag](qwk::MessageEntry& message) { message.Flags |= flag; });
  qwk::ConferenceEntry& list = *qwk::ConferenceTable[conferenceIndex];
  list.ReadCount = list.MessageCount;
  return true;
}

}  // namespace reading
