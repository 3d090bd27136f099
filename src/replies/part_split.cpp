#include "replies/part_split.h"

#include <string_view>

#include "qwk/message_entry.h"
#include "replies/reply_text.h"

namespace replies {
namespace {

// The most bytes of a part: its text blocks are (bytes div 128) + 1.
constexpr size_t kMaxPartBytes = static_cast<size_t>(kMaxPartTextBlocks) * qwk::kBlockSize - 1;

size_t StoredSize(std::string_view line) { return line.size() + 1; }  // the line and its 0xE3

size_t StoredSize(const std::vector<std::string>& lines, PartRange range) {
  size_t size = 0;
  for (size_t i = range.begin; i < range.end; ++i) size += StoredSize(lines[i]);
  return size;
}

bool OnlyEmptyLines(const std::vector<std::string>& lines, PartRange range) {
  for (size_t i = range.begin; i < range.end; ++i) {
    if (!lines[i].empty()) return false;
  }
  return true;
}

// The stretches between ".PG" lines; a last stretch of empty lines is no part of its own.
std::vector<PartRange> PagedStretches(const std::vector<std::string>& lines) {
  std::vector<PartRange> stretches;
  size_t begin = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!IsPageBreak(lines[i])) continue;
    stretches.push_back({begin, i});
    begin = i + 1;
  }
  stretches.push_back({begin, lines.size()});
  while (stretches.size() > 1 && OnlyEmptyLines(lines, stretches.back())) stretches.pop_back();
  return stretches;
}

// Cuts the stretch into parts of at most room bytes each (a line larger than room alone)
// and at most as many lines as the editor's text takes before it puts in a break, so that
// editing the reply gives the same parts.
void CutToRoom(const std::vector<std::string>& lines, PartRange stretch, size_t room, std::vector<PartRange>& parts) {
  size_t begin = stretch.begin, used = 0;
  for (size_t i = stretch.begin; i < stretch.end; ++i) {
    const bool full = used + StoredSize(lines[i]) > room || i - begin >= static_cast<size_t>(kPageBreakLines);
    if (full && i > begin) {
      parts.push_back({begin, i});
      begin = i;
      used = 0;
    }
    used += StoredSize(lines[i]);
  }
  parts.push_back({begin, stretch.end});
}

size_t RoomBeside(size_t taken) { return taken < kMaxPartBytes ? kMaxPartBytes - taken : 0; }

}  // namespace

bool IsPageBreak(const std::string& line) { return line.rfind(kPageBreakLine, 0) == 0; }

std::vector<PartRange> SplitIntoParts(const std::vector<std::string>& lines, const std::vector<std::string>& tailLines) {
  const std::vector<PartRange> stretches = PagedStretches(lines);
  const size_t tail = StoredSize(tailLines, {0, tailLines.size()});
  const PartRange& first = stretches[0];
  const bool fitsAlone = stretches.size() == 1 && StoredSize(lines, first) <= RoomBeside(tail) &&
                         first.end - first.begin <= static_cast<size_t>(kPageBreakLines);
  if (fitsAlone) return stretches;
  const size_t room = RoomBeside(tail + StoredSize(kContinuedFrom) + StoredSize(kContinuedTo));
  std::vector<PartRange> parts;
  for (const PartRange& stretch : stretches) CutToRoom(lines, stretch, room, parts);
  return parts;
}

}  // namespace replies
