#include "replies/prepare_reply_file.h"

#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/reply_store.h"
#include "replies/display_lines.h"
#include "replies/reply_parts.h"
#include "replies/taglines.h"
#include "ui/io_errors.h"

namespace replies {
namespace {

constexpr const char* kContinuedFrom = ">>> Continued from previous message";
constexpr const char* kContinuedTo = ">>> Continued to next message";

// How many lines the user wrote: the lines before the last tear line (from the second
// line on) when taglines are on.
size_t WrittenLineCount(const std::vector<std::string>& lines) {
  if (!TaglinesOn()) return lines.size();
  const std::string tearLine = TearLine();
  for (size_t i = lines.size(); i-- > 1;) {
    if (lines[i] == tearLine) return i;
  }
  return lines.size();
}

void AddPartLines(const std::vector<std::string>& lines, std::vector<std::string>& out) {
  const size_t kept = WrittenLineCount(lines);
  for (size_t i = 0; i < kept; ++i) {
    if (i == 0 && lines[i].rfind(kContinuedFrom, 0) == 0) continue;
    if (i + 1 == kept && lines[i] == kContinuedTo) continue;
    out.push_back(lines[i]);
  }
}

}  // namespace

std::vector<std::string> StoredReplyLines(int index) {
  std::vector<std::string> out;
  const int first = FirstPartOf(index);
  const int parts = PartCount(first);
  for (int part = first; part < first + parts; ++part) AddPartLines(DisplayLinesOf(qwk::ReplyAt(part).Text), out);
  return out;
}

bool PrepareReplyFile(const std::string& fileName) {
  std::string text;
  const int current = qwk::CurrentPosition[qwk::kRepliesIndex];
  if (current < qwk::ReplyCount()) {
    for (const std::string& line : StoredReplyLines(current)) text += line + "\r\n";
  }
  int code = platform::WriteWholeFile(fileName, text);
  ui::ClearIoErrors();
  return code == 0;
}

}  // namespace replies
