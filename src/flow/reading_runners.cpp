/*
 * Points the open-packet cycle's runners, the reading windows' compose commands and reply hooks,
 * and the reply services' conference picker at the reading and reply modules. Until
 * InstallReadingRunners has run, the cycle's runners are empty and do nothing.
 */
#include "flow/reading_runners.h"

#include "flow/read_packet.h"
#include "qwk/conference_table.h"
#include "reading/compose_commands.h"
#include "reading/conference_window.h"
#include "reading/message_window.h"
#include "reading/read_menu.h"
#include "reading/reply_hooks.h"
#include "replies/compose_operations.h"
#include "replies/reply_parts.h"
#include "replies/reply_services.h"
#include "replies/reply_store_ops.h"

namespace flow {

namespace {

// The conference list in pick mode, from and to conference numbers.
bool PickConference(int16_t& number) {
  // The conference window works with table indexes, not conference numbers, so the number is
  // turned into an index first; a negative index starts the pick at entry 0.
  const int index = qwk::ConferenceIndex(number);
  int16_t picked = static_cast<int16_t>(index >= 0 ? index : 0);
  // A cancelled pick returns false and leaves number as it was.
  if (!reading::ConferenceWindow(false, reading::kNoReturnTo, picked)) return false;
  number = qwk::ConferenceTable[picked]->Number;
  return true;
}

// A board without a packet takes new messages for its first conference.
bool EnterNewMessage() {
  // Entry 0 is read only when LastConference is not negative; otherwise the result is false and no
  // message is entered.
  return qwk::LastConference >= 0 && replies::NewMessage(qwk::ConferenceTable[0]->Number);
}

}  // namespace

void InstallReadingRunners() {
  reading::SetMailRunner(reading::MessageWindow);
  ThePacketRunners.ReadMenu = reading::RunReadMenu;
  ThePacketRunners.MessageWindow = reading::MessageWindow;
  ThePacketRunners.SortConferences = reading::SortConferences;
  ThePacketRunners.EnterNewMessage = EnterNewMessage;
  reading::TheComposeCommands = {replies::ReplyToMessage, replies::EditReply, replies::ForwardMessage};
  // The lambda calls NewMessage and discards its result.
  reading::TheReplyHooks = {[](int number) { replies::NewMessage(number); }, replies::SendDoorCommand,
                            replies::FirstPartOf, replies::PartCount, replies::KillStoredReply};
  replies::TheReplyServices.PickConference = PickConference;
}

}  // namespace flow
