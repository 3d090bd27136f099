// The opening screen: logo, hint line and version on the status line, drawn once.
#include <gtest/gtest.h>

#include "flow/opening_logo.h"
#include "flow/opening_screen.h"
#include "program_test_support.h"
#include "ui/settings.h"

namespace flow {
namespace {

// The hints are on row 9 in the HIGHLIGHT colour, the version is on row 24 in STATUS, and the rest
// of the window is in WINDOW. The colour logo starts at column 3 of the top row.
TEST_F(ProgramTest, OpeningScreenShowsTheLogoHintsAndVersion) {
  DrawOpeningScreen();
  EXPECT_NE(screen.Find("ORVO 2.1a").first, -1);
  EXPECT_NE(screen.Find("For QWK-Compatible Mail Systems").first, -1);
  EXPECT_EQ(screen.RowText(9).substr(14, 47), "\x04 Press F1 for help \x04 Alt-C for configuration \x04");
  EXPECT_EQ(AttrAt(9, 14), ui::TheSettings.colours.HIGHLIGHT);
  EXPECT_EQ(Row(24).substr(0, 18), kVersionStatus);
  EXPECT_EQ(AttrAt(24, 0), ui::TheSettings.colours.STATUS);
  EXPECT_EQ(AttrAt(20, 40), ui::TheSettings.colours.WINDOW);
  EXPECT_EQ(CharAt(0, 0), ' ');
  EXPECT_EQ(screen.Get(0, 3).ch, OpeningLogo(true)[0][0].ch);

  // Drawn once: a second call leaves what is on the screen now.
  ui::ScreenWindow().WriteText(9, 14, "changed", 0x07);
  // OpeningScreenDrawn, set by the first call, makes this call leave the screen as it is.
  DrawOpeningScreen();
  EXPECT_EQ(Row(9).substr(14, 7), "changed");
}

TEST(OpeningLogoTest, MonochromeVersionUsesOnlyNormalAndBrightAttributes) {
  const LogoPicture& mono = OpeningLogo(false);
  const LogoPicture& colour = OpeningLogo(true);
  bool bright = false;
  for (int row = 0; row < kLogoRows; ++row) {
    for (int col = 0; col < kLogoColumns; ++col) {
      uint8_t attr = mono[row][col].attr;
      // The monochrome logo has the colour logo's characters but only attributes 0x07 and 0x0F,
      // and at least one cell must be bright.
      EXPECT_TRUE(attr == 0x07 || attr == 0x0F) << row << "," << col;
      bright = bright || attr == 0x0F;
      EXPECT_EQ(mono[row][col].ch, colour[row][col].ch);
    }
  }
  EXPECT_TRUE(bright);
}

}  // namespace
}  // namespace flow
