/*
 * Shows an ItemList in a panel as columns filled top to bottom, then left to right. Item index is
 * (firstColumn_ + column) * height_ + row, as DrawColumns and HandleClick compute it. CountColumns
 * sizes every column to the longest text and fits as many as the width allows. SetHighlighted and
 * MoveTo choose the first visible column and the highlighted cell, and Draw paints them. HandleKey
 * and HandleClick turn input into moves. FollowScreenSize redoes the layout after a resize and
 * keeps the same item highlighted.
 */
#include "reading/column_list_window.h"

#include <algorithm>

#include "reading/list_search.h"
#include "ui/text_utilities.h"

namespace reading {

namespace key = platform::key;

bool ColumnListWindow::Open(int row, int col, int height, int width, const ListColours& colours,
                            int frameStyle, const std::string& title, int highlighted) {
  colours_ = colours;
  // Height is at least 1, because every index-to-cell step divides by height_.
  height_ = std::max(1, height);
  width_ = width;
  CountColumns();
  if (!panel_.Open(row, col, height_, width_, colours.window, frameStyle, colours.frame, title,
                   colours.title, ui::ExplodeDelay, 0, ui::ScrollBarAttr)) {
    return false;
  }
  SetHighlighted(highlighted);
  Draw();
  return true;
}

void ColumnListWindow::Close() { panel_.Close(); }

void ColumnListWindow::CountColumns() {
  columnWidth_ = 1;
  for (int i = 0; i < items_.Count(); ++i) {
    columnWidth_ = std::max(columnWidth_, static_cast<int>(items_.Text(i).size()));
  }
  // Example: width 60 with the longest text 12 gives 5 columns. Text wider than the panel still
  // gives 1 column.
  columns_ = std::max(1, width_ / columnWidth_);
}

void ColumnListWindow::FollowScreenSize(std::function<ui::Placement()> place, std::function<void()> beforeDraw) {
  panel_.FollowScreenSize(std::move(place), [this, beforeDraw = std::move(beforeDraw)] {
    // The highlighted index is read before the layout changes, since column and row depend on the
    // old height and column count.
    const int highlighted = Highlighted();
    if (beforeDraw) beforeDraw();
    height_ = panel_.Height();
    width_ = panel_.Width();
    CountColumns();
    SetHighlighted(highlighted);
    Draw();
  });
}

std::string ColumnListWindow::HighlightedText() const {
  // An empty list gives an empty text.
  return Highlighted() < items_.Count() ? items_.Text(Highlighted()) : std::string();
}

void ColumnListWindow::SetHighlighted(int index) {
  const int count = items_.Count();
  // Clamping makes an empty list or an out-of-range index land on 0 or the last item.
  index = std::clamp(index, 0, std::max(0, count - 1));
  firstColumn_ = 0;
  column_ = index / height_;
  row_ = index % height_;
  // Scrolls until the highlighted column is at most the middle one, unless the last items are
  // already in view. Example with height 10, 4 columns and 100 items at index 75: firstColumn_
  // becomes 5 and column_ 2.
  while (column_ > columns_ / 2 && (firstColumn_ + columns_) * height_ < count) {
    ++firstColumn_;
    --column_;
  }
}

// Scrolls only as far as needed to bring the item's column into view.
void ColumnListWindow::MoveTo(int index) {
  const int absoluteColumn = index / height_;
  if (absoluteColumn < firstColumn_) firstColumn_ = absoluteColumn;
  if (absoluteColumn >= firstColumn_ + columns_) firstColumn_ = absoluteColumn - columns_ + 1;
  column_ = absoluteColumn - firstColumn_;
  row_ = index % height_;
}

bool ColumnListWindow::StepToMarked(int step, bool wrap) {
  const int count = items_.Count();
  // Visits at most count - 1 other items. Without wrap it gives up at either end of the list.
  for (int index = Highlighted() + step, steps = 1; steps < count; index += step, ++steps) {
    if (wrap) index = (index + count) % count;
    if (index < 0 || index >= count) return false;
    if (items_.BothFlags(index)) {
      MoveTo(index);
      return true;
    }
  }
  return false;
}

void ColumnListWindow::DrawColumns() {
  const int highlighted = Highlighted();
  for (int column = 0; column < columns_; ++column) {
    for (int row = 0; row < height_; ++row) {
      const int index = (firstColumn_ + column) * height_ + row;
      // Each column starts columnWidth_ cells right of the one before.
      const int x = column * columnWidth_;
      if (index < items_.Count()) {
        const ui::Attr attr = index == highlighted ? colours_.highlight : colours_.window;
        panel_.WriteText(row, x, ui::PadRight(items_.Text(index), columnWidth_), attr);
      } else {
        // Cells past the last item are blanked, as in a short final column.
        panel_.FillChars(row, x, ' ', colours_.window, columnWidth_);
      }
    }
  }
  // The part right of the last whole column.
  const int rest = width_ - columns_ * columnWidth_;
  for (int row = 0; rest > 0 && row < height_; ++row) {
    panel_.FillChars(row, columns_ * columnWidth_, ' ', colours_.window, rest);
  }
}

void ColumnListWindow::Draw() {
  if (!panel_.IsOpen()) return;
  DrawColumns();
  items_.ClearChanged();
  // The horizontal thumb shows the highlighted item's place in the whole list.
  panel_.SetHorizontalThumb(Highlighted(), items_.Count());
}

ListAction ColumnListWindow::HandleClick() {
  const int row = ui::ClickRow;
  // Clicks outside the list's rows or width are ignored.
  if (row < 0 || row >= height_ || ui::ClickCol < 0 || ui::ClickCol >= width_) {
    return ListAction::kIgnored;
  }
  const int column = ui::ClickCol / columnWidth_;
  if (column >= columns_) return ListAction::kIgnored;
  const int index = (firstColumn_ + column) * height_ + row;
  // Clicks on empty cells or unselectable items change nothing.
  if (index >= items_.Count() || !items_.Selectable(index)) return ListAction::kIgnored;
  // A first click only moves the highlight; clicking the highlighted item chooses it.
  if (index == Highlighted()) return ListAction::kChosen;
  MoveTo(index);
  Draw();
  return ListAction::kMoved;
}

ListAction ColumnListWindow::HandleKey(platform::KeyCode key) {
  const int count = items_.Count();
  if (count == 0) return ListAction::kIgnored;
  const int index = Highlighted();
  const int last = count - 1;
  int found = -1;
  if (key == key::kMouseLeft) return HandleClick();
  if (key == key::kUp) {
    if (index > 0) MoveTo(index - 1);
  } else if (key == key::kDown) {
    if (index < last) MoveTo(index + 1);
  } else if (key == key::kLeft) {
    // Left goes to the same row one column back, or to the first item from the first column.
    MoveTo(index >= height_ ? index - height_ : 0);
  } else if (key == key::kRight) {
    // Right goes one column on, clamped to the last item when the next column is shorter. With
    // height 10 and 25 items, index 14 goes to 24 and index 22 to 24.
    const bool nextColumnExists = (index / height_ + 1) * height_ <= last;
    MoveTo(nextColumnExists ? std::min(index + height_, last) : last);
  } else if (key == key::kHome) {
    MoveTo(0);
  } else if (key == key::kEnd) {
    MoveTo(last);
  } else if (key == key::kWaitKeyTab || key == key::kTab || key == key::kPgDn) {
    StepToMarked(1);
  } else if (key == key::kShiftTab || key == key::kPgUp) {
    StepToMarked(-1);
  } else if (HandleSearchKey(key, items_, index, panel_, FindText, found)) {
    // A search key that found nothing still leads to a redraw.
    if (found >= 0) SetHighlighted(found);
  } else {
    // Unhandled keys return without a redraw so the caller can use them.
    return ListAction::kIgnored;
  }
  Draw();
  return ListAction::kMoved;
}

}  // namespace reading
