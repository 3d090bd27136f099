/*
 * Moves the reading position between conferences of the shared qwk table. NextMessage steps
 * forward inside qwk::CurrentConference and, past its last visible message, hands over to
 * OnToNextConference, which advances the current conference and runs the conference window on it.
 * EntryPosition and LastVisiblePosition choose where a conference is entered by skipping messages
 * MessageVisible rejects, from the stored position forwards or from the end backwards.
 * PreviousConference searches downwards as far as Replies.
 */
#include "reading/conference_moves.h"

#include <algorithm>

#include "qwk/conference_table.h"
#include "reading/conference_window.h"
#include "reading/message_visible.h"
#include "ui/message_box.h"

namespace reading {

namespace {

int MessageCount(int index) { return qwk::ConferenceTable[index]->MessageCount; }

const qwk::MessageEntry& MessageAt(int index, int position) {
  return *qwk::ConferenceTable[index]->Messages[static_cast<size_t>(position)];
}

// The conference after index that has messages; past the last real conference it goes on
// with Personal (saying so once) and, past the end again, stops at conference 0.
int NextConferenceWithMessages(int index) {
  // wrapped lets the search pass the end only once: the second time it stops at 0, or at
  // LastConference when that is negative (no real conference).
  bool wrapped = false;
  for (;;) {
    ++index;
    if (index > qwk::LastConference) {
      if (wrapped) return std::min(0, static_cast<int>(qwk::LastConference));
      wrapped = true;
      index = qwk::kPersonalIndex;
      ui::ShowMessage("Last message in packet, now rereading messages", "");
    }
    if (MessageCount(index) > 0) return index;
  }
}

}  // namespace

int EntryPosition(int index, bool atEnd) {
  const int last = MessageCount(index) - 1;
  // An empty conference is entered at 0.
  if (last < 0) return 0;
  if (atEnd) {
    int position = last;
    while (position > 0 && !MessageVisible(MessageAt(index, position), false)) --position;
    return position;
  }
  // The stored position is clamped to the last message; the forward search also stops at last even
  // when that one is not visible.
  int position = std::min<int>(qwk::CurrentPosition[index], last);
  while (position < last && !MessageVisible(MessageAt(index, position), false)) ++position;
  return position;
}

int LastVisiblePosition(int index) {
  int position = MessageCount(index) - 1;
  while (position > 0 && !MessageVisible(MessageAt(index, position), true)) --position;
  return std::max(position, 0);
}

bool OnToNextConference() {
  // The conference left behind starts again from 0, and so does the one entered.
  qwk::CurrentPosition[qwk::CurrentConference] = 0;
  const int next = NextConferenceWithMessages(qwk::CurrentConference);
  qwk::CurrentConference = static_cast<int16_t>(next);
  qwk::CurrentPosition[next] = 0;
  return ConferenceWindow(true, kNoReturnTo, qwk::CurrentConference);
}

bool NextMessage() {
  const int index = qwk::CurrentConference;
  for (int position = qwk::CurrentPosition[index] + 1; position < MessageCount(index); ++position) {
    if (MessageVisible(MessageAt(index, position), false)) {
      qwk::CurrentPosition[index] = static_cast<uint16_t>(position);
      return true;
    }
  }
  return OnToNextConference();
}

bool PreviousConference() {
  // Replies (kRepliesIndex) is the lowest conference offered; passing index as returnTo makes
  // EnterConference enter it at its end.
  for (int index = qwk::CurrentConference - 1; index >= qwk::kRepliesIndex; --index) {
    if (MessageCount(index) > 0) {
      qwk::CurrentConference = static_cast<int16_t>(index);
      return ConferenceWindow(true, index, qwk::CurrentConference);
    }
  }
  return true;
}

}  // namespace reading
