#include "replies/reply_parts.h"

#include <algorithm>
#include <string_view>

#include "qwk/conference_table.h"
#include "qwk/reply_store.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr size_t kPartMarkerMax = 5;
constexpr size_t kSubjectStemLength = 19;  // what the part marker never overwrites

// A whole number of 1 to 3 digits.
bool ReadNumber(std::string_view digits, int& value) {
  if (digits.empty() || digits.size() > 3) return false;
  value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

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
  std::string marker = std::to_string(part) + "/" + std::to_string(parts);
  return marker.size() < kPartMarkerMax ? " " + marker : marker.substr(0, kPartMarkerMax);
}

std::string MarkedSubject(const std::string& subject, int part, int parts) {
  const std::string marker = PartMarker(part, parts);
  std::string marked = ui::PadRight(subject, qwk::kSubjectMax).substr(0, qwk::kSubjectMax);
  marked.replace(marked.size() - marker.size(), marker.size(), marker);
  return marked;
}

bool ReadPartMarker(const std::string& subject, int& part, int& parts) {
  const std::string_view tail =
      std::string_view(subject).substr(subject.size() - std::min(subject.size(), kPartMarkerMax));
  const size_t slash = tail.find('/');
  if (slash == std::string_view::npos) return false;
  size_t start = tail.rfind(' ', slash);
  start = start == std::string_view::npos ? 0 : start + 1;  // "10/12" has no blank
  return ReadNumber(tail.substr(start, slash - start), part) && ReadNumber(tail.substr(slash + 1), parts);
}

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
  for (int i = 0; i < parts; ++i) {
    if (clearMark) ClearRepliedMark(qwk::ReplyAt(first));
    qwk::RemoveReply(first);
  }
}

}  // namespace replies
