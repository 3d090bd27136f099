/*
 * Breaks lines into pieces that fit a width, at blanks where possible, and expands tabs.
 * WordWrapPieces asks FirstWordWrapPiece for the first piece of what is left of the line, again
 * and again. It adds up the skips into offsets in the original line, and WrapAtWords copies those
 * pieces out.
 */
#include "ui/long_lines.h"

#include <algorithm>

#include "platform/char_width.h"

#include "ui/text_utilities.h"

namespace ui {

namespace {

constexpr size_t kTabStop = 8;

}  // namespace

std::string ExpandAllTabs(std::string_view line) {
  std::string expanded;
  for (char ch : line) {
    if (ch == '\t') {
      // A tab pads to the next multiple of 8: from size 3 to 8, from size 8 to 16.
      expanded.resize((expanded.size() / kTabStop + 1) * kTabStop, ' ');
    } else {
      expanded.push_back(ch);
    }
  }
  return expanded;
}

LinePiece FirstWordWrapPiece(std::string_view text, size_t width, bool utf8, size_t& skip) {
  const size_t fit = utf8 ? platform::Utf8BytesInColumns(text, width) : std::min(width, text.size());
  if (width == 0 || fit >= text.size()) {
    skip = text.size();
    return {0, text.size()};
  }
  // A blank just past the columns that fit ends the piece as well as one inside them.
  const size_t blank = text.rfind(' ', fit);
  // A blank at 0 would leave an empty piece, so then the cut falls inside the word instead.
  const bool atBlank = blank != std::string_view::npos && blank > 0;
  // A character wider than the whole width still takes a row of its own.
  const size_t cut = atBlank ? blank : std::max<size_t>(fit, utf8 ? platform::Utf8BytesInColumns(text, 2) : 1);
  // Example: "hello world" at width 8 fits 8 bytes and its last blank is at 5, so the piece is
  // "hello" and the next one starts at 6.
  skip = atBlank ? cut + 1 : cut;
  return {0, TrimmedRightView(text.substr(0, cut)).size()};
}

std::vector<LinePiece> WordWrapPieces(std::string_view line, size_t width, bool utf8) {
  std::string_view rest = TrimmedRightView(line);
  std::vector<LinePiece> pieces;
  size_t start = 0;
  for (;;) {
    size_t skip = 0;
    const LinePiece piece = FirstWordWrapPiece(rest, width, utf8, skip);
    pieces.push_back({start, piece.length});
    if (skip >= rest.size()) break;
    rest.remove_prefix(skip);
    // start stays an offset into line because rest is only ever shortened at its front.
    start += skip;
  }
  return pieces;
}

std::vector<std::string> WrapAtWords(std::string_view line, size_t width) {
  std::vector<std::string> pieces;
  // Measured one byte a column, since utf8 is left unset.
  for (const LinePiece& piece : WordWrapPieces(line, width)) {
    pieces.emplace_back(line.substr(piece.start, piece.length));
  }
  return pieces;
}

}  // namespace ui
