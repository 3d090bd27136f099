/*
 * Decodes text one character at a time and writes the result into a row of screen cells.
 * NextCharacter turns the front of the text into a character, its column width and the bytes it
 * took. CellRowWriter::Put places that character and keeps each wide character as a left/right
 * pair of cells. Zero-width marks join the character before them. The writer keeps the span of
 * cells it changed.
 */
#include "ui/cell_row.h"

#include <algorithm>

#include "platform/char_width.h"
#include "platform/cp437.h"
#include "platform/utf8.h"

namespace ui {
namespace {

using platform::Cell;
using platform::CellPart;

constexpr char32_t kReplacement = 0xFFFD;

// Zero-width characters that are no mark: joiners, direction controls (which would
// reorder the terminal's line), the byte order mark and variation selectors (which
// change some terminals' width of the character before them).
bool IsInvisibleFormat(char32_t ch) {
  return (ch >= 0x200B && ch <= 0x200F) || (ch >= 0x202A && ch <= 0x202E) ||
         (ch >= 0x2060 && ch <= 0x2064) || (ch >= 0xFE00 && ch <= 0xFE0F) || ch == 0xFEFF ||
         (ch >= 0xE0100 && ch <= 0xE01EF);
}

// A byte that does not start a valid UTF-8 character shows as its CP437 glyph and uses only that
// byte, so decoding resumes at the next one.
TextCharacter Utf8Character(std::string_view text) {
  const platform::Utf8Step step = platform::DecodeUtf8(text);
  if (step.kind != platform::Utf8Step::Kind::kCharacter) {
    return {platform::Cp437ToUnicode(static_cast<uint8_t>(text[0])), 1, 1};
  }
  const char32_t ch = step.ch;
  // C0 controls and DEL show as their CP437 glyphs rather than reaching the terminal as controls.
  if (ch < 0x20 || ch == 0x7F) return {platform::Cp437ToUnicode(static_cast<uint8_t>(ch)), 1, step.length};
  // C1 control code points show as the replacement character.
  if (ch >= 0x80 && ch < 0xA0) return {kReplacement, 1, step.length};
  if (IsInvisibleFormat(ch)) return {0, 0, step.length};
  // CharColumns may give 0, which Put treats as a combining mark.
  return {ch, platform::CharColumns(ch), step.length};
}

}  // namespace

TextCharacter NextCharacter(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8) return Utf8Character(text);
  // Every CP437 glyph is one column wide.
  return {platform::Cp437ToUnicode(static_cast<uint8_t>(text[0])), 1, 1};
}

CellRowWriter::CellRowWriter(Cell* row, int width, int col)
    : row_(row), width_(width), col_(col), first_(col), end_(col) {}

// Each write goes through here, widening the changed span [first_, end_).
void CellRowWriter::Set(int col, Cell cell) {
  row_[col] = cell;
  first_ = std::min(first_, col);
  end_ = std::max(end_, col + 1);
}

// If columns 4-5 hold a wide character and column 5 is overwritten, column 4 becomes a blank in
// its old attribute.
void CellRowWriter::Release(int col) {
  const CellPart part = row_[col].part;
  int other = -1;
  if (part == CellPart::kWideLeft && col + 1 < width_ && row_[col + 1].part == CellPart::kWideRight) {
    other = col + 1;
  } else if (part == CellPart::kWideRight && col > 0 && row_[col - 1].part == CellPart::kWideLeft) {
    other = col - 1;
  }
  if (other >= 0) Set(other, Cell{U' ', row_[other].attr});
}

void CellRowWriter::AddMark(char32_t mark) {
  int target = lastCharacter_;
  // Before any character is written, a mark joins the cell left of the start column, stepping back
  // from a wide character's right half to its left half.
  if (target < 0 && col_ > 0) {
    target = col_ - 1;
    if (row_[target].part == CellPart::kWideRight && target > 0) --target;
  }
  if (target < 0) return;
  // The mark goes into the first empty slot of the cell's marks; if none is empty, it is dropped.
  Cell cell = row_[target];
  for (char32_t& slot : cell.marks) {
    if (slot == 0) {
      slot = mark;
      Set(target, cell);
      return;
    }
  }
}

bool CellRowWriter::Put(char32_t ch, int columns, uint8_t attr) {
  if (columns == 0) {
    AddMark(ch);
    return true;
  }
  if (col_ >= width_) return false;
  Release(col_);
  // For width 80 and a wide character at column 79, that cell is blanked and col_ becomes 80, so
  // later Puts return false.
  if (col_ + columns > width_) {
    Set(col_, Cell{U' ', attr});
    col_ = width_;
    return false;
  }
  if (columns == 1) {
    Set(col_, Cell{ch, attr});
  } else {
    // A wide character covers two cells, and each of them releases its old partner.
    Release(col_ + 1);
    Set(col_, Cell{ch, attr, CellPart::kWideLeft});
    Set(col_ + 1, Cell{ch, attr, CellPart::kWideRight});
  }
  lastCharacter_ = col_;
  col_ += columns;
  return true;
}

}  // namespace ui
