#include "replies/reply_store_ops.h"

#include <memory>
#include <vector>

#include "platform/utf8.h"
#include "qwk/conference_table.h"
#include "qwk/message_text.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_store.h"
#include "qwk/reply_target.h"
#include "replies/compose_buffer.h"
#include "replies/compose_charset.h"
#include "replies/part_split.h"
#include "replies/reply_parts.h"
#include "replies/taglines.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

// The text of one part as it is filled: blanks, lines ended by 0xE3 (LF in a UTF-8 reply)
// written over them.
class PartBuffer {
 public:
  explicit PartBuffer(char lineEnd) : bytes_(kPartBufferSize, ' '), lineEnd_(lineEnd) {}
  // The parts are cut so that every line fits; a line that still did not (longer than a
  // whole part) is left out.
  void Add(const std::string& line) {
    if (line.size() + fill_ > kPartBufferSize - 1) return;
    bytes_.replace(fill_, line.size(), line);
    fill_ += line.size();
    bytes_[fill_++] = lineEnd_;
  }
  int TextBlocks() const { return static_cast<int>(fill_ / qwk::kBlockSize) + 1; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  char lineEnd_;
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

std::vector<std::string> TailLines(const ComposeBuffer& buffer) {
  if (!TaglinesOn() || ui::Trim(buffer.Tagline).empty()) return {};
  return {TearLine(), TaglineLine(buffer)};
}

// Stores every part for one addressee; false when the store refused one.
bool StoreParts(const ComposeBuffer& buffer, const std::vector<PartRange>& ranges,
                const std::vector<std::string>& tail, const Addressee& addressee, const StoreMoment& moment) {
  const std::vector<std::string>& lines = buffer.ComposeLines;
  const int parts = static_cast<int>(ranges.size());
  for (int part = 1; part <= parts; ++part) {
    const PartRange& range = ranges[static_cast<size_t>(part - 1)];
    PartBuffer text(buffer.Utf8 ? '\n' : qwk::kLineEnd);
    if (part > 1) text.Add(kContinuedFrom);
    for (size_t line = range.begin; line < range.end; ++line) text.Add(lines[line]);
    if (part < parts) text.Add(kContinuedTo);
    for (const std::string& line : tail) text.Add(line);
    if (!AddReplyEntry(text.Bytes(), text.TextBlocks(), addressee, moment, {part, parts})) return false;
  }
  return true;
}

// True when the board would take the line for a header line of its own instead of text:
// Synchronet reads a first line starting with "@" as a control line, and a QWKE board
// (Synchronet also in e-mail) one starting with "To:", "From:" or "Subject:".
bool ReadAsHeaderLine(const std::string& line, int16_t conference) {
  const qwk::ReplyTarget target = qwk::CurrentReplyTarget();
  if (target.Synchronet && line.starts_with('@')) return true;
  if (!target.QwkeKludges && !(target.Synchronet && conference == 0)) return false;
  const std::string upper = ui::UpperCase(line);
  return upper.starts_with("TO:") || upper.starts_with("FROM:") || upper.starts_with("SUBJECT:");
}

// A first text line the board would take for a header line gets a blank before it; the
// user is told.
void GuardFirstLine(ComposeBuffer& buffer) {
  for (std::string& line : buffer.ComposeLines) {
    if (ui::Trim(line).empty()) continue;
    if (!ReadAsHeaderLine(line, buffer.Conference)) return;
    line.insert(0, 1, ' ');
    ui::ShowMessage(kFirstLineGuarded, ui::kWarningTitle);
    return;
  }
}

}  // namespace

bool StoreIsFull() {
  if (qwk::ReplyCount() < qwk::kMaxReplies) return false;
  ui::ShowMessage(kStoreFullMessage, ui::kErrorTitle);
  return true;
}

std::string ReplySubject(const ComposeBuffer& buffer, PartNumber number) {
  std::string subject =
      ((buffer.ReturnReceipt ? "RRR" : "") + buffer.Subject).substr(0, static_cast<size_t>(qwk::ReplySubjectMax()));
  if (buffer.Utf8) subject = std::string(platform::WithoutCutUtf8(subject));
  if (number.parts == 1) return subject;
  // A board that reads long subjects gets the whole subject with the marker behind it.
  if (qwk::CurrentReplyTarget().ReadsLongFields()) return qwk::LongMarkedSubject(subject, number.part, number.parts);
  return MarkedSubject(subject, number.part, number.parts);
}

bool AddReplyEntry(const std::string& text, int textBlocks, const Addressee& addressee, const StoreMoment& moment,
                   PartNumber number) {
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
  entry->Subject = ReplySubject(buffer, number);
  entry->ReferTo = buffer.ReferTo;
  entry->InReplyTo = buffer.InReplyTo;
  entry->Blocks = static_cast<uint8_t>(textBlocks + 1);
  entry->Flags = buffer.Utf8 ? qwk::kFlagUtf8 : 0;
  return qwk::AppendReply(std::move(entry));
}

bool StoreComposed() {
  ComposeBuffer& buffer = TheComposeBuffer;
  StoreMoment moment;
  ui::GetDateTime(moment.Date, moment.Time);
  GuardFirstLine(buffer);
  std::vector<std::string> tail = TailLines(buffer);
  SettleCharset(buffer, tail, StoresAsUtf8(buffer, tail));
  const std::vector<PartRange> ranges = SplitIntoParts(buffer.ComposeLines, tail);
  bool stored = true;
  for (const Addressee& addressee : Addressees(buffer)) {
    if (!StoreParts(buffer, ranges, tail, addressee, moment)) {
      stored = false;
      break;
    }
  }
  // What was stored is written even when the store filled up on the way.
  qwk::SaveChangedReplies();
  return stored;
}

void KillStoredReply(int index, bool clearMark) {
  KillReply(index, clearMark);
  qwk::SaveChangedReplies();
}

}  // namespace replies
