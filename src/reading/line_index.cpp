/*
 * Splits a viewed file into screen rows. ViewText ends the text at the first Ctrl-Z and finds line
 * ends at CR or LF. BuildLineIndex renders the text row by row to learn where each next row starts
 * and which colour carries into it. That lets a row be drawn later from its stored offset and
 * attribute alone.
 */
#include "reading/line_index.h"

#include <algorithm>

#include "reading/colour_line.h"

namespace reading {

namespace {
constexpr char kCtrlZ = 0x1A;
}

int LineIndexCapacity(long freeBytes) {
  // Below the reserve no line can be indexed.
  if (freeBytes < kViewerReserveBytes) return 0;
  return static_cast<int>(
      std::min<long>(kMaxViewerLines, (freeBytes - kViewerReserveBytes) / kLineIndexEntryBytes));
}

ViewText::ViewText(std::string contents, int columns)
    : contents_(std::move(contents)),
      end_(std::min(contents_.find(kCtrlZ), contents_.size())),
      columns_(columns) {}

size_t ViewText::LineEnd(size_t pos) const {
  return std::min(contents_.find_first_of("\r\n", pos), end_);
}

std::string_view ViewText::LineFrom(size_t pos) const {
  if (pos >= end_) return {};
  return std::string_view(contents_).substr(pos, LineEnd(pos) - pos);
}

size_t ViewText::AfterLineEnd(size_t pos) const {
  if (pos >= end_) return end_;
  // CR followed by LF counts as one break; a lone CR or LF is one break too.
  if (contents_[pos] == '\r' && pos + 1 < end_ && contents_[pos + 1] == '\n') return pos + 2;
  return pos + 1;
}

std::vector<LineStart> BuildLineIndex(const ViewText& text, ui::Attr startAttr, int capacity) {
  std::vector<LineStart> index;
  size_t pos = 0;
  size_t lineEnd = text.LineEnd(0);  // found once per file line, however long
  ui::Attr attr = startAttr;
  while (pos < text.Size() && static_cast<int>(index.size()) < capacity) {
    index.push_back({static_cast<uint32_t>(pos), attr});
    const std::string_view line(text.Contents().data() + pos, lineEnd - pos);
    const RenderedRow row = RenderColourLine(line, attr, text.Columns());
    attr = row.endAttr;
    // A line wider than the screen gives several rows; only after its last row does pos move past
    // the line end.
    if (row.next < line.size()) {
      pos += row.next;
    } else {
      pos = text.AfterLineEnd(lineEnd);
      lineEnd = text.LineEnd(pos);
    }
  }
  return index;
}

}  // namespace reading
