/*
 * Decides whether an index entry is drawn indented by comparing its thread key with the one of the
 * entry above it in a thread-ordered list; position 0 never is.
 */
#include "reading/thread_view.h"

#include "qwk/conference_table.h"
#include "qwk/message_sort.h"

namespace reading {

bool IndentedInThread(int conferenceIndex, int position) {
  const qwk::ConferenceEntry& list = *qwk::ConferenceTable[conferenceIndex];
  if (!list.ThreadOrder || position <= 0 || position >= list.MessageCount) return false;
  const auto& messages = list.Messages;
  return qwk::ThreadKeyOf(*messages[static_cast<size_t>(position) - 1]) ==
         qwk::ThreadKeyOf(*messages[static_cast<size_t>(position)]);
}

}  // namespace reading
