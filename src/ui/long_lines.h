// Lines longer than a line of the screen or of a reply, broken at words so that no text
// is lost.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// The line with tabs expanded to stops every 8 columns, however long it gets.
std::string ExpandAllTabs(std::string_view line);

// Where a piece of a line starts and how long it is.
struct LinePiece {
  size_t start;
  size_t length;
};

// The pieces WrapAtWords cuts the line into, as places in the line (no copies).
std::vector<LinePiece> WordWrapPieces(std::string_view line, size_t width);

// The line without its trailing blanks, in pieces of at most width characters: each
// piece ends at the last blank that fits (the blank itself is dropped), or at width
// inside a longer word. Pieces lose their trailing blanks; a short line is one piece.
std::vector<std::string> WrapAtWords(std::string_view line, size_t width);

}  // namespace ui
