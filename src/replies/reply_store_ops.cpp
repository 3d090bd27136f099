#include "replies/reply_store_ops.h"

#include <memory>
#include <vector>

#include "qwk/conference_table.h"
#include "qwk/message_text.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "replies/compose_buffer.h"
#include "replies/reply_parts.h"
#include "replies/taglines.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

bool IsPageBreak(const std::string& line) { return line.compare(0, 3, ".PG") == 0; }

// The text of one part as it is filled: blanks, lines ended by 0xE3 written over them.
class PartBuffer {
 public:
  PartBuffer() : bytes_(kPartBufferSize, ' ') {}
  // A line that does not fit whole is left out.
  void Add(const std::string& line) {
    if (line.size() + fill_ > kPartBufferSize - 1) return;
    bytes_.replace(fill_, line.size(), line);
    fill_ += line.size();
    bytes_[fill_++] = qwk::kLineEnd;
  }
  int TextBlocks() const { return static_cast<int>(fill_ / qwk::kBlockSize) + 1; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  size_t fill_ = 0;
};

std::vector<Addressee> Addressees(const ComposeBuffer& buffer) {
  std::vector<Addressee> addressees = {{buffer.To, buffer.Conference}};
  if (!buffer.SiliconCopies) return addressees;
  for (const SiliconCopy& copy : buffer.Copies) {
    if (copy.Name.empty() || (copy.Name == buffer.To && copy.Conference == buffer.Conference)) continue;
    addressees.push_back({copy.Name, copy.Conference});
  }
  return addressees;
}

// Writes the part marker over the end of the subject, padded to 25 characters.
void MarkSubject(std::string& subject, int part, int parts) {
  std::string marker = PartMarker(part, parts);
  subject = ui::PadRight(subject, qwk::kSubjectMax).substr(0, qwk::kSubjectMax);
  subject.replace(subject.size() - marker.size(), marker.size(), marker);
}

// Stores every part for one addressee; false when the store refused one.
bool StoreParts(ComposeBuffer& buffer, int parts, const Addressee& addressee, const StoreMoment& moment) {
  const std::vector<std::string>& lines = buffer.ComposeLines;
  const bool withTagline = TaglinesOn() && !ui::Trim(buffer.Tagline).empty();
  size_t line = 0;
  for (int part = 1; line == 0 || line < lines.size(); ++part, ++line) {
    PartBuffer text;
    if (parts > 1 && part > 1) text.Add(">>> Continued from previous message");
    for (; line < lines.size() && !IsPageBreak(lines[line]); ++line) text.Add(lines[line]);
    if (parts > 1 && part < parts) text.Add(">>> Continued to next message");
    if (withTagline) {
      text.Add(TearLine());
      text.Add(TaglineLine(buffer));
    }
    if (parts > 1) MarkSubject(buffer.Subject, part, parts);
    if (!AddReplyEntry(text.Bytes(), text.TextBlocks(), addressee, moment)) return false;
  }
  return true;
}

}  // namespace

bool StoreIsFull() {
  if (qwk::ReplyCount() < qwk::kMaxReplies) return false;
  ui::ShowMessage(kStoreFullMessage, ui::kErrorTitle);
  return true;
}

bool AddReplyEntry(const std::string& text, int textBlocks, const Addressee& addressee,
                   const StoreMoment& moment) {
  if (StoreIsFull()) return false;
  const ComposeBuffer& buffer = TheComposeBuffer;
  auto entry = std::make_unique<qwk::ReplyEntry>();
  entry->Text = text.substr(0, static_cast<size_t>(textBlocks) * qwk::kBlockSize);
  entry->Status = buffer.Private ? '*' : ' ';
  entry->Date = moment.Date;
  entry->Time = moment.Time;
  entry->MsgNumber = addressee.Conference;
  entry->ConfNumber = static_cast<uint16_t>(addressee.Conference);
  entry->To = addressee.Name;
  entry->From = buffer.From;
  entry->Subject = ((buffer.ReturnReceipt ? "RRR" : "") + buffer.Subject).substr(0, qwk::kSubjectMax);
  entry->ReferTo = buffer.ReferTo;
  entry->Blocks = static_cast<uint8_t>(textBlocks + 1);
  entry->Flags = 0;
  return qwk::AppendReply(std::move(entry));
}

bool StoreComposed() {
  ComposeBuffer& buffer = TheComposeBuffer;
  StoreMoment moment;
  ui::GetDateTime(moment.Date, moment.Time);
  int parts = 1;
  for (const std::string& line : buffer.ComposeLines) parts += IsPageBreak(line) ? 1 : 0;
  bool stored = true;
  for (const Addressee& addressee : Addressees(buffer)) {
    if (!StoreParts(buffer, parts, addressee, moment)) {
      stored = false;
      break;
    }
  }
  // What was stored is written even when the store filled up on the way.
  return qwk::WriteReplyPacket(qwk::ReplyWriteMode::kDirect) && stored;
}

}  // namespace replies
