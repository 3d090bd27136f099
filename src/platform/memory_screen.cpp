/*
 * Keeps a screen as a row-major vector of cells in memory, with the cursor, its shape and counts
 * of flushes, suspends and resumes. Sound starts a new tone and each Delay while a tone sounds
 * lengthens it. RowText is the base of the CP437 readers (TrimmedRowText, Dump, Find); RowUtf8
 * reads the same cells as UTF-8.
 */
#include "platform/memory_screen.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace platform {

MemoryScreen::MemoryScreen(int rows, int columns, bool colour)
    : rows_(rows), columns_(columns), colour_(colour),
      cells_(static_cast<size_t>(std::max(rows, 0)) * std::max(columns, 0)) {}

void MemoryScreen::Put(int row, int col, Cell cell) {
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return;
  cells_[static_cast<size_t>(row) * columns_ + col] = cell;
}

Cell MemoryScreen::Get(int row, int col) const {
  // Any cell outside the screen reads as a default Cell.
  if (row < 0 || row >= rows_ || col < 0 || col >= columns_) return Cell{};
  return cells_[static_cast<size_t>(row) * columns_ + col];
}

void MemoryScreen::Resize(int rows, int columns) {
  // ResizedCells needs the old size, so rows_ and columns_ change only after it.
  cells_ = ResizedCells(cells_, rows_, columns_, rows, columns);
  rows_ = rows;
  columns_ = columns;
}

void MemoryScreen::SetCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

// A tone is recorded with the time that passes while the speaker is on.
void MemoryScreen::Delay(int milliseconds) {
  delayTotal_ += milliseconds;
  // For example, Sound(440), Delay(100), NoSound(), Delay(50) records the tone {440, 100} and a
  // delay total of 150.
  if (soundHertz_ != 0 && !tones_.empty()) tones_.back().milliseconds += milliseconds;
}

void MemoryScreen::Sound(int hertz) {
  soundHertz_ = hertz;
  tones_.push_back({hertz, 0});
}

void MemoryScreen::NoSound() { soundHertz_ = 0; }

const Cell* MemoryScreen::RowCells(int row) const {
  // Does no bounds check; RowText and RowUtf8 check the row first.
  return &cells_[static_cast<size_t>(row) * columns_];
}

uint8_t MemoryScreen::Cp437At(int row, int col) const {
  const int byte = Cp437FromGlyph(Get(row, col).ch);
  return byte >= 0 ? static_cast<uint8_t>(byte) : '?';
}

std::string MemoryScreen::RowText(int row) const {
  std::string text;
  if (row < 0 || row >= rows_) return std::string(static_cast<size_t>(columns_), ' ');
  for (int col = 0; col < columns_; ++col) {
    const CellShape shape = ShapeOf(RowCells(row), columns_, col);
    text += static_cast<char>(shape == CellShape::kBlank ? ' ' : Cp437At(row, col));
  }
  return text;
}

std::string MemoryScreen::RowUtf8(int row) const {
  std::string text;
  if (row < 0 || row >= rows_) return text;
  const Cell* cells = RowCells(row);
  for (int col = 0; col < columns_; ++col) {
    switch (ShapeOf(cells, columns_, col)) {
      // A skipped column adds nothing, so a wide character appears only once.
      case CellShape::kSkipped: break;
      case CellShape::kBlank: text += ' '; break;
      case CellShape::kNarrow:
      case CellShape::kWide:
        AppendUtf8(text, cells[col].ch);
        for (char32_t mark : cells[col].marks) {
          if (mark != 0) AppendUtf8(text, mark);
        }
        break;
    }
  }
  // On an all-blank row, find_last_not_of gives npos, and npos + 1 is 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<uint8_t> MemoryScreen::RowAttrs(int row) const {
  std::vector<uint8_t> attrs;
  for (int col = 0; col < columns_; ++col) attrs.push_back(Get(row, col).attr);
  return attrs;
}

std::string MemoryScreen::TrimmedRowText(int row) const {
  std::string text = RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string MemoryScreen::Dump() const {
  std::string all;
  for (int row = 0; row < rows_; ++row) all += RowText(row) + "\n";
  return all;
}

std::pair<int, int> MemoryScreen::Find(const std::string& text) const {
  for (int row = 0; row < rows_; ++row) {
    size_t at = RowText(row).find(text);
    // RowText has one byte per column, so the byte offset is also the column.
    if (at != std::string::npos) return {row, static_cast<int>(at)};
  }
  return {-1, -1};
}

}  // namespace platform
