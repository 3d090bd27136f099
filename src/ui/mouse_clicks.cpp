// The click table: what a mouse click on a panel stands for.
#include "ui/window.h"

namespace ui {

int16_t ClickRow = 0;
int16_t ClickCol = 0;

namespace {

using platform::KeyCode;
namespace key = platform::key;

constexpr ClickResult kNoKey{key::kMouseLeft, ClickHold::kNone};

struct BarKeys {
  KeyCode back;       // arrow at the start, auto-repeating
  KeyCode pageBack;   // track before the thumb
  KeyCode pageAhead;  // track after the thumb
  KeyCode ahead;      // arrow at the end, auto-repeating
};
constexpr BarKeys kVerticalKeys{key::kUp, key::kPgUp, key::kPgDn, key::kDown};
constexpr BarKeys kHorizontalKeys{key::kLeft, key::kLeft, key::kRight, key::kRight};

// A click at cell `at` of a bar `length` cells long whose thumb is at `thumb` (0: none).
// The arrow cells always scroll, even before the owner has drawn a thumb.
bool BarClick(int at, int length, int thumb, const BarKeys& keys, ClickResult& result) {
  if (at < 0 || at >= length) return false;
  if (at == 0) {
    result = {keys.back, ClickHold::kAutoRepeat};
  } else if (at == length - 1) {
    result = {keys.ahead, ClickHold::kAutoRepeat};
  } else if (at < thumb) {
    result = {keys.pageBack, ClickHold::kWaitForRelease};
  } else if (at > thumb) {
    result = {keys.pageAhead, ClickHold::kWaitForRelease};
  } else {
    return false;  // the thumb itself
  }
  return true;
}

// The vertical bar is the column just right of the interior, the horizontal bar the row
// just below it.
bool ScrollBarClick(const PanelWindow& panel, int row, int col, ClickResult& result) {
  if (panel.HasVBar() && col == panel.Width()) {
    return BarClick(row, panel.Height(), panel.VThumb(), kVerticalKeys, result);
  }
  if (panel.HasHBar() && row == panel.Height()) {
    return BarClick(col, panel.Width(), panel.HThumb(), kHorizontalKeys, result);
  }
  return false;
}

bool HotSpotClick(const PanelWindow& panel, int row, int col, ClickResult& result) {
  for (const HotSpot& spot : panel.HotSpots()) {
    if (row == spot.row && col >= spot.col && col < spot.col + spot.length) {
      result = {spot.key, ClickHold::kWaitForRelease};
      return true;
    }
  }
  return false;
}

}  // namespace

ClickResult TranslateClick(const PanelWindow* panel, KeyCode button, int screenRow,
                           int screenCol) {
  if (button == key::kMouseRight) return {key::kEsc, ClickHold::kWaitForRelease};
  if (button == key::kMouseMiddle) return {key::kF1, ClickHold::kWaitForRelease};
  if (button != key::kMouseLeft || panel == nullptr || !panel->IsOpen()) {
    return {button, ClickHold::kNone};
  }
  int row = screenRow - panel->Row();
  int col = screenCol - panel->Col();
  ClickRow = static_cast<int16_t>(row);
  ClickCol = static_cast<int16_t>(col);
  ClickResult result = kNoKey;
  if (ScrollBarClick(*panel, row, col, result) || HotSpotClick(*panel, row, col, result)) {
    return result;
  }
  return kNoKey;
}

}  // namespace ui
