/*
 * Keeps a scrolling window onto a ListSource as two numbers: first_, the item on the top row, and
 * row_, the highlighted row, so the highlighted item is always first_ + row_. Movement methods
 * change only these two, and the key handlers call Draw afterwards. Draw compares them with
 * drawnFirst_ and drawnRow_ to repaint only what changed; setting drawnFirst_ to -1 forces a
 * repaint of every row. A move that lands on an unselectable item steps on through StepUntil, or
 * puts the old place back.
 */
#include "reading/list_window.h"

#include <algorithm>
#include <cctype>

#include "reading/list_search.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace reading {

namespace key = platform::key;

ListColours SettingsListColours() {
  const ui::ColourSet& c = ui::TheSettings.colours;
  return {c.WINDOW, c.HIGHLIGHT, c.BORDER, c.HEADER};
}

bool IsChooseKey(platform::KeyCode key) {
  return key == key::kEnter || key == ' ' || key == '+' || key == '=';
}

bool ListWindow::Open(int row, int col, int height, int width, const ListColours& colours,
                      int frameStyle, const std::string& title, int highlighted) {
  colours_ = colours;
  // The panel is never taller than the list: 3 items asked for 10 rows get 3 rows, and an empty
  // list still gets 1.
  height_ = std::max(1, std::min(height, items_.Count()));
  width_ = width;
  if (!panel_.Open(row, col, height_, width_, colours.window, frameStyle, colours.frame, title,
                   colours.title, ui::ExplodeDelay, ui::ScrollBarAttr, 0)) {
    return false;
  }
  // No rows are on the panel yet, so the first Draw repaints them all.
  drawnFirst_ = -1;
  SetHighlighted(highlighted);
  SettleDown();
  Draw();
  panel_.PlaceMouse(row_, 0);
  return true;
}

void ListWindow::Close() { panel_.Close(); }

void ListWindow::FollowScreenSize(std::function<ui::Placement()> place, std::function<void()> beforeDraw) {
  panel_.FollowScreenSize(
      [this, place = std::move(place)] {
        ui::Placement at = place();
        at.height = std::max(1, std::min(at.height, items_.Count()));
        return at;
      },
      [this, beforeDraw = std::move(beforeDraw)] {
        if (beforeDraw) beforeDraw();
        TakePanelSize();
      });
}

void ListWindow::TakePanelSize() {
  const int highlighted = Highlighted();
  height_ = panel_.Height();
  width_ = panel_.Width();
  drawnFirst_ = -1;
  SetHighlighted(highlighted);
  Draw();
}

void ListWindow::SetColours(const ListColours& colours) {
  colours_ = colours;
  if (!panel_.IsOpen()) return;
  panel_.SetFrame(panel_.Frame(), colours.frame, panel_.Title(), colours.title);
  drawnFirst_ = -1;
}

void ListWindow::SetHighlighted(int index) {
  const int count = items_.Count();
  first_ = 0;
  row_ = std::clamp(index, 0, std::max(0, count - 1));
  // Scrolls down one item at a time until the highlight is above the middle or the last item
  // reaches the bottom row. With 10 rows and 50 items, index 30 ends as first_ 26 and row_ 4, and
  // index 48 as first_ 40 and row_ 8. The item is not checked for being selectable.
  while (row_ >= height_ / 2 && first_ + height_ < count) {
    ++first_;
    --row_;
  }
}

std::string ListWindow::HighlightedText() const {
  return Highlighted() < items_.Count() ? items_.Text(Highlighted()) : std::string();
}

void ListWindow::DrawRow(int row) {
  const int index = first_ + row;
  // Rows past the last item are blanked, as happens after a page down near the end.
  if (index >= items_.Count()) {
    panel_.FillChars(row, 0, ' ', colours_.window, width_);
    return;
  }
  const ui::Attr attr = row == row_ ? colours_.highlight : colours_.window;
  if (!items_.Utf8(index)) {
    panel_.WriteText(row, 0, ui::PadRight(items_.Text(index), width_), attr);
    return;
  }
  // UTF-8 text is padded by the columns it took, not by its byte length.
  const int used = panel_.WriteText(row, 0, items_.Text(index), attr, ui::TextEncoding::kUtf8);
  if (used < width_) panel_.FillChars(row, used, ' ', attr, width_ - used);
}

void ListWindow::Draw() {
  if (!panel_.IsOpen()) return;
  if (first_ != drawnFirst_ || items_.Changed()) {
    for (int row = 0; row < height_; ++row) DrawRow(row);
    items_.ClearChanged();
  } else {
    // Without scrolling, only the previously highlighted row (to clear its highlight) and the new
    // one are repainted.
    if (drawnRow_ != row_) DrawRow(drawnRow_);
    DrawRow(row_);
  }
  drawnFirst_ = first_;
  drawnRow_ = row_;
  panel_.SetVerticalThumb(first_ + row_, items_.Count());
}

bool ListWindow::MoveUpOne() {
  // The highlight moves up freely until it is height_/5 rows from the top; after that the list
  // scrolls, and only at the top of the list does the highlight go on to row 0. With 10 rows,
  // scrolling starts once row_ is 2.
  if (row_ > height_ / 5) {
    --row_;
  } else if (first_ > 0) {
    --first_;
  } else if (row_ > 0) {
    --row_;
  } else {
    return false;
  }
  return true;
}

bool ListWindow::MoveDownOne() {
  if (Highlighted() >= items_.Count() - 1) return false;
  // Mirrors MoveUpOne: with 10 rows the highlight moves down to row 7, then the list scrolls, and
  // once the last item is in view the highlight moves on to it.
  if (row_ + 1 < height_ - height_ / 5) {
    ++row_;
  } else if (first_ + height_ < items_.Count()) {
    ++first_;
  } else {
    ++row_;
  }
  return true;
}

bool ListWindow::StepUntil(bool (ListWindow::*move)(), bool (ListSource::*accept)(int) const) {
  const int oldFirst = first_;
  const int oldRow = row_;
  // The current item is never tested, because the first step is taken before accept is checked.
  do {
    if (!(this->*move)()) {
      first_ = oldFirst;
      row_ = oldRow;
      return false;
    }
  } while (!(items_.*accept)(Highlighted()));
  return true;
}

bool ListWindow::SettleUp() {
  if (items_.Count() == 0) return false;
  return items_.Selectable(Highlighted()) || StepUntil(&ListWindow::MoveUpOne, &ListSource::Selectable);
}

bool ListWindow::SettleDown() {
  if (items_.Count() == 0) return false;
  return items_.Selectable(Highlighted()) ||
         StepUntil(&ListWindow::MoveDownOne, &ListSource::Selectable);
}

void ListWindow::Home() {
  first_ = 0;
  row_ = 0;
  SettleDown();
}

void ListWindow::End() {
  const int count = items_.Count();
  if (count <= height_) {
    first_ = 0;
    row_ = std::max(0, count - 1);
  } else {
    first_ = count - height_;
    row_ = height_ - 1;
  }
  SettleUp();
  // If settling left the highlight in the upper half, the layout is recomputed from the top, which
  // brings it back towards the middle.
  if (row_ < height_ / 2) SetHighlighted(Highlighted());
}

void ListWindow::PageUp() {
  // A page is one row less than the height, so the old top row stays in view.
  const int page = height_ - 1;
  if (first_ > page) {
    first_ -= page;
  } else if (first_ > 0) {
    first_ = 0;
  } else {
    row_ = 0;
  }
  // When there is no selectable item above, the highlight goes to the first selectable one from
  // the top.
  if (!SettleUp()) Home();
}

void ListWindow::PageDown() {
  const int page = height_ - 1;
  const int last = items_.Count() - 1;
  if (first_ + page <= last) {
    first_ += page;
  } else {
    row_ += page;
  }
  // Keeps the highlight on an item. With 25 items in 10 rows, first_ 19 and row_ 3, the next page
  // gives row_ 12, which is cut to 24 - 19 = 5, the last item.
  row_ = std::max(0, std::min(row_, last - first_));
  if (!SettleDown()) End();
}

bool ListWindow::HotKeyJump(char letter) {
  const char wanted = ui::UpperChar(letter);
  const int count = items_.Count();
  // From the item after the highlighted one round to the highlighted one itself.
  for (int step = 1; step <= count; ++step) {
    // With an empty list the loop does not run, so there is no modulo by zero.
    const int index = (Highlighted() + step) % count;
    if (items_.Selectable(index) && items_.HotKey(index) == wanted) {
      if (index >= first_ && index < first_ + height_) {
        row_ = index - first_;
      } else {
        SetHighlighted(index);
      }
      return true;
    }
  }
  return false;
}

ListAction ListWindow::HandleClick() {
  const int row = ui::ClickRow;
  if (row < 0 || row >= height_ || ui::ClickCol < 0 || ui::ClickCol >= width_) {
    return ListAction::kIgnored;
  }
  const int index = first_ + row;
  if (index >= items_.Count() || !items_.Selectable(index)) return ListAction::kIgnored;
  // A click on the row already highlighted chooses it; a click on another row only moves the
  // highlight.
  if (row == row_) return ListAction::kChosen;
  row_ = row;
  Draw();
  return ListAction::kMoved;
}

ListAction ListWindow::HandleKey(platform::KeyCode key, bool pageKeys) {
  int found = -1;
  if (key == key::kMouseLeft) return HandleClick();
  if (key == key::kUp || key == key::kLeft) {
    StepUntil(&ListWindow::MoveUpOne, &ListSource::Selectable);
  } else if (key == key::kDown || key == key::kRight) {
    StepUntil(&ListWindow::MoveDownOne, &ListSource::Selectable);
  } else if (key == key::kWaitKeyTab || key == key::kTab) {
    StepUntil(&ListWindow::MoveDownOne, &ListSource::BothFlags);
  } else if (key == key::kShiftTab) {
    StepUntil(&ListWindow::MoveUpOne, &ListSource::BothFlags);
  } else if (key == key::kHome) {
    Home();
  } else if (key == key::kEnd) {
    End();
  } else if (key == key::kPgUp && pageKeys) {
    PageUp();
  } else if (key == key::kPgDn && pageKeys) {
    PageDown();
  } else if (HandleSearchKey(key, items_, Highlighted(), panel_, FindText, found)) {
    if (found >= 0) SetHighlighted(found);
  } else if (key < 0x100 && std::isalnum(key)) {
    if (!HotKeyJump(static_cast<char>(key))) return ListAction::kIgnored;
    Draw();
    return ListAction::kHotKey;
  } else {
    return ListAction::kIgnored;
  }
  Draw();
  return ListAction::kMoved;
}

}  // namespace reading
