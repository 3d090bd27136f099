/*
 * Keeps the bottom screen row: a status text from column 0 up to the clock column, and the clock
 * text in the last kStatusClockWidth columns. shownStatusText remembers the status part so that
 * RedrawStatusLine can repaint it. shownClockText lets RefreshStatusClock skip redraws that would
 * change nothing. Each status write forces a clock redraw after it.
 */
#include "ui/status_line.h"

#include <algorithm>

#include "platform/dates.h"
#include "platform/environment.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/window.h"

namespace ui {

namespace {
constexpr long kMaxShownMemoryKb = 9999;  // keeps room for the clock

// "Mem: @MEMORY@k @TIME@" without the macro table: free memory and the 12-hour time.
std::string PlainClockText() {
  // Capped at 9999 so the clock text fits its 19 columns.
  long memory = std::min(platform::FreeMemoryKb(), kMaxShownMemoryKb);
  return "Mem: " + std::to_string(memory) + "k " + Trim(platform::FormatTime(platform::SecondsNow(), "HH:mm te"));
}

StatusClockSource clockSource = PlainClockText;
std::string shownStatusText;  // the status part of the row, from column 0
std::string shownClockText;
bool clockShown = false;

int StatusClockColumn() { return ScreenColumns() - kStatusClockWidth; }

void WriteBottomRow(int column, const std::string& text) {
  ScreenWindow().WriteText(ScreenRows() - 1, column, text, TheSettings.colours.STATUS);
}
}  // namespace

void ShowStatusText(int column, const std::string& text) {
  int width = StatusClockColumn() - column;
  if (width <= 0 || !WindowManagerRunning()) return;
  const std::string shown = PadRight(text, static_cast<size_t>(width)).substr(0, static_cast<size_t>(width));
  // Earlier text is cut or padded to column, then the new part is appended. For example, "Ready"
  // and column 10 give "Ready" plus 5 spaces, then the new text.
  shownStatusText = PadRight(shownStatusText.substr(0, static_cast<size_t>(column)), static_cast<size_t>(column)) + shown;
  WriteBottomRow(column, shown);
  RefreshStatusClock(true);
}

void RedrawStatusLine() {
  // clockShown is set by the first clock draw, which ShowStatusText always makes, and is cleared
  // by a new clock source.
  if (!clockShown) return;  // nothing shown yet
  // A copy is taken because ShowStatusText rewrites shownStatusText while it still reads text.
  const std::string text = shownStatusText;
  ShowStatusText(0, text);
}

void SetStatusClockSource(StatusClockSource source) {
  // An empty source falls back to PlainClockText, and clearing clockShown makes the next refresh
  // draw even if the text is unchanged.
  clockSource = source ? std::move(source) : PlainClockText;
  clockShown = false;
}

void RefreshStatusClock(bool force) {
  if (!clockSource || !WindowManagerRunning()) return;
  std::string text = clockSource().substr(0, kStatusClockWidth);
  if (!force && clockShown && text == shownClockText) return;
  shownClockText = text;
  clockShown = true;
  WriteBottomRow(StatusClockColumn(), PadRight(text, kStatusClockWidth));
}

}  // namespace ui
