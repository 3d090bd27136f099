// Paging the welcome and goodbye screens.
#include <gtest/gtest.h>

#include "flow/board_screen.h"
#include "program_test_support.h"
#include "ui/text_utilities.h"

namespace flow {
namespace {

using platform::key::kEsc;

// Each test opens the board window with plain attributes and no frame before the keys run, and
// closes it afterwards. ShowBoardScreen draws into this window, and its prompts land on screen row
// 24.
class BoardScreenTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(board.Open(0, 0, 24, 80, 0x07, ui::kNoFrame, 0x07, "", 0x07));
  }
  void TearDown() override {
    board.Close();
    ProgramTest::TearDown();
  }

  // Lines "Line 1" .. "Line count" with CR LF ends.
  static std::string Numbered(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Line " + std::to_string(i) + "\r\n";
    return text;
  }
  // Reads the prompt from the first 40 columns of screen row 24, with trailing blanks cut so an
  // empty row compares as "".
  std::string Status() const { return ui::TrimRight(screen.RowText(24).substr(0, 40)); }

  ui::Window board;
};

TEST_F(BoardScreenTest, FullPageWaitsForMoreAndNStops) {
  root.Write("WELCOME", Numbered(60));
  // Idle steps: nothing is typed while the text scrolls.
  keys.Idle()
      .Then([&] {
        EXPECT_EQ(Row(0), "Line 1");
        EXPECT_EQ(Row(22), "Line 23");
        EXPECT_EQ(Status(), "More [Y/n]:");
        EXPECT_EQ(screen.CursorRow(), 24);
        EXPECT_EQ(screen.CursorCol(), 12);
      })
      .Key('y')
      .Idle()
      .Then([&] { EXPECT_EQ(Row(22), "Line 46"); })
      .Key('N');
  ShowBoardScreen(board, "WELCOME", true);  // stopped: no "Press any key..."
  EXPECT_EQ(Status(), "");
}

// A form feed after text shows the prompt first and clears the page only after 'y', so "Three"
// starts at row 0. At the end of the text, "Press any key..." puts the cursor at column 16, and
// Esc dismisses it.
TEST_F(BoardScreenTest, FormFeedPausesBeforeThePageIsCleared) {
  // The first form feed is at the top of an empty page: it clears without asking.
  root.Write("NEWS", "\fOne\r\nTwo\fThree\r\n");
  keys.Idle()
      .Then([&] {
        EXPECT_EQ(Row(0), "One");
        EXPECT_EQ(Row(1), "Two");
        EXPECT_EQ(Status(), "More [Y/n]:");
      })
      .Key('y')
      .Idle()
      .Then([&] {
        EXPECT_EQ(Row(0), "Three");
        EXPECT_EQ(Row(1), "");
        EXPECT_EQ(Status(), "Press any key...");
        EXPECT_EQ(screen.CursorCol(), 16);
      })
      .Key(kEsc);
  ShowBoardScreen(board, "NEWS", true);
  EXPECT_EQ(Status(), "");
}

// The space is waiting before any idle step, so paging stops after the first line is shown.
TEST_F(BoardScreenTest, SpaceWhileScrollingStopsThePaging) {
  root.Write("WELCOME", Numbered(60));
  keys.Key(' ');
  ShowBoardScreen(board, "WELCOME", true);
  EXPECT_EQ(Row(0), "Line 1");
  EXPECT_EQ(Row(1), "");
}

// The leading ";" is not shown. The ANSI sequence for bold red gives attribute 0x0C, and the reset
// before the line end ends it.
TEST_F(BoardScreenTest, LeadingSemicolonIsDroppedAndAnsiColoursApply) {
  root.Write("GOODBYE", ";Bye\r\n\x1b[1;31mRed\x1b[0m\r\n");
  keys.Idle().Key('x');
  ShowBoardScreen(board, "GOODBYE", true);
  EXPECT_EQ(Row(0), "Bye");
  EXPECT_EQ(Row(1), "Red");
  EXPECT_EQ(AttrAt(1, 0), 0x0C);
}

// A row of ANSI art: 40 characters, each in its own colour, 360 bytes in all.
TEST_F(BoardScreenTest, LongAnsiArtLinesAreTakenWhole) {
  std::string art;
  for (int i = 0; i < 40; ++i) art += "\x1b[0;1;3" + std::to_string(i % 8) + "m#";
  ASSERT_GT(art.size(), 300u);
  root.Write("WELCOME", art + "\r\nNext line\r\n");
  keys.Idle().Key('x');
  ShowBoardScreen(board, "WELCOME", true);
  EXPECT_EQ(Row(0), std::string(40, '#'));
  EXPECT_EQ(AttrAt(0, 39), 0x0F);
  EXPECT_EQ(Row(1), "Next line");
}

// A name with a directory part, one that climbs out with "..", an empty name and a missing file
// each leave row 0 blank.
TEST_F(BoardScreenTest, NamesOutsideTheWorkDirectoryAndMissingFilesShowNothing) {
  std::filesystem::create_directory(root / "SUB");
  root.Write("SUB/WELCOME", "Hidden\r\n");
  for (const char* name : {"SUB/WELCOME", "../WELCOME", "", "MISSING"}) {
    ShowBoardScreen(board, name, true);
    EXPECT_EQ(Row(0), "") << name;
  }
}

}  // namespace
}  // namespace flow
