/*
 * Tests the text-mode window manager against an in-memory screen: the screen-size checks at start,
 * window geometry and frame drawing, clipping of writes, repainting when windows overlap and are
 * closed, hidden, shown, moved or brought to front, layout after a terminal resize, the opening
 * animation with its tones, teletype output and the cursor stack. Most tests use the WindowTest
 * fixture, which starts the manager on a fresh 25-row screen and stops it afterwards. The tests
 * that call StartWindowManager themselves must end with StopWindowManager. Checks read rows back
 * as CP437 text and attribute bytes at absolute screen positions, so a frame sits one row and one
 * column outside its window's origin.
 */
#include "ui/window.h"

#include "window_test_support.h"

namespace ui {
namespace {

using platform::Cell;

// Each case is short of 80x25 in columns, in rows, or in both. The message gives the actual size
// as columns x rows.
TEST(WindowManagerStart, RefusesNarrowAndShortScreens) {
  struct Case {
    int rows, columns;
    const char* message;
  };
  const Case cases[] = {
      {25, 79, "needs a terminal of at least 80x25; this one is 79x25"},
      {24, 80, "needs a terminal of at least 80x25; this one is 80x24"},
      {20, 60, "needs a terminal of at least 80x25; this one is 60x20"},
  };
  for (const Case& c : cases) {
    platform::MemoryScreen screen(c.rows, c.columns);
    std::string message;
    EXPECT_FALSE(StartWindowManager(screen, message));
    EXPECT_EQ(message, c.message);
    // A refused start must leave no manager running, so the next case starts from nothing.
    EXPECT_FALSE(WindowManagerRunning());
  }
}

TEST(WindowManagerStart, UsesAtMost100RowsAndKeepsTheScreenContents) {
  platform::MemoryScreen screen(110);
  screen.Put(3, 4, {'Q', 0x1F});
  std::string message;
  ASSERT_TRUE(StartWindowManager(screen, message));
  // A 110-row screen is capped at 100 rows for the manager and for the screen window.
  EXPECT_EQ(ScreenRows(), 100);
  EXPECT_EQ(ScreenWindow().Height(), 100);
  EXPECT_EQ(TopWindow(), &ScreenWindow());
  Window w;
  ASSERT_TRUE(w.Open(2, 2, 5, 10, 0x70, kSingleFrame, 0x70, "", 0x70));
  w.Close();
  // The cell written before the start lies under the window's interior, so closing the window must
  // put back what was on the screen when the manager started.
  EXPECT_EQ(screen.Get(3, 4), (Cell{'Q', 0x1F}));
  StopWindowManager();
}

// A restart detaches windows that are still open. The stale window's write never reaches a screen,
// and destroying it later leaves the new stack alone.
TEST(WindowManagerStart, WindowsLeftOpenAcrossARestartAreHarmless) {
  platform::MemoryScreen first(25);
  std::string message;
  ASSERT_TRUE(StartWindowManager(first, message));
  auto stale = std::make_unique<Window>();
  ASSERT_TRUE(stale->Open(1, 1, 3, 3, 0x70, kSingleFrame, 0x70, "", 0x70));
  platform::MemoryScreen second(25);
  ASSERT_TRUE(StartWindowManager(second, message));
  stale->WriteText(0, 0, "X", 0x70);
  EXPECT_FALSE(stale->IsOpen());
  PanelWindow reused;  // a long-lived window is opened again in the new run
  ASSERT_TRUE(StartWindowManager(first, message));
  // Open is called on a PanelWindow that was opened in an earlier run and never closed. It must be
  // accepted in each new run.
  ASSERT_TRUE(reused.Open(5, 5, 3, 10, 0x70, kSingleFrame, 0x70, "", 0x70, 0, 0x13, 0));
  ASSERT_TRUE(StartWindowManager(second, message));
  ASSERT_TRUE(reused.Open(5, 5, 3, 10, 0x70, kSingleFrame, 0x70, "", 0x70, 0, 0x13, 0));
  EXPECT_EQ(second.Cp437At(5, 15), 0x18);
  reused.Close();
  // Destroying the stale window only after two restarts must not touch the current stack.
  stale.reset();
  EXPECT_EQ(TopWindow(), &ScreenWindow());
  EXPECT_EQ(second.Find("X"), std::make_pair(-1, -1));
  StopWindowManager();
}

// A frame takes one cell on each side, so a framed window needs row and col of at least 1, row +
// height of at most 24, and col + width of at most 79. An unframed window may reach row 24 and
// column 79.
TEST_F(WindowTest, GeometryKeepsFramesOnTheScreen) {
  struct Case {
    int row, col, height, width, frame;
    bool accepted;
  };
  const Case cases[] = {
      {0, 0, 25, 80, kNoFrame, true},       // unframed may cover the whole screen
      {0, 0, 26, 80, kNoFrame, false},
      {0, 1, 1, 80, kNoFrame, false},
      {25, 0, 0, 0, kNoFrame, false},
      {0, 5, 3, 3, kSingleFrame, false},    // frame would be above row 0
      {5, 0, 3, 3, kSingleFrame, false},    // frame left of column 0
      {1, 1, 23, 78, kDoubleFrame, true},   // frame on rows 0 and 24, columns 0 and 79
      {1, 1, 24, 78, kDoubleFrame, false},  // frame on row 25
      {1, 1, 23, 79, kDoubleFrame, false},  // frame on column 80
      {23, 78, 0, 0, kSingleFrame, true},   // bare frame in the corner
      {-1, 5, 3, 3, kNoFrame, false},
  };
  for (const Case& c : cases) {
    Window w;
    EXPECT_EQ(w.Open(c.row, c.col, c.height, c.width, 0x70, c.frame, 0x70, "", 0x70), c.accepted)
        << c.row << "," << c.col << " " << c.height << "x" << c.width << " frame " << c.frame;
    // A refused Open leaves the window closed and the stack as it was.
    if (!c.accepted) {
      EXPECT_FALSE(w.IsOpen());
      EXPECT_EQ(TopWindow(), &ScreenWindow());
    }
  }
}

TEST_F(WindowTest, FramedWindowDrawsFrameAndTitleCutAtWidth) {
  Window w;
  ASSERT_TRUE(w.Open(5, 10, 2, 4, 0x1E, kDoubleFrame, 0x1F, "LongTitle", 0x1A));
  // The frame spans rows 4..7 and columns 9..14. The title is cut to the width of 4, so "Long"
  // fills columns 10..13 with the title attribute, and the corner keeps the frame attribute.
  EXPECT_EQ(screen.RowText(4).substr(9, 6), std::string("\xC9Long\xBB"));
  EXPECT_EQ(AttrAt(4, 10), 0x1A);
  EXPECT_EQ(AttrAt(4, 9), 0x1F);
  EXPECT_EQ(screen.RowText(5).substr(9, 6), std::string("\xBA    \xBA"));
  EXPECT_EQ(AttrAt(5, 10), 0x1E);
  EXPECT_EQ(screen.RowText(7).substr(9, 6), std::string("\xC8\xCD\xCD\xCD\xCD\xBC"));
  EXPECT_EQ(TopWindow(), &w);
}

TEST_F(WindowTest, SetFrameRedrawsTheFrameAndClearsARemovedOne) {
  Window w;
  ASSERT_TRUE(w.Open(5, 10, 2, 6, 0x1E, kSingleFrame, 0x1F, "Old", 0x1A));
  w.SetFrame(kDoubleFrame, 0x4F, "New", 0x4E);
  // The new title takes 3 of the 6 top cells, and the border fills the other 3.
  EXPECT_EQ(screen.RowText(4).substr(9, 8), std::string("\xC9New\xCD\xCD\xCD\xBB"));
  EXPECT_EQ(AttrAt(4, 10), 0x4E);
  EXPECT_EQ(AttrAt(4, 9), 0x4F);
  w.SetFrame(kNoFrame, 0x07, "", 0x07);
  // Removing the frame blanks the cells it covered, on the top row, the bottom row and the side
  // columns.
  EXPECT_EQ(screen.TrimmedRowText(4), "");
  EXPECT_EQ(screen.TrimmedRowText(7), "");
  EXPECT_EQ(CharAt(5, 9), ' ');
}

TEST_F(WindowTest, ZeroSizeFramedWindowShowsABareFrame) {
  Window flat, thin;
  ASSERT_TRUE(flat.Open(3, 10, 0, 3, 0x70, kSingleFrame, 0x1F, "Title", 0x1E));
  // With height 0 the top and bottom borders sit on adjacent rows 2 and 3, and the title is cut to
  // the width of 3.
  EXPECT_EQ(screen.RowText(2).substr(9, 5), std::string("\xDATit\xBF"));
  EXPECT_EQ(screen.RowText(3).substr(9, 5), std::string("\xC0\xC4\xC4\xC4\xD9"));
  ASSERT_TRUE(thin.Open(10, 10, 2, 0, 0x70, kSingleFrame, 0x1F, "", 0x1E));
  // With width 0 the corners are on adjacent columns 9 and 10, and the side rows hold only the two
  // verticals.
  EXPECT_EQ(screen.RowText(9).substr(9, 2), std::string("\xDA\xBF"));
  EXPECT_EQ(screen.RowText(10).substr(9, 2), std::string("\xB3\xB3"));
  EXPECT_EQ(screen.RowText(12).substr(9, 2), std::string("\xC0\xD9"));
  thin.WriteText(0, 0, "ignored", 0x70);  // no cells: nothing happens
  EXPECT_FALSE(thin.HasCells());
}

TEST_F(WindowTest, WritesAreCutAtTheRightEdgeAndIgnoredOutside) {
  Window w;
  ASSERT_TRUE(w.Open(2, 5, 3, 6, 0x07, kNoFrame, 0x07, "", 0x07));
  w.WriteText(0, 2, "abcdefgh", 0x4E);
  // The window covers columns 5..10. Writing from window column 2 keeps only "abcd" on columns
  // 7..10, and column 11 keeps its old attribute.
  EXPECT_EQ(screen.RowText(2).substr(5, 8), "  abcd  ");
  EXPECT_EQ(AttrAt(2, 10), 0x4E);
  EXPECT_EQ(AttrAt(2, 11), 0x07);
  w.WriteText(3, 0, "below", 0x4E);
  w.WriteText(1, 6, "right", 0x4E);
  w.WriteText(-1, 0, "above", 0x4E);
  w.PutCell(1, 6, 'Z', 0x4E);
  // The window's cells are rows 0..2 and columns 0..5. The three writes and the PutCell fall
  // outside and change nothing. The fill of 10 from column 4 is cut to the 2 cells at screen
  // columns 9..10 of row 3.
  w.FillChars(1, 4, '*', 0x4E, 10);
  EXPECT_EQ(screen.TrimmedRowText(3), std::string(9, ' ') + "**");
  EXPECT_EQ(screen.TrimmedRowText(5), "");
  EXPECT_EQ(screen.TrimmedRowText(1), "");
  // WriteCells takes character and attribute pairs. The third pair lands on window column 6, which
  // is outside, so only "xy" appears.
  w.WriteCells(2, 4, std::string("x\x1Fy\x2Fz\x3F"));
  EXPECT_EQ(screen.RowText(4).substr(9, 3), "xy ");
  EXPECT_EQ(AttrAt(4, 10), 0x2F);
  // A row of the widest screen is filled whole.
  UseScreen(25, platform::kMaxScreenColumns);
  ScreenWindow().FillChars(0, 0, '-', 0x07, platform::kMaxScreenColumns);
  EXPECT_EQ(screen.RowText(0), std::string(platform::kMaxScreenColumns, '-'));
}

TEST_F(WindowTest, CoveredTextShowsWhenTheCoverCloses) {
  Window lower, upper;
  ASSERT_TRUE(lower.Open(5, 5, 3, 30, 0x07, kNoFrame, 0x07, "", 0x07));
  ASSERT_TRUE(upper.Open(5, 11, 3, 5, 0x70, kSingleFrame, 0x70, "", 0x70));
  // The upper window's frame covers columns 10..16 of the lower one.
  lower.WriteText(1, 0, "0123456789ABCDEFGHIJ", 0x1E);
  // The upper frame covers columns 10..16 of row 6. The lower window's covered characters are
  // stored in its own cells but not shown.
  EXPECT_EQ(screen.RowText(6).substr(5, 20), std::string("01234\xB3     \xB3""CDEFGHIJ"));
  lower.PutCell(2, 7, '#', 0x1E);
  // Screen cell 7,12 is inside the upper window's interior, so the '#' stays hidden until the
  // upper window closes.
  EXPECT_EQ(CharAt(7, 12), ' ');
  upper.Close();
  EXPECT_EQ(screen.RowText(6).substr(5, 20), "0123456789ABCDEFGHIJ");
  EXPECT_EQ(CharAt(7, 12), '#');
  EXPECT_EQ(TopWindow(), &lower);
}

// Three overlapping windows; closing, hiding or moving one repaints from the others.
class StackedWindows : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Bottom covers rows 2..7 and columns 2..21. Middle's frame spans rows 3..8 and columns 5..26.
    // Top covers rows 6..9 and columns 10..29.
    ASSERT_TRUE(bottom.Open(2, 2, 6, 20, 0x07, kNoFrame, 0x07, "", 0x07));
    ASSERT_TRUE(middle.Open(4, 6, 4, 20, 0x07, kSingleFrame, 0x1F, "", 0x1F));
    ASSERT_TRUE(top.Open(6, 10, 4, 20, 0x07, kNoFrame, 0x07, "", 0x07));
    bottom.Clear('b', 0x01);
    middle.Clear('m', 0x02);
    top.Clear('t', 0x03);
  }
  Window bottom, middle, top;
};

TEST_F(StackedWindows, CloseFromTheMiddleRepaintsFromBelowAndAbove) {
  // On row 5 the bottom window shows on columns 2..4, middle's left frame is on column 5, and
  // middle's interior runs from column 6.
  EXPECT_EQ(screen.RowText(5).substr(2, 24), std::string("bbb\xB3mmmmmmmmmmmmmmmmmmmm"));
  middle.Close();
  EXPECT_EQ(screen.RowText(3).substr(0, 28), "  bbbbbbbbbbbbbbbbbbbb      ");
  EXPECT_EQ(screen.RowText(5).substr(0, 28), "  bbbbbbbbbbbbbbbbbbbb      ");
  // Once middle is gone, row 7 shows bottom on columns 2..9 and top from column 10. Bottom's last
  // row is 7, so row 8 holds only top.
  EXPECT_EQ(screen.RowText(7).substr(0, 32), "  bbbbbbbbtttttttttttttttttttt  ");
  EXPECT_EQ(screen.RowText(8).substr(0, 32), "          tttttttttttttttttttt  ");
  // Closing middle links bottom straight to top.
  EXPECT_EQ(bottom.Next(), &top);
  EXPECT_EQ(TopWindow(), &top);
}

TEST_F(StackedWindows, HideShowAndBringToFrontReorderTheStack) {
  top.Hide();
  EXPECT_TRUE(top.IsHidden());
  EXPECT_EQ(TopWindow(), &middle);
  // With top hidden, row 7 shows middle's whole row again from frame to frame.
  EXPECT_EQ(screen.RowText(7).substr(5, 22), std::string("\xB3mmmmmmmmmmmmmmmmmmmm\xB3"));
  top.WriteText(0, 0, "hidden", 0x03);  // kept in the buffer, not shown
  EXPECT_EQ(screen.Find("hidden"), std::make_pair(-1, -1));
  top.Show();
  EXPECT_EQ(screen.RowText(6).substr(10, 8), "hiddentt");
  bottom.BringToFront();
  EXPECT_EQ(TopWindow(), &bottom);
  // Bottom now covers top on columns 10..21, so only top's columns 22..23 show past it.
  EXPECT_EQ(screen.RowText(7).substr(0, 24), "  bbbbbbbbbbbbbbbbbbbbtt");
}

TEST_F(StackedWindows, MoveRepaintsTheWholeScreenAndKeepsContentsTopLeft) {
  top.WriteText(0, 0, "abc", 0x03);
  top.WriteText(3, 0, "lost", 0x03);
  ASSERT_TRUE(top.MoveResize(15, 40, 2, 5));
  // The row written at window row 3 is dropped because the new height is 2. The kept contents
  // start at the top left, and column 45 is outside the new width of 5.
  EXPECT_EQ(screen.RowText(15).substr(40, 6), "abctt ");
  EXPECT_EQ(screen.RowText(7).substr(5, 22), std::string("\xB3mmmmmmmmmmmmmmmmmmmm\xB3"));
  ASSERT_TRUE(top.MoveResize(15, 40, 3, 7));
  // Growing adds row 17 and columns 45..46 as blank cells with attribute 0x07. Cells kept from
  // before, such as column 44, keep attribute 0x03.
  EXPECT_EQ(screen.RowText(17).substr(40, 7), "       ");
  EXPECT_EQ(AttrAt(17, 40), 0x07);
  EXPECT_EQ(AttrAt(15, 46), 0x07);
  EXPECT_EQ(AttrAt(15, 44), 0x03);
  // Row 0 would put middle's frame on row -1, so the call fails and middle stays where it was.
  EXPECT_FALSE(middle.MoveResize(0, 6, 4, 20));  // frame off the screen: refused
  EXPECT_EQ(middle.Row(), 4);
  EXPECT_FALSE(ScreenWindow().MoveResize(1, 1, 3, 3));
}

// After a resize a window with a place goes there and is filled again (also one that was
// hidden meanwhile), a fixed one stays or is moved onto a smaller screen, and a screen
// too small for any of it shows a note instead until it is big enough again.
TEST_F(WindowTest, AResizeLaysTheWindowsOutAgain) {
  Window wide, hidden, dialog;
  int refills = 0;
  const auto widePlace = [] { return Placement{1, 1, ScreenRows() - 3, ScreenColumns() - 2}; };
  ASSERT_TRUE(wide.Open(1, 1, 22, 78, 0x07, kSingleFrame, 0x07, "", 0x07));
  wide.FollowScreenSize(widePlace, [&] {
    ++refills;
    wide.WriteText(0, wide.Width() - 4, "edge", 0x1E);
  });
  ASSERT_TRUE(hidden.Open(0, 0, 1, ScreenColumns(), 0x07, kNoFrame, 0x07, "", 0x07));
  hidden.FollowScreenSize([] { return Placement{0, 0, 1, ScreenColumns()}; });
  hidden.Hide();
  ASSERT_TRUE(dialog.Open(10, 30, 3, 20, 0x70, kDoubleFrame, 0x70, "", 0x70));
  ScreenWindow().WriteText(24, 0, "status", 0x07);

  screen.Resize(43, 132);
  // widePlace gives 43 - 3 = 40 rows and 132 - 2 = 130 columns, and the refill runs once. "edge"
  // lands at window column 126, which is screen column 127 on row 1.
  EXPECT_TRUE(TakeScreenSize());
  EXPECT_EQ(ScreenColumns(), 132);
  EXPECT_EQ(ScreenRows(), 43);
  EXPECT_EQ(wide.Width(), 130);
  EXPECT_EQ(wide.Height(), 40);
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(screen.RowText(1).substr(127, 4), "edge");
  EXPECT_EQ(CharAt(0, 131), 0xBF) << "the frame's corners at the new size";
  EXPECT_EQ(CharAt(41, 0), 0xC0);
  // The dialog has no placement, so it keeps its position on the larger screen.
  EXPECT_EQ(dialog.Row(), 10);
  EXPECT_EQ(dialog.Col(), 30);
  hidden.Show();
  EXPECT_EQ(hidden.Width(), 132);

  hidden.Close();
  ASSERT_TRUE(dialog.MoveResize(35, 100, 3, 20));
  screen.Resize(25, 80);
  EXPECT_TRUE(TakeScreenSize());
  EXPECT_EQ(wide.Width(), 78);
  EXPECT_EQ(screen.RowText(1).substr(75, 4), "edge");
  // At 35,100 the dialog's frame would pass the new edges. It is pulled back to row 21 and column
  // 59, so the frame ends on row 24 and column 79.
  EXPECT_EQ(dialog.Row(), 25 - 1 - 3) << "moved up onto the screen, its frame whole";
  EXPECT_EQ(dialog.Col(), 80 - 1 - 20);
  EXPECT_EQ(screen.RowText(24).substr(0, 6), "status");

  screen.Resize(20, 60);
  EXPECT_FALSE(TakeScreenSize());
  EXPECT_TRUE(ScreenTooSmall());
  // The note on a too-small screen is worded differently from the start-up refusal.
  EXPECT_EQ(screen.TrimmedRowText(0), "needs at least 80x25; this terminal is 60x20");
  wide.WriteText(5, 0, "typed meanwhile", 0x07);
  EXPECT_EQ(screen.TrimmedRowText(6), "") << "windows do not draw over the note";
  screen.Resize(25, 80);
  EXPECT_TRUE(TakeScreenSize());
  EXPECT_FALSE(ScreenTooSmall());
  // Writes made while the note was shown were kept in the window's cells. They appear at wide's
  // row 5, screen row 6 from column 1, once the screen is big enough again.
  EXPECT_EQ(screen.RowText(6).substr(1, 15), "typed meanwhile");
  EXPECT_EQ(ScreenColumns(), 80);
}

TEST_F(WindowTest, ExplodingWindowGrowsWithRisingTones) {
  struct Case {
    int height;
    std::vector<int> tones;
  };
  // The tone count is half the height, rounded down: 10 rows give 5 tones and 9 give 4. Each tone
  // is 440 Hz above the last.
  const Case cases[] = {{10, {440, 880, 1320, 1760, 2200}}, {9, {440, 880, 1320, 1760}}};
  for (const Case& c : cases) {
    screen.ClearTones();
    Window w;
    ASSERT_TRUE(w.Open(3, 10, c.height, 20, 0x1E, kSingleFrame, 0x1F, "", 0x1F, 10));
    std::vector<int> hertz;
    for (const platform::Tone& tone : screen.Tones()) hertz.push_back(tone.hertz);
    EXPECT_EQ(hertz, c.tones);
    // The animation ends with the window at the geometry passed to Open.
    EXPECT_EQ(w.Height(), c.height);
    EXPECT_EQ(w.Row(), 3);
    w.Close();
  }
}

// Keeps a picture of the screen at every animation step.
class StepRecordingScreen : public platform::MemoryScreen {
 public:
  // The picture is taken before delegating, so each step shows the screen during that pause.
  void Delay(int milliseconds) override {
    steps.push_back(Dump());
    MemoryScreen::Delay(milliseconds);
  }
  std::vector<std::string> steps;
};

// Each row takes 81 characters in the dump, so row r starts at r * 81 and its first 80 characters
// are the cells of an 80-column screen.
std::string ScreenRowOf(const std::string& dump, int row) {
  return dump.substr(static_cast<size_t>(row) * 81, 80);
}

TEST(WindowAnimation, OddHeightStartsAtOneRowInTheMiddle) {
  StepRecordingScreen screen;
  std::string message;
  ASSERT_TRUE(StartWindowManager(screen, message));
  Window w;
  ASSERT_TRUE(w.Open(3, 10, 9, 20, 0x1E, kSingleFrame, 0x1F, "", 0x1F, 10));
  // A height of 9 gives 4 pauses, the same count as the tones in the test above.
  ASSERT_EQ(screen.steps.size(), 4u);
  // Interim size 1 x (1 * 20 / 9) = 1 x 2 at row 3 + 4, column 10 + 9.
  EXPECT_EQ(ScreenRowOf(screen.steps[0], 6).substr(17, 6), std::string(" \xDA\xC4\xC4\xBF "));
  EXPECT_EQ(ScreenRowOf(screen.steps[0], 7).substr(17, 6), std::string(" \xB3  \xB3 "));
  EXPECT_EQ(ScreenRowOf(screen.steps[0], 8).substr(17, 6), std::string(" \xC0\xC4\xC4\xD9 "));
  // Row 5 is above the interim frame, so it is still blank at the first step.
  EXPECT_EQ(ScreenRowOf(screen.steps[0], 5).substr(17, 6), "      ");
  EXPECT_EQ(screen.TrimmedRowText(2).size(), 31u);  // final frame on columns 9 to 30
  StopWindowManager();
}

TEST_F(WindowTest, TeletypeOutputOverwritesOrWrapsAtTheLastColumn) {
  Window w;
  ASSERT_TRUE(w.Open(2, 2, 2, 4, 0x07, kNoFrame, 0x07, "", 0x07));
  for (char ch : std::string("abcdef")) w.PutChar(ch, 0x07, false);
  // Without wrap, a character at the last column overwrites it and the cursor stays there. 'd',
  // 'e' and 'f' all land on column 3.
  EXPECT_EQ(screen.RowText(2).substr(2, 4), "abcf");
  EXPECT_EQ(w.CursorCol(), 3);
  w.PutChar(13, 0x07, false);
  w.PutChar(10, 0x07, false);
  for (char ch : std::string("wxyz")) w.PutChar(ch, 0x07, true);
  // The wrap at the bottom-right scrolled the window up one line.
  EXPECT_EQ(screen.RowText(2).substr(2, 4), "wxyz");
  EXPECT_EQ(screen.RowText(3).substr(2, 4), "    ");
  EXPECT_EQ(w.CursorRow(), 1);
  EXPECT_EQ(w.CursorCol(), 0);
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorCol(), 2);
  w.PutChar('q', 0x07, true);
  w.PutChar(8, 0x07, true);
  w.PutChar(8, 0x07, true);
  // Backspace stops at column 0 and only moves the cursor.
  EXPECT_EQ(w.CursorCol(), 0);
  EXPECT_EQ(CharAt(3, 2), 'q');  // backspace erases nothing
}

TEST_F(WindowTest, WriteLineStartsANewLineAndScrollsAtTheBottom) {
  Window w;
  ASSERT_TRUE(w.Open(2, 2, 2, 10, 0x07, kNoFrame, 0x07, "", 0x07));
  w.WriteLine("one", 0x07);
  w.WriteLine("two", 0x07);
  w.WriteLine("three", 0x07);
  // Each line is written and then followed by a new line. "two" on the bottom row scrolls it up,
  // and so does "three", which leaves "three" on row 0 and row 1 blank.
  EXPECT_EQ(screen.RowText(2).substr(2, 5), "three");
  EXPECT_EQ(screen.RowText(3).substr(2, 5), "     ");
  // Scrolling 5 lines in a 2-row window blanks every row with the given attribute.
  w.ScrollUp(5, 0x70);
  EXPECT_EQ(AttrAt(2, 2), 0x70);
  EXPECT_EQ(CharAt(2, 2), ' ');
}

TEST_F(WindowTest, CursorPlacementShapesAndTheCursorStack) {
  Window w;
  ASSERT_TRUE(w.Open(5, 10, 3, 10, 0x07, kSingleFrame, 0x07, "", 0x07));
  w.ShowCursorAt(1, 2, true);
  // Cursor coordinates are relative to the window's origin at 5,10, with no frame offset.
  EXPECT_EQ(screen.CursorRow(), 6);
  EXPECT_EQ(screen.CursorCol(), 12);
  EXPECT_EQ(screen.CursorShape(), 0x0307);  // normal 6-7 with the start line halved
  PushCursor();
  w.HideCursorAt(2, 9);
  EXPECT_EQ(screen.CursorShape(), platform::kCursorHidden);
  // Row 3 is outside the 3-row window, so the window cursor stays at row 2.
  w.ShowCursorAt(3, 0);  // outside: ignored
  EXPECT_EQ(w.CursorRow(), 2);
  PopCursor();
  // PopCursor restores both the position and the shape saved by PushCursor.
  EXPECT_EQ(screen.CursorRow(), 6);
  EXPECT_EQ(screen.CursorCol(), 12);
  EXPECT_EQ(screen.CursorShape(), 0x0307);
  PopCursor();  // empty stack: nothing happens
}

}  // namespace
}  // namespace ui
