/*
 * Moves the current position of the open conference: back one visible message, past or back to a
 * thread, and between a message and its reply; it also asks the door for an attachment. Each move
 * reads and writes qwk::CurrentPosition of qwk::CurrentConference through the helpers below. A
 * move that runs out of messages falls back to the conference moves. zippedFromPersonal carries
 * the start of a zip into Replies over to the zip back.
 */
#include "reading/message_moves.h"

#include "qwk/conference_table.h"
#include "qwk/door_info.h"
#include "qwk/message_sort.h"
#include "reading/conference_moves.h"
#include "reading/list_lookup.h"
#include "reading/message_visible.h"
#include "reading/read_state.h"
#include "reading/reply_hooks.h"
#include "ui/message_box.h"

namespace reading {

namespace {

// The last zip into "Replies" started in "Personal".
bool zippedFromPersonal = false;

qwk::ConferenceEntry& Current() { return qwk::CurrentConferenceEntry(); }

qwk::MessageEntry& At(int position) { return *Current().Messages[static_cast<size_t>(position)]; }

int Position() { return qwk::CurrentPosition[qwk::CurrentConference]; }

void SetPosition(int position) {
  qwk::CurrentPosition[qwk::CurrentConference] = static_cast<uint16_t>(position);
}

}  // namespace

bool PreviousMessage() {
  for (int position = Position() - 1; position >= 0; --position) {
    if (MessageVisible(At(position), true)) {
      SetPosition(position);
      return true;
    }
  }
  return PreviousConference();
}

bool SkipThread() {
  const std::string subject = qwk::ThreadKeyOf(At(Position()));
  // Every message the walk passes without stopping is marked read, hidden ones too.
  for (int position = Position() + 1; position < Current().MessageCount; ++position) {
    qwk::MessageEntry& message = At(position);
    if (MessageVisible(message, false) && qwk::ThreadKeyOf(message) != subject) {
      SetPosition(position);
      return true;
    }
    MarkRead(message);
  }
  return OnToNextConference();
}

void BackToThreadStart() {
  int position = Position() - 1;
  if (position < 0) return;
  const std::string subject = qwk::ThreadKeyOf(At(position));
  while (position > 0 && (!MessageVisible(At(position), true) || qwk::ThreadKeyOf(At(position)) == subject)) --position;
  if (qwk::ThreadKeyOf(At(position)) != subject) {
    const int stop = Position();
    do {
      ++position;
    } while (position < stop && !MessageVisible(At(position), true));
    if (position >= stop) return;
  }
  SetPosition(position);
}

void ZipToCounterpart() {
  const qwk::MessageEntry& shown = At(Position());
  if (qwk::CurrentConference != qwk::kRepliesIndex) {
    // Outside Replies the target is the reply whose ReferTo is this message's number. A start in
    // Personal is remembered so the zip back returns there before trying the message's own
    // conference.
    const bool fromPersonal = qwk::CurrentConference == qwk::kPersonalIndex;
    const int found = FindInConference(qwk::kRepliesIndex, [&](const qwk::MessageEntry& reply) {
      return reply.ReferTo == shown.MsgNumber;
    });
    if (GoTo(qwk::kRepliesIndex, found)) {
      zippedFromPersonal = fromPersonal;
    } else {
      ui::ShowMessage("Corresponding reply not found", "");
    }
    return;
  }
  const int32_t original = shown.ReferTo;
  auto isOriginal = [original](const qwk::MessageEntry& message) { return message.MsgNumber == original; };
  if (zippedFromPersonal) {
    zippedFromPersonal = false;
    if (GoTo(qwk::kPersonalIndex, FindInConference(qwk::kPersonalIndex, isOriginal))) return;
  }
  // The conference searched is the one qwk::ConferenceIndex gives for the reply's MsgNumber.
  const int conference = qwk::ConferenceIndex(shown.MsgNumber);
  if (conference >= 0 && GoTo(conference, FindInConference(conference, isOriginal))) return;
  ui::ShowMessage("Corresponding original message not found", "");
}

void RequestAttachment() {
  if ((qwk::TheDoorInfo.ControlTypes & qwk::kControlRequest) == 0) {
    ui::ShowMessage("Sorry, the REQUEST function is not supported by this door", ui::kWarningTitle);
    return;
  }
  const qwk::MessageEntry& message = At(Position());
  if (!ui::AskYesNo("Do you want to request this attachment?", "")) return;
  const int conference = qwk::ConferenceIndex(message.ConfNumber);
  // The command goes to the message's own conference when ConferenceIndex finds it, else to the
  // current one.
  SendDoorCommand(conference >= 0 ? conference : qwk::CurrentConference, "REQUEST " + std::to_string(message.MsgNumber));
}

}  // namespace reading
