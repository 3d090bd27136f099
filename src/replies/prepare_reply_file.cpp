#include "replies/prepare_reply_file.h"

#include "platform/files.h"
#include "qwk/conference_table.h"
#include "qwk/reply_store.h"
#include "replies/display_lines.h"
#include "replies/part_split.h"
#include "replies/reply_parts.h"
#include "replies/taglines.h"
#include "ui/io_errors.h"

namespace replies {
namespace {

// The lines the user wrote in one part: without the continuation lines the store put
// around them and, when taglines are on, without a tear line followed by a tagline line
// at its end (a "---" line of the user's own stays).
void AddPartLines(const std::vector<std::string>& lines, std::vector<std::string>& out) {
  size_t end = lines.size();
  if (TaglinesOn() && EndsInTagline(lines)) end -= 2;
  size_t begin = 0;
  if (end > 0 && lines[0].rfind(kContinuedFrom, 0) == 0) begin = 1;
  if (end > begin && lines[end - 1] == kContinuedTo) --end;
  out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(begin),
             lines.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace

std::vector<std::string> StoredReplyLines(int index) {
  std::vector<std::string> out;
  const int first = FirstPartOf(index);
  const int parts = PartCount(first);
  for (int part = first; part < first + parts; ++part) {
    if (part > first) out.push_back(kPageBreakLine);
    AddPartLines(StoredLinesOf(qwk::ReplyAt(part)), out);
  }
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
