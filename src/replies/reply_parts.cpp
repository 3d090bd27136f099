/*
 * Treats runs of neighbouring store entries as one reply when each pair passes SamePart.
 * FirstPartOf walks back and PartCount walks forward from the first part, and KillReply uses both
 * to remove the whole run.
 */
#include "replies/reply_parts.h"

#include <algorithm>
#include <string_view>

#include "qwk/conference_table.h"
#include "qwk/reply_store.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr size_t kSubjectStemLength = 19;  // what the part marker never overwrites

// Nothing is cleared when the conference is unknown or not loaded; only the first message with the
// referred number loses the mark.
void ClearRepliedMark(const qwk::ReplyEntry& reply) {
  int index = qwk::ConferenceIndex(reply.ConfNumber);
  if (index < 0 || !qwk::ConferenceTable[index]) return;
  qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
  for (int i = 0; i < conference.MessageCount; ++i) {
    qwk::MessageEntry* message = conference.Messages[static_cast<size_t>(i)];
    if (message && message->MsgNumber == reply.ReferTo) {
      message->Flags &= static_cast<uint16_t>(~qwk::kFlagRepliedTo);
      return;
    }
  }
}

}  // namespace

bool SamePart(const qwk::MessageEntry& a, const qwk::MessageEntry& b) {
  if (a.To != b.To || a.Date != b.Date || a.Time != b.Time || a.MsgNumber != b.MsgNumber) return false;
  const std::string subjectA = a.Subject, subjectB = b.Subject;
  if (subjectA.substr(0, kSubjectStemLength) != subjectB.substr(0, kSubjectStemLength)) return false;
  int partA = 0, partsA = 0, partB = 0, partsB = 0;
  return ReadPartMarker(subjectA, partA, partsA) && ReadPartMarker(subjectB, partB, partsB) && partsA == partsB &&
         partB == partA + 1 && partB <= partsB;
}

int FirstPartOf(int index) {
  while (index > 0 && SamePart(qwk::ReplyAt(index - 1), qwk::ReplyAt(index))) --index;
  return index;
}

int PartCount(int first) {
  int n = 1;
  while (first + n < qwk::ReplyCount() && SamePart(qwk::ReplyAt(first + n - 1), qwk::ReplyAt(first + n))) ++n;
  return n;
}

void KillReply(int index, bool clearMark) {
  if (index < 0 || index >= qwk::ReplyCount()) return;
  const int first = FirstPartOf(index);
  const int parts = PartCount(first);
  // Each removal shifts the next part down to index first, so first is removed parts times.
  for (int i = 0; i < parts; ++i) {
    if (clearMark) ClearRepliedMark(qwk::ReplyAt(first));
    qwk::RemoveReply(first);
  }
}

}  // namespace replies
