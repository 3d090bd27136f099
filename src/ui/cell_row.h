// Text written into one row of a window's cells: CP437 bytes become their glyphs, UTF-8
// text is decoded; a wide character takes two cells, a combining mark joins the character
// before it, and overwriting half of a wide character blanks its other half.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/screen.h"

namespace ui {

enum class TextEncoding : uint8_t { kCp437, kUtf8 };

// The character at the start of text (not empty) as the screen shows it: ch 0 when it shows
// nothing (zero-width format characters such as joiners, direction marks and variation
// selectors), columns 0 for a combining mark. In UTF-8 a byte that is no character, and a
// control character, show as their CP437 glyph (one byte taken for the former).
struct TextCharacter {
  char32_t ch = 0;
  int columns = 1;
  size_t length = 1;  // bytes taken
};
TextCharacter NextCharacter(std::string_view text, TextEncoding encoding);

class CellRowWriter {
 public:
  // Writes from col on into a row of width cells.
  CellRowWriter(platform::Cell* row, int width, int col);

  // Puts ch (columns 0, 1 or 2 wide) in attr at the next column. False when it does not
  // fit: the row is full, or a wide character meets the last column (which becomes a
  // blank, so nothing stale shows there). A mark joins the last character written, or
  // the cell before the first column; it is dropped when that cell has two already.
  bool Put(char32_t ch, int columns, uint8_t attr);

  int Column() const { return col_; }  // where the next character goes
  // The cells changed: first to end (exclusive); first == end when none.
  int FirstChanged() const { return first_; }
  int EndChanged() const { return end_; }

 private:
  void AddMark(char32_t mark);
  // Blanks the other half of a wide character whose cell at col is about to change.
  void Release(int col);
  void Set(int col, platform::Cell cell);

  platform::Cell* row_;
  int width_;
  int col_;
  int lastCharacter_ = -1;  // column of the last character written, -1 before the first
  int first_;
  int end_;
};

}  // namespace ui
