/*
 * Turns the editor's saved lines into compose-buffer lines, one per loop pass: each pass either
 * takes the next file line (blanks trimmed off the right, tabs expanded for CP437) or puts in a
 * ".PG" because 145 lines have gone by since the last break. A due break first tries to reuse a
 * recent empty line through BreakAtEmptyLine. sinceBreak counts the lines since the last break,
 * whether that break was put in here or came from the file.
 */
#include "replies/reply_text.h"

#include <algorithm>

#include "qwk/message_text.h"
#include "replies/compose_buffer.h"
#include "replies/editor_text.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr size_t kLookBack = 10;
constexpr const char* kPageBreak = ".PG";

// Turns the last empty line among the nine lines before a due break into the break.
bool BreakAtEmptyLine(std::vector<std::string>& lines) {
  // With kLookBack 10 this checks at most nine lines back from the end. lines cannot be empty
  // here, because a break is due only after 145 lines.
  const size_t looked = std::min(lines.size(), kLookBack) - 1;
  for (size_t back = 1; back <= looked; ++back) {
    std::string& line = lines[lines.size() - back];
    if (line.empty()) {
      line = kPageBreak;
      return true;
    }
  }
  return false;
}

bool IsBreakLine(std::string_view fileLine) { return ui::UpperCase(ui::TrimRight(fileLine)) == kPageBreak; }

}  // namespace

std::vector<std::string> ReplyTextLines(const std::vector<std::string>& fileLines, bool& leftOut, bool utf8) {
  std::vector<std::string> lines;
  size_t next = 0;
  int sinceBreak = 0;
  while (lines.size() < static_cast<size_t>(kMaxComposeLines) && next < fileLines.size()) {
    std::string line;
    // A break the file itself puts where one is due is that break, not one more.
    const bool breakDue = sinceBreak >= kPageBreakLines && !IsBreakLine(fileLines[next]);
    if (breakDue && !BreakAtEmptyLine(lines)) {
      line = kPageBreak;
      sinceBreak = 0;
    } else {
      // When an earlier empty line became the break, the file line taken now counts as the first
      // one after that break.
      sinceBreak = breakDue ? 1 : sinceBreak + 1;
      line = ui::TrimRight(utf8 ? fileLines[next] : qwk::ExpandTabs(fileLines[next]));
      ++next;
    }
    // A file line ".pg" in any case, with its trailing blanks gone, is stored as ".PG" and
    // restarts the count.
    if (ui::UpperCase(line) == kPageBreak) {
      line = kPageBreak;
      sinceBreak = 0;
    }
    lines.push_back(std::move(line));
  }
  // True only when some line past the 1000-line limit has text; blank lines that did not fit do
  // not count.
  leftOut = std::any_of(fileLines.begin() + static_cast<std::ptrdiff_t>(next), fileLines.end(),
                        [](const std::string& line) { return !ui::TrimRight(line).empty(); });
  while (lines.size() > 1 && lines.back().empty() && lines[lines.size() - 2].empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> ReplyTextLines(std::string_view fileBytes) {
  bool leftOut = false;
  // Whether lines were left out is not reported by this overload.
  return ReplyTextLines(SplitEditorText(fileBytes, false, true).lines, leftOut);
}

}  // namespace replies
