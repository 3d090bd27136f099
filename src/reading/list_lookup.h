// Looking an entry up in a list of the open packet, and going to it.
#pragma once
#include "qwk/conference_table.h"

namespace reading {

// Position of the first entry of the list at index for which match holds, or -1 (also
// when there is no such list).
template <typename Match>
int FindInConference(int index, Match match) {
  if (!qwk::ConferenceTable.Contains(index) || !qwk::ConferenceTable[index]) return -1;
  const qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
  for (int i = 0; i < conference.MessageCount; ++i) {
    if (match(*conference.Messages[static_cast<size_t>(i)])) return i;
  }
  return -1;
}

// Makes the entry at position of the list at index current; false (and nothing changed)
// when position is -1.
inline bool GoTo(int index, int position) {
  if (position < 0) return false;
  qwk::CurrentConference = static_cast<int16_t>(index);
  qwk::CurrentPosition[index] = static_cast<uint16_t>(position);
  return true;
}

}  // namespace reading
