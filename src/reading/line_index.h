// The screen lines of a viewed text file: where each starts and the colour in force there.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reading/colour_line.h"
#include "ui/window.h"

namespace reading {

// Most screen lines a viewer indexes, and the memory it always leaves free.
constexpr int kMaxViewerLines = 10000;
constexpr long kViewerReserveBytes = 10240;
constexpr long kLineIndexEntryBytes = 5;

// Entries that fit in freeBytes after the reserve, at most kMaxViewerLines; 0 when less
// than the reserve is free.
int LineIndexCapacity(long freeBytes);

// The text of a file as the viewer reads it: DOS text lines ended by CR LF, LF or CR; a
// Ctrl-Z ends the text. It is shown in rows of columns cells.
class ViewText {
 public:
  explicit ViewText(std::string contents, int columns = kViewerColumns);
  int Columns() const { return columns_; }
  // The text from pos to the end of its line (without the line end).
  std::string_view LineFrom(size_t pos) const;
  // Where the line holding pos ends (its line end, or the end of the text).
  size_t LineEnd(size_t pos) const;
  // The start of the line after the line end at pos.
  size_t AfterLineEnd(size_t pos) const;
  size_t Size() const { return end_; }
  const std::string& Contents() const { return contents_; }

 private:
  std::string contents_;
  size_t end_;
  int columns_;
};

struct LineStart {
  uint32_t position = 0;
  ui::Attr attr = 0x07;
};

// Renders the text row by row from startAttr, recording each screen line's start, until
// the end of the text or capacity entries. A long line continues on the next screen line.
std::vector<LineStart> BuildLineIndex(const ViewText& text, ui::Attr startAttr, int capacity);

}  // namespace reading
