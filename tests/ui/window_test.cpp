#include "ui/window.h"

#include "window_test_support.h"

namespace ui {
namespace {

TEST(WindowManagerStart, RefusesNarrowAndShortScreens) {
  struct Case {
    int rows, columns;
    const char* message;
  };
  const Case cases[] = {
      {25, 79, "This program will not work with screens other than 80 characters wide."},
      {24, 80, "This program will not work with screens less than 25 lines high."},
  };
  for (const Case& c : cases) {
    platform::MemoryScreen screen(c.rows, c.columns);
    std::string message;
    EXPECT_FALSE(StartWindowManager(screen, message));
    EXPECT_EQ(message, c.message);
    EXPECT_FALSE(WindowManagerRunning());
  }
}

TEST(WindowManagerStart, UsesAtMost66RowsAndKeepsTheScreenContents) {
  platform::MemoryScreen screen(70);
  screen.Put(3, 4, {'Q', 0x1F});
  std::string message;
  ASSERT_TRUE(StartWindowManager(screen, message));
  EXPECT_EQ(ScreenRows(), 66);
  EXPECT_EQ(ScreenWindow().Height(), 66);
  EXPECT_EQ(TopWindow(), &ScreenWindow());
  Window w;
  ASSERT_TRUE(w.Open(2, 2, 5, 10, 0x70, kSingleFrame, 0x70, "", 0x70));
  w.Close();
  EXPECT_EQ(screen.Get(3, 4), (platform::Cell{'Q', 0x1F}));
  StopWindowManager();
}

TEST_F(WindowTest, FramedWindowDrawsFrameAndTitleCutAtWidth) {
  Window w;
  ASSERT_TRUE(w.Open(5, 10, 2, 4, 0x1E, kDoubleFrame, 0x1F, "LongTitle", 0x1A));
  EXPECT_EQ(screen.RowText(4).substr(9, 6), std::string("\xC9Long\xBB"));
  EXPECT_EQ(AttrAt(4, 10), 0x1A);
  EXPECT_EQ(AttrAt(4, 9), 0x1F);
  EXPECT_EQ(screen.RowText(5).substr(9, 6), std::string("\xBA    \xBA"));
  EXPECT_EQ(AttrAt(5, 10), 0x1E);
  EXPECT_EQ(screen.RowText(7).substr(9, 6), std::string("\xC8\xCD\xCD\xCD\xCD\xBC"));
  EXPECT_EQ(TopWindow(), &w);
}

}  // namespace
}  // namespace ui
