// In-memory screen for tests: keeps the cells, the cursor and every tone played.
#pragma once
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

struct Tone {
  int hertz;
  int milliseconds;
  bool operator==(const Tone&) const = default;
};

class MemoryScreen : public Screen {
 public:
  explicit MemoryScreen(int rows = 25, int columns = kMinScreenColumns, bool colour = true);

  int Rows() const override { return rows_; }
  int Columns() const override { return columns_; }
  bool IsColour() const override { return colour_; }
  void Put(int row, int col, Cell cell) override;
  Cell Get(int row, int col) const override;
  void SetCursor(int row, int col) override;
  void SetCursorShape(uint16_t shape) override { shape_ = shape; }
  uint16_t CursorShape() const override { return shape_; }
  int CursorRow() const override { return cursorRow_; }
  int CursorCol() const override { return cursorCol_; }
  void Flush() override { ++flushes_; }
  void Invalidate() override {}
  void Delay(int milliseconds) override;
  void Sound(int hertz) override;
  void NoSound() override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

  // A resize of the display: the cells become rows x columns, the top-left ones kept.
  void Resize(int rows, int columns);

  // Row as CP437 text (Columns() characters: a character CP437 lacks is '?' in each of
  // its columns, a half of a wide character left alone a blank) and as one attribute byte
  // per column.
  std::string RowText(int row) const;
  // Row as UTF-8 text, each character once with its marks, trailing blanks removed.
  std::string RowUtf8(int row) const;
  // The CP437 byte of the cell's character, '?' when CP437 lacks it.
  uint8_t Cp437At(int row, int col) const;
  std::vector<uint8_t> RowAttrs(int row) const;
  // Row text with trailing blanks removed.
  std::string TrimmedRowText(int row) const;
  // Whole screen as text, one line per row, for failure messages.
  std::string Dump() const;
  // Row and column of the first occurrence of text, or {-1, -1}.
  std::pair<int, int> Find(const std::string& text) const;

  const std::vector<Tone>& Tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  int DelayTotal() const { return delayTotal_; }
  int Flushes() const { return flushes_; }
  int Suspends() const { return suspends_; }
  int Resumes() const { return resumes_; }

 private:
  const Cell* RowCells(int row) const;

  int rows_;
  int columns_;
  bool colour_;
  std::vector<Cell> cells_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  uint16_t shape_ = kCursorNormal;
  std::vector<Tone> tones_;
  int soundHertz_ = 0;
  int delayTotal_ = 0;
  int flushes_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
};

}  // namespace platform
