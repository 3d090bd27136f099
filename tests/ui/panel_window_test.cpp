/*
 * Exercises PanelWindow, a Window that can carry a vertical and a horizontal scroll bar, labels on
 * its frame and clickable hot spots, on the in-memory screen of the WindowTest fixture. Open's
 * last two arguments give the vertical and horizontal bar attributes, 0 meaning no bar. Tests
 * check cells, thumb positions and what TranslateClick makes of a click, and that labels and bars
 * move, hide, show and close with their panel. The last test starts its own window manager with a
 * scripted keyboard to read the mouse pointer.
 */
#include "platform/scripted_keyboard.h"
#include "window_test_support.h"

namespace ui {
namespace {

namespace key = platform::key;

constexpr Attr kBar = 0x1B;    // cyan on blue
constexpr Attr kArrow = 0x31;  // blue on cyan

TEST_F(WindowTest, PanelBarsShowArrowsAndTrack) {
  PanelWindow panel;
  // The panel's interior is rows 5 to 10 and columns 10 to 17, so the vertical bar takes the right
  // frame column 18 and the horizontal bar the bottom frame row 11.
  ASSERT_TRUE(panel.Open(5, 10, 6, 8, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, kBar));
  const std::string vertical = {'\x18', '\xB1', '\xB1', '\xB1', '\xB1', '\x19'};
  // Each bar has an end cell at either end of its track cells.
  for (int r = 0; r < 6; ++r) EXPECT_EQ(CharAt(5 + r, 18), static_cast<uint8_t>(vertical[r]));
  // Only the end cells take the arrow colour; the track keeps the bar colour.
  EXPECT_EQ(AttrAt(5, 18), kArrow);
  EXPECT_EQ(AttrAt(6, 18), kBar);
  EXPECT_EQ(screen.RowText(11).substr(10, 8), std::string("\x1B\xB1\xB1\xB1\xB1\xB1\xB1\x1A"));
  // The bars replace only the frame sides; the corner at column 9 of row 11 is still drawn.
  EXPECT_EQ(CharAt(11, 9), 0xC0);  // the frame's corners stay
}

TEST_F(WindowTest, OneRowPanelShowsTheUpDownArrow) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 1, 8, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, 0));
  // With one interior row there is no room for two end cells, so one cell stands for both.
  EXPECT_EQ(CharAt(5, 18), 0x12);
  EXPECT_EQ(AttrAt(5, 18), kArrow);
  EXPECT_FALSE(panel.HasHBar());
}

TEST_F(WindowTest, ABarOffTheScreenFailsTheWholePanel) {
  PanelWindow panel;
  // A frameless 80-column panel at column 0 would need its bar at column 80, off the screen, so
  // Open fails, the panel stays closed and the screen window stays on top.
  EXPECT_FALSE(panel.Open(0, 0, 5, 80, 0x07, kNoFrame, 0x07, "", 0x07, 0, kBar, 0));
  EXPECT_FALSE(panel.IsOpen());
  EXPECT_EQ(TopWindow(), &ScreenWindow());
}

TEST_F(WindowTest, ThumbRunsFromTheFirstToTheLastTrackRow) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(3, 10, 10, 20, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, kBar));
  struct Case {
    long position, total;
    int row;
  };
  // Track rows 1..8; the thumb is the first row whose share (t - 1) * total / 8 reaches it.
  const Case cases[] = {{0, 100, 1}, {100, 100, 8}, {13, 100, 3}, {12, 100, 2}, {5, 0, 8}};
  // Tracing the rule: 12 of 100 is first reached at row 2, since 1 * 100 / 8 = 12; 13 needs row 3,
  // where 2 * 100 / 8 = 25; 100 of 100, or any position with total 0, is reached by no share and
  // lands on row 8.
  for (const Case& c : cases) {
    panel.SetVerticalThumb(c.position, c.total);
    EXPECT_EQ(panel.VThumb(), c.row) << c.position << "/" << c.total;
    // VThumb counts from the bar's top end cell at row 3, so the thumb is in column 30 at row 3 +
    // row.
    EXPECT_EQ(CharAt(3 + c.row, 30), 0xDB);
  }
  int thumbs = 0;
  for (int r = 0; r < 10; ++r) thumbs += CharAt(3 + r, 30) == 0xDB;
  EXPECT_EQ(thumbs, 1);  // the old thumb cell went back to the track
  // The horizontal track runs over columns 1 to 18 of the 20-wide bar; a position equal to the
  // total puts the thumb on the last, screen column 10 + 18 = 28 of row 13.
  panel.SetHorizontalThumb(20, 20);
  EXPECT_EQ(panel.HThumb(), 18);
  EXPECT_EQ(CharAt(13, 28), 0xDB);
}

TEST_F(WindowTest, LabelsSitOnTheFrameAndFollowTheirPanel) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 4, 20, 0x07, kDoubleFrame, 0x0F, "", 0x0F, 0, 0, 0));
  panel.AddFrameLabel("Centre", 0x4F, FrameLabel::kTopCentre);
  panel.AddFrameLabel("R", 0x4F, FrameLabel::kBottomRight);
  // "Centre" sits on the top frame row, (20 - 6) / 2 = 7 columns into the interior; "R" sits on
  // the bottom frame row 9 at the last interior column, 10 + 20 - 1 = 29.
  EXPECT_EQ(screen.Find("Centre"), std::make_pair(4, 17));  // 7 right of column 10
  EXPECT_EQ(AttrAt(4, 17), 0x4F);
  EXPECT_EQ(screen.Find("R"), std::make_pair(9, 29));
  ASSERT_TRUE(panel.MoveResize(10, 20, 6, 30));
  // After the move the labels keep their places relative to the new frame: 20 + (30 - 6) / 2 = 32
  // on row 9, and 20 + 30 - 1 = 49 on row 16, while the old spot is blanked.
  EXPECT_EQ(screen.Find("Centre"), std::make_pair(9, 32));
  EXPECT_EQ(screen.Find("R"), std::make_pair(16, 49));
  EXPECT_EQ(CharAt(4, 17), ' ');
  panel.RemoveFrameLabels();
  EXPECT_EQ(screen.Find("Centre"), std::make_pair(-1, -1));
  // With the labels removed, the frame character is drawn where "Centre" stood.
  EXPECT_EQ(CharAt(9, 32), 0xCD);

  PanelWindow bare;
  ASSERT_TRUE(bare.Open(20, 0, 2, 10, 0x07, kNoFrame, 0x07, "", 0x07, 0, 0, 0));
  // A frameless panel has no frame row for a label, so AddFrameLabel adds none.
  bare.AddFrameLabel("none", 0x4F, FrameLabel::kTopLeft);
  EXPECT_TRUE(bare.Labels().empty());
}

TEST_F(WindowTest, PanelPartsStayAboveItAndCloseWithIt) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 4, 20, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, 0));
  panel.AddFrameLabel("Label", 0x4F, FrameLabel::kTopLeft);
  Window cover;
  ASSERT_TRUE(cover.Open(2, 5, 10, 40, 0x70, kNoFrame, 0x70, "", 0x70));
  // BringToFront lifts the panel's label and bar above the cover as well.
  panel.BringToFront();
  EXPECT_EQ(screen.Find("Label"), std::make_pair(4, 10));
  EXPECT_EQ(CharAt(5, 30), 0x18);
  panel.Hide();
  EXPECT_EQ(screen.Find("Label"), std::make_pair(-1, -1));
  // Hiding the panel takes its parts with it and leaves the cover on top; Show draws the bar
  // again.
  EXPECT_EQ(TopWindow(), &cover);
  panel.Show();
  EXPECT_EQ(CharAt(5, 30), 0x18);
  panel.Close();
  cover.Close();
  // After both close every row is blank, so no label or bar cell is left behind.
  for (int r = 0; r < 25; ++r) EXPECT_EQ(screen.TrimmedRowText(r), "") << "row " << r;
}

TEST_F(WindowTest, HotSpotsAreWrittenAndClickable) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 6, 20, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, kBar));
  panel.AddHotSpot(4, 2, "[ OK ]", 0x70, key::kEnter);
  // The two hot spots overlap at interior columns 5 to 7 of row 4.
  panel.AddHotSpot(4, 5, "overlap", 0x70, 'x');
  // The hot spot text is written with its attribute at screen row 5 + 4, column 10 + 2.
  EXPECT_EQ(AttrAt(9, 12), 0x70);
  panel.SetVerticalThumb(25, 100);  // thumb on row 2 (track rows 1..4)
  // On the horizontal track 1 to 18, 9 * 100 / 18 = 50 is the first share to reach 50, so the
  // thumb is at column 10.
  panel.SetHorizontalThumb(50, 100);
  ASSERT_EQ(panel.VThumb(), 2);
  ASSERT_EQ(panel.HThumb(), 10);

  using platform::KeyCode;
  struct Case {
    KeyCode button;
    int row, col;  // interior coordinates of the panel
    KeyCode key;
    ClickHold hold;
  };
  // The vertical bar is interior column 20 and the horizontal bar interior row 6: end cells give a
  // line step that repeats while held, track cells before or after the thumb page and wait for
  // release, the thumb and empty cells give a bare click, and the right button gives Esc even over
  // a hot spot.
  const Case cases[] = {
      {key::kMouseLeft, 0, 20, key::kUp, ClickHold::kAutoRepeat},
      {key::kMouseLeft, 5, 20, key::kDown, ClickHold::kAutoRepeat},
      {key::kMouseLeft, 1, 20, key::kPgUp, ClickHold::kWaitForRelease},
      {key::kMouseLeft, 2, 20, key::kMouseLeft, ClickHold::kNone},  // the thumb
      {key::kMouseLeft, 3, 20, key::kPgDn, ClickHold::kWaitForRelease},
      {key::kMouseLeft, 6, 0, key::kLeft, ClickHold::kAutoRepeat},
      {key::kMouseLeft, 6, 5, key::kLeft, ClickHold::kWaitForRelease},
      {key::kMouseLeft, 6, 12, key::kRight, ClickHold::kWaitForRelease},
      {key::kMouseLeft, 6, 19, key::kRight, ClickHold::kAutoRepeat},
      {key::kMouseLeft, 4, 2, key::kEnter, ClickHold::kWaitForRelease},
      {key::kMouseLeft, 4, 7, key::kEnter, ClickHold::kWaitForRelease},  // first match wins
      {key::kMouseLeft, 4, 9, 'x', ClickHold::kWaitForRelease},
      {key::kMouseLeft, 4, 12, key::kMouseLeft, ClickHold::kNone},
      {key::kMouseLeft, -1, 3, key::kMouseLeft, ClickHold::kNone},  // on the frame
      {key::kMouseRight, 4, 2, key::kEsc, ClickHold::kWaitForRelease},
  };
  for (const Case& c : cases) {
    ClickResult result = TranslateClick(&panel, c.button, 5 + c.row, 10 + c.col);
    EXPECT_EQ(result.key, c.key) << "click at " << c.row << "," << c.col;
    EXPECT_EQ(result.hold, c.hold) << "click at " << c.row << "," << c.col;
  }
  // A bare click records its place relative to the interior: screen 3, 7 against origin 5, 10
  // gives -2, -3.
  TranslateClick(&panel, key::kMouseLeft, 3, 7);
  EXPECT_EQ(ClickRow, -2);
  EXPECT_EQ(ClickCol, -3);
  // With no window the click is passed on as a bare click.
  EXPECT_EQ(TranslateClick(nullptr, key::kMouseLeft, 0, 0).key, key::kMouseLeft);
}

TEST_F(WindowTest, PanelMoveRedrawsBarsWithoutThumbs) {
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 6, 8, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, kBar, 0));
  panel.SetVerticalThumb(1, 2);
  ASSERT_TRUE(panel.MoveResize(5, 10, 3, 8));
  // MoveResize to 3 rows redraws the bar without a thumb, so VThumb reads 0 and the one track row
  // between the end cells is plain track.
  EXPECT_EQ(panel.VThumb(), 0);
  EXPECT_EQ(CharAt(5, 18), 0x18);
  EXPECT_EQ(CharAt(6, 18), 0xB1);
  EXPECT_EQ(CharAt(7, 18), 0x19);
  // Row 8 is now the bottom frame row, and the bar's old rows below it are cleared.
  EXPECT_EQ(CharAt(8, 18), 0xD9);  // the frame's corner and blank screen below
  EXPECT_EQ(CharAt(9, 18), ' ');
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(PanelMouse, PlaceMouseMovesThePointerToTheInteriorCell) {
  // The test starts its own window manager on a 25-row memory screen so the ScriptedKeyboard's
  // pointer can be read directly.
  platform::MemoryScreen screen(25);
  platform::ScriptedKeyboard keyboard;
  std::string message;
  ASSERT_TRUE(StartWindowManager(screen, message, &keyboard));
  PanelWindow panel;
  ASSERT_TRUE(panel.Open(5, 10, 4, 20, 0x07, kSingleFrame, 0x0F, "", 0x0F, 0, 0, 0));
  // PlaceMouse takes interior coordinates: 2, 3 in a panel whose interior starts at 5, 10 puts the
  // pointer at 7, 13.
  panel.PlaceMouse(2, 3);
  EXPECT_EQ(keyboard.Mouse().row, 7);
  EXPECT_EQ(keyboard.Mouse().col, 13);
  keyboard.SetMousePresent(false);
  // With no mouse present PlaceMouse leaves the pointer where it was.
  panel.PlaceMouse(0, 0);
  EXPECT_EQ(keyboard.Mouse().row, 7);
  panel.Close();
  StopWindowManager();
}

}  // namespace
}  // namespace ui
