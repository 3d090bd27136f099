/*
 * Draws the opening screen on the background window: the logo at column 3 in colour or monochrome
 * as the screen allows, a hint line below it, and the version on the status line. The drawing is
 * also registered as the window's resize handler. OpeningScreenDrawn makes every call after the
 * first do nothing.
 */
#include "flow/opening_screen.h"

#include <string>

#include "flow/opening_logo.h"
#include "ui/settings.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace flow {

bool OpeningScreenDrawn = false;

namespace {

constexpr int kLogoColumn = 3;
constexpr int kHintRow = 9;
constexpr int kHintColumn = 14;
constexpr char kDiamond = '\x04';

void DrawLogo(ui::Window& background) {
  // The managed screen's IsColour chooses between the logo's two versions.
  const LogoPicture& logo = OpeningLogo(ui::ManagedScreen().IsColour());
  for (int row = 0; row < kLogoRows; ++row) {
    for (int col = 0; col < kLogoColumns; ++col) {
      platform::Cell cell = logo[static_cast<size_t>(row)][static_cast<size_t>(col)];
      background.PutCell(row, kLogoColumn + col, cell.ch, cell.attr);
    }
  }
}

// Gives a diamond, " Press F1 for help ", a diamond, " Alt-C for configuration ", and a closing
// diamond.
std::string HintLine() {
  std::string line(1, kDiamond);
  for (const char* hint : {"Press F1 for help", "Alt-C for configuration"}) {
    line += std::string(" ") + hint + " " + kDiamond;
  }
  return line;
}

void DrawBackground() {
  ui::Window& background = ui::ScreenWindow();
  // The whole window is cleared first, so a redraw after a resize leaves nothing behind.
  background.Clear(' ', ui::TheSettings.colours.WINDOW);
  DrawLogo(background);
  background.WriteText(kHintRow, kHintColumn, HintLine(), ui::TheSettings.colours.HIGHLIGHT);
}

}  // namespace

void DrawOpeningScreen() {
  if (OpeningScreenDrawn) return;
  DrawBackground();
  // A resize fills the whole screen again (the status line is drawn again after it).
  ui::ScreenWindow().FollowScreenSize({}, DrawBackground);
  ui::ShowStatusText(0, kVersionStatus);
  OpeningScreenDrawn = true;
}

}  // namespace flow
