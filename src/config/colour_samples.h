// The samples of the configuration window's colour pages, drawn in the colours being
// edited: the miniature screen right of the colour names (page 7) and the sample message
// header (page 8). Each colour has its own visible part, and a click on a part tells
// which colour it shows.
#pragma once
#include "ui/settings.h"

namespace ui {
class Window;
}

namespace config {

// Draws the whole sample of a colour page (7 or 8) into the window; nothing for others.
void DrawColourSample(ui::Window& window, int page, const ui::ColourSet& colours);
// Repaints the parts that show one colour (ColourSet position 0-24) on that page.
void RepaintColourSample(ui::Window& window, int page, const ui::ColourSet& colours, int colourIndex);
// The ColourSet position of the colour the sample shows at (row, col) of the window, -1
// when the cell is not part of the page's sample.
int SampleColourAt(int page, int row, int col);

}  // namespace config
