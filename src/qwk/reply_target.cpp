/*
 * Turns a packet's extensions into a reply target and merges it with the target a board profile
 * remembered. The merged target sets the To and Subject limits for replies. A target is also
 * written out as a line of words for the profile and read back from one.
 */
#include "qwk/reply_target.h"

#include <sstream>

#include "qwk/message_entry.h"

namespace qwk {
namespace {

constexpr const char* kTag = "REPLIES";
constexpr const char* kHeadersWord = "HEADERS.DAT";
constexpr const char* kQwkeWord = "QWKE";
constexpr const char* kSynchronetWord = "SYNCHRONET";
constexpr const char* kUtf8Word = "UTF-8";

}  // namespace

ReplyTarget TheRememberedReplyTarget;

ReplyTarget ReplyTargetOf(const PacketExtensions& extensions) {
  ReplyTarget target;
  // Synchronet and ViSiON/3 read HEADERS.DAT from a reply packet even when the packet
  // came without one; another board is written one only when it sent one.
  target.HeadersFile = extensions.HasHeadersFile || extensions.FromSynchronet || extensions.FromVision3;
  target.QwkeKludges = extensions.IsQwke;
  target.Synchronet = extensions.FromSynchronet;
  target.Utf8 = extensions.SendsUtf8;
  return target;
}

// Each flag is on when either source has it. So a packet without HEADERS.DAT still gets
// HeadersFile when the remembered target has it.
ReplyTarget CurrentReplyTarget() {
  const ReplyTarget fromPacket = ReplyTargetOf(ThePacketExtensions);
  const ReplyTarget& remembered = TheRememberedReplyTarget;
  return {fromPacket.HeadersFile || remembered.HeadersFile, fromPacket.QwkeKludges || remembered.QwkeKludges,
          fromPacket.Synchronet || remembered.Synchronet, fromPacket.Utf8 || remembered.Utf8};
}

// ReadsLongFields holds when the board reads HEADERS.DAT or QWKE lines. Then the limits are 70 and
// 127; otherwise they are kNameMax and kSubjectMax.
int ReplyToMax() { return CurrentReplyTarget().ReadsLongFields() ? kLongReplyToMax : kNameMax; }
int ReplySubjectMax() { return CurrentReplyTarget().ReadsLongFields() ? kLongReplySubjectMax : kSubjectMax; }

// The tag comes first, then one word per set flag in fixed order. Example: HeadersFile and Utf8
// give "REPLIES HEADERS.DAT UTF-8".
std::string ReplyTargetWords(const ReplyTarget& target) {
  std::string words = kTag;
  if (target.HeadersFile) words += std::string(" ") + kHeadersWord;
  if (target.QwkeKludges) words += std::string(" ") + kQwkeWord;
  if (target.Synchronet) words += std::string(" ") + kSynchronetWord;
  if (target.Utf8) words += std::string(" ") + kUtf8Word;
  return words;
}

ReplyTarget ReplyTargetFromWords(const std::string& words) {
  std::istringstream in(words);
  std::string word;
  ReplyTarget target;
  // A text that does not start with the tag gives an all-false target. After the tag, word order
  // does not matter, and unknown or repeated words change nothing.
  if (!(in >> word) || word != kTag) return target;
  while (in >> word) {
    if (word == kHeadersWord) target.HeadersFile = true;
    if (word == kQwkeWord) target.QwkeKludges = true;
    if (word == kSynchronetWord) target.Synchronet = true;
    if (word == kUtf8Word) target.Utf8 = true;
  }
  return target;
}

}  // namespace qwk
