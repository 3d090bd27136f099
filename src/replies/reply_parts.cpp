#include "replies/reply_parts.h"

#include "qwk/conference_table.h"
#include "qwk/reply_store.h"

namespace replies {
namespace {

constexpr size_t kPartMarkerMax = 5;
constexpr size_t kSubjectStemLength = 19;  // what the part marker never overwrites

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

std::string PartMarker(int part, int parts) {
  return (" " + std::to_string(part) + "/" + std::to_string(parts)).substr(0, kPartMarkerMax);
}

bool SamePart(const qwk::MessageEntry& a, const qwk::MessageEntry& b) {
  return a.To == b.To && a.Date == b.Date && a.Time == b.Time && a.MsgNumber == b.MsgNumber &&
         a.Subject.substr(0, kSubjectStemLength) == b.Subject.substr(0, kSubjectStemLength) &&
         a.Subject != b.Subject;
}

int FirstPartOf(int index) {
  while (index > 0 && SamePart(qwk::ReplyAt(index - 1), qwk::ReplyAt(index))) --index;
  return index;
}

int PartCount(int first) {
  int n = 1;
  while (first + n < qwk::ReplyCount() && SamePart(qwk::ReplyAt(first), qwk::ReplyAt(first + n))) ++n;
  return n;
}

void KillReply(int index, bool clearMark) {
  if (index < 0 || index >= qwk::ReplyCount()) return;
  const int first = FirstPartOf(index);
  const int parts = PartCount(first);
  for (int i = 0; i < parts; ++i) {
    if (clearMark) ClearRepliedMark(qwk::ReplyAt(first));
    qwk::RemoveReply(first);
  }
}

}  // namespace replies
