/*
 * Picks where reading starts in a newly opened packet by setting the shared qwk::CurrentConference
 * and qwk::CurrentPosition from the saved bookmark.
 */
#include "flow/packet_position.h"

#include <algorithm>

#include "qwk/conference_table.h"

namespace flow {

namespace {

int FirstConferenceWithMessages(int start) {
  int index = start;
  while (index <= qwk::LastConference && qwk::ConferenceTable[index]->MessageCount == 0) ++index;
  // When no conference from start onward has messages, reading starts at index 0 if the table has
  // any conference, and otherwise at Personal.
  if (index > qwk::LastConference) index = qwk::LastConference >= 0 ? 0 : qwk::kPersonalIndex;
  return index;
}

}  // namespace

void ChooseCurrentConference(int savedConference, uint16_t savedPosition) {
  int start = savedConference;
  if (!qwk::ConferenceTable.Contains(start) || start > qwk::LastConference) start = qwk::kPersonalIndex;
  int current = FirstConferenceWithMessages(start);
  qwk::CurrentConference = static_cast<int16_t>(current);
  for (int index = qwk::kRepliesIndex; index <= qwk::LastConference; ++index) {
    qwk::CurrentPosition[index] = 0;
  }
  int count = qwk::ConferenceTable[current]->MessageCount;
  // A saved position of 40 in a conference of 25 messages becomes 24.
  qwk::CurrentPosition[current] =
      static_cast<uint16_t>(count == 0 ? 0 : std::min<int>(savedPosition, count - 1));
}

}  // namespace flow
