#include "ui/ansi.h"

#include "window_test_support.h"

namespace ui {
namespace {

// A 10 x 30 window at screen row 5, column 10 with the interpreter freshly reset.
class AnsiTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(window.Open(5, 10, 10, 30, 0x07, kNoFrame, 0x07, "", 0x07));
    AnsiReset();
    CurrentTextAttr = 0x07;
  }
  std::string Row(int row) const { return screen.RowText(5 + row).substr(10, 30); }
  Window window;
};

TEST_F(AnsiTest, ColourCommandsChangeTheTextAttribute) {
  struct Case {
    Attr before;
    const char* sequence;
    Attr after;
  };
  const Case cases[] = {
      {0x10, "\x1b[1;31m", 0x1C},   // bright red on the current background
      {0x1C, "\x1b[0m", 0x07},
      {0x1C, "\x1b[m", 0x1C},       // no parameters: nothing changes
      {0x07, "\x1b[44;33m", 0x16},  // ANSI blue and yellow are PC 1 and 6
      {0x9E, "\x1b[7m", 0xE1},      // swap keeps blink, drops intensity
      {0x07, "\x1b[5m", 0x87},
      {0x4F, "\x1b[8m", 0x00},
      {0x07, "\x1b[99;2m", 0x07},   // unknown values are ignored
  };
  for (const Case& c : cases) {
    CurrentTextAttr = c.before;
    for (const char* p = c.sequence; *p != 0; ++p) EXPECT_TRUE(AnsiWrite(*p, window));
    EXPECT_EQ(CurrentTextAttr, c.after) << c.sequence + 1;
  }
}

TEST_F(AnsiTest, CursorCommandsMoveInsideTheWindowOnly) {
  struct Case {
    const char* sequence;
    int row, col;
  };
  // Each case starts from row 3, column 5.
  const Case cases[] = {
      {"\x1b[H", 0, 0},        {"\x1b[5;10H", 4, 9},   {"\x1b[;7f", 0, 6},
      {"\x1b[2A", 1, 5},       {"\x1b[A", 2, 5},       {"\x1b[9A", 3, 5},  // above: ignored
      {"\x1b[4B", 7, 5},       {"\x1b[30B", 3, 5},     // past the window: ignored
      {"\x1b[3C", 3, 8},       {"\x1b[80C", 3, 5},     // column 79 is outside the window
      {"\x1b[5D", 3, 0},       {"\x1b[6D", 3, 5},
      {"\x1b[?7h", 3, 5},      {"\x1b[\"ab\"Z", 3, 5},  // swallowed without effect
  };
  for (const Case& c : cases) {
    window.ShowCursorAt(3, 5);
    AnsiShow(c.sequence, window);
    EXPECT_EQ(window.CursorRow(), c.row) << c.sequence + 1;
    EXPECT_EQ(window.CursorCol(), c.col) << c.sequence + 1;
    EXPECT_EQ(Row(3), std::string(30, ' ')) << c.sequence + 1;
  }
}

TEST_F(AnsiTest, SavedPositionIsRestored) {
  AnsiShow("\x1b[3;4H\x1b[s\x1b[8;1H\x1b[u", window);
  EXPECT_EQ(window.CursorRow(), 2);
  EXPECT_EQ(window.CursorCol(), 3);
  AnsiReset();
  AnsiShow("\x1b[u", window);
  EXPECT_EQ(window.CursorRow(), 0);
  EXPECT_EQ(window.CursorCol(), 0);
}

TEST_F(AnsiTest, ClearsAndEraseToEndOfLine) {
  window.Clear('x', 0x07);
  CurrentTextAttr = 0x1E;
  AnsiShow("\x1b[J", window);  // only 2J clears
  EXPECT_EQ(Row(0), std::string(30, 'x'));
  AnsiShow("\x1b[3;20H\x1b[K", window);
  EXPECT_EQ(Row(2), std::string(19, 'x') + std::string(11, ' '));
  EXPECT_EQ(AttrAt(7, 29), 0x1E);
  AnsiShow("\x1b[2J", window);
  EXPECT_EQ(Row(0), std::string(30, ' '));
  EXPECT_EQ(AttrAt(5, 10), 0x1E);
  EXPECT_EQ(window.CursorRow(), 0);
  window.Clear('x', 0x07);
  AnsiShow("ab\fc", window);  // a form feed clears too
  EXPECT_EQ(Row(0), "c" + std::string(29, ' '));
}

TEST_F(AnsiTest, CharactersOutsideSequencesAreLeftToTheCaller) {
  EXPECT_FALSE(AnsiWrite('a', window));
  EXPECT_TRUE(AnsiWrite('\x1b', window));
  EXPECT_FALSE(AnsiWrite('x', window));  // ESC x shows x
  EXPECT_FALSE(AnsiWrite('y', window));
  AnsiShow("\x1b[1;32mGreen\x1b[0m plain", window);
  EXPECT_EQ(Row(0).substr(0, 11), "Green plain");
  EXPECT_EQ(AttrAt(5, 10), 0x0A);
  EXPECT_EQ(AttrAt(5, 16), 0x07);
}

TEST_F(AnsiTest, LongParameterListsStayInBounds) {
  std::string many = "\x1b[";
  for (int i = 0; i < 150; ++i) many += "1;";
  many += "31m";
  CurrentTextAttr = 0x00;
  AnsiShow(many, window);
  EXPECT_EQ(CurrentTextAttr, 0x0C);
  AnsiShow("\x1b[999m", window);  // kept in 8 bits: 999 mod 256 = 231, ignored
  EXPECT_EQ(CurrentTextAttr, 0x0C);
}

// On a wide terminal an ANSI screen is drawn 80 columns wide on a blank backdrop: a row of
// 100 characters wraps after 80, whatever was on the screen before is covered.
TEST(AnsiScreenWindowTest, DrawsEightyColumnsWideOnABlankBackdrop) {
  platform::MemoryScreen screen(43, 132);
  std::string message;
  ASSERT_TRUE(StartWindowManager(screen, message));
  ScreenWindow().WriteText(0, 100, "underneath", 0x07);
  {
    AnsiScreenWindow place;
    ASSERT_TRUE(place.Open(42, 0x07));
    AnsiReset();
    CurrentTextAttr = 0x07;
    place.screen.ShowCursorAt(0, 0);
    AnsiShow("\x1b[1m" + std::string(100, 'a'), place.screen);
    EXPECT_EQ(screen.TrimmedRowText(0), std::string(80, 'a'));
    EXPECT_EQ(screen.TrimmedRowText(1), std::string(20, 'a'));
  }
  EXPECT_EQ(screen.TrimmedRowText(0).substr(100), "underneath");
  StopWindowManager();
}

}  // namespace
}  // namespace ui
