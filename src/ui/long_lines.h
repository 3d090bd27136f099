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

// The first piece of text cut at words to width columns (see WrapAtWords), and in skip
// how many bytes the next piece starts after the piece's start. UTF-8 text (utf8 set) is
// measured in terminal columns and never cut inside a character; other text one byte a
// column.
LinePiece FirstWordWrapPiece(std::string_view text, size_t width, bool utf8, size_t& skip);

// The pieces WrapAtWords cuts the line into, as places in the line (no copies).
std::vector<LinePiece> WordWrapPieces(std::string_view line, size_t width, bool utf8 = false);

// The line without its trailing blanks, in pieces of at most width characters: each
// piece ends at the last blank that fits (the blank itself is dropped), or at width
// inside a longer word. Pieces lose their trailing blanks; a short line is one piece.
std::vector<std::string> WrapAtWords(std::string_view line, size_t width);

}  // namespace ui
