#include "reading/line_index.h"

#include <algorithm>

#include "reading/colour_line.h"

namespace reading {

namespace {
constexpr char kCtrlZ = 0x1A;
}

int LineIndexCapacity(long freeBytes) {
  if (freeBytes < kViewerReserveBytes) return 0;
  return static_cast<int>(
      std::min<long>(kMaxViewerLines, (freeBytes - kViewerReserveBytes) / kLineIndexEntryBytes));
}

ViewText::ViewText(std::string contents)
    : contents_(std::move(contents)), end_(std::min(contents_.find(kCtrlZ), contents_.size())) {}

std::string_view ViewText::LineFrom(size_t pos) const {
  if (pos >= end_) return {};
  size_t stop = pos;
  while (stop < end_ && contents_[stop] != '\r' && contents_[stop] != '\n') ++stop;
  return std::string_view(contents_).substr(pos, stop - pos);
}

size_t ViewText::AfterLineEnd(size_t pos) const {
  if (pos >= end_) return end_;
  if (contents_[pos] == '\r' && pos + 1 < end_ && contents_[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

std::vector<LineStart> BuildLineIndex(const ViewText& text, ui::Attr startAttr, int capacity) {
  std::vector<LineStart> index;
  size_t pos = 0;
  ui::Attr attr = startAttr;
  while (pos < text.Size() && static_cast<int>(index.size()) < capacity) {
    index.push_back({static_cast<uint32_t>(pos), attr});
    const std::string_view line = text.LineFrom(pos);
    const RenderedRow row = RenderColourLine(line, attr);
    attr = row.endAttr;
    pos = row.next < line.size() ? pos + row.next : text.AfterLineEnd(pos + line.size());
  }
  return index;
}

}  // namespace reading
