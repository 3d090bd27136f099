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
    std::copy(from, from + keptColumns, resized.begin() + static_cast<std::ptrdiff_t>(r) * newColumns);
  }
  return resized;
}

}  // namespace platform
