#include "reading/follow_reply.h"

#include <cstddef>
#include <string>
#include <vector>

#include "qwk/conference_table.h"
#include "reading/list_lookup.h"
#include "ui/message_box.h"

namespace reading {

namespace {

// The way back is kept short: the oldest place is dropped first.
constexpr size_t kMaxWayBack = 32;

// A message left by `<`. The entry is found again by its address, so a sort in between
// does not lose it; its number tells a killed reply from one stored in its place.
struct Place {
  int conference;
  const qwk::MessageEntry* entry;
  int32_t number;
};

std::vector<Place> wayBack;

// The list of the conference a message was written in (a reply holds its conference's
// number where a message holds its own).
int ConferenceOf(const qwk::MessageEntry& message) {
  const bool reply = qwk::CurrentConference == qwk::kRepliesIndex;
  return qwk::ConferenceIndex(reply ? message.MsgNumber : message.ConfNumber);
}

}  // namespace

void FollowToOriginal() {
  const qwk::MessageEntry* shown = qwk::CurrentMessageEntry();
  if (shown == nullptr) return;
  const int32_t original = shown->ReferTo;
  if (original <= 0) {
    ui::ShowMessage("This message is not a reply", "");
    return;
  }
  const int conference = ConferenceOf(*shown);
  const int position =
      FindInConference(conference, [original](const qwk::MessageEntry& message) { return message.MsgNumber == original; });
  if (position < 0) {
    ui::ShowMessage("Original message #" + std::to_string(original) + " is not in this packet", "");
    return;
  }
  if (wayBack.size() == kMaxWayBack) wayBack.erase(wayBack.begin());
  wayBack.push_back({qwk::CurrentConference, shown, shown->MsgNumber});
  GoTo(conference, position);
}

void BackFromOriginal() {
  while (!wayBack.empty()) {
    const Place place = wayBack.back();
    wayBack.pop_back();
    const int position = FindInConference(place.conference, [&place](const qwk::MessageEntry& message) {
      return &message == place.entry && message.MsgNumber == place.number;
    });
    if (GoTo(place.conference, position)) return;
  }
  ui::ShowMessage("No message to go back to", "");
}

void ForgetWayBack() { wayBack.clear(); }

}  // namespace reading
