// The text screen: a W x R array of character cells with PC attributes (W and R the
// terminal's size, at most the limits below; it follows a resize), the hardware cursor, the
// speaker and a millisecond delay. Two backends: the real terminal and an
// in-memory one for tests.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// The smallest terminal the programs run in, and the largest part of a bigger one they use
// (its top-left corner).
constexpr int kMinScreenColumns = 80;
constexpr int kMinScreenRows = 25;
constexpr int kMaxScreenColumns = 300;
constexpr int kMaxScreenRows = 100;

// Which part of a character a cell holds: a whole one-column character, or the left or
// right half of a character two columns wide. The display draws a wide character from its
// left half and skips the right; a half whose partner is gone shows as a blank.
enum class CellPart : uint8_t { kWhole, kWideLeft, kWideRight };

// One character cell: a Unicode character (CP437 text is converted when it is written)
// and up to two combining marks drawn over it, in a PC attribute.
struct Cell {
  char32_t ch = U' ';
  uint8_t attr = 0x07;
  CellPart part = CellPart::kWhole;
  char32_t marks[2] = {0, 0};  // 0 when unused
  bool operator==(const Cell&) const = default;
};

// How the cell at col of a row of cells is drawn, given its neighbours.
enum class CellShape : uint8_t {
  kNarrow,  // its character, one column
  kWide,    // its character over this column and the next
  kSkipped, // the right half of a kWide cell: nothing of its own
  kBlank,   // half of a wide character whose other half was overwritten
};
inline CellShape ShapeOf(const Cell* row, int columns, int col) {
  switch (row[col].part) {
    case CellPart::kWhole: return CellShape::kNarrow;
    case CellPart::kWideLeft:
      return col + 1 < columns && row[col + 1].part == CellPart::kWideRight ? CellShape::kWide
                                                                           : CellShape::kBlank;
    case CellPart::kWideRight:
      return col > 0 && row[col - 1].part == CellPart::kWideLeft ? CellShape::kSkipped
                                                                 : CellShape::kBlank;
  }
  return CellShape::kNarrow;
}

// A rows x columns array of cells (row by row) made newRows x newColumns: the top-left
// cells are kept, new ones are fill.
std::vector<Cell> ResizedCells(const std::vector<Cell>& cells, int rows, int columns, int newRows,
                               int newColumns, Cell fill = {});

// Cursor shapes as start scan line (high byte) and end scan line (low byte).
constexpr uint16_t kCursorNormal = 0x0607;
constexpr uint16_t kCursorBig = 0x0007;
constexpr uint16_t kCursorHidden = 0x2000;  // start line with bit 5 set: no cursor

class Screen {
 public:
  virtual ~Screen() = default;

  // Size of the cell array: the terminal's size, at most kMaxScreenRows x kMaxScreenColumns
  // (a smaller terminal reports its own size, which the window manager does not draw in).
  // It changes when the terminal is resized; the resize then arrives as a key event.
  virtual int Rows() const = 0;
  virtual int Columns() const = 0;
  virtual bool IsColour() const = 0;

  // Cells outside 0..Rows()-1 x 0..Columns()-1 are ignored on write and read as blank.
  virtual void Put(int row, int col, Cell cell) = 0;
  virtual Cell Get(int row, int col) const = 0;

  virtual void SetCursor(int row, int col) = 0;  // 0-based
  virtual void SetCursorShape(uint16_t shape) = 0;
  virtual uint16_t CursorShape() const = 0;
  virtual int CursorRow() const = 0;
  virtual int CursorCol() const = 0;

  // Sends what changed since the last flush to the display.
  virtual void Flush() = 0;
  // Forgets what the display shows, so the next flush repaints everything.
  virtual void Invalidate() = 0;

  virtual void Delay(int milliseconds) = 0;
  virtual void Sound(int hertz) = 0;  // speaker on at this frequency
  virtual void NoSound() = 0;

  // Gives the terminal back in its normal mode (before a child program runs) and takes
  // it again afterwards with a full repaint.
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace platform
