#include "platform/screen.h"

#include <algorithm>
#include <cstddef>

namespace platform {

std::vector<Cell> ResizedCells(const std::vector<Cell>& cells, int rows, int columns, int newRows,
                               int newColumns, Cell fill) {
  std::vector<Cell> resized(static_cast<size_t>(std::max(newRows, 0)) * std::max(newColumns, 0), fill);
  const int keptColumns = std::min(columns, newColumns);
  for (int r = 0; r < std::min(rows, newRows); ++r) {
    const auto from = cells.begin() + static_cast<std::ptrdiff_t>(r) * columns;
    const auto to = resized.begin() + static_cast<std::ptrdiff_t>(r) * newColumns;
    std::copy(from, from + keptColumns, to);
    // A wide character cut by the new right edge leaves its left half: a blank now.
    if (keptColumns > 0 && keptColumns < columns && to[keptColumns - 1].part == CellPart::kWideLeft) {
      to[keptColumns - 1] = {U' ', to[keptColumns - 1].attr};
    }
  }
  return resized;
}

}  // namespace platform
