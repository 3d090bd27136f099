// The status line, the bottom screen row: a status text from column 0 and the memory and
// clock text in its last 19 columns (61-79 on an 80-column screen), both in the STATUS
// colour.
#pragma once
#include <functional>
#include <string>

namespace ui {

constexpr int kStatusClockWidth = 19;

// Writes text padded to the clock's column at that column of the bottom row, then redraws
// the memory and clock part.
void ShowStatusText(int column, const std::string& text);

// Draws the status line again on the bottom row (after a resize moved it).
void RedrawStatusLine();

// Produces the memory and clock text ("Mem: @MEMORY@k @TIME@" with the macros expanded).
// The macro expansion registers its producer at start; until then (or after an empty
// source) free memory and the time are shown without it.
using StatusClockSource = std::function<std::string()>;
void SetStatusClockSource(StatusClockSource source);

// Redraws the memory and clock text when it differs from what is shown, or always with
// force.
void RefreshStatusClock(bool force);

}  // namespace ui
